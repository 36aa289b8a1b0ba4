// The identifier services of light objects: the identifier of a light object is its UUId text, and
// the object of an identifier is looked up among the annotations and reference frames of the sets
// a document lists.
#include <gtest/gtest.h>

#include <string>

#include "QORLightKOVIDServices.h"
#include "QORTestLightObjects.h"
#include "QORTestPartDocument.h"
#include "annotations/QORIDAKIDServices.h"
#include "annotations/QORIKOVIDServices.h"

namespace {

// The fixture's set is not listed by the document until a test adds it to document->sets, so each
// test decides which sets a search can see and in what order.
class QORLightKOVIDServicesTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    // The services are made by name through the component framework, so these tests depend on the
    // registration as well as on the code. A fatal failure here keeps the test body from running
    // on an empty pointer.
    ASSERT_EQ(QORInstantiateComponent("QORLightKOVIDServices", IID_QORIKOVIDServices, services.OutVoid()), S_OK);
    ASSERT_TRUE(services);
    document = QORMake<QORTestPartDocument>();
  }

  // A light object of the fixture's set (or of `inSet`) with a name and a UUId.
  template <class Object, class Create>
  QORVar<Object> Make(Create create, const char* name, const char* uuid, QORIDAKLightSet* inSet = nullptr) {
    QORVar<Object> object;
    // The creation method comes in as a member pointer of the container, which lets one helper
    // make every kind used here.
    EXPECT_EQ(((*container).*create)(object.Out(), inSet ? inSet : set.get()), S_OK);
    auto light = QORQuery<QORIDAKLightObject>(object.get());
    EXPECT_EQ(light->SetName(QORUnicodeString(name)), S_OK);
    EXPECT_EQ(light->SetUUId(QORUnicodeString(uuid)), S_OK);
    return object;
  }

  // The name of the object found for an identifier, "-" when the search fails.
  std::string Find(const char* identifier) {
    QORUnicodeString text(identifier);
    // The pointer starts as a non-null dummy, so the null check after a failure proves that the
    // search itself cleared it.
    void* found = reinterpret_cast<void*>(1);
    const HRESULT hr = services->FindObjectFromID(text, static_cast<QORBaseUnknown*>(document.get()), &found);
    if (FAILED(hr)) {
      EXPECT_EQ(found, nullptr);
      return "-";
    }
    auto object = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(found));
    return QORTestNameOf(object.get());
  }

  QORIKOVIDServices_var services;
  QORTestPartDocument_var document;
  // Holds the further sets a test makes until the fixture is destroyed.
  std::vector<QORIDAKLightSet_var> extraSets;
};

TEST_F(QORLightKOVIDServicesTest, TheIdentifierOfALightObjectIsItsUUId) {
  auto annotation = Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "Datum.A", "1");
  // A text already stands in the variable, so the comparison shows that GetID replaces it and does
  // not append to it.
  QORUnicodeString identifier("before");
  EXPECT_EQ(services->GetID(annotation.get(), identifier), S_OK);
  EXPECT_EQ(identifier, QORUnicodeString("1"));

  // Through the other interface of the same component.
  auto dak = QORQuery<QORIDAKIDServices>(services.get());
  ASSERT_TRUE(dak);
  auto view = Make<QORIDAKLightView>(&QORDAKLightContainer::CreateLightView, "Front", "77");
  EXPECT_EQ(dak->GetID(view.get(), identifier), S_OK);
  EXPECT_EQ(identifier, QORUnicodeString("77"));
  EXPECT_EQ(services->Operation1(), E_FAIL);
  EXPECT_EQ(services->Operation2(), E_FAIL);
  EXPECT_EQ(services->Operation3(), E_FAIL);
}

TEST_F(QORLightKOVIDServicesTest, NoIdentifierLeavesTheCallersTextAsItWas) {
  auto annotation = Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "Datum.A", "1");
  // Three ways to have no identifier follow: no object, an object that has only the late type's
  // name, and a light object whose UUId read is made to fail.
  QORTestFail(annotation.get(), "GetUUId");
  auto plain = QORMake<QORTestLateTypeObject>("QORDAKLightDAK");
  QORUnicodeString identifier("before");
  EXPECT_EQ(services->GetID(nullptr, identifier), E_FAIL);
  EXPECT_EQ(services->GetID(plain.get(), identifier), E_FAIL);
  EXPECT_EQ(services->GetID(annotation.get(), identifier), E_FAIL);
  EXPECT_EQ(identifier, QORUnicodeString("before"));
}

TEST_F(QORLightKOVIDServicesTest, AnEmptyIdentifierOrNoDocumentFindsNothingWithoutAskingTheDocument) {
  // The set is listed and holds an object, so the empty results below cannot come from an empty
  // document.
  document->sets.emplace_back(set.get());
  Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "Datum.A", "1");
  EXPECT_EQ(Find(""), "-");
  // The count of 0 shows that the empty identifier is refused before the document is asked for its
  // sets.
  EXPECT_EQ(document->listings, 0);
  QORUnicodeString one("1");
  void* found = reinterpret_cast<void*>(1);
  EXPECT_EQ(services->FindObjectFromID(one, nullptr, &found), E_FAIL);
  EXPECT_EQ(found, nullptr);
  // It bears a document's type name but cannot list sets, so the search fails just as it does for
  // null.
  auto notADocument = QORMake<QORTestLateTypeObject>("QORDocument");
  EXPECT_EQ(services->FindObjectFromID(one, notADocument.get(), &found), E_FAIL);
  document->listsSets = false;
  EXPECT_EQ(Find("1"), "-");
  // The refused request is the first one counted in this test, because the earlier calls ended
  // before any listing.
  EXPECT_EQ(document->listings, 1);
}

TEST_F(QORLightKOVIDServicesTest, OnlyAnnotationsAndReferenceFramesAreFound) {
  document->sets.emplace_back(set.get());
  Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "Datum.A", "11");
  Make<QORIDAKLightRefFrame>(&QORDAKLightContainer::CreateLightRefFrame, "Frame.1", "12");
  Make<QORIDAKLightView>(&QORDAKLightContainer::CreateLightView, "Front", "13");
  Make<QORIDAKLightCapture>(&QORDAKLightContainer::CreateLightCapture, "Capture.1", "14");
  Make<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, "TTRS.1", "15");
  Make<QORIDAKLightCG>(&QORDAKLightContainer::CreateLightCG, "Plane.1", "16");
  // Identifiers 13 to 16 do exist in the set, but on kinds the search leaves out. 17 belongs to
  // nothing, and 1 is only the beginning of the others, so it shows that whole texts are compared.
  const struct {
    const char* identifier;
    const char* found;
  } cases[] = {{"11", "Datum.A"}, {"12", "Frame.1"}, {"13", "-"}, {"14", "-"},
               {"15", "-"},       {"16", "-"},       {"17", "-"}, {"1", "-"}};
  for (const auto& c : cases) EXPECT_EQ(Find(c.identifier), c.found) << c.identifier;
  // The listing must be requested with the first option at 1 and the other three at 0.
  EXPECT_EQ(document->options, (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(QORLightKOVIDServicesTest, TheObjectOfTheLastSetThatHoldsTheIdentifierIsFound) {
  QORIDAKLightSet_var second;
  ASSERT_EQ(container->CreateLightSet(second.Out(), nullptr), S_OK);
  extraSets.push_back(second);
  // A set of no light model and an item that is no set are passed over.
  document->sets.emplace_back(QORMake<QORTestLateTypeObject>("QORDAKSet").get());
  document->sets.emplace_back(set.get());
  document->sets.emplace_back(second.get());
  Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "First.A", "5");
  Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "First.B", "5");
  // Three annotations now share the identifier 5. The walk meets First.A in the first set and goes
  // on to the next set, where Second.A replaces it as the result.
  Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "Second.A", "5", second);
  EXPECT_EQ(Find("5"), "Second.A");
  // Within a set, the first match ends its walk.
  document->sets.pop_back();
  EXPECT_EQ(Find("5"), "First.A");
}

TEST_F(QORLightKOVIDServicesTest, AnObjectWhoseUUIdCannotBeReadIsPassedOver) {
  document->sets.emplace_back(set.get());
  // The unreadable annotation is made first with the same UUId. If a failed read ended the walk or
  // counted as a match, Readable would not be returned.
  auto unreadable = Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "Unreadable", "8");
  Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "Readable", "8");
  QORTestFail(unreadable.get(), "GetUUId");
  EXPECT_EQ(Find("8"), "Readable");
}

TEST_F(QORLightKOVIDServicesTest, TheCreatorMakesANewComponentEachTime) {
  QORIDAKIDServices_var first;
  QORIDAKIDServices_var second;
  ASSERT_EQ(QORInstantiateComponent("QORLightKOVIDServices", IID_QORIDAKIDServices, first.OutVoid()), S_OK);
  ASSERT_EQ(QORInstantiateComponent("QORLightKOVIDServices", IID_QORIDAKIDServices, second.OutVoid()), S_OK);
  // Two requests must not hand out one shared instance, and IsEqual compares the components behind
  // the two interfaces.
  EXPECT_FALSE(first->IsEqual(second.get()));
}

}  // namespace
