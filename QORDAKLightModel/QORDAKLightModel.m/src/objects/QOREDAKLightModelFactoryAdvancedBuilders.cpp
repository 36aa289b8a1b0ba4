// The builders of the light-model factory: annotations with their TTRS, captures and their
// filling, views, and the link texts of basic dimensions and simple datums.
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "QORDAKTypeMapping.h"
#include "QOREDAKLightModelFactoryAdvanced.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKView.h"
#include "framework/QORAssert.h"
#include "framework/QORLog.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"
#include "math/QORMathPlane.h"
#include "math/QORMathPoint2D.h"
#include "objectmodeler/QORIAlias.h"

namespace {

// Two 2D points closer than this are one point of a clipping profile.
constexpr double kProfilePointTolerance = 1e-6;

// The type code of a (type, family) pair; 66 for a pair the table does not know.
std::uint16_t TypeCodeOf(const IID* type, const IID* family) {
  // The type comes before the family here, while the builders take the family first. Both are
  // plain IID pointers, so swapped arguments would compile and then look up the wrong pair.
  std::uint16_t code = 0;
  if (FAILED(QORDAKTypeMapping::GetTypeMapping(type, family, code))) code = QORDAKUnknownTypeCode;
  return code;
}

// The alias made of the object: the hexadecimal identifier of its type interface (of QORIDAKView
// for a view), ".", and its index; empty when its type cannot be read or names no type interface.
QORUnicodeString GeneratedAlias(QORBaseUnknown* object, QORIDAKLightObject* light, int index) {
  // The code is read back from the object, so a builder must call SetType before SetIdentity, or
  // the alias would not follow the new type.
  unsigned short code = 0;
  if (FAILED(light->GetType(&code))) return {};
  const IID* typeIID = nullptr;
  // Views are recognised by their interface and skip the table. CreateDAKLightView gives each the
  // fixed code 1 without looking up the pair.
  if (QORQuery<QORIDAKView>(object)) {
    typeIID = &IID_QORIDAKView;
  } else {
    const IID* familyIID = nullptr;
    if (FAILED(QORDAKTypeMapping::GetTypeMapping(code, &typeIID, &familyIID)) || !typeIID) return {};
  }
  QORUnicodeString alias;
  QOREDAKLightModelFactoryAdvanced::GUIDToHexaString(*typeIID, alias);
  alias += QORUnicodeString(".");
  // SetIdentity calls this only with an index other than 0, and list positions are never negative,
  // so the cast to unsigned keeps the number. Index 12 ends the alias with ".12".
  alias += QORUnicodeString::FromNum(static_cast<unsigned int>(index));
  return alias;
}

// A copy of each non-null int list of the collection, handed to `add`.
template <class Add>
void AddPathCopies(const QORRawCollPV* paths, Add add) {
  // A null collection means that nothing was given, and nothing is added.
  if (!paths) return;
  // These collections count from 1. Their items are untyped pointers, so the cast is right only
  // when the caller stored int lists. The receiver gets a copy of its own, and the caller keeps
  // its lists.
  for (int i = 1; i <= paths->Size(); ++i)
    if (const auto* path = static_cast<const QORRawCollint*>((*paths)[i])) add(std::make_unique<QORRawCollint>(*path));
}

// The three doubles of a camera vector, only when the item holds exactly three.
bool CameraVector(const QORRawCollPV& camera, int position, double (&xyz)[3]) {
  // On false xyz is left as it was, and the caller must not use it as a vector.
  const auto* values = static_cast<const QORRawColldouble*>(camera[position]);
  if (!values || values->Size() != 3) return false;
  // The list counts from 1 and the array from 0, hence the shift by one.
  for (int k = 0; k < 3; ++k) xyz[k] = (*values)[k + 1];
  return true;
}

// The index of the new linked annotation: its QORIDAKLightModel, QORIDAKLightObject and index.
bool LinkSource(QORBaseUnknown* object, QORIDAKLightModel_var& model, int& index) {
  // The model receives the link text and the light object supplies the index that the linked items
  // will name, so the link is not started unless both are there.
  if (!object) return false;
  model = QORQuery<QORIDAKLightModel>(object);
  auto light = QORQuery<QORIDAKLightObject>(object);
  return model && light && SUCCEEDED(light->GetIndex(&index));
}

// Gives each linked light object the text "DefaultName", the separator and `index` (and a closing
// separator when asked), and appends the separator and the index of each to `text`. Answers
// whether every item of the list was a light object.
bool LinkItems(const QORLightRawList& linked, int index, const QORUnicodeString& separator, bool closed,
               QORUnicodeString& text) {
  // With index 7 and linked items of index 3 and 5, the separator ":" and closed set, each item
  // gets "DefaultName:7:" and text grows from "DefaultName" to "DefaultName:3:5". With ";" and
  // closed unset, the items get "DefaultName;7".
  QORUnicodeString itemText("DefaultName");
  itemText += separator;
  itemText += QORUnicodeString::FromNum(index);
  if (closed) itemText += separator;
  int counted = 0;
  for (const QORBaseUnknown_var& item : linked) {
    auto light = item ? QORQuery<QORIDAKLightObject>(item.get()) : QORIDAKLightObject_var();
    // An item that is no light object does not stop the loop: the others still get their text, and
    // the lower count makes the answer false at the end.
    if (!light) continue;
    // A light object that is no annotation gets no text, yet its index is still appended and it
    // still counts as linked.
    if (auto model = QORQuery<QORIDAKLightModel>(item.get())) model->SetAttributes(itemText);
    int itemIndex = 0;
    if (SUCCEEDED(light->GetIndex(&itemIndex))) {
      text += separator;
      text += QORUnicodeString::FromNum(itemIndex);
    }
    ++counted;
  }
  // An empty list answers true, so the caller goes on with "DefaultName" and no indexes.
  return counted == linked.Count();
}

}  // namespace

void QOREDAKLightModelFactoryAdvanced::SetIdentity(QORIDAKLightSet* set, QORBaseUnknown* object,
                                                   QORIDAKLightObject* light, const QORUnicodeString* alias,
                                                   QORRep_ptr representation) {
  // The kernel creation must have put the object into its set by now, since the index is its
  // position in the set's list of its kind.
  const int index = GetLightObjectIndex(set, object);
  // For an object not found in its list, the alias and the index are skipped, while status, UUId
  // and representation are still given.
  if (index != 0) {
    // An alias that is given is used even when it is empty; only a null one leads to the generated
    // alias.
    const QORUnicodeString text = alias ? *alias : GeneratedAlias(object, light, index);
    if (auto named = QORQuery<QORIAlias>(object)) named->SetAlias(text);
    light->SetIndex(index);
  }
  light->SetStatus(1);
  QORUnicodeString uuid;
  // The UUId is stored at once, so the next object of the set counts it: if this one gets 4 as the
  // largest, the next gets 5.
  if (SUCCEEDED(GetNewUUId(set, uuid))) light->SetUUId(uuid);
  // A null representation leaves the object's own untouched, which is how a capture can be made
  // without one.
  if (representation) light->SetRep(std::move(representation));
}

// --- Annotations and their TTRS -----------------------------------------------------------------

HRESULT QOREDAKLightModelFactoryAdvanced::CreateDAKLightModel(
    QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, QORIDAKLightModel** annotation, const IID* family,
    const IID* type, QORRep_ptr representation, const QORUnicodeString* alias, const QORUnicodeString* text,
    const QORUnicodeString* noaName, const double* toleranceValue, const QORLightRawList* gdtPlanes) {
  if (annotation) *annotation = nullptr;
  if (!factory || !set || !annotation || !family || !type) return E_FAIL;
  // Refused before the kernel creation, because an object once made stays in the set.
  if (!representation && !IsSameGUID(type, &IID_QORIDAKCapture)) return E_FAIL;
  const HRESULT created = factory->CreateLightModel(annotation, set);
  // A creation that reports success but gives no object becomes E_FAIL, so that success comes with
  // an annotation.
  if (FAILED(created) || !*annotation) return FAILED(created) ? created : E_FAIL;
  QORIDAKLightModel* model = *annotation;
  auto light = QORQuery<QORIDAKLightObject>(model);
  if (!light) return created;

  // The type must be set before SetIdentity, which reads it for the generated alias.
  light->SetType(TypeCodeOf(type, family));
  // A value t with a text T gives "-t;t;0#x&T#x&". The value alone ends after the 0, the text
  // alone starts with "#x&", and with neither of them the attributes are not set at all.
  if (toleranceValue || text) {
    QORUnicodeString attributes;
    if (toleranceValue) {
      // The value itself is what the tolerance zone answers; the text keeps the limits form.
      model->SetValue(*toleranceValue);
      attributes += QORUnicodeString::FromNum(-*toleranceValue);
      attributes += QORUnicodeString(";");
      attributes += QORUnicodeString::FromNum(*toleranceValue);
      attributes += QORUnicodeString(";");
      attributes += QORUnicodeString::FromNum(0);
    }
    if (text) {
      attributes += QORUnicodeString("#x&");
      attributes += *text;
      attributes += QORUnicodeString("#x&");
    }
    model->SetAttributes(attributes);
  }

  // The name replaces the alias only for the Noa type and only when it is given. If the one chosen
  // is null, SetIdentity generates an alias.
  const QORUnicodeString* shownAlias = noaName && IsSameGUID(type, &IID_QORIDAKNoa) ? noaName : alias;
  SetIdentity(set, model, light, shownAlias, std::move(representation));

  if (gdtPlanes) {
    using PlaneSet = HRESULT (QORIDAKLightModel::*)(const QORBaseUnknown_var&);
    // The place in the caller's list decides the role of each item. The null at position 1 marks
    // the one plane that is passed as an index instead of an object, so the entries must keep this
    // order.
    const PlaneSet byPosition[5] = {
        &QORIDAKLightModel::SetGDTOrientationPlaneDF, nullptr, &QORIDAKLightModel::SetGDTOrientationPlaneAngleTED,
        &QORIDAKLightModel::SetGDTIntersectionPlaneDF, &QORIDAKLightModel::SetGDTCollectionPlaneDF};
    // A shorter list leaves the remaining planes unset, and items after the fifth are ignored. A
    // null item keeps its place, so a caller can leave out one plane and still give the later
    // ones.
    for (int position = 0; position < 5 && position < gdtPlanes->Count(); ++position) {
      QORBaseUnknown* item = gdtPlanes->Item(position);
      if (!item) continue;
      if (byPosition[position]) {
        (model->*byPosition[position])(QORBaseUnknown_var(item));
        continue;
      }
      // The angle plane is a constructed geometry of the set, kept by its index.
      auto geometry = QORQuery<QORIDAKLightObject>(item);
      int index = 0;
      // Indexes start at 1, so a geometry that still answers 0 has no place to refer to and is not
      // set.
      if (geometry && SUCCEEDED(geometry->GetIndex(&index)) && index > 0) model->SetGDTOrientationPlaneAngleCG(index);
    }
  }
  return created;
}

HRESULT QOREDAKLightModelFactoryAdvanced::CreateTTRSLight(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set,
                                                          QORIDAKLightTTRS** ttrs, const QORRawCollPV* geometryPaths,
                                                          const QORLightRawList* geometries) {
  if (ttrs) *ttrs = nullptr;
  if (!factory || !set || !ttrs || !geometryPaths) return E_FAIL;
  const HRESULT created = factory->CreateLightTTRS(ttrs, set);
  if (FAILED(created) || !*ttrs) return FAILED(created) ? created : E_FAIL;
  QORIDAKLightTTRS* made = *ttrs;
  auto light = QORQuery<QORIDAKLightObject>(made);
  if (!light) return created;
  // A TTRS gets its index here and none of the other identity steps. CreateDAKLightModelWithTTRS
  // reads this index back to link the annotation.
  if (const int index = GetLightObjectIndex(set, made); index != 0) light->SetIndex(index);

  // The TTRS takes over each copy through the unique_ptr, so the caller may free its paths after
  // the call.
  AddPathCopies(geometryPaths, [made](std::unique_ptr<QORRawCollint> path) { made->AddGeomPathId(std::move(path)); });

  if (geometries) {
    // Items that are no light objects are reported and skipped, and those without an index above 0
    // are skipped silently. The order is kept and duplicates stay. The list is handed over even
    // when it ends up empty.
    QORRawCollint indexes;
    for (const QORBaseUnknown_var& item : *geometries) {
      auto geometry = item ? QORQuery<QORIDAKLightObject>(item.get()) : QORIDAKLightObject_var();
      if (!geometry) {
        QOR_REPORT_POINTER();
        continue;
      }
      int index = 0;
      if (SUCCEEDED(geometry->GetIndex(&index)) && index > 0) indexes.Append(index);
    }
    auto referencing = QORQuery<QORIDAKLightTTRS>(made);
    QOR_ENSURE_POINTER(referencing, E_UNEXPECTED);
    referencing->SetReferencedCGs(indexes);
  }
  return created;
}

HRESULT QOREDAKLightModelFactoryAdvanced::CreateDAKLightModelWithTTRS(
    QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, QORBaseUnknown** annotation, const IID* family,
    const IID* type, QORRep_ptr representation, const QORRawCollPV* geometryPaths, const QORUnicodeString* alias,
    const QORUnicodeString* text, const QORUnicodeString* noaName, const double* toleranceValue,
    const QORLightRawList* geometries, const QORLightRawList* gdtPlanes) {
  if (annotation) *annotation = nullptr;
  if (!factory || !set || !annotation || !family || !type) return E_FAIL;
  QORIDAKLightModel_var model;
  if (FAILED(CreateDAKLightModel(factory, set, model.Out(), family, type, std::move(representation), alias, text,
                                 noaName, toleranceValue, gdtPlanes)) ||
      !model)
    return E_FAIL;
  // The result is settled here. The TTRS below is still made and linked through model when this
  // request fails, because the local handle keeps the annotation in reach.
  const HRESULT hr = QORQueryInto<QORBaseUnknown>(model.get(), annotation);

  if (geometryPaths) {
    QORIDAKLightTTRS_var ttrs;
    if (SUCCEEDED(CreateTTRSLight(factory, set, ttrs.Out(), geometryPaths, geometries)) && ttrs) {
      auto light = QORQuery<QORIDAKLightObject>(ttrs.get());
      int index = 0;
      // The link is the TTRS's index and not a pointer, so CreateTTRSLight has to give the index
      // before this point.
      if (light && SUCCEEDED(light->GetIndex(&index))) model->AddTTRSLinkID(index);
    }
  }
  return hr;
}

// --- Captures -------------------------------------------------------------------------------------

HRESULT QOREDAKLightModelFactoryAdvanced::CreateDAKLightCapture(
    QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, QORIDAKLightCapture** capture, const IID* family,
    const IID* type, QORRep_ptr representation, const QORUnicodeString* alias, const QORRawCollPV* camera,
    const QORUnicodeString* text, const QORRawCollPV* hiddenBodies, const QORRawCollPV* visibleBodies) {
  if (capture) *capture = nullptr;
  if (!factory || !set || !capture || !family || !type) return E_FAIL;
  const HRESULT created = factory->CreateLightCapture(capture, set);
  if (FAILED(created) || !*capture) return FAILED(created) ? created : E_FAIL;
  QORIDAKLightCapture* made = *capture;
  auto light = QORQuery<QORIDAKLightObject>(made);
  if (!light) return created;

  // As for annotations, the type goes first because SetIdentity may build the alias from it.
  light->SetType(TypeCodeOf(type, family));
  SetIdentity(set, made, light, alias, std::move(representation));
  made->SetCameraType(1);

  // A camera with fewer or more than four items is ignored as a whole, and the capture is still
  // made.
  if (camera && camera->Size() == 4) {
    using VectorSet = HRESULT (QORIDAKLightCapture::*)(double, double, double);
    // The order of the setters is the order of the caller's items: origin, direction, zenith,
    // target.
    const VectorSet setters[4] = {&QORIDAKLightCapture::SetOrigin, &QORIDAKLightCapture::SetDirection,
                                  &QORIDAKLightCapture::SetZenith, &QORIDAKLightCapture::SetTarget};
    // Each vector is judged on its own, so one that does not hold three doubles is skipped and the
    // others are still set. Items count from 1 and setters from 0.
    for (int position = 1; position <= 4; ++position) {
      double xyz[3] = {0.0, 0.0, 0.0};
      if (CameraVector(*camera, position, xyz)) (made->*setters[position - 1])(xyz[0], xyz[1], xyz[2]);
    }
  }

  AddPathCopies(hiddenBodies,
                [made](std::unique_ptr<QORRawCollint> path) { made->AddHiddenPartInstAndBody(std::move(path)); });
  AddPathCopies(visibleBodies,
                [made](std::unique_ptr<QORRawCollint> path) { made->AddVisiblePartInstAndBody(std::move(path)); });

  if (text) made->SetAttributes(*text);
  return created;
}

HRESULT QOREDAKLightModelFactoryAdvanced::FillDAKLightCapture(QORIDAKLightCapture* capture,
                                                              const QORLightRawList* linked) {
  if (!capture || !linked || linked->Count() < 1) return E_FAIL;
  // Counts the items that the capture took, for the comparison with the full length of the list at
  // the end.
  int used = 0;
  int first = 0;
  QORBaseUnknown* head = linked->Item(0);
  if (head && QORQuery<QORIDAKView>(head)) {
    // An item counts as used only when the capture took it.
    if (SUCCEEDED(capture->SetActiveView(head))) {
      capture->SetClippingPlane(1);
      capture->SetActiveViewState(1);
      ++used;
    }
    // The leading view is passed over in the loop even when the capture refused it, so it is not
    // added to the view list as well; a refusal then shows in the count.
    first = 1;
  }
  for (int position = first; position < linked->Count(); ++position) {
    QORBaseUnknown* item = linked->Item(position);
    if (!item) continue;
    // Starting from a failure keeps an item of no known kind out of the count.
    HRESULT hr = E_FAIL;
    // The general interface is tested last. Views and captures answer QORIDAKLightObject too, as
    // their builders rely on, and an earlier test would add them as plain annotations.
    if (QORQuery<QORIDAKLightView>(item))
      hr = capture->AddDAKView(item);
    else if (QORQuery<QORIDAKLightCG>(item))
      hr = capture->AddDAKCG(item);
    else if (QORQuery<QORIDAKLightCapture>(item))
      hr = capture->AddDAKCapture(item);
    else if (QORQuery<QORIDAKLightObject>(item))
      hr = capture->AddDAK(item);
    if (SUCCEEDED(hr)) ++used;
  }
  // A null item is never counted. For a view, an annotation and a null, used is 2 against a count
  // of 3, so the answer is E_FAIL while the first two stay in the capture.
  return used == linked->Count() ? S_OK : E_FAIL;
}

// --- Views ----------------------------------------------------------------------------------------

HRESULT QOREDAKLightModelFactoryAdvanced::CreateDAKLightView(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set,
                                                             QORIDAKLightView** view, const IID* family,
                                                             const IID* type, QORRep_ptr representation,
                                                             const QORUnicodeString* alias, const QORRawCollPV* profile,
                                                             const QORMathPlane* plane) {
  if (view) *view = nullptr;
  if (!factory || !set || !view || !family || !type) return E_FAIL;
  const HRESULT created = factory->CreateLightView(view, set);
  if (FAILED(created) || !*view) return FAILED(created) ? created : E_FAIL;
  QORIDAKLightView* made = *view;
  auto light = QORQuery<QORIDAKLightObject>(made);
  if (!light) return created;

  // The code is fixed and does not come from the mapping; family and type are only checked for
  // null in this builder.
  light->SetType(1);
  if (!representation) representation = QORRep::CreateRep();
  SetIdentity(set, made, light, alias, std::move(representation));

  // Only a profile of exactly one item selects the sketch below. No profile, an empty one or one
  // of two items all take the plane branch, and without a plane the view keeps the geometry the
  // kernel gave it.
  if (!profile || profile->Size() != 1) {
    if (plane) {
      const QORMathPoint& o = plane->GetOrigin();
      const QORMathVector& u = plane->GetFirstDirection();
      const QORMathVector& v = plane->GetSecondDirection();
      // The normal follows the right-hand rule from the two directions: U = (1, 0, 0) and V = (0,
      // 1, 0) give (0, 0, 1). Swapping the operands would turn it round.
      const QORMathVector n = u.Cross(v);
      made->SetPlaneOrigin(o.x, o.y, o.z);
      made->SetPlaneNormal(n.x, n.y, n.z);
      made->SetSecondPlaneDirect(v.x, v.y, v.z);
    }
    return created;
  }

  // Set before the plane is checked, so a profile without a plane still leaves the view marked,
  // with no sketch origin, normal or points.
  made->SetSketchMngt(1);
  if (!plane) {
    QORSysLogAbend("CreateDAKLightView: Clipping Profile: No plane support");
    return created;
  }
  const QORMathPoint& o = plane->GetOrigin();
  const QORMathVector n = plane->GetNormal();
  made->SetSketchOrigin(o.x, o.y, o.z);
  made->SetSketchNormal(n.x, n.y, n.z);
  // The single item is itself a collection, and its items are read as 2D points in the plane's own
  // coordinates.
  const auto* points = static_cast<const QORRawCollPV*>((*profile)[1]);
  if (!points) return created;
  // A profile given has its list of points, also with none.
  made->InitPoints();

  const int count = points->Size();
  // Three points pass this test. Fewer are logged, and the points there are get added all the
  // same.
  if (count < 3) QORSysLogAbend("CreateDAKLightView: Clipping Profile: Points number must be greater than 3");
  const auto pointAt = [points](int position) { return static_cast<const QORMathPoint2D*>((*points)[position]); };
  // Every pair is compared, not just neighbours, so a profile that repeats its first point at the
  // end is logged too. Four points make at most six comparisons, and the first close pair ends
  // both loops. A distance equal to the tolerance counts as close.
  bool distant = true;
  for (int i = 1; distant && i <= count; ++i) {
    const QORMathPoint2D* a = pointAt(i);
    if (!a) continue;
    for (int j = i + 1; distant && j <= count; ++j) {
      const QORMathPoint2D* b = pointAt(j);
      if (b && std::fabs(std::hypot(a->u - b->u, a->v - b->v)) <= kProfilePointTolerance) distant = false;
    }
  }
  if (!distant) QORSysLogAbend("CreateDAKLightView: Clipping Profile: Points must be distant");
  int added = 0;
  for (int i = 1; i <= count; ++i) {
    const QORMathPoint2D* p = pointAt(i);
    if (!p) continue;
    // The plane turns the (u, v) pair into a 3D point, since the view stores its points in space.
    // They are added in the caller's order, including those found too close.
    const QORMathPoint at = plane->EvalPoint(p->u, p->v);
    if (SUCCEEDED(made->AddPoints(at.x, at.y, at.z))) ++added;
  }
  // A null point or one that the view refused makes the counts differ. This is logged, and the
  // points already added stay.
  if (added != count) QORSysLogAbend("CreateDAKLightView: Clipping Profile: Points process problem");
  return created;
}

// --- Link texts -----------------------------------------------------------------------------------

void QOREDAKLightModelFactoryAdvanced::LinkBasicDimension(QORBaseUnknown* dimension, const QORLightRawList& linked) {
  QORIDAKLightModel_var model;
  int index = 0;
  // Without a source index the linked items are not touched either, since their text has to name
  // it.
  if (!LinkSource(dimension, model, index)) return;
  const QORUnicodeString separator(":");
  QORUnicodeString text("DefaultName");
  // When an item is no light object the dimension keeps its attributes, though the other items
  // already carry their link text by then.
  if (!LinkItems(linked, index, separator, true, text)) return;
  // The closing separator completes the form: items of index 3 and 5 give "DefaultName:3:5:".
  text += separator;
  model->SetAttributes(text);
}

HRESULT QOREDAKLightModelFactoryAdvanced::LinkDatum(QORBaseUnknown* datum, const QORLightRawList& linked) {
  QORIDAKLightModel_var model;
  int index = 0;
  if (!LinkSource(datum, model, index)) return E_FAIL;
  QORUnicodeString text("DefaultName");
  // The datum form uses ";" and has no closing separator: items of index 3 and 5 give
  // "DefaultName;3;5". On failure, items linked before or after the bad one keep their new text,
  // while the datum's own is not written.
  if (!LinkItems(linked, index, QORUnicodeString(";"), false, text)) return E_FAIL;
  model->SetAttributes(text);
  return S_OK;
}
