// Hyperlinks of light objects: filled from the stored "Hyperlinks" element, handed out with the
// types clients use (stored 0/2/4, handed out 0/8/16).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "QOREKOVLightHyperlinksCompExtLinks.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "lightparser/QORLightXmlParserElement.h"

namespace {

// One "Hyperlink" child, its attributes in order (a null value: the attribute is absent).
using QORTestAttributes = std::vector<std::pair<const char16_t*, const char16_t*>>;

// A null value leaves the attribute out, while an empty string adds it with no text, so a case can
// tell an absent address from an empty one. The name can be changed to add a child that storing
// has to pass over.
void AddHyperlink(QORLightXmlParserElement& parent, const QORTestAttributes& attributes,
                  const char16_t* name = u"Hyperlink") {
  QORLightXmlParserElement* child = parent.AddChild(QORUnicodeString(name));
  for (const auto& [attribute, value] : attributes)
    if (value) child->AddAttribute(QORUnicodeString(attribute), QORUnicodeString(value));
}

// What a list of records reads: "anchor|address|type" per record.
std::vector<std::string> Read(const QOROmxList<HyperlinkCompExtLinks>& list) {
  std::vector<std::string> out;
  // The list counts from 1, so the loop includes Size() itself; a list of two is read at 1 and 2.
  for (int i = 1; i <= list.Size(); ++i) {
    const HyperlinkCompExtLinks* record = list[i];
    // A null record becomes the text "null", so it shows up in the comparison instead of ending
    // the test run.
    out.push_back(record ? record->anchorText.ConvertToUTF8() + "|" + record->address.ConvertToUTF8() + "|" +
                               std::to_string(record->type)
                         : "null");
  }
  return out;
}

// One light model, held three ways: as the plain object, through the storing interface and through
// the reading one. A test stores through setter and looks at the result through getter.
class QOREKOVLightHyperlinksTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    // The base goes first, since the container and the set used below come from it.
    QORTestLightObjectsFixture::SetUp();
    QORIDAKLightModel_var model;
    ASSERT_EQ(container->CreateLightModel(model.Out(), set), S_OK);
    annotation = model.get();
    setter = QORIKOVHyperlinksSetCompExtLinks_var::CastTo(annotation);
    getter = QORIKOVHyperlinksCompExtLinks_var::CastTo(annotation);
    // A fatal failure in SetUp keeps the test body from running, so the tests use both pointers
    // without checking them again.
    ASSERT_TRUE(setter);
    ASSERT_TRUE(getter);
  }

  // Starts from a new list on each call, because GetHyperlinks appends to the list it is given.
  // Its result is not looked at; an object without hyperlinks simply gives an empty vector.
  std::vector<std::string> Handed() {
    QOROmxList<HyperlinkCompExtLinks> list;
    getter->GetHyperlinks(list);
    return Read(list);
  }

  QORBaseUnknown_var annotation;
  QORIKOVHyperlinksSetCompExtLinks_var setter;
  QORIKOVHyperlinksCompExtLinks_var getter;
  QORTestLogCapture log;
};

TEST_F(QOREKOVLightHyperlinksTest, EachHyperlinkIsHandedOutWithItsAddressAndClientType) {
  struct Case {
    const char* name;
    QORTestAttributes attributes;
    std::string handed;
    // Only the cases with an unknown type set this; the others also check that nothing is
    // reported.
    bool reported = false;
  };
  // The address and the type are settled apart from each other. A plain address that is not empty
  // wins over the relation id, whatever the type says. For the type, stored 2 gives 8 and stored 4
  // gives 16, and 6, which has both bits, gives 16. "2x" is read as 2 and gives 8; "bits" counts
  // as 0 and is not reported, while the numbers 1 and 8 give 0 with a report.
  const Case cases[] = {
      {"plain address", {{u"AnchorText", u"Spec"}, {u"Address", u"http://a"}, {u"Type", u"0"}}, "Spec|http://a|0"},
      {"address by relation id",
       {{u"AnchorText", u"Rel"}, {u"Address", u""}, {u"AddressRelId", u"r"}, {u"Type", u"2"}},
       "Rel|r|8"},
      {"address by XML id", {{u"AddressXmlId", u"x"}, {u"Type", u"4"}}, "|x|16"},
      {"the XML id bit wins", {{u"AddressRelId", u"r"}, {u"Type", u"6"}}, "|r|16"},
      {"the plain address wins", {{u"Address", u"a"}, {u"AddressRelId", u"r"}, {u"Type", u"2"}}, "|a|8"},
      {"no address at all", {{u"AnchorText", u"A"}, {u"Type", u"4"}}, "A||16"},
      {"no type", {{u"Address", u"a"}}, "|a|0"},
      {"a type that is no number", {{u"Address", u"a"}, {u"Type", u"bits"}}, "|a|0"},
      {"a type with a trailing text", {{u"Address", u"a"}, {u"Type", u"2x"}}, "|a|8"},
      {"an unknown type", {{u"Address", u"a"}, {u"Type", u"1"}}, "|a|0", true},
      {"another unknown type", {{u"Address", u"a"}, {u"Type", u"8"}}, "|a|0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new element and a new object for each case: storing appends, so a shared object would
    // still hold the records of the cases before.
    QORLightXmlParserElement hyperlinks(QORUnicodeString(u"Hyperlinks"));
    AddHyperlink(hyperlinks, c.attributes);
    auto object = QORMake<QORTestLateTypeObject>("QORDAKLightView");
    auto store = QORIKOVHyperlinksSetCompExtLinks_var::CastTo(object.get());
    auto get = QORIKOVHyperlinksCompExtLinks_var::CastTo(object.get());
    ASSERT_TRUE(store && get);
    // Cleared before storing, so a report found below belongs to this case alone.
    log.Clear();
    EXPECT_EQ(store->SetHyperlinksFromXml(&hyperlinks), S_OK);
    QOROmxList<HyperlinkCompExtLinks> list;
    EXPECT_EQ(get->GetHyperlinks(list), S_OK);
    EXPECT_EQ(Read(list), std::vector<std::string>{c.handed});
    EXPECT_EQ(log.Reported("Unknown hyperlink type"), c.reported);
    // Asked again, the same: the stored type is kept as read.
    QOROmxList<HyperlinkCompExtLinks> again;
    // Were the client type written back over the stored one, a stored 2 would have become 8, and
    // this second reading would take 8 for an unknown type and hand out 0.
    get->GetHyperlinks(again);
    EXPECT_EQ(Read(again), std::vector<std::string>{c.handed});
  }
}

// Storing filters the children by name and adds to what the object already holds, keeping the
// order of the elements.
TEST_F(QOREKOVLightHyperlinksTest, OnlyHyperlinkChildrenAreStoredAndASecondElementAppends) {
  QORLightXmlParserElement first(QORUnicodeString(u"Hyperlinks"));
  AddHyperlink(first, {{u"AnchorText", u"one"}, {u"Address", u"a1"}, {u"Type", u"0"}});
  AddHyperlink(first, {{u"Text", u"hidden"}}, u"HiddenText");
  // This child has the attributes of a hyperlink but another name, so it shows that the name
  // decides and not the content.
  AddHyperlink(first, {{u"AnchorText", u"odd"}, {u"Address", u"x"}}, u"Link");
  AddHyperlink(first, {{u"AnchorText", u"two"}, {u"AddressRelId", u"r2"}, {u"Type", u"2"}});
  EXPECT_EQ(setter->SetHyperlinksFromXml(&first), S_OK);
  EXPECT_EQ(Handed(), (std::vector<std::string>{"one|a1|0", "two|r2|8"}));

  QORLightXmlParserElement second(QORUnicodeString(u"Hyperlinks"));
  AddHyperlink(second, {{u"AnchorText", u"three"}, {u"AddressXmlId", u"x3"}, {u"Type", u"4"}});
  EXPECT_EQ(setter->SetHyperlinksFromXml(&second), S_OK);
  // Two records from the first element and one from the second: the second call neither replaces
  // nor reorders the earlier ones.
  EXPECT_EQ(Handed(), (std::vector<std::string>{"one|a1|0", "two|r2|8", "three|x3|16"}));

  // An element without children stores nothing more.
  QORLightXmlParserElement empty(QORUnicodeString(u"Hyperlinks"));
  // An empty element is a success, unlike a null or misnamed one.
  EXPECT_EQ(setter->SetHyperlinksFromXml(&empty), S_OK);
  EXPECT_EQ(Handed().size(), 3u);
  // The children passed over and the empty element are ordinary input and leave no report.
  EXPECT_TRUE(log.Reports().empty());
}

// The element itself must be named "Hyperlinks"; the name of a single child is not enough.
TEST_F(QOREKOVLightHyperlinksTest, AnElementOfAnotherNameIsRefusedAndStoresNothing) {
  QORLightXmlParserElement wrong(QORUnicodeString(u"Hyperlink"));
  AddHyperlink(wrong, {{u"Address", u"a"}});
  // With an address on the element and another on its child, a record taken from either place
  // would be seen at the end.
  wrong.AddAttribute(QORUnicodeString(u"Address"), QORUnicodeString(u"b"));
  EXPECT_EQ(setter->SetHyperlinksFromXml(&wrong), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  // Cleared so that the null pointer's report is looked for on its own.
  log.Clear();
  EXPECT_EQ(setter->SetHyperlinksFromXml(nullptr), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER"));
  QOROmxList<HyperlinkCompExtLinks> list;
  // S_FALSE with an empty list shows that neither refused call left a record behind.
  EXPECT_EQ(getter->GetHyperlinks(list), S_FALSE);
  EXPECT_EQ(list.Size(), 0);
}

// GetHyperlinks adds to the caller's list and never empties it, so a caller who wants only this
// object's records has to pass an empty list.
TEST_F(QOREKOVLightHyperlinksTest, TheCallersListKeepsItsRecordsAndTakesTheNewOnes) {
  QOROmxList<HyperlinkCompExtLinks> list;
  auto mine = std::make_unique<HyperlinkCompExtLinks>();
  mine->anchorText = QORUnicodeString(u"mine");
  // The list takes over the record; mine is null from here on.
  list.Append(std::move(mine));
  // Without hyperlinks: S_FALSE and nothing appended.
  EXPECT_EQ(getter->GetHyperlinks(list), S_FALSE);
  // The type was not set, so the 0 is the record's starting value.
  EXPECT_EQ(Read(list), (std::vector<std::string>{"mine||0"}));

  QORLightXmlParserElement hyperlinks(QORUnicodeString(u"Hyperlinks"));
  AddHyperlink(hyperlinks, {{u"AnchorText", u"a"}, {u"Address", u"b"}, {u"Type", u"0"}});
  ASSERT_EQ(setter->SetHyperlinksFromXml(&hyperlinks), S_OK);
  EXPECT_EQ(getter->GetHyperlinks(list), S_OK);
  // The caller's record stays at position 1 and the new one follows at 2, which is the one changed
  // below.
  EXPECT_EQ(Read(list), (std::vector<std::string>{"mine||0", "a|b|0"}));
  // The records handed out are copies: changing them leaves the stored ones as they are.
  list[2]->address = QORUnicodeString(u"changed");
  // Read through a new list, so this compares the stored record and not the copy just changed.
  EXPECT_EQ(Handed(), (std::vector<std::string>{"a|b|0"}));
}

TEST_F(QOREKOVLightHyperlinksTest, OneExtensionServesBothInterfacesOfEachObject) {
  // The setter and the getter reach the same records, through one extension per object.
  EXPECT_EQ(QORSysDynamicCast<QOREKOVLightHyperlinksCompExtLinks>(setter),
            QORSysDynamicCast<QOREKOVLightHyperlinksCompExtLinks>(getter));
  // Although an extension answers, the getter still counts as the annotation itself when identity
  // is asked.
  EXPECT_EQ(getter->IsEqual(annotation), 1);
  QORLightXmlParserElement hyperlinks(QORUnicodeString(u"Hyperlinks"));
  AddHyperlink(hyperlinks, {{u"Address", u"a"}, {u"Type", u"0"}});
  ASSERT_EQ(setter->SetHyperlinksFromXml(&hyperlinks), S_OK);
  // Another light object of the set has its own.
  QORIDAKLightModel_var other;
  ASSERT_EQ(container->CreateLightModel(other.Out(), set), S_OK);
  QOROmxList<HyperlinkCompExtLinks> list;
  // The records belong to one object: the hyperlink stored on the first annotation does not appear
  // on the second.
  EXPECT_EQ(QORIKOVHyperlinksCompExtLinks_var::CastTo(other)->GetHyperlinks(list), S_FALSE);
  // The light set answers too.
  auto setLinks = QORIKOVHyperlinksSetCompExtLinks_var::CastTo(set);
  ASSERT_TRUE(setLinks);
  EXPECT_EQ(setLinks->SetHyperlinksFromXml(&hyperlinks), S_OK);
  EXPECT_EQ(QORIKOVHyperlinksCompExtLinks_var::CastTo(set)->GetHyperlinks(list), S_OK);
  // The list is still the one passed to the other annotation. That call appended nothing, so the
  // single record here comes from the set.
  EXPECT_EQ(Read(list), (std::vector<std::string>{"|a|0"}));
}

}  // namespace
