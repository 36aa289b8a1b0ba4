// The DAKCap nodes that the capture walk writes from gathered full captures: their positions, their
// links as positions in the other collections, the camera, representations and what a failing read
// leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestGatheredWalk.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestSection.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "appframe/QORFrm3DCamera.h"
#include "framework/QORComponentNumbers.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullExportManager.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullGeometry.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullPartInstance.h"
#include "fullmodel/QORFullView.h"
#include "xml/QORLightXmlElement.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

// Through a reference: the capture is never null here.
QORBaseUnknown* Base(QORFullCapture* capture) { return &static_cast<QORIKOVCapture&>(*capture); }
QORBaseUnknown* Base(QORFullView* view) { return &static_cast<QORIDAKView&>(*view); }

QORFrm3DCamera_var Camera(const char16_t* name, QORMathPoint origin = {0, 0, 10}) {
  auto camera =
      QORMake<QORFrm3DCamera>(QORUnicodeString(name), origin, QORMathVector{0, 0, -1}, QORMathVector{0, 1, 0});
  camera->SetTarget({0, 0, 0});
  camera->SetType(1);
  camera->SetViewAngle(0.5);
  camera->SetZoom(2.0);
  return camera;
}

// The gathered collections of one walk, built by hand, with three representation list entries for
// each capture (null unless given).
class CaptureWalk : public QORTestGatheredWalk {
 protected:
  // A view made with false is owned by the fixture and can be linked to a capture, but it has no
  // position in the gathered collection.
  QORFullView* View(bool gathered = true) {
    m_views.push_back(QORMake<QORFullView>());
    if (gathered) views.Append(Base(m_views.back().get()));
    return m_views.back().get();
  }
  // A capture of the kind whose camera names it; gathered unless told otherwise.
  QORFullCapture* Capture(bool gathered = true, QORRep* section = nullptr, QORRep* redrawn = nullptr,
                          QORRep* own = nullptr) {
    m_captures.push_back(QORMake<QORFullCapture>());
    // The flag is read when the capture is made, so a test must set namedByCamera before it calls
    // Capture().
    if (namedByCamera) m_captures.back()->AddKindName("QORDAKCaptureG1");
    if (gathered) Gather(Base(m_captures.back().get()), section, redrawn, own);
    return m_captures.back().get();
  }
  // The one place where the captures and the three lists grow, which keeps the four in step. The
  // item may be null or something other than a capture, for tests of skipped entries.
  void Gather(QORBaseUnknown* item, QORRep* section = nullptr, QORRep* redrawn = nullptr, QORRep* own = nullptr) {
    captures.Append(item);
    firstReps.push_back(section);
    secondReps.push_back(redrawn);
    thirdReps.push_back(own);
  }

  // Runs the walk into a fresh RootCaps; the section read back with Xerces-C.
  QORTestXmlNode Run(HRESULT expected = S_OK, QORIPavexExportManager* exportManager = nullptr) {
    QORDAKLightServices services;
    QORLightXmlElement section(u"RootCaps");
    // The three lists go in as section, redrawn and own representation. The annotations come from
    // the base fixture.
    EXPECT_EQ(Access::GenerateNewXMLCapture(services, annotations, captures, views, geometries, &firstReps, &secondReps,
                                            &thirdReps, section, nullptr, exportManager),
              expected);
    QORTestXmlNode root = QORTestReadSection(section);
    return root;
  }

  QORRawCollPV captures, views, geometries;
  QORRepList firstReps, secondReps, thirdReps;
  // Whether the captures made next are of the kind whose camera names them.
  bool namedByCamera = true;

 private:
  // These own what the raw collections point to, including views and captures that were not
  // gathered.
  std::vector<QORFullView_var> m_views;
  std::vector<QORFullCapture_var> m_captures;
};

TEST_F(CaptureWalk, ACaptureIsWrittenWithItsReferencesAsPositions) {
  // Made first but not gathered, so it shifts no position: the next annotation is 1 and the shown
  // one is 2.
  QORFullAnnotation* outside = Annotation(false);
  Annotation();
  QORFullAnnotation* shown = Annotation();
  View();
  QORFullView* active = View();
  QORFullView* shownView = View();
  auto geometry = QORMake<QORFullGeometry>();
  geometries.Append(static_cast<QORBaseUnknown*>(static_cast<QORIKOVGeometry*>(geometry.get())));
  // Gathered before the capture that refers to it, which makes the sub-capture 1 and the main
  // capture 2.
  QORFullCapture* sub = Capture();
  QORFullCapture* capture = Capture();
  capture->AddDAK(static_cast<QORIDAKComponent*>(shown));
  capture->AddDAK(static_cast<QORIDAKComponent*>(outside));
  // The third view is added before the second, so the expected "3 2 " can come from the capture's
  // own order alone.
  capture->AddView(Base(shownView));
  capture->AddView(Base(active));
  capture->AddGeometry(static_cast<QORIKOVGeometry*>(geometry.get()));
  capture->AddSubCapture(Base(sub));
  capture->SetActiveView(active);
  capture->SetActiveViewState(1);
  capture->SetClippingPlane(1);
  capture->SetContextTypeValue(5u);
  // A mode of 0 is a value and is written as "0". The first capture, which was given none, has no
  // ViewMode attribute at all.
  capture->SetViewModeValue(0);
  capture->SetAttributeText(QORUnicodeString(u"capture attributes"));
  capture->SetFeatureVersion(0, 0);

  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 2u);
  const QORTestXmlNode& node = root.children[1];
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"ActVie")), "2");
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"ContextType")), "5");
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"ClipPla")), "1");
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"ActVieSt")), "1");
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"ViewMode")), "0");
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"Version")), "1");
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKLoc")->Attribute(u"Id")), "2");
  // The annotation that was not gathered is dropped without leaving a gap or a 0 in the list.
  EXPECT_EQ(QORTestChildText(node, u"DAKs"), "2 ");
  EXPECT_EQ(QORTestChildText(node, u"Views"), "3 2 ");
  EXPECT_EQ(QORTestChildText(node, u"CGs"), "1 ");
  EXPECT_EQ(QORTestChildText(node, u"Caps"), "1 ");
  // The first capture shows nothing: its lists are written empty, and it has no view mode.
  const QORTestXmlNode& first = root.children[0];
  EXPECT_EQ(QORTestUtf8(first.Attribute(u"ActVie")), "0");
  EXPECT_EQ(QORTestUtf8(first.Attribute(u"ClipPla")), "0");
  EXPECT_EQ(first.Attribute(u"ViewMode"), nullptr);
  EXPECT_EQ(QORTestChildText(first, u"DAKs"), "");
  EXPECT_EQ(QORTestChildText(first, u"Caps"), "");
}

// Since positions start at 1, the 0 cannot be taken for a view. It is also what a capture with no
// active view gets.
TEST_F(CaptureWalk, AnActiveViewThatWasNotGatheredIsWritten0) {
  QORFullView* outside = View(false);
  Capture()->SetActiveView(outside);
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(QORTestUtf8(root.children[0].Attribute(u"ActVie")), "0");
}

TEST_F(CaptureWalk, TheCameraIsWrittenWholeAndNamesTheCapture) {
  QORFullCapture* real = Capture();
  // Both signs are used, so the rounding has to go by absolute value, and a negative zero must not
  // be written as "-0".
  real->SetCamera(Camera(u"Camera.7", {0.00001, -0.00001, 3}));
  // Without a camera, the equivalent one.
  QORFullCapture* equivalent = Capture();
  auto close = Camera(u"Equivalent.1");
  // The same size as the coordinates rounded above, to show that the rounding applies to points
  // and not to the angle or the zoom.
  close->SetViewAngle(0.00001);
  close->SetZoom(0.00001);
  // No real camera is set on this capture. That absence makes the walk turn to the equivalent one
  // and write the other Nature.
  equivalent->SetEquivalentCamera(close);

  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 2u);
  const QORTestXmlNode* cam = root.children[0].Child(u"Cam");
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"DAKId")->Attribute(u"Name")), "Camera.7");
  EXPECT_EQ(QORTestUtf8(cam->Attribute(u"Angle")), "0.5");
  EXPECT_EQ(QORTestUtf8(cam->Attribute(u"Zoom")), "2");
  EXPECT_EQ(QORTestUtf8(cam->Attribute(u"Type")), "1");
  EXPECT_EQ(QORTestUtf8(cam->Attribute(u"Nature")), "RealCamera");
  // Coordinates within 1e-5 of 0 are written 0.
  EXPECT_EQ(QORTestChildText(*cam, u"Po"), "0 0 3");
  EXPECT_EQ(QORTestChildText(*cam, u"Di"), "0 0 -1");
  EXPECT_EQ(QORTestChildText(*cam, u"Ze"), "0 1 0");
  EXPECT_EQ(QORTestChildText(*cam, u"Ta"), "0 0 0");

  const QORTestXmlNode* second = root.children[1].Child(u"Cam");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(QORTestUtf8(second->Attribute(u"Nature")), "EquivalentCamera");
  // The angle and zoom are not rounded to 0.
  EXPECT_EQ(QORTestUtf8(second->Attribute(u"Angle")), "1e-05");
  EXPECT_EQ(QORTestUtf8(second->Attribute(u"Zoom")), "1e-05");
  EXPECT_EQ(QORTestUtf8(root.children[1].Child(u"DAKId")->Attribute(u"Name")), "Equivalent.1");
}

// The node name: the camera's for a capture of the kind named by its camera, else its own.
struct NameCase {
  // Becomes part of the test's name, so it may hold just letters, digits and underscores and must
  // differ from row to row.
  const char* name;
  // Whether the capture is given the camera named "Camera.3".
  bool camera;
  // Whether the capture is of the kind named by its camera.
  bool g1;
  // Whether the camera services stay registered. Without them a camera that is set cannot be used
  // for the name or for the Cam node.
  bool cameraServices;
  // Whether the capture has a node name of its own, "Capture.3".
  bool nodeNames;
  std::string expected;
};

class CaptureWalkName : public CaptureWalk, public testing::WithParamInterface<NameCase> {};

TEST_P(CaptureWalkName, ComesFromTheCameraOrTheCapture) {
  // Must come before Capture(), which reads the flag to decide the kind.
  namedByCamera = GetParam().g1;
  QORFullCapture* capture = Capture();
  if (GetParam().nodeNames) capture->SetNodeNames(QORListValQORUnicodeString{u"Capture.3"});
  if (GetParam().camera) capture->SetCamera(Camera(u"Camera.3"));
  // Registering null under a component's number takes that component away. It is done after the
  // fixture's setup and before the walk, which needs the services.
  if (!GetParam().cameraServices)
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVCameraServicesComponent, nullptr);
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"DAKId")->Attribute(u"Name")), GetParam().expected);
  // The Cam node depends on the camera and its services, not on the kind: another kind still gets
  // the node while its name comes from elsewhere.
  EXPECT_EQ(root.children[0].Child(u"Cam") != nullptr, GetParam().camera && GetParam().cameraServices);
}

// "Capture" is the name when nothing else is found. For another kind with a camera and a node
// name, "Capture.3" replaces "Camera.3"; take the node name away and "Camera.3" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptureWalkName,
    testing::Values(NameCase{"camera", true, true, true, true, "Camera.3"},
                    NameCase{"no_camera", false, true, true, true, "Capture"},
                    NameCase{"no_camera_services", true, true, false, true, "Capture"},
                    NameCase{"another_kind_with_camera", true, false, true, true, "Capture.3"},
                    NameCase{"another_kind_without_camera", false, false, true, true, "Capture.3"},
                    // Without a node name, the name found so far is kept rather than lost.
                    NameCase{"another_kind_without_node_name", true, false, true, false, "Camera.3"},
                    NameCase{"another_kind_without_node_name_or_camera", false, false, true, false, "Capture"}),
    [](const testing::TestParamInfo<NameCase>& param) { return std::string(param.param.name); });

TEST_F(CaptureWalk, EachCaptureTakesTheRepresentationsAtItsOwnIndex) {
  // The three bags differ in text and in attribute word, so their buffers differ and a swap of two
  // lists would show.
  const QORRep_ptr section = QORTestBagRep(u"section", 0x10u);
  const QORRep_ptr redrawn = QORTestBagRep(u"redrawn", 0x20u);
  const QORRep_ptr own = QORTestBagRep(u"own", 0x30u);
  // The first capture has null entries in the three lists. If the walk took the next non-null
  // representation instead of the one at its index, the texts below would move up.
  Capture();
  Capture(true, section.get(), redrawn.get(), own.get());
  QORUnicodeString sectionText, redrawnText, ownText;
  // The expected texts are made with the same conversion the walk's output is compared against, so
  // the test checks where each text lands rather than the encoding itself.
  ASSERT_EQ(Access::BufferizeRep(section.get(), sectionText, nullptr), S_OK);
  ASSERT_EQ(Access::BufferizeRep(redrawn.get(), redrawnText, nullptr), S_OK);
  ASSERT_EQ(Access::BufferizeRep(own.get(), ownText, nullptr), S_OK);

  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 2u);
  std::vector<std::string> texts;
  // Flattens the tree into strings of representation type, buffer name and text. A redrawn
  // representation gives "3AlternativeTextBuf:" followed by its buffer.
  for (const QORTestXmlNode& node : root.children)
    for (const QORTestXmlNode& child : node.children)
      if (child.name == u"Rep")
        for (const QORTestXmlNode& buf : child.children)
          texts.push_back(QORTestUtf8(child.Attribute(u"Type")) + QORTestUtf8(buf.name) + ":" + QORTestUtf8(buf.text));
  // For each capture the own representation comes first, then the redrawn one, then the section
  // under type 2. Null entries keep their nodes, with empty text.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "3Buf:", "3AlternativeTextBuf:", "2Buf:", "3Buf:" + ownText.ConvertToUTF8(),
                       "3AlternativeTextBuf:" + redrawnText.ConvertToUTF8(), "2Buf:" + sectionText.ConvertToUTF8()}));
}

TEST_F(CaptureWalk, ThumbnailAndHyperlinksAreWrittenWhenTheCaptureHasThem) {
  QORFullCapture* capture = Capture();
  capture->SetThumbnail(QORTestOctets({0xFF, 0x00}));
  capture->SetHiddenText(u"hidden");
  // Has neither a thumbnail nor a hidden text, to show that both nodes are left out rather than
  // written empty.
  Capture();
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 2u);
  ASSERT_NE(root.children[0].Child(u"Thumbnail"), nullptr);
  // Base64 of the two bytes: FF 00 splits into the six-bit values 63, 48 and 0, which are "/", "w"
  // and "A", and one "=" fills the group of four.
  EXPECT_EQ(QORTestChildText(*root.children[0].Child(u"Thumbnail"), u"Buf"), "/wA=");
  ASSERT_NE(root.children[0].Child(u"Hyperlinks"), nullptr);
  EXPECT_EQ(root.children[1].Child(u"Thumbnail"), nullptr);
  EXPECT_EQ(root.children[1].Child(u"Hyperlinks"), nullptr);
}

// An assembly: root (id 1) > part instance (12) > body (30), and a second part instance (9).
TEST_F(CaptureWalk, BodiesAndVisibleComponentsAreWrittenAsPaths) {
  // Picks the product interface among the instance's bases, since the export manager and the
  // capture take products.
  const auto product = [](QORFullPartInstance* instance) { return static_cast<QORIProduct*>(instance); };
  auto root = QORMake<QORFullPartInstance>(1);
  auto part = QORMake<QORFullPartInstance>(12, root.get());
  auto body = QORMake<QORFullPartInstance>(30, part.get());
  auto other = QORMake<QORFullPartInstance>(9, root.get());
  auto exportManager = QORMake<QORFullExportManager>();
  // The folder part does not reach the output: the occurrence below reads "Assy#31".
  exportManager->SetFileName(QORUnicodeString(u"/exports/Assy"));
  exportManager->SetObjectId(product(root), 100);
  // This identifier, not the instance number 12, is what follows the "#" in VisibleCompXmlId.
  exportManager->SetObjectId(product(part), 31);
  QORFullCapture* capture = Capture();
  capture->SetManagePartInstAndBody(1);
  capture->AddHiddenPartInstAndBody(product(body));
  // The later instance is added first, so the output has to follow the order of the capture's list
  // and not that of the assembly.
  capture->AddVisiblePartInstAndBody(product(other));
  capture->AddVisiblePartInstAndBody(product(part));
  capture->AddVisibleComponent(product(part));

  const QORTestXmlNode root1 = Run(S_OK, exportManager);
  ASSERT_EQ(root1.children.size(), 1u);
  std::vector<std::string> children;
  for (const QORTestXmlNode& child : root1.children[0].children) {
    // Other children of the capture are passed over, so the comparison below covers these three
    // kinds and their order among themselves.
    if (child.name != u"HiddenBodyInst" && child.name != u"VisibleBodyInst" && child.name != u"VisibleCompXmlId")
      continue;
    std::string text = QORTestUtf8(child.name) + "=" + QORTestUtf8(child.text);
    // Component occurrences are child nodes, while body paths are plain text. The brackets keep
    // the two forms apart in the compared strings.
    for (const QORTestXmlNode& occurrence : child.children) text += "[" + QORTestUtf8(occurrence.text) + "]";
    children.push_back(text);
  }
  // A path lists the instance numbers from the root down, each followed by a space: the body gives
  // 1, 12, 30. Two visible instances give two nodes, not one node with two paths.
  EXPECT_EQ(children, (std::vector<std::string>{"HiddenBodyInst=1 12 30 ", "VisibleBodyInst=1 9 ",
                                                "VisibleBodyInst=1 12 ", "VisibleCompXmlId=[Assy#31]"}));
}

TEST_F(CaptureWalk, SkippedEntriesKeepTheirPositions) {
  Gather(nullptr);
  auto view = QORMake<QORFullView>();
  // An object that is not a capture is passed over like the null before it. Positions 1 and 2 are
  // taken, so the real capture is written as 3.
  Gather(Base(view.get()));
  Capture();
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"DAKLoc")->Attribute(u"Id")), "3");
}

// A capture whose context type cannot be read gets no node; departs from the walk's stop there, so
// that the captures after it are written (one unreadable object does not drop the rest). The walk
// still answers the failure.
TEST_F(CaptureWalk, AContextTypeThatCannotBeReadLeavesThatCaptureOut) {
  Capture();
  // With no value to give, the read of the context type fails for this capture alone; its
  // neighbours keep the one they were made with.
  Capture()->SetContextTypeValue(std::nullopt);
  Capture();
  QORTestLogCapture log;
  const QORTestXmlNode root = Run(E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"DAKLoc")->Attribute(u"Id")), "1");
  // The third capture is still 3. Numbering the written nodes instead would give 2 and break links
  // that use positions in the collection.
  EXPECT_EQ(QORTestUtf8(root.children[1].Child(u"DAKLoc")->Attribute(u"Id")), "3");
}

TEST_F(CaptureWalk, RepresentationListsOutOfStepWithTheCapturesWriteNothing) {
  Capture();
  Capture();
  // Leaves two captures and two entries in the first two lists, but one in the third. A single
  // short list is enough to stop the writing, and the answer stays S_OK.
  thirdReps.pop_back();
  EXPECT_TRUE(Run().children.empty());

  QORDAKLightServices services;
  QORLightXmlElement section(u"RootCaps");
  for (int missing = 0; missing < 3; ++missing) {
    // Built anew on each turn, so just one list is null at a time. The third list is still one
    // entry short, yet the answer is E_FAIL: a null list decides before a wrong size does.
    QORRepList* lists[3] = {&firstReps, &secondReps, &thirdReps};
    lists[missing] = nullptr;
    EXPECT_EQ(Access::GenerateNewXMLCapture(services, annotations, captures, views, geometries, lists[0], lists[1],
                                            lists[2], section, nullptr, nullptr),
              E_FAIL)
        << missing;
  }
  // The section is shared by the three calls, so one count at the end covers them together.
  EXPECT_EQ(section.GetChildCount(), 0);
}
}  // namespace
