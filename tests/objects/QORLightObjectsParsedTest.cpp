// Light views, captures, TTRS and constructed geometries loaded by the parser from a hand-written
// light-model text answer, through the extensions, what the text says: reader and extensions agree
// on every value they share.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QOREDAKExtractionViewLight.h"
#include "QORTestLightObjects.h"
#include "QORTestPartDocument.h"
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIDAKIDServices.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIRGE.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "math/QORMathPlane.h"
#include "ttrs/QORIDAKTTRSServices.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"

namespace {

// Records refer to each other by number, and each record in a Root list has a DAKLoc Id equal to
// its 1-based place there, so DAKs 2 1 in the front view means Datum.B, then Datum.A. A reader
// that sorted such lists would fail the name checks. Some vectors are longer than one unit, such
// as the normal 0 0 4 and the camera direction 0 0 -2, and the tests expect them back at unit
// length. The tests repeat these values as literals, so an edit here needs the matching edit
// there.
const char* const kText = R"(<?xml version="1.0" encoding="UTF-8"?>
<Kovad_Annotation Version="51700" StreamVersion="1">
  <AnnotationSet Standard="ISO_3D"><DAKId Name="Part set" Uuid="1"/><DAKLoc Type="0" Status="1"/></AnnotationSet>
  <RootDAKs Size="2">
    <DAK Val="0" Def="0" Ref="0" Att="1^2^A;3"><DAKId Name="Datum.A" Uuid="21"/><DAKLoc Type="5" Id="1"/><TTRS>1 </TTRS></DAK>
    <DAK Val="0" Def="0" Ref="0" Att="1^2^B;3"><DAKId Name="Datum.B" Uuid="22"/><DAKLoc Type="5" Id="2"/><TTRS>2 1 </TTRS></DAK>
  </RootDAKs>
  <RootViews Size="2">
    <DAKView>
      <DAKId Name="Front view" Uuid="31"/><DAKLoc Type="2" Id="1"/>
      <DAKs>2 1 </DAKs>
      <Math><Or>1 2 3</Or><No>0 0 1</No><Di>0 1 0</Di></Math>
      <MultiClipping Inverted="1">
        <SketchOrigin>0.5 0 0</SketchOrigin><SketchNormal>0 0 -1</SketchNormal>
        <PointsDef><Point>0 0 0 </Point><Point>10 0 0 </Point><Point>10 5 0 </Point></PointsDef>
        <Views>2 </Views>
      </MultiClipping>
    </DAKView>
    <DAKView>
      <DAKId Name="Top view" Uuid="32"/><DAKLoc Type="3" Id="2"/>
      <Math><Or>0 0 0</Or><No>0 0 4</No><Di>0 0 0</Di></Math>
    </DAKView>
  </RootViews>
  <RootTTRSs Size="2">
    <TTRS><DAKId Name="TTRS.1" Uuid="41"/><DAKLoc Id="1"/><GeoP>12 5 7 </GeoP><GeoP>3 </GeoP><ReferencedCGs>1 </ReferencedCGs></TTRS>
    <TTRS><DAKId Name="TTRS.2" Uuid="42"/><DAKLoc Id="2"/><GeoP>4 </GeoP></TTRS>
  </RootTTRSs>
  <RootCGs Size="1">
    <DAKCG Att="cg"><DAKId Name="Plane.1" Uuid="61"/><DAKLoc Type="41" Id="1" Status="1"/><TTRS>2 1 </TTRS><TRep>2 </TRep></DAKCG>
  </RootCGs>
  <RootCaps Size="2">
    <DAKCap ActVie="1" ContextType="3" ClipPla="1" ActVieSt="0" Att="capture text" ViewMode="2" Version="1">
      <DAKId Name="Capture.1" Uuid="71"/><DAKLoc Id="1"/>
      <DAKs>1 </DAKs><Views>2 1 </Views><CGs>1 </CGs><Caps>2 </Caps>
      <Cam Angle="0.5" Zoom="2" Type="1" Nature="RealCamera"><Po>1 2 3</Po><Di>0 0 -2</Di><Ze>0 1 0</Ze><Ta>1 2 0</Ta></Cam>
    </DAKCap>
    <DAKCap ActVie="0" ClipPla="0" ActVieSt="0"><DAKId Name="Capture.2" Uuid="72"/><DAKLoc Id="2"/></DAKCap>
  </RootCaps>
</Kovad_Annotation>)";

using Names_t = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the text is parsed afresh every time and a
// test may change the document, as the TTRS test does when it adds a geometry. Members are
// destroyed in reverse order of declaration, so the lookup and the set are let go before the
// product and the document.
class QORLightObjectsParsedTest : public testing::Test {
 protected:
  // A fatal assertion in SetUp makes GoogleTest skip the test body, which is why the tests use the
  // set without checking it again.
  void SetUp() override {
    document = QORMake<QORTestPartDocument>();
    product = QORMake<QORTestDocumentProduct>(document.get());
    QORUnicodeString text(std::string_view{kText});
    QORIDAKLightSet* out = nullptr;
    ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModelFromBase(text, product.get(), out, 0, nullptr, 0, 0), S_OK);
    // Adopt takes over the reference handed back through the raw pointer, so out must not be
    // released separately.
    set = QORIDAKLightSet_var::Adopt(out);
    ASSERT_TRUE(set);
    lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
    ASSERT_TRUE(lookup);
    // The identifier search in the last test is given the document, not the set, so the set is
    // listed there first.
    document->sets.emplace_back(set.get());
  }

  // The loaded object of a kernel list at a 1-based position.
  QORBaseUnknown_var At(HRESULT (QORIDAKLightSet::*list)(const QORLightRawList**), int position) {
    const QORLightRawList* items = nullptr;
    // An ASSERT macro returns without a value and would not compile in a function that returns an
    // object, so a failure is recorded here and the function carries on.
    EXPECT_EQ((set.get()->*list)(&items), S_OK);
    // Item counts from 0 while callers count from 1. A missing list gives an empty pointer, which
    // the callers' own assertions then meet.
    return QORBaseUnknown_var(items ? items->Item(position - 1) : nullptr);
  }

  QORTestPartDocument_var document;
  QORVar<QORTestDocumentProduct> product;
  QORIDAKLightSet_var set;
  QORIDAKLightSetLookup_var lookup;
};

TEST_F(QORLightObjectsParsedTest, ViewsAnswerTheirPlaneAnnotationsTypeAndClipping) {
  const auto front = At(&QORIDAKLightSet::GetViewList, 1);
  const auto top = At(&QORIDAKLightSet::GetViewList, 2);
  auto frontView = QORQuery<QORIDAKView>(front.get());
  ASSERT_TRUE(frontView);
  QORIDAKList_var annotations;
  ASSERT_EQ(frontView->GetDAKs(annotations.Out()), S_OK);
  EXPECT_EQ(QORTestNames(annotations.get()), (Names_t{"Datum.B", "Datum.A"}));
  // The value -1 matches neither expected type, so an output left unwritten is noticed. The DAKLoc
  // Type is not returned as it stands: Type 2 of the front view reads as view type 1, and Type 3
  // of the top view as 2.
  int type = -1;
  EXPECT_EQ(frontView->GetViewType(&type), S_OK);
  EXPECT_EQ(type, 1);
  QORMathPlane* raw = nullptr;
  ASSERT_EQ(frontView->GetPlane(&raw), S_OK);
  // The caller owns the plane it receives. Holding it here frees it even if a later fatal
  // assertion leaves the test early.
  std::unique_ptr<QORMathPlane> plane(raw);
  EXPECT_EQ(plane->GetOrigin(), (QORMathPoint{1, 2, 3}));
  // Di gives the second direction, and the first agrees with Di cross No: (0, 1, 0) x (0, 0, 1) =
  // (1, 0, 0).
  EXPECT_EQ(plane->GetFirstDirection(), (QORMathVector{1, 0, 0}));
  EXPECT_EQ(plane->GetSecondDirection(), (QORMathVector{0, 1, 0}));

  // The front view has a MultiClipping element and meets the condition; the top view has none and
  // does not.
  EXPECT_EQ(QOREDAKExtractionViewLightCond(front.get()), 1);
  EXPECT_EQ(QOREDAKExtractionViewLightCond(top.get()), 0);
  auto section = QORQuery<QORIDAKExtractionView>(front.get());
  QORIDAKViewList_var compounding;
  ASSERT_EQ(section->GetCompoundingViews(compounding.Out()), S_OK);
  EXPECT_EQ(QORTestNames(compounding.get()), Names_t{"Top view"});
  CATBoolean inverted = 0;
  QORRawCollPV points;
  QORMathPlane clipping;
  EXPECT_EQ(section->GetClippingProfile(&inverted, &points, &clipping), S_OK);
  EXPECT_EQ(inverted, 1);
  EXPECT_EQ(clipping.GetOrigin(), (QORMathPoint{0.5, 0, 0}));
  EXPECT_EQ(clipping.GetNormal(), (QORMathVector{0, 0, -1}));
  ASSERT_EQ(points.Size(), 3);
  std::vector<std::vector<double>> read;
  for (int p = 1; p <= points.Size(); ++p) {
    // Each entry is an untyped pointer to three doubles that the caller must free, so it is cast
    // back and owned as an array, which selects delete[]. The collection is indexed from 1.
    const std::unique_ptr<double[]> point(static_cast<double*>(points[p]));
    read.push_back({point[0], point[1], point[2]});
  }
  EXPECT_EQ(read, (std::vector<std::vector<double>>{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}));

  // The second view has no second direction: its plane is built on its normal.
  ASSERT_EQ(QORQuery<QORIDAKView>(top.get())->GetPlane(&raw), S_OK);
  // The pointer raw was overwritten by the second call, but the first plane was still owned by
  // plane and is deleted by this reset. The new normal is 0 0 4 brought to unit length.
  plane.reset(raw);
  EXPECT_EQ(plane->GetNormal(), (QORMathVector{0, 0, 1}));
  EXPECT_EQ(QORQuery<QORIDAKView>(top.get())->GetViewType(&type), S_OK);
  EXPECT_EQ(type, 2);
}

TEST_F(QORLightObjectsParsedTest, CapturesAnswerWhatTheyShowAndTheirCamera) {
  const auto capture = At(&QORIDAKLightSet::GetCaptureList, 1);
  auto kov = QORQuery<QORIKOVCapture>(capture.get());
  ASSERT_TRUE(kov);
  QORIDAKList_var annotations;
  ASSERT_EQ(kov->GetDAKs(annotations.Out()), S_OK);
  EXPECT_EQ(QORTestNames(annotations.get()), Names_t{"Datum.A"});
  QORIDAKViewList_var views;
  ASSERT_EQ(kov->GetViews(views.Out()), S_OK);
  EXPECT_EQ(QORTestNames(views.get()), (Names_t{"Top view", "Front view"}));
  QORIUnknownList_var geometries;
  ASSERT_EQ(kov->GetGeometries(geometries.Out()), S_OK);
  EXPECT_EQ(QORTestNames(geometries.get()), Names_t{"Plane.1"});
  QORIDAKCaptureList_var captures;
  ASSERT_EQ(kov->GetSubCaptures(captures.Out()), S_OK);
  EXPECT_EQ(QORTestNames(captures.get()), Names_t{"Capture.2"});
  QORIDAKView_var active;
  ASSERT_EQ(kov->GetActiveView(active.Out()), S_OK);
  // ActVie counts in the set's views, not in the capture's own list: 1 is Front view, although the
  // capture's Views 2 1 begins with Top view.
  EXPECT_EQ(QORTestNameOf(active.get()), "Front view");
  CATBoolean clipping = 0;
  CATBoolean state = 0;
  EXPECT_EQ(kov->GetClippingPlane(&clipping), S_OK);
  EXPECT_EQ(kov->GetActiveViewState(&state), S_OK);
  EXPECT_EQ(clipping, 1);
  EXPECT_EQ(state, 0);
  unsigned int context = 0;
  EXPECT_EQ(kov->GetContextType(&context), S_OK);
  EXPECT_EQ(context, 3u);
  int mode = 0;
  EXPECT_EQ(kov->GetViewMode(&mode), S_OK);
  EXPECT_EQ(mode, 2);
  char16_t* text = nullptr;
  ASSERT_EQ(QORQuery<QORIDAKCapture>(capture.get())->GetAttributes(&text), S_OK);
  EXPECT_EQ(QORUnicodeString(text), QORUnicodeString("capture text"));
  // The attribute text is a C-allocated buffer owned by the caller, so it is released with free
  // and not with delete[].
  std::free(text);

  // A real camera: refused as equivalent one, built from the Cam element otherwise.
  QORI3DCamera_var camera;
  EXPECT_EQ(kov->GetEquivalentCamera(camera.Out()), E_FAIL);
  ASSERT_EQ(kov->GetCamera(camera.Out()), S_OK);
  // The frame pointer holds no reference of its own and stays valid only while camera keeps the
  // object alive.
  const auto* frame = dynamic_cast<const QORFrm3DCamera*>(camera->GetImpl());
  ASSERT_NE(frame, nullptr);
  // The Cam element carries no name, so the camera takes that of its capture.
  EXPECT_EQ(frame->GetName(), QORUnicodeString("Capture.1"));
  EXPECT_EQ(frame->GetOrigin(), (QORMathPoint{1, 2, 3}));
  // The text has 0 0 -2; the direction comes back at unit length, while the target below is a
  // point and keeps its coordinates.
  EXPECT_EQ(frame->GetDirection(), (QORMathVector{0, 0, -1}));
  EXPECT_EQ(frame->GetZenith(), (QORMathVector{0, 1, 0}));
  EXPECT_EQ(frame->GetTarget(), (QORMathPoint{1, 2, 0}));
  EXPECT_EQ(frame->GetType(), 1);
  EXPECT_EQ(frame->GetViewAngle(), 0.5);
  EXPECT_EQ(frame->GetZoom(), 2.0);

  // The second capture shows nothing and has no camera data.
  auto empty = QORQuery<QORIKOVCapture>(At(&QORIDAKLightSet::GetCaptureList, 2).get());
  QORIDAKList* none = nullptr;
  EXPECT_EQ(empty->GetDAKs(&none), E_FAIL);
  // The variable that kept the first camera alive is reused as output, so frame must not be read
  // from here on.
  EXPECT_EQ(empty->GetCamera(camera.Out()), E_FAIL);
}

TEST_F(QORLightObjectsParsedTest, TTRSConstructedGeometriesAndTheirServicesAgreeWithTheText) {
  const auto ttrs1 = At(&QORIDAKLightSet::GetTTRSList, 1);
  auto ttrs = QORQuery<QORITTRS>(ttrs1.get());
  ASSERT_TRUE(ttrs);
  QORListValQORBaseUnknown_var components;
  ASSERT_EQ(ttrs->GetComponents(components), S_OK);
  // TTRS.1 has two GeoP elements, and each yields one component and one path, in the same order.
  ASSERT_EQ(components.Size(), 2);
  QORRawCollPV paths;
  ASSERT_EQ(ttrs->GetGeomPathIds(paths), S_OK);
  ASSERT_EQ(paths.Size(), 2);
  std::vector<std::vector<int>> read;
  for (int i = 1; i <= paths.Size(); ++i) {
    // Each path is a separate integer list that the caller must delete, hence the cast to its real
    // type before it is owned.
    const std::unique_ptr<QORRawCollint> path(static_cast<QORRawCollint*>(paths[i]));
    read.emplace_back(path->begin(), path->end());
  }
  EXPECT_EQ(read, (std::vector<std::vector<int>>{{12, 5, 7}, {3}}));
  // The first RGE finds the part's object tagged 7.
  auto face = QORMake<QORTestLightItem<QORLightListKind::None>>();
  ASSERT_EQ(face->SetName(QORUnicodeString("Face.7")), S_OK);
  // The tag 7 is the last number of the first path, 12 5 7. The object is added after the
  // components were fetched, so the reference has to be resolved when GetReferencedGeometry is
  // called.
  document->container->geometry->AddObject(7, face.get());
  QORBaseUnknown_var geometry;
  ASSERT_EQ(QORQuery<QORIRGE>(components[1].get())->GetReferencedGeometry(geometry), S_OK);
  EXPECT_EQ(QORTestNameOf(geometry.get()), "Face.7");

  const auto cg = At(&QORIDAKLightSet::GetCGList, 1);
  auto kovGeometry = QORQuery<QORIKOVGeometry>(cg.get());
  ASSERT_TRUE(kovGeometry);
  QORITTRSList_var ttrsList;
  EXPECT_EQ(kovGeometry->GetTTRSList(ttrsList.Out()), S_OK);
  EXPECT_EQ(QORTestNames(ttrsList.get()), (Names_t{"TTRS.2", "TTRS.1"}));
  QORITTRSList_var treps;
  EXPECT_EQ(QORQuery<QORIDAKGeometry>(cg.get())->GetTRepList(treps.Out()), S_OK);
  // TRep numbers also count in the set's TTRS list, so 2 gives TTRS.2.
  EXPECT_EQ(QORTestNames(treps.get()), Names_t{"TTRS.2"});
  int type = 0;
  // The call reports failure and still writes the DAKLoc Type, 41, to its output. Both halves are
  // checked, so a caller cannot take E_FAIL to mean that the value is untouched.
  EXPECT_EQ(kovGeometry->GetType(&type), E_FAIL);
  EXPECT_EQ(type, 41);

  // The services find the TTRS referencing the geometry, and the annotations standing on them.
  QORIDAKTTRSServices_var services;
  ASSERT_EQ(QORInstantiateComponent("QORDAKLightTTRSServicesImpl", IID_QORIDAKTTRSServices, services.OutVoid()), S_OK);
  QORITTRSList_var referencing;
  ASSERT_EQ(services->GetTTRSOfGeometry(cg.get(), referencing.Out()), S_OK);
  // The match comes from the ReferencedCGs entry of TTRS.1. The geometry's own TTRS list, 2 1,
  // would have given TTRS.2 as well.
  EXPECT_EQ(QORTestNames(referencing.get()), Names_t{"TTRS.1"});
  QORIDAKList_var annotations;
  ASSERT_EQ(services->GetDAKsOfGeometry(cg.get(), annotations.Out(), 0), S_OK);
  // Both annotations name TTRS.1: Datum.A lists 1 and Datum.B lists 2 1. They come back in the
  // order of RootDAKs.
  EXPECT_EQ(QORTestNames(annotations.get()), (Names_t{"Datum.A", "Datum.B"}));

  // And the identifier services find an annotation by its stored UUId.
  QORIDAKIDServices_var ids;
  ASSERT_EQ(QORInstantiateComponent("QORLightKOVIDServices", IID_QORIDAKIDServices, ids.OutVoid()), S_OK);
  QORUnicodeString uuid("22");
  void* found = nullptr;
  ASSERT_EQ(ids->FindObjectFromID(uuid, static_cast<QORBaseUnknown*>(document.get()), &found), S_OK);
  // The object arrives as an untyped pointer with a reference for the caller, so it is cast back
  // and adopted, not just wrapped.
  auto object = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(found));
  EXPECT_EQ(QORTestNameOf(object.get()), "Datum.B");
}

}  // namespace
