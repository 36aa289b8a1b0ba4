#pragma once
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAssociatedTextVisu.h"
#include "annotations/QORIDAKAssociatedVisu.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKCompositeTolerance.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKDatumType33.h"
#include "annotations/QORIDAKDimVisu.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKDimensionPattern.h"
#include "annotations/QORIDAKDimensionStandard.h"
#include "annotations/QORIDAKEnvelopCondition.h"
#include "annotations/QORIDAKFlagNote.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKIndependency.h"
#include "annotations/QORIDAKIndividualElementControl.h"
#include "annotations/QORIDAKMaterialCondition.h"
#include "annotations/QORIDAKNoa.h"
#include "annotations/QORIDAKProjectedToleranceZone.h"
#include "annotations/QORIDAKReciprocity.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKShiftedProfileTolerance.h"
#include "annotations/QORIDAKStatisticalTolerancing.h"
#include "annotations/QORIDAKText.h"
#include "annotations/QORIDAKTextVisu.h"
#include "annotations/QORIDAKThreadGeometrySpecification.h"
#include "annotations/QORIDAKToleranceUnitBasisValue.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVDatumSimple.h"
#include "annotations/QORIKOVThumbnail.h"
#include "annotations/QORILOQURLLink.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "fullmodel/QORFullAnnotationFacts.h"
#include "fullmodel/QORFullRepresentation.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "objectmodeler/QORISpecAttrAccess.h"
#include "visualization/QORI3DGeoVisu.h"
#include "visualization/QORIVisProperties.h"

class QORFullAnnotation;
using QORFullAnnotation_var = QORVar<QORFullAnnotation>;
using QORFullVector = std::array<double, 3>;

// An annotation of the full model, in memory: what tests and the demonstration build light models
// from. It answers exactly the interfaces it is given (at construction or with Answer), and always
// QORIDAKComponent; values come from plain setters and every value is answered whether or not it
// was set (0, or a null text, until it is). A test can make any operation fail with
// FailOperation("GetZoneType"): it then answers E_FAIL and writes nothing (0 for an operation that
// answers a number instead of a result code).
//
// Links to other full annotations (datum targets, the datum of a target) hold references; the set
// that holds the annotations drops them when it goes (DropLinks), so links both ways never leak.
// To answer more, derive from the interface, add it to QueryInterface's list, and give its values
// plain setters.
//
// Visualisation: it answers QORIDAK always (as every annotation does), QORI3DGeoVisu once it has a
// representation (SetRepresentation) or when asked to answer it, and the associated visualisation,
// thumbnail and visual-property interfaces when given. Its representation is its own (it carries a
// model identificator); its 2D representation is made anew for each caller by the maker given,
// through the annotation services (QORFullAnnotationServices). "GetRep" can be made to fail: it then
// answers null.
class QOR_PLATFORM_API QORFullAnnotation : public QORIDAKComponent,
                                           public QORIDAKText,
                                           public QORIDAKFlagNote,
                                           public QORIDAKNoa,
                                           public QORIDAKToleranceZone,
                                           public QORIDAKThreadGeometrySpecification,
                                           public QORIDAKReciprocity,
                                           public QORIDAKStatisticalTolerancing,
                                           public QORIDAKIndividualElementControl,
                                           public QORIDAKMaterialCondition,
                                           public QORIDAKCompositeTolerance,
                                           public QORIDAKProjectedToleranceZone,
                                           public QORIDAKShiftedProfileTolerance,
                                           public QORIDAKFreeState,
                                           public QORIDAKToleranceUnitBasisValue,
                                           public QORIDAKDimensionLimits,
                                           public QORIDAKIndependency,
                                           public QORIDAKEnvelopCondition,
                                           public QORIDAKDimensionStandard,
                                           public QORIDAKDimensionPattern,
                                           public QORISpecAttrAccess,
                                           public QORIDAKDatumSimple,
                                           public QORIKOVDatumSimple,
                                           public QORIDAKDatumTarget,
                                           public QORIDAKReferenceFrame,
                                           public QORIDAKRoughness,
                                           public QORILOQURLLink,
                                           public QORIDAK,
                                           public QORI3DGeoVisu,
                                           public QORIDAKAssociatedVisu,
                                           public QORIDAKAssociatedTextVisu,
                                           public QORIDAKDimVisu,
                                           public QORIDAKTextVisu,
                                           public QORIDAKDatumType33,
                                           public QORIKOVThumbnail,
                                           public QORIVisProperties,
                                           public QORFullAnnotationFacts,
                                           public QORLightFailureSwitch {
 public:
  QORFullAnnotation() : m_answered{IID_QORIDAK} {}
  explicit QORFullAnnotation(std::initializer_list<IID> answered) : m_answered(answered) { Answer(IID_QORIDAK); }
  QORFullAnnotation(const QORFullAnnotation&) = delete;
  QORFullAnnotation& operator=(const QORFullAnnotation&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // Which interfaces it answers.
  void Answer(const IID& iid);
  void Refuse(const IID& iid);
  bool Answers(const IID& iid) const;
  // Drops the links to other annotations.
  void DropLinks() noexcept;

  // --- Setters ----------------------------------------------------------------------------------
  // Texts (QORIDAKText; the first text of a flag note or NOA) and second texts.
  void SetText(std::optional<QORUnicodeString> text) { m_text = std::move(text); }
  void SetSecondText(std::optional<QORUnicodeString> text) { m_secondText = std::move(text); }
  // Tolerances.
  void SetToleranceValue(double value) { m_toleranceValue = value; }
  void SetZoneType(int type) { m_zoneType = type; }
  void SetAnyCrossSection(unsigned char flag) { m_anyCrossSection = flag; }
  void SetThreadGeometrySpecification(int value) { m_thread = value; }
  void SetReciprocity(unsigned char flag) { m_reciprocity = flag; }
  void SetStatisticalTolerancing(unsigned char flag) { m_statistical = flag; }
  void SetIndividualElementControl(int control) { m_individualControl = control; }
  void SetMaterialCondition(int modifier) { m_materialCondition = modifier; }
  void SetComposite(double value, int integer) {
    m_compositeValue = value;
    m_compositeInteger = integer;
  }
  void SetProjectedZone(const QORFullVector& pointA, const QORFullVector& pointB, double length) {
    m_projectedA = pointA;
    m_projectedB = pointB;
    m_projectedLength = length;
  }
  void SetShiftedProfile(double value, const QORFullVector& a, const QORFullVector& b, const QORFullVector& c) {
    m_shiftValue = value;
    m_shiftA = a;
    m_shiftB = b;
    m_shiftC = c;
  }
  void SetFreeState(int freeState) { m_freeState = freeState; }
  void SetUnitBasis(double value1, double value2) {
    m_unitBasis1 = value1;
    m_unitBasis2 = value2;
  }
  // Dimensions.
  void SetLimits(double limit1, double limit2) {
    m_limit1 = limit1;
    m_limit2 = limit2;
  }
  void SetDimensionValue(double value) { m_dimensionValue = value; }
  void SetDimensionText(std::optional<QORUnicodeString> text) { m_dimensionText = std::move(text); }
  void SetStandardName(const QORUnicodeString& name) { m_standardName = name; }
  void SetStandardValue(std::optional<QORUnicodeString> value) { m_standardValue = std::move(value); }
  void SetIndependency(unsigned char flag) { m_independency = flag; }
  void SetEnvelopCondition(int condition) { m_envelop = condition; }
  void SetPatternCount(int count) { m_patternCount = count; }
  // A boolean attribute of the specification (QORISpecAttrAccess), e.g. "ControlRadius"; an
  // unvalued attribute has a key whose test fails.
  void SetBooleanAttribute(const char* name, std::optional<bool> value);
  // Datums, datum targets, reference frames.
  void SetLabel(std::optional<QORUnicodeString> label) { m_label = std::move(label); }
  void SetDatumType(int type) { m_datumType = type; }
  void AddTarget(QORFullAnnotation* target) { m_targets.emplace_back(target); }
  void SetDatum(QORFullAnnotation* datum) { m_datum = datum; }
  void SetDatumLabels(std::optional<QORUnicodeString> label1, std::optional<QORUnicodeString> label2,
                      std::optional<QORUnicodeString> label3);
  // The datums of a reference frame (QORIDAKReferenceFrame), in order.
  void AddDatum(QORBaseUnknown* datum) { m_datums.emplace_back(datum); }
  // Roughness: two values and texts 1 to 9.
  void SetRoughnessValues(int first, int second) {
    m_roughnessFirst = first;
    m_roughnessSecond = second;
  }
  void SetRoughnessText(int index, std::optional<QORUnicodeString> text);
  // URLs (QORILOQURLLink): a list, or none at all.
  void SetURLs(std::optional<QORListValQORUnicodeString> urls) { m_urls = std::move(urls); }
  // An attribute of the specification that points to another object (a TTRS, a dimension); a null
  // object leaves the attribute unvalued.
  void SetObjectAttribute(const char* name, QORBaseUnknown* object);
  // Visualisation.
  void SetRepresentation(QORRep_ptr rep) {
    m_rep.Set(std::move(rep));
    Answer(IID_QORI3DGeoVisu);
  }
  QORRep* GetRepresentation() const noexcept { return m_rep.Get(); }
  void SetTwoDRepMaker(std::function<QORRep_ptr()> maker) { m_twoDRepMaker = std::move(maker); }
  // A new 2D representation from the maker, or null.
  QORRep_ptr MakeTwoDRep() const { return m_twoDRepMaker ? m_twoDRepMaker() : nullptr; }
  void AddAssociatedVisu(QORBaseUnknown* object) { m_associated.emplace_back(object); }
  void SetAssociatedText(QORBaseUnknown* text) { m_associatedText = text; }
  void SetSecondAssociatedObject(QORBaseUnknown* object) { m_secondAssociated = object; }
  void SetThumbnail(int kind, _SEQUENCE_octet thumbnail) { m_thumbnails[kind] = std::move(thumbnail); }
  void SetLayer(std::optional<unsigned int> layer) { m_layer = layer; }
  // The TTRS the annotation stands on (QORIDAK), in order.
  void AddTTRS(QORBaseUnknown* ttrs) { m_ttrs.emplace_back(ttrs); }

  // --- Getters of the interfaces ----------------------------------------------------------------
  HRESULT GetText(char16_t** text) override;
  HRESULT GetSecondText(char16_t** text) override;
  HRESULT GetValue(double* value, int mode) override;
  HRESULT GetZoneType(int* type) override;
  HRESULT GetAnyCrossSection(unsigned char* flag) override;
  HRESULT GetThreadGeometrySpecification(int* value) override;
  HRESULT GetReciprocity(unsigned char* flag) override;
  HRESULT GetStatisticalTolerancing(unsigned char* flag) override;
  HRESULT GetIndividualElementControl(int* control) override;
  HRESULT GetMaterialCondition(int* modifier, int which) override;
  HRESULT GetCompositeValue(double* value) override;
  HRESULT GetCompositeInteger(int* value) override;
  HRESULT GetProjectedPoints(double* pointA, double* pointB) override;
  HRESULT GetProjectedLength(double* length) override;
  HRESULT GetShiftValue(double* value, int mode) override;
  HRESULT GetShiftVectorA(double** vector) override;
  HRESULT GetShiftVectorsBC(double** vectorB, double** vectorC) override;
  HRESULT GetFreeState(int* freeState) override;
  HRESULT GetUnitBasisValues(double* value1, double* value2) override;
  HRESULT GetLimits(double* limit1, double* limit2) override;
  HRESULT GetDimensionText(char16_t** text) override;
  HRESULT GetDimensionValue(double* value) override;
  HRESULT GetStandardName(QORUnicodeString* name) override;
  HRESULT GetStandardValue(QORUnicodeString* value) override;
  HRESULT GetIndependency(unsigned char* flag) override;
  HRESULT GetEnvelopCondition(int* condition) override;
  HRESULT GetPatternCount(int* count) override;
  QORISpecAttrKey_var GetAttrKey(const char* name) override;
  int TestAttributeValue(QORISpecAttrKey* key) override;
  int GetBoolean(QORISpecAttrKey* key, int index) override;
  // No attribute of a full annotation is read as a double.
  double GetDouble(QORISpecAttrKey*, int) override { return 0.0; }
  HRESULT GetLabel(char16_t** label) override;
  HRESULT GetTargets(QORIDAKList** targets) override;
  HRESULT GetTargetList(QORIDAKList** targets) override;
  HRESULT GetDatumType(int* type) override;
  HRESULT GetDatum(QORIDAKDatumSimple** datum) override;
  HRESULT GetDatumLabels(char16_t** label1, char16_t** label2, char16_t** label3) override;
  HRESULT GetDatums(QORIDAKList** list) override;
  HRESULT GetFirstValue(int* value) override;
  HRESULT GetSecondValue(int* value) override;
  HRESULT GetRoughnessText(int index, char16_t** text) override;
  HRESULT GetURLList(std::unique_ptr<QORListValQORUnicodeString>& list) override;
  HRESULT GetURLCount(int* count) override;
  QORUnicodeString GetLinkName() override { return QORUnicodeString(); }
  // Datum-target direction and movable flag, reference-frame axis system: kept by the facts.
  HRESULT GetMovableDirection(QORBaseUnknown_var& direction) override { return FactMovableDirection(direction); }
  HRESULT GetMovable(unsigned char* movable) override { return FactMovable(movable); }
  HRESULT GetAxisSystem(QORBaseUnknown_var& ttrs) override { return FactAxisSystem(ttrs); }
  QORBaseUnknown_var GetSpecObject(QORISpecAttrKey* key) override;
  QORRep* GetRep() override;
  HRESULT GetAssociatedVisu(QORListValQORBaseUnknown_var& objects) override;
  HRESULT GetAssociatedText(QORBaseUnknown_var& text) override;
  HRESULT GetSecondAssociatedObject(QORBaseUnknown_var& object) override;
  HRESULT GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) override;
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& values, int kind, int geometry, int mode, int level) override;
  HRESULT GetTTRS(QORITTRSList** list) override;

 private:
  HRESULT AddTargetsTo(QORIDAKList** targets);

  std::vector<IID> m_answered;

  std::optional<QORUnicodeString> m_text;
  std::optional<QORUnicodeString> m_secondText;
  double m_toleranceValue = 0.0;
  int m_zoneType = 0;
  unsigned char m_anyCrossSection = 0;
  int m_thread = 0;
  unsigned char m_reciprocity = 0;
  unsigned char m_statistical = 0;
  int m_individualControl = 0;
  int m_materialCondition = 0;
  double m_compositeValue = 0.0;
  int m_compositeInteger = 0;
  QORFullVector m_projectedA{};
  QORFullVector m_projectedB{};
  double m_projectedLength = 0.0;
  double m_shiftValue = 0.0;
  QORFullVector m_shiftA{};
  QORFullVector m_shiftB{};
  QORFullVector m_shiftC{};
  int m_freeState = 0;
  double m_unitBasis1 = 0.0;
  double m_unitBasis2 = 0.0;
  double m_limit1 = 0.0;
  double m_limit2 = 0.0;
  double m_dimensionValue = 0.0;
  std::optional<QORUnicodeString> m_dimensionText;
  QORUnicodeString m_standardName;
  std::optional<QORUnicodeString> m_standardValue;
  unsigned char m_independency = 0;
  int m_envelop = 0;
  int m_patternCount = 0;
  std::vector<std::pair<QORUnicodeString, std::optional<bool>>> m_booleans;
  std::optional<QORUnicodeString> m_label;
  int m_datumType = 0;
  std::vector<QORFullAnnotation_var> m_targets;
  QORFullAnnotation_var m_datum;
  std::array<std::optional<QORUnicodeString>, 3> m_datumLabels;
  std::vector<QORBaseUnknown_var> m_datums;
  int m_roughnessFirst = 0;
  int m_roughnessSecond = 0;
  std::array<std::optional<QORUnicodeString>, 9> m_roughnessTexts;
  std::optional<QORListValQORUnicodeString> m_urls;
  std::vector<std::pair<QORUnicodeString, QORBaseUnknown_var>> m_objects;
  QORFullRepresentation m_rep;
  std::function<QORRep_ptr()> m_twoDRepMaker;
  std::vector<QORBaseUnknown_var> m_associated;
  QORBaseUnknown_var m_associatedText;
  QORBaseUnknown_var m_secondAssociated;
  std::map<int, _SEQUENCE_octet> m_thumbnails;
  std::optional<unsigned int> m_layer;
  std::vector<QORBaseUnknown_var> m_ttrs;

 protected:
  ~QORFullAnnotation() override;
};
