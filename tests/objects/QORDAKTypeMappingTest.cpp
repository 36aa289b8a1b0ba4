/*
 * Checks the two-way mapping between 16-bit annotation codes and pairs of a type IID and a family
 * IID. A table keyed by code drives the first test, which goes from code to pair and back again.
 * The other tests cover the lifetime of the returned pointers, codes without an entry, null
 * arguments and the preset that decides the result for an unknown pair. The table is constant and
 * the tests share nothing else, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "QORDAKTypeMapping.h"
#include "annotations/QORDAKAnnotationIIDs.h"

namespace {

// Holds addresses and not copies, which works because the IIDs it points to live as long as the
// program.
struct Pair {
  const IID* type;
  const IID* family;
};

// The table as the annotation interfaces library names it, independent of the module's copies.
const std::map<std::uint16_t, Pair>& ExpectedTable() {
  // Built on the first call and shared afterwards. A map silently drops a repeated key, so a code
  // entered twice by mistake shows up only in the size check of the first test.
  static const std::map<std::uint16_t, Pair> table = {
      {1, {&IID_QORIDAKText, &IID_QORIDAKNonSemantic}},
      {2, {&IID_QORIDAKFlagNote, &IID_QORIDAKNonSemantic}},
      {3, {&IID_QORIDAKNonSemanticType3, &IID_QORIDAKNonSemantic}},
      {4, {&IID_QORIDAKNonSemanticType4, &IID_QORIDAKNonSemantic}},
      {29, {&IID_QORIDAKRoughness, &IID_QORIDAKNonSemantic}},
      {30, {&IID_QORIDAKNoa, &IID_QORIDAKNonSemantic}},
      {31, {&IID_QORIDAKNonSemanticType31, &IID_QORIDAKNonSemantic}},
      {34, {&IID_QORIDAKNonSemanticDimension, &IID_QORIDAKNonSemantic}},
      {35, {&IID_QORIDAKNonSemanticType35, &IID_QORIDAKNonSemantic}},
      {36, {&IID_QORIDAKNonSemanticType36, &IID_QORIDAKNonSemantic}},
      {56, {&IID_QORIDAKTransitionSpecification, &IID_QORIDAKNonSemantic}},
      {5, {&IID_QORIDAKDatumSimple, &IID_QORIDAKDatum}},
      {6, {&IID_QORIDAKDatumTarget, &IID_QORIDAKDatum}},
      {32, {&IID_QORIDAKReferenceFrame, &IID_QORIDAKDatum}},
      {33, {&IID_QORIDAKDatumType33, &IID_QORIDAKDatum}},
      {7, {&IID_QORIDAKTruePosition, &IID_QORIDAKPosition}},
      {8, {&IID_QORIDAKConcentricity, &IID_QORIDAKPosition}},
      {9, {&IID_QORIDAKSymmetry, &IID_QORIDAKPosition}},
      {10, {&IID_QORIDAKPositionOfAnyLine, &IID_QORIDAKPosition}},
      {11, {&IID_QORIDAKPositionOfASurface, &IID_QORIDAKPosition}},
      {12, {&IID_QORIDAKLinearDimension, &IID_QORIDAKDimension}},
      {13, {&IID_QORIDAKAngularDimension, &IID_QORIDAKDimension}},
      {14, {&IID_QORIDAKSecondLinearDim, &IID_QORIDAKDimension}},
      {15, {&IID_QORIDAKChamferDimension, &IID_QORIDAKDimension}},
      {16, {&IID_QORIDAKBasicDim, &IID_QORIDAKDimension}},
      {37, {&IID_QORIDAKOrientedAngularDimension, &IID_QORIDAKDimension}},
      {38, {&IID_QORIDAKOrientedLinearDimension, &IID_QORIDAKDimension}},
      {17, {&IID_QORIDAKTotalRunOut, &IID_QORIDAKRunOut}},
      {18, {&IID_QORIDAKCircularRunOut, &IID_QORIDAKRunOut}},
      {19, {&IID_QORIDAKParallelism, &IID_QORIDAKOrientation}},
      {20, {&IID_QORIDAKPerpendicularity, &IID_QORIDAKOrientation}},
      {21, {&IID_QORIDAKAngularity, &IID_QORIDAKOrientation}},
      {22, {&IID_QORIDAKStraightness, &IID_QORIDAKForm}},
      {23, {&IID_QORIDAKFlatness, &IID_QORIDAKForm}},
      {24, {&IID_QORIDAKCircularity, &IID_QORIDAKForm}},
      {25, {&IID_QORIDAKCylindricity, &IID_QORIDAKForm}},
      {26, {&IID_QORIDAKProfileOfAnyLine, &IID_QORIDAKForm}},
      {27, {&IID_QORIDAKProfileOfASurface, &IID_QORIDAKForm}},
      {28, {&IID_QORIDAKPatternTruePos, &IID_QORIDAKForm}},
      {40, {&IID_QORIDAKGeometryType40, &IID_QORIDAKGeometry}},
      {41, {&IID_QORIDAKGeometryType41, &IID_QORIDAKGeometry}},
      {42, {&IID_QORIDAKGeometryType42, &IID_QORIDAKGeometry}},
      {43, {&IID_QORIDAKGeometryType43, &IID_QORIDAKGeometry}},
      {44, {&IID_QORIDAKGeometryType44, &IID_QORIDAKGeometry}},
      {45, {&IID_QORIDAKGeometryType45, &IID_QORIDAKGeometry}},
      {46, {&IID_QORIDAKGeometryType46, &IID_QORIDAKGeometry}},
      {54, {&IID_QORIKOVExtendedCylinder, &IID_QORIDAKGeometry}},
      {51, {&IID_QORIDAKRestrictedArea, &IID_QORIDAKRestrictedArea}},
  };
  return table;
}

// Built from its text instead of taken by name. It is the same IID that the declared interfaces
// test expects for QORIDAKEdgeOfUndefinedShape.
constexpr IID kEdgeOfUndefinedShape = QORMakeIID("{AD11A121-48F1-4209-850A-10858E0DBCAF}");

TEST(QORDAKTypeMappingTest, EveryAssignedCodeGivesItsPairAndThePairGivesTheCodeBack) {
  // Works on a copy, because the shared table is constant and one more entry is added next.
  auto expected = ExpectedTable();
  expected.emplace(55, Pair{&kEdgeOfUndefinedShape, &IID_QORIDAKNonSemantic});
  // The table has 48 entries, and code 55 makes 49. This catches a row that was lost or entered
  // under a code already in use.
  ASSERT_EQ(expected.size(), 49u);
  for (const auto& [code, pair] : expected) {
    const IID* type = nullptr;
    const IID* family = nullptr;
    ASSERT_EQ(QORDAKTypeMapping::GetTypeMapping(code, &type, &family), S_OK) << code;
    ASSERT_NE(type, nullptr) << code;
    ASSERT_NE(family, nullptr) << code;
    // Compares the IIDs by value, since the mapping may hand out its own copy instead of the
    // object named in the table.
    EXPECT_EQ(*type, *pair.type) << code;
    EXPECT_EQ(*family, *pair.family) << code;
    // No entry has code 0, so a match can come only from a written result. A preset of 0 also
    // makes an unknown pair fail instead of passing unnoticed.
    std::uint16_t back = 0;
    EXPECT_EQ(QORDAKTypeMapping::GetTypeMapping(pair.type, pair.family, back), S_OK) << code;
    EXPECT_EQ(back, code);
  }
}

TEST(QORDAKTypeMappingTest, TheMappingHandsOutProcessLifetimeConstants) {
  const IID* first = nullptr;
  const IID* family = nullptr;
  const IID* second = nullptr;
  ASSERT_EQ(QORDAKTypeMapping::GetTypeMapping(23, &first, &family), S_OK);
  ASSERT_EQ(QORDAKTypeMapping::GetTypeMapping(23, &second, &family), S_OK);
  // Here the addresses count: callers may keep the pointer, so a second call must not give a
  // different object.
  EXPECT_EQ(first, second);
  // The three that belong to the interfaces library are its own objects.
  const IID* area = nullptr;
  ASSERT_EQ(QORDAKTypeMapping::GetTypeMapping(51, &area, &family), S_OK);
  EXPECT_EQ(area, &IID_QORIDAKRestrictedArea);
}

TEST(QORDAKTypeMappingTest, CodesOutsideTheTableLeaveTheOutputsAndSucceed) {
  // Covers the gaps between assigned codes, 57 just above the highest one, 66, which is the
  // unknown type code, and 65535, the largest value that fits.
  std::set<int> unassigned = {0, 39, 47, 48, 49, 50, 52, 53, 57, 66, 65535};
  for (int code : unassigned) {
    // One output starts null and the other does not, so writing either a null or a default value
    // would be noticed.
    const IID* type = nullptr;
    const IID* family = &IID_QORIDAKForm;  // a preset survives
    EXPECT_EQ(QORDAKTypeMapping::GetTypeMapping(static_cast<std::uint16_t>(code), &type, &family), S_OK) << code;
    EXPECT_EQ(type, nullptr) << code;
    EXPECT_EQ(family, &IID_QORIDAKForm) << code;
  }
}

TEST(QORDAKTypeMappingTest, NullOutputsFailBeforeTheCodeIsLookedAt) {
  const IID* type = nullptr;
  const IID* family = nullptr;
  // Code 23 is assigned while 0 and 57 are not. Unassigned codes succeed when both outputs are
  // given, so the same failure for all three shows that the null check comes first.
  for (std::uint16_t code : {0, 23, 57}) {
    EXPECT_EQ(QORDAKTypeMapping::GetTypeMapping(code, &type, nullptr), E_FAIL) << code;
    EXPECT_EQ(QORDAKTypeMapping::GetTypeMapping(code, nullptr, &family), E_FAIL) << code;
  }
  // The failing calls must not have filled in the one output that was valid.
  EXPECT_EQ(type, nullptr);
  EXPECT_EQ(family, nullptr);
  // A non-zero preset would let an unknown pair succeed, so the failures below come from the null
  // arguments alone. The preset must also survive them.
  std::uint16_t code = 9;
  EXPECT_EQ(QORDAKTypeMapping::GetTypeMapping(nullptr, &IID_QORIDAKForm, code), E_FAIL);
  EXPECT_EQ(QORDAKTypeMapping::GetTypeMapping(&IID_QORIDAKFlatness, nullptr, code), E_FAIL);
  EXPECT_EQ(code, 9);
}

TEST(QORDAKTypeMappingTest, UnknownPairsAreDecidedByThePresetCode) {
  struct Case {
    const char* what;
    const IID* type;
    const IID* family;
    // The code argument is both input and output: its value before the call decides what happens
    // to a pair that is not in the table.
    std::uint16_t preset;
    HRESULT result;
    std::uint16_t code;
  };
  // Flatness under the datum family is not in the table. With preset 0 the call fails and leaves
  // 0; with preset 7 it succeeds and leaves 7. Under its own family, form, the pair is found and
  // 23 replaces the 7.
  const Case cases[] = {
      {"a known type under the wrong family, preset 0", &IID_QORIDAKFlatness, &IID_QORIDAKDatum, 0, E_FAIL, 0},
      {"a known type under the wrong family, preset 7", &IID_QORIDAKFlatness, &IID_QORIDAKDatum, 7, S_OK, 7},
      {"a family is not a type of itself", &IID_QORIDAKDatum, &IID_QORIDAKDatum, 0, E_FAIL, 0},
      {"a family the table does not know", &IID_QORIDAKFlatness, &IID_QORIDAKFlagNote, 0, E_FAIL, 0},
      {"the restricted area is its own family", &IID_QORIDAKRestrictedArea, &IID_QORIDAKRestrictedArea, 0, S_OK, 51},
      {"the reference frame is a datum", &IID_QORIDAKReferenceFrame, &IID_QORIDAKDatum, 0, S_OK, 32},
      {"the extended cylinder is a geometry", &IID_QORIKOVExtendedCylinder, &IID_QORIDAKGeometry, 0, S_OK, 54},
      {"a found pair replaces the preset", &IID_QORIDAKFlatness, &IID_QORIDAKForm, 7, S_OK, 23},
  };
  for (const auto& c : cases) {
    std::uint16_t code = c.preset;
    EXPECT_EQ(QORDAKTypeMapping::GetTypeMapping(c.type, c.family, code), c.result) << c.what;
    EXPECT_EQ(code, c.code) << c.what;
  }
  // The value lies outside the table, so it cannot be mistaken for an assigned code.
  EXPECT_EQ(QORDAKUnknownTypeCode, 66);
}

}  // namespace
