// Annotations written by the module's own node writer are read back with the values written.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightParserTestSupport.h"
#include "QORDAKLightUtil.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "xml/QORLightXmlElement.h"

namespace {

// The arguments of one CreateDAKAnnotNewNode call, with defaults that let a test set only what it
// checks. freeState and consumable start at -1, so the 0 and 1 set by the test are both different
// from the default.
struct Annotation {
  // A list by place, not by name. The test below shows the order: type, value and name come first,
  // then at index 4 the defining annotation, 7 the identifier, 8 the attribute string and 10 the
  // subtype.
  QORListValQORUnicodeString values;
  QORUnicodeString ttrs, group, rep3D, movable, alternative, sketch, validation;
  unsigned char blanking = 0;
  int blankMode = 1;
  float colour[3] = {0, 0, 0};
  unsigned char parallel = 0, zoomable = 0;
  int freeState = -1;
  QORUnicodeString shift;
  QORUnicodeString hidden;
  int consumable = -1;
  QORUnicodeString complementary;
  QORListValQORUnicodeString auxiliary;
  QORUnicodeString surface;
};

// The marker is what QORTestRepMarker finds again after reading, so a representation can be
// recognised by one number.
QORUnicodeString Rep(unsigned int marker) { return QORUnicodeString(std::string_view{QORTestRepText(marker)}); }

// The document of a root holding the annotations and one TTRS, through the module's writer.
QORUnicodeString Write(std::vector<Annotation>& annotations) {
  // Nodes are hung under root first and turned into text only at the end by GenerateStream.
  QORDAKLightUtil util;
  QORLightXmlElement root;
  util.GenerateRootNode(u"51700", u"1", root);
  QORLightXmlElement daks, ttrsSection, ttrs, id, loc;
  util.CreateXMLNode(root, u"RootDAKs", daks);
  util.AddXmlNodeAttribute(daks, u"Size", QORUnicodeString::FromNum(static_cast<int>(annotations.size())));
  for (Annotation& a : annotations) {
    QOROmxList<HyperlinkCompExtLinks> links;
    links.Append(std::make_unique<HyperlinkCompExtLinks>(HyperlinkCompExtLinks{u"anchor", u"http://x", 0}));
    // A function that returns a value can't use ASSERT_EQ, so a failed write is recorded and the
    // text is still produced.
    EXPECT_EQ(
        util.CreateDAKAnnotNewNode(a.values, a.ttrs, a.group, a.rep3D, a.movable, a.alternative, a.sketch, a.validation,
                                   daks, a.blanking, a.blankMode, a.colour, a.parallel, a.zoomable, a.freeState,
                                   a.shift, links, a.hidden, a.consumable, a.complementary, a.auxiliary, a.surface),
        S_OK);
  }
  // The annotations link to TTRS position 1. Without an element at that position those links would
  // name nothing and be dropped.
  util.CreateXMLNode(root, u"RootTTRSs", ttrsSection);
  util.AddXmlNodeAttribute(ttrsSection, u"Size", u"1");
  util.CreateXMLNode(ttrsSection, u"TTRS", ttrs);
  util.CreateXMLNodeWithAttribute(ttrs, u"DAKId", u"Name", u"TTRS.1", id);
  util.AddXmlNodeAttribute(id, u"Uuid", u"9");
  util.CreateXMLNodeWithAttribute(ttrs, u"DAKLoc", u"Type", u"", loc);
  util.AddXmlNodeAttribute(loc, u"Id", u"1");
  QORUnicodeString text;
  EXPECT_EQ(util.GenerateStream(root, &text), S_OK);
  return text;
}

TEST(ParserWriter, AnnotationsOfTheNodeWriterReadBack) {
  // Both elements exist from the start, so the references taken below stay valid.
  std::vector<Annotation> annotations(2);
  Annotation& tolerance = annotations[0];
  // The last value, the subtype, is left empty and must read back as 0.
  tolerance.values = {u"7", u"0.25",   u"Position.1",        u"1",  u"0", u"0",
                      u"1", u"uuid-1", u"0^0^0^0^0^2;-1:2:", u"2 ", u""};
  tolerance.ttrs = u"1 ";
  tolerance.group = u"1 2 ";
  // Each representation has its own marker, 31 to 34, so one stored in another's place shows up as
  // a wrong number.
  tolerance.rep3D = Rep(31);
  tolerance.alternative = Rep(32);
  tolerance.sketch = Rep(33);
  tolerance.validation = u"valid";
  tolerance.blanking = 1;
  tolerance.blankMode = 2;
  tolerance.colour[0] = 34.0f;
  tolerance.colour[1] = 29.5f;
  // Small enough to be lost by coarse rounding in the text. It must come back as the same float.
  tolerance.colour[2] = 0.000001f;
  tolerance.parallel = 1;
  tolerance.freeState = 1;
  tolerance.shift = u"Qk0=";
  tolerance.hidden = u"hidden";
  tolerance.consumable = 1;
  tolerance.complementary = u"2 ";
  // Five places, two of them filled with annotation 2. The orientation plane and the collection
  // plane are both expected to lead there.
  tolerance.auxiliary = {u"2", u"", u"", u"", u"2"};
  tolerance.surface = Rep(34);

  Annotation& datum = annotations[1];
  // Name and identifier are one space, the written form of a missing text.
  datum.values = {u"6", u"0", u" ", u"2", u"13", u"0", u"0", u" ", u"1^2^B;1", u"", u"2"};
  // Comes back as target TTRS link 1 together with a set target flag.
  datum.movable = u"1";
  datum.consumable = 0;
  datum.freeState = 0;

  QORUnicodeString text = Write(annotations);
  QORIDAKLightSet* raw = nullptr;
  // On a failure the generated document is printed, since the fault may lie in the writer or in
  // the parser.
  ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModelFromBase(text, nullptr, raw, 0, nullptr, 0, 0), S_OK)
      << text.ConvertToUTF8();
  QORIDAKLightSet_var set = QORIDAKLightSet_var::Adopt(raw);
  const QORLightRawList* list = nullptr;
  set->GetDAKList(&list);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 2);
  QORIDAKLightModel_var first = QORQuery<QORIDAKLightModel>(list->Item(0));
  QORIDAKLightModel_var second = QORQuery<QORIDAKLightModel>(list->Item(1));
  QORIDAKLightObject_var firstObject = QORQuery<QORIDAKLightObject>(list->Item(0));
  QORIDAKLightObject_var secondObject = QORQuery<QORIDAKLightObject>(list->Item(1));
  ASSERT_TRUE(first && second && firstObject && secondObject);

  QORUnicodeString name, uuid, attributes;
  // subType starts at 9 because the expected answer is 0, which an untouched variable must not
  // imitate.
  unsigned short type = 0, subType = 9, status = 0;
  double value = 0;
  firstObject->GetName(name);
  firstObject->GetUUId(uuid);
  firstObject->GetType(&type);
  firstObject->GetSubType(&subType);
  firstObject->GetStatus(&status);
  first->GetValue(&value);
  first->GetAttributes(attributes);
  EXPECT_EQ(name.ConvertToUTF8(), "Position.1");
  EXPECT_EQ(uuid.ConvertToUTF8(), "uuid-1");
  EXPECT_EQ((std::array<int, 3>{type, subType, status}), (std::array<int, 3>{7, 0, 1}));
  EXPECT_DOUBLE_EQ(value, 0.25);
  EXPECT_EQ(attributes.ConvertToUTF8(), "0^0^0^0^0^2;-1:2:");
  QORRep* rep = nullptr;
  firstObject->GetRep(&rep);
  EXPECT_EQ(QORTestRepMarker(rep), 31u);
  rep = nullptr;
  first->GetSurfaceNormalRep(&rep);
  EXPECT_EQ(QORTestRepMarker(rep), 34u);
  const QORLightRawList* related = nullptr;
  first->GetAssociatedDAK(&related);
  ASSERT_NE(related, nullptr);
  // Links count from 1 and Item from 0, so annotation 2 is Item(1).
  EXPECT_TRUE(related->Item(0)->IsEqual(list->Item(1)));
  related = nullptr;
  first->GetBasicDim(&related);
  ASSERT_NE(related, nullptr);
  EXPECT_TRUE(related->Item(0)->IsEqual(list->Item(1)));
  const QORLightMemberList* group = nullptr;
  first->GetOrderGroup(&group);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->size(), 2u);
  float r = 0, g = 0, b = 0;
  first->GetBackgroundColor(&r, &g, &b);
  // Compared without tolerance: writing and reading must lose no bit of the three floats.
  EXPECT_EQ((std::array<float, 3>{r, g, b}), (std::array<float, 3>{34.0f, 29.5f, 0.000001f}));
  // Neither a possible answer nor the default -1, so a getter that writes nothing is noticed.
  int freeState = -5;
  unsigned char consumable = 0;
  first->GetFreeStateProperty(&freeState);
  first->GetConsumableProperty(&consumable);
  EXPECT_EQ(freeState, 1);
  EXPECT_EQ(consumable, 1);
  QORBaseUnknown_var item;
  first->GetGDTOrientationPlaneDF(item);
  EXPECT_TRUE(item && item->IsEqual(list->Item(1)));
  // Cleared first, otherwise the orientation plane's answer would also satisfy the collection
  // plane's check.
  item = nullptr;
  first->GetGDTCollectionPlaneDF(item);
  EXPECT_TRUE(item && item->IsEqual(list->Item(1)));
  QORBaseUnknown_var principal;
  second->GetPrincipalFeature(principal);
  EXPECT_TRUE(principal && principal->IsEqual(list->Item(0)));

  // Filled beforehand, so the empty result proves that the getter overwrote it.
  name = u"x";
  secondObject->GetName(name);
  secondObject->GetSubType(&subType);
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_EQ(subType, 2);
  int defAnnot = 0, target = 0;
  unsigned char flag = 0;
  second->GetDefAnnot(&defAnnot);
  second->GetTargetTTRSLinkID(&target);
  second->GetTargetFlag(&flag);
  EXPECT_EQ(defAnnot, 13);
  EXPECT_EQ(target, 1);
  EXPECT_EQ(flag, 1);
  // Set away from 0 again: this annotation stores 0 for both properties, which must stay distinct
  // from not being set.
  freeState = -5;
  consumable = 9;
  second->GetFreeStateProperty(&freeState);
  second->GetConsumableProperty(&consumable);
  EXPECT_EQ(freeState, 0);
  EXPECT_EQ(consumable, 0);
}

}  // namespace
