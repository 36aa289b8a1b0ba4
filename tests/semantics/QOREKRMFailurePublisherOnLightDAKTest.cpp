// The failures attached to light annotations, and the light failure component.
#include <gtest/gtest.h>

#include "QOREKRMFailurePublisherOnLightDAK.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "failures/QORIDAKLightFailureComponent.h"
#include "failures/QORIDAKLightFailurePublisher.h"
#include "failures/QORIKRFailurePublisher.h"
#include "failures/QORIKRMFailureComponent.h"
#include "framework/QORFillDictionary.h"

namespace {

// A value of 0 and an empty text are not set at all, so the default arguments give the component
// as it was created. A failed creation is recorded and returns null, hence the checks before each
// setter.
QORIKRMFailureComponent_var MakeFailure(int value = 0, const char* text = "") {
  QORIKRMFailureComponent_var failure;
  EXPECT_EQ(QORInstantiateComponent("QOREKRMLightFailureComponent", IID_QORIKRMFailureComponent, failure.OutVoid()),
            S_OK);
  if (failure && value) failure->SetFailureInt(value);
  if (failure && *text) failure->SetFailureText(QORUnicodeString(text));
  return failure;
}

int IntOf(QORIKRMFailureComponent* failure) {
  // Starts at -1, so a read that leaves the value alone is not mistaken for a failure numbered 0.
  int value = -1;
  failure->GetFailureInt(value);
  return value;
}

// One annotation seen through two publisher interfaces, both of which attach failures to it; the
// listing goes through publisher.
class QOREKRMFailurePublisherOnLightDAKTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
    publisher = QORQuery<QORIKRFailurePublisher>(annotation.get());
    lightPublisher = QORQuery<QORIDAKLightFailurePublisher>(annotation.get());
    ASSERT_TRUE(publisher && lightPublisher);
  }

  QORIDAKLightModel_var annotation;
  QORIKRFailurePublisher_var publisher;
  QORIDAKLightFailurePublisher_var lightPublisher;
  QORTestLogCapture log;
};

TEST_F(QOREKRMFailurePublisherOnLightDAKTest, FailuresAreListedInTheOrderAttachedDuplicatesIncluded) {
  // Without failures the caller's list is emptied.
  QORListValQORIKRMFailureComponent_var listed{MakeFailure(9)};
  EXPECT_EQ(publisher->GetFailureComponents(listed), S_OK);
  EXPECT_TRUE(listed.IsEmpty());

  auto first = MakeFailure(1);
  auto second = MakeFailure(2);
  EXPECT_EQ(publisher->AddFailureComponent(first), S_OK);
  // The same component a second time: attaching does not look for duplicates, and each call adds
  // an entry.
  EXPECT_EQ(publisher->AddFailureComponent(first), S_OK);
  QORBaseUnknown_var handler(static_cast<QORBaseUnknown*>(second.get()));
  // This interface takes any object and has to find the failure component in it, while the other
  // takes the component directly.
  EXPECT_EQ(lightPublisher->AddFailureHandler(handler), S_OK);
  // Filled again before listing: three entries afterwards, not four, show that the list is
  // replaced.
  listed = {MakeFailure(9)};
  EXPECT_EQ(publisher->GetFailureComponents(listed), S_OK);
  ASSERT_EQ(listed.Size(), 3);
  EXPECT_EQ(listed[1].get(), first.get());
  EXPECT_EQ(listed[2].get(), first.get());
  EXPECT_EQ(IntOf(listed[3]), 2);
  // Both interfaces are one extension: what one attaches, the other's owner lists.
  EXPECT_EQ(QORQuery<QORIDAKLightFailurePublisher>(publisher.get())->IsEqual(annotation), 1);
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QOREKRMFailurePublisherOnLightDAKTest, NullHandlersAndObjectsThatAreNoFailuresAreRefused) {
  QORIKRMFailureComponent_var none;
  EXPECT_EQ(publisher->AddFailureComponent(none), E_UNEXPECTED);
  QORBaseUnknown_var nothing;
  EXPECT_EQ(lightPublisher->AddFailureHandler(nothing), E_UNEXPECTED);
  // A valid object that is no failure component, as opposed to the two null handlers above.
  QORBaseUnknown_var notAFailure(static_cast<QORBaseUnknown*>(annotation.get()));
  EXPECT_EQ(lightPublisher->AddFailureHandler(notAFailure), E_UNEXPECTED);
  // One report for each refused call. The annotation gives the same "NULL handler" text as a real
  // null, so the report does not tell the two apart.
  ASSERT_EQ(log.Reports().size(), 3u);
  for (const std::string& report : log.Reports())
    EXPECT_NE(report.find("ON POINTER : NULL handler"), std::string::npos);
  QORListValQORIKRMFailureComponent_var listed;
  EXPECT_EQ(publisher->GetFailureComponents(listed), S_OK);
  // None of the refused handlers was attached.
  EXPECT_TRUE(listed.IsEmpty());
  // The unnamed operations.
  EXPECT_EQ(publisher->Operation1(), E_NOTIMPL);
  EXPECT_EQ(publisher->Operation3(), E_NOTIMPL);
}

// The publisher holds a reference to each failure for as long as the annotation lives, and gives
// it back when the annotation goes.
TEST_F(QOREKRMFailurePublisherOnLightDAKTest, AttachedFailuresGoWithTheAnnotation) {
  auto failure = MakeFailure(3);
  ASSERT_EQ(publisher->AddFailureComponent(failure), S_OK);
  failure->AddRef();
  // AddRef followed by Release leaves the count as it was and returns it: one reference is the
  // test's and one is the publisher's.
  EXPECT_EQ(failure->Release(), 2u);
  // Each of these three pointers can keep the annotation alive, so all have to be dropped, and the
  // set it was created in is reset as well.
  publisher = nullptr;
  lightPublisher = nullptr;
  annotation = nullptr;
  set->Reset();
  failure->AddRef();
  // Down from 2 to 1: only the test's reference is left. A 2 here would mean that the annotation
  // or its list still exists.
  EXPECT_EQ(failure->Release(), 1u);
}

TEST(QOREKRMLightFailureComponentTest, AComponentMadeByNameStartsEmptyAndKeepsWhatIsSet) {
  QORIDAKLightFailureComponent_var failure;
  ASSERT_EQ(
      QORInstantiateComponent("QOREKRMLightFailureComponent", IID_QORIDAKLightFailureComponent, failure.OutVoid()),
      S_OK);
  ASSERT_TRUE(failure);
  // Both start with something other than the expected 0 and empty text, so the getters must really
  // write them.
  int value = -1;
  QORUnicodeString text("not read");
  EXPECT_EQ(failure->GetFailureInt(value), S_OK);
  EXPECT_EQ(failure->GetFailureText(text), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(text.IsEmpty());
  // A negative number has to come back with its sign.
  EXPECT_EQ(failure->SetFailureInt(-42), S_OK);
  EXPECT_EQ(failure->SetFailureText(QORUnicodeString(u"Pièce \u00e9")), S_OK);
  // Read back through the other interface of the same component.
  auto kr = QORQuery<QORIKRMFailureComponent>(failure.get());
  // The second interface must see the values set through the first, which shows that both read the
  // same data.
  ASSERT_TRUE(kr);
  EXPECT_EQ(kr->GetFailureInt(value), S_OK);
  EXPECT_EQ(kr->GetFailureText(text), S_OK);
  EXPECT_EQ(value, -42);
  EXPECT_EQ(text, QORUnicodeString(u"Pièce \u00e9"));
}

// Callers cannot use this to find duplicates: the answer is 0 even for a component compared with
// itself.
TEST(QOREKRMLightFailureComponentTest, IsSameFailureIsNeverTrueAndSaysSo) {
  QORTestLogCapture log;
  QORIKRMFailureComponent_var failure = MakeFailure(5, "x");
  // The twin has the same number and text, so equal content does not change the answer either.
  QORIKRMFailureComponent_var twin = MakeFailure(5, "x");
  EXPECT_EQ(failure->IsSameFailure(failure), 0);
  EXPECT_EQ(failure->IsSameFailure(twin), 0);
  EXPECT_EQ(failure->IsSameFailure(nullptr), 0);
  // Every one of the three calls reports, the null one included.
  ASSERT_EQ(log.Reports().size(), 3u);
  // The report keeps the first 40 characters of its text, after an empty kind.
  EXPECT_NE(log.Reports()[0].find("FAILED : IsSameFailure is not implemented for Lig ["), std::string::npos)
      << log.Reports()[0];
}

}  // namespace
