// The stored text is outside input: whatever it holds, the parser answers a failure code and hands
// out no set, never crashes, never leaks (the sanitizer build runs these under LeakSanitizer).
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "QORDAKLightParserTestSupport.h"
#include "QORTestLocale.h"
#include "QORTestLogCapture.h"
#include "framework/QORCodePage.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightView.h"
#include "lightkernel/QORLightFailureSwitch.h"

namespace {

// A small valid document touching every section and link kind.
const char* const kValid = R"(<Kovad_Annotation Version="51700" StreamVersion="1">
<AnnotationSet Standard="ISO_3D" ContextType="0" SpecificationType="0" ParentStandard=""><DAKId Name="S" Uuid="9"/><DAKLoc Type="0" Id="" Status="1"/></AnnotationSet>
<RootDAKs Size="2"><DAK Val="0.5" Def="0" Ref="1" Att="x:2:" Consumable="-1"><DAKId Name="A" Uuid="1"/><DAKLoc Type="7" Id="1" Status="1"/><TTRS>1 </TTRS><Grou>1 2 </Grou><Rep Type="3"><Buf>{REP:4}</Buf><AlternativeTextBuf></AlternativeTextBuf></Rep><Rep Type="2"><Buf></Buf></Rep></DAK>
<DAK Val="0" Def="0" Ref="0" Att="" Consumable="0"><DAKId Name="B" Uuid="2"/><DAKLoc Type="34" Id="2" Status="1"/><TTRS></TTRS><Grou></Grou><Rep Type="3"><Buf></Buf><AlternativeTextBuf></AlternativeTextBuf></Rep><Rep Type="2"><Buf></Buf></Rep></DAK></RootDAKs>
<RootViews Size="1"><DAKView Version="1"><DAKId Name="V" Uuid="3"/><DAKLoc Type="1" Id="1" Status=""/><DAKs>1 2 </DAKs><Math><Or>0 0 0</Or><No>0 0 1</No><Di>0 1 0</Di></Math><Rep Type="3"><Buf></Buf></Rep><Rep Type="4"><Buf></Buf></Rep></DAKView></RootViews>
<RootTTRSs Size="1"><TTRS><DAKId Name="T" Uuid="4"/><DAKLoc Type="" Id="1" Status=""/><GeoP>7 </GeoP></TTRS></RootTTRSs>
<RootRefs Size="1"><RefFrame Att="A;;"><DAKId Name="R" Uuid="5"/><DAKLoc Type="32" Id="1" Status="1"/><Datum>2 </Datum><TTRS>1 </TTRS></RefFrame></RootRefs>
<RootCGs Size="1"><DAKCG Att=""><DAKId Name="G" Uuid="6"/><DAKLoc Type="41" Id="1" Status="1"/><TTRS>1 </TTRS><TRep></TRep><Rep Type="3"><Buf></Buf></Rep></DAKCG></RootCGs>
<RootCaps Size="1"><DAKCap ActVie="1" ContextType="0" ClipPla="0" ActVieSt="0" Att="" Version="1" FeatureVersion="1"><DAKId Name="C" Uuid="7"/><DAKLoc Type="" Id="1" Status=""/><DAKs>1 </DAKs><Views>1 </Views><CGs>1 </CGs><Caps></Caps><Rep Type="3"><Buf></Buf><AlternativeTextBuf></AlternativeTextBuf></Rep><Rep Type="2"><Buf></Buf></Rep></DAKCap></RootCaps>
<RootFakes Size="3"><DAKFake><DAKId Name="F"/><DAKLoc Id="1"/><Thumbnail Type="1"><Buf></Buf></Thumbnail></DAKFake></RootFakes>
</Kovad_Annotation>)";

// The template carries the mark {REP:4} where a representation belongs, so it passes through
// QORTestWithReps before it is parsed.
std::string Valid() { return QORTestWithReps(kValid); }

// The valid document with one piece replaced.
std::string With(const std::string& from, const std::string& to) {
  // The replacement works on the template before the representations are filled in, which lets a
  // row name the mark {REP:4} itself. The searched piece must carry enough context to point at one
  // place: "<TTRS>1 </TTRS>" alone occurs in the annotation, the reference frame and the
  // constructed geometry, so rows add the neighbouring tag.
  const auto text = QORTestReplaced(kValid, from, to);
  EXPECT_TRUE(text) << from;
  // A piece that is not found fails the test with its text, but the helper goes on with the
  // unchanged template, because reading the empty optional would be undefined.
  return QORTestWithReps(text.value_or(kValid));
}

// Puts one text through three entries of the parser and expects a failure code and no set from
// each. The trace adds the row's reason to a failure message, since all rows of a table share
// these lines.
void ExpectRefused(const std::string& text, const char* why) {
  SCOPED_TRACE(why);
  QORTestLogCapture quiet;
  QORIDAKLightSet_var set;
  const HRESULT hr = QORTestParse(text, set);
  EXPECT_TRUE(FAILED(hr));
  EXPECT_FALSE(set);
  // The plain-stream entry reads the same bytes and refuses them too.
  QORIDAKLightSet* plain = reinterpret_cast<QORIDAKLightSet*>(0x1);
  // The pointer starts as a non-null dummy, so finding it null afterwards proves that the entry
  // cleared it on failure and did not merely leave it alone.
  EXPECT_TRUE(FAILED(QORDAKLightParserUtil().GenerateLightModel(text.c_str(), nullptr, &plain)));
  EXPECT_EQ(plain, nullptr);
  // So does the compressed form of the same bytes, inflated into a UTF-16 text first.
  QORIDAKLightSet_var packed;
  EXPECT_TRUE(FAILED(QORTestParseCompressed(text, packed)));
  EXPECT_FALSE(packed);
}

// The name of the first annotation of a set.
std::u16string FirstAnnotationName(QORIDAKLightSet* set) {
  const QORLightRawList* list = nullptr;
  if (!set || FAILED(set->GetDAKList(&list)) || !list || list->IsEmpty()) return u"<none>";
  QORIDAKLightObject_var first = QORQuery<QORIDAKLightObject>(list->Item(0));
  QORUnicodeString name;
  if (first) first->GetName(name);
  return name.Native();
}

// The baseline for the other tests: the unchanged document loads through all three entries, so a
// refusal elsewhere comes from the one piece that was replaced.
TEST(ParserHostileInput, TheValidDocumentReads) {
  QORIDAKLightSet_var set;
  ASSERT_EQ(QORTestParse(Valid(), set), S_OK);
  ASSERT_TRUE(set);
  QORIDAKLightSet_var packed;
  ASSERT_EQ(QORTestParseCompressed(Valid(), packed), S_OK);
  ASSERT_TRUE(packed);
  EXPECT_EQ(FirstAnnotationName(packed.get()), u"A");
  QORIDAKLightSet* plain = nullptr;
  // The temporary string lives until the end of the full expression, so the character pointer
  // stays valid for the whole call.
  ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModel(Valid().c_str(), nullptr, &plain), S_OK);
  ASSERT_NE(plain, nullptr);
  // This entry returns a raw pointer whose reference belongs to the caller; the sets held in
  // QORIDAKLightSet_var release themselves.
  plain->Release();
}

TEST(ParserHostileInput, MalformedAndForbiddenXml) {
  // Builds nested entities, each made of ten references to the one before. lol1 expands to 10
  // copies of "lol" and lol9 to 10 to the 9th, about 3 billion characters from a text of very
  // modest size.
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    laughs += "<!ENTITY lol" + std::to_string(i) + " \"";
    // The first level refers to lol, because no entity named lol0 is declared; level 2 refers to
    // lol1, and so on.
    for (int k = 0; k < 10; ++k) laughs += i == 1 ? "&lol;" : "&lol" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><Kovad_Annotation Version=\"&lol9;\" StreamVersion=\"1\"/>";
  // The rows cover text that is not well-formed, document type declarations with and without
  // external references, and well-formed text without the expected root. In the UTF-8 row, C3
  // announces a two-byte character, but 28 is no continuation byte.
  const struct {
    const char* why;
    std::string text;
  } rows[] = {
      {"empty text", ""},
      {"not XML", "Kovad_Annotation"},
      {"unclosed root", "<Kovad_Annotation Version=\"1\">"},
      {"mismatched end tag", "<Kovad_Annotation><RootDAKs></RootViews></Kovad_Annotation>"},
      {"two roots", "<Kovad_Annotation/><Kovad_Annotation/>"},
      {"unquoted attribute", "<Kovad_Annotation Version=1/>"},
      {"a character XML forbids", std::string("<Kovad_Annotation Version=\"\x01\"/>")},
      {"bad UTF-8", std::string("<Kovad_Annotation Version=\"\xC3\x28\"/>")},
      {"an internal DTD", "<!DOCTYPE Kovad_Annotation [<!ELEMENT Kovad_Annotation ANY>]><Kovad_Annotation/>"},
      {"an external DTD", "<!DOCTYPE Kovad_Annotation SYSTEM \"http://127.0.0.1:1/x.dtd\"><Kovad_Annotation/>"},
      {"an external entity",
       "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Kovad_Annotation Version=\"&x;\"/>"},
      {"a parameter entity", "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file:///etc/passwd\"> %p;]><Kovad_Annotation/>"},
      {"a billion laughs", laughs},
      {"an undeclared entity", "<Kovad_Annotation Version=\"&nothing;\"/>"},
      {"an unknown root", "<Foo/>"},
      {"no root element but a comment", "<!-- Kovad_Annotation -->"},
  };
  for (const auto& row : rows) ExpectRefused(row.text, row.why);
}

TEST(ParserHostileInput, PredefinedEntitiesAndCharacterReferencesAreText) {
  // The tab is written as a character reference on purpose: XML turns a literal tab in an
  // attribute into a space, while a referenced one survives, and the expected name contains a real
  // tab.
  const std::string text =
      With(R"(<DAKId Name="A" Uuid="1"/>)", R"(<DAKId Name="&lt;&amp;&gt;&quot;&apos;&#9;&#x20AC;" Uuid="1"/>)");
  QORIDAKLightSet_var set;
  ASSERT_EQ(QORTestParse(text, set), S_OK);
  const QORLightRawList* list = nullptr;
  set->GetDAKList(&list);
  QORIDAKLightObject_var first = QORQuery<QORIDAKLightObject>(list->Item(0));
  QORUnicodeString name;
  first->GetName(name);
  EXPECT_EQ(name.Native(), u"<&>\"'\t\u20AC");

  // Many predefined references are no entity expansion to bound.
  std::string many;
  for (int i = 0; i < 200; ++i) many += "&amp;";
  QORIDAKLightSet_var again;
  ASSERT_EQ(QORTestParse(With(R"(<DAKId Name="A" Uuid="1"/>)", "<DAKId Name=\"" + many + "\" Uuid=\"1\"/>"), again),
            S_OK);
}

TEST(ParserHostileInput, DeepNesting) {
  // The first depth is the smallest one beyond the parser's limit, the second lies far beyond it.
  for (int depth : {QORDAKLightParserUtil::kMaxDepth + 1, 100000}) {
    std::string text;
    // One level costs 7 characters, 3 for the start tag and 4 for the end tag, so the deeper round
    // needs 700000.
    text.reserve(static_cast<std::size_t>(depth) * 7);
    for (int i = 0; i < depth; ++i) text += "<a>";
    for (int i = 0; i < depth; ++i) text += "</a>";
    ExpectRefused(text, "deep nesting");
    // The enclosing root adds one level, so the innermost element of the first round sits at
    // kMaxDepth + 2.
    ExpectRefused("<Kovad_Annotation>" + text + "</Kovad_Annotation>", "deep nesting under the root");
  }
}

// These texts are well-formed XML, so it is the format's own rules that have to refuse them: known
// elements, single occurrences, positions, representations and vectors.
TEST(ParserHostileInput, BrokenFormat) {
  // Own positions start at 1 and are unique within a section even across types: the second
  // annotation has type 34 and the first type 7, yet giving both position 1 is refused. The
  // truncated scene graph keeps 16 characters, whole Base64 groups of four, so the encoding is
  // intact and only the content is cut short. In contrast, "@" is outside the Base64 alphabet and
  // a single "A" is no complete group.
  const struct {
    const char* why;
    std::string text;
  } rows[] = {
      {"unknown element in a section", With("<RootTTRSs Size=\"1\">", "<RootTTRSs Size=\"1\"><Foo/>")},
      {"unknown child of an annotation", With("<Grou>1 2 </Grou>", "<Grou>1 2 </Grou><Colour/>")},
      {"unknown section", With("<RootFakes", "<RootOthers/><RootFakes")},
      {"repeated identity", With(R"(<DAKId Name="B" Uuid="2"/>)", R"(<DAKId Name="B" Uuid="2"/><DAKId Name="B"/>)")},
      {"repeated section", With("<RootCGs", "<RootCGs Size=\"0\"></RootCGs><RootCGs")},
      {"own position not a number", With(R"(Type="34" Id="2")", R"(Type="34" Id="two")")},
      {"negative own position", With(R"(Type="34" Id="2")", R"(Type="34" Id="-2")")},
      {"own position 0", With(R"(Type="34" Id="2")", R"(Type="34" Id="0")")},
      {"own position repeated", With(R"(Type="34" Id="2")", R"(Type="34" Id="1")")},
      {"text where none belongs", With(R"(<DAKId Name="G" Uuid="6"/>)", R"(<DAKId Name="G" Uuid="6">text</DAKId>)")},
      {"a third representation",
       With("<Rep Type=\"2\"><Buf></Buf></Rep></DAK>", "<Rep Type=\"2\"><Buf></Buf></Rep><Rep Type=\"3\"/></DAK>")},
      {"representation of unknown type", With("<Rep Type=\"4\">", "<Rep Type=\"5\">")},
      {"bad Base64", With("<Buf>{REP:4}</Buf>", "<Buf>@@@@</Buf>")},
      {"Base64 of no scene graph", With("<Buf>{REP:4}</Buf>", "<Buf>AAECAwQF</Buf>")},
      {"truncated scene graph", With("<Buf>{REP:4}</Buf>", "<Buf>" + QORTestRepText(4).substr(0, 16) + "</Buf>")},
      {"bad thumbnail", With("<Thumbnail Type=\"1\"><Buf></Buf>", "<Thumbnail Type=\"1\"><Buf>A</Buf>")},
      {"half a plane", With("<No>0 0 1</No>", "<No> </No>")},
      {"a vector of two", With("<Or>0 0 0</Or>", "<Or>0 0</Or>")},
      {"hyperlink with a child",
       With("<TTRS>1 </TTRS><Grou>",
            "<Hyperlinks><Hyperlink Type=\"0\"><Hyperlink/></Hyperlink></Hyperlinks><TTRS>1 </TTRS><Grou>")},
      {"unknown hyperlinks child",
       With("<TTRS>1 </TTRS><Grou>", "<Hyperlinks><Link/></Hyperlinks><TTRS>1 </TTRS><Grou>")},
      {"hyperlink type not a number",
       With("<TTRS>1 </TTRS><Grou>", "<Hyperlinks><Hyperlink Type=\"x\"/></Hyperlinks><TTRS>1 </TTRS><Grou>")},
  };
  for (const auto& row : rows) ExpectRefused(row.text, row.why);
}

// A writer that fails half-way leaves an element without its identity behind: it holds no position
// anyone can link to, so it is left out and the rest reads.
TEST(ParserHostileInput, AnElementWithoutItsOwnPositionIsLeftOut) {
  const struct {
    const char* why;
    std::string text;
    // A pointer to the section's getter lets one loop check views, TTRSs and annotations alike.
    HRESULT (QORIDAKLightSet::*list)(const QORLightRawList**);
    int count;
  } rows[] = {
      {"view without identity location", With(R"(<DAKLoc Type="1" Id="1" Status=""/>)", ""),
       &QORIDAKLightSet::GetViewList, 0},
      {"TTRS without own position",
       With(R"(<DAKLoc Type="" Id="1" Status=""/><GeoP>)", R"(<DAKLoc Type="" Status=""/><GeoP>)"),
       &QORIDAKLightSet::GetTTRSList, 0},
      {"annotation without identity", With(R"(<DAKId Name="B" Uuid="2"/><DAKLoc Type="34" Id="2" Status="1"/>)", ""),
       &QORIDAKLightSet::GetDAKList, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    QORIDAKLightSet_var set;
    ASSERT_EQ(QORTestParse(row.text, set), S_OK);
    const QORLightRawList* list = nullptr;
    (set.get()->*row.list)(&list);
    // A section left without objects may give a null list or an empty one; both count as 0. In the
    // annotation row the first annotation remains, hence 1.
    EXPECT_EQ(list ? list->Count() : 0, row.count);
  }
  // Links to the position it would have had lead nowhere.
  QORIDAKLightSet_var set;
  ASSERT_EQ(QORTestParse(With(R"(<DAKLoc Type="1" Id="1" Status=""/>)", ""), set), S_OK);
  const QORLightRawList* captures = nullptr;
  set->GetCaptureList(&captures);
  ASSERT_NE(captures, nullptr);
  // The capture itself still loads; only its link ActVie="1" has lost its target, because the view
  // at position 1 was left out.
  QORIDAKLightCapture_var capture = QORQuery<QORIDAKLightCapture>(captures->Item(0));
  QORBaseUnknown_var active;
  EXPECT_EQ(capture->GetActiveView(active.Out()), E_FAIL);
}

// A negative link makes the whole document fail, unlike a positive link to a position nobody
// holds, which is merely dropped. Zero is accepted: the second annotation of the valid document
// has Ref="0".
TEST(ParserHostileInput, NegativeLinksAreRefused) {
  const struct {
    const char* why;
    std::string text;
  } rows[] = {
      {"negative TTRS", With("<TTRS>1 </TTRS><Grou>", "<TTRS>-1 </TTRS><Grou>")},
      {"negative reference frame", With("Ref=\"1\"", "Ref=\"-1\"")},
      {"negative view annotation", With("<DAKs>1 2 </DAKs>", "<DAKs>1 -2 </DAKs>")},
      {"negative active view", With("ActVie=\"1\"", "ActVie=\"-1\"")},
  };
  for (const auto& row : rows) ExpectRefused(row.text, row.why);
}

// The counts of the links of the valid document's objects, one per kind of link.
struct LinkCounts {
  // Two members are not plain counts: refFrame holds the linked position itself, and activeView is
  // 1 or 0 for present or absent. The zero defaults stand for any section that has no first
  // object.
  int annotationTTRS = 0, group = 0, refFrame = 0, viewAnnotations = 0, activeView = 0, captureGeometries = 0,
      subCaptures = 0, datums = 0, geometryTTRS = 0, geometryTReps = 0;
  // The defaulted comparison takes in a newly added member by itself, but the printing operator
  // below does not, so extend that one as well or a mismatch will not show in the message.
  bool operator==(const LinkCounts&) const = default;
};

// GoogleTest uses this operator to print both sides when a comparison of counts fails.
std::ostream& operator<<(std::ostream& out, const LinkCounts& c) {
  return out << "TTRS " << c.annotationTTRS << " group " << c.group << " frame " << c.refFrame << " view "
             << c.viewAnnotations << " active " << c.activeView << " capture CGs " << c.captureGeometries
             << " sub-captures " << c.subCaptures << " datums " << c.datums << " CG TTRS " << c.geometryTTRS
             << " CG TReps " << c.geometryTReps;
}

// Fetches the first object of a section as interface I. A failed getter, a null or empty list and
// an object without that interface all end in a null result, which callers test in their if
// condition.
template <class I>
QORVar<I> First(QORIDAKLightSet* set, HRESULT (QORIDAKLightSet::*read)(const QORLightRawList**)) {
  const QORLightRawList* list = nullptr;
  if (FAILED((set->*read)(&list)) || !list || list->IsEmpty()) return nullptr;
  return QORQuery<I>(list->Item(0));
}

// The list is only borrowed from its object, so it is counted and left alone.
int Count(const QORLightRawList* list) { return list ? list->Count() : 0; }
// This overload takes ownership and deletes the collection on return, so a pointer may be passed
// to it only once and must not be used afterwards.
int Count(QORRawCollint* owned) {
  const std::unique_ptr<QORRawCollint> ids(owned);
  return ids ? ids->Size() : 0;
}

// Looks only at the first object of each section. That suffices because the valid document puts
// the links of interest there.
LinkCounts CountLinks(QORIDAKLightSet* set) {
  LinkCounts c;
  if (auto a = First<QORIDAKLightModel>(set, &QORIDAKLightSet::GetDAKList)) {
    QORRawCollint* ids = nullptr;
    a->GetTTRSLinkIds(&ids);
    c.annotationTTRS = Count(ids);
    const QORLightMemberList* members = nullptr;
    a->GetOrderGroup(&members);
    c.group = members ? static_cast<int>(members->size()) : 0;
    int frame = 0;
    // The value is kept as read: 1 in the valid document and 0 once the link is dropped, so
    // lowering the expected value by one fits here as it does for the real counts.
    a->GetRefFrameLinkID(&frame);
    c.refFrame = frame;
  }
  if (auto v = First<QORIDAKLightView>(set, &QORIDAKLightSet::GetViewList)) {
    const QORLightRawList* list = nullptr;
    v->GetDAKList(&list);
    c.viewAnnotations = Count(list);
  }
  if (auto k = First<QORIDAKLightCapture>(set, &QORIDAKLightSet::GetCaptureList)) {
    QORBaseUnknown_var active;
    // The call must succeed and also deliver an object; either one alone would count a view that
    // is not there.
    c.activeView = SUCCEEDED(k->GetActiveView(active.Out())) && active ? 1 : 0;
    const QORLightRawList* list = nullptr;
    k->GetDAKCGs(&list);
    c.captureGeometries = Count(list);
    // The pointer is cleared between getters, so one that writes nothing cannot make the previous
    // list count a second time.
    list = nullptr;
    k->GetDAKCaptures(&list);
    c.subCaptures = Count(list);
  }
  if (auto r = First<QORIDAKLightRefFrame>(set, &QORIDAKLightSet::GetRefFrameList)) {
    const QORLightRawList* list = nullptr;
    r->GetAllDatumsSimple(&list);
    c.datums = Count(list);
  }
  if (auto g = First<QORIDAKLightCG>(set, &QORIDAKLightSet::GetCGList)) {
    QORRawCollint* ids = nullptr;
    g->GetTTRSLinkIds(&ids);
    c.geometryTTRS = Count(ids);
    // Count has already deleted the first collection. Without this reset, a getter that writes
    // nothing would leave a dangling pointer to be deleted again.
    ids = nullptr;
    g->GetSecondTTRSLinkIds(&ids);
    c.geometryTReps = Count(ids);
  }
  return c;
}

// A link to a position that no element of its section carries (an object its writer skipped or
// filtered out) is no link, wherever the position lies; the document loads with every other object
// and link, through every entry.
TEST(ParserHostileInput, LinksToPositionsNoElementCarriesAreNoLinks) {
  QORIDAKLightSet_var valid;
  ASSERT_EQ(QORTestParse(Valid(), valid), S_OK);
  const LinkCounts all = CountLinks(valid);
  // The numbers follow from the template: the first annotation has one TTRS, group members 1 and 2
  // and frame 1; the view shows two annotations; the capture has an active view, one geometry and
  // no sub-capture; the frame has one datum; the geometry has one TTRS and an empty TRep.
  ASSERT_EQ(all, (LinkCounts{1, 2, 1, 2, 1, 1, 0, 1, 1, 0}));
  // Copies the baseline and lowers one member, so a row states only the link it loses and every
  // other count must stay as it was.
  const auto less = [&all](int LinkCounts::*member, int by = 1) {
    LinkCounts c = all;
    c.*member -= by;
    return c;
  };
  // A row that overwrites a live link loses one, while a row that adds a dead link next to the
  // live ones, or to an empty list, expects the full counts. For example, the view list "1 2 3"
  // still yields two annotations, and "2" in the empty Caps still yields none.
  const struct {
    const char* why;
    std::string text;
    LinkCounts expected;
  } rows[] = {
      {"TTRS past the end", With("<TTRS>1 </TTRS><Grou>", "<TTRS>2 </TTRS><Grou>"), less(&LinkCounts::annotationTTRS)},
      {"group member past the end", With("<Grou>1 2 </Grou>", "<Grou>1 3 </Grou>"), less(&LinkCounts::group)},
      {"reference frame past the end", With("Ref=\"1\"", "Ref=\"2\""), less(&LinkCounts::refFrame)},
      {"view annotation past the end", With("<DAKs>1 2 </DAKs>", "<DAKs>1 2 3 </DAKs>"), all},
      {"active view past the end", With("ActVie=\"1\"", "ActVie=\"2\""), less(&LinkCounts::activeView)},
      {"capture geometry past the end", With("<CGs>1 </CGs>", "<CGs>2 </CGs>"), less(&LinkCounts::captureGeometries)},
      {"sub-capture past the end", With("<Caps></Caps>", "<Caps>2 </Caps>"), all},
      {"datum past the end", With("<Datum>2 </Datum>", "<Datum>9 </Datum>"), less(&LinkCounts::datums)},
      {"geometry TTRS past the end", With("<TRep></TRep>", "<TRep>2 </TRep>"), all},
      {"a constructed geometry on the largest position",
       With("<TTRS>1 </TTRS><TRep></TRep>", "<TTRS>2147483647 </TTRS><TRep></TRep>"), less(&LinkCounts::geometryTTRS)},
      // The second annotation written under position 3: links to 2 fall in a gap of the section.
      {"a position inside the written ones", With(R"(Type="34" Id="2")", R"(Type="34" Id="3")"),
       [&] {
         // Three lists named position 2, so the group falls from 2 to 1, the view from 2 to 1 and
         // the datums from 1 to 0. The annotation itself still loads, now at position 3.
         LinkCounts c = less(&LinkCounts::group);
         c.viewAnnotations -= 1;
         c.datums -= 1;
         return c;
       }()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    // The capture spans both parses, because a dropped link is not an error and must leave no
    // report in either form.
    QORTestLogCapture log;
    QORIDAKLightSet_var set;
    ASSERT_EQ(QORTestParse(row.text, set), S_OK);
    EXPECT_EQ(CountLinks(set), row.expected);
    EXPECT_EQ(FirstAnnotationName(set), u"A");
    QORIDAKLightSet_var packed;
    ASSERT_EQ(QORTestParseCompressed(row.text, packed), S_OK);
    EXPECT_EQ(CountLinks(packed), row.expected);
    EXPECT_TRUE(log.Reports().empty());
  }
}

TEST(ParserHostileInput, BadNumbers) {
  // Several rows sit just outside a type's range: 70000 exceeds the 65535 of 16 bits, 99999999999
  // exceeds the 2147483647 of a signed int, and 1e999 exceeds a double, which ends near 1.8e308.
  // Others begin with a good number, such as "0.5mm", so reading must consume the whole text. The
  // last row holds an Arabic-Indic digit one, a digit in Unicode but not in this format.
  const struct {
    const char* why;
    std::string text;
  } rows[] = {
      {"value not a number", With("Val=\"0.5\"", "Val=\"abc\"")},
      {"value with trailing text", With("Val=\"0.5\"", "Val=\"0.5mm\"")},
      // Out of range ("nan", "inf" and "-inf", as the writers write NaN and infinities, are numbers).
      {"value out of range", With("Val=\"0.5\"", "Val=\"1e999\"")},
      {"value nan with trailing text", With("Val=\"0.5\"", "Val=\"nanx\"")},
      {"default annotation not an integer", With("Def=\"0\"", "Def=\"1.5\"")},
      {"type code past 16 bits", With("Type=\"7\"", "Type=\"70000\"")},
      {"negative type code", With("Type=\"7\"", "Type=\"-7\"")},
      {"int overflow", With("Ref=\"1\"", "Ref=\"99999999999\"")},
      {"size not a number", With("<RootViews Size=\"1\">", "<RootViews Size=\"one\">")},
      {"negative size", With("<RootViews Size=\"1\">", "<RootViews Size=\"-1\">")},
      {"negative context type", With("ContextType=\"0\" ClipPla", "ContextType=\"-3\" ClipPla")},
      {"consumable out of range", With("Consumable=\"0\"", "Consumable=\"2\"")},
      {"list entry not a number", With("<Grou>1 2 </Grou>", "<Grou>1 two </Grou>")},
      {"coordinate not a number", With("<Or>0 0 0</Or>", "<Or>0 x 0</Or>")},
      {"non-ASCII digit", With("Val=\"0.5\"", "Val=\"\xD9\xA1\"")},
  };
  for (const auto& row : rows) ExpectRefused(row.text, row.why);
}

// What the writers write for NaN and infinities reads back, in values and in vectors.
TEST(ParserHostileInput, NonFiniteNumbersAreNumbers) {
  // These are the three spellings that count as numbers; "nanx" in the table of bad numbers shows
  // that nothing may follow them.
  const struct {
    const char* value;
    double expected;
  } rows[] = {{"nan", std::numeric_limits<double>::quiet_NaN()},
              {"inf", std::numeric_limits<double>::infinity()},
              {"-inf", -std::numeric_limits<double>::infinity()}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    QORIDAKLightSet_var set;
    const std::string value = row.value;
    ASSERT_EQ(QORTestParse(With("Val=\"0.5\"", "Val=\"" + value + "\""), set), S_OK);
    const QORLightRawList* list = nullptr;
    ASSERT_EQ(set->GetDAKList(&list), S_OK);
    ASSERT_TRUE(list && !list->IsEmpty());
    QORIDAKLightModel_var first = QORQuery<QORIDAKLightModel>(list->Item(0));
    double read = 0.0;
    ASSERT_TRUE(first);
    first->GetValue(&read);
    // NaN is unequal even to itself, so it is compared by kind; the infinities are then compared
    // directly, which also checks their sign.
    EXPECT_EQ(std::isnan(read), std::isnan(row.expected));
    if (!std::isnan(row.expected)) {
      EXPECT_EQ(read, row.expected);
    }
    QORIDAKLightSet_var withVector;
    // For the vector only the loading is checked. The value stands first and last, with an
    // ordinary 0 between, so reading has to continue correctly after a non-finite entry.
    EXPECT_EQ(QORTestParse(With("<Or>0 0 0</Or>", "<Or>" + value + " 0 " + value + "</Or>"), withVector), S_OK);
  }
}

// Cuts the document at every byte, including inside tags, attributes, numbers and Base64 text, and
// starts with the empty text at length 0.
TEST(ParserHostileInput, EveryTruncation) {
  const std::string text = Valid();
  QORTestLogCapture quiet;
  // Each prefix is incomplete only because the template ends right at the closing bracket of the
  // root. A line break after it would make the longest prefix a whole document and fail this test.
  for (std::size_t length = 0; length < text.size(); ++length) {
    QORIDAKLightSet_var set;
    const HRESULT hr = QORTestParse(text.substr(0, length), set);
    ASSERT_TRUE(FAILED(hr)) << "truncated at " << length;
    ASSERT_FALSE(set) << "truncated at " << length;
  }
}

// A refusal has two visible effects, the code E_FAIL for the caller and at least one entry in the
// log.
TEST(ParserHostileInput, RefusalsAreReported) {
  QORTestLogCapture log;
  QORIDAKLightSet_var set;
  EXPECT_EQ(QORTestParse("<Foo/>", set), E_FAIL);
  EXPECT_FALSE(log.Reports().empty());
}

// Separates misuse of the call from unreadable content: wrong arguments give E_INVALIDARG, while
// an empty text is a valid argument with bad content and gives E_FAIL.
TEST(ParserHostileInput, ArgumentsAndOutPointers) {
  QORDAKLightParserUtil parser;
  // A non-null dummy again, to show that the out pointer is cleared even when the text pointer is
  // refused.
  QORIDAKLightSet* set = reinterpret_cast<QORIDAKLightSet*>(0x1);
  EXPECT_EQ(parser.GenerateLightModel(nullptr, nullptr, &set), E_INVALIDARG);
  EXPECT_EQ(set, nullptr);
  EXPECT_EQ(parser.GenerateLightModel("<Kovad_Annotation/>", nullptr, nullptr), E_INVALIDARG);

  QORUnicodeString text(std::string_view{Valid()});
  QORIDAKLightSet* out = nullptr;
  // The flag knows 0 for plain text and 1 for Base64, so 2 is refused. The next two calls keep a
  // good flag and set one of the trailing numbers, so each argument is refused on its own account.
  EXPECT_EQ(parser.GenerateLightModelFromBase(text, nullptr, out, 2, nullptr, 0, 0), E_INVALIDARG);
  EXPECT_EQ(parser.GenerateLightModelFromBase(text, nullptr, out, 0, nullptr, 5, 0), E_INVALIDARG);
  EXPECT_EQ(parser.GenerateLightModelFromBase(text, nullptr, out, 0, nullptr, 0, 5), E_INVALIDARG);
  // A buffer has no meaning to the parser: a caller that passes one is refused, not served.
  char buffer[] = "x";
  EXPECT_EQ(parser.GenerateLightModelFromBase(text, nullptr, out, 0, buffer, 0, 0), E_INVALIDARG);
  EXPECT_EQ(out, nullptr);
  QORUnicodeString empty;
  EXPECT_EQ(parser.GenerateLightModelFromBase(empty, nullptr, out, 0, nullptr, 0, 0), E_FAIL);
  EXPECT_EQ(out, nullptr);
}

// Under a locale with a decimal comma, the C library's locale-dependent functions stop at the
// point and read 0.125 as 0. The value is one eighth, which a double holds exactly.
TEST(ParserHostileInput, NumbersDoNotDependOnTheLocale) {
  QORTestCommaLocale comma;
  QORIDAKLightSet_var set;
  ASSERT_EQ(QORTestParse(With("Val=\"0.5\"", "Val=\"0.125\""), set), S_OK);
  const QORLightRawList* list = nullptr;
  set->GetDAKList(&list);
  QORIDAKLightModel_var first = QORQuery<QORIDAKLightModel>(list->Item(0));
  double value = 0;
  first->GetValue(&value);
  EXPECT_DOUBLE_EQ(value, 0.125);
}

// The flag forms of the current-format entry.
// Stored bytes are UTF-8 whatever the document declares: the text form (converted to UTF-16 before
// it is parsed) and the compressed form (inflated into UTF-16 by the toolbox) read the same.
TEST(ParserForms, TheDeclaredEncodingDoesNotChangeTheStoredBytes) {
  // The name takes five bytes but only two characters; obeying a Latin-1 declaration would turn it
  // into five characters.
  const std::string name = "\xC3\xA9\xE2\x82\xAC";  // e acute, euro sign
  const std::string document = With(R"(<DAKId Name="A" Uuid="1"/>)", "<DAKId Name=\"" + name + "\" Uuid=\"1\"/>");
  const struct {
    const char* why;
    std::string prefix;
  } rows[] = {
      {"no declaration", ""},
      {"declared UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
      {"declared Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"},
      {"declared UTF-16", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>"},
      {"a byte order mark", "\xEF\xBB\xBF"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    QORTestLogCapture quiet;
    const std::string bytes = row.prefix + document;
    QORIDAKLightSet_var text;
    const HRESULT fromText = QORTestParse(bytes, text);
    QORIDAKLightSet_var packed;
    const HRESULT fromPacked = QORTestParseCompressed(bytes, packed);
    EXPECT_EQ(fromPacked, fromText);
    EXPECT_EQ(FirstAnnotationName(packed.get()), FirstAnnotationName(text.get()));
    // Agreement alone would not show a correct decoding, so a document that loads must also give
    // the two expected characters.
    if (SUCCEEDED(fromPacked)) {
      EXPECT_EQ(FirstAnnotationName(packed.get()), u"\u00E9\u20AC");
    }
  }
}

// The flag selects the form of the text: 1 means Base64 of the UTF-8 bytes, 0 means the XML
// itself.
TEST(ParserForms, Base64Blob) {
  const std::string xml = Valid();
  QORDAKLightParserUtil parser;

  QORUnicodeString blob(std::string_view{QORCodePage::EncodeBase64(xml.data(), xml.size())});
  QORIDAKLightSet* set = nullptr;
  ASSERT_EQ(parser.GenerateLightModelFromBase(blob, nullptr, set, 1, nullptr, 0, 0), S_OK);
  ASSERT_NE(set, nullptr);
  set->Release();
  // The pointer is read on entry as well as written, and a non-null one is taken as a set to fill.
  // It must be null again before the next call, or the parser would receive a released object.
  set = nullptr;
  // A plain text is no Base64 blob, and a blob is no XML: the callers' retry with the other flag works.
  QORUnicodeString plain(std::string_view{xml});
  // The first character of the XML, "<", is outside the Base64 alphabet.
  EXPECT_EQ(parser.GenerateLightModelFromBase(plain, nullptr, set, 1, nullptr, 0, 0), E_FAIL);
  EXPECT_EQ(parser.GenerateLightModelFromBase(blob, nullptr, set, 0, nullptr, 0, 0), E_FAIL);
  EXPECT_EQ(set, nullptr);
}

// A set handed in is filled in place; when the text cannot be read or the kernel fails it is left
// without objects, never half-linked.
TEST(ParserForms, FillingAGivenSet) {
  QORVar<QORDAKLightContainer> container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var target;
  ASSERT_EQ(container->CreateLightSet(target.Out(), nullptr), S_OK);
  QORDAKLightParserUtil parser;
  QORUnicodeString text(std::string_view{Valid()});
  // A borrowed copy for the in-out parameter: target keeps the reference, so this pointer is not
  // released here, and the call has to hand back the same address.
  QORIDAKLightSet* set = target.get();
  ASSERT_EQ(parser.GenerateLightModelFromBase(text, nullptr, set, 0, nullptr, 0, 0), S_OK);
  EXPECT_EQ(set, target.get());
  const QORLightRawList* list = nullptr;
  target->GetDAKList(&list);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Count(), 2);
  // A set that already holds objects is refused untouched.
  EXPECT_EQ(parser.GenerateLightModelFromBase(text, nullptr, set, 0, nullptr, 0, 0), E_INVALIDARG);
  EXPECT_EQ(set, target.get());

  // Two ways to fail: the empty name stands for a text with a negative group link, and the other
  // names a kernel operation that is made to fail while the text itself is good.
  for (const char* failing : {"", "SetStdName"}) {
    SCOPED_TRACE(failing);
    QORIDAKLightSet_var fresh;
    ASSERT_EQ(container->CreateLightSet(fresh.Out(), nullptr), S_OK);
    // Built in both rounds but parsed only in the first; the second passes the valid text, so its
    // failure can come only from the switch.
    QORUnicodeString bad(std::string_view{With("<Grou>1 2 </Grou>", "<Grou>1 -2 </Grou>")});
    if (*failing) QORLightFailureSwitch::Of(fresh.get())->FailOperation(failing);
    QORIDAKLightSet* in = fresh.get();
    EXPECT_EQ(parser.GenerateLightModelFromBase(*failing ? text : bad, nullptr, in, 0, nullptr, 0, 0), E_FAIL);
    // The caller's set is still handed back after a failure, unlike a set the parser would have
    // made itself, which is withheld.
    EXPECT_EQ(in, fresh.get());
    list = nullptr;
    fresh->GetDAKList(&list);
    // The list must be null, not merely empty. The views are checked too, because clearing the
    // annotations alone would leave objects of a later section behind.
    EXPECT_EQ(list, nullptr);
    list = nullptr;
    fresh->GetViewList(&list);
    EXPECT_EQ(list, nullptr);
  }
}

}  // namespace
