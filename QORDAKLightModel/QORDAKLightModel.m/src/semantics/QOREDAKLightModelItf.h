#pragma once
#include "QORDAKLightAttributeRecord.h"
#include "annotations/QORIDAKAngularDimension.h"
#include "annotations/QORIDAKAngularity.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKBasicDim.h"
#include "annotations/QORIDAKChamferDimension.h"
#include "annotations/QORIDAKCircularRunOut.h"
#include "annotations/QORIDAKCircularity.h"
#include "annotations/QORIDAKCompositeTolerance.h"
#include "annotations/QORIDAKConcentricity.h"
#include "annotations/QORIDAKConsumable.h"
#include "annotations/QORIDAKControledRadius.h"
#include "annotations/QORIDAKCylindricity.h"
#include "annotations/QORIDAKDatum.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKDefaultAnnotation.h"
#include "annotations/QORIDAKDimension.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKDimensionPattern.h"
#include "annotations/QORIDAKEnvelopCondition.h"
#include "annotations/QORIDAKFlagNote.h"
#include "annotations/QORIDAKFlatness.h"
#include "annotations/QORIDAKForm.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKIndependency.h"
#include "annotations/QORIDAKIndividualElementControl.h"
#include "annotations/QORIDAKLinearDimension.h"
#include "annotations/QORIDAKMaterialCondition.h"
#include "annotations/QORIDAKNoa.h"
#include "annotations/QORIDAKNonSemantic.h"
#include "annotations/QORIDAKNonSemanticDimension.h"
#include "annotations/QORIDAKOrientation.h"
#include "annotations/QORIDAKOrientedAngularDimension.h"
#include "annotations/QORIDAKOrientedLinearDimension.h"
#include "annotations/QORIDAKParallelism.h"
#include "annotations/QORIDAKPatternTruePos.h"
#include "annotations/QORIDAKPerpendicularity.h"
#include "annotations/QORIDAKPosition.h"
#include "annotations/QORIDAKPositionOfASurface.h"
#include "annotations/QORIDAKPositionOfAnyLine.h"
#include "annotations/QORIDAKProfileOfASurface.h"
#include "annotations/QORIDAKProfileOfAnyLine.h"
#include "annotations/QORIDAKProjectedToleranceZone.h"
#include "annotations/QORIDAKReciprocity.h"
#include "annotations/QORIDAKRestrictedArea.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKRunOut.h"
#include "annotations/QORIDAKSecondLinearDim.h"
#include "annotations/QORIDAKShiftedProfileTolerance.h"
#include "annotations/QORIDAKSpecialText.h"
#include "annotations/QORIDAKStatisticalTolerancing.h"
#include "annotations/QORIDAKStraightness.h"
#include "annotations/QORIDAKSymmetry.h"
#include "annotations/QORIDAKText.h"
#include "annotations/QORIDAKThreadGeometrySpecification.h"
#include "annotations/QORIDAKToleranceUnitBasisValue.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIDAKTotalRunOut.h"
#include "annotations/QORIDAKTruePosition.h"
#include "annotations/QORIKOVConsumable.h"
#include "annotations/QORIKOVDatumSimple.h"
#include "annotations/QORIKOVDimensionValues.h"
#include "annotations/QORIKOVRestrictedArea.h"
#include "annotations/QORIKOVToleranceZone.h"
#include "annotations/QORILOQURLLink.h"
#include "framework/QORExtension.h"
#include "framework/QORMallocPtr.h"
#include "framework/QORTie.h"
#include "ttrs/QORITTRS.h"
#include "visualization/QORPickPath.h"

class QORIDAKLightModel;
class QORIPathElementCollector;
class QORRep;
class QORVisManager;

// The data extension through which every light annotation (late type QORDAKLightDAK) answers
// the type, family and value interfaces of a full annotation, whatever its type code. Its record
// is decoded from the annotation's attribute string once, when the extension is made (the first
// time any of these interfaces is asked), and never refreshed; all its adapters share it.
// Operations not served here answer E_NOTIMPL.
class QOREDAKLightModelItf : public QORExtension,
                             public QORIKOVConsumable,
                             public QORIKOVDatumSimple,
                             public QORIKOVDimensionValues,
                             public QORIKOVRestrictedArea,
                             public QORIKOVToleranceZone,
                             public QORIDAKAngularDimension,
                             public QORIDAKAngularity,
                             public QORIDAKAssociatedBasicDim,
                             public QORIDAKAssociatedRefFrame,
                             public QORIDAKBasicDim,
                             public QORIDAKChamferDimension,
                             public QORIDAKCircularRunOut,
                             public QORIDAKCircularity,
                             public QORIDAKCompositeTolerance,
                             public QORIDAKConcentricity,
                             public QORIDAKConsumable,
                             public QORIDAKControledRadius,
                             public QORIDAKCylindricity,
                             public QORIDAKDatum,
                             public QORIDAKDatumSimple,
                             public QORIDAKDatumTarget,
                             public QORIDAKDefaultAnnotation,
                             public QORIDAKDimension,
                             public QORIDAKDimensionLimits,
                             public QORIDAKDimensionPattern,
                             public QORIDAKEnvelopCondition,
                             public QORIDAKFlagNote,
                             public QORIDAKFlatness,
                             public QORIDAKForm,
                             public QORIDAKFreeState,
                             public QORIDAKIndependency,
                             public QORIDAKIndividualElementControl,
                             public QORIDAKLinearDimension,
                             public QORIDAKMaterialCondition,
                             public QORIDAKNoa,
                             public QORIDAKNonSemantic,
                             public QORIDAKNonSemanticDimension,
                             public QORIDAKOrientation,
                             public QORIDAKOrientedAngularDimension,
                             public QORIDAKOrientedLinearDimension,
                             public QORIDAKParallelism,
                             public QORIDAKPatternTruePos,
                             public QORIDAKPerpendicularity,
                             public QORIDAKPosition,
                             public QORIDAKPositionOfASurface,
                             public QORIDAKPositionOfAnyLine,
                             public QORIDAKProfileOfASurface,
                             public QORIDAKProfileOfAnyLine,
                             public QORIDAKProjectedToleranceZone,
                             public QORIDAKReciprocity,
                             public QORIDAKRestrictedArea,
                             public QORIDAKRoughness,
                             public QORIDAKRunOut,
                             public QORIDAKSecondLinearDim,
                             public QORIDAKShiftedProfileTolerance,
                             public QORIDAKSpecialText,
                             public QORIDAKStatisticalTolerancing,
                             public QORIDAKStraightness,
                             public QORIDAKSymmetry,
                             public QORIDAKText,
                             public QORIDAKThreadGeometrySpecification,
                             public QORIDAKToleranceUnitBasisValue,
                             public QORIDAKToleranceZone,
                             public QORIDAKTotalRunOut,
                             public QORIDAKTruePosition {
  QOR_DECLARE_EXTENSION(QOREDAKLightModelItf)
 public:
  explicit QOREDAKLightModelItf(QORBaseUnknown* object);
  ~QOREDAKLightModelItf() override;

  // The decoded values.
  const QORDAKLightAttributeRecord& GetRecord() const noexcept { return m_record; }

  // Fixed answers.
  HRESULT ConsumableOperation1() override;
  double RestrictedAreaOperation8() override;
  HRESULT RoughnessOperation3() override;
  CATBoolean SpecialTextOperation4() override;

  // Tolerance values.
  HRESULT GetToleranceValueParm(QORICkeParm_var& parm) override;
  HRESULT GetValue(double* value, int mode) override;
  HRESULT GetToleranceValue(double* value) override;
  HRESULT GetZoneType(int* type) override;
  HRESULT GetAnyCrossSection(unsigned char* flag) override;
  HRESULT GetFreeState(int* freeState) override;
  HRESULT GetUnitBasisValues(double* value1, double* value2) override;
  HRESULT GetMaterialCondition(int* modifier, int which) override;
  HRESULT GetCompositeValue(double* value) override;
  HRESULT GetCompositeInteger(int* value) override;
  HRESULT GetProjectedPoints(double* pointA, double* pointB) override;
  HRESULT GetProjectedLength(double* length) override;
  HRESULT GetShiftValueParm(QORICkeParm_var& parm) override;
  HRESULT GetShiftValue(double* value, int mode) override;
  HRESULT GetShiftVectorA(double** vector) override;
  HRESULT GetShiftVectorsBC(double** vectorB, double** vectorC) override;
  HRESULT GetReciprocity(unsigned char* flag) override;
  HRESULT GetStatisticalTolerancing(unsigned char* flag) override;
  HRESULT GetThreadGeometrySpecification(int* value) override;
  HRESULT GetIndividualElementControl(int* control) override;
  HRESULT GetReferenceFrame(QORIDAKReferenceFrame** frame) override;
  HRESULT GetBasicDims(QORIDAKList** list) override;

  // Dimension values.
  HRESULT GetLimits(double* limit1, double* limit2) override;
  HRESULT GetLimitsFlag(unsigned char* flag) override;
  HRESULT GetDimensionText(char16_t** text) override;
  HRESULT GetDimensionValue(double* value) override;
  HRESULT GetStandardName(QORUnicodeString* name) override;
  HRESULT GetDimensionKind(int* kind) override;
  HRESULT GetPatternCount(int* count) override;
  HRESULT GetIndependency(unsigned char* flag) override;
  HRESULT GetEnvelopCondition(int* condition) override;
  HRESULT GetControledRadius(int* radius) override;
  HRESULT GetLinkedAnnotations(QORIDAKList** list) override;

  // Datum, text, note and roughness values. Labels and note texts come from the record; the other
  // values are read afresh from the kernel, from the attribute string or from the annotation's URL
  // link at each call. New wide texts handed out belong to the caller (free()).

  // A copy of the label (datum, datum target, restricted area). E_FAIL for a null output.
  HRESULT GetLabel(char16_t** label) override;
  // The datum targets of a simple datum (the annotations whose indexes follow the first ";" of the
  // attribute string), added behind the list's items. With a null *targets a list is made and the
  // answer is that of its creation; a list given by the caller is filled and the answer is E_FAIL.
  HRESULT GetTargets(QORIDAKList** targets) override;
  // The same list; S_OK whatever happens.
  HRESULT GetTargetList(QORIDAKList** targets) override;
  HRESULT GetDatumType(int* type) override;
  // The simple datum of a datum target (the annotation whose index follows the last ";"), with a
  // reference for the caller; E_FAIL when there is none.
  HRESULT GetDatum(QORIDAKDatumSimple** datum) override;
  // The TTRS of a datum target, assigned to the handle as a QORITTRS. E_FAIL without a TTRS link;
  // reported and E_UNEXPECTED when the link cannot be followed.
  HRESULT GetMovableDirection(QORBaseUnknown_var& direction) override;
  // The kernel's target flag (0 when it cannot be read); reported and E_UNEXPECTED on a failure.
  HRESULT GetMovable(unsigned char* movable) override;
  // The first and second of the exactly two TTRS of a restricted area. S_OK and nothing assigned
  // when the annotation gives no TTRS list; reported and E_UNEXPECTED for any other count.
  HRESULT GetFirstTTRS(QORITTRS_var& ttrs) override;
  HRESULT GetSecondTTRS(QORITTRS_var& ttrs) override;

  // A copy of the note text (text, flag note, NOA). E_FAIL for a null output.
  HRESULT GetText(char16_t** text) override;
  // The second text of a flag note or NOA, read afresh; E_FAIL when it is empty or cannot be read.
  HRESULT GetSecondText(char16_t** text) override;
  // The URLs of a flag note or NOA, through the annotation's URL link (0-based indexes).
  HRESULT GetNoteURLCount(int* count) override;
  HRESULT GetNoteURL(int index, char16_t** url) override;
  // Puts the URL at `position` (1 to count - 1) in place of the one there, turning the link's list
  // once; adds it at the end for any other position.
  HRESULT SetNoteURL(const char16_t* url, int position) override;
  HRESULT RemoveNoteURL(int index) override;

  // The associated annotations of a special text, inserted from position 0 of the list. E_INVALIDARG
  // for a null argument; on any failure the list is released and *list nulled (E_FAIL).
  HRESULT GetAssociatedAnnotations(QORIDAKList** list) override;

  // Roughness, read afresh from the attribute string: the first value (E_FAIL when its token is
  // empty), the second value, and text `index` from 1 (S_OK with the output untouched when there
  // is no such text).
  HRESULT GetFirstValue(int* value) override;
  HRESULT GetSecondValue(int* value) override;
  HRESULT GetRoughnessText(int index, char16_t** text) override;

  // Default annotation k, coded by the kernel as 10 + k: 1 and k for a default annotation, the
  // outputs untouched otherwise.
  HRESULT IsDefaultAnnotation(int* flag) override;
  HRESULT GetDefaultAnnotationNumber(int* number, int mode) override;
  // The geometry of default annotation k, handed to `collector` (a QORIPathElementCollector) as
  // new path elements: for k 0 the path of the set's product; for k 1 to 3 one path per measurable
  // primitive of kind k in the surfacic representations below the product's representation. S_OK
  // once the product's path exists; E_FAIL for another k, a missing collector, product or service.
  HRESULT GetDefaultGeometry(QORBaseUnknown* collector) override;

  // The consumable property of the kernel; 1 (S_FALSE) once answered, the output untouched when
  // the annotation gives no light data.
  HRESULT GetConsumable(unsigned char* consumable) override;

  // Steps of the construction: decodes the attribute string into the record and, for tolerances
  // and dimensions, sets the light object's behaviour type. A failure leaves the record as it was.
  void DecodeAttributes();
  // Reads the tolerance zone section of `text` from `position` (moved behind it) into the record.
  void DecodeToleranceZoneAttributes(const QORUnicodeString& text, int& position);

 private:
  // What the link readers reach from the light annotation (defined in QOREDAKLightModelItfLinks.h).
  struct Links;
  // A wide text handed out by the kernel, freed when it goes.
  using WideText = QORMallocPtr<char16_t>;

  // The kernel's attribute string of a light annotation, or null.
  static WideText ReadAttributes(QORIDAKLightModel* model);
  // The attribute string of the light annotation as it is now, or null.
  WideText CurrentAttributes() const;
  // A new wide copy of the text for the caller.
  static HRESULT CopyOut(const QORUnicodeString& text, char16_t** out);
  // A value of the record written to the caller's output, and S_OK; `refused` for a null output.
  template <class Out, class Value>
  static HRESULT Answer(Out* out, const Value& value, HRESULT refused) noexcept {
    if (!out) return refused;
    *out = value;
    return S_OK;
  }
  // A length parameter named `name` of `value` (in metres) made by the volatile factory.
  static HRESULT MakeLengthParm(const char* name, double value, QORICkeParm_var& parm);
  // The reference frames of the light set that hold this basic dimension, added to the list.
  HRESULT AddHoldingReferenceFrames(QORIDAKList* list);
  // The TTRS `which` (1 or 2) of a restricted area.
  HRESULT GetRestrictedAreaTTRS(int which, QORITTRS_var& ttrs);
  // Hands the paths of the measurable primitives of kind `kind` below `rep` to the collector.
  static void CollectMeasurablePrimitives(const QORRep* rep, int kind, QORPickPath& pick,
                                          QORIPathElementCollector* collector, QORVisManager* manager);
  // URL `index` (0-based) of the annotation's URL link, read through its list.
  static HRESULT ReadNoteURL(QORILOQURLLink* link, int index, QORUnicodeString& url);

  QORDAKLightAttributeRecord m_record;
};
