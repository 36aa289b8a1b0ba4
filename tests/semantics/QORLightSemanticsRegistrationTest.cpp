// The registrations of the ISO default-specification, auxiliary-indicator, order-group,
// semantic-validity, principal/complementary-feature and failure extensions, and of the light
// failure component: metaclasses with their late types in order, one entry per interface with its
// creation function and adapter kind.
#include <gtest/gtest.h>

#include <vector>

#include "QORDAKDeclaredInterfaces.h"
#include "QOREDAKLightSetISODefaultSpecifications.h"
#include "QOREDAKLightToleranceAuxFeatIndicator.h"
#include "QOREDAKOrderGroupLight.h"
#include "QOREDAKSemanticValidityLight.h"
#include "QOREKOVLightComplementaryFeature.h"
#include "QOREKOVLightPrincipalFeature.h"
#include "QOREKRMFailurePublisherOnLightDAK.h"
#include "QOREKRMLightFailureComponent.h"
#include "QORTestLightObjects.h"
#include "QORTestRegistration.h"
#include "framework/QORFillDictionary.h"

// The adapter creation functions, by the names the host finds them under.
void* CreateTIEQORIDAKSetISODefaultSpecificationsQOREDAKLightSetISODefaultSpecifications(QORBaseUnknown*,
                                                                                         void*) noexcept;
void* CreateTIEQORIDAKToleranceAuxFeatIndicatorQOREDAKLightToleranceAuxFeatIndicator(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKOrderGroupQOREDAKOrderGroupLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKSemanticValidityQOREDAKSemanticValidityLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVComplementaryFeatureQOREKOVLightComplementaryFeature(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVPrincipalFeatureQOREKOVLightPrincipalFeature(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKRFailurePublisherQOREKRMFailurePublisherOnLightDAK(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKLightFailurePublisherQOREKRMFailurePublisherOnLightDAK(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKRMFailureComponentQOREKRMLightFailureComponent(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKLightFailureComponentQOREKRMLightFailureComponent(QORBaseUnknown*, void*) noexcept;

namespace {

using Kind = QORTypeOfClass;

TEST(QORLightSemanticsRegistrationTest, EachExtensionHasItsKindBaseAndLateTypesInOrder) {
  const QORMetaClass* base = QORBaseUnknown::MetaObject();
  // One row for each of the eight metaclasses, all with QORBaseUnknown as base. Most are data
  // extensions; the indicator is a cache extension, the validity a code extension and the failure
  // class a component. The component has the single name QORNull in its list where the extensions
  // name the objects they extend.
  const std::vector<QORTestExtensionRow> rows = {
      {QOREDAKLightSetISODefaultSpecifications::MetaObject(),
       "QOREDAKLightSetISODefaultSpecifications",
       Kind::DataExtension,
       base,
       {"QORDAKLightSet", "QORDAKResultSet"}},
      {QOREDAKLightToleranceAuxFeatIndicator::MetaObject(),
       "QOREDAKLightToleranceAuxFeatIndicator",
       Kind::CacheExtension,
       base,
       {"QORDAKLightDAK"}},
      {QOREDAKOrderGroupLight::MetaObject(), "QOREDAKOrderGroupLight", Kind::DataExtension, base, {"QORDAKLightDAK"}},
      {QOREDAKSemanticValidityLight::MetaObject(),
       "QOREDAKSemanticValidityLight",
       Kind::CodeExtension,
       base,
       {"QORDAKLightDAK", "QORDAKLightRefFrame", "QORDAKLightCG"}},
      {QOREKOVLightComplementaryFeature::MetaObject(),
       "QOREKOVLightComplementaryFeature",
       Kind::DataExtension,
       base,
       {"QORDAKLightDAK"}},
      {QOREKOVLightPrincipalFeature::MetaObject(),
       "QOREKOVLightPrincipalFeature",
       Kind::DataExtension,
       base,
       {"QORDAKLightDAK"}},
      {QOREKRMFailurePublisherOnLightDAK::MetaObject(),
       "QOREKRMFailurePublisherOnLightDAK",
       Kind::DataExtension,
       base,
       {"QORDAKLightDAK"}},
      {QOREKRMLightFailureComponent::MetaObject(), "QOREKRMLightFailureComponent", Kind::Component, base, {"QORNull"}},
  };
  for (const QORTestExtensionRow& row : rows) QORTestExpectExtensionRow(row);
}

TEST(QORLightSemanticsRegistrationTest, EachEntryHasItsCreationFunctionAndAdapterKind) {
  // Collects one expected entry for each pair of late type and interface: two for the sets, three
  // for the validity and six for annotations, 11 in all. An extension on several late types needs
  // an entry under each of them, always with the same creation function.
  std::vector<QORTestAdapterEntry> entries;
  // The field after the adapter kind holds the metaclass of the interface. It is filled in here
  // and for QORIDAKLightFailurePublisher; the other entries of this test pass nullptr.
  for (const char* lateType : {"QORDAKLightSet", "QORDAKResultSet"})
    entries.push_back(
        {lateType, IID_QORIDAKSetISODefaultSpecifications, QOREDAKLightSetISODefaultSpecifications::MetaObject(),
         &CreateTIEQORIDAKSetISODefaultSpecificationsQOREDAKLightSetISODefaultSpecifications, Kind::TieAdapter,
         QORIDAKSetISODefaultSpecifications::MetaObject(), &QORTestAsBase<QORIDAKSetISODefaultSpecifications>});
  for (const char* lateType : {"QORDAKLightDAK", "QORDAKLightRefFrame", "QORDAKLightCG"})
    entries.push_back({lateType, IID_QORIDAKSemanticValidity, QOREDAKSemanticValidityLight::MetaObject(),
                       &CreateTIEQORIDAKSemanticValidityQOREDAKSemanticValidityLight, Kind::TieAdapter, nullptr,
                       &QORTestAsBase<QORIDAKSemanticValidity>});
  // The last two entries name the same extension, QOREKRMFailurePublisherOnLightDAK, under two
  // IIDs. Each interface has a creation function of its own, so exchanging the two would be an
  // error although the extension matches.
  const std::vector<QORTestAdapterEntry> onAnnotations = {
      {"QORDAKLightDAK", IID_QORIDAKToleranceAuxFeatIndicator, QOREDAKLightToleranceAuxFeatIndicator::MetaObject(),
       &CreateTIEQORIDAKToleranceAuxFeatIndicatorQOREDAKLightToleranceAuxFeatIndicator, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORIDAKToleranceAuxFeatIndicator>},
      {"QORDAKLightDAK", IID_QORIDAKOrderGroup, QOREDAKOrderGroupLight::MetaObject(),
       &CreateTIEQORIDAKOrderGroupQOREDAKOrderGroupLight, Kind::TieAdapter, nullptr, &QORTestAsBase<QORIDAKOrderGroup>},
      {"QORDAKLightDAK", IID_QORIKOVComplementaryFeature, QOREKOVLightComplementaryFeature::MetaObject(),
       &CreateTIEQORIKOVComplementaryFeatureQOREKOVLightComplementaryFeature, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORIKOVComplementaryFeature>},
      {"QORDAKLightDAK", IID_QORIKOVPrincipalFeature, QOREKOVLightPrincipalFeature::MetaObject(),
       &CreateTIEQORIKOVPrincipalFeatureQOREKOVLightPrincipalFeature, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORIKOVPrincipalFeature>},
      {"QORDAKLightDAK", IID_QORIKRFailurePublisher, QOREKRMFailurePublisherOnLightDAK::MetaObject(),
       &CreateTIEQORIKRFailurePublisherQOREKRMFailurePublisherOnLightDAK, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORIKRFailurePublisher>},
      {"QORDAKLightDAK", IID_QORIDAKLightFailurePublisher, QOREKRMFailurePublisherOnLightDAK::MetaObject(),
       &CreateTIEQORIDAKLightFailurePublisherQOREKRMFailurePublisherOnLightDAK, Kind::TieAdapter,
       QORIDAKLightFailurePublisher::MetaObject(), &QORTestAsBase<QORIDAKLightFailurePublisher>},
  };
  entries.insert(entries.end(), onAnnotations.begin(), onAnnotations.end());
  for (const QORTestAdapterEntry& e : entries) QORTestExpectAdapterEntry(e);
}

// Covers the component apart from the extensions above, because its entries have to be checked
// against an instance of the component and not against an object that merely bears a late type
// name.
TEST(QORLightSemanticsRegistrationTest, TheLightFailureComponentIsMadeByNameAndAnswersItsEntriesItself) {
  QORBaseUnknown_var failure;
  // Fatal on failure, because the handle is dereferenced and handed to the entry checks below.
  ASSERT_EQ(QORInstantiateComponent("QOREKRMLightFailureComponent", IID_QORBaseUnknown, failure.OutVoid()), S_OK);
  ASSERT_TRUE(failure);
  // The instance reports its own class name, although its entries are listed under QORNull.
  EXPECT_STREQ(failure->IsA(), "QOREKRMLightFailureComponent");
  const std::vector<QORTestAdapterEntry> entries = {
      {"QORNull", IID_QORIKRMFailureComponent, QOREKRMLightFailureComponent::MetaObject(),
       &CreateTIEQORIKRMFailureComponentQOREKRMLightFailureComponent, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORIKRMFailureComponent>},
      {"QORNull", IID_QORIDAKLightFailureComponent, QOREKRMLightFailureComponent::MetaObject(),
       &CreateTIEQORIDAKLightFailureComponentQOREKRMLightFailureComponent, Kind::TieAdapter,
       QORIDAKLightFailureComponent::MetaObject(), &QORTestAsBase<QORIDAKLightFailureComponent>},
  };
  // The component itself goes in as the object to check. A plain object named QORNull would not
  // do, since the creation functions of this component give no adapter for it, as the end of this
  // test shows.
  for (const QORTestAdapterEntry& e : entries) QORTestExpectAdapterEntry(e, failure.get());
  // Both interfaces are the one component.
  auto kr = QORVar<QORIKRMFailureComponent>::CastTo(failure);
  // Starts from the first interface and not from the component, so the step from one interface to
  // the other is covered too.
  auto light = QORVar<QORIDAKLightFailureComponent>::CastTo(kr);
  // Both handles must be set before the identity check calls through light.
  ASSERT_TRUE(kr && light);
  EXPECT_EQ(light->IsEqual(failure), 1);
  // The adapter is the component itself: on another object there is none.
  auto other = QORMake<QORTestLateTypeObject>("QORNull");
  // The result is compared directly and not held, since a null result leaves no reference to
  // release.
  EXPECT_EQ(CreateTIEQORIKRMFailureComponentQOREKRMLightFailureComponent(other.get(), nullptr), nullptr);
  // The object bears the late type name under which the entries are registered, yet the query
  // still has to fail: matching the name is not enough when the creation function returns null.
  EXPECT_FALSE(QORQuery<QORIKRMFailureComponent>(other.get()));
}

// Adds no members to the shared fixture; it gives the tests built on it a suite name of their own.
class QORLightSemanticsObjectsTest : public QORTestLightObjectsFixture {
 protected:
};

// Checks presence and absence in one sweep. Each expected value is worked out from the late type,
// so an object that should answer an interface and does not fails the test just as one that
// answers too much.
TEST_F(QORLightSemanticsObjectsTest, OtherLightObjectsAnswerNoneOfTheAnnotationInterfaces) {
  for (const auto& [lateType, object] : OneOfEachKind()) {
    SCOPED_TRACE(lateType);
    const bool annotation = lateType == "QORDAKLightDAK";
    // Validity reaches further than the annotation interfaces. For QORDAKLightCG, annotation is
    // false and validity is true, so the first query must succeed and the six that follow must
    // fail.
    const bool validity = annotation || lateType == "QORDAKLightRefFrame" || lateType == "QORDAKLightCG";
    // The explicit bool turns the returned handle into a plain yes or no for the comparison; the
    // handle is a temporary and is gone at the end of the statement.
    EXPECT_EQ(bool(QORQuery<QORIDAKSemanticValidity>(object.get())), validity);
    EXPECT_EQ(bool(QORQuery<QORIDAKToleranceAuxFeatIndicator>(object.get())), annotation);
    EXPECT_EQ(bool(QORQuery<QORIDAKOrderGroup>(object.get())), annotation);
    EXPECT_EQ(bool(QORQuery<QORIKOVComplementaryFeature>(object.get())), annotation);
    EXPECT_EQ(bool(QORQuery<QORIKOVPrincipalFeature>(object.get())), annotation);
    EXPECT_EQ(bool(QORQuery<QORIKRFailurePublisher>(object.get())), annotation);
    EXPECT_EQ(bool(QORQuery<QORIDAKLightFailurePublisher>(object.get())), annotation);
    // This interface is registered on QORDAKResultSet as well, so the comparison with
    // QORDAKLightSet alone holds only while OneOfEachKind() yields no object of that other late
    // type. Adding one to the fixture means widening this condition.
    EXPECT_EQ(bool(QORQuery<QORIDAKSetISODefaultSpecifications>(object.get())), lateType == "QORDAKLightSet");
  }
}

}  // namespace
