// QORDAKLightUtil: the RefFrame element of one reference frame.
#include "QORDAKLightUtil.h"
#include "framework/QORAssert.h"

namespace {
// Positions in the reference frame's value list.
enum RefFrameValue : int {
  kNodeName = 1,
  kPosition,
  kAttributes,
  kUuid,
  kStatus,
};
constexpr int kNeededValues = kStatus;

// The type code of a reference frame, the same for every frame.
constexpr const char16_t* kRefFrameType = u"32";
}  // namespace

HRESULT QORDAKLightUtil::CreateDAKRefFrameNewNode(QORListValQORUnicodeString values, QORUnicodeString datums,
                                                  QORUnicodeString ttrs, QORUnicodeString& axisSystem,
                                                  QORUnicodeString& basicDimensions,
                                                  QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                                  QORUnicodeString& hiddenText, QORLightXmlElementItf& parent) try {
  // The values are read by position: a short list would shift every later value.
  QOR_ENSURE_TRUE(values.Size() >= kNeededValues, E_UNEXPECTED);
  QORLightXmlElement frame;
  if (FAILED(CreateXMLNodeWithAttribute(parent, u"RefFrame", u"Att", values[kAttributes], frame))) return S_OK;

  if (QORLightXmlElement id; SUCCEEDED(CreateXMLNode(frame, u"DAKId", id))) {
    AddXmlNodeAttribute(id, u"Name", values[kNodeName]);
    AddXmlNodeAttribute(id, u"Uuid", values[kUuid]);
  }
  if (QORLightXmlElement loc; SUCCEEDED(CreateXMLNode(frame, u"DAKLoc", loc))) {
    AddXmlNodeAttribute(loc, u"Type", kRefFrameType);
    AddXmlNodeAttribute(loc, u"Id", values[kPosition]);
    AddXmlNodeAttribute(loc, u"Status", values[kStatus]);
  }

  // Datums and TTRS are written even when empty; the axis system and the basic dimensions only
  // when there are some.
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(frame, u"Datum", node))) node.SetValue(datums);
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(frame, u"TTRS", node))) node.SetValue(ttrs);
  if (!axisSystem.IsEmpty())
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(frame, u"AxisSystemTTRS", node))) node.SetValue(axisSystem);
  if (!basicDimensions.IsEmpty())
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(frame, u"BasicDimDAK", node))) node.SetValue(basicDimensions);

  if (hyperlinks.Size() > 0 || !hiddenText.IsEmpty()) CreateNodeHyperlinksNode(frame, hyperlinks, hiddenText);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}
