/*
 * Exercises the extensions that give light objects a name alias, copy and delete answers, cut and
 * paste answers, generated identifiers and a text content. Most tests make one object of each kind
 * in the fixture's set, cast it to an interface and check both the answers and the kinds for which
 * the cast must give nothing. Kernel failures are switched on by operation name and must be
 * cleared before a later step relies on that operation. Identifier tests must give the set a
 * usable UUId first, because an identifier joins the set's bytes with those of the object.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "QOREAliasDAKLight.h"
#include "QORECCPableDAKLight.h"
#include "QORECutAndPastableDAKLight.h"
#include "QOREDAKLightTextContent.h"
#include "QOREKOVLightGenerateId.h"
#include "QORTestCoreutils.h"
#include "QORTestLightFactory.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKSetTextContent.h"
#include "annotations/QORIDAKTextContent.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVGenerateId.h"
#include "framework/QORMsgCatalog.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORICCPable.h"
#include "objectmodeler/QORICutAndPastable.h"
#include "objectmodeler/QOROMBWOnLinkable.h"

namespace {

// The texts of the module's catalog, as installed beside the libraries.
constexpr const char* kCantBeDeleted =
    "This annotation object comes from a lightweight representation and cannot be deleted.";
// Both messages are compared word for word with what the extension returns, so a changed catalog
// text must be changed here too.
constexpr const char* kCantBeCopied =
    "This annotation object comes from a lightweight representation and cannot be copied.";

// 32 bytes 0..31 and 30 bytes 100..129 in Base64 (44 and exactly 40 characters).
constexpr const char* kSetUUId44 = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
// 30 bytes make ten full groups of three and so 40 characters without padding; 32 bytes need an
// eleventh group with one "=", which gives 44. The length matters for the set: a set UUId of
// exactly 40 characters is refused below, whereas the same text is accepted for an object.
constexpr const char* kUUId40 = "ZGVmZ2hpamtsbW5vcHFyc3R1dnd4eXp7fH1+f4CB";

// What coreutils' base64 makes of a text: the independent decoder the identifiers are checked with.
std::vector<std::uint8_t> DecodedByCoreutils(const std::string& text) {
  std::string bytes;
  // Text that cannot be decoded gives an empty vector. The separate length check in the identifier
  // test keeps two empty results from passing as equal.
  if (!QORTestBase64Decode(text, &bytes)) return {};
  return {bytes.begin(), bytes.end()};
}

QORBaseUnknown_var Find(const std::vector<std::pair<std::string, QORBaseUnknown_var>>& objects,
                        const std::string& lateType) {
  for (const auto& [name, object] : objects)
    if (name == lateType) return object;
  // An empty pointer is returned when no object of that late type is in the list.
  return nullptr;
}

void SetUUId(QORBaseUnknown* object, const char* uuid) {
  auto light = QORVar<QORIDAKLightObject>::CastTo(object);
  // The fatal checks need a function that returns void, which is why this helper gives back no
  // result. They leave only the helper, and the calling test goes on.
  ASSERT_TRUE(light);
  ASSERT_EQ(light->SetUUId(QORUnicodeString(uuid)), S_OK);
}

using QORLightObjectExtensionsTest = QORTestLightObjectsFixture;

TEST_F(QORLightObjectExtensionsTest, EveryKindOfLightObjectAnswersQORIAliasThroughOneExtensionClass) {
  for (const auto& [lateType, object] : OneOfEachKind()) {
    SCOPED_TRACE(lateType);
    EXPECT_STREQ(object->IsA(), lateType.c_str());
    auto alias = QORIAlias_var::CastTo(object);
    ASSERT_TRUE(alias);
    // The cast from interface to extension class succeeds because the extension implements the
    // interface itself, with no adapter object in between.
    auto* extension = dynamic_cast<QOREAliasDAKLight*>(alias.get());
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetExtensionMetaObject(), QOREAliasDAKLight::MetaObject());
    // Although the alias is a separate C++ object, it must count as the same component as the
    // light object it extends.
    EXPECT_TRUE(alias->IsEqual(object));
  }
  // This object is made directly, since it is not one of the kinds OneOfEachKind returns.
  auto rge = QORMake<QORDAKLightRGE>();
  EXPECT_FALSE(QORIAlias_var::CastTo(rge.get())) << "a referenced geometric element is not on the row";
}

TEST_F(QORLightObjectExtensionsTest, TheAliasIsTheKernelName) {
  for (const auto& [lateType, object] : OneOfEachKind()) {
    SCOPED_TRACE(lateType);
    auto alias = QORIAlias_var::CastTo(object);
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->GetAlias(), QORUnicodeString()) << "a light object starts without a name";
    alias->SetAlias(QORUnicodeString("Flatness.1"));
    EXPECT_EQ(alias->GetAlias().ConvertToUTF8(), "Flatness.1");
    // Reading the name without the alias shows that SetAlias wrote to the light object and did not
    // keep a copy of its own.
    EXPECT_EQ(QORTestNameOf(object), "Flatness.1");
    // An empty text is a valid alias and takes the earlier name away.
    alias->SetAlias(QORUnicodeString());
    EXPECT_EQ(alias->GetAlias(), QORUnicodeString());
  }
}

TEST_F(QORLightObjectExtensionsTest, AnUnreadableNameGivesAnEmptyAliasAndARefusedNameChangesNothing) {
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  auto alias = QORIAlias_var::CastTo(view.get());
  alias->SetAlias(QORUnicodeString("View.1"));
  QORTestFail(view.get(), "GetName");
  EXPECT_EQ(alias->GetAlias(), QORUnicodeString());
  // The GetName failure has to be lifted before the name is read again at the end of this step.
  // Only SetName fails from here on.
  QORLightFailureSwitch::Of(view.get())->ClearFailures();
  QORTestFail(view.get(), "SetName");
  alias->SetAlias(QORUnicodeString("View.2"));
  // SetAlias gives the test no error to check, so the old name is the only sign that the refused
  // change had no effect.
  EXPECT_EQ(QORTestNameOf(view.get()), "View.1");

  // The alias is registered for this late type, so the cast works, but the object behind it has no
  // light object interface to hold a name.
  auto stranger = QORMake<QORTestLateTypeObject>("QORDAKLightFake");
  auto strangerAlias = QORIAlias_var::CastTo(stranger.get());
  ASSERT_TRUE(strangerAlias);
  strangerAlias->SetAlias(QORUnicodeString("ignored"));
  EXPECT_EQ(strangerAlias->GetAlias(), QORUnicodeString()) << "an object that is no light object has no name";
}

TEST_F(QORLightObjectExtensionsTest, LightObjectsCanBeNeitherDeletedNorCopied) {
  const auto objects = OneOfEachKind();
  for (const char* lateType :
       {"QORDAKLightDAK", "QORDAKLightView", "QORDAKLightRefFrame", "QORDAKLightCapture", "QORDAKLightCG"}) {
    SCOPED_TRACE(lateType);
    auto object = Find(objects, lateType);
    auto ccp = QORICCPable_var::CastTo(object);
    ASSERT_TRUE(ccp);
    EXPECT_NE(dynamic_cast<QORECCPableDAKLight*>(ccp.get()), nullptr) << "BOA: the extension is the interface";
    // The two questions have the same signature, so a member pointer lets one loop body test both.
    struct Case {
      const char* name;
      HRESULT (QORICCPable::*ask)(QORBaseUnknown*, int*, QORUnicodeString&);
      const char* message;
    };
    for (const Case& c : {Case{"CanBeDeleted", &QORICCPable::CanBeDeleted, kCantBeDeleted},
                          Case{"CanBeCopied", &QORICCPable::CanBeCopied, kCantBeCopied}}) {
      SCOPED_TRACE(c.name);
      // Both outputs start with the wrong values, 1 and "stale", so the checks pass only if the
      // extension writes to each of them.
      int allowed = 1;
      QORUnicodeString message("stale");
      // S_OK means that the question was answered. The refusal itself is carried by the 0 and the
      // message, so a caller must not take the return code for permission.
      EXPECT_EQ((ccp.get()->*c.ask)(object, &allowed, message), S_OK);
      EXPECT_EQ(allowed, 0);
      EXPECT_EQ(message.ConvertToUTF8(), c.message);
      // Without a place for the answer the call is refused as a bad argument.
      EXPECT_EQ((ccp.get()->*c.ask)(object, nullptr, message), E_INVALIDARG);
    }
  }
  // Sets, TTRS objects and the fake kind do not have this interface at all, which differs from
  // having it and answering no.
  for (const char* lateType : {"QORDAKLightSet", "QORDAKLightTTRS", "QORDAKLightFake"})
    EXPECT_FALSE(QORICCPable_var::CastTo(Find(objects, lateType))) << lateType;
}

TEST_F(QORLightObjectExtensionsTest, CutAndPasteOffersNoFormatAndExtractsNothing) {
  const auto objects = OneOfEachKind();
  for (const char* lateType :
       {"QORDAKLightDAK", "QORDAKLightView", "QORDAKLightRefFrame", "QORDAKLightCapture", "QORDAKLightCG"}) {
    SCOPED_TRACE(lateType);
    auto cut = QORICutAndPastable_var::CastTo(Find(objects, lateType));
    ASSERT_TRUE(cut);
    EXPECT_NE(dynamic_cast<QORECutAndPastableDAKLight*>(cut.get()), nullptr);
    for (const QORListPtrQORFormat& formats :
         {cut->Operation1(), cut->Operation4(), cut->Operation8(), cut->Operation10()})
      EXPECT_TRUE(formats.IsEmpty());
    // This is the one numeric answer here that is not 0.
    EXPECT_EQ(cut->Operation2(), 1);
    EXPECT_FALSE(cut->Operation3());
    EXPECT_TRUE(cut->Operation5().IsEmpty());
    EXPECT_TRUE(cut->Operation9().IsEmpty());
    for (int answer : {cut->Operation6(), cut->Operation7(), cut->Operation11(), cut->Operation12()})
      EXPECT_EQ(answer, 0);
  }
  for (const char* lateType : {"QORDAKLightSet", "QORDAKLightTTRS", "QORDAKLightFake"})
    EXPECT_FALSE(QORICutAndPastable_var::CastTo(Find(objects, lateType))) << lateType;
}

TEST_F(QORLightObjectExtensionsTest, GenerateIdJoinsTheSetsAndTheObjectsDecodedUUIds) {
  // The set's UUId supplies the container half of the identifier and is shared by the five kinds
  // tested in the loop.
  SetUUId(set, kSetUUId44);
  const auto objects = OneOfEachKind();
  for (const char* lateType :
       {"QORDAKLightView", "QORDAKLightCapture", "QORDAKLightCG", "QORDAKLightRefFrame", "QORDAKLightDAK"}) {
    SCOPED_TRACE(lateType);
    auto object = Find(objects, lateType);
    SetUUId(object, kUUId40);
    auto generate = QORIKOVGenerateId_var::CastTo(object);
    ASSERT_TRUE(generate);
    QORBaseUnknown* id = nullptr;
    ASSERT_EQ(generate->GenerateId(&id), S_OK);
    // The generated object is handed out as a raw pointer; from here the smart pointer holds it,
    // and the linkable pointer below is valid only as long as it does.
    auto held = QORBaseUnknown_var::Adopt(id);
    auto* linkable = dynamic_cast<QOROMBWOnLinkable*>(held.get());
    ASSERT_NE(linkable, nullptr);
    // The container half must come from the set and the object half from the object. The two UUIds
    // differ in content and length, so swapped halves would be noticed.
    EXPECT_EQ(linkable->GetContainerId().bytes, DecodedByCoreutils(kSetUUId44));
    EXPECT_EQ(linkable->GetObjectId().bytes, DecodedByCoreutils(kUUId40));
    EXPECT_EQ(linkable->GetContainerId().length(), 32u);
    EXPECT_EQ(generate->Operation2(), E_NOTIMPL);
    EXPECT_EQ(generate->Operation3(), E_NOTIMPL);
  }
  EXPECT_FALSE(QORIKOVGenerateId_var::CastTo(Find(objects, "QORDAKLightTTRS")));
  EXPECT_FALSE(QORIKOVGenerateId_var::CastTo(Find(objects, "QORDAKLightFake")));
}

TEST_F(QORLightObjectExtensionsTest, GenerateIdMakesNothingWithoutTwoUsableUUIds) {
  struct Case {
    const char* name;
    const char* setUUId;
    const char* objectUUId;
    bool reported;
  };
  // The first two rows fail on the length of the set's UUId: 40 characters and 1 character are
  // both too few, and neither is reported. The third has a good set but an empty object UUId. The
  // last two are longer than 40 characters, so they pass the length test and fail in decoding,
  // which is the case that leaves a report in the log.
  const std::vector<Case> cases = {
      {"set UUId of exactly 40 characters", kUUId40, kUUId40, false},
      {"set UUId of a light model", "1", kUUId40, false},
      {"empty object UUId", kSetUUId44, "", false},
      {"set UUId not Base64", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh*=", kUUId40, true},
      {"set UUId not ASCII", "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh\xC3\xA9", kUUId40, true},
  };
  QORIDAKLightModel_var annotation;
  ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
  auto generate = QORIKOVGenerateId_var::CastTo(annotation.get());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUUId(set, c.setUUId);
    SetUUId(annotation.get(), c.objectUUId);
    // A new capture for each case, begun after the UUIds are set, ties the reports to this one
    // GenerateId call.
    QORTestLogCapture log;
    QORBaseUnknown* id = nullptr;
    EXPECT_EQ(generate->GenerateId(&id), E_FAIL);
    EXPECT_EQ(id, nullptr);
    EXPECT_EQ(!log.Reports().empty(), c.reported);
  }
  // The set still has the unusable UUId of the last case, yet the answer is E_INVALIDARG and not
  // E_FAIL, so the missing output pointer takes precedence.
  EXPECT_EQ(generate->GenerateId(nullptr), E_INVALIDARG);
}

// Declared mend: an object's UUId that is not Base64 (the factory's decimal UUIds) gives the bytes of
// its text, so that such objects get identifiers, and never the same one.
using QORLightObjectExtensionsFactoryTest = QORTestLightFactoryFixture;

TEST_F(QORLightObjectExtensionsFactoryTest, GenerateIdOfAnObjectWhoseUUIdIsNotBase64UsesTheBytesOfItsText) {
  // The fallback to plain text holds for the object only. The set still needs a UUId that decodes,
  // as the cases above show.
  SetUUId(set, kSetUUId44);
  QORBaseUnknown_var first, second, view;
  ASSERT_EQ(Create(IID_QORIDAKDimension, IID_QORIDAKLinearDimension, {}, &first), S_OK);
  // The second dimension is created by exactly the same request as the first, so only their UUIds
  // can tell the identifiers apart.
  ASSERT_EQ(Create(IID_QORIDAKDimension, IID_QORIDAKLinearDimension, {}, &second), S_OK);
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {}, &view), S_OK);
  std::vector<std::vector<std::uint8_t>> identifiers;
  for (QORBaseUnknown* object : {first.get(), second.get(), view.get()}) {
    QORUnicodeString uuid;
    ASSERT_EQ(QORQuery<QORIDAKLightObject>(object)->GetUUId(uuid), S_OK);
    SCOPED_TRACE(uuid.ConvertToUTF8());
    QORBaseUnknown* id = nullptr;
    ASSERT_EQ(QORIKOVGenerateId_var::CastTo(object)->GenerateId(&id), S_OK);
    auto held = QORBaseUnknown_var::Adopt(id);
    auto* linkable = dynamic_cast<QOROMBWOnLinkable*>(held.get());
    ASSERT_NE(linkable, nullptr);
    EXPECT_EQ(linkable->GetContainerId().bytes, DecodedByCoreutils(kSetUUId44));
    const std::string text = uuid.ConvertToUTF8();
    // The expected bytes are the characters themselves: a UUId text of "12" would give the two
    // bytes 0x31 and 0x32.
    EXPECT_EQ(linkable->GetObjectId().bytes, std::vector<std::uint8_t>(text.begin(), text.end()));
    identifiers.push_back(linkable->GetObjectId().bytes);
  }
  EXPECT_NE(identifiers[0], identifiers[1]);
  EXPECT_NE(identifiers[1], identifiers[2]);
  // All three pairs are compared, because two inequalities do not rule out that the first and the
  // last are equal.
  EXPECT_NE(identifiers[0], identifiers[2]);
}

TEST_F(QORLightObjectExtensionsTest, GenerateIdFailsWhenTheKernelCannotGiveTheSetOrAUUId) {
  QORIDAKLightModel_var annotation;
  ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
  SetUUId(set, kSetUUId44);
  SetUUId(annotation.get(), kUUId40);
  auto generate = QORIKOVGenerateId_var::CastTo(annotation.get());
  QORBaseUnknown* id = nullptr;
  // The three kernel calls that GenerateId needs are made to fail one at a time: getting the set,
  // reading its UUId and reading the object's own.
  for (auto [object, operation] : {std::pair<QORBaseUnknown*, const char*>{annotation.get(), "GetLightSet"},
                                   {set.get(), "GetUUId"},
                                   {annotation.get(), "GetUUId"}}) {
    SCOPED_TRACE(operation);
    QORTestFail(object, operation);
    EXPECT_EQ(generate->GenerateId(&id), E_FAIL);
    EXPECT_EQ(id, nullptr);
    // Without this the next round would still meet the earlier failure and prove nothing about its
    // own operation.
    QORLightFailureSwitch::Of(object)->ClearFailures();
  }
  ASSERT_EQ(kernelSet->Reset(), S_OK);  // the annotation loses its set
  // No failure is switched on any more, so E_FAIL now comes from the missing set alone.
  EXPECT_EQ(generate->GenerateId(&id), E_FAIL);
  EXPECT_EQ(id, nullptr);
}

TEST_F(QORLightObjectExtensionsTest, TheTextContentIsUnsetUntilATextIsSetEvenAnEmptyOne) {
  QORIDAKLightModel_var annotation;
  ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
  auto get = QORIDAKTextContent_var::CastTo(annotation.get());
  auto put = QORIDAKSetTextContent_var::CastTo(annotation.get());
  ASSERT_TRUE(get && put);
  EXPECT_EQ(QORIDAKTextContent_var::CastTo(annotation.get()).get(), get.get()) << "chained";

  QORUnicodeString text("untouched");
  // Before any text is set the read fails and leaves the caller's variable alone, so "no text" can
  // be told from "empty text".
  EXPECT_EQ(get->GetTextContent(text), E_FAIL);
  EXPECT_EQ(text.ConvertToUTF8(), "untouched");

  EXPECT_EQ(put->SetTextContent(QORUnicodeString()), S_OK);
  // After an empty text is set the same read succeeds. The content therefore has to remember that
  // it was set, since the text alone would look the same in both states.
  EXPECT_EQ(get->GetTextContent(text), S_OK);
  EXPECT_TRUE(text.IsEmpty());

  // The factory reaches the extension directly.
  auto* extension = QORSysDynamicCast<QOREDAKLightTextContent>(get->GetImpl());
  ASSERT_NE(extension, nullptr);
  // Written on the extension and read through the interface, the text must be the same data, and
  // its non-ASCII first letter must survive the conversions.
  EXPECT_EQ(extension->SetTextContent(QORUnicodeString("Ø 12 H7")), S_OK);
  EXPECT_EQ(get->GetTextContent(text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), "Ø 12 H7");

  QORIDAKLightModel_var other;
  ASSERT_EQ(container->CreateLightModel(other.Out(), set), S_OK);
  // The second annotation lies in the same set, but the text given to the first one must not reach
  // it.
  EXPECT_EQ(QORIDAKTextContent_var::CastTo(other.get())->GetTextContent(text), E_FAIL) << "one text per annotation";

  const auto objects = OneOfEachKind();
  for (const auto& [lateType, object] : objects) {
    // The annotation kind is the only one with a text content; on the others both the reading and
    // the writing interface must be absent.
    if (lateType == "QORDAKLightDAK") continue;
    EXPECT_FALSE(QORIDAKTextContent_var::CastTo(object)) << lateType;
    EXPECT_FALSE(QORIDAKSetTextContent_var::CastTo(object)) << lateType;
  }
}

}  // namespace
