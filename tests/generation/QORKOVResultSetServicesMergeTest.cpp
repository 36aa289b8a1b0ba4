// The result-set services on set lists: the classification of a list by the kinds of its sets, the
// merge of a result set with another set into one new light set, and a generation written as text
// and read back into a light set.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORTestGenerationModel.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"
#include "annotations/QORDAKResultSet.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIKOVResultSet.h"
#include "annotations/QORIKOVResultSetServices.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORDAKLightContainer.h"

namespace {

// Counts the annotation product's service components alive, so that a merge can be seen to make
// one and let it go.
class QORTestProductComponent final : public QORBaseUnknown {
 public:
  explicit QORTestProductComponent(int& alive) : m_alive(alive) { ++m_alive; }
  QORTestProductComponent(const QORTestProductComponent&) = delete;
  QORTestProductComponent& operator=(const QORTestProductComponent&) = delete;

 private:
  int& m_alive;
  ~QORTestProductComponent() override { --m_alive; }
};

// A result set that the full model computed: it answers what a full set answers, so the gathering
// takes its annotations, and QORIKOVResultSet beside.
class QORTestFullResultSet final : public QORFullAnnotationSet, public QORIKOVResultSet {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestFullResultSet, QORIKOVResultSet>(this, iid, out) == S_OK) return S_OK;
    return QORFullAnnotationSet::QueryInterface(iid, out);
  }

 private:
  ~QORTestFullResultSet() override = default;
};

int CountOf(QORIDAKLightSet* set, HRESULT (QORIDAKLightSet::*read)(const QORLightRawList**)) {
  const QORLightRawList* raw = nullptr;
  EXPECT_EQ((set->*read)(&raw), S_OK);
  return raw ? raw->Count() : 0;
}

// The kinds of objects a light set holds: annotations, views, TTRS, reference frames, geometries,
// captures.
std::vector<int> Contents(QORIDAKLightSet* set) {
  return {CountOf(set, &QORIDAKLightSet::GetDAKList),  CountOf(set, &QORIDAKLightSet::GetViewList),
          CountOf(set, &QORIDAKLightSet::GetTTRSList), CountOf(set, &QORIDAKLightSet::GetRefFrameList),
          CountOf(set, &QORIDAKLightSet::GetCGList),   CountOf(set, &QORIDAKLightSet::GetCaptureList)};
}

class QORKOVResultSetServicesSets : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QORInstantiateComponent("QORKOVResultSetServices", IID_QORIKOVResultSetServices, services.OutVoid()),
              S_OK);
    ASSERT_TRUE(services);
    RegisterProductComponent();
    // A result set of the product with two annotations, named.
    resultSet = QORMake<QORDAKResultSet>();
    resultSet->SetName(QORUnicodeString("Result"));
    for (const char* name : {"r.a1", "r.a2"}) {
      QORIDAKLightModel_var annotation;
      ASSERT_EQ(container->CreateLightModel(annotation.Out(), resultSet), S_OK);
      QORQuery<QORIDAKLightObject>(annotation.get())->SetName(QORUnicodeString(name));
    }
    ASSERT_EQ(container->CreateLightSet(lightSet.Out(), nullptr), S_OK);
  }
  void TearDown() override {
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVAnnotationProductComponent, nullptr);
    EXPECT_EQ(alive, 0) << "the service component is only held during the call";
  }

  void RegisterProductComponent() {
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVAnnotationProductComponent, [this] {
      ++made;
      return QORBaseUnknown_var(QORMake<QORTestProductComponent>(alive));
    });
  }

  QORBaseUnknown* Full(int which) { return static_cast<QORIDAKSet*>(which == 1 ? model.set1.get() : model.set2.get()); }
  QORBaseUnknown* Result() { return static_cast<QORIDAKLightSet*>(resultSet.get()); }

  // A set list of the given objects, in order.
  static QORIDAKList_var ListOf(std::initializer_list<QORBaseUnknown*> items) {
    QORIDAKList_var list;
    EXPECT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
    for (QORBaseUnknown* item : items) {
      auto component = QORQuery<QORIDAKComponent>(item);
      EXPECT_TRUE(component);
      EXPECT_EQ(list->Add(component, list->Count()), S_OK);
    }
    return list;
  }

  // The items of a list, each compared with the objects given.
  static std::vector<QORBaseUnknown*> Items(QORIDAKList* list) {
    std::vector<QORBaseUnknown*> items;
    for (int i = 0; i < list->Count(); ++i) {
      QORIDAKComponent_var item;
      EXPECT_EQ(list->Item(i, item.Out()), S_OK);
      items.push_back(item.get());  // the list keeps it alive
    }
    return items;
  }
  static bool SameItems(QORIDAKList* list, std::initializer_list<QORBaseUnknown*> expected) {
    const std::vector<QORBaseUnknown*> items = Items(list);
    if (items.size() != expected.size()) return false;
    auto it = expected.begin();
    for (QORBaseUnknown* item : items)
      if (!item->IsEqual(*it++)) return false;
    return true;
  }

  QORTestGenerationModel model;
  QORVar<QORDAKLightContainer> container = QORMake<QORDAKLightContainer>();
  QORVar<QORDAKResultSet> resultSet;
  QORIDAKLightSet_var lightSet;
  QORIKOVResultSetServices_var services;
  int made = 0;
  int alive = 0;
};

TEST_F(QORKOVResultSetServicesSets, AListIsClassifiedByTheKindsOfItsSets) {
  // An annotation is an item of no set kind.
  QORIDAKComponent* annotation = static_cast<QORIDAKComponent*>(model.tolerance);
  struct Case {
    const char* name;
    std::vector<QORBaseUnknown*> items;
    HRESULT result;
    unsigned char flag;
  };
  const std::vector<Case> cases = {
      {"result and full", {Result(), Full(1)}, S_OK, 1},
      {"full and result", {Full(1), Result()}, S_OK, 1},
      {"result alone", {Result()}, S_OK, 1},
      {"light and full", {lightSet.get(), Full(2)}, S_OK, 0},
      {"two full", {Full(1), Full(2)}, S_OK, 0},
      {"empty", {}, E_FAIL, 0},
      {"result and an annotation", {Result(), annotation}, E_FAIL, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORIDAKList_var list;
    ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
    for (QORBaseUnknown* item : c.items) list->Add(QORQuery<QORIDAKComponent>(item), list->Count());
    unsigned char flag = 7;
    EXPECT_EQ(services->ClassifySetList(list, flag), c.result);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(list->Count(), static_cast<int>(c.items.size())) << "the list is only read";
  }
  unsigned char flag = 7;
  EXPECT_EQ(services->ClassifySetList(nullptr, flag), E_FAIL);
}

TEST_F(QORKOVResultSetServicesSets, AMergeReplacesTheTwoSetsByOneNewLightSetHoldingBoth) {
  // A result set with two annotations that the gathering takes, merged with set 2 (one).
  auto computed = QORMake<QORTestFullResultSet>();
  for (const char16_t* text : {u"R1", u"R2"})
    computed->CreateAnnotation()->SetRepresentation(QORTestBagRep(text, 0xA00u));
  QORBaseUnknown* result = static_cast<QORIDAKSet*>(computed.get());
  const int referencesBefore = QORTestRefCount(result);

  QORIDAKList_var list = ListOf({result, Full(2)});
  ASSERT_EQ(services->MergeResultSets(list), S_OK);
  EXPECT_EQ(made, 1);

  ASSERT_EQ(list->Count(), 1);
  QORIDAKComponent_var item;
  ASSERT_EQ(list->Item(0, item.Out()), S_OK);
  auto merged = QORQuery<QORIDAKLightSet>(item.get());
  ASSERT_TRUE(merged);
  EXPECT_FALSE(QORQuery<QORIKOVResultSet>(merged.get())) << "a plain light set, built from the text";
  EXPECT_EQ(CountOf(merged, &QORIDAKLightSet::GetDAKList), 3) << "the annotations of both sets";

  // The sets merged are left as they were, with no reference more or less.
  EXPECT_EQ(computed->Count(), 2);
  EXPECT_EQ(model.set2->Count(), 1);
  EXPECT_EQ(QORTestRefCount(result), referencesBefore);
}

// The kernel's result set holds light objects, which the gathering does not take (it takes only
// sets that answer the generation mode): rather than answer success with the result set's objects
// left out, the merge fails, names the set, and leaves the list as it was. (The merge itself raises
// no report otherwise.)
TEST_F(QORKOVResultSetServicesSets, ALightResultSetCannotBeMergedAndTheMergeSaysSo) {
  for (const bool resultFirst : {true, false}) {
    SCOPED_TRACE(resultFirst ? "result set first" : "result set second");
    QORIDAKList_var list = resultFirst ? ListOf({Result(), Full(2)}) : ListOf({Full(2), Result()});
    QORTestLogCapture log;
    EXPECT_EQ(services->MergeResultSets(list), E_FAIL);
    ASSERT_EQ(log.Reports().size(), 1u);
    EXPECT_NE(log.Reports()[0].find("BOOL IS FALSE: merge cannot gather Result"), std::string::npos)
        << log.Reports()[0];
    EXPECT_TRUE(resultFirst ? SameItems(list, {Result(), Full(2)}) : SameItems(list, {Full(2), Result()}));
    EXPECT_EQ(made, 0) << "refused before anything is written";
    EXPECT_EQ(CountOf(resultSet, &QORIDAKLightSet::GetDAKList), 2) << "the result set keeps its objects";
  }
}

TEST_F(QORKOVResultSetServicesSets, RefusedMergesLeaveTheListAsItWas) {
  // A result set the gathering takes, so that the later refusals are reached.
  auto computed = QORMake<QORTestFullResultSet>();
  computed->CreateAnnotation()->SetRepresentation(QORTestBagRep(u"R1", 0xA00u));
  QORBaseUnknown* fullResult = static_cast<QORIDAKSet*>(computed.get());
  struct Case {
    const char* name;
    std::vector<QORBaseUnknown*> items;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"two full sets", {Full(1), Full(2)}, [] {}},
      {"a light set and a full set", {lightSet.get(), Full(2)}, [] {}},
      {"three sets", {Result(), Full(1), Full(2)}, [] {}},
      {"one result set", {Result()}, [] {}},
      {"no service component",
       {fullResult, Full(2)},
       [] { QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVAnnotationProductComponent, nullptr); }},
      {"no text: the gathering fails",
       {fullResult, Full(2)},
       [] { QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKAnnotationServicesComponent, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    QORIDAKList_var list;
    ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
    for (QORBaseUnknown* item : c.items) list->Add(QORQuery<QORIDAKComponent>(item), list->Count());
    {
      QORTestLogCapture quiet;
      EXPECT_EQ(services->MergeResultSets(list), E_FAIL);
    }
    ASSERT_EQ(list->Count(), static_cast<int>(c.items.size()));
    for (int i = 0; i < list->Count(); ++i) {
      QORIDAKComponent_var item;
      ASSERT_EQ(list->Item(i, item.Out()), S_OK);
      EXPECT_TRUE(item->IsEqual(c.items[static_cast<std::size_t>(i)])) << i;
    }
    QORRegisterFullModelComponents();
    RegisterProductComponent();
  }
  EXPECT_EQ(services->MergeResultSets(nullptr), E_FAIL);
}

TEST_F(QORKOVResultSetServicesSets, AGeneratedTextReadsBackIntoALightSet) {
  int version = -1;
  QORUnicodeString text;
  ASSERT_EQ(services->GenerateXml(model.BothSets(), version, text), S_OK);
  EXPECT_GT(version, 0);
  // Plain text: a well-formed light-model document.
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;
  EXPECT_EQ(root.name, u"Kovad_Annotation");

  QORBaseUnknown_var held(lightSet.get());
  QORBaseUnknown* target = held.get();
  ASSERT_EQ(services->ParseXml(text, nullptr, &target), S_OK);
  EXPECT_EQ(target, held.get()) << "the set given is the one filled";

  // As many light objects of each kind as the document holds elements in its section.
  const std::vector<std::u16string> sections = {u"RootDAKs", u"RootViews", u"RootTTRSs",
                                                u"RootRefs", u"RootCGs",   u"RootCaps"};
  std::vector<int> written;
  for (const std::u16string& section : sections) {
    const QORTestXmlNode* node = root.Child(section);
    written.push_back(node ? static_cast<int>(node->children.size()) : -1);
  }
  EXPECT_EQ(Contents(lightSet), written);
  // Tolerance, bare, framed and set 2's annotation; the reference frame and the type-33 datum.
  EXPECT_EQ(written[0], 4);
  EXPECT_EQ(written[3], 2);
}

// A generation given a light set, which the gathering does not take, would answer success with
// that set's objects missing. A departure: every road to the generation refuses it instead, naming
// the set, and hands out nothing.
TEST_F(QORKOVResultSetServicesSets, AGenerationGivenALightSetSaysSoAndHandsOutNothing) {
  const std::string before = model.Describe();
  struct Case {
    const char* name;
    std::vector<QORBaseUnknown*> items;
    const char* report;
  };
  const std::vector<Case> cases = {
      {"result set first", {Result(), Full(1)}, "generation cannot gather Result"},
      {"result set last", {Full(1), Full(2), Result()}, "generation cannot gather Result"},
      {"a light set", {Full(2), lightSet.get()}, "generation cannot gather QORDAKLightSet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORIDAKList_var list;
    ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
    for (QORBaseUnknown* item : c.items) list->Add(QORQuery<QORIDAKComponent>(item), list->Count());
    for (QORDAKXMLMode mode : {QORDAKXMLCompressed, QORDAKXMLBase64, QORDAKXMLPlain}) {
      QORTestLogCapture log;
      QORDAKLightServices generation;
      int version = -1;
      QORUnicodeString text("untouched");
      char* buffer = nullptr;
      int length = -1;
      int compressedLength = -1;
      EXPECT_EQ(generation.GenerateXmlKOVLightModel(list, mode, version, text, &buffer, &length, &compressedLength),
                E_FAIL)
          << mode;
      EXPECT_EQ(version, -1);
      EXPECT_EQ(text, QORUnicodeString("untouched"));
      EXPECT_EQ(buffer, nullptr);
      EXPECT_EQ(length, -1);
      EXPECT_EQ(compressedLength, -1);
      ASSERT_EQ(log.Reports().size(), 1u);
      EXPECT_NE(log.Reports()[0].find(std::string("BOOL IS FALSE: ") + c.report), std::string::npos)
          << log.Reports()[0];
    }
    QORTestLogCapture log;
    int version = -1;
    QORUnicodeString text("untouched");
    EXPECT_EQ(services->GenerateXml(list, version, text), E_FAIL);
    EXPECT_EQ(text, QORUnicodeString("untouched"));
    EXPECT_TRUE(log.Reported(c.report));
    EXPECT_EQ(list->Count(), static_cast<int>(c.items.size())) << "the list is only read";
  }
  // The merge of two sets given one by one goes the same road.
  for (const bool resultFirst : {true, false}) {
    QORTestLogCapture log;
    QORDAKLightServices generation;
    int version = -1;
    QORUnicodeString text("untouched");
    auto result = QORQuery<QORIDAKSet>(Result());
    auto full = QORQuery<QORIDAKSet>(Full(1));
    EXPECT_EQ(generation.MergeAndGenerateXmlKOVLightModel(resultFirst ? result.get() : full.get(),
                                                          resultFirst ? full.get() : result.get(), QORDAKXMLPlain,
                                                          version, text, nullptr, nullptr, nullptr),
              E_FAIL);
    EXPECT_EQ(text, QORUnicodeString("untouched"));
    EXPECT_TRUE(log.Reported("generation cannot gather Result"));
  }
  EXPECT_EQ(model.Describe(), before);
  EXPECT_EQ(CountOf(resultSet, &QORIDAKLightSet::GetDAKList), 2) << "the result set keeps its objects";
}

TEST_F(QORKOVResultSetServicesSets, ParseAndGenerateRefusals) {
  int version = -1;
  QORUnicodeString text("untouched");
  EXPECT_EQ(services->GenerateXml(nullptr, version, text), E_FAIL);
  EXPECT_EQ(text, QORUnicodeString("untouched"));

  QORUnicodeString good(
      "<Kovad_Annotation Version=\"51700\" StreamVersion=\"1\"><AnnotationSet><DAKId Name=\"S\" "
      "Uuid=\"1\"/><DAKLoc Type=\"0\" Status=\"1\"/></AnnotationSet></Kovad_Annotation>");
  QORBaseUnknown* none = nullptr;
  EXPECT_EQ(services->ParseXml(good, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(services->ParseXml(good, nullptr, &none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  QORBaseUnknown* full = Full(1);
  EXPECT_EQ(services->ParseXml(good, nullptr, &full), E_FAIL) << "a full set is no light set";
  EXPECT_EQ(full, Full(1));

  // The parser's own refusals come back as they are, and leave the set empty.
  QORUnicodeString broken("<Kovad_Annotation><AnnotationSet>");
  QORBaseUnknown* target = lightSet.get();
  {
    QORTestLogCapture quiet;
    EXPECT_EQ(services->ParseXml(broken, nullptr, &target), E_FAIL);
  }
  EXPECT_EQ(Contents(lightSet), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  // A set that already holds objects is not filled over.
  QORBaseUnknown* result = Result();
  {
    QORTestLogCapture quiet;
    EXPECT_EQ(services->ParseXml(good, nullptr, &result), E_INVALIDARG);
  }
  EXPECT_EQ(Contents(resultSet)[0], 2);
  // And the text that reads goes into an empty set, with the base as its product.
  ASSERT_EQ(services->ParseXml(good, static_cast<QORIKOVSet*>(model.set1.get()), &target), S_OK);
  QORUnicodeString name;
  ASSERT_EQ(lightSet->GetName(name), S_OK);
  EXPECT_EQ(name, QORUnicodeString("S"));
  QORBaseUnknown_var product;
  ASSERT_EQ(lightSet->GetProduct(product.Out()), S_OK);
  EXPECT_TRUE(product->IsEqual(static_cast<QORIKOVSet*>(model.set1.get())));
}

}  // namespace
