/*
 * Checks that an attribute record survives a round trip by running one gtest expectation per
 * field, or per component for the vectors. Plain values go through ordinary equality, doubles
 * through their bit patterns and texts through their UTF-8 form. The expectations are non-fatal,
 * so one call reports every difference and the calling test goes on. The fields are listed by
 * hand: one added to the record goes unchecked until it is added here.
 */
#pragma once
// Two decoded attribute records compared field by field, doubles bit for bit (so that a NaN, an
// infinity or a negative zero read back counts as the value written).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <utility>

#include "QORDAKLightAttributeRecord.h"

// Failures are reported at lines of this function, so a test that compares several records needs a
// SCOPED_TRACE to tell them apart.
inline void QORTestExpectSameRecord(const QORDAKLightAttributeRecord& a, const QORDAKLightAttributeRecord& b) {
  using R = QORDAKLightAttributeRecord;
  EXPECT_EQ(a.FreeState, b.FreeState);
  EXPECT_EQ(a.ZoneType, b.ZoneType);
  EXPECT_EQ(a.PatternCount, b.PatternCount);
  EXPECT_EQ(a.Independency, b.Independency);
  EXPECT_EQ(a.StatisticalTolerancing, b.StatisticalTolerancing);
  EXPECT_EQ(a.ThreadGeometrySpecification, b.ThreadGeometrySpecification);
  EXPECT_EQ(a.Reciprocity, b.Reciprocity);
  EXPECT_EQ(a.IndividualElementControl, b.IndividualElementControl);
  EXPECT_EQ(a.AnyCrossSection, b.AnyCrossSection);
  EXPECT_EQ(a.TargetInt, b.TargetInt);
  EXPECT_EQ(a.EnvelopCondition, b.EnvelopCondition);
  EXPECT_EQ(a.CompositeInt, b.CompositeInt);
  EXPECT_EQ(a.ControledRadius, b.ControledRadius);
  EXPECT_EQ(a.MaterialCondition, b.MaterialCondition);
  EXPECT_EQ(a.DatumType, b.DatumType);
  // With ==, 0.0 and -0.0 would pass as equal though their bits are 0 and 0x8000000000000000, and
  // a NaN would differ from itself.
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  // The braced list needs pairs of one type, so only members of type double fit here.
  for (const auto& [name, field] : {std::pair{"DimensionValue", &R::DimensionValue},
                                    {"Limit1", &R::Limit1},
                                    {"Limit2", &R::Limit2},
                                    {"UnitBasis1", &R::UnitBasis1},
                                    {"UnitBasis2", &R::UnitBasis2},
                                    {"TargetDouble1", &R::TargetDouble1},
                                    {"TargetDouble2", &R::TargetDouble2},
                                    {"CompositeValue", &R::CompositeValue},
                                    {"ProjectedLength", &R::ProjectedLength},
                                    {"ShiftValue", &R::ShiftValue}})
    EXPECT_EQ(bits(a.*field), bits(b.*field)) << name << ": " << a.*field << " and " << b.*field;
  // The parentheses in (a.*field)[k] are required, because [] binds tighter than .*.
  for (const auto& [name, field] : {std::pair{"ProjectedPointA", &R::ProjectedPointA},
                                    {"ProjectedPointB", &R::ProjectedPointB},
                                    {"ShiftVectorA", &R::ShiftVectorA},
                                    {"ShiftVectorB", &R::ShiftVectorB},
                                    {"ShiftVectorC", &R::ShiftVectorC}})
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(bits((a.*field)[k]), bits((b.*field)[k]))
          << name << "[" << k << "]: " << (a.*field)[k] << " and " << (b.*field)[k];
  EXPECT_EQ(a.DimensionText.ConvertToUTF8(), b.DimensionText.ConvertToUTF8());
  EXPECT_EQ(a.DimensionStdText.ConvertToUTF8(), b.DimensionStdText.ConvertToUTF8());
  EXPECT_EQ(a.NoteText.ConvertToUTF8(), b.NoteText.ConvertToUTF8());
  EXPECT_EQ(a.Label.ConvertToUTF8(), b.Label.ConvertToUTF8());
}
