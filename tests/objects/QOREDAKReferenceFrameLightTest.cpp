// Light reference frames answering the interfaces of a full reference frame through one
// extension: their registration, datum labels, datums, TTRS, set, axis system and basic
// dimensions, read from the kernel frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "QOREDAKReferenceFrameLight.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKSet.h"
#include "framework/QORExtension.h"
#include "framework/QORFillDictionary.h"
#include "ttrs/QORITTRSList.h"

// The adapter creation functions, by the names the host finds them under.
void* CreateTIEQORIDAKAssociatedBasicDimQOREDAKReferenceFrameLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKQOREDAKReferenceFrameLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKComponentQOREDAKReferenceFrameLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKReferenceFrameQOREDAKReferenceFrameLight(QORBaseUnknown*, void*) noexcept;

namespace {

using QORTestAnnotation = QORTestLightItem<QORLightListKind::DAK, QORIDAKComponent>;
using QORTestPlainAnnotation = QORTestLightItem<QORLightListKind::DAK>;
using QORTestTTRS = QORTestTTRSItem;
using QORTestPlainTTRS = QORTestLightItem<QORLightListKind::TTRS>;

template <class I>
QORBaseUnknown* AsBase(void* adapter) {
  return static_cast<I*>(adapter);
}

// A label handed out (freed here), "-" for none.
std::string Take(char16_t* label) {
  if (!label) return "-";
  std::string text = QORUnicodeString(label).ConvertToUTF8();
  std::free(label);
  return text;
}

class QOREDAKReferenceFrameLightTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    ASSERT_EQ(container->CreateLightRefFrame(frame.Out(), set), S_OK);
  }

  template <class I>
  QORVar<I> As() {
    auto answered = QORVar<I>::CastTo(frame.get());
    EXPECT_TRUE(answered);
    return answered;
  }

  QORIDAKLightRefFrame_var frame;
};

TEST_F(QOREDAKReferenceFrameLightTest, OneCodeExtensionAnswersTheFourInterfaces) {
  const QORMetaClass* extension = QOREDAKReferenceFrameLight::MetaObject();
  ASSERT_NE(extension, nullptr);
  EXPECT_STREQ(extension->IsA(), "QOREDAKReferenceFrameLight");
  EXPECT_EQ(extension->GetTypeOfClass(), QORTypeOfClass::CodeExtension);
  EXPECT_EQ(extension->GetBase(), QORBaseUnknown::MetaObject());
  EXPECT_STREQ(extension->GetLateType(), "QORDAKLightRefFrame");
  EXPECT_STREQ(extension->GetModule(), "QORDAKLightModel");

  struct Entry {
    IID iid;
    void* (*create)(QORBaseUnknown*, void*);
    QORBaseUnknown* (*asBase)(void*);
  };
  const std::vector<Entry> entries = {
      {IID_QORIDAKAssociatedBasicDim, &CreateTIEQORIDAKAssociatedBasicDimQOREDAKReferenceFrameLight,
       &AsBase<QORIDAKAssociatedBasicDim>},
      {IID_QORIDAK, &CreateTIEQORIDAKQOREDAKReferenceFrameLight, &AsBase<QORIDAK>},
      {IID_QORIDAKComponent, &CreateTIEQORIDAKComponentQOREDAKReferenceFrameLight, &AsBase<QORIDAKComponent>},
      {IID_QORIDAKReferenceFrame, &CreateTIEQORIDAKReferenceFrameQOREDAKReferenceFrameLight,
       &AsBase<QORIDAKReferenceFrame>},
  };
  QORBaseUnknown* shared = nullptr;
  for (const Entry& e : entries) {
    SCOPED_TRACE(QORIIDToString(e.iid));
    const QORDictionary::Entry* found = QORDictionary::Find(fct_FindMetaObject("QORDAKLightRefFrame"), e.iid, frame);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->extension, extension);
    EXPECT_EQ(found->create, e.create);
    EXPECT_EQ(found->interfaceMeta->GetTypeOfClass(), QORTypeOfClass::TieAdapter);
    void* queried = nullptr;
    ASSERT_EQ(frame->QueryInterface(e.iid, &queried), S_OK);
    auto held = QORBaseUnknown_var::Adopt(e.asBase(queried));
    // Every interface is served by the one extension beside the frame (made on the first
    // request), and identity holds.
    if (!shared) shared = QORSysDynamicCast(frame.get(), extension);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(QORSysDynamicCast(held.get(), extension), shared);
    EXPECT_TRUE(held->IsEqual(frame.get()));
  }
  // A light annotation is no reference frame.
  QORIDAKLightModel_var annotation;
  ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
  EXPECT_FALSE(QORIDAKReferenceFrame_var::CastTo(annotation.get()));
}

// The labels of a labels text; nullopt: the operation leaves that output as it was.
struct LabelCase {
  const char* name;
  const char16_t* text;
  std::optional<std::string> primary, secondary, tertiary;
};

class QOREDAKReferenceFrameLightLabels : public QOREDAKReferenceFrameLightTest,
                                         public testing::WithParamInterface<LabelCase> {};

TEST_P(QOREDAKReferenceFrameLightLabels, AreReadFromTheText) {
  ASSERT_EQ(frame->SetAttributes(QORUnicodeString(GetParam().text)), S_OK);
  char16_t* labels[3] = {nullptr, nullptr, nullptr};
  ASSERT_EQ(As<QORIDAKReferenceFrame>()->GetDatumLabels(&labels[0], &labels[1], &labels[2]), S_OK);
  EXPECT_EQ(Take(labels[0]), GetParam().primary.value_or("-"));
  EXPECT_EQ(Take(labels[1]), GetParam().secondary.value_or("-"));
  EXPECT_EQ(Take(labels[2]), GetParam().tertiary.value_or("-"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QOREDAKReferenceFrameLightLabels,
    testing::Values(LabelCase{"ThreeLabels", u"A;B;C", "A", "B", "C"},
                    LabelCase{"AnEmptySecondary", u"A;;C", "A", "", "C"},
                    LabelCase{"AnEmptyTertiary", u"A;B;", "A", "B", ""},
                    LabelCase{"LongerLabels", u"A-B;C1;D", "A-B", "C1", "D"},
                    // A text that begins with ";" is taken as the older form: without "^", whole.
                    LabelCase{"ASemicolonFirst", u";B;C", ";B;C", std::nullopt, std::nullopt},
                    // The older form: the label follows the second "^".
                    LabelCase{"TheOlderForm", u"X^Y^A", "A", std::nullopt, std::nullopt},
                    LabelCase{"TheOlderFormWithOneCaret", u"X^A", std::nullopt, std::nullopt, std::nullopt},
                    LabelCase{"ACaretFirst", u"^A", "^A", std::nullopt, std::nullopt},
                    LabelCase{"NoSeparator", u"ABC", "ABC", std::nullopt, std::nullopt},
                    LabelCase{"EmptyText", u"", "", std::nullopt, std::nullopt},
                    // One ";" only: the secondary label runs to the end, the tertiary is empty (it
                    // is not the whole text again).
                    LabelCase{"OneSemicolon", u"A;B", "A", "B", ""},
                    // Departure: the URL part of the attribute string is not part of the last
                    // label; the label ends where the URL part (or the end mark) begins.
                    LabelCase{"AURLPartBehind", u"A;B;C#x&$)#x&http://a.example/x", "A", "B", "C"},
                    LabelCase{"AnEmptyURLPartBehind", u"A;B;C#x&", "A", "B", "C"},
                    LabelCase{"TheOlderFormWithURLs", u"X^Y^A#x&u", "A", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<LabelCase>& param) { return std::string(param.param.name); });

TEST_F(QOREDAKReferenceFrameLightTest, LabelsThatCannotBeReadFail) {
  char16_t* labels[3] = {nullptr, nullptr, nullptr};
  auto reference = As<QORIDAKReferenceFrame>();
  EXPECT_EQ(reference->GetDatumLabels(nullptr, &labels[1], &labels[2]), E_FAIL);
  EXPECT_EQ(reference->GetDatumLabels(&labels[0], &labels[1], nullptr), E_FAIL);
  QORTestFail(frame.get(), "GetAttributes");
  EXPECT_EQ(reference->GetDatumLabels(&labels[0], &labels[1], &labels[2]), E_FAIL);
  for (char16_t* label : labels) EXPECT_EQ(label, nullptr);
}

TEST_F(QOREDAKReferenceFrameLightTest, TheTTRSOfTheLinksThatResolveInLinkOrder) {
  AddItem<QORTestTTRS>("T1");
  AddItem<QORTestTTRS>("T2");
  AddItem<QORTestPlainTTRS>("not a TTRS");
  // Position 3 is no TTRS, 9 and 0 name no object.
  for (int id : {2, 9, 3, 0, 1}) ASSERT_EQ(frame->AddTTRSLinkID(id), S_OK);
  auto dak = As<QORIDAK>();

  QORITTRSList* made = nullptr;
  EXPECT_EQ(dak->GetTTRS(&made), S_OK);
  auto list = QORITTRSList_var::Adopt(made);
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"T2", "T1"}));

  // A list in hand is appended to, and the answer is a failure.
  QORITTRSList_var held;
  ASSERT_EQ(QORCreateQORITTRSList(held.Out()), S_OK);
  auto old = AddItem<QORTestTTRS>("Old");
  ASSERT_EQ(held->Add(QORQuery<QORITTRS>(old.get()), 0), S_OK);
  QORITTRSList* passed = held.get();
  EXPECT_EQ(dak->GetTTRS(&passed), E_FAIL);
  EXPECT_EQ(passed, held.get());
  EXPECT_EQ(QORTestNames(held.get()), (std::vector<std::string>{"Old", "T2", "T1"}));
  EXPECT_EQ(dak->GetTTRS(nullptr), E_FAIL);
}

TEST_F(QOREDAKReferenceFrameLightTest, LinksThatCannotBeReadGiveAnEmptyList) {
  AddItem<QORTestTTRS>("T1");
  ASSERT_EQ(frame->AddTTRSLinkID(1), S_OK);
  QORTestFail(frame.get(), "GetTTRSLinkIds");
  QORITTRSList* made = nullptr;
  EXPECT_EQ(As<QORIDAK>()->GetTTRS(&made), S_OK);
  auto list = QORITTRSList_var::Adopt(made);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(QOREDAKReferenceFrameLightTest, TheSetIsTheFramesLightSet) {
  auto dak = As<QORIDAK>();
  QORIDAKSet* owner = nullptr;
  ASSERT_EQ(dak->GetSet(&owner), S_OK);
  auto held = QORIDAKSet_var::Adopt(owner);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->IsEqual(set.get()));
  EXPECT_EQ(dak->GetSet(nullptr), E_FAIL);
  QORTestFail(frame.get(), "GetLightSet");
  owner = reinterpret_cast<QORIDAKSet*>(&owner);
  EXPECT_EQ(dak->GetSet(&owner), E_FAIL);
  EXPECT_EQ(owner, nullptr);
}

TEST_F(QOREDAKReferenceFrameLightTest, TheDatumsThatAreComponentsInTheirOrder) {
  auto first = AddItem<QORTestAnnotation>("A");
  auto plain = AddItem<QORTestPlainAnnotation>("no component");
  auto second = AddItem<QORTestAnnotation>("B");
  for (QORBaseUnknown* datum : {static_cast<QORBaseUnknown*>(second.get()), static_cast<QORBaseUnknown*>(plain.get()),
                                static_cast<QORBaseUnknown*>(first.get())})
    ASSERT_EQ(frame->AddDatumSimple(datum), S_OK);
  auto reference = As<QORIDAKReferenceFrame>();
  QORIDAKList* made = nullptr;
  EXPECT_EQ(reference->GetDatums(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"B", "A"}));

  // A list in hand is left as it is.
  EXPECT_EQ(reference->GetDatums(&made), E_FAIL);
  EXPECT_EQ(made, list.get());
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(reference->GetDatums(nullptr), E_FAIL);
}

TEST_F(QOREDAKReferenceFrameLightTest, DatumsOfAFrameWithoutDatumsOrThatCannotBeRead) {
  auto reference = As<QORIDAKReferenceFrame>();
  QORIDAKList* made = nullptr;
  EXPECT_EQ(reference->GetDatums(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Count(), 0);
  QORTestFail(frame.get(), "GetAllDatumsSimple");
  made = nullptr;
  EXPECT_EQ(reference->GetDatums(&made), E_FAIL);
  EXPECT_EQ(made, nullptr);
}

TEST_F(QOREDAKReferenceFrameLightTest, TheBasicDimensionsAreAppendedToTheCallersList) {
  auto dimension = AddItem<QORTestAnnotation>("D1");
  auto other = AddItem<QORTestAnnotation>("D2");
  ASSERT_EQ(frame->AddBasicDim(dimension), S_OK);
  ASSERT_EQ(frame->AddBasicDim(other), S_OK);
  auto associated = As<QORIDAKAssociatedBasicDim>();
  QORIDAKList* made = nullptr;
  EXPECT_EQ(associated->GetBasicDims(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"D1", "D2"}));
  // A list that already holds an item of its own: the dimensions go after it.
  QORIDAKList_var held;
  ASSERT_EQ(QORCreateQORIDAKList(held.Out()), S_OK);
  auto old = AddItem<QORTestAnnotation>("Old");
  ASSERT_EQ(held->Add(QORQuery<QORIDAKComponent>(old.get()), 0), S_OK);
  QORIDAKList* passed = held.get();
  EXPECT_EQ(associated->GetBasicDims(&passed), S_OK);
  EXPECT_EQ(passed, held.get());
  EXPECT_EQ(QORTestNames(held.get()), (std::vector<std::string>{"Old", "D1", "D2"}));
  EXPECT_EQ(associated->GetBasicDims(nullptr), E_FAIL);

  // A departure kept on purpose: a frame whose dimensions cannot be read fails, so that a writer
  // does not take it for a frame without any.
  QORTestFail(frame.get(), "GetBasicDim");
  EXPECT_EQ(associated->GetBasicDims(&passed), E_FAIL);
  EXPECT_EQ(held->Count(), 3);
}

TEST_F(QOREDAKReferenceFrameLightTest, TheAxisSystemIsTheKernelsAndCannotBeSet) {
  auto ttrs = AddItem<QORTestTTRS>("axis");
  auto reference = As<QORIDAKReferenceFrame>();
  QORBaseUnknown_var axis;
  EXPECT_EQ(reference->GetAxisSystem(axis), S_OK);
  EXPECT_FALSE(axis);
  ASSERT_EQ(frame->SetAxisSystemTTRS(ttrs), S_OK);
  EXPECT_EQ(reference->GetAxisSystem(axis), S_OK);
  ASSERT_TRUE(axis);
  EXPECT_TRUE(axis->IsEqual(ttrs.get()));

  // The frame is never changed through the extension.
  auto other = AddItem<QORTestTTRS>("other");
  EXPECT_EQ(reference->SetAxisSystem(QORITTRS_var::CastTo(other.get())), E_NOTIMPL);
  EXPECT_EQ(reference->GetAxisSystem(axis), S_OK);
  EXPECT_TRUE(axis->IsEqual(ttrs.get()));

  QORTestLogCapture log;
  QORTestFail(frame.get(), "GetAxisSystemTTRS");
  EXPECT_EQ(reference->GetAxisSystem(axis), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

}  // namespace
