// QORDAKLightUtil: the DAK element of one annotation.
#include "QORDAKLightUtil.h"
#include "framework/QORAssert.h"

namespace {
// Positions in the annotation's value list.
enum AnnotationValue : int {
  // The numbering starts at 1 to match the list's own access. The order is a contract with whoever
  // fills the list, so a new value belongs at the end; put in the middle, it would move the ones
  // after it.
  kType = 1,
  kValue,
  kNodeName,
  kPosition,
  kDefAnnot,
  kRefFrame,
  kStatus,
  kUuid,
  kAttributes,
  kAssociated,
  kSubType,
};
// Values 1 to 9 must be present. Places 10 and 11, kAssociated and kSubType, may be left off, so
// they are tested against the size of the list before they are read.
constexpr int kNeededValues = kAttributes;

// The children of AuxFeatIndicator, by the place of their text in the auxiliary list.
constexpr const char16_t* kAuxiliaryNames[] = {u"OrientationPlaneDF", u"OrientationPlaneAngleCG",
                                               u"OrientationPlaneAngleTED", u"IntersectionPlaneDF",
                                               u"CollectionPlaneDF"};
// Must equal the number of names above: it is both the length demanded of the auxiliary list and
// the bound of the loop that reads the names.
constexpr int kAuxiliaryCount = 5;
}  // namespace

HRESULT QORDAKLightUtil::CreateDAKAnnotNewNode(
    QORListValQORUnicodeString values, QORUnicodeString ttrs, QORUnicodeString group, QORUnicodeString rep3D,
    QORUnicodeString& movableDirection, QORUnicodeString alternativeText, QORUnicodeString sketch,
    QORUnicodeString& validation, QORLightXmlElementItf& parent, unsigned char blanking, const int& blankMode,
    float* backgroundColour, const unsigned char& parallel, const unsigned char& zoomable, int freeState,
    QORUnicodeString shiftTolZoneThumbnail, QOROmxList<HyperlinkCompExtLinks>& hyperlinks, QORUnicodeString& hiddenText,
    const int& consumable, QORUnicodeString& complementary, const QORListValQORUnicodeString& auxiliary,
    QORUnicodeString& surfaceNormal) try {
  // The values are read by position: a short list would shift every later value.
  QOR_ENSURE_TRUE(values.Size() >= kNeededValues, E_UNEXPECTED);
  QORLightXmlElement dak;
  if (FAILED(CreateXMLNodeWithAttribute(parent, u"DAK", u"Val", values[kValue], dak))) return S_OK;
  AddXmlNodeAttribute(dak, u"Def", values[kDefAnnot]);
  AddXmlNodeAttribute(dak, u"Ref", values[kRefFrame]);
  AddXmlNodeAttribute(dak, u"Att", values[kAttributes]);
  // Unlike Def, Ref and Att, this attribute has to be written, and a failure ends the call.
  // IntText gives the empty text when its conversion throws, hence the test before the attribute
  // is set.
  const QORUnicodeString consumableText = IntText(consumable);
  QOR_ENSURE_TRUE(!consumableText.IsEmpty() && SUCCEEDED(AddXmlNodeAttribute(dak, u"Consumable", consumableText)),
                  E_UNEXPECTED);

  // 1, 2: identity.
  if (QORLightXmlElement id; SUCCEEDED(CreateXMLNode(dak, u"DAKId", id))) {
    AddXmlNodeAttribute(id, u"Name", values[kNodeName]);
    AddXmlNodeAttribute(id, u"Uuid", values[kUuid]);
  }
  if (QORLightXmlElement loc; SUCCEEDED(CreateXMLNode(dak, u"DAKLoc", loc))) {
    AddXmlNodeAttribute(loc, u"Type", values[kType]);
    // The size is tested first, so that place 11 is not read from a list of nine or ten values. An
    // empty subtype counts as none, and the attribute is left out.
    if (values.Size() >= kSubType && !values[kSubType].IsEmpty())
      AddXmlNodeAttribute(loc, u"SubType", values[kSubType]);
    AddXmlNodeAttribute(loc, u"Id", values[kPosition]);
    AddXmlNodeAttribute(loc, u"Status", values[kStatus]);
    if (!validation.IsEmpty()) AddXmlNodeAttribute(loc, u"ValStr", validation);
  }

  // 3, 4: TTRS and order group, written even when empty.
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"TTRS", node))) node.SetValue(ttrs);
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"Grou", node))) node.SetValue(group);

  // 5, 6: the 3D representation with its alternative text, then the sketch.
  if (QORLightXmlElement rep; SUCCEEDED(CreateXMLNodeWithAttribute(dak, u"Rep", u"Type", u"3", rep))) {
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(rep, u"Buf", buf))) buf.SetValue(rep3D);
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(rep, u"AlternativeTextBuf", buf)))
      buf.SetValue(alternativeText);
  }
  if (QORLightXmlElement rep; SUCCEEDED(CreateXMLNodeWithAttribute(dak, u"Rep", u"Type", u"2", rep))) {
    if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(rep, u"Buf", buf))) buf.SetValue(sketch);
  }

  // 7, 8: movable direction, associated annotations.
  if (!movableDirection.IsEmpty()) {
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"Movable", node)))
      AddXmlNodeAttribute(node, u"Direction", movableDirection);
  }
  if (values.Size() >= kAssociated && !values[kAssociated].IsEmpty()) {
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"AssociatedDAKs", node)))
      node.SetValue(values[kAssociated]);
  }

  // 9, 10: blanking, and the screen flags that go with it.
  if (blanking) {
    // The blanking flag governs both elements: when it is zero, ParallelOnScreen is left out too,
    // whatever parallel and zoomable hold.
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"BlankingProperties", node))) {
      AddXmlNodeAttribute(node, u"BlankMode", IntText(blankMode));
      // The pointer must lead to at least three floats, in the order R, G, B. When it is null this
      // is reported, BlankingProperties keeps BlankMode alone, and the writing goes on with
      // ParallelOnScreen.
      if (!backgroundColour) {
        QOR_REPORT_POINTER();
      } else if (QORLightXmlElement colour; SUCCEEDED(CreateXMLNodeWithAttribute(
                     node, u"BackGroundColor", u"R", ColourText(backgroundColour[0]), colour))) {
        AddXmlNodeAttribute(colour, u"G", ColourText(backgroundColour[1]));
        AddXmlNodeAttribute(colour, u"B", ColourText(backgroundColour[2]));
      }
    }
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"ParallelOnScreen", node))) {
      AddXmlNodeAttribute(node, u"IsParallel", FlagText(parallel != 0));
      AddXmlNodeAttribute(node, u"IsZoomable", FlagText(zoomable != 0));
    }
  }

  // 11: free state, only for the two values it can have.
  if (static_cast<unsigned int>(freeState) <= 1u) {
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"FreeStateProperty", node))) {
      QOR_ENSURE_TRUE(SUCCEEDED(AddXmlNodeAttribute(node, u"FreeState", IntText(freeState))), E_UNEXPECTED);
    }
  }

  // 12: the picture of a shifted tolerance zone.
  if (!shiftTolZoneThumbnail.IsEmpty()) {
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"ShiftTolZoneThumbnail", node))) {
      // A Buf that cannot be created is passed over, but one that exists and refuses its text
      // fails the call. SurfaceNormalRep below follows the same split.
      if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(node, u"Buf", buf)) && !buf.SetValue(shiftTolZoneThumbnail)) {
        QOR_REPORT_BOOL();
        return E_UNEXPECTED;
      }
    }
  }

  // 13: hyperlinks.
  if (hyperlinks.Size() > 0 || !hiddenText.IsEmpty()) CreateNodeHyperlinksNode(dak, hyperlinks, hiddenText);

  // 14: complementary features.
  if (!complementary.IsEmpty()) {
    if (QORLightXmlElement node;
        SUCCEEDED(CreateXMLNode(dak, u"ComplementaryFeatures", node)) && !node.SetValue(complementary)) {
      QOR_REPORT_BOOL();
      return E_UNEXPECTED;
    }
  }

  // 15: auxiliary feature indicators, by place; a list of another length cannot be placed.
  if (auxiliary.Size() > 0) {
    // Tested before the element is made, so a list of four texts adds no AuxFeatIndicator. The
    // children written above stay in the tree when the call ends here.
    QOR_ENSURE_TRUE(auxiliary.Size() == kAuxiliaryCount, E_UNEXPECTED);
    bool any = false;
    // Five empty texts are a valid list; they give no element at all rather than an empty one.
    for (const QORUnicodeString& text : auxiliary) any = any || !text.IsEmpty();
    QORLightXmlElement node;
    if (any && SUCCEEDED(CreateXMLNode(dak, u"AuxFeatIndicator", node))) {
      for (int k = 1; k <= kAuxiliaryCount; ++k) {
        if (auxiliary[k].IsEmpty()) continue;
        QORLightXmlElement child;
        // The list counts from 1 and the name array from 0, hence k - 1: a text in place 3 alone
        // gives a single OrientationPlaneAngleTED. A child that cannot be made is passed over and
        // the later ones are still tried.
        if (FAILED(CreateXMLNode(node, kAuxiliaryNames[k - 1], child))) continue;
        if (!child.SetValue(auxiliary[k])) QOR_REPORT_BOOL();
      }
    }
  }

  // 16: the surface-normal representation.
  if (!surfaceNormal.IsEmpty()) {
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(dak, u"SurfaceNormalRep", node))) {
      if (QORLightXmlElement buf; SUCCEEDED(CreateXMLNode(node, u"Buf", buf)) && !buf.SetValue(surfaceNormal)) {
        QOR_REPORT_BOOL();
        return E_UNEXPECTED;
      }
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}
