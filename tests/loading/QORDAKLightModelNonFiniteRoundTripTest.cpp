// A full model holding NaN and infinities wherever a double is written (annotation values, the
// tolerance zone's values, the unit basis, a dimension's limits and value), generated as the
// light-model XML and loaded back: every one comes back as it was, and so does everything else.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "QORAnnotationReadings.h"
#include "QORDAKTypeMapping.h"
#include "QOREDAKLightModelItf.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestRoundTrip.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"

namespace {

// Builds four annotations in a full set, sends them through generation and loading, and compares
// the two sides in two ways. What QORReadAnnotation can read is compared as text, and what it does
// not show is taken from the record that the loaded annotation decoded. The index in built, in the
// loaded list and in Record has to mean the same annotation, so the order of creation matters.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// NaN is unequal to itself under ==, so a pair of NaNs is accepted explicitly. Infinities go
// through ==, which tells the signs apart: inf against -inf is false, as is NaN against a number.
bool Same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The members set and built describe the original, light and annotations the loaded side. A test
// has to load light and read its annotation list before it calls Record, which indexes that list
// without a check.
class QORNonFiniteRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
  }
  // Unregisters in the reverse order of SetUp. The framework calls it after a failed ASSERT too,
  // so an aborted test leaves no registration behind.
  void TearDown() override {
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }

  QORFullAnnotation* Make(const char16_t* name, const IID& type, const IID& family,
                          std::initializer_list<IID> answered) {
    // The number is worked out before the new element is added, so size is still the index of the
    // annotation being made: the four get 0x100, 0x110, 0x120 and 0x130.
    return built.emplace_back(QORTestNamedAnnotation(*set, QORUnicodeString(name), type, family, answered, name,
                                                     0x100u + 0x10u * static_cast<std::uint32_t>(built.size())));
  }

  // The record the loaded annotation at `index` decoded from its attribute string.
  const QORDAKLightAttributeRecord* Record(int index) {
    // The tolerance zone interface is just the road to the extension, and the dimension at index 1
    // is reached by it as well. A null result means that there is no extension, so callers check
    // it. The returned address outlasts this local, which is why light has to stay alive while the
    // record is read.
    auto zone = QORVar<QORIDAKToleranceZone>::CastTo(annotations->Item(index));
    auto* extension = QORSysDynamicCast<QOREDAKLightModelItf>(zone);
    return extension ? &extension->GetRecord() : nullptr;
  }

  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  std::vector<QORFullAnnotation*> built;
  QORIDAKLightSet_var light;
  const QORLightRawList* annotations = nullptr;
  QORTestLogCapture log;
};

TEST_F(QORNonFiniteRoundTrip, NaNAndInfinitiesComeBackWhereverTheyStand) {
  QORFullAnnotation* position =
      Make(u"Position.1", IID_QORIDAKTruePosition, IID_QORIDAKPosition,
           {IID_QORIDAKToleranceZone, IID_QORIDAKCompositeTolerance, IID_QORIDAKProjectedToleranceZone,
            IID_QORIDAKShiftedProfileTolerance, IID_QORIDAKFreeState, IID_QORIDAKToleranceUnitBasisValue});
  position->SetToleranceValue(kNaN);
  position->SetZoneType(2);
  position->SetComposite(kInf, 2);
  // Finite numbers stand among the special ones, so a value dropped or shifted within the string
  // would land in the wrong slot and be noticed.
  position->SetProjectedZone({kNaN, -kInf, 1.5}, {kInf, 0.25, kNaN}, -kInf);
  position->SetShiftedProfile(kNaN, {kInf, 1, 2}, {3, -kInf, 4}, {5, 6, kNaN});
  position->SetFreeState(1);
  position->SetUnitBasis(-kInf, kNaN);
  QORFullAnnotation* dimension =
      Make(u"Dimension.1", IID_QORIDAKLinearDimension, IID_QORIDAKDimension, {IID_QORIDAKDimensionLimits});
  dimension->SetLimits(kNaN, kInf);
  dimension->SetDimensionValue(-kInf);
  QORFullAnnotation* flatness = Make(u"Flatness.1", IID_QORIDAKFlatness, IID_QORIDAKForm, {IID_QORIDAKToleranceZone});
  flatness->SetToleranceValue(kInf);
  // An ordinary value beside the others, to show that the special ones do not disturb it.
  QORFullAnnotation* plain = Make(u"Flatness.2", IID_QORIDAKFlatness, IID_QORIDAKForm, {IID_QORIDAKToleranceZone});
  plain->SetToleranceValue(0.05);

  QORUnicodeString text;
  QORTestXmlNode document;
  ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndLoad(set.get(), text, document, light));
  ASSERT_EQ(light->GetDAKList(&annotations), S_OK);
  ASSERT_NE(annotations, nullptr);
  // Guards the loop below, which uses an index of built on the loaded list.
  ASSERT_EQ(annotations->Count(), static_cast<int>(built.size()));

  // Every reading of every annotation, values as text ("nan", "inf", "-inf") included.
  for (std::size_t i = 0; i < built.size(); ++i) {
    QORBaseUnknown* full = static_cast<QORIDAKComponent*>(built[i]);
    SCOPED_TRACE(i);
    const auto expected = QORReadAnnotation(full, full);
    // Only the second argument, the object being read, differs from the call above, so the two
    // results can be compared pair by pair.
    const auto got = QORReadAnnotation(full, annotations->Item(static_cast<int>(i)));
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k].second, expected[k].second) << got[k].first;
  }

  // The values no reading shows, from the decoded attribute strings.
  const QORDAKLightAttributeRecord* tolerance = Record(0);
  ASSERT_NE(tolerance, nullptr);
  EXPECT_TRUE(Same(tolerance->CompositeValue, kInf));
  EXPECT_EQ(tolerance->CompositeInt, 2);
  // These arrays repeat the arguments given to SetProjectedZone and SetShiftedProfile, in the same
  // order.
  const double projectedA[3] = {kNaN, -kInf, 1.5};
  const double projectedB[3] = {kInf, 0.25, kNaN};
  const double shiftA[3] = {kInf, 1, 2};
  const double shiftB[3] = {3, -kInf, 4};
  const double shiftC[3] = {5, 6, kNaN};
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(Same(tolerance->ProjectedPointA[k], projectedA[k])) << k;
    EXPECT_TRUE(Same(tolerance->ProjectedPointB[k], projectedB[k])) << k;
    EXPECT_TRUE(Same(tolerance->ShiftVectorA[k], shiftA[k])) << k;
    EXPECT_TRUE(Same(tolerance->ShiftVectorB[k], shiftB[k])) << k;
    EXPECT_TRUE(Same(tolerance->ShiftVectorC[k], shiftC[k])) << k;
  }
  EXPECT_TRUE(Same(tolerance->ProjectedLength, -kInf));
  EXPECT_TRUE(Same(tolerance->ShiftValue, kNaN));
  EXPECT_EQ(tolerance->FreeState, 1);
  EXPECT_TRUE(Same(tolerance->UnitBasis1, -kInf));
  EXPECT_TRUE(Same(tolerance->UnitBasis2, kNaN));
  const QORDAKLightAttributeRecord* limits = Record(1);
  ASSERT_NE(limits, nullptr);
  EXPECT_TRUE(Same(limits->Limit1, kNaN));
  EXPECT_TRUE(Same(limits->Limit2, kInf));
  EXPECT_TRUE(Same(limits->DimensionValue, -kInf));
  EXPECT_TRUE(log.Reports().empty()) << log.Reports().front();
}

}  // namespace
