// The old light-model XML (root "TolerancingData"), value node by value node, read back into a
// light set; and the positions of objects that a writer skipped.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "QORDAKLightParserTestSupport.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"

namespace {

// The tests below read this text as it stands or replace one fragment of it, such as <Ui V="11"/>
// or <Tt V=" 1;"/>, so a change to a value here must be matched in their tables. Each object
// carries its own position in In, and links name such positions: Gr V=" 1;2;" in the first
// annotation names annotations 1 and 2. The second view and second capture leave out most nodes on
// purpose, to show what an absent node reads as.
const char* const kOldDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<TolerancingData version="51700">
  <AnnotationSet><Na V="Old set"/><Sd V="ISO_3D"/><Ty V="0"/><St V="1"/><Ui V="77"/></AnnotationSet>
  <Annotations>
    <DAK><Ty V="7"/><Va V="0.1"/><Na V="Position.1"/><In V="1"/><De V="0"/><Re V="1"/><St V="1"/><Ui V="11"/><At V="tol:2:"/><Tr V=" 1;"/><Gr V=" 1;2;"/></DAK>
    <DAK><Ty V="5"/><Va V="0"/><Na V="Datum.A"/><In V="2"/><De V="11"/><Re V="0"/><St V="0"/><Ui V=" "/><At V="1^2^A"/><Tr V=""/><Gr V=" "/></DAK>
  </Annotations>
  <ViewRoot>
    <View><Ty V="1"/><Na V="Front"/><In V="1"/><Ui V="21"/><Id V=" 1;2;"/><Mt><Ma V="1;0;0;0;1;0"/><Ma V="5;6;7"/></Mt></View>
    <View><Ty V="2"/><In V="2"/><Ui V=" "/><Id V=""/><Mt/></View>
  </ViewRoot>
  <TTRSRoot><TTRS><Na V="TTRS.1"/><In V="1"/><Ui V="31"/><Gd><Ge V=";12;5;7"/><Ge V=";3"/></Gd></TTRS></TTRSRoot>
  <ReferenceFrame><RefFrame><Na V="Frame"/><In V="1"/><At V="A;B;"/><Ui V="41"/><Da V=" 2;"/><Tr V=" 1;"/></RefFrame></ReferenceFrame>
  <CaptureRoot>
    <Capture><In V="1"/><Ac V="1"/><Cl V="1"/><Na V="Cam.1"/><Ui V="51"/><Id V="1 2 "/><Vi V="1 "/><Cg V="1 "/><Cam><Po V="1 2 3"/><Di V="0 0 -1"/><Ze V="0 1 0"/><Ta V="4 5 6"/><Ct V="1"/></Cam><Gd/></Capture>
    <Capture><In V="2"/><Cam/><Gd/></Capture>
  </CaptureRoot>
  <QVRoot><CG><Ty V="41"/><Na V="Plane"/><In V="1"/><St V="1"/><At V=""/><Ui V="61"/><Tt V=" 1;"/><Tr V=" "/></CG></QVRoot>
</TolerancingData>)";

// Parses the document anew for each test, so the tests share no set.
class ParserOldFormat : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may use m_set without
  // testing it.
  void SetUp() override {
    QORIDAKLightSet* set = nullptr;
    // The plain stream of the document container.
    ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModel(kOldDocument, nullptr, &set), S_OK);
    // Adopt takes over the reference that the parser handed out, and the handle releases it when
    // the fixture goes.
    m_set = QORIDAKLightSet_var::Adopt(set);
    ASSERT_TRUE(m_set);
  }
  QORIDAKLightSet_var m_set;
};

// Reads every object through the same generic interface, whatever its list, and compares the five
// identity values in one loop.
TEST_F(ParserOldFormat, IdentitiesOfEveryObject) {
  using Getter = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);
  // One object and what it must answer. An absent or blank node reads as empty text or 0: the TTRS
  // has neither Ty nor St and gives type 0 and status 0.
  struct Row {
    // A pointer to member, so that one loop can walk six different lists of the set.
    Getter list;
    // Counts from 1, like In in the document. It picks the object and is also the index the object
    // must report.
    int position;
    const char* name;
    const char* uuid;
    int type;
    int status;
  };
  // Two ways to an empty text are covered: Datum.A has Ui V=" ", a single space, and the second
  // view has no Na node at all.
  const Row rows[] = {
      {&QORIDAKLightSet::GetDAKList, 1, "Position.1", "11", 7, 1},
      {&QORIDAKLightSet::GetDAKList, 2, "Datum.A", "", 5, 0},
      {&QORIDAKLightSet::GetViewList, 1, "Front", "21", 1, 0},
      {&QORIDAKLightSet::GetViewList, 2, "", "", 2, 0},
      {&QORIDAKLightSet::GetTTRSList, 1, "TTRS.1", "31", 0, 0},
      {&QORIDAKLightSet::GetRefFrameList, 1, "Frame", "41", 0, 0},
      {&QORIDAKLightSet::GetCaptureList, 1, "Cam.1", "51", 0, 0},
      {&QORIDAKLightSet::GetCaptureList, 2, "", "", 0, 0},
      {&QORIDAKLightSet::GetCGList, 1, "Plane", "61", 41, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QORIDAKLightObject_var object = QORTestItem<QORIDAKLightObject>(m_set, row.list, row.position);
    ASSERT_TRUE(object);
    const QORTestLightIdentity identity = QORTestIdentityOf(object);
    EXPECT_EQ(identity.name, row.name);
    EXPECT_EQ(identity.uuid, row.uuid);
    EXPECT_EQ(identity.type, row.type);
    EXPECT_EQ(identity.status, row.status);
    // Holds because In runs 1, 2 without a gap in each section of this document. Where positions
    // are skipped, the loaded index differs from the written one.
    EXPECT_EQ(identity.index, row.position);
  }
  // The set answers the object interface too, which is where its name and identifier are read. The
  // standard comes from the set's own interface.
  QORIDAKLightObject_var set = QORQuery<QORIDAKLightObject>(m_set.get());
  QORUnicodeString text;
  set->GetName(text);
  EXPECT_EQ(text.ConvertToUTF8(), "Old set");
  m_set->GetStdName(text);
  EXPECT_EQ(text.ConvertToUTF8(), "ISO_3D");
  set->GetUUId(text);
  EXPECT_EQ(text.ConvertToUTF8(), "77");
}

// Follows the links of one object of each kind to the indexes they name. Output pointers are set
// back to null between calls, so a getter that writes nothing can't pass on the list of the call
// before.
TEST_F(ParserOldFormat, ValuesAndLinks) {
  QORIDAKLightModel_var tolerance = QORTestItem<QORIDAKLightModel>(m_set, &QORIDAKLightSet::GetDAKList, 1);
  QORIDAKLightModel_var datum = QORTestItem<QORIDAKLightModel>(m_set, &QORIDAKLightSet::GetDAKList, 2);
  ASSERT_TRUE(tolerance && datum);
  // The outputs start at 0 and the expected values differ from 0, so each getter must really have
  // written.
  double value = 0;
  int refFrame = 0, defAnnot = 0;
  QORUnicodeString attributes;
  tolerance->GetValue(&value);
  tolerance->GetRefFrameLinkID(&refFrame);
  tolerance->GetAttributes(attributes);
  datum->GetDefAnnot(&defAnnot);
  EXPECT_DOUBLE_EQ(value, 0.1);
  EXPECT_EQ(refFrame, 1);
  EXPECT_EQ(attributes.ConvertToUTF8(), "tol:2:");
  EXPECT_EQ(defAnnot, 11);
  QORRawCollint* ids = nullptr;
  tolerance->GetTTRSLinkIds(&ids);
  // Tr V=" 1;" has a leading space and a trailing separator. Neither adds an entry, so the list is
  // exactly {1}.
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{1}));
  const QORLightMemberList* group = nullptr;
  tolerance->GetOrderGroup(&group);
  ASSERT_NE(group, nullptr);
  // Gr V=" 1;2;" in annotation 1 names the annotation itself as well, and it counts as a member:
  // two, not one.
  EXPECT_EQ(group->size(), 2u);
  group = nullptr;
  datum->GetOrderGroup(&group);
  EXPECT_EQ(group, nullptr);  // " ": no group
  const QORLightRawList* list = nullptr;
  tolerance->GetBasicDim(&list);
  // Only annotation 2 is expected. Gr would have given 1 as well, whereas the attribute string
  // "tol:2:" names 2 alone.
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{2}));

  QORIDAKLightView_var front = QORTestItem<QORIDAKLightView>(m_set, &QORIDAKLightSet::GetViewList, 1);
  ASSERT_TRUE(front);
  double x = 0, y = 0, z = 0;
  front->GetPlaneOrigin(&x, &y, &z);
  // Exact comparison is fine for small whole numbers, which a double holds exactly. The 0.1 above
  // is compared with EXPECT_DOUBLE_EQ instead.
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{5, 6, 7}));
  // Stored as the normal (first direction x second) and the second direction.
  front->GetPlaneNormal(&x, &y, &z);
  // The six numbers 1;0;0;0;1;0 are the directions (1,0,0) and (0,1,0). Their cross product is
  // (0*0-0*1, 0*0-1*0, 1*1-0*0) = (0,0,1). The reversed product would give -1 in the last place
  // and fail.
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0, 0, 1}));
  front->GetSecondPlaneDirect(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0, 1, 0}));
  list = nullptr;
  front->GetDAKList(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1, 2}));

  QORIDAKLightTTRS_var ttrs = QORTestItem<QORIDAKLightTTRS>(m_set, &QORIDAKLightSet::GetTTRSList, 1);
  ASSERT_TRUE(ttrs);
  QORRawCollPV paths;
  ttrs->GetGeomPathId(paths);
  // Each Ge node is one path: ";12;5;7" and ";3" make two. Path 1 keeps its ids in written order,
  // 12 before 5.
  ASSERT_EQ(paths.Size(), 2);
  EXPECT_EQ(QORTestPathIds(paths, 1), (std::vector<int>{12, 5, 7}));

  QORIDAKLightRefFrame_var frame = QORTestItem<QORIDAKLightRefFrame>(m_set, &QORIDAKLightSet::GetRefFrameList, 1);
  ASSERT_TRUE(frame);
  frame->GetAttributes(attributes);
  // The attribute string comes back whole, trailing semicolon included. It isn't split as the link
  // lists are.
  EXPECT_EQ(attributes.ConvertToUTF8(), "A;B;");
  list = nullptr;
  frame->GetAllDatumsSimple(&list);
  // Da V=" 2;" leads to annotation 2, Datum.A.
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{2}));
  ids = nullptr;
  frame->GetTTRSLinkIds(&ids);
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{1}));

  QORIDAKLightCapture_var capture = QORTestItem<QORIDAKLightCapture>(m_set, &QORIDAKLightSet::GetCaptureList, 1);
  ASSERT_TRUE(capture);
  QORBaseUnknown_var active;
  EXPECT_EQ(capture->GetActiveView(active.Out()), S_OK);
  // The active view is handed out as an object, not as a number, so its own index is compared.
  EXPECT_EQ(QORTestIndexOf(active), 1);
  int clipping = 0, type = 0;
  capture->GetClippingPlane(&clipping);
  capture->GetCameraType(&type);
  EXPECT_EQ(clipping, 1);
  EXPECT_EQ(type, 1);
  capture->GetTarget(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{4, 5, 6}));
  list = nullptr;
  capture->GetDAKs(&list);
  // A capture separates its links by spaces ("1 2 ") where the other sections use semicolons. Both
  // forms must give the same list.
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1, 2}));
  list = nullptr;
  capture->GetDAKCGs(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1}));

  QORIDAKLightCG_var cg = QORTestItem<QORIDAKLightCG>(m_set, &QORIDAKLightSet::GetCGList, 1);
  ASSERT_TRUE(cg);
  ids = nullptr;
  cg->GetTTRSLinkIds(&ids);
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{1}));
  ids = nullptr;
  cg->GetSecondTTRSLinkIds(&ids);
  // Tr V=" " names nothing, while Tt V=" 1;" above gives one id, so the two link lists of the
  // geometry can't be mixed up unnoticed.
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{}));
}

// The fixture sends an old document through GenerateLightModel, and the skipped-position tests
// send current ones through QORTestParse. This test takes the two other pairings, so the format
// must be told from the document and not from the entry called.
TEST(ParserOldFormatEntries, BothEntriesReadBothFormats) {
  QORIDAKLightSet_var set;
  EXPECT_EQ(QORTestParse(kOldDocument, set), S_OK);
  EXPECT_TRUE(set);
  QORIDAKLightSet* plain = nullptr;
  // A root without any section is a valid document: the answer is S_OK with a set, not a null
  // pointer.
  ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModel(R"(<Kovad_Annotation Version="1" StreamVersion="1"/>)", nullptr,
                                                       &plain),
            S_OK);
  ASSERT_NE(plain, nullptr);
  // No handle adopted the set, so its reference is given back by hand.
  plain->Release();
}

// Each row spoils one fragment of a document that otherwise loads, so the failure can only come
// from that change.
TEST(ParserOldFormatEntries, BrokenValueNodes) {
  const std::string document = kOldDocument;
  // The failing cases mark the limits of what is tolerated. A capture with an empty Cam loads, but
  // a camera that lacks only Ta fails. A link to -2 fails, while a link past the last element is
  // merely dropped, as a later test shows. The row without its own position spells out three nodes
  // because In V="1" alone occurs in many objects.
  const struct {
    const char* why;
    const char* from;
    const char* to;
  } rows[] = {
      {"unknown key", R"(<Ui V="11"/>)", R"(<Ui V="11"/><Zz V="1"/>)"},
      {"repeated key", R"(<Ui V="11"/>)", R"(<Ui V="11"/><Ui V="12"/>)"},
      {"value node without V", R"(<Ui V="11"/>)", R"(<Ui/>)"},
      {"value node with a child", R"(<Ui V="11"/>)", R"(<Ui V="11"><Na V="x"/></Ui>)"},
      {"no own position", R"(<In V="1"/><St V="1"/><At V=""/>)", R"(<St V="1"/><At V=""/>)"},
      {"bad value", R"(<Va V="0.1"/>)", R"(<Va V="0.1.2"/>)"},
      {"plane of five numbers", R"(<Ma V="1;0;0;0;1;0"/>)", R"(<Ma V="1;0;0;0;1"/>)"},
      {"plane without origin", R"(<Ma V="5;6;7"/>)", ""},
      {"half a camera", R"(<Ta V="4 5 6"/>)", ""},
      {"negative annotation link", R"(<Gr V=" 1;2;"/>)", R"(<Gr V=" 1;-2;"/>)"},
      {"unknown section", "<QVRoot>", "<Others/><QVRoot>"},
      {"element of a current document", "<QVRoot>", "<RootDAKs/><QVRoot>"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const auto text = QORTestReplaced(document, row.from, row.to);
    // Stops before the dereference when no changed copy came back. As an ASSERT it ends the whole
    // test, so the rows after it don't run.
    ASSERT_TRUE(text);
    QORTestLogCapture quiet;
    // A marker that isn't null and is never dereferenced: the check below then proves that a
    // failing parse writes null to the output.
    QORIDAKLightSet* set = reinterpret_cast<QORIDAKLightSet*>(0x1);
    EXPECT_EQ(QORDAKLightParserUtil().GenerateLightModel(text->c_str(), nullptr, &set), E_FAIL);
    EXPECT_EQ(set, nullptr);
  }
}

// What the writers write for NaN and infinities reads back: in a value, a plane and a camera.
TEST(ParserOldFormatEntries, NonFiniteNumbersAreNumbers) {
  // The three replacements pile up in one text, so a single parse meets all the special numbers
  // together.
  std::string text = kOldDocument;
  // Only the first pair spells out its type. The list's element type is deduced from it, and the
  // braced pairs after it convert to that type.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{R"(<Va V="0.1"/>)", R"(<Va V="-inf"/>)"},
                                 {R"(<Ma V="5;6;7"/>)", R"(<Ma V="nan;inf;7"/>)"},
                                 {R"(<Po V="1 2 3"/>)", R"(<Po V="nan 2 -inf"/>)"}}) {
    const auto replaced = QORTestReplaced(text, from, to);
    ASSERT_TRUE(replaced) << from;
    text = *replaced;
  }
  QORIDAKLightSet* raw = nullptr;
  ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModel(text.c_str(), nullptr, &raw), S_OK);
  const QORIDAKLightSet_var set = QORIDAKLightSet_var::Adopt(raw);
  QORIDAKLightModel_var tolerance = QORTestItem<QORIDAKLightModel>(set, &QORIDAKLightSet::GetDAKList, 1);
  ASSERT_TRUE(tolerance);
  double value = 0;
  tolerance->GetValue(&value);
  // Infinity equals itself, so plain equality works. NaN never does, and the plane and camera
  // numbers are covered by the S_OK of the parse.
  EXPECT_EQ(value, -std::numeric_limits<double>::infinity());
}

// Writers skip objects (an annotation on the filtered layer, a view without its interface) but keep
// counting: the objects left close up in the set's lists and every link follows them.
TEST(ParserSkippedPositions, LinksFollowTheObjectsThatWereWritten) {
  // Written positions have gaps here: annotation 2, view 1 and TTRS 1 and 2 are absent. On
  // loading, annotations 1 and 3 become 1 and 2, view 2 becomes 1 and TTRS 3 becomes 1. Size
  // needn't equal the number of elements: RootViews says 2 and holds one view.
  const std::string document = R"(<Kovad_Annotation Version="1" StreamVersion="1">
<RootDAKs Size="2">
<DAK Val="0" Def="0" Ref="0" Att="" Consumable="-1"><DAKId Name="first" Uuid=""/><DAKLoc Type="1" Id="1" Status="0"/><TTRS>2 </TTRS><Grou>2 3 </Grou></DAK>
<DAK Val="0" Def="0" Ref="0" Att="" Consumable="-1"><DAKId Name="third" Uuid=""/><DAKLoc Type="1" Id="3" Status="0"/><TTRS>3 </TTRS><Grou>1 </Grou></DAK>
</RootDAKs>
<RootViews Size="2"><DAKView><DAKId Name="second view" Uuid=""/><DAKLoc Type="1" Id="2" Status=""/><DAKs>1 2 3 </DAKs></DAKView></RootViews>
<RootTTRSs Size="3"><TTRS><DAKId Name="t3" Uuid=""/><DAKLoc Type="" Id="3" Status=""/></TTRS></RootTTRSs>
</Kovad_Annotation>)";
  QORIDAKLightSet_var set;
  ASSERT_EQ(QORTestParse(document, set), S_OK);
  const QORLightRawList* annotations = nullptr;
  set->GetDAKList(&annotations);
  ASSERT_NE(annotations, nullptr);
  ASSERT_EQ(annotations->Count(), 2);
  // Item counts from 0 while indexes count from 1. The second annotation was written with Id 3 and
  // must now answer 2.
  EXPECT_EQ(QORTestIndexOf(annotations->Item(1)), 2);
  QORIDAKLightModel_var first = QORQuery<QORIDAKLightModel>(annotations->Item(0));
  QORIDAKLightModel_var third = QORQuery<QORIDAKLightModel>(annotations->Item(1));
  // TTRS 2 was not written: no link; TTRS 3 is the only TTRS of the set.
  QORRawCollint* ids = nullptr;
  first->GetTTRSLinkIds(&ids);
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{}));
  ids = nullptr;
  third->GetTTRSLinkIds(&ids);
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{1}));
  const QORLightMemberList* group = nullptr;
  first->GetOrderGroup(&group);
  ASSERT_NE(group, nullptr);
  // Of "2 3 ", position 2 names no loaded annotation and drops out, which leaves the one written
  // as 3.
  ASSERT_EQ(group->size(), 1u);
  // Members are compared as objects, since handles of different interfaces needn't hold the same
  // address.
  EXPECT_TRUE(group->front()->IsEqual(third));
  const QORLightRawList* views = nullptr;
  set->GetViewList(&views);
  ASSERT_NE(views, nullptr);
  QORIDAKLightView_var view = QORQuery<QORIDAKLightView>(views->Item(0));
  const QORLightRawList* shown = nullptr;
  view->GetDAKList(&shown);
  // "1 2 3 " loses 2, and 3 becomes 2. A result of {1, 3} would mean that written positions were
  // kept.
  EXPECT_EQ(QORTestIndexes(shown), (std::vector<int>{1, 2}));
}

// Links past the last element written (a last TTRS skipped for want of an alias, a filtered last
// annotation) are no links either; the document loads with every other object and link.
TEST(ParserSkippedPositions, LinksPastTheWrittenElementsAreNoLinks) {
  // The document has two annotations, two views and one TTRS, so 3, 3 and 2 are the first
  // positions past the end. 2147483647 is the largest 32-bit int: adding one to it would overflow.
  const struct {
    const char* why;
    const char* from;
    const char* to;
  } rows[] = {
      {"annotation link past the end", R"(<Gr V=" 1;2;"/>)", R"(<Gr V=" 1;3;"/>)"},
      {"view link past the end", R"(<Vi V="1 "/>)", R"(<Vi V="3 "/>)"},
      {"geometry on a TTRS past the end", R"(<Tt V=" 1;"/>)", R"(<Tt V=" 2;"/>)"},
      {"the largest position", R"(<Tt V=" 1;"/>)", R"(<Tt V=" 2147483647;"/>)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const auto text = QORTestReplaced(kOldDocument, row.from, row.to);
    ASSERT_TRUE(text);
    QORTestLogCapture log;
    QORIDAKLightSet* raw = nullptr;
    ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModel(text->c_str(), nullptr, &raw), S_OK);
    const QORIDAKLightSet_var set = QORIDAKLightSet_var::Adopt(raw);
    const auto first = QORTestItem<QORIDAKLightModel>(set, &QORIDAKLightSet::GetDAKList, 1);
    ASSERT_TRUE(first);
    const QORLightMemberList* group = nullptr;
    first->GetOrderGroup(&group);
    // " 1;3;" keeps 1 and loses 3, hence one member. The other rows leave both. Every row checks
    // all three kinds of link, so that dropping one link must not disturb the others.
    EXPECT_EQ(group ? group->size() : 0u, std::string(row.why) == "annotation link past the end" ? 1u : 2u);
    const auto capture = QORTestItem<QORIDAKLightCapture>(set, &QORIDAKLightSet::GetCaptureList, 1);
    ASSERT_TRUE(capture);
    const QORLightRawList* views = nullptr;
    capture->GetDAKViews(&views);
    EXPECT_EQ(QORTestIndexes(views),
              std::string(row.why) == "view link past the end" ? std::vector<int>{} : std::vector<int>{1});
    const auto geometry = QORTestItem<QORIDAKLightCG>(set, &QORIDAKLightSet::GetCGList, 1);
    ASSERT_TRUE(geometry);
    QORRawCollint* ids = nullptr;
    geometry->GetTTRSLinkIds(&ids);
    // Tests the replaced fragment rather than the row's title, because two rows change the same Tt
    // node and both must end without a link.
    EXPECT_EQ(QORTestOwnedInts(ids).size(), std::string(row.from) == R"(<Tt V=" 1;"/>)" ? 0u : 1u);
    // A dropped link is normal input, so nothing may be reported in the log.
    EXPECT_TRUE(log.Reports().empty());
  }
}

// The attribute string names annotations by their written positions (the datum of a target, the
// targets of a datum, the pointing part), which the loaded set reads as its own indexes: they are
// written anew as the indexes of the annotations that loaded, and those that name none are dropped
// (a target's datum becomes 0, none).
TEST(ParserSkippedPositions, PositionsInsideAttributeStringsFollowTheObjectsThatWereWritten) {
  // The annotations stand at positions 1, 3, 4 and 6 and load as 1, 2, 3 and 4. Positions 2, 5 and
  // 7 name nothing.
  const std::string document = R"(<Kovad_Annotation Version="1" StreamVersion="1">
<RootDAKs Size="4">
<DAK Val="0" Def="0" Ref="0" Att="0^0^A;3;5;4#x&amp;$)#x&amp;u;7:3:2:" Consumable="-1"><DAKId Name="datum" Uuid=""/><DAKLoc Type="5" Id="1" Status="0"/></DAK>
<DAK Val="0" Def="0" Ref="0" Att="T;1" Consumable="-1"><DAKId Name="target" Uuid=""/><DAKLoc Type="6" Id="3" Status="0"/></DAK>
<DAK Val="0" Def="0" Ref="0" Att="U;2#x&amp;$):1:" Consumable="-1"><DAKId Name="lost" Uuid=""/><DAKLoc Type="6" Id="4" Status="0"/></DAK>
<DAK Val="0" Def="0" Ref="0" Att="0.5;1;4" Consumable="-1"><DAKId Name="other" Uuid=""/><DAKLoc Type="12" Id="6" Status="0"/></DAK>
</RootDAKs>
</Kovad_Annotation>)";
  QORIDAKLightSet_var set;
  ASSERT_EQ(QORTestParse(document, set), S_OK);
  const QORLightRawList* annotations = nullptr;
  set->GetDAKList(&annotations);
  ASSERT_NE(annotations, nullptr);
  ASSERT_EQ(annotations->Count(), 4);
  std::vector<std::string> texts;
  for (const auto& item : *annotations) {
    QORUnicodeString text;
    QORQuery<QORIDAKLightModel>(item.get())->GetAttributes(text);
    texts.push_back(text.ConvertToUTF8());
  }
  // In the first string the targets 3;5;4 become 2;3, since 5 is gone, and the pointing part :3:2:
  // becomes :2:. "T;1" stays because 1 is still 1. In the third, datum 2 is gone and becomes 0,
  // while :1: holds. The last keeps its 4 although position 4 is now 3, because there it is a
  // value and not a link.
  EXPECT_EQ(texts, (std::vector<std::string>{"0^0^A;2;3#x&$)#x&u;7:2:", "T;1", "U;0#x&$):1:", "0.5;1;4"}))
      << "the URL's own \";7\" and a dimension's values stay as written";
}

}  // namespace
