// What the module's generation writes, the parser reads back: the plain document of the shared
// full model becomes a light set whose sections hold what the document's sections hold, whose
// annotations carry the written identities, values and attribute strings, and whose set carries
// the first set's identity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORTestGenerationModel.h"
#include "QORTestXml.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKLightParserUtil.h"

namespace {

// The test's XML reader works in UTF-16. Comparing in UTF-8 lets gtest print readable text on a
// failure.
std::string U8(const std::u16string& text) { return QORUnicodeString(text).ConvertToUTF8(); }

// Accepts a null node, so a lookup such as element.Child(u"DAKId") can be passed in unchecked. An
// absent node, an absent attribute and an empty attribute all give "".
std::string Attribute(const QORTestXmlNode* node, const char16_t* name) {
  const std::u16string* value = node ? node->Attribute(name) : nullptr;
  return value ? U8(*value) : "";
}

// A missing text is written as one space.
std::string Missing(const std::string& text) { return text == " " ? std::string() : text; }

// Generates a document, reads it once with the test's own XML reader and once with the parser,
// then compares the two results. The expected values come from the document and not from the
// model, so the model can grow without edits here.
TEST(ParserRoundTrip, TheGeneratedDocumentReadsBack) {
  QORTestGenerationModel model;
  QORIDAKList_var sets = model.BothSets();
  QORDAKLightServices services;
  int version = 0;
  QORUnicodeString text;
  ASSERT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, version, text, nullptr, nullptr, nullptr), S_OK);

  // The document as an independent reader sees it.
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;

  QORIDAKLightSet* raw = nullptr;
  // This entry takes the text as a QORUnicodeString and returns the set through a reference, but
  // the caller still owns the result, hence the Adopt.
  ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModelFromBase(text, nullptr, raw, 0, nullptr, 0, 0), S_OK);
  QORIDAKLightSet_var set = QORIDAKLightSet_var::Adopt(raw);
  ASSERT_TRUE(set);

  using Getter = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);
  // Pairs a section and its element name with the getter of the matching list. A new kind of
  // object needs a row here to be covered.
  const struct {
    const char16_t* section;
    const char16_t* item;
    Getter list;
  } sections[] = {
      {u"RootDAKs", u"DAK", &QORIDAKLightSet::GetDAKList},
      {u"RootViews", u"DAKView", &QORIDAKLightSet::GetViewList},
      {u"RootTTRSs", u"TTRS", &QORIDAKLightSet::GetTTRSList},
      {u"RootRefs", u"RefFrame", &QORIDAKLightSet::GetRefFrameList},
      {u"RootCGs", u"DAKCG", &QORIDAKLightSet::GetCGList},
      {u"RootCaps", u"DAKCap", &QORIDAKLightSet::GetCaptureList},
      {u"RootFakes", u"DAKFake", &QORIDAKLightSet::GetFakeList},
  };
  for (const auto& section : sections) {
    SCOPED_TRACE(U8(section.section));
    const QORTestXmlNode* node = root.Child(section.section);
    // A section has to be present even if it holds nothing, so the shared model must lead the
    // writer to produce all seven.
    ASSERT_NE(node, nullptr);
    const QORLightRawList* list = nullptr;
    (set.get()->*section.list)(&list);
    // A null list counts as empty and matches a section without children.
    const int count = list ? list->Count() : 0;
    // Fatal, because the loop below uses one index for both sides, and so does the annotation loop
    // further down.
    ASSERT_EQ(count, static_cast<int>(node->children.size()));
    for (int i = 0; i < count; ++i) {
      const QORTestXmlNode& element = node->children[static_cast<std::size_t>(i)];
      // Objects are paired by place: the parser must keep the order of the elements.
      ASSERT_EQ(element.name, section.item);
      QORIDAKLightObject_var object = QORQuery<QORIDAKLightObject>(list->Item(i));
      ASSERT_TRUE(object);
      QORUnicodeString name, uuid;
      object->GetName(name);
      object->GetUUId(uuid);
      // The writer puts a single space for a missing text and the parser gives back an empty one,
      // so the written side goes through Missing first.
      EXPECT_EQ(name.ConvertToUTF8(), Missing(Attribute(element.Child(u"DAKId"), u"Name")));
      EXPECT_EQ(uuid.ConvertToUTF8(), Missing(Attribute(element.Child(u"DAKId"), u"Uuid")));
    }
  }

  // Every annotation: type code, status, value and the attribute string with its pointing part.
  const QORTestXmlNode* daks = root.Child(u"RootDAKs");
  const QORLightRawList* annotations = nullptr;
  set->GetDAKList(&annotations);
  for (std::size_t i = 0; annotations && i < daks->children.size(); ++i) {
    const QORTestXmlNode& dak = daks->children[i];
    QORIDAKLightModel_var annotation = QORQuery<QORIDAKLightModel>(annotations->Item(static_cast<int>(i)));
    QORIDAKLightObject_var object = QORQuery<QORIDAKLightObject>(annotations->Item(static_cast<int>(i)));
    ASSERT_TRUE(annotation && object);
    unsigned short type = 0, status = 0;
    // Starts at a value other than 0, so an annotation whose value is 0 passes only if the getter
    // wrote it.
    double value = -1;
    QORUnicodeString attributes;
    object->GetType(&type);
    object->GetStatus(&status);
    annotation->GetValue(&value);
    annotation->GetAttributes(attributes);
    EXPECT_EQ(std::to_string(type), Attribute(dak.Child(u"DAKLoc"), u"Type"));
    EXPECT_EQ(std::to_string(status), Attribute(dak.Child(u"DAKLoc"), u"Status"));
    // The number read is formatted again and compared as text, which needs no tolerance. It holds
    // as long as the writer's Val has the same form as FromNum gives.
    EXPECT_EQ(QORUnicodeString(std::string_view{Attribute(&dak, u"Val")}).Native(),
              QORUnicodeString::FromNum(value).Native());
    EXPECT_EQ(attributes.ConvertToUTF8(), Missing(Attribute(&dak, u"Att")));
  }

  // The set takes the identity of the first set written.
  const QORTestXmlNode* first = root.Child(u"AnnotationSet");
  ASSERT_NE(first, nullptr);
  QORIDAKLightObject_var setObject = QORQuery<QORIDAKLightObject>(set.get());
  QORUnicodeString name, standard;
  setObject->GetName(name);
  set->GetStdName(standard);
  EXPECT_EQ(name.ConvertToUTF8(), Missing(Attribute(first->Child(u"DAKId"), u"Name")));
  // Compared exactly as written, without the one-space rule used for the name.
  EXPECT_EQ(standard.ConvertToUTF8(), Attribute(first, u"Standard"));
}

}  // namespace
