#pragma once
#include "framework/QORExtension.h"
#include "framework/QORLists.h"
#include "framework/QORTie.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORIDAKLightModelFactoryAdvanced.h"
#include "lightkernel/QORLightRawList.h"
#include "visualization/QORRep.h"

class QORIDAKLightCapture;
class QORIDAKLightModel;
class QORIDAKLightModelFactory;
class QORIDAKLightObject;
class QORIDAKLightSet;
class QORIDAKLightTTRS;
class QORIDAKLightView;
class QORMathPlane;

// The light-model factory: a data extension of the light container that builds a light model
// object by object. The container allocates each object (QORIDAKLightModelFactory); the factory
// chooses the kind from the (family, type) pair, and gives the object its type code, index, alias,
// status, UUId, attribute text, representation and links, and the TTRS of its geometry paths.
//
// Objects made in the kernel stay in their set when a later step fails: only the result and the
// out-pointer report the failure. Out-pointers are nulled first, so a failure leaves them null.
class QOREDAKLightModelFactoryAdvanced : public QORExtension, public QORIDAKLightModelFactoryAdvanced {
  QOR_DECLARE_EXTENSION(QOREDAKLightModelFactoryAdvanced)
 public:
  // The kind of owner that the last recognised CreateDAKLightSet found.
  enum Context : int {
    ContextHandler = 1,          // holds a light-model handler and is not a product instance
    ContextPart = 2,             // a part
    ContextProductInstance = 3,  // a product instance whose document is a product document
    ContextUnknown = 4,          // not known yet
  };

  explicit QOREDAKLightModelFactoryAdvanced(QORBaseUnknown* object);
  ~QOREDAKLightModelFactoryAdvanced() override;

  // The set of an owner that answers QORIDAKLightSetOwner: made by the container for a handler, or
  // the result set that the services of containers ("QOREDAKServicesContainers") make for the
  // product of a part or product instance, marked as a result set. E_FAIL (set null) for an owner
  // of no known kind, which leaves the context as it was.
  HRESULT CreateDAKLightSet(QORBaseUnknown* owner, QORBaseUnknown** set) override;
  // An annotation, capture or view, by the rows of (family, type) the factory knows; E_FAIL for
  // any other pair, with nothing made. The representation is taken over whatever the result.
  HRESULT CreateDAKLightObject(QORBaseUnknown* set, QORBaseUnknown** object, const IID* family, const IID* type,
                               QORRep_ptr representation, const QORRawCollPV* geometryPaths,
                               const QORLightRawList* linked, const QORUnicodeString* alias,
                               const QORUnicodeString* text, const QORUnicodeString* noaName,
                               const double* toleranceValue, const QORRawCollPV* cameraOrProfile,
                               const QORMathPlane* plane, const QORRawCollPV* hiddenBodies,
                               const QORRawCollPV* visibleBodies, const QORLightRawList* geometries,
                               const QORLightRawList* gdtPlanes) override;
  // The text content of a light annotation (its QOREDAKLightTextContent). E_FAIL for a null
  // argument or an object without that extension.
  HRESULT SetTextContent(QORBaseUnknown* annotation, const QORUnicodeString* text) override;
  // S_OK for an object that is no result set; E_UNEXPECTED, reported, for a null object or a
  // result set that cannot be updated.
  HRESULT UpdateResultSet(QORBaseUnknown* object) override;

  Context GetContext() const noexcept { return m_context; }

  // --- Shared operations ------------------------------------------------------------------------
  // True when both identifiers are given and equal.
  static bool IsSameGUID(const IID* first, const IID* second) noexcept;
  // The object asked for QORBaseUnknown; null for a null object or a failed request.
  static QORBaseUnknown_var GetBaseUnknownVar(QORBaseUnknown* object);
  // The object's 1-based position in the set's list of its kind; 0, reported, for a null argument
  // or a list the set does not give, and 0 when the object is not in its list.
  static int GetLightObjectIndex(QORIDAKLightSet* set, QORBaseUnknown* object);
  // The identifier as 32 lower-case hexadecimal digits without separators. Always S_OK.
  static HRESULT GUIDToHexaString(const IID& iid, QORUnicodeString& text);
  // The UUId of a new object of the set: one more than the largest decimal UUId of the set's
  // objects (UUIds that are no decimal number of int range above 0 are not counted); "1" in a set
  // without any. When the largest is the largest int, the smallest positive number not in use.
  // E_FAIL, text untouched, for a null set.
  static HRESULT GetNewUUId(QORIDAKLightSet* set, QORUnicodeString& uuid);

  // --- Builders ---------------------------------------------------------------------------------
  // Each takes the container's factory and the set first; a null factory, set, out-pointer, family
  // or type gives E_FAIL and makes nothing, a failed kernel creation gives its code. The
  // representations are taken over: kept by the new object or ended.

  // A light annotation: type code (66 for a pair the type mapping does not know), tolerance value
  // and the attribute text of the tolerance form, identity, and the auxiliary-feature items (GDT
  // planes, up to five by position). A null representation is refused except for a capture type.
  static HRESULT CreateDAKLightModel(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set,
                                     QORIDAKLightModel** annotation, const IID* family, const IID* type,
                                     QORRep_ptr representation, const QORUnicodeString* alias,
                                     const QORUnicodeString* text, const QORUnicodeString* noaName,
                                     const double* toleranceValue, const QORLightRawList* gdtPlanes);
  // A light TTRS holding a copy of each geometry path (the paths are required) and referencing the
  // given constructed geometries by index. E_UNEXPECTED, reported, with the TTRS handed out all the
  // same, when it cannot take the geometries.
  static HRESULT CreateTTRSLight(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, QORIDAKLightTTRS** ttrs,
                                 const QORRawCollPV* geometryPaths, const QORLightRawList* geometries);
  // The annotation (E_FAIL when it cannot be made), handed out as QORBaseUnknown, then the TTRS of
  // its geometry paths when given, linked to it. The TTRS never changes the result.
  static HRESULT CreateDAKLightModelWithTTRS(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set,
                                             QORBaseUnknown** annotation, const IID* family, const IID* type,
                                             QORRep_ptr representation, const QORRawCollPV* geometryPaths,
                                             const QORUnicodeString* alias, const QORUnicodeString* text,
                                             const QORUnicodeString* noaName, const double* toleranceValue,
                                             const QORLightRawList* geometries, const QORLightRawList* gdtPlanes);
  // A light capture: camera type 1, the camera vectors (exactly four items of exactly three
  // doubles each, else not used), copies of the body-instance paths and the text unchanged as
  // its attributes.
  static HRESULT CreateDAKLightCapture(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set,
                                       QORIDAKLightCapture** capture, const IID* family, const IID* type,
                                       QORRep_ptr representation, const QORUnicodeString* alias,
                                       const QORRawCollPV* camera, const QORUnicodeString* text,
                                       const QORRawCollPV* hiddenBodies, const QORRawCollPV* visibleBodies);
  // What the capture shows: a first item that is a view becomes its active view, the others are
  // added by kind. S_OK when every item was taken, E_FAIL otherwise (the items taken stay) and for
  // a null capture or an empty or null list.
  static HRESULT FillDAKLightCapture(QORIDAKLightCapture* capture, const QORLightRawList* linked);
  // A light view: type code 1, an empty representation when none is given, and either the plane
  // (origin, normal U x V, second direction V) or, with a clipping profile of one item, the sketch
  // and its points evaluated on the plane. Faults of the profile are logged and the work goes on.
  static HRESULT CreateDAKLightView(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, QORIDAKLightView** view,
                                    const IID* family, const IID* type, QORRep_ptr representation,
                                    const QORUnicodeString* alias, const QORRawCollPV* profile,
                                    const QORMathPlane* plane);

  // The link texts "DefaultName" of a basic dimension or a simple datum and of the annotations
  // linked to it. The basic-dimension form never fails; the datum form answers E_FAIL when the
  // new datum or one of the items cannot be linked.
  static void LinkBasicDimension(QORBaseUnknown* dimension, const QORLightRawList& linked);
  static HRESULT LinkDatum(QORBaseUnknown* datum, const QORLightRawList& linked);

 private:
  // The identity steps of every builder: index, alias, status, UUId and representation.
  static void SetIdentity(QORIDAKLightSet* set, QORBaseUnknown* object, QORIDAKLightObject* light,
                          const QORUnicodeString* alias, QORRep_ptr representation);
  // Contexts 2 and 3: the result set made for the owner's product.
  static HRESULT CreateSetOfProduct(QORBaseUnknown* owner, Context context, QORBaseUnknown** set);

  Context m_context = ContextUnknown;
};
