// The attribute-string reader on the texts its grammar is about, and on hostile text.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "QORDAKLightAttributeReader.h"
#include "QORDAKLightServices.h"
#include "QORTestAttributeRecord.h"
#include "QORTestLocale.h"

namespace {

using Reader = QORDAKLightAttributeReader;

struct Decoded {
  QORDAKLightAttributeRecord record;
  QORDAKLightBehaviorType behaviour = QORDAKLightBehaviorUnknown;
};

Decoded Decode(unsigned short type, const std::u16string& text, bool localized = true) {
  Decoded decoded;
  QORDAKLightServices services;
  decoded.behaviour = Reader::Decode(type, QORUnicodeString(text), decoded.record, localized ? &services : nullptr);
  return decoded;
}

std::string Utf8(const QORUnicodeString& text) { return text.ConvertToUTF8(); }

std::vector<std::string> Utf8(const QORListValQORUnicodeString& list) {
  std::vector<std::string> out;
  for (const QORUnicodeString& item : list) out.push_back(item.ConvertToUTF8());
  return out;
}

void ExpectVector(const double (&actual)[3], double x, double y, double z) {
  EXPECT_EQ(actual[0], x);
  EXPECT_EQ(actual[1], y);
  EXPECT_EQ(actual[2], z);
}

const std::u16string kPositionTolerance =
    u"2^1^0^1^1^3@#1@#0.5@#2@#0@#0@#0@#1@#1@#1@#10@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;0!0.1;0.2";

TEST(QORDAKLightAttributeReader, TypeCodeGroups) {
  std::vector<int> tolerance, dimension, datum, note;
  for (int code = 0; code <= 70; ++code) {
    switch (Reader::GroupOf(static_cast<unsigned short>(code))) {
      case Reader::Group::Tolerance:
        tolerance.push_back(code);
        break;
      case Reader::Group::Dimension:
        dimension.push_back(code);
        break;
      case Reader::Group::Datum:
        datum.push_back(code);
        break;
      case Reader::Group::Note:
        note.push_back(code);
        break;
      case Reader::Group::None:
        break;
    }
  }
  EXPECT_EQ(tolerance, (std::vector<int>{7, 8, 9, 10, 11, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
  EXPECT_EQ(dimension, (std::vector<int>{12, 13, 14, 15, 16, 34}));
  EXPECT_EQ(datum, (std::vector<int>{5, 6, 33}));
  EXPECT_EQ(note, (std::vector<int>{1, 2, 30}));
}

TEST(QORDAKLightAttributeReader, PositionToleranceWithEveryModifier) {
  const Decoded d = Decode(7, kPositionTolerance);
  const QORDAKLightAttributeRecord& r = d.record;
  EXPECT_EQ(r.ThreadGeometrySpecification, 2);
  EXPECT_EQ(r.Reciprocity, 1);
  EXPECT_EQ(r.StatisticalTolerancing, 0);
  EXPECT_EQ(r.AnyCrossSection, 1);
  EXPECT_EQ(r.IndividualElementControl, 1);
  EXPECT_EQ(r.ZoneType, 3);
  EXPECT_EQ(r.MaterialCondition, 1);
  EXPECT_EQ(r.CompositeValue, 0.5);
  EXPECT_EQ(r.CompositeInt, 2);
  ExpectVector(r.ProjectedPointA, 0, 0, 0);
  ExpectVector(r.ProjectedPointB, 1, 1, 1);
  EXPECT_EQ(r.ProjectedLength, 10);
  EXPECT_EQ(r.FreeState, 0);
  EXPECT_EQ(r.UnitBasis1, 0.1);
  EXPECT_EQ(r.UnitBasis2, 0.2);
  EXPECT_EQ(d.behaviour, QORDAKLightBehaviorTolerance);
}

TEST(QORDAKLightAttributeReader, ToleranceWithoutUnitBasisLeavesTheBehaviourAlone) {
  const std::u16string text = kPositionTolerance.substr(0, kPositionTolerance.find(u'!'));
  const Decoded d = Decode(7, text);
  EXPECT_EQ(d.behaviour, QORDAKLightBehaviorUnknown);
  EXPECT_EQ(d.record.UnitBasis1, 0.0);
  EXPECT_EQ(d.record.UnitBasis2, 0.0);
  EXPECT_EQ(d.record.FreeState, 0);
}

TEST(QORDAKLightAttributeReader, ZoneSectionEndingBeforeItsLastTokenKeepsWhatHadItsSeparator) {
  // No ";" behind the last "@#": vector C cannot be completed.
  const Decoded d = Decode(7, u"0^0^0^0^0^3@#1@#0.5@#2@#1@#2@#3@#4@#5@#6@#7@#8@#9@#10@#11@#12@#13@#14@#15@#16@#17");
  const QORDAKLightAttributeRecord& r = d.record;
  EXPECT_EQ(r.ZoneType, 3);
  ExpectVector(r.ProjectedPointA, 1, 2, 3);
  ExpectVector(r.ProjectedPointB, 4, 5, 6);
  EXPECT_EQ(r.ProjectedLength, 7);
  EXPECT_EQ(r.ShiftValue, 8);
  ExpectVector(r.ShiftVectorA, 9, 10, 11);
  ExpectVector(r.ShiftVectorB, 12, 13, 14);
  ExpectVector(r.ShiftVectorC, 0, 0, 0);
  // A vector with only some of its components is not stored.
  const Decoded partial = Decode(7, u"0^0^0^0^0^3@#1@#0.5@#2@#1@#2@#3@#4@#5");
  ExpectVector(partial.record.ProjectedPointA, 1, 2, 3);
  ExpectVector(partial.record.ProjectedPointB, 0, 0, 0);
}

TEST(QORDAKLightAttributeReader, TokensAreTakenByPosition) {
  // A text without the reciprocity and statistical slots: its values land in the wrong fields,
  // which is why the writer always writes every slot.
  const Decoded d = Decode(7, u"0^1^2^3@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;1");
  EXPECT_EQ(d.record.Reciprocity, 1);
  EXPECT_EQ(d.record.StatisticalTolerancing, 2);
  EXPECT_EQ(d.record.AnyCrossSection, 0);
  EXPECT_EQ(d.record.IndividualElementControl, 0);
  EXPECT_EQ(d.record.ZoneType, 3);
}

TEST(QORDAKLightAttributeReader, ToleranceWithoutZoneSection) {
  EXPECT_EQ(Decode(22, u"").record.ZoneType, 1);
  const Decoded d = Decode(22, u"1^0^1^0^2^4;2");
  EXPECT_EQ(d.record.ZoneType, 4);
  EXPECT_EQ(d.record.FreeState, 2);
  EXPECT_EQ(d.record.IndividualElementControl, 2);
}

struct DimensionCase {
  const char* name;
  std::u16string text;
  double limit1, limit2, value;
  const char* dimensionText;
  const char* standardText;
  int pattern;
};

class QORDAKLightAttributeReaderDimension : public testing::TestWithParam<DimensionCase> {};

TEST_P(QORDAKLightAttributeReaderDimension, ReadsTheValuePart) {
  const DimensionCase& c = GetParam();
  const Decoded d = Decode(12, c.text);
  EXPECT_EQ(d.record.Limit1, c.limit1);
  EXPECT_EQ(d.record.Limit2, c.limit2);
  EXPECT_EQ(d.record.DimensionValue, c.value);
  EXPECT_EQ(Utf8(d.record.DimensionText), c.dimensionText);
  EXPECT_EQ(Utf8(d.record.DimensionStdText), c.standardText);
  EXPECT_EQ(d.record.PatternCount, c.pattern);
  EXPECT_EQ(d.behaviour, c.pattern != 0 ? QORDAKLightBehaviorPatternDimension : QORDAKLightBehaviorUnknown);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, QORDAKLightAttributeReaderDimension,
    testing::Values(
        DimensionCase{"limits_and_value", u"0.1;0.2;25", 0.1, 0.2, 25, "", "", 0},
        DimensionCase{"text_then_pattern", u"0;0;25;Max;3", 0, 0, 25, "Max", "", 3},
        DimensionCase{"pattern", u"0;0;25!3", 0, 0, 25, "", "", 3},
        DimensionCase{"standard", u"0;0;25#ISO", 0, 0, 25, "", "ISO", 0},
        DimensionCase{"third_semicolon_selects_the_text", u"0;0;25#ISO;2", 0, 0, 25, "2", "", 0},
        DimensionCase{"standard_with_its_value", u"0;0;25#ISO#x", 0, 0, 25, "", "ISO#x", 0},
        DimensionCase{"url_part_is_no_standard", u"0;0;25#x&u1", 0, 0, 25, "", "", 0},
        DimensionCase{"end_mark_ends_the_text", u"0;0;25;Max#x&$)#x&u1", 0, 0, 25, "Max", "", 0},
        DimensionCase{"end_mark_before_a_pointing_part", u"0;0;25;Max#x&$):4:", 0, 0, 25, "Max", "", 0},
        // Departures: the text token does not swallow what the writer adds behind the
        // text. A trailing "!count" that is an integer and a trailing "#standard#value"
        // whose value is a number are split off; the plain grammar keeps them in the text.
        DimensionCase{"departure_text_splits_off_standard_and_pattern", u"0;0;25;Max#ISO#7!3", 0, 0, 25, "Max", "ISO#7",
                      3},
        DimensionCase{"departure_text_splits_off_a_pattern", u"0;0;25;Max#ISO#x!3", 0, 0, 25, "Max#ISO#x", "", 3},
        DimensionCase{"departure_text_splits_off_a_standard", u"0;0;25;Max#ISO 286#0.025", 0, 0, 25, "Max",
                      "ISO 286#0.025", 0},
        DimensionCase{"text_ending_in_no_count_stays_whole", u"0;0;25;Max!x", 0, 0, 25, "Max!x", "", 0},
        DimensionCase{"text_with_one_hash_stays_whole", u"0;0;25;No#5", 0, 0, 25, "No#5", "", 0},
        DimensionCase{"empty_text_then_pattern", u"0;0;25;!4", 0, 0, 25, "", "", 4},
        // Departure: without a text, the pattern count is split off the standard.
        DimensionCase{"departure_standard_splits_off_a_pattern", u"0;0;25#ISO#x!3", 0, 0, 25, "", "ISO#x", 3},
        // Departure: the value part ends where the URL part begins (no end mark).
        DimensionCase{"departure_text_ends_at_the_url_part", u"0;0;25;Max#x&u1", 0, 0, 25, "Max", "", 0},
        // A URL holding the value part's separators changes nothing.
        DimensionCase{"url_with_separators", u"0;0;25#x&$)#x&http://h/p;a=1!2^3#4:5", 0, 0, 25, "", "", 0},
        // The forms earlier versions of this module wrote, pattern before standard.
        DimensionCase{"pattern_before_standard", u"0;0;25!3#ISO#x", 0, 0, 25, "", "ISO#x", 3},
        DimensionCase{"text_pattern_standard", u"0;0;25;Max;3#ISO#x", 0, 0, 25, "Max", "ISO#x", 3},
        DimensionCase{"missing_limit_separators", u"0.5", 0.5, 0, 0, "", "", 0},
        DimensionCase{"negative_and_exponent", u"-1.5e-3;+2E2;-0", -1.5e-3, 200, -0.0, "", "", 0}),
    [](const testing::TestParamInfo<DimensionCase>& param) { return std::string(param.param.name); });

TEST(QORDAKLightAttributeReader, DimensionModifiers) {
  const Decoded d = Decode(13, u"1^0^0^2^0.1;0.2;25");
  EXPECT_EQ(d.record.Independency, 1);
  EXPECT_EQ(d.record.StatisticalTolerancing, 0);
  EXPECT_EQ(d.record.ControledRadius, 0);
  EXPECT_EQ(d.record.EnvelopCondition, 2);
  EXPECT_EQ(d.record.Limit1, 0.1);
  EXPECT_EQ(d.record.DimensionValue, 25);
  // An unsigned byte field takes the low byte of the integer read.
  EXPECT_EQ(Decode(13, u"257^0^0^0^0;0;0").record.Independency, 1);
}

TEST(QORDAKLightAttributeReader, Datums) {
  const Decoded simple = Decode(5, u"1^2^A;4;7#x&u1");
  EXPECT_EQ(simple.record.ThreadGeometrySpecification, 1);
  EXPECT_EQ(simple.record.DatumType, 2);
  EXPECT_EQ(Utf8(simple.record.Label), "A");
  EXPECT_EQ(Reader::ReadDatumTargetIndexes(QORUnicodeString(u"1^2^A;4;7#x&u1")), (std::vector<int>{4, 7}));
  EXPECT_TRUE(Reader::ReadDatumTargetIndexes(QORUnicodeString(u"1^2^A")).empty());
  EXPECT_EQ(Reader::ReadDatumTargetIndexes(QORUnicodeString(u"0^0^A;0;x;3")), (std::vector<int>{3}));

  const Decoded target = Decode(6, u"B;5");
  EXPECT_EQ(Utf8(target.record.Label), "B");
  EXPECT_EQ(Reader::ReadTargetDatumIndex(QORUnicodeString(u"B;5")), 5);
  EXPECT_EQ(Reader::ReadTargetDatumIndex(QORUnicodeString(u"B")), 0);
  EXPECT_EQ(Reader::ReadTargetDatumIndex(QORUnicodeString(u"12")), 12);
  const Decoded valued = Decode(6, u"3^0.25^-4^C;2");
  EXPECT_EQ(valued.record.TargetInt, 3);
  EXPECT_EQ(valued.record.TargetDouble1, 0.25);
  EXPECT_EQ(valued.record.TargetDouble2, -4);
  EXPECT_EQ(Utf8(valued.record.Label), "C");

  EXPECT_EQ(Utf8(Decode(33, u"D#x&u1").record.Label), "D");
  EXPECT_EQ(Utf8(Decode(33, u"E").record.Label), "E");
}

TEST(QORDAKLightAttributeReader, NotesAndSecondTexts) {
  EXPECT_EQ(Utf8(Decode(1, u"Hello#x&u1").record.NoteText), "Hello");
  EXPECT_EQ(Utf8(Decode(2, u"Hello").record.NoteText), "Hello");
  EXPECT_EQ(Utf8(Decode(30, u"#x&u1").record.NoteText), "");
  QORUnicodeString second;
  EXPECT_TRUE(Reader::ReadSecondText(QORUnicodeString(u"Hello#x&World#x&u1"), &second));
  EXPECT_EQ(Utf8(second), "World");
  EXPECT_TRUE(Reader::ReadSecondText(QORUnicodeString(u"Hello#x&World"), &second));
  EXPECT_EQ(Utf8(second), "World");
  // Departure: without a URL part, the second text ends where the pointing part begins.
  EXPECT_TRUE(Reader::ReadSecondText(QORUnicodeString(u"Hello#x&World:4:9:"), &second));
  EXPECT_EQ(Utf8(second), "World");
  EXPECT_FALSE(Reader::ReadSecondText(QORUnicodeString(u"Hello#x&:4:"), &second));
  EXPECT_FALSE(Reader::ReadSecondText(QORUnicodeString(u"Hello#x&#x&u1"), &second));
  EXPECT_FALSE(Reader::ReadSecondText(QORUnicodeString(u"Hello"), &second));
}

TEST(QORDAKLightAttributeReader, URLs) {
  EXPECT_EQ(Utf8(Reader::ReadURLs(QORUnicodeString(u"t1#x&t2#x&u1#x&u2"))), (std::vector<std::string>{"u1", "u2"}));
  EXPECT_EQ(Utf8(Reader::ReadURLs(QORUnicodeString(u"t1#x&t2#x&"))), (std::vector<std::string>{""}));
  EXPECT_TRUE(Reader::ReadURLs(QORUnicodeString(u"t1#x&t2")).IsEmpty());
  EXPECT_TRUE(Reader::ReadURLs(QORUnicodeString(u"t1")).IsEmpty());
  // Departure: the pointing part behind the last URL is no part of it.
  EXPECT_EQ(Utf8(Reader::ReadURLs(QORUnicodeString(u"V#x&$)#x&u1#x&http://h:8080/x:4:9:"))),
            (std::vector<std::string>{"u1", "http://h:8080/x"}));
  EXPECT_EQ(Utf8(Reader::ReadURLs(QORUnicodeString(u"V#x&$)#x&:4:"))), (std::vector<std::string>{""}));
  EXPECT_TRUE(Reader::ReadURLs(QORUnicodeString(u"V#x&$):4:")).IsEmpty());
  EXPECT_EQ(Utf8(Reader::ReadURLs(QORUnicodeString(u"V#x&$)#x&a:b:"))), (std::vector<std::string>{"a:b:"}));
}

TEST(QORDAKLightAttributeReader, Roughness) {
  const QORUnicodeString text(u"3;1;Ra;0.8");
  int first = -7;
  int second = -7;
  EXPECT_TRUE(Reader::ReadRoughnessFirstValue(text, &first));
  Reader::ReadRoughnessSecondValue(text, &second);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 1);
  QORUnicodeString piece;
  EXPECT_TRUE(Reader::ReadRoughnessText(text, 1, &piece));
  EXPECT_EQ(Utf8(piece), "Ra");
  EXPECT_TRUE(Reader::ReadRoughnessText(text, 2, &piece));
  EXPECT_EQ(Utf8(piece), "0.8");
  EXPECT_FALSE(Reader::ReadRoughnessText(text, 3, &piece));
  EXPECT_FALSE(Reader::ReadRoughnessText(text, 0, &piece));
  // An empty first token is a failure; a ";" at position 0 does not count.
  EXPECT_FALSE(Reader::ReadRoughnessFirstValue(QORUnicodeString(u""), &first));
  EXPECT_TRUE(Reader::ReadRoughnessText(QORUnicodeString(u";3;1;Ra"), 1, &piece));
  EXPECT_EQ(Utf8(piece), "Ra");
  second = -7;
  Reader::ReadRoughnessSecondValue(QORUnicodeString(u";3;1;Ra"), &second);
  EXPECT_EQ(second, 1);
}

TEST(QORDAKLightAttributeReader, BasicDimensionLinks) {
  EXPECT_EQ(Reader::ReadBasicDimLinks(QORUnicodeString(u"DefaultName:4:9:")), (std::vector<int>{4, 9}));
  EXPECT_EQ(Reader::ReadBasicDimLinks(QORUnicodeString(u"DefaultName:4:9")), (std::vector<int>{4}));
  EXPECT_EQ(Reader::ReadBasicDimLinks(QORUnicodeString(u"X:0:x:5:")), (std::vector<int>{5}));
  EXPECT_TRUE(Reader::ReadBasicDimLinks(QORUnicodeString(u":4:")).empty());
  // Departure: only the run of ":"-ended indexes at the very end is read; a ":" of a URL is none.
  EXPECT_TRUE(Reader::ReadBasicDimLinks(QORUnicodeString(u"0;0;25#x&$)#x&http://h:8080/")).empty());
  EXPECT_EQ(Reader::ReadBasicDimLinks(QORUnicodeString(u"0;0;25#x&$)#x&http://h:8080/:4:")), (std::vector<int>{4}));
  EXPECT_EQ(Reader::ReadBasicDimLinks(QORUnicodeString(u"1:2:x;3#x&$):7:")), (std::vector<int>{7}));
}

TEST(QORDAKLightAttributeReader, ValueSearchesStayInsideTheValuePart) {
  // A URL holding ";", "!", "^", "#", ":" and "&" behind the end mark changes no value.
  const std::u16string url = u"#x&$)#x&http://h/p;jsessionid=7!x^y#z:8&w";
  const Decoded tolerance =
      Decode(7, u"2^1^0^1^1^3@#1@#0.5@#2@#0@#0@#0@#1@#1@#1@#10@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;0" + url);
  EXPECT_EQ(tolerance.record.FreeState, 0);
  EXPECT_EQ(tolerance.behaviour, QORDAKLightBehaviorUnknown);
  EXPECT_EQ(tolerance.record.UnitBasis1, 0.0);
  const Decoded shortTolerance = Decode(7, u"1^3;2" + url);  // fewer "^" than the reader takes
  EXPECT_EQ(shortTolerance.record.ThreadGeometrySpecification, 1);
  EXPECT_EQ(shortTolerance.record.Reciprocity, 0);
  EXPECT_EQ(shortTolerance.record.ZoneType, 3);
  EXPECT_EQ(shortTolerance.record.FreeState, 2);
  const Decoded dimension = Decode(12, u"0;0;25" + url);
  EXPECT_EQ(dimension.record.PatternCount, 0);
  EXPECT_EQ(Utf8(dimension.record.DimensionText), "");
  EXPECT_EQ(Utf8(dimension.record.DimensionStdText), "");
  EXPECT_EQ(Utf8(Decode(5, u"0^0^A" + url).record.Label), "A");
  EXPECT_EQ(Utf8(Decode(6, u"B" + url).record.Label), "B");
  EXPECT_TRUE(Reader::ReadDatumTargetIndexes(QORUnicodeString(u"0^0^A" + url)).empty());
  EXPECT_EQ(Reader::ReadTargetDatumIndex(QORUnicodeString(u"B;5" + url)), 5);
  QORUnicodeString piece;
  EXPECT_FALSE(Reader::ReadRoughnessText(QORUnicodeString(u"3;1" + url), 1, &piece));
}

// Under a locale whose decimal point is ",", the (loc) tokens, and only they, reach the conversion
// with their "." replaced (this fails when the reader no longer localizes them, or the locale is not
// in force); the values are the ones written either way.
TEST(QORDAKLightAttributeReader, DecimalCommaOfTheLocale) {
  QORTestCommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  QORDAKLightServices services;
  std::vector<std::string> seen;
  const Reader::Localizer spy = [&](QORUnicodeString& token) {
    services.ConvertFloatRepFromLocal(&token);
    seen.push_back(token.ConvertToUTF8());
  };
  QORDAKLightAttributeRecord tolerance;
  EXPECT_EQ(Reader::Decode(7, QORUnicodeString(kPositionTolerance), tolerance, spy), QORDAKLightBehaviorTolerance);
  // The free state and the unit basis; the zone-section tokens are converted as written.
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "0,1", "0,2"}));
  EXPECT_EQ(tolerance.CompositeValue, 0.5);
  EXPECT_EQ(tolerance.UnitBasis1, 0.1);
  EXPECT_EQ(tolerance.UnitBasis2, 0.2);

  seen.clear();
  QORDAKLightAttributeRecord dimension;
  Reader::Decode(12, QORUnicodeString(u"1^0^0^2^0.1;-2.5e-3;25.75!3"), dimension, spy);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "0", "0", "2", "0,1", "-2,5e-3", "25,75", "3"}));
  EXPECT_EQ(dimension.Limit1, 0.1);
  EXPECT_EQ(dimension.Limit2, -2.5e-3);
  EXPECT_EQ(dimension.DimensionValue, 25.75);
  EXPECT_EQ(dimension.PatternCount, 3);
  // Texts written with a comma read back too.
  EXPECT_EQ(Decode(12, u"0,5;0;0", false).record.Limit1, 0.5);
}

// Under a locale whose decimal character is U+066B (ps_AF), the conversion puts that character in
// every (loc) token: the number scanner reads it as the decimal point, so no value is cut there.
TEST(QORDAKLightAttributeReader, LocalDecimalCharacterOtherThanPointOrComma) {
  QORTestArabicDecimalLocale arabic;
  if (!arabic.Active()) GTEST_SKIP() << "no locale with the Arabic decimal separator could be made (localedef?)";
  QORDAKLightServices services;
  QORUnicodeString localized(u"0.1");
  ASSERT_EQ(services.ConvertFloatRepFromLocal(&localized), S_OK);
  ASSERT_EQ(localized.Native(), u"0\u066B1");

  const Decoded dimension = Decode(12, u"1^0^0^2^0.1;-2.5e-3;25.4!3");
  EXPECT_EQ(dimension.record.Limit1, 0.1);
  EXPECT_EQ(dimension.record.Limit2, -2.5e-3);
  EXPECT_EQ(dimension.record.DimensionValue, 25.4);
  EXPECT_EQ(dimension.record.PatternCount, 3);
  const Decoded tolerance = Decode(7, kPositionTolerance);
  EXPECT_EQ(tolerance.record.UnitBasis1, 0.1);
  EXPECT_EQ(tolerance.record.UnitBasis2, 0.2);
  // A text a host wrote with the local character reads back as well.
  EXPECT_EQ(Decode(12, u"0\u066B5;0;0", false).record.Limit1, 0.5);
}

// --- Hostile text ----------------------------------------------------------------------------------

struct HostileCase {
  unsigned short type;
  std::u16string valid;
};

const HostileCase kValidTexts[] = {
    {7, kPositionTolerance + u"#x&#x&http://a.b/c:3:4:"},
    {12, u"1^0^1^2^0.1;0.2;25;Max;3#ISO#x#x&#x&u1:2:"},
    {13, u"0^0^0^0^1;2;3!4#S#v"},
    {16, u"DefaultName:4:9:"},
    {5, u"1^2^A;4;7#x&#x&u1"},
    {6, u"3^0.25^-4^C;2"},
    {2, u"Hello#x&World#x&u1#x&u2"},
    {29, u"3;1;Ra;0.8;;x"},
};

// Every fresh reader and the decoder of every group on one text: no crash, no overread.
void ReadEverything(const std::u16string& text) {
  const QORUnicodeString s(text);
  for (unsigned short type : {1, 5, 6, 7, 12, 29, 33}) Decode(type, text);
  int value = 0;
  QORUnicodeString piece;
  Reader::ReadRoughnessFirstValue(s, &value);
  Reader::ReadRoughnessSecondValue(s, &value);
  for (int i = 0; i <= 10; ++i) Reader::ReadRoughnessText(s, i, &piece);
  Reader::ReadSecondText(s, &piece);
  Reader::ReadTargetDatumIndex(s);
  Reader::ReadDatumTargetIndexes(s);
  Reader::ReadBasicDimLinks(s);
  Reader::ReadURLs(s);
  int position = 0;
  QORDAKLightAttributeRecord record;
  for (int start : {0, 1, static_cast<int>(text.size()), static_cast<int>(text.size()) + 5, -3}) {
    position = start;
    Reader::DecodeToleranceZone(s, position, record);
    EXPECT_GE(position, 0);
    EXPECT_LE(position, static_cast<int>(text.size()));
  }
}

TEST(QORDAKLightAttributeReaderHostile, EveryTruncationOfAValidText) {
  for (const HostileCase& c : kValidTexts)
    for (std::size_t n = 0; n <= c.valid.size(); ++n) {
      SCOPED_TRACE(std::string(c.valid.begin(), c.valid.begin() + static_cast<std::ptrdiff_t>(n)));
      ReadEverything(c.valid.substr(0, n));
      // And the same text with its head cut off, so that every separator lands at position 0 once.
      ReadEverything(c.valid.substr(n));
    }
}

TEST(QORDAKLightAttributeReaderHostile, EmptyTextLeavesTheInitialRecord) {
  const QORDAKLightAttributeRecord initial;
  for (unsigned short type : {0, 1, 2, 5, 6, 7, 12, 16, 29, 30, 33, 34, 66}) {
    const Decoded d = Decode(type, u"");
    QORTestExpectSameRecord(d.record, initial);
    EXPECT_EQ(d.behaviour, QORDAKLightBehaviorUnknown);
  }
  // A type code outside the four groups reads nothing.
  QORTestExpectSameRecord(Decode(29, kPositionTolerance).record, initial);
  QORTestExpectSameRecord(Decode(66, u"1^2^A;4").record, initial);
}

TEST(QORDAKLightAttributeReaderHostile, SeparatorsAtPositionZeroCountAsAbsent) {
  // "^" at position 0: no "^" token is read at all.
  const Decoded caret = Decode(7, u"^1^1^1^1^5;3");
  EXPECT_EQ(caret.record.ThreadGeometrySpecification, 0);
  EXPECT_EQ(caret.record.Reciprocity, 0);
  EXPECT_EQ(caret.record.ZoneType, 1);
  // "@#" at position 0 is no zone section.
  EXPECT_EQ(Decode(7, u"@#4@#").record.MaterialCondition, 0);
  // ";" at position 0 does not end the first limit: the token runs on and holds no number.
  const Decoded limits = Decode(12, u";0.2;25");
  EXPECT_EQ(limits.record.Limit1, 0.0);
  EXPECT_EQ(limits.record.Limit2, 0.0);
  EXPECT_EQ(limits.record.DimensionValue, 0.0);
  EXPECT_EQ(Utf8(Decode(5, u";4;7").record.Label), ";4;7");
  EXPECT_TRUE(Reader::ReadDatumTargetIndexes(QORUnicodeString(u";4;7")).empty());
}

TEST(QORDAKLightAttributeReaderHostile, UnusableTokensLeaveTheirFields) {
  const QORDAKLightAttributeRecord initial;
  // Non-numeric tokens, an int too large for an int, doubles too large for a double.
  const Decoded t = Decode(7,
                           u"x^99999999999999999999^-^ "
                           u"^abc^zz@#q@#1e999@#@#-1e400@#n(@#a@#b@#c@#d@#e@#f@#g@#h@#i@#j@#k@#l@#m@#n;y!1e9999;z");
  QORTestExpectSameRecord(t.record, initial);
  EXPECT_EQ(t.behaviour, QORDAKLightBehaviorTolerance);  // "!" is there, whatever follows it

  const Decoded d = Decode(12, u"a^b^c^d^1e999;x;-1e999;t;99999999999999");
  EXPECT_EQ(d.record.Limit1, initial.Limit1);
  EXPECT_EQ(d.record.Limit2, initial.Limit2);
  EXPECT_EQ(d.record.DimensionValue, initial.DimensionValue);
  EXPECT_EQ(d.record.PatternCount, 0);
  EXPECT_EQ(Utf8(d.record.DimensionText), "t");

  // A number is read up to the first character that does not belong to it.
  const Decoded lead = Decode(12, u"0^0^0^0^1.5abc;2e;3.e1x!4q");
  EXPECT_EQ(lead.record.Limit1, 1.5);
  EXPECT_EQ(lead.record.Limit2, 2.0);
  EXPECT_EQ(lead.record.DimensionValue, 30.0);
  EXPECT_EQ(lead.record.PatternCount, 4);
}

TEST(QORDAKLightAttributeReaderHostile, MissingClosingSeparators) {
  // The limits run to the end of the text when their ";" is missing.
  const Decoded d = Decode(12, u"1^1^1^1^0.25");
  EXPECT_EQ(d.record.Limit1, 0.25);
  EXPECT_EQ(d.record.Limit2, 0.0);
  // A "^" token without its "^" is not read.
  const Decoded t = Decode(7, u"1^1^1");
  EXPECT_EQ(t.record.ThreadGeometrySpecification, 1);
  EXPECT_EQ(t.record.Reciprocity, 1);
  EXPECT_EQ(t.record.StatisticalTolerancing, 0);
  // A unit basis without its ";" reads its first value only.
  const Decoded u = Decode(7, u"0^0^0^0^0^2;5!0.5");
  EXPECT_EQ(u.record.FreeState, 5);
  EXPECT_EQ(u.record.UnitBasis1, 0.5);
  EXPECT_EQ(u.record.UnitBasis2, 0.0);
}

// The second unit-basis value ends at the first ":" behind its ";". A departure only for texts no
// writer writes, with a ":" inside the free state or the first value: a search from the free
// state's start would find that ":" and end the token before it begins, so the value standing
// there would be lost. Where no ":" comes early the two searches give the same token.
TEST(QORDAKLightAttributeReaderHostile, AColonBeforeTheSecondUnitBasisDoesNotEndIt) {
  const Decoded early = Decode(7, u"0^0^0^0^0^2;1:x!0.1;0.2");
  EXPECT_EQ(early.record.FreeState, 1);
  EXPECT_EQ(early.record.UnitBasis1, 0.1);
  EXPECT_EQ(early.record.UnitBasis2, 0.2);
  const Decoded pointed = Decode(7, u"0^0^0^0^0^2;0!0.1;0.25:4:");
  EXPECT_EQ(pointed.record.UnitBasis2, 0.25);
}

}  // namespace
