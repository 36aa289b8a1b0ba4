// The parser reads a hand-written document of the current light-model XML, laid out as the
// writers lay it out, back into a light set whose kernel values and extension answers are the
// values written.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "QORDAKLightParserTestSupport.h"
#include "QORTestLightObjects.h"
#include "annotations/QORDAKAnnotSetReferenceStd.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKLightDefaultSpecifications.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVSet.h"
#include "lightkernel/QORDAKLightDefaultSpec.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"
#include "objectmodeler/QORIAlias.h"

namespace {

// Feeds hand-written XML through QORTestParse and reads the result back through getters that fill
// output arguments. The fixture parses this document again for each of its tests and hands them
// the section lists; the two tests at the end parse small documents of their own. Links between
// objects are written as 1-based positions in the section they point into, so Ref="1" is the first
// RefFrame, while "0" names nothing. The {REP:n} marks go through QORTestWithReps before parsing,
// and the tests expect the same n back from QORTestRepMarker. Changing a value, a position or a
// mark here means changing the expectations below.
const char* const kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<Kovad_Annotation Version="51700" StreamVersion="1">
  <AnnotationSet Standard="ISO_3D" ContextType="2" SpecificationType="1" ParentStandard="Part set">
    <DAKId Name="Part set" Uuid="1234"/>
    <DAKLoc Type="0" Id="" Status="1"/>
    <Standards>
      <Standard Title="Geometrical tolerancing" Year="2017" Code="ISO 1101"/>
      <Standard Title="Linear sizes" Year="2016" Code="ISO 14405-1"/>
    </Standards>
    <Hyperlinks><Hyperlink AnchorText="norm" Address="http://example.org/a" Type="0"/><HiddenText Text="h"/></Hyperlinks>
    <StandardNorms>
      <DefaultSpec Code="ISO 14405" SubType="Linear" Type="SizeOperator">
        <Value><Buf>{REP:50}</Buf><AlternativeTextBuf>{REP:51}</AlternativeTextBuf><Spec><Symbol Name="LP" Font="SSS"/></Spec></Value>
      </DefaultSpec>
      <DefaultSpec Code="ISO 1101 FC" SubType="General" Type="FormAssociation"><Value>Minimax</Value></DefaultSpec>
    </StandardNorms>
  </AnnotationSet>
  <AnnotationSet Standard="ASME" ContextType="0" SpecificationType="0" ParentStandard="">
    <DAKId Name="Second set" Uuid="5678"/><DAKLoc Type="0" Id="" Status="0"/>
  </AnnotationSet>
  <RootDAKs Size="3">
    <DAK Val="0.25" Def="0" Ref="1" Att="0^0^0^0^0^3@#1@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;-1:3:" Consumable="1">
      <DAKId Name="Position.1" Uuid="21"/>
      <DAKLoc Type="7" Id="1" Status="1" ValStr="checked"/>
      <TTRS>1 2 </TTRS>
      <Grou>1 2 </Grou>
      <Rep Type="3"><Buf>{REP:1}</Buf><AlternativeTextBuf>{REP:101}</AlternativeTextBuf></Rep>
      <Rep Type="2"><Buf>{REP:201}</Buf></Rep>
      <AssociatedDAKs>2 </AssociatedDAKs>
      <BlankingProperties BlankMode="1"><BackGroundColor R="34" G="29.5" B="96"/></BlankingProperties>
      <ParallelOnScreen IsParallel="1" IsZoomable="0"/>
      <FreeStateProperty FreeState="1"/>
      <ShiftTolZoneThumbnail><Buf>Qk0=</Buf></ShiftTolZoneThumbnail>
      <Hyperlinks><Hyperlink AnchorText="t" AddressRelId="r" Type="2"/></Hyperlinks>
      <ComplementaryFeatures>3 </ComplementaryFeatures>
      <AuxFeatIndicator><OrientationPlaneDF>2</OrientationPlaneDF><OrientationPlaneAngleCG>1</OrientationPlaneAngleCG><CollectionPlaneDF>3</CollectionPlaneDF></AuxFeatIndicator>
      <SurfaceNormalRep><Buf>{REP:7}</Buf></SurfaceNormalRep>
    </DAK>
    <DAK Val="0" Def="12" Ref="0" Att="1^2^A;3" Consumable="-1">
      <DAKId Name="Datum.1" Uuid="22"/>
      <DAKLoc Type="5" Id="2" Status="0"/>
      <TTRS></TTRS><Grou></Grou>
      <Rep Type="3"><Buf></Buf><AlternativeTextBuf></AlternativeTextBuf></Rep>
      <Rep Type="2"><Buf></Buf></Rep>
    </DAK>
    <DAK Val="1,5" Def="0" Ref="0" Att=" " Consumable="0">
      <DAKId Name=" " Uuid=" "/>
      <DAKLoc Type="6" SubType="2" Id="3" Status="1"/>
      <TTRS>2 </TTRS><Grou></Grou>
      <Rep Type="3"><Buf>{REP:3}</Buf><AlternativeTextBuf></AlternativeTextBuf></Rep>
      <Rep Type="2"><Buf></Buf></Rep>
      <Movable Direction="2"/>
      <FreeStateProperty FreeState="0"/>
    </DAK>
  </RootDAKs>
  <RootViews Size="2">
    <DAKView Version="2">
      <DAKId Name="Front view" Uuid="31"/>
      <DAKLoc Type="2" Id="1" Status=""/>
      <DAKs>1 2 </DAKs>
      <Math><Or>1 2 3</Or><No>0 0 1</No><Di>0 1 0</Di></Math>
      <Rep Type="3"><Buf>{REP:11}</Buf></Rep>
      <Rep Type="4"><Buf>{REP:12}</Buf></Rep>
      <Thumbnail><Buf>AAEC</Buf></Thumbnail>
      <MultiClipping Inverted="1">
        <SketchOrigin>0.5 0 0</SketchOrigin><SketchNormal>0 0 -1</SketchNormal>
        <PointsDef><Point>0 0 0 </Point><Point>10 0 0 </Point><Point>10 5 0 </Point></PointsDef>
        <Views>2 0 </Views>
      </MultiClipping>
      <ReframeArea CornerX="1" CornerY="2" Width="30" Length="40"/>
    </DAKView>
    <DAKView>
      <DAKId Name="Section" Uuid=" "/>
      <DAKLoc Type="3" Id="2" Status=""/>
      <DAKs></DAKs>
      <Math><Or> </Or><No> </No><Di> </Di></Math>
      <Rep Type="3"><Buf></Buf></Rep>
      <Rep Type="4"><Buf></Buf></Rep>
    </DAKView>
  </RootViews>
  <RootTTRSs Size="2">
    <TTRS>
      <DAKId Name="TTRS.1" Uuid="41"/><DAKLoc Type="" Id="1" Status=""/>
      <GeoP>12 5 7 </GeoP><GeoP>3 </GeoP>
      <ReferencedCGs>1 </ReferencedCGs>
    </TTRS>
    <TTRS>
      <DAKId Name="TTRS.2" Uuid="42"/><DAKLoc Type="" Id="2" Status=""/>
      <GeomLink><LocalGeomPath>4 5 </LocalGeomPath><CompXmlId><OccId>doc#1</OccId><OccId>part#2</OccId></CompXmlId><ExtGeomPath>9 </ExtGeomPath></GeomLink>
    </TTRS>
  </RootTTRSs>
  <RootRefs Size="1">
    <RefFrame Att="A;B;C">
      <DAKId Name="Frame.1" Uuid="51"/><DAKLoc Type="32" Id="1" Status="1"/>
      <Datum>2 </Datum><TTRS>1 2 </TTRS>
      <AxisSystemTTRS>2</AxisSystemTTRS><BasicDimDAK>3</BasicDimDAK>
    </RefFrame>
  </RootRefs>
  <RootCGs Size="1">
    <DAKCG Att="cg">
      <DAKId Name="Plane.1" Uuid="61"/><DAKLoc Type="41" Id="1" Status="1"/>
      <TTRS>2 1 </TTRS><TRep>2 </TRep>
      <Rep Type="3"><Buf>{REP:8}</Buf></Rep>
    </DAKCG>
  </RootCGs>
  <RootCaps Size="2">
    <DAKCap ActVie="1" ContextType="3" ClipPla="1" ActVieSt="1" Att="capture text" ViewMode="2" Version="1" FeatureVersion="1">
      <DAKId Name="Capture.1" Uuid="71"/><DAKLoc Type="" Id="1" Status=""/>
      <DAKs>1 3 </DAKs><Views>1 2 </Views><CGs>1 </CGs><Caps>2 </Caps>
      <Cam Angle="0.5" Zoom="2" Type="1" Nature="RealCamera"><Po>1 2 3</Po><Di>0 0 -1</Di><Ze>0 1 0</Ze><Ta>1 2 0</Ta></Cam>
      <Rep Type="3"><Buf>{REP:9}</Buf><AlternativeTextBuf></AlternativeTextBuf></Rep>
      <Rep Type="2"><Buf>{REP:10}</Buf></Rep>
      <Thumbnail><Buf>AAEC</Buf></Thumbnail>
      <HiddenBodyInst>3 7 12 </HiddenBodyInst><VisibleBodyInst>4 </VisibleBodyInst>
      <VisibleCompXmlId><OccId>doc#1</OccId></VisibleCompXmlId>
    </DAKCap>
    <DAKCap ActVie="0" ContextType="0" ClipPla="0" ActVieSt="0" Att="" Version="1" FeatureVersion="1">
      <DAKId Name="Capture" Uuid="72"/><DAKLoc Type="" Id="2" Status=""/>
      <DAKs></DAKs><Views></Views><CGs></CGs><Caps></Caps>
      <Rep Type="3"><Buf></Buf><AlternativeTextBuf></AlternativeTextBuf></Rep>
      <Rep Type="2"><Buf></Buf></Rep>
    </DAKCap>
  </RootCaps>
  <RootFakes Size="3">
    <DAKFake><DAKId Name="Hide all"/><DAKLoc Id="1"/><Thumbnail Type="1"><Buf>AAEC</Buf></Thumbnail></DAKFake>
    <DAKFake><DAKId Name="Show annotations"/><DAKLoc Id="2"/><Thumbnail Type="2"><Buf></Buf></Thumbnail></DAKFake>
    <DAKFake><DAKId Name="Show all"/><DAKLoc Id="3"/><Thumbnail Type="3"><Buf></Buf></Thumbnail></DAKFake>
  </RootFakes>
</Kovad_Annotation>)";

QORUnicodeString U(const char* text) { return QORUnicodeString(text); }

// Gives each test a freshly parsed set and its seven section lists. The lists are raw pointers
// obtained from the set and no test frees them, so they are to be used only while m_set is held.
class ParserCurrentFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    // These are ASSERTs because a fatal failure in SetUp makes gtest skip the test body, which
    // would otherwise work on an empty m_set.
    ASSERT_EQ(QORTestParse(QORTestWithReps(kDocument), m_set), S_OK);
    ASSERT_TRUE(m_set);
    m_set->GetDAKList(&m_daks);
    m_set->GetViewList(&m_views);
    m_set->GetTTRSList(&m_ttrs);
    m_set->GetRefFrameList(&m_refs);
    m_set->GetCGList(&m_cgs);
    m_set->GetCaptureList(&m_caps);
    m_set->GetFakeList(&m_fakes);
  }

  QORIDAKLightSet_var m_set;
  // The list pointers start null, so a getter that delivers nothing is caught by the null check of
  // the first test instead of leaving a wild pointer.
  const QORLightRawList* m_daks = nullptr;
  const QORLightRawList* m_views = nullptr;
  const QORLightRawList* m_ttrs = nullptr;
  const QORLightRawList* m_refs = nullptr;
  const QORLightRawList* m_cgs = nullptr;
  const QORLightRawList* m_caps = nullptr;
  const QORLightRawList* m_fakes = nullptr;
};

// Walks the seven sections with one table, so order, count, name, index and alias are checked in
// the same way for each kind of object.
TEST_F(ParserCurrentFormat, EverySectionBecomesItsObjectsInDocumentOrder) {
  struct Row {
    const char* section;
    const QORLightRawList* list;
    // Expected names by position; the size of this vector is also the expected number of objects
    // in the section.
    std::vector<std::string> names;
  };
  // The third annotation is written with Name=" " and expected as an empty string: a single blank
  // stands for no name.
  const Row rows[] = {
      {"annotations", m_daks, {"Position.1", "Datum.1", ""}},
      {"views", m_views, {"Front view", "Section"}},
      {"TTRS", m_ttrs, {"TTRS.1", "TTRS.2"}},
      {"reference frames", m_refs, {"Frame.1"}},
      {"constructed geometries", m_cgs, {"Plane.1"}},
      {"captures", m_caps, {"Capture.1", "Capture"}},
      {"display switches", m_fakes, {"Hide all", "Show annotations", "Show all"}},
  };
  for (const Row& row : rows) {
    // The loop shares its checks between sections, so the trace is what tells which section a
    // failure belongs to.
    SCOPED_TRACE(row.section);
    ASSERT_NE(row.list, nullptr);
    // Fatal on purpose: the loop below runs to the list's own count and indexes row.names with it,
    // so a longer list would read past the end of the names.
    ASSERT_EQ(row.list->Count(), static_cast<int>(row.names.size()));
    for (int i = 0; i < row.list->Count(); ++i) {
      QORIDAKLightObject_var object = QORQuery<QORIDAKLightObject>(row.list->Item(i));
      ASSERT_TRUE(object);
      QORUnicodeString name;
      EXPECT_EQ(object->GetName(name), S_OK);
      EXPECT_EQ(name.ConvertToUTF8(), row.names[static_cast<std::size_t>(i)]);
      // Item() counts from 0, while the index of an object counts from 1 like the links in the
      // document. The Id attributes are written to agree with the position, so the third
      // annotation has Id="3" and index 3.
      EXPECT_EQ(QORTestIndexOf(row.list->Item(i)), i + 1);
      // The alias extension answers the same name.
      QORVar<QORIAlias> alias = QORQuery<QORIAlias>(row.list->Item(i));
      ASSERT_TRUE(alias);
      EXPECT_EQ(alias->GetAlias().ConvertToUTF8(), row.names[static_cast<std::size_t>(i)]);
    }
  }
}

// Checks the values that the different kinds of object share, through the common object interface.
// The table mixes written, blank and absent attributes to show that the last two end up as the
// same default.
TEST_F(ParserCurrentFormat, IdentityValuesOfEveryObject) {
  struct Row {
    const QORLightRawList* list;
    int position;
    const char* uuid;
    // The TTRS and the captures write Type="" and so use -1 here; an empty attribute counts as not
    // written and must not be an error.
    int type;  // -1: not written (kernel initial value 0)
    int subType;
    int status;
    // The number n of the {REP:n} mark expected from GetRep, or 0 where the Buf is empty or the
    // object has no Rep element.
    unsigned int repMarker;
  };
  // Uuid=" " is expected back as an empty string, like a blank name. The third annotation is the
  // only row with a sub type, because its DAKLoc is the only one in the document that writes
  // SubType.
  const Row rows[] = {
      {m_daks, 1, "21", 7, -1, 1, 1},    {m_daks, 2, "22", 5, -1, 0, 0}, {m_daks, 3, "", 6, 2, 1, 3},
      {m_views, 1, "31", 2, -1, -1, 11}, {m_views, 2, "", 3, -1, -1, 0}, {m_ttrs, 1, "41", -1, -1, -1, 0},
      {m_refs, 1, "51", 32, -1, 1, 0},   {m_cgs, 1, "61", 41, -1, 1, 8}, {m_caps, 1, "71", -1, -1, -1, 9},
      {m_caps, 2, "72", -1, -1, -1, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.uuid);
    QORIDAKLightObject_var object = QORTestItem<QORIDAKLightObject>(row.list, row.position);
    ASSERT_TRUE(object);
    QORUnicodeString uuid;
    // The start value 99 is in no row, so a getter that leaves its output alone fails even where
    // the expected value is 0.
    unsigned short type = 99, subType = 99, status = 99;
    QORRep* rep = nullptr;
    EXPECT_EQ(object->GetUUId(uuid), S_OK);
    EXPECT_EQ(uuid.ConvertToUTF8(), row.uuid);
    object->GetType(&type);
    object->GetSubType(&subType);
    object->GetStatus(&status);
    // GetRep answers the Rep of Type 3. The first annotation also holds mark 201 in its Type 2 Rep
    // and 101 in its alternative text, yet 1 is expected; the first view likewise gives 11 and not
    // the 12 of its Type 4 Rep.
    object->GetRep(&rep);
    EXPECT_EQ(type, row.type < 0 ? 0 : row.type);
    EXPECT_EQ(subType, row.subType < 0 ? 0 : row.subType);
    EXPECT_EQ(status, row.status < 0 ? 0 : row.status);
    EXPECT_EQ(QORTestRepMarker(rep), row.repMarker);
  }
}

// The three annotations have different jobs: the first carries nearly every optional element, the
// second has empty lists and an unknown consumable state, and the third has blank texts, a decimal
// comma and a Movable element.
TEST_F(ParserCurrentFormat, AnnotationValuesAndLinks) {
  QORIDAKLightModel_var tolerance = QORTestItem<QORIDAKLightModel>(m_daks, 1);
  QORIDAKLightModel_var datum = QORTestItem<QORIDAKLightModel>(m_daks, 2);
  QORIDAKLightModel_var target = QORTestItem<QORIDAKLightModel>(m_daks, 3);
  ASSERT_TRUE(tolerance && datum && target);

  double value = -1;
  // The start values differ from the values expected later, so a getter that writes nothing cannot
  // pass by luck.
  int defAnnot = -1, refFrame = -1, freeState = -2, targetTTRS = 0;
  unsigned char consumable = 0, flag = 0;
  QORUnicodeString attributes;
  tolerance->GetValue(&value);
  tolerance->GetRefFrameLinkID(&refFrame);
  tolerance->GetAttributes(attributes);
  tolerance->GetConsumableProperty(&consumable);
  tolerance->GetFreeStateProperty(&freeState);
  EXPECT_DOUBLE_EQ(value, 0.25);
  EXPECT_EQ(refFrame, 1);
  // The attribute string is kept as written, its pointing part included.
  EXPECT_EQ(attributes.ConvertToUTF8(), "0^0^0^0^0^3@#1@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;-1:3:");
  EXPECT_EQ(consumable, 1);
  EXPECT_EQ(freeState, 1);
  // The lambda turns the output argument into a return value, so that the id list can be handed
  // straight to QORTestOwnedInts. The source text is "1 2 ": the trailing blank must not produce a
  // third id.
  EXPECT_EQ(QORTestOwnedInts([&] {
              QORRawCollint* ids = nullptr;
              tolerance->GetTTRSLinkIds(&ids);
              return ids;
            }()),
            (std::vector<int>{1, 2}));
  QORBaseUnknown_var frame;
  // The same link as the number read above, now resolved to the object: position 1 in the document
  // is Item(0) of the list.
  EXPECT_EQ(tolerance->GetReferenceFrame(frame.Out()), S_OK);
  EXPECT_TRUE(frame && frame->IsEqual(m_refs->Item(0)));

  const QORLightMemberList* group = nullptr;
  // The Grou element "1 2 " resolves to annotations, and the group includes the annotation that is
  // asked, in first place. Code that walks a group must expect to meet its own starting object.
  ASSERT_EQ(tolerance->GetOrderGroup(&group), S_OK);
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->size(), 2u);
  EXPECT_TRUE(group->front()->IsEqual(m_daks->Item(0)));
  EXPECT_TRUE(group->back()->IsEqual(m_daks->Item(1)));

  const QORLightRawList* list = nullptr;
  tolerance->GetAssociatedDAK(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{2}));
  // The pointing part names the basic dimensions of the tolerance.
  list = nullptr;
  // Behind the semicolon the attribute string reads "-1:3:", and the result is the third
  // annotation alone; the -1 adds no entry to the list.
  tolerance->GetBasicDim(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{3}));

  float r = 0, g = 0, b = 0;
  tolerance->GetBackgroundColor(&r, &g, &b);
  EXPECT_FLOAT_EQ(r, 34.0f);
  // The 29.5 shows that colour components are kept as fractions and not rounded to whole numbers.
  EXPECT_FLOAT_EQ(g, 29.5f);
  EXPECT_FLOAT_EQ(b, 96.0f);

  // This list type counts from 1, unlike the raw lists, whose Item() counts from 0. That is why
  // complementary[1] is compared with a plain Item() call.
  QORListValQORBaseUnknown_var complementary;
  tolerance->GetComplementaryFeatures(complementary);
  ASSERT_EQ(complementary.Size(), 1);
  EXPECT_TRUE(complementary[1]->IsEqual(m_daks->Item(2)));
  QORBaseUnknown_var principal;
  // The third annotation's own element says nothing about a principal feature. The answer comes
  // from the first annotation, which lists 3 in ComplementaryFeatures, so the parser has to set
  // this link in both directions.
  target->GetPrincipalFeature(principal);
  EXPECT_TRUE(principal && principal->IsEqual(m_daks->Item(0)));

  QORBaseUnknown_var item;
  EXPECT_EQ(tolerance->GetGDTOrientationPlaneDF(item), S_OK);
  EXPECT_EQ(QORTestIndexOf(item), 2);
  // Cleared between the calls so that the object found by one getter cannot pass for the answer of
  // the next. This matters most for the last call, where the plane is not written and the result
  // must be empty.
  item = nullptr;
  EXPECT_EQ(tolerance->GetGDTOrientationPlaneAngleCG(item), S_OK);
  // The angle element holds 1, which is a position among the constructed geometries, while the two
  // DF elements hold positions among the annotations. The same number means another object
  // depending on the element it stands in.
  EXPECT_TRUE(item && item->IsEqual(m_cgs->Item(0)));
  item = nullptr;
  tolerance->GetGDTCollectionPlaneDF(item);
  EXPECT_EQ(QORTestIndexOf(item), 3);
  item = nullptr;
  tolerance->GetGDTIntersectionPlaneDF(item);
  EXPECT_FALSE(item);

  QORRep* normal = nullptr;
  tolerance->GetSurfaceNormalRep(&normal);
  EXPECT_EQ(QORTestRepMarker(normal), 7u);

  datum->GetDefAnnot(&defAnnot);
  EXPECT_EQ(defAnnot, 12);
  consumable = 0;
  datum->GetConsumableProperty(&consumable);
  EXPECT_EQ(consumable, 0xFF);  // "-1": not known, the kernel's initial value stays

  value = 0;
  target->GetValue(&value);
  EXPECT_DOUBLE_EQ(value, 1.5);  // "," read as the decimal point
  // Filled with a text first, so that the empty result proves the getter has overwritten it.
  attributes = U("x");
  target->GetAttributes(attributes);
  EXPECT_TRUE(attributes.IsEmpty());  // " " stands for no attribute string
  // The third annotation is the only one with a Movable element, and it is the one asked for the
  // target flag and the target's TTRS.
  target->GetTargetFlag(&flag);
  target->GetTargetTTRSLinkID(&targetTTRS);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(targetTTRS, 2);
  // Consumable="0" is a known state and reads as 0, which has to stay distinct from the 0xFF of an
  // unknown one. The start value 9 is neither.
  consumable = 9;
  target->GetConsumableProperty(&consumable);
  EXPECT_EQ(consumable, 0);
}

// The first view is written with plane, clipping and reframe area, the second with blanks in place
// of the plane and no clipping, so the two show the loaded values and the defaults side by side.
TEST_F(ParserCurrentFormat, ViewValuesAndLinks) {
  QORIDAKLightView_var front = QORTestItem<QORIDAKLightView>(m_views, 1);
  QORIDAKLightView_var section = QORTestItem<QORIDAKLightView>(m_views, 2);
  ASSERT_TRUE(front && section);
  double x = 0, y = 0, z = 0, w = 0;
  front->GetPlaneOrigin(&x, &y, &z);
  // The extra parentheses keep the commas inside the template arguments and braces from splitting
  // the macro's arguments. Exact comparison of doubles is fine here, since whole numbers and 0.5
  // have exact binary forms. Neighbouring triples differ, so values left over from the previous
  // getter would fail.
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{1, 2, 3}));
  front->GetPlaneNormal(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0, 0, 1}));
  front->GetSecondPlaneDirect(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0, 1, 0}));
  const QORLightRawList* list = nullptr;
  front->GetDAKList(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1, 2}));
  QORBaseUnknown_var view;
  // The annotation's element names no view; the link back comes from the view's DAKs "1 2 ".
  EXPECT_EQ(QORTestItem<QORIDAKLightModel>(m_daks, 1)->GetLightView(view.Out()), S_OK);
  EXPECT_TRUE(view && view->IsEqual(front));

  int version = 0, inverted = 0;
  unsigned char management = 0;
  front->GetVersion(&version);
  front->GetSketchMngt(&management);
  front->GetInverted(&inverted);
  EXPECT_EQ(version, 2);
  // The first view has a MultiClipping element and is expected to report 1 here, while the second
  // view has none and must report 0 further down.
  EXPECT_EQ(management, 1);
  EXPECT_EQ(inverted, 1);
  front->GetSketchOrigin(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0.5, 0, 0}));
  const QORLightRawDoubleList* points = nullptr;
  front->GetPoints(&points);
  ASSERT_NE(points, nullptr);
  // Points are stored flat, three coordinates after one another: 3 Point elements give 3 * 3 = 9
  // numbers. A reader has to step through the list by three.
  EXPECT_EQ(points->Count(), 9);
  list = nullptr;
  front->GetCompoundingViews(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{2}));  // "0" names no view
  // The four outputs come in the order corner X, corner Y, width, length; x, y, z and w merely
  // serve as storage.
  EXPECT_EQ(front->GetReframeArea(&x, &y, &z, &w), S_OK);
  EXPECT_EQ((std::array<double, 4>{x, y, z, w}), (std::array<double, 4>{1, 2, 30, 40}));
  QORRep* hatch = nullptr;
  front->GetHatchRep(&hatch);
  // The hatch comes from the Rep of Type 4, apart from the Type 3 one that GetRep answers.
  EXPECT_EQ(QORTestRepMarker(hatch), 12u);

  // A view written without plane keeps the kernel's zeros and is no extraction view.
  x = y = z = 7;
  // The section's plane elements each hold a single blank, which must parse as no value and not
  // fail. The preset 7s show that the getter really writes the zeros.
  section->GetPlaneNormal(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0, 0, 0}));
  management = 7;
  section->GetSketchMngt(&management);
  EXPECT_EQ(management, 0);
}

// Follows the links from TTRS, reference frame and constructed geometry into other sections. In
// the document the TTRS section comes before the geometries it refers to, so links must also work
// towards objects that are written later.
TEST_F(ParserCurrentFormat, TTRSFramesAndGeometries) {
  QORIDAKLightTTRS_var ttrs = QORTestItem<QORIDAKLightTTRS>(m_ttrs, 1);
  ASSERT_TRUE(ttrs);
  QORRawCollPV paths;
  ttrs->GetGeomPathId(paths);
  // Each GeoP element becomes a path of its own, so "12 5 7 " and "3 " give two paths and not one
  // list of four ids.
  ASSERT_EQ(paths.Size(), 2);
  auto path = [&](int i) {
    std::vector<int> ids;
    // The collection holds untyped pointers, so the element type has to be named in the cast. The
    // index starts at 1, as the calls path(1) and path(2) show.
    for (int id : *static_cast<QORRawCollint*>(paths[i])) ids.push_back(id);
    return ids;
  };
  // The ids run neither up nor down on purpose: a path must keep its written order, and sorting
  // would give 5, 7, 12.
  EXPECT_EQ(path(1), (std::vector<int>{12, 5, 7}));
  EXPECT_EQ(path(2), (std::vector<int>{3}));
  QORListValQORBaseUnknown_var cgs;
  ttrs->GetReferencedCGs(cgs);
  ASSERT_EQ(cgs.Size(), 1);
  EXPECT_TRUE(cgs[1]->IsEqual(m_cgs->Item(0)));

  QORIDAKLightRefFrame_var frame = QORTestItem<QORIDAKLightRefFrame>(m_refs, 1);
  ASSERT_TRUE(frame);
  QORUnicodeString labels;
  frame->GetAttributes(labels);
  EXPECT_EQ(labels.ConvertToUTF8(), "A;B;C");
  const QORLightRawList* list = nullptr;
  frame->GetAllDatumsSimple(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{2}));
  list = nullptr;
  frame->GetBasicDim(&list);
  // A single BasicDimDAK element still comes back as a list, here with one entry.
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{3}));
  QORRawCollint* ids = nullptr;
  frame->GetTTRSLinkIds(&ids);
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{1, 2}));
  QORBaseUnknown_var axis;
  frame->GetAxisSystemTTRS(axis);
  EXPECT_TRUE(axis && axis->IsEqual(m_ttrs->Item(1)));

  QORIDAKLightCG_var cg = QORTestItem<QORIDAKLightCG>(m_cgs, 1);
  ASSERT_TRUE(cg);
  // The old pointer has been handed to QORTestOwnedInts, so it is cleared before the next getter
  // and cannot be read a second time.
  ids = nullptr;
  cg->GetTTRSLinkIds(&ids);
  // Written as "2 1 " and expected in that order, which differs from the frame's "1 2 " and would
  // expose sorting.
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{2, 1}));
  ids = nullptr;
  cg->GetSecondTTRSLinkIds(&ids);
  // The TRep element feeds this second id list and is not merged into the first one.
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{2}));
}

// Checks a capture with a camera and links against one with neither, which shows the values that
// stand for a missing camera and a missing active view.
TEST_F(ParserCurrentFormat, CaptureValuesAndLinks) {
  QORIDAKLightCapture_var capture = QORTestItem<QORIDAKLightCapture>(m_caps, 1);
  ASSERT_TRUE(capture);
  QORBaseUnknown_var active;
  EXPECT_EQ(capture->GetActiveView(active.Out()), S_OK);
  EXPECT_TRUE(active && active->IsEqual(m_views->Item(0)));
  int clipping = 0, state = 0, mode = 0, type = 0, version = 0;
  unsigned int context = 0;
  capture->GetClippingPlane(&clipping);
  capture->GetActiveViewState(&state);
  capture->GetViewMode(&mode);
  capture->GetCameraType(&type);
  capture->GetVersion(&version);
  capture->GetContextType(&context);
  // The array pairs with ClipPla, ActVieSt, ViewMode, the camera's Type and Version, in that
  // order.
  EXPECT_EQ((std::array<int, 5>{clipping, state, mode, type, version}), (std::array<int, 5>{1, 1, 2, 1, 1}));
  EXPECT_EQ(context, 3u);
  QORUnicodeString text;
  capture->GetAttributes(text);
  EXPECT_EQ(text.ConvertToUTF8(), "capture text");
  capture->GetNature(text);
  EXPECT_EQ(text.ConvertToUTF8(), "RealCamera");

  const QORLightRawList* list = nullptr;
  capture->GetDAKs(&list);
  // The four link lists of this capture have different contents (1 3, 1 2, 1 and 2), so a list
  // stored under the wrong link shows up.
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1, 3}));
  list = nullptr;
  capture->GetDAKViews(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1, 2}));
  list = nullptr;
  capture->GetDAKCGs(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1}));
  list = nullptr;
  capture->GetDAKCaptures(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{2}));

  double x = 0, y = 0, z = 0, angle = 0, zoom = 0;
  unsigned char manageAngle = 0, manageZoom = 0;
  capture->GetOrigin(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{1, 2, 3}));
  capture->GetDirection(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0, 0, -1}));
  capture->GetZenith(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0, 1, 0}));
  capture->GetTarget(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{1, 2, 0}));
  capture->GetCameraAngle(&angle);
  capture->GetCameraZoom(&zoom);
  // Both flags are 1 for the capture whose Cam element writes Angle and Zoom, and the angle flag
  // of the capture without Cam is 0 below. They tell a written camera value from a default one.
  capture->GetManageCameraAngle(&manageAngle);
  capture->GetManageCameraZoom(&manageZoom);
  EXPECT_EQ((std::array<double, 2>{angle, zoom}), (std::array<double, 2>{0.5, 2}));
  EXPECT_EQ(manageAngle, 1);
  EXPECT_EQ(manageZoom, 1);

  QORRawCollPV hidden, visible;
  capture->GetHiddenPartInstAndBody(hidden);
  capture->GetVisiblePartInstAndBody(visible);
  ASSERT_EQ(hidden.Size(), 1);
  // The document has both a VisibleBodyInst and a VisibleCompXmlId for this capture; the second
  // must not add another entry to this collection.
  ASSERT_EQ(visible.Size(), 1);
  std::vector<int> ids;
  for (int id : *static_cast<QORRawCollint*>(hidden[1])) ids.push_back(id);
  // One HiddenBodyInst element gives one id list, so the collection has size 1 although three
  // numbers are written.
  EXPECT_EQ(ids, (std::vector<int>{3, 7, 12}));

  // The second capture has no active view and no camera.
  QORIDAKLightCapture_var plain = QORTestItem<QORIDAKLightCapture>(m_caps, 2);
  ASSERT_TRUE(plain);
  active = nullptr;
  // ActVie="0" names no view, and the getter then answers with a failure code instead of success
  // with an empty object.
  EXPECT_EQ(plain->GetActiveView(active.Out()), E_FAIL);
  unsigned char manage = 9;
  plain->GetManageCameraAngle(&manage);
  EXPECT_EQ(manage, 0);
}

// Reads the set through its kernel interface, then through the extensions queried from the same
// object. The document holds two AnnotationSet elements, and the values expected come from the
// first: ISO_3D and not ASME.
TEST_F(ParserCurrentFormat, SetValuesThroughKernelAndExtensions) {
  QORIDAKLightObject_var object = QORQuery<QORIDAKLightObject>(m_set.get());
  ASSERT_TRUE(object);
  QORUnicodeString text;
  // Preset to 9 because the expected type is 0, which an untouched variable starting at 0 would
  // also show.
  unsigned short type = 9, status = 9;
  object->GetName(text);
  EXPECT_EQ(text.ConvertToUTF8(), "Part set");  // the first set's identity
  object->GetUUId(text);
  EXPECT_EQ(text.ConvertToUTF8(), "1234");
  object->GetType(&type);
  object->GetStatus(&status);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(status, 1);
  m_set->GetStdName(text);
  EXPECT_EQ(text.ConvertToUTF8(), "ISO_3D");
  unsigned int context = 0;
  int specification = 0;
  m_set->GetContextType(&context);
  m_set->GetSpecificationType(&specification);
  EXPECT_EQ(context, 2u);
  EXPECT_EQ(specification, 1);

  // The set extensions of the module answer the same values.
  QORVar<QORIKOVSet> set = QORQuery<QORIKOVSet>(m_set.get());
  ASSERT_TRUE(set);
  char16_t* name = nullptr;
  // The getter allocates the text and the caller must release it with std::free. It is first
  // turned into a QORUnicodeString for the comparison, and since EXPECT does not leave the test,
  // the release runs even when the texts differ.
  ASSERT_EQ(set->GetStandardName(&name), S_OK);
  EXPECT_EQ(QORUnicodeString(name).ConvertToUTF8(), "ISO_3D");
  std::free(name);
  QORListValQORUnicodeString standards;
  EXPECT_EQ(set->GetReferenceStandards(standards), S_OK);
  // This list is flat: 2 standards with 3 texts each make 6 entries. Entries 1 to 3 belong to the
  // first standard.
  ASSERT_EQ(standards.Size(), 6);
  QORUnicodeString code, year, title;
  QORListValQORBaseUnknown_var held;
  m_set->GetReferenceStandards(held);
  ASSERT_EQ(held.Size(), 2);
  // The kernel list holds base pointers, so the concrete class is needed to reach the texts. A
  // null result of the cast means that the parser stored another kind of object.
  auto* second = dynamic_cast<QORDAKAnnotSetReferenceStd*>(held[2].get());
  ASSERT_NE(second, nullptr);
  second->GetStandard(code, year, title);
  EXPECT_EQ(code.ConvertToUTF8() + "|" + year.ConvertToUTF8() + "|" + title.ConvertToUTF8(),
            "ISO 14405-1|2016|Linear sizes");
  // The set's texts come in the standard's own order too: code, year, title.
  EXPECT_EQ(standards[1].ConvertToUTF8() + "|" + standards[3].ConvertToUTF8(), "ISO 1101|Geometrical tolerancing");
  QORVar<QORIDAKSet> dakSet = QORQuery<QORIDAKSet>(m_set.get());
  ASSERT_TRUE(dakSet);
  specification = 0;
  // This getter does not return S_OK and still fills in the value, so a caller that compares the
  // result with S_OK would wrongly discard it. The variable was reset because it already held the
  // expected 1.
  EXPECT_EQ(dakSet->GetSpecificationType(&specification), 0x00040201);
  EXPECT_EQ(specification, 1);

  QORIDAKLightDefaultSpecifications_var specs = QORQuery<QORIDAKLightDefaultSpecifications>(m_set.get());
  ASSERT_TRUE(specs);
  EXPECT_EQ(specs->HasDefaultSpecifications(), 1);
  QORListValQORBaseUnknown_var list;
  specs->GetDefaultSpecifications(list);
  ASSERT_EQ(list.Size(), 2);
  struct Row {
    const char* type;
    const char* subType;
    const char* code;
    const char* value;
    unsigned int marker;
  };
  // A default specification carries its value either as a representation or as plain text. The
  // first has a Buf and gives mark 50 with an empty text, ignoring the 51 of the alternative text;
  // the second has only "Minimax" and gives no representation.
  const Row rows[] = {{"SizeOperator", "Linear", "ISO 14405", "", 50},
                      {"FormAssociation", "General", "ISO 1101 FC", "Minimax", 0}};
  // The list counts from 1 and the table from 0, hence rows[i - 1].
  for (int i = 1; i <= 2; ++i) {
    auto* defaultSpec = dynamic_cast<QORDAKLightDefaultSpec*>(list[i].get());
    ASSERT_NE(defaultSpec, nullptr);
    QORUnicodeString t, s, c, v;
    QORRep* rep = nullptr;
    ASSERT_EQ(defaultSpec->GetDefaultSpec(t, s, c, v, rep), S_OK);
    const Row& row = rows[i - 1];
    EXPECT_EQ(t.ConvertToUTF8(), row.type);
    EXPECT_EQ(s.ConvertToUTF8(), row.subType);
    EXPECT_EQ(c.ConvertToUTF8(), row.code);
    EXPECT_EQ(v.ConvertToUTF8(), row.value);
    EXPECT_EQ(QORTestRepMarker(rep), row.marker);
  }
}

// Queries the semantic interfaces straight from the loaded list items, which shows that the
// parser's objects can be used through them without a further conversion step.
TEST_F(ParserCurrentFormat, TypeInterfacesAnswerTheLoadedValues) {
  // The annotation semantics read the kernel values that the parser stored.
  QORVar<QORIDAKToleranceZone> zone = QORQuery<QORIDAKToleranceZone>(m_daks->Item(0));
  ASSERT_TRUE(zone);
  double value = 0;
  int type = 0;
  EXPECT_EQ(zone->GetValue(&value, 0), S_OK);
  EXPECT_DOUBLE_EQ(value, 0.25);
  zone->GetZoneType(&type);
  // In "0^0^0^0^0^3@" stands the only 3 ahead of the semicolon, so reshaping the string while
  // loading would put this answer at risk.
  EXPECT_EQ(type, 3);  // decoded from the attribute string as written
  QORVar<QORIDAKFreeState> freeState = QORQuery<QORIDAKFreeState>(m_daks->Item(2));
  ASSERT_TRUE(freeState);
  // Preset to -5 because the written state is 0, and a written 0 has to be reported as a value.
  int state = -5;
  freeState->GetFreeState(&state);
  EXPECT_EQ(state, 0);
}

// A list element that is written with no item gives the kernel object an empty list; one that is
// not written gives none. Likewise a section that is written with no object.
TEST(ParserCurrentFormatLists, AWrittenEmptyListIsAListAndAMissingOneIsNone) {
  // Views and captures come in pairs: the first of each writes its list elements empty, the second
  // omits them. The same contrast exists for sections, with an empty RootTTRSs and no RootRefs. No
  // {REP:n} marks occur, so the text goes to the parser as it stands.
  const std::string document = R"(<Kovad_Annotation Version="51700" StreamVersion="1">
  <AnnotationSet><DAKId Name="S" Uuid="1"/><DAKLoc Type="0" Status="1"/></AnnotationSet>
  <RootViews Size="2">
    <DAKView><DAKId Name="Listed" Uuid="2"/><DAKLoc Type="1" Id="1"/><DAKs></DAKs>
      <MultiClipping Inverted="0"><SketchOrigin>0 0 0</SketchOrigin><SketchNormal>0 0 1</SketchNormal>
        <PointsDef></PointsDef><Views></Views></MultiClipping></DAKView>
    <DAKView><DAKId Name="Unlisted" Uuid="3"/><DAKLoc Type="1" Id="2"/></DAKView>
  </RootViews>
  <RootCaps Size="2">
    <DAKCap><DAKId Name="Listed" Uuid="4"/><DAKLoc Id="1"/><DAKs></DAKs><Views></Views><CGs></CGs><Caps></Caps></DAKCap>
    <DAKCap><DAKId Name="Unlisted" Uuid="5"/><DAKLoc Id="2"/></DAKCap>
  </RootCaps>
  <RootTTRSs Size="0"></RootTTRSs>
</Kovad_Annotation>)";
  QORIDAKLightSet_var set;
  ASSERT_EQ(QORTestParse(document, set), S_OK);
  // The count of a list, -1 for none.
  auto count = [](auto* list) { return list ? list->Count() : -1; };
  const QORLightRawList* list = nullptr;
  ASSERT_EQ(set->GetTTRSList(&list), S_OK);
  EXPECT_EQ(count(list), 0);
  list = nullptr;
  // A missing section still answers S_OK. Only the null pointer tells it from an empty one, so
  // callers have to test the pointer before they count.
  ASSERT_EQ(set->GetRefFrameList(&list), S_OK);
  EXPECT_EQ(count(list), -1);
  const QORLightRawList* views = nullptr;
  const QORLightRawList* captures = nullptr;
  set->GetViewList(&views);
  set->GetCaptureList(&captures);
  // Fatal, since the loop takes Item(0) and Item(1) from both lists.
  ASSERT_EQ(count(views), 2);
  ASSERT_EQ(count(captures), 2);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "written empty" : "not written");
    // k serves both as the position in the two lists and as the case: 0 expects an empty list, 1
    // expects none.
    const int expected = k == 0 ? 0 : -1;
    QORIDAKLightView_var view = QORQuery<QORIDAKLightView>(views->Item(k));
    const QORLightRawList* items = nullptr;
    view->GetDAKList(&items);
    EXPECT_EQ(count(items), expected) << "view annotations";
    // Without this reset, a getter that writes nothing would pass in the first round on the empty
    // list left by the previous call.
    items = nullptr;
    view->GetCompoundingViews(&items);
    EXPECT_EQ(count(items), expected) << "compounding views";
    const QORLightRawDoubleList* points = nullptr;
    view->GetPoints(&points);
    EXPECT_EQ(count(points), expected) << "points";
    QORIDAKLightCapture_var capture = QORQuery<QORIDAKLightCapture>(captures->Item(k));
    // Pointers to members let one check serve the four getters, which works only as long as they
    // share one signature. The parentheses around the call below are needed because a function
    // call binds more tightly than ->*.
    for (auto get : {&QORIDAKLightCapture::GetDAKs, &QORIDAKLightCapture::GetDAKViews, &QORIDAKLightCapture::GetDAKCGs,
                     &QORIDAKLightCapture::GetDAKCaptures}) {
      items = nullptr;
      (capture.get()->*get)(&items);
      EXPECT_EQ(count(items), expected) << "capture list";
    }
  }
}

// Covers the optional third argument of QORTestParse. The documents are a bare root element with
// an empty version, so this also shows that a set results when no section is written at all.
TEST(ParserCurrentFormatBase, TheBaseBecomesTheSetsProduct) {
  // Declared before the set that is built on it, so it is released after that set when the test
  // ends.
  QORIDAKLightSet_var owner;
  QORIDAKLightSet_var set;
  // Any object serves as the base; a set is at hand.
  ASSERT_EQ(QORTestParse(R"(<Kovad_Annotation Version="" StreamVersion="1"/>)", owner), S_OK);
  ASSERT_EQ(QORTestParse(R"(<Kovad_Annotation Version="" StreamVersion="1"/>)", set, owner.get()), S_OK);
  QORBaseUnknown_var product;
  EXPECT_EQ(set->GetProduct(product.Out()), S_OK);
  EXPECT_TRUE(product && product->IsEqual(owner));
}

}  // namespace
