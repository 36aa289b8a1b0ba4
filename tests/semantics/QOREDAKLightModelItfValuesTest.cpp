// Datum, datum-target, restricted-area, text, note, special-text, roughness, default-annotation and
// consumable values of light annotations built in the kernel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QOREDAKLightModelItf.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKPickPathServices.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "ttrs/QORITTRSList.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORI3DGeoVisu.h"
#include "visualization/QORIPathElementCollector.h"
#include "visualization/QORSurfacicRep.h"
#include "visualization/QORVisManager.h"
#include "visualization/QORVisMeasurableGP.h"

namespace {

using QORTestTTRS = QORTestTTRSItem;
using QORTestPlainTTRS = QORTestLightItem<QORLightListKind::TTRS>;
using QORTestPlainAnnotation = QORTestLightItem<QORLightListKind::DAK>;

// A wide text handed out (freed here); "-" for none.
std::string Take(char16_t* text) {
  // A null text gives "-" while an empty text gives "", so a test can tell "nothing handed out"
  // from "an empty string handed out".
  if (!text) return "-";
  std::string out = QORUnicodeString(text).ConvertToUTF8();
  // The getters pass ownership of a malloc-style buffer to the caller, so it is freed here, after
  // the copy into `out` is complete. The pointer a test still holds is dangling from now on.
  std::free(text);
  return out;
}

// Base fixture of the value tests. The numbers in attribute strings and link ids are 1-based
// positions in the lists of the set, so the order in which a test creates its objects decides what
// those numbers mean. Inserting an object in the middle of a test shifts the later ones.
class QOREDAKLightModelItfValuesTest : public QORTestLightObjectsFixture {
 protected:
  // A light annotation of the set (the next position of its annotation list), named.
  QORIDAKLightModel_var Annotation(unsigned short type, const char16_t* attributes, const char* name = "") {
    QORIDAKLightModel_var model;
    // EXPECT is used instead of ASSERT in this helper because a googletest ASSERT can only stand
    // in a function that returns void.
    EXPECT_EQ(container->CreateLightModel(model.Out(), set), S_OK);
    // Type and name are set through the light object interface of the same annotation, the
    // attribute string through the model interface.
    auto object = QORVar<QORIDAKLightObject>::CastTo(model);
    EXPECT_EQ(object->SetType(type), S_OK);
    EXPECT_EQ(object->SetName(QORUnicodeString(name)), S_OK);
    // Null leaves the attribute string unset, for tests that set it later. An empty string is
    // still passed to SetAttributes, so the two are different requests.
    if (attributes) {
      EXPECT_EQ(model->SetAttributes(QORUnicodeString(attributes)), S_OK);
    }
    return model;
  }

  template <class I>
  static QORVar<I> As(QORBaseUnknown* object) {
    auto itf = QORVar<I>::CastTo(object);
    EXPECT_TRUE(itf) << I::ClassName();
    return itf;
  }

  // Collects what the code under test reports. Reports pile up within a test, so tests clear it
  // before a step whose own report they want to see.
  QORTestLogCapture log;
};

// --- Datums and datum targets -----------------------------------------------------------------------

TEST_F(QOREDAKLightModelItfValuesTest, LabelsAreCopiesOfTheDecodedLabel) {
  struct Case {
    unsigned short type;
    const char16_t* attributes;
    const char* label;
  };
  // The label ends at the first ";" and starts behind the "^" fields. "1^2^A;4;7" gives "A",
  // "1^0.5^2^B;5" gives "B" behind three fields, and "C;2" has no such field and gives "C". The
  // last case shows that the type decides whether a label is decoded at all: "R;1" has the same
  // shape but gives an empty text, not a null one.
  const Case cases[] = {
      {5, u"1^2^A;4;7#x&u1", "A"},
      {5, u"0^0^A", "A"},
      // A URL holding ";" behind a datum without targets stays out of the label.
      {5, u"0^0^A#x&$)#x&http://a.example/p;q", "A"},
      {6, u"1^0.5^2^B;5", "B"},
      {33, u"C;2", "C"},
      // Not of the datum group: nothing is decoded.
      {51, u"R;1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QORUnicodeString(c.attributes).ConvertToUTF8());
    auto model = Annotation(c.type, c.attributes);
    char16_t* label = nullptr;
    // The annotation answers this interface whatever its type is, even for type 51, so the type
    // shows in the value and not in whether the cast works.
    EXPECT_EQ(As<QORIDAKDatumSimple>(model)->GetLabel(&label), S_OK);
    EXPECT_EQ(Take(label), c.label);
    // Every interface with a label gives the same copy.
    label = nullptr;
    // The pointer is set back to null before each call because Take has freed the previous text. A
    // getter that wrote nothing would then show up as "-" instead of a second free of the same
    // buffer.
    EXPECT_EQ(As<QORIKOVDatumSimple>(model)->GetLabel(&label), S_OK);
    EXPECT_EQ(Take(label), c.label);
    label = nullptr;
    EXPECT_EQ(As<QORIDAKDatumTarget>(model)->GetLabel(&label), S_OK);
    EXPECT_EQ(Take(label), c.label);
    label = nullptr;
    EXPECT_EQ(As<QORIDAKRestrictedArea>(model)->GetLabel(&label), S_OK);
    EXPECT_EQ(Take(label), c.label);
    label = nullptr;
    EXPECT_EQ(As<QORIKOVRestrictedArea>(model)->GetLabel(&label), S_OK);
    EXPECT_EQ(Take(label), c.label);
    // A null output is refused with E_FAIL even though the label itself could be read.
    EXPECT_EQ(As<QORIDAKDatumSimple>(model)->GetLabel(nullptr), E_FAIL);
  }
}

TEST_F(QOREDAKLightModelItfValuesTest, DatumType) {
  auto model = Annotation(5, u"1^2^A;4");
  // Preset to a value that the string does not hold, so that 2 can only come from the call.
  int type = -1;
  EXPECT_EQ(As<QORIKOVDatumSimple>(model)->GetDatumType(&type), S_OK);
  // In "1^2^A;4" the type is the second "^" field, 2. The first field is 1 and the target index 4,
  // so reading the wrong place would be noticed.
  EXPECT_EQ(type, 2);
  EXPECT_EQ(As<QORIKOVDatumSimple>(model)->GetDatumType(nullptr), E_FAIL);
}

// A set of seven annotations: the datum first, then six named targets (the fifth no component).
class QORDatumTargetsTest : public QOREDAKLightModelItfValuesTest {
 protected:
  // Positions after this set-up: 1 is the datum, 2 to 4 are T2 to T4, 5 is the plain item, 6 and 7
  // are T6 and T7. Each target's name carries its position, so an index in a string can be checked
  // against the name that comes back.
  void SetUp() override {
    QOREDAKLightModelItfValuesTest::SetUp();
    datum = Annotation(5, u"0^0^A", "datum");
    for (const char* name : {"T2", "T3", "T4"}) Annotation(6, u"X;1", name);
    // This item takes position 5 in the annotation list but does not answer the component
    // interface. Without it T6 and T7 would move down to 5 and 6, and their names would no longer
    // match.
    AddItem<QORTestPlainAnnotation>("not a component");
    for (const char* name : {"T6", "T7"}) Annotation(6, u"X;1", name);
  }
  // Writes a new attribute string to the same datum and returns the names of the targets read from
  // it. Since one datum serves several calls in a test, a target list kept from an earlier call
  // would give wrong names here.
  std::vector<std::string> Targets(const char16_t* attributes) {
    EXPECT_EQ(datum->SetAttributes(QORUnicodeString(attributes)), S_OK);
    // A null list pointer asks GetTargets to make the list itself. In that case the answer is S_OK
    // and the reference belongs to the caller.
    QORIDAKList* made = nullptr;
    EXPECT_EQ(As<QORIDAKDatumSimple>(datum)->GetTargets(&made), S_OK);
    // Adopt takes over the reference that came with the new list without adding another, so the
    // list is released when `list` goes out of scope.
    auto list = QORIDAKList_var::Adopt(made);
    EXPECT_TRUE(list);
    return QORTestNames(list.get());
  }
  QORIDAKLightModel_var datum;
};

TEST_F(QORDatumTargetsTest, TheTargetsAreReadAfreshInTheirOrder) {
  // The fields behind the label are positions: 4 is T4 and 7 is T7. The "u1" behind the mark is
  // not read as a target.
  EXPECT_EQ(Targets(u"1^2^A;4;7#x&u1"), (std::vector<std::string>{"T4", "T7"}));
  // The order is that of the string, not of the set, so 7 comes before 2.
  EXPECT_EQ(Targets(u"1^2^A;7;2"), (std::vector<std::string>{"T7", "T2"}));
  EXPECT_TRUE(Targets(u"1^2^A").empty());
  // Zero, an index past the end and an annotation that is no component are skipped.
  EXPECT_EQ(Targets(u"0^0^A;0;99;5;3"), (std::vector<std::string>{"T3"}));
  // The URLs behind the end mark are no targets, whatever they hold.
  EXPECT_EQ(Targets(u"0^0^A;4#x&$)#x&http://h.example/a;7;6"), (std::vector<std::string>{"T4"}));
  // The datum has no targets of its own. The ";7" belongs to the URL and would name T7 if the
  // string were split before the URLs are cut off.
  EXPECT_TRUE(Targets(u"0^0^A#x&$)#x&u;7").empty());
}

// GetTargets tells the two uses apart by its result: S_OK when it made the list, E_FAIL when it
// was given one. The items are added in both cases, so a caller that passes its own list cannot
// take E_FAIL to mean that nothing was filled.
TEST_F(QORDatumTargetsTest, ACallersListIsFilledBehindItsItemsAndTheAnswerIsAFailure) {
  ASSERT_EQ(datum->SetAttributes(QORUnicodeString(u"0^0^A;2;3")), S_OK);
  QORIDAKList_var list;
  ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  ASSERT_EQ(list->Add(QORVar<QORIDAKComponent>::CastTo(datum), 0), S_OK);
  // A plain pointer without a reference of its own; `list` keeps the object alive through all the
  // calls below.
  QORIDAKList* given = list.get();
  EXPECT_EQ(As<QORIDAKDatumSimple>(datum)->GetTargets(&given), E_FAIL);
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"datum", "T2", "T3"}));
  // The same through the annotation product's interface, and its target list, which always succeeds.
  EXPECT_EQ(As<QORIKOVDatumSimple>(datum)->GetTargets(&given), E_FAIL);
  // Third filling of the same list, this time answered with S_OK. The two interfaces differ in the
  // result, not in what they add.
  EXPECT_EQ(As<QORIKOVDatumSimple>(datum)->GetTargetList(&given), S_OK);
  // One item put in by the test plus T2 and T3 from each of three calls: 1 + 3 * 2 = 7. Nothing is
  // cleared and duplicates are kept.
  EXPECT_EQ(list->Count(), 7);
  QORIDAKList* made = nullptr;
  EXPECT_EQ(As<QORIKOVDatumSimple>(datum)->GetTargetList(&made), S_OK);
  auto own = QORIDAKList_var::Adopt(made);
  EXPECT_EQ(QORTestNames(own.get()), (std::vector<std::string>{"T2", "T3"}));
  EXPECT_EQ(As<QORIDAKDatumSimple>(datum)->GetTargets(nullptr), E_FAIL);
  // A null output is an error for GetTargets but a success for GetTargetList.
  EXPECT_EQ(As<QORIKOVDatumSimple>(datum)->GetTargetList(nullptr), S_OK);
}

TEST_F(QORDatumTargetsTest, AStringThatCannotBeReadGivesNoTargets) {
  ASSERT_EQ(datum->SetAttributes(QORUnicodeString(u"0^0^A;2;3")), S_OK);
  // The two reads that the targets depend on: the attribute string holds the positions, and the
  // light set is needed to turn a position into an annotation. If either fails the caller still
  // gets S_OK and a new, empty list, so the failure cannot be seen in the result.
  for (const char* failing : {"GetAttributes", "GetLightSet"}) {
    SCOPED_TRACE(failing);
    QORTestFail(datum, failing);
    QORIDAKList* made = nullptr;
    EXPECT_EQ(As<QORIDAKDatumSimple>(datum)->GetTargets(&made), S_OK);
    auto list = QORIDAKList_var::Adopt(made);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
    // The switch stays on until it is cleared. Leaving it would make "GetAttributes" fail in the
    // second round as well and hide whether "GetLightSet" is handled.
    QORLightFailureSwitch::Of(datum)->ClearFailures();
  }
}

TEST_F(QORDatumTargetsTest, TheDatumOfATargetIsTheAnnotationBehindTheLastSemicolon) {
  struct Case {
    const char16_t* attributes;
    HRESULT result;
    const char* datum;
  };
  // The number behind the last ";" is the datum's position: "B;1;2" gives 2, thus T2. Without a
  // ";" the whole string is the number, so "1" names the first annotation while "B" is no number
  // and fails. T2 has type 6 and is accepted all the same, because what counts is the interface
  // and not the type.
  const Case cases[] = {
      {u"B;1", S_OK, "datum"},
      {u"B;1;2", S_OK, "T2"},
      {u"1", S_OK, "datum"},
      // A ";" inside a URL behind the end mark does not move the datum.
      {u"B;2#x&$)#x&http://h.example/a;1", S_OK, "T2"},
      {u"B", E_FAIL, "-"},
      {u"B;0", E_FAIL, "-"},
      {u"B;99", E_FAIL, "-"},
      // An annotation that is no simple datum: the answer of asking it.
      {u"B;5", E_NOINTERFACE, "-"},
  };
  // Created after the seven annotations of the set-up, so it takes position 8 and the positions
  // used in the cases stay as they are.
  auto target = Annotation(6, nullptr, "target");
  for (const Case& c : cases) {
    SCOPED_TRACE(QORUnicodeString(c.attributes).ConvertToUTF8());
    ASSERT_EQ(target->SetAttributes(QORUnicodeString(c.attributes)), S_OK);
    // Preset to a non-null address that is no datum. The failing cases can only give "-" if
    // GetDatum sets the output to null itself, and the handle below would otherwise adopt a bogus
    // pointer.
    QORIDAKDatumSimple* found = reinterpret_cast<QORIDAKDatumSimple*>(&found);
    EXPECT_EQ(As<QORIDAKDatumTarget>(target)->GetDatum(&found), c.result);
    auto held = QORVar<QORIDAKDatumSimple>::Adopt(found);
    EXPECT_EQ(held ? QORTestNameOf(held) : "-", c.datum);
  }
  EXPECT_EQ(As<QORIDAKDatumTarget>(target)->GetDatum(nullptr), E_FAIL);
  // With a failing read of the string there is no position to look up. The answer is E_FAIL and
  // the output is null, the same as for a string without a usable number.
  QORTestFail(target, "GetAttributes");
  QORIDAKDatumSimple* found = nullptr;
  EXPECT_EQ(As<QORIDAKDatumTarget>(target)->GetDatum(&found), E_FAIL);
  EXPECT_EQ(found, nullptr);
}

TEST_F(QOREDAKLightModelItfValuesTest, TheTTRSOfATargetFollowsItsLink) {
  // Takes position 1 of the TTRS list, which is counted apart from the annotation list. The plain
  // item behind it takes position 2 and does not answer the TTRS interface.
  AddItem<QORTestTTRS>("TTRS1");
  AddItem<QORTestPlainTTRS>("not a TTRS");
  auto target = Annotation(6, u"B;1");
  auto datumTarget = As<QORIDAKDatumTarget>(target);
  QORBaseUnknown_var direction;
  // No link (the kernel's -1), or one below 1: no TTRS, nothing reported.
  EXPECT_EQ(datumTarget->GetMovableDirection(direction), E_FAIL);
  ASSERT_EQ(target->SetTargetTTRSLinkID(0), S_OK);
  EXPECT_EQ(datumTarget->GetMovableDirection(direction), E_FAIL);
  // A link below 1 means "none" and is a quiet E_FAIL. The bad links further down are treated as
  // errors: E_UNEXPECTED together with a report.
  EXPECT_TRUE(log.Reports().empty());

  ASSERT_EQ(target->SetTargetTTRSLinkID(1), S_OK);
  ASSERT_EQ(datumTarget->GetMovableDirection(direction), S_OK);
  ASSERT_TRUE(direction);
  EXPECT_EQ(QORTestNameOf(direction), "TTRS1");
  EXPECT_TRUE(QORVar<QORITTRS>::CastTo(direction));

  struct Case {
    int link;
    const char* report;
  };
  // Two ways for a link to be bad, told apart by the report: 7 is past the end of the two-item
  // list, so the lookup fails, while 2 is found but is not a TTRS, so the cast gives null.
  for (const Case& c : {Case{7, "BOOL IS FALSE"}, Case{2, "NULL handler"}}) {
    SCOPED_TRACE(c.link);
    // Without this the report of the first case would still be in the log during the second.
    log.Clear();
    ASSERT_EQ(target->SetTargetTTRSLinkID(c.link), S_OK);
    EXPECT_EQ(datumTarget->GetMovableDirection(direction), E_UNEXPECTED);
    EXPECT_TRUE(log.Reported(c.report));
  }
}

TEST_F(QOREDAKLightModelItfValuesTest, TheTargetFlagIsTheKernels) {
  auto target = Annotation(6, u"B;1");
  // Preset to 7 so that the 0 of a new annotation can be seen to be written and not left over.
  unsigned char flag = 7;
  EXPECT_EQ(As<QORIDAKDatumTarget>(target)->GetMovable(&flag), S_OK);
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(target->SetTargetFlag(1), S_OK);
  EXPECT_EQ(As<QORIDAKDatumTarget>(target)->GetMovable(&flag), S_OK);
  EXPECT_EQ(flag, 1);
  // A read that fails is reported; the output was reset first.
  QORTestFail(target, "GetTargetFlag");
  EXPECT_EQ(As<QORIDAKDatumTarget>(target)->GetMovable(&flag), E_UNEXPECTED);
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  // A null output cannot take it: the operation's failure code, no crash.
  EXPECT_EQ(As<QORIDAKDatumTarget>(target)->GetMovable(nullptr), E_UNEXPECTED);
}

// The links are positions in the TTRS list, and the order in which they are added makes one the
// first and the other the second: 2 and then 3 give TTRS2 and TTRS3. With any other number of
// links tried here both getters refuse, even where the TTRS asked for does exist.
TEST_F(QOREDAKLightModelItfValuesTest, ARestrictedAreaHasExactlyTwoTTRS) {
  for (const char* name : {"TTRS1", "TTRS2", "TTRS3"}) AddItem<QORTestTTRS>(name);
  auto area = Annotation(51, u"");
  ASSERT_EQ(area->AddTTRSLinkID(2), S_OK);
  ASSERT_EQ(area->AddTTRSLinkID(3), S_OK);
  QORITTRS_var first;
  QORITTRS_var second;
  EXPECT_EQ(As<QORIDAKRestrictedArea>(area)->GetFirstTTRS(first), S_OK);
  EXPECT_EQ(As<QORIDAKRestrictedArea>(area)->GetSecondTTRS(second), S_OK);
  EXPECT_EQ(QORTestNameOf(first), "TTRS2");
  EXPECT_EQ(QORTestNameOf(second), "TTRS3");
  // Both handles are emptied so that the second interface has to fill them again. Otherwise the
  // names checked below could be those of the first round.
  first = nullptr;
  second = nullptr;
  EXPECT_EQ(As<QORIKOVRestrictedArea>(area)->GetFirstTTRS(first), S_OK);
  EXPECT_EQ(As<QORIKOVRestrictedArea>(area)->GetSecondTTRS(second), S_OK);
  EXPECT_EQ(QORTestNameOf(first), "TTRS2");
  EXPECT_EQ(QORTestNameOf(second), "TTRS3");
  EXPECT_TRUE(log.Reports().empty());

  // Three TTRS, or one: reported, and the handle left as it was.
  ASSERT_EQ(area->AddTTRSLinkID(1), S_OK);
  // Starts out holding TTRS2, so the failing call can be seen to leave the handle alone instead of
  // emptying it.
  QORITTRS_var untouched = first;
  EXPECT_EQ(As<QORIDAKRestrictedArea>(area)->GetFirstTTRS(untouched), E_UNEXPECTED);
  EXPECT_EQ(untouched.get(), first.get());
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  auto single = Annotation(51, u"");
  ASSERT_EQ(single->AddTTRSLinkID(1), S_OK);
  // The same report text was raised for the area with three links, so the log is emptied to tie
  // the next check to the area with one.
  log.Clear();
  EXPECT_EQ(As<QORIKOVRestrictedArea>(single)->GetSecondTTRS(untouched), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  EXPECT_EQ(As<QORIKOVRestrictedArea>(single)->RestrictedAreaOperation8(), -2147467263.0);
}

// --- Texts and notes --------------------------------------------------------------------------------

TEST_F(QOREDAKLightModelItfValuesTest, NoteTextsAndSecondTexts) {
  struct Case {
    unsigned short type;
    const char16_t* attributes;
    const char* text;
    const char* second;  // "-": none (E_FAIL)
  };
  // The string is cut at the "#x&" marks: the first piece is the text, the second the second text.
  // An empty second piece counts as none and gives E_FAIL, while an empty first piece is a valid
  // empty text. In "#x&u1" the second piece is therefore "u1". A ";" has no meaning in these
  // strings, as the last case shows.
  const Case cases[] = {
      {2, u"Hello#x&World#x&u1", "Hello", "World"},
      {2, u"Hello#x&World", "Hello", "World"},
      {2, u"Hello#x&#x&u1", "Hello", "-"},
      {2, u"Hello", "Hello", "-"},
      {2, u"#x&u1", "", "u1"},
      {30, u"Note; with a semicolon#x&Second#x&u", "Note; with a semicolon", "Second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QORUnicodeString(c.attributes).ConvertToUTF8());
    auto model = Annotation(c.type, c.attributes);
    char16_t* text = nullptr;
    EXPECT_EQ(As<QORIDAKText>(model)->GetText(&text), S_OK);
    EXPECT_EQ(Take(text), c.text);
    text = nullptr;
    EXPECT_EQ(As<QORIDAKFlagNote>(model)->GetText(&text), S_OK);
    EXPECT_EQ(Take(text), c.text);
    text = nullptr;
    EXPECT_EQ(As<QORIDAKNoa>(model)->GetText(&text), S_OK);
    EXPECT_EQ(Take(text), c.text);
    char16_t* second = nullptr;
    // The result is kept so that the other interface can be held to exactly the same answer below.
    const HRESULT read = As<QORIDAKFlagNote>(model)->GetSecondText(&second);
    // The expected text is wrapped in a std::string because comparing two char pointers with ==
    // would compare addresses and not characters.
    EXPECT_EQ(read, std::string(c.second) == "-" ? E_FAIL : S_OK);
    EXPECT_EQ(Take(second), c.second);
    second = nullptr;
    EXPECT_EQ(As<QORIDAKNoa>(model)->GetSecondText(&second), read);
    EXPECT_EQ(Take(second), c.second);
  }
  // A text with a URL: the end mark in front of the URL ends the text.
  char16_t* plain = nullptr;
  // The annotation is a temporary that lives until the end of this statement, long enough for the
  // call. The text it hands out is a separate copy and may be used afterwards.
  EXPECT_EQ(As<QORIDAKText>(Annotation(1, u"Plain#x&$)#x&u"))->GetText(&plain), S_OK);
  EXPECT_EQ(Take(plain), "Plain");
  auto model = Annotation(2, u"a#x&b");
  EXPECT_EQ(As<QORIDAKText>(model)->GetText(nullptr), E_FAIL);
  EXPECT_EQ(As<QORIDAKFlagNote>(model)->GetSecondText(nullptr), E_FAIL);
}

// The text is fixed by the first GetText, whereas the second text is taken from the attribute
// string at each call. After a change of the string the two can therefore belong to different
// versions of it.
TEST_F(QOREDAKLightModelItfValuesTest, TheSecondTextIsReadAfreshTheTextOnce) {
  auto model = Annotation(2, u"First#x&Second");
  auto note = As<QORIDAKFlagNote>(model);
  char16_t* text = nullptr;
  ASSERT_EQ(note->GetText(&text), S_OK);
  EXPECT_EQ(Take(text), "First");
  ASSERT_EQ(model->SetAttributes(QORUnicodeString(u"Changed#x&Later")), S_OK);
  text = nullptr;
  ASSERT_EQ(note->GetText(&text), S_OK);
  // The string now starts with "Changed", but the text decoded by the first call is still the
  // answer.
  EXPECT_EQ(Take(text), "First");
  ASSERT_EQ(note->GetSecondText(&text), S_OK);
  EXPECT_EQ(Take(text), "Later");
  QORTestFail(model, "GetAttributes");
  text = nullptr;
  // The second text was read successfully just before, yet nothing of it is kept: once the string
  // cannot be read the call fails and the output is null.
  EXPECT_EQ(note->GetSecondText(&text), E_FAIL);
  EXPECT_EQ(text, nullptr);
}

TEST_F(QOREDAKLightModelItfValuesTest, TheURLsOfANoteComeFromItsLink) {
  // The first two pieces are the text and the second text, the rest are URLs counted from 0: "u1"
  // is index 0 and "u2" is index 1, two in all.
  auto model = Annotation(2, u"Hello#x&World#x&u1#x&u2");
  for (int noa = 0; noa < 2; ++noa) {
    SCOPED_TRACE(noa ? "NOA" : "flag note");
    // The two lambdas hide which interface is asked, so that each check below runs once for the
    // flag note and once for the NOA.
    auto count = [&](int* n) {
      return noa ? As<QORIDAKNoa>(model)->GetNoteURLCount(n) : As<QORIDAKFlagNote>(model)->GetNoteURLCount(n);
    };
    auto url = [&](int i, char16_t** u) {
      return noa ? As<QORIDAKNoa>(model)->GetNoteURL(i, u) : As<QORIDAKFlagNote>(model)->GetNoteURL(i, u);
    };
    int n = 0;
    EXPECT_EQ(count(&n), S_OK);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(count(nullptr), E_FAIL);
    char16_t* text = nullptr;
    EXPECT_EQ(url(1, &text), S_OK);
    EXPECT_EQ(Take(text), "u2");
    // Indexes outside the list, negative ones among them, name no URL.
    for (int outside : {2, -1, -100}) {
      // Take freed the previous text, and a null preset lets the check below show that a refused
      // index hands out nothing.
      text = nullptr;
      EXPECT_EQ(url(outside, &text), E_FAIL) << outside;
      EXPECT_EQ(text, nullptr);
    }
    EXPECT_EQ(url(0, nullptr), E_FAIL);
  }
  // A light annotation's URLs stay as they are: setting and removing succeed and change nothing.
  auto note = As<QORIDAKFlagNote>(model);
  // Position 1 would replace an entry and position 0 would add one; both are tried because they
  // are different requests. The count at the end shows that neither had an effect.
  EXPECT_EQ(note->SetNoteURL(u"v", 1), S_OK);
  EXPECT_EQ(note->SetNoteURL(u"v", 0), S_OK);
  EXPECT_EQ(note->RemoveNoteURL(0), S_OK);
  // A null URL is refused before the link comes into play, so it fails even here, where other
  // changes are accepted without effect.
  EXPECT_EQ(note->SetNoteURL(nullptr, 0), E_FAIL);
  int n = 0;
  EXPECT_EQ(note->GetNoteURLCount(&n), S_OK);
  EXPECT_EQ(n, 2);
}

// A light annotation whose URL link is a working list (what another module's link would be).
class QORTestLinkedDAK final : public QORDAKLightDAK, public QORILOQURLLink {
 public:
  // The URL link is offered first and everything else is left to the light annotation. The order
  // matters if the base class answers the link interface too: the working list has to win.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestLinkedDAK, QORILOQURLLink>(this, iid, out) == S_OK) return S_OK;
    return QORDAKLightDAK::QueryInterface(iid, out);
  }
  QORUnicodeString GetLinkName() override { return QORUnicodeString(); }
  // New URLs go to the end. There is no way to insert at a place, which shapes how an entry in the
  // middle can be replaced.
  HRESULT AddURL(const QORUnicodeString& url) override {
    urls.Append(url);
    return S_OK;
  }
  // Removes one entry by value. Locate counts from 1 and gives 0 for "not found", so 0 has to be
  // caught before it is used as a position.
  HRESULT RemoveURL(const QORUnicodeString& url) override {
    const int at = urls.Locate(url);
    if (at == 0) return E_FAIL;
    urls.RemovePosition(at);
    return S_OK;
  }
  HRESULT GetURLList(std::unique_ptr<QORListValQORUnicodeString>& list) override {
    // The caller gets a copy, so it can walk its list while AddURL and RemoveURL change the one in
    // here.
    list = std::make_unique<QORListValQORUnicodeString>(urls);
    return S_OK;
  }
  HRESULT GetURLCount(int* count) override {
    *count = urls.Size();
    return S_OK;
  }
  // Public so that tests can fill it directly and read the result without going through the
  // interface under test.
  QORListValQORUnicodeString urls;

 private:
  // Private, so the object cannot live on the stack or be deleted directly; it goes away through
  // its reference count.
  ~QORTestLinkedDAK() override = default;
};

std::vector<std::string> Utf8(const QORListValQORUnicodeString& list) {
  std::vector<std::string> out;
  for (const QORUnicodeString& item : list) out.push_back(item.ConvertToUTF8());
  return out;
}

// The link can only append and remove by value. To replace "b" in a, b, c the entries behind it
// have to move as well: taking out each entry in turn and adding it again, with "v" in place of
// "b", gives b c a, then c a v, then a v c. This test needs no light set, hence no fixture.
TEST(QOREDAKLightModelItfNoteURLs, SettingAURLTurnsTheListOnceWithTheEntryReplaced) {
  struct Case {
    int position;
    std::vector<std::string> after;
  };
  // Positions count from 0, but 0 itself does not replace the first entry, it adds. With three
  // entries the positions that replace are 1 and 2.
  const Case cases[] = {
      {1, {"a", "v", "c"}},
      {2, {"a", "b", "v"}},
      // Outside 1 .. count - 1: added at the end.
      {0, {"a", "b", "c", "v"}},
      {3, {"a", "b", "c", "v"}},
      {-2, {"a", "b", "c", "v"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    auto dak = QORMake<QORTestLinkedDAK>();
    dak->urls = {QORUnicodeString(u"a"), QORUnicodeString(u"b"), QORUnicodeString(u"c")};
    // The test class has two interface branches, the annotation and the URL link. The static_cast
    // chooses the annotation branch as the starting point of the query.
    auto note = QORVar<QORIDAKFlagNote>::CastTo(static_cast<QORIDAKLightModel*>(dak.get()));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->SetNoteURL(u"v", c.position), S_OK);
    EXPECT_EQ(Utf8(dak->urls), c.after);
  }
  // Equal URLs keep their places.
  auto dak = QORMake<QORTestLinkedDAK>();
  // The duplicate "a" is the hard case, because removal works by value and could hit the wrong one
  // of the two. The expected list is still a, v, a.
  dak->urls = {QORUnicodeString(u"a"), QORUnicodeString(u"b"), QORUnicodeString(u"a")};
  auto noa = QORVar<QORIDAKNoa>::CastTo(static_cast<QORIDAKLightModel*>(dak.get()));
  EXPECT_EQ(noa->SetNoteURL(u"v", 1), S_OK);
  EXPECT_EQ(Utf8(dak->urls), (std::vector<std::string>{"a", "v", "a"}));
  // Removing by index removes that URL by value; an index outside the list removes nothing.
  EXPECT_EQ(noa->RemoveNoteURL(1), S_OK);
  EXPECT_EQ(Utf8(dak->urls), (std::vector<std::string>{"a", "a"}));
  // An index outside the list is a success without effect here, whereas reading a URL with such an
  // index fails.
  EXPECT_EQ(noa->RemoveNoteURL(5), S_OK);
  EXPECT_EQ(noa->RemoveNoteURL(-1), S_OK);
  EXPECT_EQ(Utf8(dak->urls), (std::vector<std::string>{"a", "a"}));
}

// --- Special texts ----------------------------------------------------------------------------------

TEST_F(QOREDAKLightModelItfValuesTest, TheAssociatedAnnotationsOfASpecialTextGoInFront) {
  auto special = Annotation(1, u"S");
  auto first = Annotation(7, u"", "first");
  auto second = Annotation(12, u"", "second");
  QORIDAKList* made = nullptr;
  // None associated: an empty new list.
  EXPECT_EQ(As<QORIDAKSpecialText>(special)->GetAssociatedAnnotations(&made), S_OK);
  auto empty = QORIDAKList_var::Adopt(made);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Count(), 0);

  ASSERT_EQ(special->AddAssociatedDAK(first), S_OK);
  ASSERT_EQ(special->AddAssociatedDAK(second), S_OK);
  // The old pointer now belongs to `empty`. Left in place it would be taken for a caller's list
  // and filled, and adopting it again would release the same reference twice.
  made = nullptr;
  EXPECT_EQ(As<QORIDAKSpecialText>(special)->GetAssociatedAnnotations(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"first", "second"}));
  QORIDAKList* given = list.get();
  // Filling a caller's list is S_OK here, unlike the datum's GetTargets, which answers E_FAIL in
  // the same situation.
  EXPECT_EQ(As<QORIDAKSpecialText>(special)->GetAssociatedAnnotations(&given), S_OK);
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"first", "second", "first", "second"}));
  // The special text refuses a null output with E_INVALIDARG, not with the E_FAIL of the other
  // getters in these tests.
  EXPECT_EQ(As<QORIDAKSpecialText>(special)->GetAssociatedAnnotations(nullptr), E_INVALIDARG);
  EXPECT_EQ(As<QORIDAKSpecialText>(special)->SpecialTextOperation4(), 1);
}

TEST_F(QOREDAKLightModelItfValuesTest, OnAFailureTheSpecialTextReleasesTheList) {
  auto special = Annotation(1, u"S");
  auto first = Annotation(7, u"", "first");
  // Can be associated like any annotation, but does not answer the component interface and so
  // cannot go into the list. As it is associated second, the failure comes after one item has been
  // added.
  auto plain = AddItem<QORTestPlainAnnotation>("no component");
  ASSERT_EQ(special->AddAssociatedDAK(first), S_OK);
  ASSERT_EQ(special->AddAssociatedDAK(plain), S_OK);
  // The caller's list: its reference is given up, its pointer nulled.
  QORIDAKList_var kept;
  ASSERT_EQ(QORCreateQORIDAKList(kept.Out()), S_OK);
  QORIDAKList* given = kept.get();
  // On a failure the call releases the reference behind `given`. This extra one is what it gives
  // up, so that `kept` still holds a live list to look into afterwards.
  given->AddRef();
  EXPECT_EQ(As<QORIDAKSpecialText>(special)->GetAssociatedAnnotations(&given), E_FAIL);
  EXPECT_EQ(given, nullptr);
  // The items added before the failure went with the list.
  EXPECT_EQ(QORTestNames(kept.get()), (std::vector<std::string>{"first"}));
  // A list made here goes as well; so does one when the kernel cannot answer.
  QORIDAKList* made = nullptr;
  EXPECT_EQ(As<QORIDAKSpecialText>(special)->GetAssociatedAnnotations(&made), E_FAIL);
  EXPECT_EQ(made, nullptr);
  auto failing = Annotation(1, u"S");
  // Here the list of associated annotations cannot be read at all, so the failure comes before any
  // item is looked at.
  QORTestFail(failing, "GetAssociatedDAK");
  EXPECT_EQ(As<QORIDAKSpecialText>(failing)->GetAssociatedAnnotations(&made), E_FAIL);
  EXPECT_EQ(made, nullptr);
}

// --- Roughness --------------------------------------------------------------------------------------

TEST_F(QOREDAKLightModelItfValuesTest, RoughnessValuesAndTextsAreReadAfresh) {
  struct Case {
    const char16_t* attributes;
    HRESULT firstResult;
    int first;                       // preset 100
    int second;                      // preset 200
    std::vector<std::string> texts;  // texts 1 to 4, "-" for none
  };
  // Fields 1 and 2 are the values and text i is field i + 2: in "3;1;Ra;0.8" text 1 is "Ra" and
  // text 2 is "0.8". An empty field is an empty text, a field beyond the end is none. A field that
  // is no number leaves the preset alone and is still a success, as in "x;y;T". The empty string
  // makes the first value fail but not the second.
  const Case cases[] = {
      {u"3;1;Ra;0.8", S_OK, 3, 1, {"Ra", "0.8", "-", "-"}},
      {u"3;1", S_OK, 3, 1, {"-", "-", "-", "-"}},
      {u"3", S_OK, 3, 200, {"-", "-", "-", "-"}},
      {u"3;-1;;Rz", S_OK, 3, -1, {"", "Rz", "-", "-"}},
      // The URLs behind the end mark are not texts, whatever they hold.
      {u"3;1;Ra#x&$)#x&http://a.example/p;q", S_OK, 3, 1, {"Ra", "-", "-", "-"}},
      {u"", E_FAIL, 100, 200, {"-", "-", "-", "-"}},
      {u"x;y;T", S_OK, 100, 200, {"T", "-", "-", "-"}},
  };
  // One annotation and one interface serve all the cases, so a value or text kept from an earlier
  // string would show up in a later case.
  auto model = Annotation(29, u"");
  auto roughness = As<QORIDAKRoughness>(model);
  for (const Case& c : cases) {
    SCOPED_TRACE(QORUnicodeString(c.attributes).ConvertToUTF8());
    ASSERT_EQ(model->SetAttributes(QORUnicodeString(c.attributes)), S_OK);
    // The presets 100 and 200 appear in no string. Finding them afterwards means the getter wrote
    // nothing.
    int first = 100;
    int second = 200;
    EXPECT_EQ(roughness->GetFirstValue(&first), c.firstResult);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(roughness->GetSecondValue(&second), S_OK);
    EXPECT_EQ(second, c.second);
    std::vector<std::string> texts;
    for (int i = 1; i <= 4; ++i) {
      char16_t* text = nullptr;
      // A missing text is S_OK as well, so a caller has to look at the pointer and not at the
      // result. Texts count from 1.
      EXPECT_EQ(roughness->GetRoughnessText(i, &text), S_OK);
      texts.push_back(Take(text));
    }
    EXPECT_EQ(texts, c.texts);
  }
  EXPECT_EQ(roughness->RoughnessOperation3(), E_FAIL);
}

TEST_F(QOREDAKLightModelItfValuesTest, RoughnessWithoutAStringOrOutput) {
  auto model = Annotation(29, u"3;1;Ra");
  auto roughness = As<QORIDAKRoughness>(model);
  EXPECT_EQ(roughness->GetFirstValue(nullptr), E_FAIL);
  EXPECT_EQ(roughness->GetSecondValue(nullptr), E_FAIL);
  EXPECT_EQ(roughness->GetRoughnessText(1, nullptr), E_FAIL);
  char16_t* text = nullptr;
  // Text 0 does not exist and is treated like one past the end: success with a null text. It does
  // not reach back to the value in front of the texts.
  EXPECT_EQ(roughness->GetRoughnessText(0, &text), S_OK);
  EXPECT_EQ(text, nullptr);
  QORTestFail(model, "GetAttributes");
  int value = 5;
  // When the string cannot be read both values fail and leave the output at 5, while the text
  // getter still answers S_OK with a null text.
  EXPECT_EQ(roughness->GetFirstValue(&value), E_FAIL);
  EXPECT_EQ(roughness->GetSecondValue(&value), E_FAIL);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(roughness->GetRoughnessText(1, &text), S_OK);
  EXPECT_EQ(text, nullptr);
}

// --- Default annotations ----------------------------------------------------------------------------

TEST_F(QOREDAKLightModelItfValuesTest, ADefaultAnnotationIsCodedTenPlusItsNumber) {
  struct Case {
    int value;
    int flag;    // preset 7
    int number;  // preset 9
  };
  // A code of 10 or more in these cases is a default annotation with number code - 10: 12 gives 2
  // and 10 gives 0. For 5 and 0 both calls succeed but write nothing, so a caller must preset its
  // variables to notice that the annotation is no default one.
  for (const Case& c : {Case{12, 1, 2}, Case{10, 1, 0}, Case{13, 1, 3}, Case{5, 7, 9}, Case{0, 7, 9}}) {
    SCOPED_TRACE(c.value);
    auto model = Annotation(7, u"");
    ASSERT_EQ(model->SetDefAnnot(c.value), S_OK);
    auto defaults = As<QORIDAKDefaultAnnotation>(model);
    int flag = 7;
    int number = 9;
    EXPECT_EQ(defaults->IsDefaultAnnotation(&flag), S_OK);
    EXPECT_EQ(defaults->GetDefaultAnnotationNumber(&number, 0), S_OK);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(defaults->IsDefaultAnnotation(nullptr), E_FAIL);
    EXPECT_EQ(defaults->GetDefaultAnnotationNumber(nullptr, 0), E_FAIL);
  }
}

// A product shown by a representation of its own.
class QORTestShownProduct final : public QORI3DGeoVisu {
 public:
  // The representation may be null, which stands for a product that has nothing to show.
  explicit QORTestShownProduct(QORRep_ptr rep) : m_rep(std::move(rep)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestShownProduct, QORI3DGeoVisu>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // Hands out a plain pointer; the product goes on owning the representation, so the pointer is
  // good as long as the product holds it.
  QORRep* GetRep() override { return m_rep.get(); }

 private:
  QORRep_ptr m_rep;
  ~QORTestShownProduct() override = default;
};

// The pick-path service: a product's path is the product alone.
class QORTestPickPathServices final : public QORIDAKPickPathServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestPickPathServices, QORIDAKPickPathServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetPickPathOfProduct(QORBaseUnknown* product, QORPickPath& path) override {
    if (!product) return E_FAIL;
    // One object is added, which is why the collected elements below all read "objects1".
    path.AddObject(product);
    return S_OK;
  }

 private:
  ~QORTestPickPathServices() override = default;
};

// Keeps what it is handed: per path element, its objects, representations and primitive.
class QORTestCollector final : public QORIPathElementCollector {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestCollector, QORIPathElementCollector>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // Writes each element down as one line of text: flag, number of objects, the representations
  // from the outside in, and the index of the primitive. "flag1 objects1 QOR3DBagRep
  // QORSurfacicRep #0" is primitive 0 of a surfacic representation inside a bag.
  HRESULT AddPathElement(QORPathElement_var element, int flag) override {
    if (!element) return E_FAIL;
    std::string text = "flag" + std::to_string(flag) + " objects" + std::to_string(element->GetSize());
    for (const QORRep* rep : element->GetPickedReps()) text += " " + std::string(rep ? rep->IsA() : "null");
    text += " #" + std::to_string(element->GetPickedPrimitive());
    collected.push_back(text);
    return S_OK;
  }
  std::vector<std::string> collected;

 private:
  ~QORTestCollector() override = default;
};

// Adds what default geometry needs: a product with a nested representation on the set, and a
// registered pick-path service. Each of them can be taken away again to test the failure.
class QORDefaultGeometryTest : public QOREDAKLightModelItfValuesTest {
 protected:
  void SetUp() override {
    QOREDAKLightModelItfValuesTest::SetUp();
    // bag [ surfaces (kinds 1, 2, 1), bag [ surfaces (kinds 2, 1, not measurable) ] ]
    auto top = std::make_unique<QOR3DBagRep>();
    auto surfaces = std::make_unique<QORSurfacicRep>();
    // The index of a primitive is its place in its own surfaces, so kind 1 sits at 0 and 2 here
    // and kind 2 at 1. In the inner surfaces below it is the other way round: kind 2 at 0 and kind
    // 1 at 1.
    for (int kind : {1, 2, 1}) surfaces->AddGeomPrimitive(std::make_unique<QORVisMeasurableGP>(kind));
    // Ownership moves from the unique_ptr to the counted pointer. With get() in place of release()
    // both would delete the object.
    QORRep_ptr child(surfaces.release());
    top->AddOwnedChild(child);
    auto inner = std::make_unique<QOR3DBagRep>();
    auto more = std::make_unique<QORSurfacicRep>();
    for (int kind : {2, 1}) more->AddGeomPrimitive(std::make_unique<QORVisMeasurableGP>(kind));
    QORRep_ptr moreChild(more.release());
    inner->AddOwnedChild(moreChild);
    QORRep_ptr innerChild(inner.release());
    top->AddOwnedChild(innerChild);
    product = QORMake<QORTestShownProduct>(QORRep_ptr(top.release()));
    // The annotations hold no product themselves; it is found through their set, so this has to be
    // in place before Geometry is called.
    ASSERT_EQ(set->SetProduct(product), S_OK);
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKPickPathServicesComponent,
                                 [] { return QORMake<QORTestPickPathServices>(); });
  }
  void TearDown() override {
    // The registration is not tied to the fixture's lifetime, so the service is taken out again;
    // otherwise it would still be there for tests that run later.
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKPickPathServicesComponent, nullptr);
    QOREDAKLightModelItfValuesTest::TearDown();
  }

  // What default annotation `value` hands to a new collector.
  std::vector<std::string> Geometry(int value, HRESULT expected = S_OK) {
    auto model = Annotation(7, u"");
    EXPECT_EQ(model->SetDefAnnot(value), S_OK);
    auto collector = QORMake<QORTestCollector>();
    EXPECT_EQ(As<QORIDAKDefaultAnnotation>(model)->GetDefaultGeometry(collector), expected);
    return collector->collected;
  }

  QORVar<QORTestShownProduct> product;
};

TEST_F(QORDefaultGeometryTest, NumberZeroIsTheProductItself) {
  // Code 10 is number 0: a single element with the product as its object, no representations and
  // -1 for "no primitive".
  EXPECT_EQ(Geometry(10), (std::vector<std::string>{"flag1 objects1 #-1"}));
}

TEST_F(QORDefaultGeometryTest, OtherNumbersAreThePrimitivesOfThatKindWithTheirOwnPaths) {
  // Departure: each primitive's path runs through the representations that hold it, and only
  // those: every representation, a surfacic one too, leaves the pick path once walked, so the
  // surfaces met first are not on the path of those met after.
  EXPECT_EQ(Geometry(11), (std::vector<std::string>{"flag1 objects1 QOR3DBagRep QORSurfacicRep #0",
                                                    "flag1 objects1 QOR3DBagRep QORSurfacicRep #2",
                                                    "flag1 objects1 QOR3DBagRep QOR3DBagRep QORSurfacicRep #1"}));
  // Code 12 asks for kind 2: primitive 1 of the outer surfaces and primitive 0 of the inner ones.
  // The inner path names the bag twice because one bag lies in the other.
  EXPECT_EQ(Geometry(12), (std::vector<std::string>{"flag1 objects1 QOR3DBagRep QORSurfacicRep #1",
                                                    "flag1 objects1 QOR3DBagRep QOR3DBagRep QORSurfacicRep #0"}));
  // No primitive of the kind: nothing handed, still a success (the product's path exists).
  EXPECT_TRUE(Geometry(13).empty());
}

TEST_F(QORDefaultGeometryTest, WhatIsMissingGivesAFailure) {
  // Not a default annotation, or one of a number without geometry.
  EXPECT_TRUE(Geometry(5, E_FAIL).empty());
  // Code 15 is number 5, which fails, whereas 13 above is number 3, a kind that is valid but
  // happens to have no primitives.
  EXPECT_TRUE(Geometry(15, E_FAIL).empty());
  // No collector, or an object that collects nothing.
  auto model = Annotation(7, u"");
  ASSERT_EQ(model->SetDefAnnot(10), S_OK);
  auto defaults = As<QORIDAKDefaultAnnotation>(model);
  EXPECT_EQ(defaults->GetDefaultGeometry(nullptr), E_FAIL);
  // The product is a live object but does not answer the collector interface, so it is refused
  // just as null is.
  EXPECT_EQ(defaults->GetDefaultGeometry(product), E_FAIL);
  // No pick-path service.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKPickPathServicesComponent, nullptr);
  EXPECT_TRUE(Geometry(10, E_FAIL).empty());
  // Put back before the next check, which would otherwise fail for want of the service and say
  // nothing about the visualisation manager.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKPickPathServicesComponent,
                               [] { return QORMake<QORTestPickPathServices>(); });
  // No visualisation manager.
  QORVisManager::SetAvailable(false);
  EXPECT_TRUE(Geometry(10, E_FAIL).empty());
  // Availability is a static setting shared by the whole test program, so it has to be restored
  // before anything else uses it.
  QORVisManager::SetAvailable(true);
  // No product.
  ASSERT_EQ(set->SetProduct(nullptr), S_OK);
  EXPECT_TRUE(Geometry(10, E_FAIL).empty());
}

TEST_F(QORDefaultGeometryTest, AProductWithoutRepresentationHasOnlyItsOwnPath) {
  auto bare = QORMake<QORTestShownProduct>(nullptr);
  ASSERT_EQ(set->SetProduct(bare), S_OK);
  EXPECT_EQ(Geometry(10), (std::vector<std::string>{"flag1 objects1 #-1"}));
  // Number 1 needs a representation to search. Without one nothing is handed over, and the result
  // is still S_OK because the product's path could be made.
  EXPECT_TRUE(Geometry(11).empty());
}

// --- Consumable -------------------------------------------------------------------------------------

TEST_F(QOREDAKLightModelItfValuesTest, TheConsumablePropertyIsTheKernels) {
  auto model = Annotation(7, u"");
  for (int kov = 0; kov < 2; ++kov) {
    SCOPED_TRACE(kov ? "QORIKOVConsumable" : "QORIDAKConsumable");
    auto get = [&](unsigned char* c) {
      return kov ? As<QORIKOVConsumable>(model)->GetConsumable(c) : As<QORIDAKConsumable>(model)->GetConsumable(c);
    };
    // Set again in each round, since the first round leaves the property at 1 and the second
    // interface has to start from the same state.
    ASSERT_EQ(model->SetConsumableProperty(0xFF), S_OK);
    unsigned char consumable = 3;
    // Answered with 1 (S_FALSE), the property written: the kernel's "not known" first.
    EXPECT_EQ(get(&consumable), S_FALSE);
    EXPECT_EQ(consumable, 0xFF);
    ASSERT_EQ(model->SetConsumableProperty(1), S_OK);
    // Both answers are S_FALSE, which passes a SUCCEEDED check but not a comparison with S_OK.
    // Callers have to take it as "the value has been written".
    EXPECT_EQ(get(&consumable), S_FALSE);
    EXPECT_EQ(consumable, 1);
    EXPECT_EQ(get(nullptr), E_UNEXPECTED);
    QORTestFail(model, "GetConsumableProperty");
    log.Clear();
    consumable = 4;
    EXPECT_EQ(get(&consumable), E_UNEXPECTED);
    // On a failed read the output keeps its 4. GetMovable differs here: it resets its output
    // before reading.
    EXPECT_EQ(consumable, 4);
    EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
    // The second round uses the same annotation and needs its property to be readable again.
    QORLightFailureSwitch::Of(model)->ClearFailures();
    EXPECT_EQ(kov ? As<QORIKOVConsumable>(model)->ConsumableOperation1()
                  : As<QORIDAKConsumable>(model)->ConsumableOperation1(),
              1);
  }
}

}  // namespace
