// QORDAKLightServices, generation half: the DAKCap nodes of the gathered captures.
#include <iterator>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCameraServices.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "xml/QORLightXmlElement.h"

namespace {

// The representation of the object at a 0-based index of a gathered list, or null.
QORRep* RepAt(const QORRepList& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return *std::next(list.begin(), index);
}

// "k " for each item of a typed list found in the collection, in list order; items not gathered
// add nothing.
template <class List>
QORUnicodeString FoundPositions(List* list, const QORRawCollPV& collection) {
  QORRawCollint positions;
  for (int i = 0; list && i < list->Count(); ++i) {
    QORVar<typename List::element_type> item;
    if (FAILED(list->Item(i, item.Out())) || !item) continue;
    positions.Append(QORDAKLightUtil::PositionOf(collection, QORBaseUnknown_var::CastTo(item.get()).get()));
  }
  return QORDAKLightUtil::PositionListText(positions);
}

// The positions of what a list getter of the capture gives; empty when it gives nothing.
template <class List, class Get>
QORUnicodeString ListPositions(Get get, const QORRawCollPV& collection) {
  QORVar<List> list;
  if (FAILED(get(list.Out())) || !list) return {};
  return FoundPositions(list.get(), collection);
}

// The camera texts (origin, direction, zenith, target, angle, zoom, type, nature) and the name of
// the capture's camera, or of its equivalent camera when it has none; nothing without a camera or
// without the camera services.
void CameraTexts(QORIKOVCapture& capture, QORListValQORUnicodeString& texts, QORUnicodeString& name) {
  QORI3DCamera_var camera;
  bool equivalent = false;
  if (FAILED(capture.GetCamera(camera.Out())) || !camera) {
    camera = nullptr;
    equivalent = SUCCEEDED(capture.GetEquivalentCamera(camera.Out())) && camera;
  }
  if (!camera) return;
  QORIKOVCameraServices_var services;
  if (FAILED(
          QORKOVInstantiateComponent(QORKOVCameraServicesComponent, IID_QORIKOVCameraServices, services.OutVoid())) ||
      !services)
    return;
  double origin[3] = {0, 0, 0}, direction[3] = {0, 0, 0}, zenith[3] = {0, 0, 0}, target[3] = {0, 0, 0};
  double angle = 0.0, zoom = 0.0;
  // A camera whose geometry cannot be read is not written: a camera is written whole or not at all.
  if (FAILED(services->GetCameraGeometry(camera, origin, direction, zenith, target, &angle, &zoom))) return;
  for (const double* v : {origin, direction, zenith, target})
    texts.Append(QORDAKLightUtil::VectorText(v[0], v[1], v[2]));
  texts.Append(QORUnicodeString(std::string_view(QORFormatDouble(angle))));
  texts.Append(QORUnicodeString(std::string_view(QORFormatDouble(zoom))));
  const auto* frame = dynamic_cast<const QORFrm3DCamera*>(camera.get());
  texts.Append(QORDAKLightUtil::IntText(frame ? frame->GetType() : 0));
  texts.Append(QORUnicodeString(equivalent ? u"EquivalentCamera" : u"RealCamera"));
  if (frame) name = frame->GetName();
}
}  // namespace

HRESULT QORDAKLightServices::GenerateNewXMLCapture(QORRawCollPV annotations, QORRawCollPV captures, QORRawCollPV views,
                                                   QORRawCollPV geometries, QORRepList* firstReps,
                                                   QORRepList* secondReps, QORRepList* thirdReps,
                                                   QORLightXmlElement& section, unsigned int* releaseTarget,
                                                   QORIPavexExportManager* exportManager) {
  if (!firstReps || !secondReps || !thirdReps) return E_FAIL;
  const auto count = static_cast<std::size_t>(captures.Size());
  // A list out of step with the captures would give each capture another's representation.
  if (count != firstReps->size() || count != secondReps->size() || count != thirdReps->size()) return S_OK;

  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  HRESULT result = S_OK;
  // A capture that is skipped keeps its position: every reference to a capture is its place in
  // the collection.
  for (int k = 1; k <= captures.Size(); ++k) {
    auto* item = static_cast<QORBaseUnknown*>(captures[k]);
    if (!item) continue;
    // Every value of the node comes from the capture interface: an object that does not answer it
    // gets no node (its position stays taken).
    const auto capture = QORIKOVCapture_var::CastTo(item);
    if (!capture) continue;

    int version = 1;
    builder.ExtractVersion(item, version);
    QORUnicodeString attributes;
    builder.ExtractAttributes(item, annotations, attributes);

    // A section view stands for the active view it is made from.
    QORIDAKView_var active;
    if (SUCCEEDED(capture->GetActiveView(active.Out())) && active) {
      QORVar<QORIDAKExtractionView> extraction;
      if (CheckExtractionView(active, extraction.Out()))
        if (auto replaced = QORIDAKView_var::CastTo(extraction.get())) active = replaced;
    } else {
      active = nullptr;
    }
    const int activePosition =
        active ? QORDAKLightUtil::PositionOf(views, QORBaseUnknown_var::CastTo(active.get()).get()) : 0;
    CATBoolean clipping = 0;
    capture->GetClippingPlane(&clipping);
    const QORUnicodeString annotationText =
        ListPositions<QORIDAKList>([&](QORIDAKList** list) { return capture->GetDAKs(list); }, annotations);
    const QORUnicodeString viewText =
        ListPositions<QORIDAKViewList>([&](QORIDAKViewList** list) { return capture->GetViews(list); }, views);

    QORListValQORUnicodeString camera;
    QORUnicodeString name(u"Capture");
    CameraTexts(*capture, camera, name);
    // Another kind of capture is named by its node name; one that has none (a light capture
    // written again) keeps the name found so far rather than losing it.
    if (!item->IsAKindOf("QORDAKCaptureG1")) {
      QORUnicodeString nodeName;
      builder.ExtractNodeName(item, nodeName);
      if (!nodeName.IsEmpty()) name = nodeName;
    }

    const QORUnicodeString uuid = builder.UuidText(item);
    const QORUnicodeString geometryText = ListPositions<QORIUnknownList>(
        [&](QORIUnknownList** list) { return capture->GetGeometries(list); }, geometries);
    const QORUnicodeString subCaptureText = ListPositions<QORIDAKCaptureList>(
        [&](QORIDAKCaptureList** list) { return capture->GetSubCaptures(list); }, captures);
    CATBoolean state = 0;
    capture->GetActiveViewState(&state);
    // A capture whose context type cannot be read gets no node (its position stays taken); the
    // captures after it are still written, and the walk answers the failure at its end.
    unsigned int contextType = 0;
    if (FAILED(capture->GetContextType(&contextType))) {
      QOR_REPORT_BOOL();
      result = E_UNEXPECTED;
      continue;
    }

    QORListValQORUnicodeString values;
    values.Append(QORDAKLightUtil::IntText(k));
    values.Append(QORDAKLightUtil::IntText(activePosition));
    values.Append(QORDAKLightUtil::FlagText(clipping == 1));
    values.Append(name);
    values.Append(uuid);
    values.Append(attributes);
    values.Append(geometryText);
    values.Append(subCaptureText);
    values.Append(QORDAKLightUtil::FlagText(state == 1));
    values.Append(QORDAKLightUtil::UnsignedText(contextType));

    QORUnicodeString viewMode;
    if (int mode = 0; SUCCEEDED(capture->GetViewMode(&mode))) viewMode = QORDAKLightUtil::IntText(mode);

    QORUnicodeString repTexts[3];
    QORRepList* const lists[3] = {firstReps, secondReps, thirdReps};
    for (int r = 0; r < 3; ++r)
      if (QORRep* rep = RepAt(*lists[r], k - 1)) BufferizeRep(rep, repTexts[r], releaseTarget);

    QORUnicodeString thumbnail;
    BufferizeDAKThumbnail(item, thumbnail);
    QORListValQORUnicodeString hidden, visible, visibleComponents;
    BufferizeBodyInst(item, hidden, visible, visibleComponents, exportManager);
    QOROmxList<HyperlinkCompExtLinks> hyperlinks;
    QORUnicodeString hiddenText;
    ExtractHyperlinks(item, hyperlinks, hiddenText);

    util.CreateDAKCaptureNewNode(values, QORDAKLightUtil::IntText(version), annotationText, viewText, repTexts[0],
                                 repTexts[1], repTexts[2], camera, hidden, visible, visibleComponents, viewMode,
                                 thumbnail, hyperlinks, hiddenText, section);
  }
  return result;
}
