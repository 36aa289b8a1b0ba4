// QORDAKLightUtil: the DAKCG element of one constructed geometry.
#include "QORDAKLightUtil.h"
#include "framework/QORAssert.h"

namespace {
// Positions in the constructed geometry's value list.
enum CGValue : int {
  kType = 1,
  kNodeName,
  kPosition,
  kStatus,
  kAttributes,
  kUuid,
  kTTRS,
  kTRep,
};
constexpr int kNeededValues = kTRep;

// The representation type of a constructed geometry's 3D representation.
constexpr const char16_t* kRepType = u"3";
}  // namespace

HRESULT QORDAKLightUtil::CreateDAKCGNewNode(QORListValQORUnicodeString values, QORUnicodeString rep,
                                            QOROmxList<HyperlinkCompExtLinks>& hyperlinks, QORUnicodeString& hiddenText,
                                            QORLightXmlElementItf& parent) try {
  // The values are read by position: a short list would shift every later value.
  QOR_ENSURE_TRUE(values.Size() >= kNeededValues, E_UNEXPECTED);
  QORLightXmlElement geometry;
  if (FAILED(CreateXMLNodeWithAttribute(parent, u"DAKCG", u"Att", values[kAttributes], geometry))) return S_OK;

  // An identity whose first attribute cannot be set gets none of the others.
  if (QORLightXmlElement id; SUCCEEDED(CreateXMLNode(geometry, u"DAKId", id)))
    if (SUCCEEDED(AddXmlNodeAttribute(id, u"Name", values[kNodeName]))) AddXmlNodeAttribute(id, u"Uuid", values[kUuid]);
  if (QORLightXmlElement loc; SUCCEEDED(CreateXMLNode(geometry, u"DAKLoc", loc)))
    if (SUCCEEDED(AddXmlNodeAttribute(loc, u"Type", values[kType]))) {
      AddXmlNodeAttribute(loc, u"Id", values[kPosition]);
      AddXmlNodeAttribute(loc, u"Status", values[kStatus]);
    }

  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(geometry, u"TTRS", node))) node.SetValue(values[kTTRS]);
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(geometry, u"TRep", node))) node.SetValue(values[kTRep]);

  // The Buf is written even without a representation, so that every DAKCG has the same shape.
  if (QORLightXmlElement repNode; SUCCEEDED(CreateXMLNodeWithAttribute(geometry, u"Rep", u"Type", kRepType, repNode)))
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(repNode, u"Buf", buf))) buf.SetValue(rep);

  if (hyperlinks.Size() > 0 || !hiddenText.IsEmpty()) CreateNodeHyperlinksNode(geometry, hyperlinks, hiddenText);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}
