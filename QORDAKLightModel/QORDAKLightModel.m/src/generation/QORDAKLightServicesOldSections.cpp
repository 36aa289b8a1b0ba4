// QORDAKLightServices, generation half: the View, Capture, TTRS, RefFrame and CG elements of the
// old light-model XML ("TolerancingData").
//
// Each writer walks its gathered collection and builds one value list per object; the positions
// written are those of the collections, so an object that is skipped keeps its place taken. Every
// value list is built whole (a datum that cannot be read keeps its starting text), so that the node
// builders, which read values by position, never shift one datum into another's key.
#include <memory>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAnnotationServices.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCameraServices.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIRGE.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "appframe/QORI3DCamera.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "math/QORMathPlane.h"
#include "objectmodeler/QORIAlias.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"
#include "visualization/QORPathElement.h"
#include "xml/QORLightXmlElement.h"

namespace {

// The positions, in `collection`, of the items of a typed list (positions 0, items not gathered,
// are kept here and left out by the text forms).
template <class List>
QORRawCollint Positions(List* list, const QORRawCollPV& collection) {
  QORRawCollint positions;
  for (int i = 0; list && i < list->Count(); ++i) {
    QORVar<typename List::element_type> item;
    if (FAILED(list->Item(i, item.Out())) || !item) continue;
    positions.Append(QORDAKLightUtil::PositionOf(collection, QORBaseUnknown_var::CastTo(item.get()).get()));
  }
  return positions;
}

// The coordinates of a point or vector in the double form, joined by `separator`.
template <class Coordinates>
QORUnicodeString Coordinates3(const Coordinates& c, char16_t separator) {
  return QORDAKLightUtil::CoordinatesText({c.x, c.y, c.z}, separator);
}

// The plane texts of a view: its two directions, then its origin; none without a plane.
QORListValQORUnicodeString PlaneTexts(QORIDAKView* view) {
  QORListValQORUnicodeString texts;
  QORMathPlane* raw = nullptr;
  const HRESULT read = view->GetPlane(&raw);
  const std::unique_ptr<QORMathPlane> plane(raw);
  if (FAILED(read) || !plane) return texts;
  const QORMathVector& first = plane->GetFirstDirection();
  const QORMathVector& second = plane->GetSecondDirection();
  texts.Append(QORDAKLightUtil::CoordinatesText({first.x, first.y, first.z, second.x, second.y, second.z}, u';'));
  texts.Append(Coordinates3(plane->GetOrigin(), u';'));
  return texts;
}

// The camera list of a capture (origin, direction, zenith, target, type) and its name, from the
// camera services; nothing when the capture has no camera or the services cannot answer.
void CameraOf(QORIKOVCapture* capture, QORListValQORUnicodeString& camera, QORUnicodeString& name) {
  QORI3DCamera_var cameraObject;
  if (FAILED(capture->GetCamera(cameraObject.Out())) || !cameraObject) return;
  QORIKOVCameraServices_var services;
  if (FAILED(
          QORKOVInstantiateComponent(QORKOVCameraServicesComponent, IID_QORIKOVCameraServices, services.OutVoid())) ||
      !services)
    return;
  double origin[3] = {0, 0, 0}, direction[3] = {0, 0, 0}, zenith[3] = {0, 0, 0}, target[3] = {0, 0, 0};
  double viewAngle = 0.0, zoom = 1.0;
  if (FAILED(services->GetCameraGeometry(cameraObject, origin, direction, zenith, target, &viewAngle, &zoom))) return;
  for (const double* v : {origin, direction, zenith, target})
    camera.Append(QORDAKLightUtil::VectorText(v[0], v[1], v[2]));
  // Type and name are the frame camera's; a camera of another kind has type 0 and keeps the name.
  const auto* frameCamera = dynamic_cast<const QORFrm3DCamera*>(cameraObject->GetImpl());
  camera.Append(QORDAKLightUtil::IntText(frameCamera ? frameCamera->GetType() : 0));
  if (frameCamera) name = frameCamera->GetName();
}

// The geometry paths of RGEs under the set's path element, one text each.
QORListValQORUnicodeString GeometryPaths(const QORListValQORBaseUnknown_var& rges, QORPathElement* setPath) {
  QORListValQORUnicodeString texts;
  if (!setPath) return texts;
  QORDAKLightModelBuilder builder;
  for (const QORBaseUnknown_var& item : rges) {
    const auto rge = QORIRGE_var::CastTo(item.get());
    if (!rge) continue;
    QORRawCollPV paths;
    builder.ExtractGeomPathId(rge, setPath, &paths);
    // Every path handed out is the writer's to delete, whatever the answer.
    for (void* entry : paths) {
      const std::unique_ptr<QORRawCollint> path(static_cast<QORRawCollint*>(entry));
      if (path) texts.Append(QORDAKLightUtil::GeometryPathText(*path));
    }
  }
  return texts;
}
}  // namespace

HRESULT QORDAKLightServices::GenerateXMLDAKView(QORRawCollPV annotations, QORRawCollPV views,
                                                QORLightXmlElement& section) {
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  for (int k = 1; k <= views.Size(); ++k) {
    const auto view = QORIDAKView_var::CastTo(static_cast<QORBaseUnknown*>(views[k]));
    if (!view) continue;
    unsigned short type = 0;
    builder.ExtractViewType(view, type);
    // A view without alias writes an empty one, so that its position and identifier keep their keys.
    QORUnicodeString alias;
    if (const auto aliased = QORIAlias_var::CastTo(view.get())) alias = aliased->GetAlias();
    QORListValQORUnicodeString values;
    values.Append(QORDAKLightUtil::IntText(type));
    values.Append(alias);
    values.Append(QORDAKLightUtil::IntText(k));
    values.Append(builder.UuidText(view));

    QORUnicodeString annotationText;
    QORIDAKList_var list;
    if (SUCCEEDED(view->GetDAKs(list.Out())) && list)
      annotationText = QORDAKLightUtil::SemicolonListText(Positions(list.get(), annotations));

    util.CreateDAKViewNode(values, annotationText, PlaneTexts(view), section);
  }
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateXMLCapture(QORRawCollPV annotations, QORRawCollPV captures, QORRawCollPV views,
                                                QORRawCollPV geometries, QORLightXmlElement& section) {
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  for (int k = 1; k <= captures.Size(); ++k) {
    auto* object = static_cast<QORBaseUnknown*>(captures[k]);
    if (!object) continue;
    QORListValQORUnicodeString values;
    values.Append(QORDAKLightUtil::IntText(k));
    QORUnicodeString annotationText;
    QORUnicodeString viewText;
    QORListValQORUnicodeString camera;
    const auto capture = QORIKOVCapture_var::CastTo(object);
    if (capture) {
      int activeView = 0;
      QORIDAKView_var active;
      if (SUCCEEDED(capture->GetActiveView(active.Out())) && active)
        activeView = QORDAKLightUtil::PositionOf(views, QORBaseUnknown_var::CastTo(active.get()).get());
      CATBoolean clipping = 0;
      if (FAILED(capture->GetClippingPlane(&clipping))) clipping = 0;

      QORIDAKList_var annotationList;
      if (SUCCEEDED(capture->GetDAKs(annotationList.Out())) && annotationList)
        annotationText = QORDAKLightUtil::PositionListText(Positions(annotationList.get(), annotations));
      QORIDAKViewList_var viewList;
      if (SUCCEEDED(capture->GetViews(viewList.Out())) && viewList)
        viewText = QORDAKLightUtil::PositionListText(Positions(viewList.get(), views));

      QORUnicodeString name(u"Capture");
      CameraOf(capture, camera, name);
      if (!object->IsAKindOf("QORDAKCaptureG1")) builder.ExtractNodeName(object, name);

      QORUnicodeString geometryText;
      QORIUnknownList_var geometryList;
      if (SUCCEEDED(capture->GetGeometries(geometryList.Out())) && geometryList)
        geometryText = QORDAKLightUtil::PositionListText(Positions(geometryList.get(), geometries));

      values.Append(QORDAKLightUtil::IntText(activeView));
      values.Append(QORDAKLightUtil::FlagText(clipping == 1));
      values.Append(name);
      values.Append(builder.UuidText(object));
      values.Append(geometryText);
    }
    util.CreateDAKCaptureNode(values, annotationText, viewText, camera, QORListValQORUnicodeString(), section);
  }
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateXMLTTRS(QORRawCollPV ttrs, QORIKOVSet* set, QORLightXmlElement& section) {
  if (!set) return E_FAIL;
  // The path element of the set: none when the annotation services cannot give it.
  QORPathElement_var setPath;
  {
    QORIDAKAnnotationServices_var services;
    const auto dakSet = QORIDAKSet_var::CastTo(set);
    if (dakSet &&
        SUCCEEDED(QORDAKInstantiateComponent(QORDAKAnnotationServicesComponent, IID_QORIDAKAnnotationServices,
                                             services.OutVoid())) &&
        services) {
      auto path = QORMake<QORPathElement>();
      if (SUCCEEDED(services->GetSetPathElement(dakSet, *path))) setPath = std::move(path);
    }
  }
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  for (int k = 1; k <= ttrs.Size(); ++k) {
    auto* object = static_cast<QORBaseUnknown*>(ttrs[k]);
    const auto alias = QORIAlias_var::CastTo(object);
    if (!alias) continue;
    QORListValQORUnicodeString values;
    values.Append(alias->GetAlias());
    values.Append(QORDAKLightUtil::IntText(k));
    values.Append(builder.UuidText(object));

    QORListValQORUnicodeString paths;
    if (const auto item = QORITTRS_var::CastTo(object)) {
      QORListValQORBaseUnknown_var rges;
      QORListValQORBaseUnknown_var components;
      if (SUCCEEDED(item->GetComponents(components))) {
        if (item->IsComposedOfTTRS() == 1) {
          for (const QORBaseUnknown_var& component : components)
            if (const auto inner = QORITTRS_var::CastTo(component.get())) GetRGE(inner, rges);
        } else {
          rges = components;
        }
      }
      paths = GeometryPaths(rges, setPath.get());
    }
    util.CreateTTRSNode(values, paths, section);
  }
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateXMLRefFrame(QORRawCollPV referenceFrames, QORRawCollPV annotations,
                                                 QORRawCollPV ttrs, QORLightXmlElement& section) {
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  for (int k = 1; k <= referenceFrames.Size(); ++k) {
    auto* frame = static_cast<QORBaseUnknown*>(referenceFrames[k]);
    if (!frame) continue;
    QORUnicodeString nodeName;
    builder.ExtractNodeName(frame, nodeName);
    QORUnicodeString attributes;
    builder.ExtractAttributes(frame, referenceFrames, attributes);
    QORListValQORUnicodeString values;
    values.Append(nodeName);
    values.Append(QORDAKLightUtil::IntText(k));
    values.Append(attributes);
    values.Append(builder.UuidText(frame));

    QORUnicodeString datumText;
    if (const auto referenceFrame = QORIDAKReferenceFrame_var::CastTo(frame)) {
      QORIDAKList_var datums;
      if (SUCCEEDED(referenceFrame->GetDatums(datums.Out())) && datums)
        datumText = QORDAKLightUtil::SemicolonListText(Positions(datums.get(), annotations));
    }
    QORUnicodeString ttrsText;
    if (const auto dak = QORIDAK_var::CastTo(frame)) {
      QORITTRSList_var list;
      if (SUCCEEDED(dak->GetTTRS(list.Out())) && list)
        ttrsText = QORDAKLightUtil::SemicolonListText(Positions(list.get(), ttrs));
    }
    util.CreateDAKRefFrameNode(values, datumText, ttrsText, section);
  }
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateXMLCG(QORRawCollPV geometries, QORRawCollPV ttrs, QORLightXmlElement& section) {
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  for (int k = 1; k <= geometries.Size(); ++k) {
    auto* geometry = static_cast<QORBaseUnknown*>(geometries[k]);
    if (!geometry) continue;
    unsigned short type = 0;
    builder.ExtractType(geometry, type);
    QORUnicodeString nodeName;
    builder.ExtractNodeName(geometry, nodeName);
    unsigned short status = 0;
    builder.ExtractStatus(geometry, status);
    QORUnicodeString attributes;
    builder.ExtractAttributes(geometry, geometries, attributes);
    QORListValQORUnicodeString values;
    values.Append(QORDAKLightUtil::IntText(type));
    values.Append(nodeName.IsEmpty() ? QORDAKLightUtil::MissingText() : nodeName);
    values.Append(QORDAKLightUtil::IntText(k));
    values.Append(QORDAKLightUtil::IntText(status));
    values.Append(attributes);
    values.Append(builder.UuidText(geometry));

    // A list that cannot be had, or a geometry that answers no QORIKOVGeometry, writes " ".
    QORUnicodeString ttrsText = QORDAKLightUtil::MissingText();
    QORUnicodeString trepText = QORDAKLightUtil::MissingText();
    if (const auto constructed = QORIKOVGeometry_var::CastTo(geometry)) {
      QORITTRSList_var list;
      if (SUCCEEDED(constructed->GetTTRSList(list.Out())) && list)
        ttrsText = QORDAKLightUtil::SemicolonListText(Positions(list.get(), ttrs));
      QORITTRSList_var trep;
      if (SUCCEEDED(constructed->GetTRepList(trep.Out())) && trep)
        trepText = QORDAKLightUtil::SemicolonListText(Positions(trep.get(), ttrs));
    }
    values.Append(ttrsText);
    values.Append(trepText);
    util.CreateDAKCGNode(values, section);
  }
  return S_OK;
}
