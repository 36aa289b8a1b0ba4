// The principal and complementary features of light annotations, as the kernel links them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QOREKOVLightComplementaryFeature.h"
#include "QOREKOVLightPrincipalFeature.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIKOVComplementaryFeature.h"
#include "annotations/QORIKOVPrincipalFeature.h"

namespace {

// Four annotations, found by index in the tests: 0 is the principal feature, 1 and 2 are its
// complementary features, and 3 has no links.
class QOREKOVLightPrincipalFeatureTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    for (const char* name : {"Principal", "First", "Second", "Alone"}) {
      QORIDAKLightModel_var annotation;
      ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
      // The names let a test compare a list of features by text, in order.
      ASSERT_EQ(QORQuery<QORIDAKLightObject>(annotation.get())->SetName(QORUnicodeString(name)), S_OK);
      annotations.push_back(annotation);
    }
    // The principal feature and its two complementary features, as the parser links them.
    for (int i : {1, 2}) {
      // The link is made from both ends, one call on each annotation. The tests rely on both,
      // since the complementary features are read from the principal one and the principal feature
      // from the complementary one.
      ASSERT_EQ(annotations[0]->AddComplementaryFeature(annotations[static_cast<std::size_t>(i)]), S_OK);
      ASSERT_EQ(annotations[static_cast<std::size_t>(i)]->SetPrincipalFeature(annotations[0]), S_OK);
    }
  }

  std::vector<QORIDAKLightModel_var> annotations;
  QORTestLogCapture log;
};

// Keeps the order of the list, so a comparison also checks the order in which the features were
// linked.
std::vector<std::string> Names(const QORListValQORBaseUnknown_var& list) {
  std::vector<std::string> names;
  for (const QORBaseUnknown_var& item : list) names.push_back(QORTestNameOf(item.get()));
  return names;
}

// Index 0 is asked for its complementary features and index 2 for its principal one; then each is
// asked the opposite question.
TEST_F(QOREKOVLightPrincipalFeatureTest, EachSideSeesTheOther) {
  auto principal = QORQuery<QORIKOVPrincipalFeature>(annotations[0].get());
  ASSERT_TRUE(principal);
  QORListValQORBaseUnknown_var features;
  EXPECT_EQ(principal->GetComplementaryFeatures(features), S_OK);
  EXPECT_EQ(Names(features), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(principal->IsPrincipalFeature(), 1);
  // The principal annotation answers this interface as well. Having the interface therefore says
  // nothing about the role; the query has to be asked.
  EXPECT_EQ(QORQuery<QORIKOVComplementaryFeature>(annotations[0].get())->IsComplementaryFeature(), 0);

  auto complementary = QORQuery<QORIKOVComplementaryFeature>(annotations[2].get());
  ASSERT_TRUE(complementary);
  QORBaseUnknown_var feature;
  EXPECT_EQ(complementary->GetPrincipalFeature(feature), S_OK);
  ASSERT_TRUE(feature);
  // The two pointers are of different interface types, so the object is compared by identity.
  EXPECT_EQ(feature->IsEqual(annotations[0]), 1);
  EXPECT_EQ(complementary->IsComplementaryFeature(), 1);
  EXPECT_EQ(QORQuery<QORIKOVPrincipalFeature>(annotations[2].get())->IsPrincipalFeature(), 0);
}

// Having no link is no error: the reads succeed with a null feature and an empty list, and both
// queries answer 0.
TEST_F(QOREKOVLightPrincipalFeatureTest, AnAnnotationOfNoSplitAnswersNothing) {
  auto complementary = QORQuery<QORIKOVComplementaryFeature>(annotations[3].get());
  QORBaseUnknown_var feature;
  EXPECT_EQ(complementary->GetPrincipalFeature(feature), S_OK);
  EXPECT_FALSE(feature);
  EXPECT_EQ(complementary->IsComplementaryFeature(), 0);
  auto principal = QORQuery<QORIKOVPrincipalFeature>(annotations[3].get());
  QORListValQORBaseUnknown_var features;
  EXPECT_EQ(principal->GetComplementaryFeatures(features), S_OK);
  EXPECT_TRUE(features.IsEmpty());
  EXPECT_EQ(principal->IsPrincipalFeature(), 0);
  // The fixed answers.
  EXPECT_EQ(principal->Operation1(), E_NOTIMPL);
  EXPECT_EQ(principal->PrincipalFeatureOperation3(), 0);
  EXPECT_EQ(principal->PrincipalFeatureOperation4(), 0);
  EXPECT_EQ(complementary->ComplementaryFeatureOperation2(), 0);
  // Neither the missing links nor the fixed answers, E_NOTIMPL among them, leave a report.
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QOREKOVLightPrincipalFeatureTest, AKernelReadThatFailsIsReportedAndTheQueriesAnswerFalse) {
  // Each annotation fails only in the read that its own role needs; the links made in SetUp are
  // still there.
  QORTestFail(annotations[0], "GetComplementaryFeatures");
  QORTestFail(annotations[1], "GetPrincipalFeature");
  auto principal = QORQuery<QORIKOVPrincipalFeature>(annotations[0].get());
  QORListValQORBaseUnknown_var features;
  EXPECT_EQ(principal->GetComplementaryFeatures(features), E_UNEXPECTED);
  // The query has no way to return an error, so a failed read looks the same as an annotation
  // without links. A caller who must tell them apart has to use the read itself.
  EXPECT_EQ(principal->IsPrincipalFeature(), 0);
  auto complementary = QORQuery<QORIKOVComplementaryFeature>(annotations[1].get());
  QORBaseUnknown_var feature;
  EXPECT_EQ(complementary->GetPrincipalFeature(feature), E_UNEXPECTED);
  EXPECT_EQ(complementary->IsComplementaryFeature(), 0);
  // Two direct reads and two queries give four reports: a query runs into the same failing read
  // and reports it again.
  EXPECT_EQ(log.Reports().size(), 4u);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

// The extensions are built directly on the object here, which allows an extended object of another
// kind, or none.
TEST_F(QOREKOVLightPrincipalFeatureTest, AnObjectThatIsNoLightAnnotationLeavesTheOutputs) {
  auto other = QORMake<QORTestLateTypeObject>("QORTestNotAnAnnotation");
  QOREKOVLightComplementaryFeature complementary(other.get());
  QOREKOVLightPrincipalFeature principal(other.get());
  // The outputs are filled beforehand, so it shows whether a call leaves them alone or clears
  // them.
  QORBaseUnknown_var feature(annotations[3].get());
  EXPECT_EQ(complementary.GetPrincipalFeature(feature), S_OK);
  EXPECT_EQ(feature.get(), static_cast<QORBaseUnknown*>(annotations[3].get()));
  QORListValQORBaseUnknown_var features{feature};
  EXPECT_EQ(principal.GetComplementaryFeatures(features), S_OK);
  // The one feature put in is still there: the list was neither emptied nor added to.
  EXPECT_EQ(features.Size(), 1);
  // No extended object at all.
  QOREKOVLightComplementaryFeature none(nullptr);
  // An object of the wrong kind gives S_OK, while no object at all gives E_UNEXPECTED and a
  // report.
  EXPECT_EQ(none.GetPrincipalFeature(feature), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER :  ["));
  EXPECT_EQ(none.IsComplementaryFeature(), 0);
}

}  // namespace
