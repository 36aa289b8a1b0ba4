/*
 * Checks that declared interfaces carry the expected metaclass data and that smart handles cast to
 * them by IID. The first test runs one template over a list of interfaces, comparing each
 * metaclass with a literal IID text and framework name. The second builds light and full-model
 * objects and runs a cast template over five interfaces, giving it one object that answers the
 * interface and one that does not. Both templates take the interface as a type parameter and name
 * it in their failure messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "QORDAKDeclaredInterfaces.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORMetaClass.h"
#include "fullmodel/QORFullView.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORIDAKLightView.h"

namespace {

template <class I>
void ExpectDeclared(const char* iidText, const char* frameworkName) {
  QORMetaClass* first = I::MetaObject();
  // A fatal failure returns from this helper alone, so the pointer is not used below when it is
  // null, and the calls for the other interfaces still run.
  ASSERT_NE(first, nullptr) << I::ClassName();
  // The second call must give the same pointer, because metaclasses are compared by address here
  // and in the dictionary check below.
  EXPECT_EQ(I::MetaObject(), first) << I::ClassName();
  EXPECT_STREQ(first->IsA(), I::ClassName());
  EXPECT_STREQ(first->GetFWname(), frameworkName) << I::ClassName();
  EXPECT_EQ(first->GetTypeOfClass(), QORTypeOfClass::Interface);
  EXPECT_TRUE(first->IsAKindOf("QORBaseUnknown"));
  EXPECT_EQ(QORIIDToString(first->GetIID()), iidText);
  EXPECT_EQ(QORDictionary::FindDeclaredInterface(I::ClassId()), first) << "entered in the dictionary at load";
}

TEST(QORDAKDeclaredInterfacesTest, EachHasItsIIDFrameworkNameAndOneMetaclass) {
  ExpectDeclared<QORIDAKView>("{83AC740F-1500-11D4-949B-0004AC96129F}", "QORDAKInterfaces");
  ExpectDeclared<QORIDAKEdgeOfUndefinedShape>("{AD11A121-48F1-4209-850A-10858E0DBCAF}", "QORDAKInterfaces");
  ExpectDeclared<QORIKOVServicesContainers>("{D7D71F77-A47B-48D8-B06C-9B61C2793BAB}", "QORDAKInterfaces");
  ExpectDeclared<QORIKOVResultSet>("{AE101DCE-A5FE-451D-A4DF-469BA2D384E7}", "QORDAKInterfaces");
  ExpectDeclared<QORIDAKToleranceZone>("{0A519AE4-3E9F-11D3-A92B-006094B99C4B}", "QORDAKInterfaces");
  ExpectDeclared<QORIDAKSetISODefaultSpecifications>("{E4673DBB-D57D-49D4-A34E-4F508130CBF3}", "QORDAKInterfaces");
  ExpectDeclared<QORIKOVHyperlinksManager>("{14749421-7CFF-46FE-99F4-978095DF8D1D}", "QORDAKInterfaces");
  ExpectDeclared<QORIDAKLightFailurePublisher>("{6B9B97C6-E94B-4EC9-A1FC-83AA67EF6067}", "QORDAKLightInterfaces");
  ExpectDeclared<QORIDAKLightFailureComponent>("{4658EF04-D648-4C08-B4C6-F3F063679FA9}", "QORDAKLightInterfaces");
  ExpectDeclared<QORIKOVHyperlinksSetCompExtLinks>("{C01734F8-95BF-4319-B253-102620E57A0D}", "QORDAKLightInterfaces");
  ExpectDeclared<QORIDAKLightDefaultSpecifications>("{2B702813-62E9-4431-B1EF-AB337138DE4E}", "QORDAKLightInterfaces");
  ExpectDeclared<QORIDAKSetTextContent>("{C67FBC9A-7BD5-4285-9765-DD942EEBB4E6}", "QORDAKLightInterfaces");
  ExpectDeclared<QORIDAKLightSet>("{66664499-6EA0-41CF-9582-10E11DE95351}", "QORDAKLightInterfaces");
  ExpectDeclared<QORIDAKLightRGE>("{7D6B6C20-F73C-4092-A982-C370A35690F8}", "QORDAKLightInterfaces");
}

// The handle of I cast from an object seen only as its base: the object itself as I when it
// answers I, else none.
template <class I>
void ExpectCast(QORBaseUnknown* answers, QORBaseUnknown* answersNot) {
  SCOPED_TRACE(I::ClassName());
  const QORVar<I> cast = QORVar<I>::CastTo(answers);
  ASSERT_TRUE(cast);
  EXPECT_TRUE(cast->IsEqual(answers));
  void* asked = nullptr;
  ASSERT_EQ(answers->QueryInterface(I::ClassId(), &asked), S_OK);
  // The reference that QueryInterface gave belongs to the caller. Adopt takes it over without
  // adding one, so the handle's end balances the call.
  const auto held = QORVar<I>::Adopt(static_cast<I*>(asked));
  EXPECT_EQ(cast.get(), held.get()) << "the interface of the declared IID";
  EXPECT_FALSE(QORVar<I>::CastTo(answersNot));
  EXPECT_FALSE(QORVar<I>::CastTo(nullptr));
}

TEST(QORDAKDeclaredInterfacesTest, SmartHandleCastsAskForTheDeclaredInterface) {
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  QORIDAKLightView_var view;
  // The view is made inside the set, so the set has to exist first.
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  auto rge = QORMake<QORDAKLightRGE>();
  // A full-model object answers the hyperlinks manager once it has a hidden text.
  auto full = QORMake<QORFullView>();
  full->SetHiddenText(QORUnicodeString(u"hidden"));

  // Both are passed on as plain base pointers, so a cast can succeed only by asking the object.
  // The light view serves as the object that does not answer in four of the five calls.
  QORBaseUnknown* lightSet = set.get();
  QORBaseUnknown* lightView = view.get();
  ExpectCast<QORIDAKSetISODefaultSpecifications>(lightSet, lightView);
  ExpectCast<QORIKOVHyperlinksManager>(static_cast<QORIKOVHyperlinksManager*>(full.get()), lightView);
  ExpectCast<QORIDAKLightSet>(lightSet, lightView);
  ExpectCast<QORIDAKLightRGE>(static_cast<QORIDAKLightRGE*>(rge.get()), lightSet);
  ExpectCast<QORIDAKLightDefaultSpecifications>(lightSet, lightView);
}

}  // namespace
