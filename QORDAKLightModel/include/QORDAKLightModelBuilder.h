#pragma once
#include "QORDAKLightModelExport.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QOROctetSequence.h"
#include "framework/QORUnicodeString.h"

class QORIRGE;
class QORPathElement;
class QORRep;

// The stateless reader through which the light-model writers read the full objects they write:
// each member reads one fact of a full object (annotation, view, capture, reference frame, TTRS,
// constructed geometry) through its interfaces and gives it as a value, a text or positions.
// A reference to another gathered object is written as its 1-based position in the collection of
// gathered objects (0: not gathered). Collections passed by value are the member's own copies.
// Where a member says so it also reads light objects, so that light sets can be written again.
//
// Most members answer 0 when the object simply lacks the interface they read, leaving the output
// at its preset value; failed checks are reported (assertion report) and answer E_UNEXPECTED.
// Memory that runs out answers E_FAIL (0 for the members that always answer 0, the empty text for
// those that give a text), noted for the generation that drives them; no exception leaves.
class QOR_DAK_API QORDAKLightModelBuilder {
 public:
  QORDAKLightModelBuilder() = default;
  QORDAKLightModelBuilder(const QORDAKLightModelBuilder&) = default;
  QORDAKLightModelBuilder& operator=(const QORDAKLightModelBuilder&) = default;
  virtual ~QORDAKLightModelBuilder();

  // --- Attribute string -------------------------------------------------------------------------
  // The value part and the URL part of the attribute string of a full object. `annotations` are the
  // gathered annotations, for the positions of datum targets and datums. E_FAIL for a null object;
  // otherwise S_OK: a piece whose interface is missing or whose read fails is written with its
  // preset value (every positional slot is always written) or left out.
  HRESULT ExtractAttributes(QORBaseUnknown* object, const QORRawCollPV& annotations, QORUnicodeString& text);
  // The pointing part that an annotation node writes behind the attribute string: nothing when
  // `pointing` is empty, else ":" and "%d:" for each position above 0, with the end mark "#x&$)" in
  // front when nothing in the text ends its value part yet (it holds no "#x&").
  static void AppendPointingPart(const QORRawCollint& pointing, QORUnicodeString& text);

  // --- Identity and kind ------------------------------------------------------------------------
  // The alias (QORIAlias). E_FAIL for a null object; 0 and the text unchanged without QORIAlias.
  HRESULT ExtractAlias(QORBaseUnknown* object, QORUnicodeString& alias);
  // The first name the object's navigation gives (QORINavigateObject). E_FAIL for a null object;
  // 0 and the text unchanged without the interface or with no name.
  HRESULT ExtractNodeName(QORBaseUnknown* object, QORUnicodeString& name);
  // The type code of the object's (type, family) pair (QORIDAKSemanticValidity), 66 for a pair
  // with no code. Always 0; the code unchanged for a null object or when a read fails.
  HRESULT ExtractType(QORBaseUnknown* object, unsigned short& type);
  // The status (QORIDAKSemanticValidity), stored only when it is read. Always 0.
  HRESULT ExtractStatus(QORBaseUnknown* object, unsigned short& status);
  // The subtype of a dimension (QORIKOVDimensionValues): 1, or 2 when its kind is not 1; 0 for
  // another object. 0 for a dimension, 1 for an object that is none.
  HRESULT ExtractSubType(QORBaseUnknown* object, unsigned short& subType);
  // The default-annotation code: 0 (not a default annotation), 1, or 10 + its number when its
  // flag is 1. E_FAIL for a null argument and for an object that is not a default annotation.
  HRESULT ExtractDefAnnot(QORBaseUnknown* object, int* code);
  // The text content of a light object (QORIDAKTextContent): 0; S_FALSE for an object that is not a
  // light object or has no text content; E_UNEXPECTED for a null object.
  HRESULT GetValidationString(QORBaseUnknown* object, QORUnicodeString& text);

  // --- Values -----------------------------------------------------------------------------------
  // The tolerance value, the width of a dimension's limits, or 1e-5 for anything else. E_FAIL for a
  // null argument.
  HRESULT ExtractValue(QORBaseUnknown* object, double* value);
  // The free state of a dimension (QORIDAKFreeState), -1 for anything else or when it is not read.
  // E_UNEXPECTED for a null object.
  HRESULT ExtractFreeState(QORBaseUnknown* object, int& freeState);
  // The movable flag of a datum target, 0 otherwise. E_UNEXPECTED for a null object.
  HRESULT ExtractMovable(QORBaseUnknown* object, unsigned char& movable);
  // The two flags of QORIDAKParallelToScreen (each 0 when not read). E_INVALIDARG for a null object
  // or an object without the interface.
  HRESULT ExtractParallelOnScreen(QORBaseUnknown* object, unsigned char& parallel, unsigned char& zoomable);

  // --- Links (positions in the gathered collections) --------------------------------------------
  // The position of the associated reference frame in `frames` (0 when not gathered); the output
  // keeps the caller's value when there is no frame. Answers E_FAIL in every case: callers read
  // only the output.
  HRESULT ExtractRefFrame(QORBaseUnknown* object, const QORRawCollPV& frames, int* position);
  // "%d " of the position of each gathered annotation a special text lists, appended. Always 0.
  HRESULT ExtractAssociated(QORBaseUnknown* object, const QORRawCollPV& annotations, QORUnicodeString& text);
  // The positions (0 included) of the basic dimensions of a tolerance, or of the annotations
  // linked to a basic dimension, appended. 0; E_FAIL for a null object, an object that is neither,
  // or no list.
  HRESULT ExtractPointingDAK(QORBaseUnknown* object, const QORRawCollPV& annotations, QORRawCollint& positions);
  // The positions of the associated basic dimensions that are gathered, appended. 0 (also without
  // the interface); E_UNEXPECTED when the list cannot be read.
  HRESULT ExtractBasicDimFromDAK(const QORBaseUnknown_var& object, const QORRawCollPV& annotations,
                                 QORRawCollint& positions);
  // The positions (0 included) of the members of the object's order group, appended. 0; E_FAIL
  // without the interface or with no list.
  HRESULT ExtractGroup(QORBaseUnknown* object, const QORRawCollPV& annotations, QORRawCollint& positions);
  // The positions of the gathered complementary features of a principal feature, appended. 0;
  // E_UNEXPECTED for a null handle or an empty collection.
  HRESULT ExtractComplementaryFeatures(const QORBaseUnknown_var& object, const QORRawCollPV& annotations,
                                       QORRawCollint& positions);
  // The position of a datum target's direction in `collection` (-1 without a direction). 0;
  // E_UNEXPECTED for a null object or a direction that is not gathered (the output keeps that 0).
  HRESULT ExtractMovableDirection(QORBaseUnknown* object, const QORRawCollPV& collection, int& position);
  // "%d" of the position of a reference frame's axis system in `ttrs`; the text unchanged without one.
  // 0; E_INVALIDARG for a null handle; E_UNEXPECTED for an axis system that is not gathered.
  HRESULT ExtractAxisSystem(const QORBaseUnknown_var& frame, const QORRawCollPV& ttrs, QORUnicodeString& text);
  // Five texts, appended in this order: orientation plane, its angle as constructed geometry, its
  // angle as a basic dimension, intersection plane, collection plane; each "%d" of the position
  // (0 when not gathered), or empty when there is no such plane. Nothing appended without the
  // interface. 0; E_UNEXPECTED for a null handle or when both collections are empty.
  HRESULT ExtractAuxiliaryFeatures(const QORBaseUnknown_var& object, const QORRawCollPV& annotations,
                                   const QORRawCollPV& geometries, QORListValQORUnicodeString& texts);

  // --- Pieces of the attribute string -------------------------------------------------------------
  // Each appends its piece to `text` (ExtractThreadGeomSpec sets it), with the value 0 when the
  // object does not answer the interface or its read fails, so that every positional slot is
  // written. 0; E_INVALIDARG for a null object.
  HRESULT ExtractThreadGeomSpec(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractReciprocity(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractStatisticalTolerancing(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractAnyCrossSection(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractIndividualControl(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractDatumType(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractControledRadius(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractMaterialCondition(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractCompositeTolerance(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractProjectedToleranceZone(QORBaseUnknown* object, QORUnicodeString& text);
  HRESULT ExtractShiftedProfileTolerance(QORBaseUnknown* object, QORUnicodeString& text);

  // --- Geometry paths (outside service components) --------------------------------------------
  // The geometry paths of an RGE on a path element, as new QORRawCollint lists appended to `paths`
  // (the caller deletes them): the answer of annotation service component 1. E_FAIL for a null
  // argument or when the component cannot be made.
  HRESULT ExtractGeomPathId(QORIRGE* rge, QORPathElement* path, QORRawCollPV* paths);
  // The geometry path id of a path element, appended to `ids`: the answer of annotation-product
  // service component 1. E_FAIL for a null path or when the component cannot be made.
  HRESULT ExtractGeomPathId(QORPathElement* path, QORRawCollint& ids);

  // --- Sets ----------------------------------------------------------------------------------------
  // One QORDAKAnnotSetReferenceStd per three texts of the set's reference standards, appended.
  // 0; E_UNEXPECTED for a null set, a set without QORIKOVSet, or a text count that is not a
  // multiple of 3 (nothing appended).
  HRESULT ExtractAnnotSetStandards(QORBaseUnknown* set, QORListValQORBaseUnknown_var& standards);
  // The ISO default specifications of a set: new size-operator representations (the caller ends
  // them), the form-association text, the four tolerance-feature filterings (all features, form,
  // orientation, location: flag and value text), the size-operator symbols, and whether the set
  // has ISO default specifications at all. A failing read is reported and skips its own value only
  // (without the ISO services: the size operators and the form association); the answer stays 0.
  // E_UNEXPECTED for a null set.
  HRESULT ExtractISODefaultSpec(QORBaseUnknown* set, QORRep** linearRep, QORRep** angularRep,
                                QORUnicodeString& formAssociation, unsigned char& allFlag, QORUnicodeString& allValue,
                                unsigned char& formFlag, QORUnicodeString& formValue, unsigned char& orientationFlag,
                                QORUnicodeString& orientationValue, unsigned char& locationFlag,
                                QORUnicodeString& locationValue, QORListValQORBaseUnknown_var& linearSymbols,
                                QORListValQORBaseUnknown_var& angularSymbols, unsigned char& hasSpecifications);

  // --- Views and captures -----------------------------------------------------------------------
  // The reframe area of a light or full view: corner, width and length (0 preset), valid when
  // width and length are above 0. 0; E_UNEXPECTED for a null view or a failing read.
  HRESULT ExtractReframeArea(QORBaseUnknown* view, unsigned char& valid, double& cornerX, double& cornerY,
                             double& width, double& length);
  // The light view type code 1 to 8 of a view (unchanged when it has none). 0; E_FAIL for a null view.
  HRESULT ExtractViewType(QORBaseUnknown* view, unsigned short& type);
  // The version of a light view or capture, else of the object from the TTRS versioning services
  // (unchanged when they give none). 0; E_UNEXPECTED for a null object or no versioning services.
  HRESULT ExtractVersion(QORBaseUnknown* object, int& version);

  // --- Annotations: blanking, pictures, representations, identifiers ----------------------------
  // The blanking flag and mode of an annotation's text properties and its background colour (light:
  // the kernel's; full: that of the current viewer, 34, 29, 96 without one). 0; E_INVALIDARG for a
  // null annotation or colour.
  HRESULT ExtractAnnotBlankingData(QORBaseUnknown* annotation, unsigned char& blanking, int& mode, float* colour);
  // The BMP bytes of the picture of a shifted-tolerance zone (ISO or ASME). 0 (nothing written
  // without the interface); E_UNEXPECTED when a service or the picture is missing.
  HRESULT ExtractShiftTolZoneThumbnail(QORBaseUnknown* annotation, _SEQUENCE_octet& thumbnail);
  // A new surface-normal representation (the caller ends it), `rep` untouched when there is none:
  // for a light annotation a bag holding the kernel's one (not owned by the bag; no bag when the
  // kernel has none), for a full shifted-tolerance zone that of the annotation services. 0;
  // E_INVALIDARG for a null argument.
  HRESULT ExtractSurfaceNormalRep(const QORBaseUnknown_var& annotation, QORRep** rep);
  // The identifier text from the KOV ID services. E_FAIL for a null object or without the services.
  HRESULT ExtractUUID(QORBaseUnknown* object, QORUnicodeString& uuid);
  // The identifier text as a node writes it: the missing-value text when it cannot be read or is
  // empty, so that the values after it keep their places.
  QORUnicodeString UuidText(QORBaseUnknown* object);
  // The kind of a set as a set node writes it: "0" for a set of the light model or the annotation
  // product, "1" for any other.
  static QORUnicodeString SetKindText(QORBaseUnknown* set);
  // "1" for a set that is no specification object or whose status flag is set, else "0".
  static QORUnicodeString SetStatusFlagText(QORBaseUnknown* set);
  // The UUID of the object's container, or the number of its implementation; " " and E_FAIL for
  // an object that has neither. E_FAIL for a null object.
  HRESULT ExtractContUUID(QORBaseUnknown* object, QORUnicodeString& uuid);
};
