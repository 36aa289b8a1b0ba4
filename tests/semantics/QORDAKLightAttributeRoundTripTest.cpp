// The attribute string written for a full annotation of every family, read back by a light
// annotation: every value the writer read comes back, doubles bit for bit (NaN and infinities
// included), with and without URLs holding every separator of the value part, with and without a
// pointing part behind. Also the written text itself, compared with the texts of the examples.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "QORDAKLightAttributeReader.h"
#include "QORDAKLightModelBuilder.h"
#include "QOREDAKLightModelItf.h"
#include "QORTestAttributeRecord.h"
#include "QORTestLocale.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"

namespace {

using Reader = QORDAKLightAttributeReader;
using U16 = std::u16string;

// Doubles that a six-digit "%g" would not give back, and the edges of the type.
constexpr double kAwkward[] = {0.1,
                               -1.0 / 3.0,
                               0.30000000000000004,
                               123456789.123456789,
                               1e-300,
                               5e-324,
                               std::numeric_limits<double>::max(),
                               -0.0,
                               2.5e-8,
                               -7.25,
                               6.02214076e23,
                               std::numeric_limits<double>::min(),
                               -1e100,
                               std::numeric_limits<double>::infinity(),
                               100000.0,
                               1234567.0,
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
// Wraps around the table, so a seed plus any offset stays inside it: with the 18 entries,
// `Awkward(19)` is `-1.0 / 3.0`, entry 1. `k` must not be negative, since the cast to
// `std::size_t` would turn it into a huge number and pick an unrelated entry; the builders here
// pass sums of non-negative seeds and offsets.
double Awkward(int k) { return kAwkward[static_cast<std::size_t>(k) % std::size(kAwkward)]; }
// Three neighbouring entries as one vector. Two vectors taken from starts one apart overlap but
// differ in each component, so a reader that is one token off, or swaps two vectors, gives values
// that no longer match.
QORFullVector AwkwardVector(int k) { return {Awkward(k), Awkward(k + 1), Awkward(k + 2)}; }

// What must come back for one case. A builder changes only what its annotation answers; the rest
// keeps the default, and the default is checked too: an empty `urls` means that `ReadURLs` must
// find none, and an untouched `record` field must equal that of a fresh record.
struct Expected {
  QORDAKLightAttributeRecord record;
  QORDAKLightBehaviorType behaviour = QORDAKLightBehaviorUnknown;
  // Without a value here, `ReadSecondText` must return false for codes 2 and 30; an empty string
  // would instead demand a second text that exists and is empty.
  std::optional<U16> secondText;
  // Positions in the gathered collection, counted from 1 and in the order in which the targets
  // were added to the datum.
  std::vector<int> targets;
  // Position of the target's datum, counted from 1; 0 stands for a target without a gathered
  // datum.
  int datum = 0;
  bool roughness = false;
  int roughnessFirst = 0;
  int roughnessSecond = 0;
  std::vector<std::optional<U16>> roughnessTexts;  // texts 1, 2, ...; nullopt: no such text
  std::vector<U16> urls;
  // Set only for a reference frame. The labels do not go through the record but are asked from a
  // light reference frame carrying the same text.
  std::optional<std::array<U16, 3>> frameLabels;
  std::optional<U16> wholeText;
};

// Builds one full annotation (and what it links to) in the set, and says what must come back.
using Build = std::function<QORFullAnnotation*(QORFullAnnotationSet&, Expected&)>;

// `name` becomes the first half of a test name, so it may hold only letters, digits and
// underscores and must be unique in `Cases()`. `build` is called anew on each `Write`, up to three
// times in one test, so it must give the same annotation and the same expectations each time.
struct RoundTripCase {
  std::string name;
  unsigned short type;
  Build build;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing test would show the raw bytes of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

void SetVector(double (&field)[3], const QORFullVector& v) {
  for (int k = 0; k < 3; ++k) field[k] = v[static_cast<std::size_t>(k)];
}

// A tolerance answering every modifier, its values chosen from `seed`.
QORFullAnnotation* FullTolerance(QORFullAnnotationSet& set, Expected& e, int seed) {
  // The setters below take the value of an assignment into the record, so the annotation and the
  // expectation get the same number from one expression and cannot drift apart. With seed 3:
  // thread 1, reciprocity 1, statistical 0, cross section 1, element control 2, zone type 5,
  // material 3, composite 123456789.123456789 with -3, free state 0.
  QORFullAnnotation* a = set.CreateAnnotation(
      {IID_QORIDAKToleranceZone, IID_QORIDAKThreadGeometrySpecification, IID_QORIDAKReciprocity,
       IID_QORIDAKStatisticalTolerancing, IID_QORIDAKIndividualElementControl, IID_QORIDAKMaterialCondition,
       IID_QORIDAKCompositeTolerance, IID_QORIDAKProjectedToleranceZone, IID_QORIDAKShiftedProfileTolerance,
       IID_QORIDAKFreeState, IID_QORIDAKToleranceUnitBasisValue});
  QORDAKLightAttributeRecord& r = e.record;
  // Stays within 1 to 3. A value the writer does not accept, such as 5, comes back as 0, which the
  // out-of-range case checks on its own.
  a->SetThreadGeometrySpecification(r.ThreadGeometrySpecification = 1 + seed % 3);
  a->SetReciprocity(r.Reciprocity = static_cast<unsigned char>(seed % 2));
  // The opposite parity of the reciprocity, so the two neighbouring flags are never equal and a
  // swap of their slots shows for any seed.
  a->SetStatisticalTolerancing(r.StatisticalTolerancing = static_cast<unsigned char>((seed + 1) % 2));
  a->SetAnyCrossSection(r.AnyCrossSection = static_cast<unsigned char>((seed / 2) % 2));
  a->SetIndividualElementControl(r.IndividualElementControl = 1 + seed % 2);
  a->SetZoneType(r.ZoneType = seed + 2);
  a->SetMaterialCondition(r.MaterialCondition = seed % 5);
  a->SetComposite(r.CompositeValue = Awkward(seed), r.CompositeInt = -seed);
  // The offsets from here to the unit basis run from 1 to 13, so over the seeds 0 to 16 each
  // special double, NaN and the infinities included, passes through several different slots. With
  // seed 0, point A gets entries 1 to 3, point B entries 4 to 6, and the projected length entry 7,
  // which is -0.0.
  const QORFullVector pointA = AwkwardVector(seed + 1), pointB = AwkwardVector(seed + 4);
  a->SetProjectedZone(pointA, pointB, r.ProjectedLength = Awkward(seed + 7));
  SetVector(r.ProjectedPointA, pointA);
  SetVector(r.ProjectedPointB, pointB);
  const QORFullVector shiftA = AwkwardVector(seed + 8), shiftB = AwkwardVector(seed + 9),
                      shiftC = AwkwardVector(seed + 10);
  a->SetShiftedProfile(r.ShiftValue = Awkward(seed + 11), shiftA, shiftB, shiftC);
  SetVector(r.ShiftVectorA, shiftA);
  SetVector(r.ShiftVectorB, shiftB);
  SetVector(r.ShiftVectorC, shiftC);
  a->SetFreeState(r.FreeState = seed % 3);
  a->SetUnitBasis(r.UnitBasis1 = Awkward(seed + 12), r.UnitBasis2 = Awkward(seed + 13));
  // The behaviour follows from the unit basis: the writer puts a "!" before its values, and that
  // "!" is what makes the reader report a tolerance. A case that refuses the unit basis must
  // therefore put the behaviour back to unknown.
  e.behaviour = QORDAKLightBehaviorTolerance;
  return a;
}

// A dimension answering every modifier, with a pattern and a standard, its values from `seed`.
QORFullAnnotation* FullDimension(QORFullAnnotationSet& set, Expected& e, int seed) {
  // No dimension text is set here, and that decides how the standard reads back: without a text,
  // "ISO 286#H7" directly behind the value is recognized whatever its second half holds. A case
  // that adds a text must also look at the standard's value, because behind a text only a numeric
  // one is split off.
  QORFullAnnotation* a = set.CreateAnnotation(
      {IID_QORIDAKDimensionLimits, IID_QORIDAKIndependency, IID_QORIDAKStatisticalTolerancing, IID_QORISpecAttrAccess,
       IID_QORIDAKEnvelopCondition, IID_QORIDAKDimensionStandard, IID_QORIDAKDimensionPattern});
  QORDAKLightAttributeRecord& r = e.record;
  a->SetIndependency(r.Independency = static_cast<unsigned char>(seed % 2));
  a->SetStatisticalTolerancing(r.StatisticalTolerancing = static_cast<unsigned char>((seed + 1) % 2));
  // The controlled radius is read from a named boolean attribute, not from an interface of its
  // own, which is why `IID_QORISpecAttrAccess` is among the answered ones.
  a->SetBooleanAttribute("ControlRadius", true);
  r.ControledRadius = 1;
  a->SetEnvelopCondition(r.EnvelopCondition = seed % 4);
  a->SetLimits(r.Limit1 = Awkward(seed), r.Limit2 = Awkward(seed + 1));
  a->SetDimensionValue(r.DimensionValue = Awkward(seed + 2));
  a->SetStandardName(QORUnicodeString(u"ISO 286"));
  a->SetStandardValue(QORUnicodeString(u"H7"));
  // Name and value come back as one string joined by "#"; a case that changes the standard's value
  // has to rewrite the whole string.
  r.DimensionStdText = QORUnicodeString(u"ISO 286#H7");
  // Adding 2 keeps the count above 0. A count of 0 would read back with the behaviour unknown, and
  // the expectation below would not hold.
  a->SetPatternCount(r.PatternCount = seed + 2);
  e.behaviour = QORDAKLightBehaviorPatternDimension;
  return a;
}

QORListValQORUnicodeString List(std::initializer_list<const char16_t*> items) {
  QORListValQORUnicodeString list;
  for (const char16_t* item : items) list.Append(QORUnicodeString(item));
  return list;
}

// Appends to the expected URLs and does not replace them, while `SetURLs` gets only the new list.
// A caller that gives an annotation a second list must clear `e.urls` first, as `Write` does for
// the separator URLs.
void AnswerURLs(QORFullAnnotation* a, Expected& e, std::initializer_list<const char16_t*> urls) {
  a->Answer(IID_QORILOQURLLink);
  a->SetURLs(List(urls));
  for (const char16_t* url : urls) e.urls.emplace_back(url);
}

// Lists one case per written layout and then the variations where a slot is refused, out of range
// or hard to split. The usual pattern is a full builder followed by a few changes, each made
// twice: once on the annotation and once on the expectation.
std::vector<RoundTripCase> Cases() {
  std::vector<RoundTripCase> cases;
  // Every tolerance code with every modifier.
  int seed = 0;
  for (unsigned short code : {7, 8, 9, 10, 11, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}) {
    // Copied into a constant because the lambda runs only when the test writes its text; by then
    // `seed` has moved on, and a capture by reference would also outlive this function.
    const int s = seed++;
    cases.push_back({"tolerance_" + std::to_string(code), code,
                     [s](QORFullAnnotationSet& set, Expected& e) { return FullTolerance(set, e, s); }});
  }
  cases.push_back({"tolerance_with_urls", 26, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullTolerance(set, e, 3);
                     AnswerURLs(a, e, {u"http://a.example/x?y=1", u"file:///c:/doc.pdf"});
                     return a;
                   }});
  // Only the zone interface answers, so the other slots are written with their fallback values.
  // They must read back as a fresh record, with an unknown behaviour because no "!" is written.
  cases.push_back({"tolerance_with_only_its_zone", 23, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKToleranceZone});
                     a->SetZoneType(e.record.ZoneType = 4);
                     a->SetAnyCrossSection(e.record.AnyCrossSection = 1);
                     return a;
                   }});
  cases.push_back({"tolerance_without_reciprocity_or_statistical", 7, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullTolerance(set, e, 5);
                     // A refused interface must still leave its slot in the text. Were the two
                     // slots dropped, the cross section, the element control and the zone type
                     // would each be read two places too early.
                     a->Refuse(IID_QORIDAKReciprocity);
                     a->Refuse(IID_QORIDAKStatisticalTolerancing);
                     e.record.Reciprocity = e.record.StatisticalTolerancing = 0;
                     return a;
                   }});
  cases.push_back({"tolerance_without_free_state", 8, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullTolerance(set, e, 6);
                     a->Refuse(IID_QORIDAKFreeState);
                     // A free state that is not answered comes back as -1, since 0 is a real value
                     // that the seeds use. This differs from an answered interface whose read
                     // fails, for which the writer puts 1.
                     e.record.FreeState = -1;
                     return a;
                   }});
  cases.push_back({"tolerance_without_unit_basis", 9, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullTolerance(set, e, 7);
                     a->Refuse(IID_QORIDAKToleranceUnitBasisValue);
                     e.record.UnitBasis1 = e.record.UnitBasis2 = 0.0;
                     // Without the unit basis there is no "!" in the text, and the reader leaves
                     // the behaviour as it was.
                     e.behaviour = QORDAKLightBehaviorUnknown;
                     return a;
                   }});
  cases.push_back({"tolerance_with_a_thread_out_of_range", 10, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullTolerance(set, e, 8);
                     a->SetThreadGeometrySpecification(5);
                     a->SetIndividualElementControl(7);
                     // Both values are written as 0, not clamped to the nearest accepted one; the
                     // other values of seed 8 are unaffected.
                     e.record.ThreadGeometrySpecification = 0;
                     e.record.IndividualElementControl = 0;
                     return a;
                   }});

  // Every dimension code with limits, pattern and standard.
  seed = 0;
  for (unsigned short code : {12, 13, 14, 15, 16, 34}) {
    const int s = seed++;
    cases.push_back({"dimension_" + std::to_string(code), code,
                     [s](QORFullAnnotationSet& set, Expected& e) { return FullDimension(set, e, s); }});
  }
  cases.push_back({"dimension_with_text_pattern_standard_and_urls", 12, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullDimension(set, e, 4);
                     a->SetDimensionText(QORUnicodeString(u"Max. 4x, 0.5 #2"));
                     e.record.DimensionText = QORUnicodeString(u"Max. 4x, 0.5 #2");
                     // The text holds a "#", a "," and a "." of its own. With seed 4 the written
                     // tail is ";Max. 4x, 0.5 #2#ISO 286#0.025!6": the reader takes off "!6", then
                     // the trailing "#ISO 286#0.025" because 0.025 is a number, and keeps the "#2"
                     // in the text.
                     a->SetStandardValue(QORUnicodeString(u"0.025"));
                     e.record.DimensionStdText = QORUnicodeString(u"ISO 286#0.025");
                     AnswerURLs(a, e, {u"u1"});
                     return a;
                   }});
  cases.push_back({"dimension_with_text_and_standard", 13, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullDimension(set, e, 3);
                     a->Refuse(IID_QORIDAKDimensionPattern);
                     // The text begins with a digit but is no count, so it must stay a text, and
                     // the pattern count must remain 0.
                     a->SetDimensionText(QORUnicodeString(u"2x"));
                     e.record.DimensionText = QORUnicodeString(u"2x");
                     a->SetStandardValue(QORUnicodeString(u"7"));
                     e.record.DimensionStdText = QORUnicodeString(u"ISO 286#7");
                     e.record.PatternCount = 0;
                     e.behaviour = QORDAKLightBehaviorUnknown;
                     return a;
                   }});
  cases.push_back({"dimension_with_text_and_pattern", 14, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullDimension(set, e, 2);
                     a->Refuse(IID_QORIDAKDimensionStandard);
                     // The text itself ends in "!". Seed 2 gives ";TYP!!4", and only the last "!"
                     // with its integer is split off, so "TYP!" comes back whole.
                     a->SetDimensionText(QORUnicodeString(u"TYP!"));
                     e.record.DimensionText = QORUnicodeString(u"TYP!");
                     e.record.DimensionStdText = QORUnicodeString();
                     return a;
                   }});
  // A known limit: a standard whose value is no number cannot be told from the end of the text.
  cases.push_back(
      {"dimension_text_keeps_a_standard_whose_value_is_no_number", 12, [](QORFullAnnotationSet& set, Expected& e) {
         QORFullAnnotation* a = FullDimension(set, e, 1);
         a->SetDimensionText(QORUnicodeString(u"REF"));
         // Seed 1 writes ";REF#ISO 286#H7!3". The "!3" is split off as usual, but "H7" is no
         // number, so the rest stays in the text and the standard comes back empty.
         e.record.DimensionText = QORUnicodeString(u"REF#ISO 286#H7");
         e.record.DimensionStdText = QORUnicodeString();
         return a;
       }});
  cases.push_back({"dimension_with_a_text_only", 13, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullDimension(set, e, 5);
                     a->Refuse(IID_QORIDAKDimensionPattern);
                     a->Refuse(IID_QORIDAKDimensionStandard);
                     a->SetDimensionText(QORUnicodeString(u"REF"));
                     e.record.DimensionText = QORUnicodeString(u"REF");
                     e.record.PatternCount = 0;
                     e.record.DimensionStdText = QORUnicodeString();
                     e.behaviour = QORDAKLightBehaviorUnknown;
                     return a;
                   }});
  cases.push_back({"dimension_with_a_standard_only", 14, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullDimension(set, e, 6);
                     a->Refuse(IID_QORIDAKDimensionPattern);
                     e.record.PatternCount = 0;
                     e.behaviour = QORDAKLightBehaviorUnknown;
                     return a;
                   }});
  cases.push_back({"dimension_with_a_pattern_only", 15, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullDimension(set, e, 7);
                     // This name makes the writer leave the standard out, although the interface
                     // answers and a standard value is still set. The pattern count then follows
                     // the dimension value directly.
                     a->SetStandardName(QORUnicodeString(u"Standard Undefined"));
                     e.record.DimensionStdText = QORUnicodeString();
                     return a;
                   }});
  cases.push_back({"dimension_without_modifiers", 16, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKDimensionLimits});
                     // No modifier is answered, yet the four "^" slots stand in front as zeros:
                     // "0^0^0^0^-0.02;0.05;12.7". Without them the reader could not tell the first
                     // limit from a modifier by position.
                     a->SetLimits(e.record.Limit1 = -0.02, e.record.Limit2 = 0.05);
                     a->SetDimensionValue(e.record.DimensionValue = 12.7);
                     return a;
                   }});
  cases.push_back({"dimension_with_an_unvalued_control_radius", 34, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = FullDimension(set, e, 9);
                     // The attribute is there but has no value, which must be written as 0 and not
                     // taken for true.
                     a->SetBooleanAttribute("ControlRadius", std::nullopt);
                     e.record.ControledRadius = 0;
                     return a;
                   }});

  // Notes.
  cases.push_back({"text", 1, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKText});
                     // The ";" is a separator only in other families, so it must stay in the note,
                     // as must the character outside the basic plane, which takes two UTF-16
                     // units.
                     a->SetText(QORUnicodeString(u"Hello, world; 1.5 \u00e9\U0001F600"));
                     e.record.NoteText = QORUnicodeString(u"Hello, world; 1.5 \u00e9\U0001F600");
                     // The empty last URL must come back as an entry of its own and not vanish at
                     // the end of the text.
                     AnswerURLs(a, e, {u"u1", u""});
                     return a;
                   }});
  cases.push_back({"flag_note", 2, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKFlagNote});
                     a->SetText(QORUnicodeString(u"Hello"));
                     a->SetSecondText(QORUnicodeString(u"World"));
                     e.record.NoteText = QORUnicodeString(u"Hello");
                     e.secondText = u"World";
                     AnswerURLs(a, e, {u"http://x", u"http://y"});
                     return a;
                   }});
  cases.push_back({"flag_note_without_its_second_text", 2, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKFlagNote});
                     a->SetText(QORUnicodeString(u"Hello"));
                     a->SetSecondText(QORUnicodeString(u"World"));
                     // The second text is set but cannot be read. `e.secondText` stays without a
                     // value, so this checks that "first" is neither taken for the second text nor
                     // lost from the URLs.
                     a->FailOperation("GetSecondText");
                     e.record.NoteText = QORUnicodeString(u"Hello");
                     AnswerURLs(a, e, {u"first", u"second"});
                     return a;
                   }});
  cases.push_back({"flag_note_without_urls", 2, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKFlagNote});
                     a->SetText(QORUnicodeString(u"Hello; there"));
                     a->SetSecondText(QORUnicodeString(u"World!"));
                     e.record.NoteText = QORUnicodeString(u"Hello; there");
                     // With no URL behind it, the second text runs to the end of the string or, in
                     // the pointing variants, up to the pointing part.
                     e.secondText = u"World!";
                     return a;
                   }});
  cases.push_back({"noa", 30, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKNoa});
                     a->SetText(QORUnicodeString(u"NOA 1"));
                     a->SetSecondText(QORUnicodeString(u"attached"));
                     e.record.NoteText = QORUnicodeString(u"NOA 1");
                     e.secondText = u"attached";
                     AnswerURLs(a, e, {u"u"});
                     return a;
                   }});
  cases.push_back({"roughness", 29, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKRoughness});
                     a->SetRoughnessValues(3, 1);
                     a->SetRoughnessText(1, QORUnicodeString(u"Ra"));
                     a->SetRoughnessText(2, QORUnicodeString(u"0.8"));
                     a->SetRoughnessText(4, QORUnicodeString(u"milled"));
                     e.roughness = true;
                     e.roughnessFirst = 3;
                     e.roughnessSecond = 1;
                     // Text 3 was never set, but text 4 was, so the gap is written as an empty
                     // token: "3;1;Ra;0.8;;milled". Text 3 must exist and be empty, while text 5,
                     // behind the last token, must not exist.
                     e.roughnessTexts = {u"Ra", u"0.8", u"", u"milled", std::nullopt};
                     // The ":" followed by a letter belongs to the URL and must not be read as the
                     // start of a pointing part.
                     AnswerURLs(a, e, {u"http://r.example/a:b"});
                     return a;
                   }});

  // Datums.
  cases.push_back({"datum", 5, [](QORFullAnnotationSet& set, Expected& e) {
                     // The order of creation fixes the positions, because `Write` gathers the set
                     // from its first item on: this target is 1, the datum 2 and the second target
                     // 3.
                     QORFullAnnotation* first = set.CreateAnnotation({IID_QORIDAKDatumTarget});
                     QORFullAnnotation* a = set.CreateAnnotation(
                         {IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple, IID_QORIDAKThreadGeometrySpecification});
                     QORFullAnnotation* second = set.CreateAnnotation({IID_QORIDAKDatumTarget});
                     a->SetThreadGeometrySpecification(e.record.ThreadGeometrySpecification = 2);
                     a->SetDatumType(e.record.DatumType = 3);
                     a->SetLabel(QORUnicodeString(u"A"));
                     e.record.Label = QORUnicodeString(u"A");
                     // Added in the reverse of the gathered order, so {3, 1} shows that the text
                     // keeps the datum's own order and does not sort the positions.
                     a->AddTarget(second);
                     a->AddTarget(first);
                     e.targets = {3, 1};
                     AnswerURLs(a, e, {u"u1"});
                     return a;
                   }});
  cases.push_back({"datum_without_a_label", 5, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* target = set.CreateAnnotation({IID_QORIDAKDatumTarget});
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple});
                     a->SetDatumType(e.record.DatumType = 7);
                     a->AddTarget(target);
                     e.targets = {1};
                     return a;
                   }});
  cases.push_back({"datum_target", 6, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* datum = set.CreateAnnotation({IID_QORIDAKDatumSimple});
                     // An annotation between the datum and its target, so that their positions, 1
                     // and 3, are not neighbours.
                     set.CreateAnnotation({IID_QORIDAKText});
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKDatumTarget});
                     a->SetLabel(QORUnicodeString(u"B1"));
                     e.record.Label = QORUnicodeString(u"B1");
                     a->SetDatum(datum);
                     // Links both ways: the text of the target is written from its own datum link,
                     // and the datum lists the target as well.
                     datum->AddTarget(a);
                     e.datum = 1;
                     AnswerURLs(a, e, {u"u1", u"u2"});
                     return a;
                   }});
  cases.push_back({"reference_frame", 32, [](QORFullAnnotationSet& set, Expected& e) {
                     QORFullAnnotation* a = set.CreateAnnotation({IID_QORIDAKReferenceFrame});
                     // The middle label is missing. It must leave its ";" in the text, so that
                     // "C-D" stays the third label, and it comes back as an empty string, not as
                     // null.
                     a->SetDatumLabels(QORUnicodeString(u"A"), std::nullopt, QORUnicodeString(u"C-D"));
                     e.frameLabels = std::array<U16, 3>{u"A", u"", u"C-D"};
                     return a;
                   }});
  return cases;
}

// What is added to a case: URLs that hold every separator of the value part (replacing the case's
// own), and a pointing part behind the attribute string as the annotation node writes it.
struct Variant {
  const char* name;
  bool separatorURLs;
  // Positions as handed to `AppendPointingPart`. A 0 is left out of the text, so {4, 0, 9} is
  // written as ":4:9:" and reads back as {4, 9}.
  std::vector<int> pointing;
};
const Variant kVariants[] = {{"as_built", false, {}},
                             {"separator_urls", true, {}},
                             {"pointing", false, {4, 0, 9}},
                             {"separator_urls_and_pointing", true, {12}}};
// The last one ends in a port and a "/": its ":" and digits are no pointing part.
const std::initializer_list<const char16_t*> kSeparatorURLs = {
    u"http://h/p;jsessionid=7", u"file:///C:/a^b.pdf", u"http://h/x!y",
    u"http://h/doc#part",       u"http://h/q?a=1&b=2", u"http://h:8080/"};

void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

using RoundTripParam = std::tuple<RoundTripCase, Variant>;

// Each test writes the text of one case from a full annotation, loads it into light objects and
// compares all values. `Check` does the whole trip; `Write` and `Read` are its two halves, and the
// locale tests call `Write` alone to compare texts.
class QORDAKLightAttributeRoundTrip : public testing::TestWithParam<RoundTripParam> {
 protected:
  void SetUp() override {
    container = QORMake<QORDAKLightContainer>();
    ASSERT_EQ(container->CreateLightSet(lightSet.Out(), nullptr), S_OK);
  }

  // The writer's text for the case's annotation, the set's annotations being the gathered ones,
  // with the variant's URLs and pointing part.
  U16 Write(const RoundTripCase& c, const Variant& variant, Expected& expected) {
    // A new set for each call, so positions start at 1 again however often a test writes. It is
    // held in the fixture so that the annotations stay alive while the text is written.
    fullSet = QORMake<QORFullAnnotationSet>();
    QORFullAnnotation* annotation = c.build(*fullSet, expected);
    if (variant.separatorURLs) {
      // The case's own URLs are dropped from the expectation because `SetURLs` in `AnswerURLs`
      // replaces the list on the annotation. A case without URLs gains the URL interface here.
      expected.urls.clear();
      AnswerURLs(annotation, expected, kSeparatorURLs);
    }
    // Gathered after the build, when the set is complete, and in the set's order: item `i` gets
    // position `i + 1`, which the datum cases count on.
    QORRawCollPV gathered;
    for (int i = 0; i < fullSet->Count(); ++i) gathered.Append(static_cast<QORBaseUnknown*>(fullSet->Item(i)));
    QORUnicodeString text;
    EXPECT_EQ(QORDAKLightModelBuilder().ExtractAttributes(annotation, gathered, text), S_OK);
    QORRawCollint pointing;
    for (int position : variant.pointing) pointing.Append(position);
    QORDAKLightModelBuilder::AppendPointingPart(pointing, text);
    return text.Native();
  }

  // A light annotation of the code with the text, and the record its extension decoded.
  const QORDAKLightAttributeRecord& Read(unsigned short type, const U16& text, QORIDAKLightModel_var& model) {
    EXPECT_EQ(container->CreateLightModel(model.Out(), lightSet), S_OK);
    auto object = QORVar<QORIDAKLightObject>::CastTo(model);
    // The type code goes in before the text because it decides how the text is decoded; the same
    // string gives different fields as a tolerance and as a dimension.
    EXPECT_EQ(object->SetType(type), S_OK);
    EXPECT_EQ(model->SetAttributes(QORUnicodeString(text)), S_OK);
    // The extension is reached through the tolerance zone interface for any code, dimensions,
    // notes and datums included.
    auto zone = QORVar<QORIDAKToleranceZone>::CastTo(model);
    auto* extension = QORSysDynamicCast<QOREDAKLightModelItf>(zone);
    EXPECT_NE(extension, nullptr);
    // Static, so a reference to it stays valid after the return. If the cast fails, the test
    // reports that and goes on with an empty record instead of reading through a null pointer.
    static const QORDAKLightAttributeRecord none;
    return extension ? extension->GetRecord() : none;
  }

  // Compares the decoded record first and then the parts that are read from the text on demand:
  // second text, target and datum positions, roughness, labels, URLs and pointing part. The last
  // two are checked for each case, so a case without them proves that nothing else in its text is
  // mistaken for one.
  void Check(const RoundTripCase& c, const Variant& variant) {
    Expected e;
    const U16 text = Write(c, variant, e);
    SCOPED_TRACE(QORUnicodeString(text).ConvertToUTF8());
    QORIDAKLightModel_var model;
    const QORDAKLightAttributeRecord& r = Read(c.type, text, model);
    QORTestExpectSameRecord(e.record, r);
    QORDAKLightBehaviorType behaviour = QORDAKLightBehaviorUnknown;
    EXPECT_EQ(model->GetBehaviorType(&behaviour), S_OK);
    EXPECT_EQ(behaviour, e.behaviour);

    const QORUnicodeString s(text);
    QORUnicodeString piece;
    // The two codes whose cases can set a second text. The return value is compared as well, so a
    // missing one must be reported as missing.
    if (c.type == 2 || c.type == 30) {
      EXPECT_EQ(Reader::ReadSecondText(s, &piece), e.secondText.has_value());
      if (e.secondText) {
        EXPECT_EQ(piece.Native(), *e.secondText);
      }
    }
    if (c.type == 5) {
      EXPECT_EQ(Reader::ReadDatumTargetIndexes(s), e.targets);
    }
    if (c.type == 6) {
      EXPECT_EQ(Reader::ReadTargetDatumIndex(s), e.datum);
    }
    if (e.roughness) {
      // A start value that no case expects, so an output the reader never touches shows up as a
      // mismatch.
      int first = -9, second = -9;
      EXPECT_TRUE(Reader::ReadRoughnessFirstValue(s, &first));
      Reader::ReadRoughnessSecondValue(s, &second);
      EXPECT_EQ(first, e.roughnessFirst);
      EXPECT_EQ(second, e.roughnessSecond);
      for (std::size_t i = 0; i < e.roughnessTexts.size(); ++i) {
        // Roughness texts are numbered from 1, so entry 0 of the expected list is text 1.
        const bool exists = Reader::ReadRoughnessText(s, static_cast<int>(i) + 1, &piece);
        EXPECT_EQ(exists, e.roughnessTexts[i].has_value()) << "text " << i + 1;
        if (exists && e.roughnessTexts[i]) {
          EXPECT_EQ(piece.Native(), *e.roughnessTexts[i]);
        }
      }
    }
    if (e.frameLabels) {
      // The labels as a light reference frame with this text gives them.
      QORIDAKLightRefFrame_var frame;
      ASSERT_EQ(container->CreateLightRefFrame(frame.Out(), lightSet), S_OK);
      ASSERT_EQ(frame->SetAttributes(s), S_OK);
      auto reference = QORVar<QORIDAKReferenceFrame>::CastTo(frame);
      ASSERT_TRUE(reference);
      // Each label comes back as a separate buffer that the caller owns and releases with
      // `std::free`; freeing a null pointer does nothing.
      char16_t* read[3] = {nullptr, nullptr, nullptr};
      ASSERT_EQ(reference->GetDatumLabels(&read[0], &read[1], &read[2]), S_OK);
      std::array<U16, 3> labels;
      for (std::size_t k = 0; k < 3; ++k) {
        // A null label turns into "-", which no case uses, so it cannot pass for the empty string
        // expected of a missing label.
        labels[k] = read[k] ? U16(read[k]) : U16(u"-");
        std::free(read[k]);
      }
      EXPECT_EQ(labels, *e.frameLabels);
    }
    std::vector<U16> urls;
    for (const QORUnicodeString& url : Reader::ReadURLs(s)) urls.push_back(url.Native());
    EXPECT_EQ(urls, e.urls);
    std::vector<int> pointing;
    for (int position : variant.pointing)
      if (position > 0) pointing.push_back(position);
    EXPECT_EQ(Reader::ReadBasicDimLinks(s), pointing);
  }

  // Declared first and therefore destroyed last, after the two sets below have been released.
  QORVar<QORDAKLightContainer> container;
  QORIDAKLightSet_var lightSet;
  QORFullAnnotationSet_var fullSet;
};

TEST_P(QORDAKLightAttributeRoundTrip, EveryValueComesBack) { Check(std::get<0>(GetParam()), std::get<1>(GetParam())); }

// The text does not depend on the locale; read under it, every value still comes back.
TEST_P(QORDAKLightAttributeRoundTrip, UnderADecimalCommaLocaleTheTextIsTheSame) {
  const auto& [c, variant] = GetParam();
  Expected plain;
  // Written before the locale object exists, so this is the text of the locale the test started
  // with and the reference for the comparison below.
  const U16 written = Write(c, variant, plain);
  QORTestCommaLocale comma;
  // Leaves the test before the comparison and the round trip, as neither would show anything
  // without the other decimal character.
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  Expected underComma;
  EXPECT_EQ(QORUnicodeString(Write(c, variant, underComma)).ConvertToUTF8(), QORUnicodeString(written).ConvertToUTF8());
  // Writes once more and also reads while the locale is in force, so a "0.1" in the text must
  // still give exactly 0.1 where the C conversions expect "0,1".
  Check(c, variant);
}

TEST_P(QORDAKLightAttributeRoundTrip, UnderALocaleWithTheArabicDecimalSeparatorTheTextIsTheSame) {
  const auto& [c, variant] = GetParam();
  Expected plain;
  const U16 written = Write(c, variant, plain);
  // The decimal character here is U+066B, which is outside ASCII, so code that only swaps "." and
  // "," or handles single bytes would pass the test above and fail this one.
  QORTestArabicDecimalLocale arabic;
  if (!arabic.Active()) GTEST_SKIP() << "no locale with the Arabic decimal separator could be made";
  Expected underArabic;
  EXPECT_EQ(QORUnicodeString(Write(c, variant, underArabic)).ConvertToUTF8(),
            QORUnicodeString(written).ConvertToUTF8());
  Check(c, variant);
}

// Each case runs with each variant in all three tests above. The name joins the two parts, for
// instance "datum_target_pointing", and has to stay unique, or GoogleTest refuses the suite.
INSTANTIATE_TEST_SUITE_P(EveryFamily, QORDAKLightAttributeRoundTrip,
                         testing::Combine(testing::ValuesIn(Cases()), testing::ValuesIn(kVariants)),
                         [](const testing::TestParamInfo<RoundTripParam>& param) {
                           return std::get<0>(param.param).name + "_" + std::get<1>(param.param).name;
                         });

// --- The writer's own edge cases ---------------------------------------------------------------------

U16 WriteFor(QORBaseUnknown* object, const QORRawCollPV& gathered = {}) {
  QORUnicodeString text;
  EXPECT_EQ(QORDAKLightModelBuilder().ExtractAttributes(object, gathered, text), S_OK);
  return text.Native();
}

TEST(QORDAKLightModelBuilderAttributes, NullObjectFails) {
  QORUnicodeString text(u"kept");
  // A failure must leave the caller's string as it was, not empty it.
  EXPECT_EQ(QORDAKLightModelBuilder().ExtractAttributes(nullptr, QORRawCollPV(), text), E_FAIL);
  EXPECT_EQ(text.ConvertToUTF8(), "kept");
}

TEST(QORDAKLightModelBuilderAttributes, ObjectsOfNoKind) {
  auto set = QORMake<QORFullAnnotationSet>();
  // An object with nothing to write gives a single space and not an empty text.
  EXPECT_EQ(WriteFor(set->CreateAnnotation()), u" ");
  QORFullAnnotation* linked = set->CreateAnnotation({IID_QORILOQURLLink});
  EXPECT_EQ(WriteFor(linked), u" #x&");  // a URL link without a list
  // An empty list writes no URL part at all, in contrast to the missing list above, which leaves a
  // bare "#x&".
  linked->SetURLs(QORListValQORUnicodeString());
  EXPECT_EQ(WriteFor(linked), u" ");

  auto capture = QORMake<QORFullCapture>();
  EXPECT_EQ(WriteFor(capture), u" ");
  capture->SetAttributeText(QORUnicodeString(u"cap;1"));
  EXPECT_EQ(WriteFor(capture), u"cap;1");
  // A capture's URLs follow its text without an end mark: no reader takes values out of the text,
  // which its clients get as it stands.
  capture->SetURLs(QORListValQORUnicodeString{u"http://h/p;s=1", u"file:///a^b#c"});
  EXPECT_EQ(WriteFor(capture), u"cap;1#x&http://h/p;s=1#x&file:///a^b#c");
  capture->SetURLs(std::nullopt);
  EXPECT_EQ(WriteFor(capture), u"cap;1#x&");
  // When the capture's own text cannot be read, the single space takes its place and the URL part
  // is still written behind it.
  capture->FailOperation("GetAttributes");
  EXPECT_EQ(WriteFor(capture), u" #x&");
}

TEST(QORDAKLightModelBuilderAttributes, ExactTextOfATolerance) {
  auto set = QORMake<QORFullAnnotationSet>();
  QORFullAnnotation* a = set->CreateAnnotation({IID_QORIDAKToleranceZone, IID_QORIDAKFreeState,
                                                IID_QORIDAKToleranceUnitBasisValue, IID_QORIDAKCompositeTolerance});
  a->SetZoneType(3);
  a->SetAnyCrossSection(1);
  a->SetComposite(0.5, 2);
  a->SetFreeState(0);
  a->SetUnitBasis(0.1, 0.2);
  // Interfaces that do not answer leave zeros in their slots, so the number of tokens never
  // changes: six "^" values, with the cross section fourth and the zone type last, then twenty
  // "@#" values (material, two for the composite, six for the points, the length, the shift value
  // and nine for the shift vectors), then the free state and the unit basis.
  EXPECT_EQ(WriteFor(a), u"0^0^0^1^0^3@#0@#0.5@#2@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;0!0.1;0.2");
}

// The layouts are those of the examples: each example text written by a full object that holds its
// values. The dimension's four "^" slots and the end mark are the declared mends: the slots are
// always written, and the end mark stands behind the value part when URLs or a pointing part follow.
TEST(QORDAKLightModelBuilderAttributes, TheTextsOfTheExamples) {
  auto set = QORMake<QORFullAnnotationSet>();
  QORFullAnnotation* tolerance = set->CreateAnnotation(
      {IID_QORIDAKToleranceZone, IID_QORIDAKThreadGeometrySpecification, IID_QORIDAKReciprocity,
       IID_QORIDAKStatisticalTolerancing, IID_QORIDAKIndividualElementControl, IID_QORIDAKMaterialCondition,
       IID_QORIDAKCompositeTolerance, IID_QORIDAKProjectedToleranceZone, IID_QORIDAKShiftedProfileTolerance,
       IID_QORIDAKFreeState, IID_QORIDAKToleranceUnitBasisValue});
  tolerance->SetThreadGeometrySpecification(2);
  tolerance->SetReciprocity(1);
  tolerance->SetStatisticalTolerancing(0);
  tolerance->SetAnyCrossSection(1);
  tolerance->SetIndividualElementControl(1);
  tolerance->SetZoneType(3);
  tolerance->SetMaterialCondition(1);
  tolerance->SetComposite(0.5, 2);
  tolerance->SetProjectedZone({0, 0, 0}, {1, 1, 1}, 10);
  tolerance->SetShiftedProfile(0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
  tolerance->SetFreeState(0);
  tolerance->SetUnitBasis(0.1, 0.2);
  EXPECT_EQ(WriteFor(tolerance),
            u"2^1^0^1^1^3@#1@#0.5@#2@#0@#0@#0@#1@#1@#1@#10@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;0!0.1;0.2");

  QORFullAnnotation* dimension = set->CreateAnnotation(
      {IID_QORIDAKDimensionLimits, IID_QORIDAKIndependency, IID_QORIDAKDimensionStandard, IID_QORIDAKDimensionPattern,
       IID_QORIDAKStatisticalTolerancing, IID_QORIDAKEnvelopCondition});
  dimension->SetLimits(0.1, 0.2);
  dimension->SetDimensionValue(25);
  dimension->SetPatternCount(3);
  dimension->SetStandardName(QORUnicodeString(u"ISO"));
  dimension->SetStandardValue(QORUnicodeString(u"x"));
  dimension->SetDimensionText(QORUnicodeString(u"Max"));
  // The order behind the value is text, standard, pattern. The steps below take one part away at a
  // time, to show that each brings its own separator and leaves none behind when it is absent.
  EXPECT_EQ(WriteFor(dimension), u"0^0^0^0^0.1;0.2;25;Max#ISO#x!3");
  dimension->SetDimensionText(std::nullopt);
  EXPECT_EQ(WriteFor(dimension), u"0^0^0^0^0.1;0.2;25#ISO#x!3");
  dimension->Refuse(IID_QORIDAKDimensionStandard);
  EXPECT_EQ(WriteFor(dimension), u"0^0^0^0^0.1;0.2;25!3");
  dimension->Refuse(IID_QORIDAKDimensionPattern);
  EXPECT_EQ(WriteFor(dimension), u"0^0^0^0^0.1;0.2;25");
  dimension->SetDimensionText(QORUnicodeString(u"Max"));
  dimension->Answer(IID_QORIDAKDimensionPattern);
  EXPECT_EQ(WriteFor(dimension), u"0^0^0^0^0.1;0.2;25;Max!3");

  // A simple datum whose targets are gathered at 4 and 7, with a URL.
  QORRawCollPV gathered;
  std::vector<QORFullAnnotation*> targets;
  // Seven targets gathered in order, so `targets[3]` stands at position 4 and `targets[6]` at
  // position 7, which gives the ";4;7" below. The datum itself need not be in the collection for
  // this.
  for (int k = 1; k <= 7; ++k) {
    targets.push_back(set->CreateAnnotation({IID_QORIDAKDatumTarget}));
    gathered.Append(static_cast<QORBaseUnknown*>(targets.back()));
  }
  QORFullAnnotation* datum = set->CreateAnnotation(
      {IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple, IID_QORIDAKThreadGeometrySpecification, IID_QORILOQURLLink});
  datum->SetThreadGeometrySpecification(1);
  datum->SetDatumType(2);
  datum->SetLabel(QORUnicodeString(u"A"));
  datum->AddTarget(targets[3]);
  datum->AddTarget(targets[6]);
  datum->SetURLs(List({u"u1"}));
  EXPECT_EQ(WriteFor(datum, gathered), u"1^2^A;4;7#x&$)#x&u1");
  gathered.Append(static_cast<QORBaseUnknown*>(datum));
  targets[1]->SetLabel(QORUnicodeString(u"B"));
  targets[1]->SetDatum(datum);
  QORRawCollPV withDatumAtFive;
  // Four targets and then the datum, which puts the datum at position 5. The target being written
  // is not among them: the position counts within the collection passed in, not within the full
  // set.
  for (int k : {0, 2, 3, 4}) withDatumAtFive.Append(static_cast<QORBaseUnknown*>(targets[static_cast<std::size_t>(k)]));
  withDatumAtFive.Append(static_cast<QORBaseUnknown*>(datum));
  EXPECT_EQ(WriteFor(targets[1], withDatumAtFive), u"B;5");

  QORFullAnnotation* note = set->CreateAnnotation({IID_QORIDAKFlagNote, IID_QORILOQURLLink});
  note->SetText(QORUnicodeString(u"Hello"));
  note->SetSecondText(QORUnicodeString(u"World"));
  note->SetURLs(List({u"u1"}));
  // No "$)" here, as the second text already separates the note from its URLs; the plain text
  // below has none and therefore gets the end mark.
  EXPECT_EQ(WriteFor(note), u"Hello#x&World#x&u1");
  QORFullAnnotation* text = set->CreateAnnotation({IID_QORIDAKText, IID_QORILOQURLLink});
  text->SetText(QORUnicodeString(u"Hello"));
  text->SetURLs(List({u"u1", u"u2"}));
  EXPECT_EQ(WriteFor(text), u"Hello#x&$)#x&u1#x&u2");

  QORFullAnnotation* roughness = set->CreateAnnotation({IID_QORIDAKRoughness});
  roughness->SetRoughnessValues(3, 1);
  roughness->SetRoughnessText(1, QORUnicodeString(u"Ra"));
  roughness->SetRoughnessText(2, QORUnicodeString(u"0.8"));
  EXPECT_EQ(WriteFor(roughness), u"3;1;Ra;0.8");
  QORFullAnnotation* frame = set->CreateAnnotation({IID_QORIDAKReferenceFrame});
  frame->SetDatumLabels(QORUnicodeString(u"A"), QORUnicodeString(u"B"), QORUnicodeString(u"C"));
  EXPECT_EQ(WriteFor(frame), u"A;B;C");
}

// The pointing part as the annotation node writers append it: ":4:9:" for positions 4 and 9, zeros
// left out, behind an end mark when nothing in the text ends its value part yet.
TEST(QORDAKLightModelBuilderAttributes, ThePointingPartAndItsEndMark) {
  const auto appended = [](const char16_t* text, std::initializer_list<int> positions) {
    QORRawCollint pointing;
    for (int position : positions) pointing.Append(position);
    QORUnicodeString out(text);
    QORDAKLightModelBuilder::AppendPointingPart(pointing, out);
    return out.Native();
  };
  // With no positions the text stays as it is, without an end mark.
  EXPECT_EQ(appended(u"0^0^0^0;0;25;Max", {}), u"0^0^0^0;0;25;Max");
  EXPECT_EQ(appended(u"0^0^0^0;0;25;Max", {4, 9}), u"0^0^0^0;0;25;Max#x&$):4:9:");
  EXPECT_EQ(appended(u"0^0^0^0;0;25", {0, 7}), u"0^0^0^0;0;25#x&$):7:");
  // The text already holds a "#x&", so only ":4:" is added. The same holds for the bare "#x&" on
  // the next line: any such separator counts as the end of the value part.
  EXPECT_EQ(appended(u"0^0^A#x&$)#x&u1", {4}), u"0^0^A#x&$)#x&u1:4:");
  EXPECT_EQ(appended(u"0^0^A#x&", {4}), u"0^0^A#x&:4:");
  // A flag note's second text takes the end mark's place.
  EXPECT_EQ(appended(u"Hello#x&World", {4}), u"Hello#x&World:4:");
  // A collection holding only zeros is still not an empty one: the end mark and the opening ":"
  // are written, with no position behind them.
  EXPECT_EQ(appended(u" ", {0}), u" #x&$):");
}

TEST(QORDAKLightModelBuilderAttributes, FailingReadsGiveThePresetValues) {
  auto set = QORMake<QORFullAnnotationSet>();
  Expected e;
  QORFullAnnotation* a = FullTolerance(*set, e, 1);
  for (const char* operation :
       {"GetThreadGeometrySpecification", "GetReciprocity", "GetStatisticalTolerancing", "GetAnyCrossSection",
        "GetIndividualElementControl", "GetZoneType", "GetMaterialCondition", "GetCompositeValue",
        "GetCompositeInteger", "GetProjectedPoints", "GetProjectedLength", "GetShiftValue", "GetShiftVectorA",
        "GetShiftVectorsBC", "GetFreeState", "GetUnitBasisValues"})
    a->FailOperation(operation);
  // The interfaces still answer, so the layout is complete and the "!" is there; only the values
  // fall back. They are 0 except for the free state, which is 1.
  EXPECT_EQ(WriteFor(a), u"0^0^0^0^0^0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;1!0;0");

  QORFullAnnotation* d = FullDimension(*set, e, 1);
  for (const char* operation :
       {"GetIndependency", "GetStatisticalTolerancing", "GetAttrKey", "GetEnvelopCondition", "GetLimits",
        "GetDimensionValue", "GetDimensionText", "GetStandardValue", "GetPatternCount"})
    d->FailOperation(operation);
  // The failed standard value drops the whole standard although its name is set, and the failed
  // text leaves no ";" behind. The pattern count stays as "!0", because its interface answers.
  EXPECT_EQ(WriteFor(d), u"0^0^0^0^0;0;0!0");

  QORFullAnnotation* r = set->CreateAnnotation({IID_QORIDAKRoughness});
  r->SetRoughnessValues(4, 5);
  r->FailOperation("GetFirstValue");
  r->FailOperation("GetSecondValue");
  // The two values fall back differently: the first to 0, the second to -1.
  EXPECT_EQ(WriteFor(r), u"0;-1");
}

TEST(QORDAKLightModelBuilderAttributes, TargetsAndDatumsOutsideTheCollectionAreLeftOut) {
  auto set = QORMake<QORFullAnnotationSet>();
  QORFullAnnotation* gatheredTarget = set->CreateAnnotation({IID_QORIDAKDatumTarget});
  QORFullAnnotation* lostTarget = set->CreateAnnotation({IID_QORIDAKDatumTarget});
  QORFullAnnotation* datum = set->CreateAnnotation({IID_QORIDAKDatumSimple});
  datum->SetLabel(QORUnicodeString(u"A"));
  datum->AddTarget(lostTarget);
  datum->AddTarget(gatheredTarget);
  lostTarget->SetDatum(datum);
  QORRawCollPV gathered;
  gathered.Append(static_cast<QORBaseUnknown*>(gatheredTarget));
  // The lost target comes first in the datum's list but has no position, so it is skipped without
  // leaving a gap or a 0, and the other target is written alone as ";1".
  EXPECT_EQ(WriteFor(datum, gathered), u"0^0^A;1");
  // The datum slot of a target is always written, "0" for none (a departure: the layout writes the
  // label alone, whose leading digits would then read back as the datum).
  EXPECT_EQ(WriteFor(lostTarget, gathered), u" ;0");
  lostTarget->SetLabel(QORUnicodeString(u"2B"));
  EXPECT_EQ(WriteFor(lostTarget, gathered), u"2B;0");
  // Without QORIKOVDatumSimple the targets come from QORIDAKDatumSimple.
  datum->FailOperation("GetTargets");
  // This datum does not answer `IID_QORIKOVDatumSimple`, so its targets depend on `GetTargets`.
  // When that fails, the target list is left out, while the slots and the label are still written.
  EXPECT_EQ(WriteFor(datum, gathered), u"0^0^A");
}

}  // namespace
