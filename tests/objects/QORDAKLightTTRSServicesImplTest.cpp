// The TTRS services of light models: a TTRS's class name and kind, the annotations that use a TTRS
// (through their TTRS or, for a reference frame, its axis system), and the TTRS and annotations
// that stand on a constructed geometry, all found through the document of the set's product.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "QORTestLightObjects.h"
#include "QORTestPartDocument.h"
#include "annotations/QORIDAKList.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORMetaClass.h"
#include "framework/QORMsgCatalog.h"
#include "fullmodel/QORFullGeometry.h"
#include "ttrs/QORIDAKTTRSServices.h"
#include "ttrs/QORIKOVTTRSServices.h"
#include "ttrs/QORITTRSList.h"

namespace {

// The catalog of the class names, which the host ships: one of the test's own, in place before any
// test asks it.
[[maybe_unused]] const bool g_catalog = [] {
  const std::filesystem::path dir = std::filesystem::path(QOR_TEST_BINARY_DIR) / "msgcatalog-ttrs";
  std::filesystem::create_directories(dir);
  // Written aside and renamed into place: test processes running side by side each read a whole file.
  const std::filesystem::path aside = dir / ("QORDAKLightBase.QORNls." + std::to_string(getpid()));
  {
    // The inner block closes the stream before the rename, so the file is complete when it gets
    // its final name.
    std::ofstream out(aside);
    // The key that ends in the dot serves a class without a digit. The loop adds the keys for
    // digits 1 to 7.
    out << "TTRS.Class. = \"Complex\";\n";
    for (int digit = 1; digit <= 7; ++digit) out << "TTRS.Class." << digit << " = \"Class " << digit << "\";\n";
  }
  // The process id in the temporary name keeps parallel writers apart, and the rename replaces a
  // catalog that is already there.
  std::filesystem::rename(aside, dir / "QORDAKLightBase.QORNls");
  QORMsgCatalog::AddSearchDirectory(dir.string());
  // The value itself has no use; it gives the constant an initializer, which makes the lambda run
  // along with the program's other globals.
  return true;
}();

// A TTRS of the full frameworks that tells its class and whether it is composed of TTRS.
class QORTestClassTTRS final : public QORITTRS {
 public:
  QORTestClassTTRS(int ttrsClass, bool composed) : m_class(ttrsClass), m_composed(composed) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // Checked first, since the steps below write through the pointer.
    if (!out) return E_INVALIDARG;
    // The class's own interface is tried first, and what it does not cover goes on to the base
    // class.
    if (QORAnswerInterfaces<QORTestClassTTRS, QORITTRS>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetTTRSClass(int* ttrsClass) override {
    if (!ttrsClass) return E_INVALIDARG;
    *ttrsClass = m_class;
    return S_OK;
  }
  int IsComposedOfTTRS() override { return m_composed ? 1 : 0; }

 private:
  int m_class;
  bool m_composed;
  // Private, so outside code can neither delete the object nor put it on the stack; its life is
  // left to the reference count.
  ~QORTestClassTTRS() override = default;
};

// A constructed geometry whose late type is a kind of "QORModelForSubElement".
class QORTestSubElementGeometry final : public QORFullGeometry {
 public:
  // The metaclass is registered on the first call and kept in a static. Its parent is looked up by
  // name, and that link makes the late type a kind of the model class without deriving from it in
  // C++.
  QORMetaClass* GetMetaObject() const override {
    static QORMetaClass* meta =
        fct_RetrieveMetaObject("QORTestSubElementGeometry", QORTypeOfClass::Component,
                               fct_FindMetaObject("QORModelForSubElement"), "QORTestSubElementGeometry", "QORTests", 0);
    return meta;
  }

 private:
  ~QORTestSubElementGeometry() override = default;
};

using Names_t = std::vector<std::string>;

// Builds a small model with both service interfaces over it. T1 references G1; A1 uses T1 once and
// A2 uses it twice; A3 uses T2; F1 uses T2 and has T1 as its axis system. The tests compare
// results by these names.
class QORDAKLightTTRSServicesImplTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    // The two calls make two separate components, one reached through each interface.
    ASSERT_EQ(QORInstantiateComponent("QORDAKLightTTRSServicesImpl", IID_QORIKOVTTRSServices, kov.OutVoid()), S_OK);
    ASSERT_EQ(QORInstantiateComponent("QORDAKLightTTRSServicesImpl", IID_QORIDAKTTRSServices, dak.OutVoid()), S_OK);
    document = QORMake<QORTestPartDocument>();
    product = QORMake<QORTestDocumentProduct>(document.get());
    // The services go from a light TTRS to its set, then to the product and its document, which
    // must list the set again. Both this link and the entry in the document are needed for a
    // search to find anything.
    ASSERT_EQ(set->SetProduct(product.get()), S_OK);
    document->sets.emplace_back(set.get());

    t1 = Named<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, "T1");
    t2 = Named<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, "T2");
    g1 = Named<QORIDAKLightCG>(&QORDAKLightContainer::CreateLightCG, "G1");
    g2 = Named<QORIDAKLightCG>(&QORDAKLightContainer::CreateLightCG, "G2");
    // The number is the geometry's place among the constructed geometries of the set, counted from
    // 1. G1 was created first, so 1 means G1; the TTRS link ids below count the same way.
    ASSERT_EQ(t1->SetReferencedCGs(QORRawCollint{1}), S_OK);
    auto a1 = Named<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "A1");
    auto a2 = Named<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "A2");
    auto a3 = Named<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "A3");
    ASSERT_EQ(a1->AddTTRSLinkID(1), S_OK);
    ASSERT_EQ(a2->AddTTRSLinkID(1), S_OK);
    // The repeated link is intended: A2 has to turn up twice in the results for T1.
    ASSERT_EQ(a2->AddTTRSLinkID(1), S_OK);
    ASSERT_EQ(a3->AddTTRSLinkID(2), S_OK);
    auto frame = Named<QORIDAKLightRefFrame>(&QORDAKLightContainer::CreateLightRefFrame, "F1");
    ASSERT_EQ(frame->AddTTRSLinkID(2), S_OK);
    // The frame's link goes to T2 but its axis system is T1, so it must be found for either one.
    ASSERT_EQ(frame->SetAxisSystemTTRS(t1.get()), S_OK);
  }

  // Takes the container's creating member function as a pointer, so one helper serves each kind of
  // object. It uses EXPECT because a function that returns a value cannot contain GoogleTest's
  // ASSERT macros.
  template <class Object, class Create>
  QORVar<Object> Named(Create create, const char* name) {
    QORVar<Object> object;
    EXPECT_EQ(((*container).*create)(object.Out(), set.get()), S_OK);
    EXPECT_EQ(QORQuery<QORIDAKLightObject>(object.get())->SetName(QORUnicodeString(name)), S_OK);
    return object;
  }
  static QORITTRS_var AsTTRS(QORBaseUnknown* object) { return QORQuery<QORITTRS>(object); }

  // Asks through one interface while OfGeometry asks through the other, so tests that use both
  // helpers cover both.
  Names_t UsingTTRS(QORBaseUnknown* ttrs) {
    QORIDAKList_var list;
    EXPECT_EQ(kov->GetDAKsUsingTTRS(AsTTRS(ttrs), list.Out()), S_OK);
    return QORTestNames(list.get());
  }
  Names_t OfGeometry(QORBaseUnknown* geometry) {
    QORITTRSList_var list;
    EXPECT_EQ(dak->GetTTRSOfGeometry(geometry, list.Out()), S_OK);
    return QORTestNames(list.get());
  }

  QORIKOVTTRSServices_var kov;
  QORIDAKTTRSServices_var dak;
  QORTestPartDocument_var document;
  QORVar<QORTestDocumentProduct> product;
  QORIDAKLightTTRS_var t1, t2;
  QORIDAKLightCG_var g1, g2;
};

struct ClassCase {
  int code;
  const char* name;
};

// The base fixture takes no parameter, so the parameter interface is mixed in here and the whole
// model is set up again for each row.
class QORDAKLightTTRSServicesClassName : public QORDAKLightTTRSServicesImplTest,
                                         public testing::WithParamInterface<ClassCase> {};

TEST_P(QORDAKLightTTRSServicesClassName, IsTheCatalogTextOfTheClassDigit) {
  auto ttrs = QORMake<QORTestClassTTRS>(GetParam().code, false);
  // The preset text shows that the name is replaced and not appended to.
  QORUnicodeString name("before");
  EXPECT_EQ(kov->GetTTRSClassName(ttrs.get(), name), S_OK);
  EXPECT_EQ(name.ConvertToUTF8(), GetParam().name);
}

// The class code is not the catalog digit: codes 0 to 5 read digits 1, 3, 2, 6, 5 and 7. Code 1,
// for example, reads the key ending in 3 and gives "Class 3". A code outside that range reads the
// key without a digit and gives "Complex".
INSTANTIATE_TEST_SUITE_P(Codes, QORDAKLightTTRSServicesClassName,
                         testing::Values(ClassCase{0, "Class 1"}, ClassCase{1, "Class 3"}, ClassCase{2, "Class 2"},
                                         ClassCase{3, "Class 6"}, ClassCase{4, "Class 5"}, ClassCase{5, "Class 7"},
                                         ClassCase{6, "Complex"}, ClassCase{-1, "Complex"}, ClassCase{99, "Complex"}));

TEST_F(QORDAKLightTTRSServicesImplTest, ALightTTRSIsASupportOfTheClassWithoutDigit) {
  QORUnicodeString name;
  EXPECT_EQ(dak->GetTTRSClassName(AsTTRS(t1), name), S_OK);
  EXPECT_EQ(name.ConvertToUTF8(), "Complex");
  QORUnicodeString kind;
  EXPECT_EQ(dak->GetTTRSKind(AsTTRS(t1), kind), S_OK);
  EXPECT_EQ(kind.ConvertToUTF8(), "Support");
  // Class 0 with the composed flag set: the flag decides between "Node" and "Support", not the
  // class code.
  auto composed = QORMake<QORTestClassTTRS>(0, true);
  EXPECT_EQ(kov->GetTTRSKind(composed.get(), kind), S_OK);
  EXPECT_EQ(kind.ConvertToUTF8(), "Node");
  EXPECT_EQ(kov->GetTTRSKind(nullptr, kind), E_FAIL);
  EXPECT_EQ(kov->GetTTRSClassName(nullptr, name), E_FAIL);
}

TEST_F(QORDAKLightTTRSServicesImplTest, TheAnnotationsUsingATTRSIncludeTheFramesOfThatAxisSystemOncePerUse) {
  // The set lists its reference frames before its annotations; A2 uses T1 twice; F1 stands on T2
  // and has T1 as axis system.
  EXPECT_EQ(UsingTTRS(t1), (Names_t{"F1", "A1", "A2", "A2"}));
  EXPECT_EQ(UsingTTRS(t2), (Names_t{"F1", "A3"}));
  EXPECT_EQ(document->options, (std::array<int, 4>{1, 0, 0, 0}));
  // The second entries answer the same.
  QORIDAKList_var list;
  EXPECT_EQ(kov->GetDAKsUsingTTRSOperation11(AsTTRS(t2), list.Out()), S_OK);
  EXPECT_EQ(QORTestNames(list.get()), (Names_t{"F1", "A3"}));
  QORIDAKList_var other;
  EXPECT_EQ(dak->GetDAKsUsingTTRSOperation10(AsTTRS(t2), other.Out()), S_OK);
  EXPECT_EQ(QORTestNames(other.get()), (Names_t{"F1", "A3"}));
}

TEST_F(QORDAKLightTTRSServicesImplTest, WhatIsFoundGoesAfterWhatTheListHeld) {
  QORIDAKList_var list;
  ASSERT_EQ(kov->GetDAKsUsingTTRS(AsTTRS(t2), list.Out()), S_OK);
  // A second pointer to the same list, with no reference of its own; the handle stays the owner.
  QORIDAKList* held = list.get();
  ASSERT_EQ(kov->GetDAKsUsingTTRS(AsTTRS(t1), &held), S_OK);
  EXPECT_EQ(held, list.get());
  // F1 is there twice because each search appends its own finds and does not look for names
  // already in the list.
  EXPECT_EQ(QORTestNames(list.get()), (Names_t{"F1", "A3", "F1", "A1", "A2", "A2"}));
  EXPECT_EQ(kov->GetDAKsUsingTTRS(nullptr, &held), E_FAIL);
  EXPECT_EQ(kov->GetDAKsUsingTTRS(AsTTRS(t1), nullptr), E_FAIL);
}

TEST_F(QORDAKLightTTRSServicesImplTest, NoDocumentSetsMeansNothingFound) {
  // The chain from TTRS to document is cut at one place after another: a document that lists no
  // sets, a product without a document, then a set without a product. Each time the search
  // succeeds with an empty list.
  document->listsSets = false;
  EXPECT_EQ(UsingTTRS(t1), Names_t{});
  EXPECT_EQ(OfGeometry(g1), Names_t{});
  document->listsSets = true;
  auto orphan = QORMake<QORTestDocumentProduct>(nullptr);
  ASSERT_EQ(set->SetProduct(orphan.get()), S_OK);
  EXPECT_EQ(UsingTTRS(t1), Names_t{});
  ASSERT_EQ(set->SetProduct(nullptr), S_OK);
  EXPECT_EQ(UsingTTRS(t1), Names_t{});
  // A TTRS of no light model has no document to search.
  auto full = QORMake<QORTestClassTTRS>(1, false);
  EXPECT_EQ(UsingTTRS(full.get()), Names_t{});
}

TEST_F(QORDAKLightTTRSServicesImplTest, TheTTRSOfAGeometryAreThoseThatReferenceIt) {
  EXPECT_EQ(OfGeometry(g1), Names_t{"T1"});
  EXPECT_EQ(OfGeometry(g2), Names_t{}) << "referenced by no TTRS";
  // T2 now references G2 once and G1 twice. It must still appear once for G1, unlike an
  // annotation, which is listed once per use.
  ASSERT_EQ(t2->SetReferencedCGs(QORRawCollint{2, 1, 1}), S_OK);
  EXPECT_EQ(OfGeometry(g1), (Names_t{"T1", "T2"})) << "each TTRS once";
  // Makes this one method of T1 fail, so the search has to go on to T2 instead of giving up.
  QORTestFail(t1.get(), "GetReferencedCGs");
  EXPECT_EQ(OfGeometry(g1), Names_t{"T2"}) << "a TTRS that cannot be read is passed over";
}

TEST_F(QORDAKLightTTRSServicesImplTest, OnlyAConstructedGeometryThatIsNoSubElementHasTTRS) {
  auto subElement = QORMake<QORTestSubElementGeometry>();
  // Makes sure that the object does answer the geometry interface, so the refusal below comes from
  // its late type.
  ASSERT_TRUE(QORQuery<QORIKOVGeometry>(subElement.get()));
  QORITTRSList* list = nullptr;
  EXPECT_EQ(kov->GetTTRSOfGeometry(subElement.get(), &list), E_FAIL);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(kov->GetTTRSOfGeometry(t1.get(), &list), E_FAIL) << "no constructed geometry";
  EXPECT_EQ(kov->GetTTRSOfGeometry(nullptr, &list), E_FAIL);
  EXPECT_EQ(kov->GetTTRSOfGeometry(g1.get(), nullptr), E_FAIL);
  QORIDAKList* annotations = nullptr;
  EXPECT_EQ(kov->GetDAKsOfGeometry(subElement.get(), &annotations, 0), E_FAIL);
  EXPECT_EQ(annotations, nullptr) << "the list made for the call is dropped";
  EXPECT_EQ(kov->GetDAKsOfGeometry(g1.get(), nullptr, 0), E_FAIL);
}

TEST_F(QORDAKLightTTRSServicesImplTest, TheAnnotationsOfAGeometryAreThoseUsingItsTTRSInTTRSOrder) {
  ASSERT_EQ(t2->SetReferencedCGs(QORRawCollint{1}), S_OK);
  QORIDAKList_var list;
  EXPECT_EQ(dak->GetDAKsOfGeometry(g1.get(), list.Out(), 0), S_OK);
  // G1 leads to T1 and then T2. T1 gives F1, A1, A2, A2 and T2 gives F1, A3; the two results are
  // joined in that order with duplicates kept.
  EXPECT_EQ(QORTestNames(list.get()), (Names_t{"F1", "A1", "A2", "A2", "F1", "A3"}));
  // No TTRS on the geometry: an empty list made for the call, and the answer of the TTRS search.
  QORIDAKList_var none;
  EXPECT_EQ(dak->GetDAKsOfGeometry(g2.get(), none.Out(), 0), S_OK);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Count(), 0);
  // A list passed in stays the caller's, also when the search fails.
  auto subElement = QORMake<QORTestSubElementGeometry>();
  // Lends the list without giving up the handle's reference, so a release by the failing call
  // would leave the handle with a dead object.
  QORIDAKList* held = none.get();
  EXPECT_EQ(dak->GetDAKsOfGeometry(subElement.get(), &held, 0), E_FAIL);
  EXPECT_EQ(held, none.get());
}

TEST_F(QORDAKLightTTRSServicesImplTest, TheFixedAnswersOfTheUnnamedSlots) {
  // The answers are not uniform: Operation22 succeeds while the other slots checked here report
  // that they are not implemented.
  EXPECT_EQ(kov->Operation4(), E_NOTIMPL);
  EXPECT_EQ(kov->Operation21(), E_NOTIMPL);
  EXPECT_EQ(kov->Operation22(), S_OK);
  EXPECT_EQ(kov->Operation30(), E_NOTIMPL);
  EXPECT_EQ(dak->Operation9(), E_NOTIMPL);
  EXPECT_EQ(dak->Operation20(), E_NOTIMPL);
  EXPECT_TRUE(dak->IsEqual(QORQuery<QORIKOVTTRSServices>(dak.get()).get())) << "one component, two interfaces";
}

}  // namespace
