// QORDAKLightUtil: the DAKView element of one view.
#include "QORDAKLightUtil.h"
#include "framework/QORAssert.h"

namespace {
// Positions in the view's value list.
enum ViewValue : int {
  // The order differs from the value lists of sets and TTRSs: here the type comes first and the
  // name second. No least size is set, because the values are read through At.
  kType = 1,
  kAlias,
  kPosition,
  kUuid,
};

// The text at a 1-based position, or the empty text past the end: a short list never makes the
// writer read beyond it.
QORUnicodeString At(const QORListValQORUnicodeString& list, int position) {
  // With a list of two values, reading kUuid asks for position 4 and gives the empty text, so the
  // attribute is written empty instead of ending the view.
  return position >= 1 && position <= list.Size() ? list[position] : QORUnicodeString();
}

// A plane text, " " where the plane list has none.
QORUnicodeString PlaneAt(const QORListValQORUnicodeString& plane, int position) {
  return position <= plane.Size() ? plane[position] : QORDAKLightUtil::MissingText();
}
}  // namespace

// The result is S_OK on every path, even when DAKView cannot be made or an exception cuts the view
// short, so it tells the caller nothing about what was written.
HRESULT QORDAKLightUtil::CreateDAKViewNewNode(QORListValQORUnicodeString values, QORUnicodeString version,
                                              QORUnicodeString annotations, QORListValQORUnicodeString plane,
                                              QORUnicodeString firstRep, QORUnicodeString& secondRep,
                                              QORUnicodeString thumbnail, QORListValQORUnicodeString& multiClipping,
                                              QORListValQORUnicodeString& reframe,
                                              QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                              QORUnicodeString& hiddenText, QORLightXmlElementItf& parent) try {
  QORLightXmlElement view;
  if (FAILED(CreateXMLNode(parent, u"DAKView", view))) return S_OK;
  // Version 0 is expressed by leaving the attribute out. Any other text, an empty one included, is
  // written as it is.
  if (version != QORUnicodeString(u"0")) AddXmlNodeAttribute(view, u"Version", version);

  if (QORLightXmlElement id; SUCCEEDED(CreateXMLNode(view, u"DAKId", id)))
    if (SUCCEEDED(AddXmlNodeAttribute(id, u"Name", At(values, kAlias))))
      AddXmlNodeAttribute(id, u"Uuid", At(values, kUuid));
  if (QORLightXmlElement loc; SUCCEEDED(CreateXMLNode(view, u"DAKLoc", loc)))
    if (SUCCEEDED(AddXmlNodeAttribute(loc, u"Type", At(values, kType))) &&
        SUCCEEDED(AddXmlNodeAttribute(loc, u"Id", At(values, kPosition))))
      AddXmlNodeAttribute(loc, u"Status", u"");

  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(view, u"DAKs", node))) node.SetValue(annotations);

  // The plane is written whole or as blanks: a reader takes the three texts together.
  if (QORLightXmlElement math; SUCCEEDED(CreateXMLNode(view, u"Math", math))) {
    // An empty plane gives the missing text three times. A plane of two texts fills Or and No, and
    // PlaneAt supplies the missing text for Di.
    const bool hasPlane = plane.Size() > 0;
    const char16_t* const names[3] = {u"Or", u"No", u"Di"};
    for (int k = 0; k < 3; ++k)
      if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(math, names[k], node)))
        node.SetValue(hasPlane ? PlaneAt(plane, k + 1) : MissingText());
  }

  // The two representations share the element name Rep and differ by Type: 3 holds firstRep and 4
  // holds secondRep. Both are written without a test for empty text, unlike the thumbnail below.
  if (QORLightXmlElement rep; SUCCEEDED(CreateXMLNodeWithAttribute(view, u"Rep", u"Type", u"3", rep)))
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(rep, u"Buf", buf))) buf.SetValue(firstRep);
  if (QORLightXmlElement rep; SUCCEEDED(CreateXMLNodeWithAttribute(view, u"Rep", u"Type", u"4", rep)))
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(rep, u"Buf", buf))) buf.SetValue(secondRep);

  if (!thumbnail.IsEmpty())
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(view, u"Thumbnail", node)))
      if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(node, u"Buf", buf))) buf.SetValue(thumbnail);

  // Flag, origin, normal, the points, and the compounding views always last.
  const int clippingTexts = multiClipping.Size();
  // Six texts, for example, split into the Inverted flag (1), origin (2), normal (3), points (4
  // and 5) and views (6). The last text is never taken as a point, which is why the loop stops
  // before clippingTexts.
  if (clippingTexts >= 3) {
    QORLightXmlElement clipping;
    if (SUCCEEDED(CreateXMLNodeWithAttribute(view, u"MultiClipping", u"Inverted", multiClipping[1], clipping))) {
      bool written = true;
      const auto child = [&](const char16_t* name, const QORUnicodeString& text, QORLightXmlElement& node) {
        // Once one child fails, written stays false and later calls do nothing. That is why the
        // results of the calls below need no test: after a failed origin, neither the normal nor
        // the points nor the views are written.
        written = written && SUCCEEDED(CreateXMLNode(clipping, name, node)) && node.SetValue(text);
        return written;
      };
      QORLightXmlElement origin, normal, points, subViews;
      child(u"SketchOrigin", multiClipping[2], origin);
      child(u"SketchNormal", multiClipping[3], normal);
      // Views depends on PointsDef: if that element cannot be made, the views are left out as
      // well. A single Point that fails is merely skipped.
      if (written && SUCCEEDED(CreateXMLNode(clipping, u"PointsDef", points))) {
        for (int k = 4; k < clippingTexts; ++k)
          if (QORLightXmlElement point; SUCCEEDED(CreateXMLNode(points, u"Point", point)))
            point.SetValue(multiClipping[k]);
        child(u"Views", multiClipping[clippingTexts], subViews);
      }
    }
  }

  // The four texts are used together, so a shorter list writes no ReframeArea; texts after the
  // fourth are ignored.
  if (reframe.Size() >= 4) {
    QORLightXmlElement area;
    if (FAILED(CreateXMLNode(view, u"ReframeArea", area))) {
      QOR_REPORT("", "DAK Abend");
    } else {
      AddXmlNodeAttribute(area, u"CornerX", reframe[1]);
      AddXmlNodeAttribute(area, u"CornerY", reframe[2]);
      AddXmlNodeAttribute(area, u"Width", reframe[3]);
      AddXmlNodeAttribute(area, u"Length", reframe[4]);
    }
  }

  if (hyperlinks.Size() > 0 || !hiddenText.IsEmpty()) CreateNodeHyperlinksNode(view, hyperlinks, hiddenText);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}
