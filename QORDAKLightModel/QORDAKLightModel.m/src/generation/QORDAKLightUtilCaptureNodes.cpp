// QORDAKLightUtil: the DAKCap element of one capture.
#include <cstdio>

#include "QORDAKLightUtil.h"
#include "framework/QORAssert.h"

namespace {
// Positions in the capture's value list.
enum CaptureValue : int {
  // Numbered from 1 like the list, up to kContextType at 10. These places are read through At, so
  // a list that ends early gives empty texts, where CreateDAKAnnotNewNode refuses a short one.
  kPosition = 1,
  kActiveView,
  kClipping,
  kNodeName,
  kUuid,
  kAttributes,
  kGeometries,
  kSubCaptures,
  kActiveViewState,
  kContextType,
};

// Positions in the camera list, which holds none or all of them.
enum CameraValue : int {
  kOrigin = 1,
  kDirection,
  kZenith,
  kTarget,
  kAngle,
  kZoom,
  kCameraType,
  kNature,
};
// The last place, 8, doubles as the full length, so a camera value added to the enum has to become
// the new last one here as well.
constexpr int kCameraTexts = kNature;

// The text at a 1-based position, or the empty text past the end: a short list never makes the
// writer read beyond it.
QORUnicodeString At(const QORListValQORUnicodeString& list, int position) {
  return position >= 1 && position <= list.Size() ? list[position] : QORUnicodeString();
}
}  // namespace

HRESULT QORDAKLightUtil::CreateDAKCaptureNewNode(
    QORListValQORUnicodeString values, QORUnicodeString version, QORUnicodeString annotationPositions,
    QORUnicodeString viewPositions, QORUnicodeString firstRep, QORUnicodeString secondRep, QORUnicodeString thirdRep,
    QORListValQORUnicodeString camera, QORListValQORUnicodeString& hiddenBodies,
    QORListValQORUnicodeString& visibleBodies, QORListValQORUnicodeString& visibleComponents, QORUnicodeString viewMode,
    QORUnicodeString thumbnail, QOROmxList<HyperlinkCompExtLinks>& hyperlinks, QORUnicodeString& hiddenText,
    QORLightXmlElementItf& parent) try {
  QORLightXmlElement capture;
  if (FAILED(CreateXMLNode(parent, u"DAKCap", capture))) return S_OK;
  AddXmlNodeAttribute(capture, u"ActVie", At(values, kActiveView));

  const bool traces = CheckLightUtilTraces();
  if (traces) std::fprintf(stderr, "QORDAKLightUtil::CreateDAKCaptureNewNode ContextType\n");
  // This attribute has to be set, or the call ends; the results of ClipPla, ActVieSt and Att below
  // are not tested. A list without place 10 is not refused for that, since At gives the empty
  // text.
  QOR_ENSURE_TRUE(SUCCEEDED(AddXmlNodeAttribute(capture, u"ContextType", At(values, kContextType))), E_UNEXPECTED);
  AddXmlNodeAttribute(capture, u"ClipPla", At(values, kClipping));
  AddXmlNodeAttribute(capture, u"ActVieSt", At(values, kActiveViewState));
  AddXmlNodeAttribute(capture, u"Att", At(values, kAttributes));

  if (QORLightXmlElement id; SUCCEEDED(CreateXMLNode(capture, u"DAKId", id)))
    if (SUCCEEDED(AddXmlNodeAttribute(id, u"Name", At(values, kNodeName))))
      AddXmlNodeAttribute(id, u"Uuid", At(values, kUuid));
  // The conditions form a chain: Id is tried only after Type was set, and Status only after Id.
  // Type and Status are present but empty for a capture.
  if (QORLightXmlElement loc; SUCCEEDED(CreateXMLNode(capture, u"DAKLoc", loc)))
    if (SUCCEEDED(AddXmlNodeAttribute(loc, u"Type", u"")) &&
        SUCCEEDED(AddXmlNodeAttribute(loc, u"Id", At(values, kPosition))))
      AddXmlNodeAttribute(loc, u"Status", u"");

  // The reference lists are written even when empty.
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(capture, u"DAKs", node))) node.SetValue(annotationPositions);
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(capture, u"Views", node))) node.SetValue(viewPositions);
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(capture, u"CGs", node))) node.SetValue(At(values, kGeometries));
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(capture, u"Caps", node)))
    node.SetValue(At(values, kSubCaptures));

  // A camera is written whole or not at all.
  if (camera.Size() > 0 && camera.Size() != kCameraTexts) {
    // None and eight are the two lengths accepted. A list of seven ends the call here, and the
    // capture with what was written so far stays in the parent.
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (camera.Size() == kCameraTexts) {
    // The size test above allows plain indexing from here on. Angle, Zoom, Type and Nature become
    // attributes, while the other four texts become child elements.
    if (QORLightXmlElement cam; SUCCEEDED(CreateXMLNodeWithAttribute(capture, u"Cam", u"Angle", camera[kAngle], cam))) {
      AddXmlNodeAttribute(cam, u"Zoom", camera[kZoom]);
      AddXmlNodeAttribute(cam, u"Type", camera[kCameraType]);
      AddXmlNodeAttribute(cam, u"Nature", camera[kNature]);
      const std::pair<const char16_t*, int> children[] = {
          {u"Po", kOrigin}, {u"Di", kDirection}, {u"Ze", kZenith}, {u"Ta", kTarget}};
      // The table fixes the order of the children as Po, Di, Ze, Ta. One that cannot be created is
      // left out and the rest still follow.
      for (const auto& [name, position] : children)
        if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(cam, name, node))) node.SetValue(camera[position]);
    }
  }

  // The argument numbers do not follow the Type numbers: thirdRep fills the Type 3 Buf, secondRep
  // its alternative text, and firstRep the Type 2 Buf. All three are plain strings, so the
  // compiler would not notice a swap.
  if (QORLightXmlElement rep; SUCCEEDED(CreateXMLNodeWithAttribute(capture, u"Rep", u"Type", u"3", rep))) {
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(rep, u"Buf", buf))) buf.SetValue(thirdRep);
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(rep, u"AlternativeTextBuf", buf))) buf.SetValue(secondRep);
  }
  if (QORLightXmlElement rep; SUCCEEDED(CreateXMLNodeWithAttribute(capture, u"Rep", u"Type", u"2", rep)))
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(rep, u"Buf", buf))) buf.SetValue(firstRep);

  // Left out when there is no text, unlike ClipPla or Att, which are written even when empty.
  if (!viewMode.IsEmpty()) AddXmlNodeAttribute(capture, u"ViewMode", viewMode);
  if (!thumbnail.IsEmpty())
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(capture, u"Thumbnail", node)))
      if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(node, u"Buf", buf))) buf.SetValue(thumbnail);

  for (const QORUnicodeString& path : hiddenBodies)
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(capture, u"HiddenBodyInst", node))) node.SetValue(path);
  for (const QORUnicodeString& path : visibleBodies)
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(capture, u"VisibleBodyInst", node))) node.SetValue(path);

  if (traces) std::fprintf(stderr, "QORDAKLightUtil::CreateDAKCaptureNewNode AssyCompLinks\n");
  // Only the exact text "0" is raised to "1"; a version such as "3" passes unchanged, and so does
  // an empty one. FeatureVersion is "1" whatever the version is.
  const QORUnicodeString writtenVersion = version == QORUnicodeString(u"0") ? QORUnicodeString(u"1") : version;
  if (FAILED(AddXmlNodeAttribute(capture, u"Version", writtenVersion)) ||
      FAILED(AddXmlNodeAttribute(capture, u"FeatureVersion", u"1"))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }

  // A component path names one occurrence a product level, separated by single spaces.
  for (const QORUnicodeString& path : visibleComponents) {
    QORLightXmlElement component;
    if (FAILED(CreateXMLNode(capture, u"VisibleCompXmlId", component))) {
      QOR_REPORT_BOOL();
      continue;
    }
    // The element is already in the tree at this point, so an empty path leaves a VisibleCompXmlId
    // with no OccId, and the loop goes on to the next path.
    if (path.IsEmpty()) {
      QOR_REPORT_BOOL();
      continue;
    }
    const std::u16string_view text = path.Native();
    std::size_t start = 0;
    // For "12 7", of size 4, start runs through 0, 3 and 5: the pieces are 12 and 7, and 5 ends
    // the loop. The test includes equality so that an empty last piece is seen: in "12 " start
    // reaches the size, 3, and the piece is reported but not written.
    while (start <= text.size()) {
      std::size_t end = text.find(u' ', start);
      if (end == std::u16string_view::npos) end = text.size();
      const std::u16string_view piece = text.substr(start, end - start);
      if (piece.empty()) {
        QOR_REPORT_BOOL();
      } else {
        const QORUnicodeString value{std::u16string(piece)};
        QORLightXmlElement occurrence;
        if (FAILED(CreateXMLNode(component, u"OccId", occurrence)) || !occurrence.SetValue(value)) {
          QOR_REPORT_BOOL();
        } else if (traces) {
          std::fprintf(stderr, "QORDAKLightUtil::CreateDAKCaptureNewNode OccId created with value: %s\n",
                       value.ConvertToUTF8().c_str());
        }
      }
      start = end + 1;
    }
  }

  if (hyperlinks.Size() > 0 || !hiddenText.IsEmpty()) CreateNodeHyperlinksNode(capture, hyperlinks, hiddenText);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}
