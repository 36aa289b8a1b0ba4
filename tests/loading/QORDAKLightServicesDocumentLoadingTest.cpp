// Document loading: the light sets of a lightweight document per product instance or for a
// document without root product, the version dispatch of the annotation container, the showing of
// a loaded set and of its hidden representations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKLightServicesTestAccess.h"
#include "QORTestLightObjects.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "framework/QORCodePage.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "objectmodeler/QORI3DVisuProvider.h"
#include "objectmodeler/QORINavigateProvider.h"
#include "visualization/QORIVisProperties.h"

namespace {

using Access = QORDAKLightServicesTestAccess;

// The document carries this name, and so does each added instance unless a test says otherwise.
// Instances are matched to the document through the names list, so the entry "Other.qvr" in the
// three-instance test is passed over and stays.
constexpr const char* kDocumentName = "Part1.qvr";

// The names of the sets in a list, in order.
std::vector<std::string> SetNames(QORIDAKList* list) {
  std::vector<std::string> names;
  for (int i = 0; i < list->Count(); ++i) {
    // Positions in this list run from 0, unlike those of `instances` and `names`, which the tests
    // read from 1.
    QORIDAKComponent_var item;
    list->Item(i, item.Out());
    names.push_back(QORTestNameOf(item));
  }
  return names;
}

// Each test gets a new document and an empty list from SetUp. A typical test stores streams with
// StoreBothForms, adds instances, calls Load, and then looks at three things: the names of the
// sets in `list`, which instances are left, and what each instance recorded.
class QORDocumentLoading : public testing::Test {
 protected:
  void SetUp() override {
    document = QORTestNamedDocument(kDocumentName);
    ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  }
  // Forgets the instances (the fixture owns them; the lists only point at them).
  void TearDown() override {
    // The raw pointers go before their owners, so that the list never points at destroyed
    // instances. Tests that loop call TearDown themselves to start a round afresh; `names` is not
    // cleared here, so they must clear it too or the two lists differ in size and the load is
    // refused.
    instances.RemoveAll();
    owned.clear();
  }

  // Stores both stream forms, each giving a set of its own name, so that the set tells the reader.
  void StoreBothForms(std::uint32_t version) {
    // Both streams lie in one container stamped with `version`. Which of the two names turns up in
    // the list therefore depends on the version and the caller's path alone, not on which stream
    // exists.
    auto container = QORTestAnnotationContainerOf(document.get(), version);
    QORTestPutPlainStream(*container, QORTestLightModelText("plain"));
    QORTestPutCompressedStream(*container, QORTestLightModelText("compressed"));
  }
  // An instance in the lists, with the name of its document.
  QORTestInstance* AddInstance(const char* documentName = kDocumentName) {
    owned.push_back(QORMake<QORTestInstance>());
    // The pointer is stored as the QORBaseUnknown reached through QORIProduct, one of several
    // interfaces of the instance. Instance() casts back to that base, so both must change
    // together. The name is appended right after, because entry i of `names` belongs to entry i of
    // `instances`.
    instances.Append(static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(owned.back().get())));
    names.Append(QORUnicodeString(documentName));
    return owned.back().get();
  }
  QORTestInstance* Instance(int position) {
    // `position` counts from 1. The static_cast must name the very base that AddInstance stored;
    // the dynamic_cast then finds the whole object from it.
    return dynamic_cast<QORTestInstance*>(static_cast<QORBaseUnknown*>(instances[position]));
  }
  // A kernel set of that name.
  static QORIDAKLightSet_var MakeSet(const char* name) {
    // The container is local and is released on return; the handle given back keeps the set alive
    // without it.
    auto container = QORMake<QORDAKLightContainer>();
    QORIDAKLightSet_var set;
    container->CreateLightSet(set.Out(), nullptr);
    QORVar<QORIDAKLightObject>::CastTo(set)->SetName(QORUnicodeString(name));
    return set;
  }
  HRESULT Load(unsigned char load) {
    // The service takes the address of a list pointer, so it gets that of a local copy. `list`
    // keeps its own reference, and the tests see the sets because the service fills the given list
    // instead of putting another in its place.
    QORIDAKList* raw = list.get();
    return services.GetDAKLightModel(document, &raw, load, &instances, &names);
  }

  QORDAKLightServices services;
  QORLightweightDocument_var document;
  QORIDAKList_var list;
  // Owners of the instances that AddInstance makes. A service call may take an instance out of
  // `instances`, yet the test can still read its counters, since the object lives on here.
  std::vector<QORTestInstance_var> owned;
  QORRawCollPV instances;
  // Runs parallel to `instances`: the service refuses the two lists when their sizes differ, and
  // takes a loaded instance out of both.
  QORListValQORUnicodeString names;
  // Gathers reports over the whole test, so a test that looks for a report once per case clears it
  // first. Otherwise the report of one case would satisfy the next.
  QORTestLogCapture log;
};

TEST_F(QORDocumentLoading, NullArgumentsAreRefused) {
  StoreBothForms(51700);
  QORIDAKList* raw = list.get();
  QORIDAKList* none = nullptr;
  struct Case {
    const char* what;
    QORDocument* document;
    QORIDAKList** list;
    QORRawCollPV* instances;
    QORListValQORUnicodeString* names;
  };
  // Each row spoils one argument and leaves the others good. The third differs from the second:
  // the address of the list pointer is valid, but the pointer it leads to is null. The readable
  // streams stored above make sure that a refusal comes from the argument and not from missing
  // data.
  const Case cases[] = {{"document", nullptr, &raw, &instances, &names},
                        {"list", document.get(), nullptr, &instances, &names},
                        {"list pointing to null", document.get(), &none, &instances, &names},
                        {"instances", document.get(), &raw, nullptr, &names},
                        {"names", document.get(), &raw, &instances, nullptr}};
  for (const Case& c : cases) {
    log.Clear();
    EXPECT_EQ(services.GetDAKLightModel(c.document, c.list, 1, c.instances, c.names), E_UNEXPECTED) << c.what;
    EXPECT_TRUE(log.Reported("ON POINTER ")) << c.what;
  }
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(QORDocumentLoading, WithoutRootProductTheDocumentsOwnModelLoadsOnlyWithTheFlag) {
  StoreBothForms(51700);
  AddInstance();
  // Having no root product covers two situations that must behave alike: no current editor at all,
  // and an editor whose document has none.
  for (bool hasEditor : {false, true}) {
    std::unique_ptr<QORTestCurrentEditor> editor;
    if (hasEditor) editor = std::make_unique<QORTestCurrentEditor>(false);
    list->RemoveAll();
    // The call without the flag comes first, on an emptied list, so that the count of 0 can only
    // mean that nothing was loaded. After the second call it would prove nothing.
    EXPECT_EQ(Load(0), S_OK);
    EXPECT_EQ(list->Count(), 0) << "editor " << hasEditor;
    EXPECT_EQ(Load(1), S_OK);
    EXPECT_EQ(SetNames(list), std::vector<std::string>{"compressed"}) << "editor " << hasEditor;
    // The instances are not looked at and nothing is shown.
    EXPECT_EQ(instances.Size(), 1);
    EXPECT_EQ(Instance(1)->queries, 0);
    if (editor) {
      EXPECT_EQ(editor->ProviderCount(IID_QORINavigateProvider), 0);
    }
  }
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORDocumentLoading, WithoutRootProductADocumentWithoutContainerGivesNothing) {
  const QORTestCurrentEditor editor(false);
  // The public call answers S_OK with an empty list, while CreateDAKLightModel, asked directly
  // below, answers E_FAIL for the same document. A caller of the public method must therefore look
  // at the list to know whether a model was found.
  EXPECT_EQ(Load(1), S_OK);
  EXPECT_EQ(list->Count(), 0);
  QORIDAKList* raw = list.get();
  EXPECT_EQ(Access::CreateDAKLightModel(services, document, &raw), E_FAIL);
  // A plain document does not answer as a lightweight one.
  auto plain = QORMake<QORDocument>("QORPart");
  EXPECT_EQ(Access::CreateDAKLightModel(services, plain, &raw), E_FAIL);
  EXPECT_EQ(Access::CreateDAKLightModel(services, nullptr, &raw), E_FAIL);
  QORIDAKList* none = nullptr;
  EXPECT_EQ(Access::CreateDAKLightModel(services, document, &none), E_FAIL);
  EXPECT_TRUE(log.Reports().empty());
}

// The dispatch on the container version, for an instance of a product structure and for a
// document without root product, with and without "ANNOTATIONS_NO_QVR_ZIPPED".
TEST_F(QORDocumentLoading, VersionDispatch) {
  struct Case {
    std::uint32_t version;
    bool noZip;
    const char* instance;  // the set an instance loads (null none)
    const char* document;  // the set a document without root product loads
  };
  // Rows come in pairs around each limit, the last version of one band and the first of the next:
  // 51499 and 51500, 51599 and 51600, 51699 and 51700. At 51600 an instance still reads the plain
  // stream while a document reads the compressed one. At 51700 the variable sends the instance
  // back to the plain stream but leaves the document on the compressed one. The last row, the
  // greatest 32-bit value, shows that there is no upper limit.
  const Case cases[] = {
      // The legacy reader makes a set of its own, left empty when the stream is no legacy document.
      {51499, false, "", ""},
      {51499, true, "", ""},
      {51500, false, "plain", ""},
      {51500, true, "plain", "plain"},
      {51599, false, "plain", ""},
      {51599, true, "plain", "plain"},
      {51600, false, "plain", "compressed"},
      {51600, true, "plain", "compressed"},
      {51699, false, "plain", "compressed"},
      {51699, true, "plain", "compressed"},
      {51700, false, "compressed", "compressed"},
      {51700, true, "plain", "compressed"},
      {0xFFFFFFFFu, false, "compressed", "compressed"},
  };
  for (const Case& c : cases) {
    const QORTestEnvironmentVariable noZip("ANNOTATIONS_NO_QVR_ZIPPED", c.noZip ? "" : nullptr);
    const std::string label = std::to_string(c.version) + (c.noZip ? " not zipped" : "");
    // A new document for each row, so that its container has the version of this row and holds
    // nothing of the row before.
    document = QORTestNamedDocument(kDocumentName);
    StoreBothForms(c.version);
    {
      // First half of the row: the current document has a root product, so the load goes through
      // the instances. The scope ends the life of this editor before the second half makes one
      // without root product.
      const QORTestCurrentEditor editor(true);
      list->RemoveAll();
      TearDown();
      names.RemoveAll();
      AddInstance();
      EXPECT_EQ(Load(1), S_OK) << label;
      // The two columns mark a missing set differently: for an instance it is a null pointer, for
      // a document an empty string. An empty string in the instance column still expects one set,
      // whose name is empty.
      const std::vector<std::string> expected =
          c.instance ? std::vector<std::string>{c.instance} : std::vector<std::string>{};
      EXPECT_EQ(SetNames(list), expected) << label;
      EXPECT_EQ(instances.Size(), c.instance ? 0 : 1) << label;
    }
    {
      const QORTestCurrentEditor editor(false);
      list->RemoveAll();
      EXPECT_EQ(Load(1), S_OK) << label;
      const std::vector<std::string> expected =
          *c.document ? std::vector<std::string>{c.document} : std::vector<std::string>{};
      EXPECT_EQ(SetNames(list), expected) << label;
      QORIDAKList* raw = list.get();
      // The direct call gives the status that Load does not pass on. It must follow the check of
      // the names, since it loads into the same list once more; the next row empties that list.
      EXPECT_EQ(Access::CreateDAKLightModel(services, document, &raw), *c.document ? S_OK : E_FAIL) << label;
    }
  }
}

TEST_F(QORDocumentLoading, ThreeInstancesOfOneDocumentLoadOnce) {
  StoreBothForms(51700);
  const QORTestCurrentEditor editor(true);
  // The lists start as first, other, second, third. Once the first is loaded and taken out, the
  // rest move up by one, so `second`, added at position 3, is found at 2 below.
  QORTestInstance* first = AddInstance();
  AddInstance("Other.qvr");
  QORTestInstance* second = AddInstance();
  QORTestInstance* third = AddInstance();
  EXPECT_EQ(Load(1), S_OK);
  EXPECT_EQ(SetNames(list), std::vector<std::string>{"compressed"});
  // The first is taken out of both lists; the other two of the document stay, with no set, and so
  // does the instance of another document.
  ASSERT_EQ(instances.Size(), 3);
  EXPECT_NE(Instance(1), first);
  EXPECT_EQ(Instance(2), second);
  EXPECT_EQ(Instance(3), third);
  EXPECT_EQ(names[1].ConvertToUTF8(), "Other.qvr");
  EXPECT_EQ(names[2].ConvertToUTF8(), kDocumentName);
  EXPECT_EQ(names[3].ConvertToUTF8(), kDocumentName);
  // The loaded set is shown in the current document: two providers, a redraw, a creation.
  EXPECT_EQ(editor.ProviderCount(IID_QORINavigateProvider), 1);
  EXPECT_EQ(editor.ProviderCount(IID_QORI3DVisuProvider), 1);
  EXPECT_EQ(first->redraws, 1);
  EXPECT_EQ(first->dispatched, std::vector<std::string>{"QORCreate"});
  QORIDAKComponent_var loaded;
  list->Item(0, loaded.Out());
  // The object announced in the creation event must be the very set handed out in the list, and
  // its father the instance, seen through the same base that AddInstance stores.
  EXPECT_TRUE(loaded->IsEqual(const_cast<QORBaseUnknown*>(first->createdObject)));
  EXPECT_EQ(first->createdFather, static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(first)));
  EXPECT_EQ(first->createdMode, 0);
  EXPECT_EQ(second->redraws + third->redraws, 0);
  // The loaded set is not handed to the instance's handler.
  EXPECT_FALSE(first->held);
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORDocumentLoading, AHeldSetIsReturnedWhateverTheFlagAndNotShownAgain) {
  StoreBothForms(51700);
  const QORTestCurrentEditor editor(true);
  // Without the flag the result is {"held"} and the other instance stays at position 1; with it
  // the result is {"held", "compressed"} and none is left. A held set thus does not use up the one
  // load that a document gets per call: the second instance of the same document is still loaded.
  for (unsigned char load : {0, 1}) {
    TearDown();
    names.RemoveAll();
    list->RemoveAll();
    QORTestInstance* holder = AddInstance();
    holder->held = MakeSet("held");
    QORTestInstance* other = AddInstance();
    EXPECT_EQ(Load(load), S_OK);
    // With the flag the second instance is loaded too.
    const std::vector<std::string> expected =
        load ? std::vector<std::string>{"held", "compressed"} : std::vector<std::string>{"held"};
    EXPECT_EQ(SetNames(list), expected);
    ASSERT_EQ(instances.Size(), load ? 0 : 1);
    if (!load) {
      EXPECT_EQ(Instance(1), other);
    }
    EXPECT_EQ(holder->redraws, 0);
    EXPECT_TRUE(holder->dispatched.empty());
  }
}

TEST_F(QORDocumentLoading, NamesOfAnotherSizeAreRefusedBeforeAnyInstance) {
  StoreBothForms(51700);
  const QORTestCurrentEditor editor(true);
  QORTestInstance* first = AddInstance();
  AddInstance();
  // Two instances now face one name. The sizes are compared before anything else, which the query
  // count of 0 on the first instance shows.
  names.RemovePosition(2);
  EXPECT_EQ(Load(1), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  EXPECT_EQ(first->queries, 0);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(instances.Size(), 2);
}

TEST_F(QORDocumentLoading, FailingInstancesAreReportedAndStay) {
  StoreBothForms(51700);
  const QORTestCurrentEditor editor(true);
  // 1: a null entry; 2: no representation; 3: no product; 4: a handler that answers nothing;
  // 5: a held object that is no light set; 6: loaded.
  instances.Append(nullptr);
  names.Append(QORUnicodeString(kDocumentName));
  AddInstance()->refused.push_back(IID_QORIProductRep);
  AddInstance()->refused.push_back(IID_QORIProduct);
  AddInstance()->answeredNull.push_back(IID_QORIDAKLightModelHandler);
  AddInstance()->held = QORMake<QORTestInstance>();
  QORTestInstance* loaded = AddInstance();
  // Five failures neither change the result nor stop the loop, and they leave the document's load
  // to a later instance: the sixth is loaded and taken out, which leaves five of six.
  EXPECT_EQ(Load(1), S_OK);
  EXPECT_EQ(SetNames(list), std::vector<std::string>{"compressed"});
  EXPECT_EQ(instances.Size(), 5);
  EXPECT_EQ(loaded->redraws, 1);
  EXPECT_TRUE(log.Reported("ON POINTER : NULL handler"));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST_F(QORDocumentLoading, HeldSetLookUp) {
  QORDAKLightServices& s = services;
  QORIDAKLightSet_var set;
  // Starts at a value that is neither answer, so that the 0 expected below must have been written
  // by the call.
  unsigned char found = 7;
  QORBaseUnknown_var none;
  EXPECT_EQ(Access::GetLightSetHandleFromPrdInst(s, none, set.Out(), found), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("NULL handler"));

  auto instance = QORMake<QORTestInstance>();
  QORBaseUnknown_var base(static_cast<QORIProduct*>(instance.get()));
  EXPECT_EQ(Access::GetLightSetHandleFromPrdInst(s, base, nullptr, found), E_UNEXPECTED);
  // Nothing held, or no handler at all: not found, no failure.
  EXPECT_EQ(Access::GetLightSetHandleFromPrdInst(s, base, set.Out(), found), S_OK);
  EXPECT_EQ(found, 0);
  instance->refused.push_back(IID_QORIDAKLightModelHandler);
  EXPECT_EQ(Access::GetLightSetHandleFromPrdInst(s, base, set.Out(), found), S_OK);
  EXPECT_EQ(found, 0);
  instance->refused.clear();
  // A held object that answers null.
  instance->held = MakeSet("held");
  instance->heldAnswersNull = true;
  EXPECT_EQ(Access::GetLightSetHandleFromPrdInst(s, base, set.Out(), found), E_UNEXPECTED);
  instance->heldAnswersNull = false;
  EXPECT_EQ(Access::GetLightSetHandleFromPrdInst(s, base, set.Out(), found), S_OK);
  EXPECT_EQ(found, 1);
  ASSERT_TRUE(set);
  EXPECT_EQ(QORTestNameOf(set), "held");
  instance->held = nullptr;
}

// The stored-stream path: without annotation container, the stream that the reference product's
// handler holds, read as a light-model blob first and as the XML itself when that fails.
TEST_F(QORDocumentLoading, WithoutContainerTheReferenceProductsStreamIsParsed) {
  const QORTestCurrentEditor editor(true);
  const std::string xml = QORTestLightModelText("from the product");
  char* base64 = nullptr;
  // The buffer comes from the converter and belongs to the caller, who copies it into `blob` and
  // then frees it with std::free.
  ASSERT_GE(QORCodePage::ConvertToBase64(xml.data(), xml.size(), &base64), 0);
  const std::string blob(base64);
  std::free(base64);
  // No container is stored in this test, which is what sends the load to the reference product.
  // The raw XML fails as a blob and is then parsed as it stands; the base64 form succeeds at the
  // first attempt. Both must give the same set.
  for (const std::string& stream : {xml, blob}) {
    TearDown();
    names.RemoveAll();
    list->RemoveAll();
    QORTestInstance* instance = AddInstance();
    instance->reference = QORMake<QORTestInstance>();
    QORUnicodeString text(stream);
    instance->reference->SetStream(text);
    EXPECT_EQ(Load(1), S_OK);
    EXPECT_EQ(SetNames(list), std::vector<std::string>{"from the product"});
    EXPECT_EQ(instances.Size(), 0);
    // One read serves both parsing attempts: the text is fetched once, even when the first attempt
    // fails.
    EXPECT_EQ(instance->reference->streamReads, 1);
    EXPECT_EQ(instance->redraws, 1);
    instance->reference = nullptr;
  }
}

TEST_F(QORDocumentLoading, AnEmptyStoredStreamLoadsNothingAndEndsTheLoadingOfTheDocument) {
  const QORTestCurrentEditor editor(true);
  // The first instance has no reference product, so there is nothing to read for it. That is no
  // failure, and it ends the document's turn: the second instance is not tried, although its
  // stream would parse. Compare the failing instances above, which leave the turn to the next one.
  QORTestInstance* first = AddInstance();
  QORTestInstance* second = AddInstance();
  second->reference = QORMake<QORTestInstance>();
  QORUnicodeString text(QORTestLightModelText("never read"));
  second->reference->SetStream(text);
  EXPECT_EQ(Load(1), S_OK);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(instances.Size(), 2);
  EXPECT_EQ(first->redraws, 0);
  EXPECT_EQ(second->reference->streamReads, 0);
  second->reference = nullptr;
}

TEST_F(QORDocumentLoading, LoadingArgumentChecks) {
  const QORTestCurrentEditor editor(true);
  auto instance = QORMake<QORTestInstance>();
  QORIProduct_var product(static_cast<QORIProduct*>(instance.get()));
  QORIProductRep_var representation(static_cast<QORIProductRep*>(instance.get()));
  QORIProduct_var noProduct;
  QORIProductRep_var noRepresentation;
  // A deliberately wrong, non-null pointer that must not be followed. It is there so that the null
  // found at the end proves that the method resets its output when nothing is stored; `loaded`
  // starts at 7 for the same reason.
  QORIDAKLightSet* set = reinterpret_cast<QORIDAKLightSet*>(this);
  QORUnicodeString stream;
  unsigned char loaded = 7;
  QORDocument* current = editor.document.get();
  EXPECT_EQ(Access::LoadLightSetHandleFromPrdInst(services, noProduct, representation, current, document, &set, stream,
                                                  loaded),
            E_UNEXPECTED);
  EXPECT_EQ(Access::LoadLightSetHandleFromPrdInst(services, product, noRepresentation, current, document, &set, stream,
                                                  loaded),
            E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("NULL handler"));
  // `which` picks the one pointer that is null: the current document, the light document or the
  // output. These are reported as "ON POINTER", while the empty handles above are reported as
  // "NULL handler".
  for (int which = 0; which < 3; ++which) {
    log.Clear();
    EXPECT_EQ(Access::LoadLightSetHandleFromPrdInst(services, product, representation, which == 0 ? nullptr : current,
                                                    which == 1 ? nullptr : document.get(), which == 2 ? nullptr : &set,
                                                    stream, loaded),
              E_UNEXPECTED);
    EXPECT_TRUE(log.Reported("ON POINTER :  [")) << which;
  }
  // Nothing stored anywhere: no failure, nothing loaded.
  EXPECT_EQ(
      Access::LoadLightSetHandleFromPrdInst(services, product, representation, current, document, &set, stream, loaded),
      S_OK);
  EXPECT_EQ(set, nullptr);
  EXPECT_EQ(loaded, 0);
}

// A set that cannot be shown is not handed out, and the providers registered for it are taken out.
TEST_F(QORDocumentLoading, ProvidersThatFailToAttachLeaveNothingBehind) {
  struct Case {
    const char* what;
    int accepted;  // registrations the document accepts (-1: all)
    IID refused;   // an interface the representation refuses
    bool expectRedraw;
  };
  // The rows follow the order of the showing: two registrations, the redraw, then the creation
  // event. With 1 accepted, the first provider goes in, the second is refused, and the first must
  // come out again. Only the last row gets as far as the redraw, which is not undone. IID_IUnknown
  // marks a row in which no interface is refused.
  const Case cases[] = {{"first registration", 0, IID_IUnknown, false},
                        {"second registration", 1, IID_IUnknown, false},
                        {"no redraw", -1, IID_QORIRedrawEvent, false},
                        {"no model events", -1, IID_QORIModelEvents, true}};
  for (const Case& c : cases) {
    document = QORTestNamedDocument(kDocumentName);
    StoreBothForms(51700);
    const QORTestCurrentEditor editor(true);
    editor.document->accepted = c.accepted;
    TearDown();
    names.RemoveAll();
    list->RemoveAll();
    QORTestInstance* instance = AddInstance();
    if (c.refused != IID_IUnknown) instance->refused.push_back(c.refused);
    log.Clear();
    // The call still answers S_OK; the failure shows in the empty list, the instance left in place
    // and the report.
    EXPECT_EQ(Load(1), S_OK) << c.what;
    EXPECT_EQ(list->Count(), 0) << c.what;
    EXPECT_EQ(instances.Size(), 1) << c.what;
    EXPECT_EQ(editor.ProviderCount(IID_QORINavigateProvider), 0) << c.what;
    EXPECT_EQ(editor.ProviderCount(IID_QORI3DVisuProvider), 0) << c.what;
    EXPECT_EQ(instance->redraws, c.expectRedraw ? 1 : 0) << c.what;
    EXPECT_TRUE(instance->dispatched.empty()) << c.what;
    EXPECT_TRUE(log.Reported("BOOL IS FALSE")) << c.what;
  }
}

TEST_F(QORDocumentLoading, ShowingArgumentChecks) {
  const QORTestCurrentEditor editor(true);
  auto instance = QORMake<QORTestInstance>();
  QORBaseUnknown_var representation(static_cast<QORIProduct*>(instance.get()));
  QORBaseUnknown_var none;
  auto set = MakeSet("set");
  EXPECT_EQ(Access::AddRepVisuProvider(services, representation, nullptr, set), E_UNEXPECTED);
  EXPECT_EQ(Access::AddRepVisuProvider(services, none, editor.document, set), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("NULL handler"));
  EXPECT_EQ(Access::AddRepVisuProvider(services, representation, editor.document, nullptr), E_UNEXPECTED);
  // A representation whose model events answer null.
  instance->answeredNull.push_back(IID_QORIModelEvents);
  log.Clear();
  EXPECT_EQ(Access::AddRepVisuProvider(services, representation, editor.document, set), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER :  [")) << log.Reports().size();
  EXPECT_EQ(editor.ProviderCount(IID_QORINavigateProvider), 0);
  instance->answeredNull.clear();
  EXPECT_EQ(Access::AddRepVisuProvider(services, representation, editor.document, set), S_OK);
  EXPECT_EQ(editor.ProviderCount(IID_QORINavigateProvider), 1);
  EXPECT_EQ(editor.ProviderCount(IID_QORI3DVisuProvider), 1);
}

TEST_F(QORDocumentLoading, TheSameDocumentLoadsAgainInALaterCall) {
  StoreBothForms(51700);
  const QORTestCurrentEditor editor(true);
  AddInstance();
  EXPECT_EQ(Load(1), S_OK);
  // The first instance has left the lists, so a second load needs a new one. The limit of one load
  // per document holds within a call, not across calls, and the list is added to, not emptied: it
  // ends with two sets.
  AddInstance();
  EXPECT_EQ(Load(1), S_OK);
  EXPECT_EQ(SetNames(list), (std::vector<std::string>{"compressed", "compressed"}));
}

// A light object whose visual properties are recorded.
class QORTestShownItem final : public QORDAKLightAdapt, public QORIVisProperties {
 public:
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::DAK; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestShownItem, QORIVisProperties>(this, iid, out) == S_OK) return S_OK;
    return QORDAKLightAdapt::QueryInterface(iid, out);
  }
  HRESULT SetPropertiesAtt(QORVisPropertiesValues& values, int kind, int, int, int) override {
    // Starts at -1, so that values which carry no show setting would be told apart from a recorded
    // 0 or 1.
    int show = -1;
    values.GetShow(show);
    applied.push_back({kind, show});
    return S_OK;
  }
  // One pair of kind and show value for each call, in order; {7, 1} is kind 7 with show set to 1.
  std::vector<std::pair<int, int>> applied;

 private:
  // Private, so that an item cannot stand on the stack or be deleted directly: its life ends
  // through its reference count.
  ~QORTestShownItem() override = default;
};

TEST_F(QORDocumentLoading, SetVisPropertiesShowsTheHiddenRepresentations) {
  auto set = MakeSet("set");
  QORDAKLightSet* kernel = QORDAKLightSet::FromObject(set);
  auto hidden = QORMake<QORTestShownItem>();
  auto shown = QORMake<QORTestShownItem>();
  auto bare = QORMake<QORTestShownItem>();
  // Three cases in one set: a hidden representation, a visible one, and none at all. The last must
  // be passed over without a failure.
  for (QORTestShownItem* item : {hidden.get(), shown.get(), bare.get()}) kernel->Adopt(item);
  auto withRep = [](QORTestShownItem* item, bool hide) {
    QORRep_ptr rep(new QORRep);
    rep->SetHidden(hide);
    // A mark to tell touched from untouched: the hidden representation must come back with 0, the
    // visible one must keep its 5.
    rep->SetInheritanceMode(5);
    item->SetRep(std::move(rep));
  };
  withRep(hidden.get(), true);
  withRep(shown.get(), false);
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightView_var view;
  container->CreateLightView(view.Out(), set);
  QORRep_ptr viewRep(new QORRep);
  // The view is hidden as well, to show that the pass over the set reaches its views and not only
  // its elements.
  viewRep->SetHidden(true);
  QORVar<QORIDAKLightObject>::CastTo(view)->SetRep(std::move(viewRep));

  EXPECT_EQ(services.SetVisProperties(nullptr), E_FAIL);
  EXPECT_EQ(Access::AssocAllRepWithModel(services, nullptr, 1), E_FAIL);
  EXPECT_EQ(Access::AssocAllRepWithModel(services, set, 4), S_OK);
  EXPECT_EQ(services.SetVisProperties(set), S_OK);

  QORRep* rep = nullptr;
  hidden->GetRep(&rep);
  EXPECT_FALSE(rep->IsHidden());
  EXPECT_EQ(rep->GetInheritanceMode(), 0u);
  // Exactly one record after both successful calls above: the properties are applied once, not
  // again for a representation that is already shown.
  EXPECT_EQ(hidden->applied, (std::vector<std::pair<int, int>>{{7, 1}}));
  shown->GetRep(&rep);
  EXPECT_EQ(rep->GetInheritanceMode(), 5u);
  EXPECT_TRUE(shown->applied.empty());
  EXPECT_TRUE(bare->applied.empty());
  QORVar<QORIDAKLightObject>::CastTo(view)->GetRep(&rep);
  EXPECT_FALSE(rep->IsHidden());
}

}  // namespace
