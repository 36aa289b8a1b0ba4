// The DAKView nodes that the view walk writes from gathered full views: their positions, their
// links as positions in the other collections, the plane, representations and what a failing read
// leaves out.
#include <gtest/gtest.h>

#include <cstdint>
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
#include "framework/QORUuid.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullSpecFeature.h"
#include "fullmodel/QORFullView.h"
#include "xml/QORLightXmlElement.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

// Fixes the interface through which a view is seen as QORBaseUnknown, both when it is gathered and
// when it is added as a compounding view.
QORBaseUnknown* Base(QORFullView* view) { return &static_cast<QORIDAKView&>(*view); }

// The gathered collections of one walk, built by hand, with a representation list entry for each
// view (null unless given).
class ViewWalk : public QORTestGatheredWalk {
 protected:
  // A view; gathered (appended to the view collection, with its two representations) unless told
  // otherwise.
  QORFullView* View(bool gathered = true, QORRep* first = nullptr, QORRep* second = nullptr) {
    // The vector keeps the view alive for the whole test, so the raw pointer returned stays usable
    // after more views are added.
    m_views.push_back(QORMake<QORFullView>());
    if (gathered) Gather(Base(m_views.back().get()), first, second);
    return m_views.back().get();
  }
  // Grows the three lists together, since the walk writes nothing when their lengths differ. The
  // item may be null or of another class; it then takes a position without giving a node.
  void Gather(QORBaseUnknown* item, QORRep* first = nullptr, QORRep* second = nullptr) {
    views.Append(item);
    viewReps.push_back(first);
    sectionReps.push_back(second);
  }

  // Runs the walk into a fresh RootViews; the section read back with Xerces-C.
  QORTestXmlNode Run(HRESULT expected = S_OK) {
    // Services and section are new for each call. A result other than the expected one is recorded
    // without stopping, and the section is still read back.
    QORDAKLightServices services;
    QORLightXmlElement section(u"RootViews");
    EXPECT_EQ(Access::GenerateNewXMLDAKView(services, annotations, views, &viewReps, &sectionReps, section, nullptr),
              expected);
    QORTestXmlNode root = QORTestReadSection(section);
    return root;
  }

  QORRawCollPV views;
  QORRepList viewReps, sectionReps;
  std::vector<QORFullView_var> m_views;
};

TEST_F(ViewWalk, AViewIsWrittenWithItsIdentityAnnotationsAndPlane) {
  // Takes position 1 in the annotation collection, so that the annotation shown by the view is at
  // 2. The one that is not gathered has no position and drops out, which leaves "2 " although it
  // was added first.
  Annotation();
  QORFullAnnotation* shown = Annotation();
  QORFullAnnotation* notGathered = Annotation(false);
  QORFullView* view = View();
  view->SetAlias(u"Front View.1");
  const std::uint8_t bytes[16] = {0xA0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  view->SetUuid(QORUuid(bytes));
  // The second argument is the one written as Version, here 3.
  view->SetFeatureVersion(0, 3);
  view->SetViewTypeValue(2);
  view->AddDAK(static_cast<QORIDAKComponent*>(notGathered));
  view->AddDAK(static_cast<QORIDAKComponent*>(shown));
  // The origin is followed by two directions. The normal written is their cross product, (1,0,0) x
  // (0,1,0) = (0,0,1), and Di is the second direction, (0,1,0).
  view->SetPlane(QORMathPlane({1, 2, 3}, {1, 0, 0}, {0, 1, 0}));

  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  const QORTestXmlNode& node = root.children[0];
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"Version")), "3");
  ASSERT_NE(node.Child(u"DAKId"), nullptr);
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKId")->Attribute(u"Name")), "Front View.1");
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKId")->Attribute(u"Uuid")), QORUuid::UUID_to_chaine(QORUuid(bytes)));
  ASSERT_NE(node.Child(u"DAKLoc"), nullptr);
  // View type 2 is the light view type code 3.
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKLoc")->Attribute(u"Type")), "3");
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKLoc")->Attribute(u"Id")), "1");
  EXPECT_EQ(QORTestChildText(node, u"DAKs"), "2 ");
  ASSERT_NE(node.Child(u"Math"), nullptr);
  EXPECT_EQ(QORTestChildText(*node.Child(u"Math"), u"Or"), "1 2 3");
  EXPECT_EQ(QORTestChildText(*node.Child(u"Math"), u"No"), "0 0 1");
  EXPECT_EQ(QORTestChildText(*node.Child(u"Math"), u"Di"), "0 1 0");
  // Parts the view does not have leave no element at all, rather than an empty one.
  EXPECT_EQ(node.Child(u"ReframeArea"), nullptr);
  EXPECT_EQ(node.Child(u"MultiClipping"), nullptr);
  EXPECT_EQ(node.Child(u"Thumbnail"), nullptr);
}

TEST_F(ViewWalk, MissingValuesKeepTheirDefaults) {
  QORFullView* view = View();
  // Neither failed read costs the view its node: the three texts of Math become a single space and
  // DAKs is empty.
  view->FailOperation("GetPlane");
  view->FailOperation("GetDAKs");
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  const QORTestXmlNode& node = root.children[0];
  // No feature version: the version starts at 1; no identifier: " "; no alias: an empty name.
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"Version")), "1");
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKId")->Attribute(u"Uuid")), " ");
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKId")->Attribute(u"Name")), "");
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKLoc")->Attribute(u"Type")), "1");
  EXPECT_EQ(QORTestChildText(node, u"DAKs"), "");
  EXPECT_EQ(QORTestChildText(*node.Child(u"Math"), u"Or"), " ");
  EXPECT_EQ(QORTestChildText(*node.Child(u"Math"), u"No"), " ");
  EXPECT_EQ(QORTestChildText(*node.Child(u"Math"), u"Di"), " ");
}

TEST_F(ViewWalk, AVersionOf0WritesNoVersion) {
  // A version of 0 that was really read drops the attribute, whereas a view without any feature
  // version gets "1".
  View()->SetFeatureVersion(0, 0);
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].Attribute(u"Version"), nullptr);
}

TEST_F(ViewWalk, SkippedEntriesKeepTheirPositions) {
  auto capture = QORMake<QORFullCapture>();
  // The null entry takes position 1 and the capture, which is not a view, takes position 2, so the
  // only node written has Id 3.
  Gather(nullptr);
  Gather(static_cast<QORIKOVCapture*>(capture.get()));
  View();
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"DAKLoc")->Attribute(u"Id")), "3");
}

TEST_F(ViewWalk, RepresentationListsOutOfStepWithTheViewsWriteNothing) {
  View();
  View();
  View();
  // Leaves two section representations for three views. The walk still returns S_OK, as Run
  // expects by default, but writes no view, not even the two that have an entry.
  sectionReps.pop_back();
  EXPECT_TRUE(Run().children.empty());

  QORDAKLightServices services;
  QORLightXmlElement section(u"RootViews");
  // A missing list, unlike one of the wrong length, is answered with E_FAIL. Each list is left out
  // in turn, with the section shared to show that neither call adds to it.
  EXPECT_EQ(Access::GenerateNewXMLDAKView(services, annotations, views, nullptr, &sectionReps, section, nullptr),
            E_FAIL);
  EXPECT_EQ(Access::GenerateNewXMLDAKView(services, annotations, views, &viewReps, nullptr, section, nullptr), E_FAIL);
  EXPECT_EQ(section.GetChildCount(), 0);
}

TEST_F(ViewWalk, EachViewTakesTheRepresentationsAtItsOwnIndex) {
  const QORRep_ptr first = QORTestBagRep(u"first", 0x10u);
  const QORRep_ptr second = QORTestBagRep(u"second", 0x20u);
  const QORRep_ptr third = QORTestBagRep(u"third", 0x30u);
  // The first view has no first representation. If the walk skipped the null instead of keeping to
  // the index, the representation of the second view would move up to this one.
  View(true, nullptr, second.get());
  View(true, first.get(), third.get());
  QORUnicodeString firstText, secondText, thirdText;
  // The expected texts come from the same routine the walk relies on, so this test checks which
  // view and type a representation lands under, not how it is encoded.
  ASSERT_EQ(Access::BufferizeRep(first.get(), firstText, nullptr), S_OK);
  ASSERT_EQ(Access::BufferizeRep(second.get(), secondText, nullptr), S_OK);
  ASSERT_EQ(Access::BufferizeRep(third.get(), thirdText, nullptr), S_OK);

  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 2u);
  std::vector<std::string> texts;
  for (const QORTestXmlNode& node : root.children)
    for (const QORTestXmlNode& child : node.children)
      if (child.name == u"Rep")
        texts.push_back(QORTestUtf8(child.Attribute(u"Type")) + ":" + QORTestChildText(child, u"Buf"));
  // Each view gives two Rep elements, type 3 from the first list and type 4 from the second. The
  // null entry still gives its element, with an empty buffer, hence "3:".
  EXPECT_EQ(texts, (std::vector<std::string>{"3:", "4:" + secondText.ConvertToUTF8(), "3:" + firstText.ConvertToUTF8(),
                                             "4:" + thirdText.ConvertToUTF8()}));
}

TEST_F(ViewWalk, ASectionViewShowsThePlaneOfItsFirstCompoundingView) {
  QORFullView* compounding = View();
  compounding->SetPlane(QORMathPlane({0, 0, 5}, {0, 1, 0}, {0, 0, 1}));
  QORFullView* section = View();
  section->SetPlane(QORMathPlane({9, 9, 9}, {1, 0, 0}, {0, 1, 0}));
  // From here on the view's own origin 9 9 9 is no longer written. It shows 0 0 5 instead, with
  // the normal (0,1,0) x (0,0,1) = (1,0,0).
  section->AddCompoundingView(Base(compounding));
  // A section view without compounding views shows its own.
  QORFullView* lone = View();
  // Marks the view as a section explicitly, since it has no compounding view, and its own plane
  // has to come out.
  lone->SetSectionView();
  lone->SetPlane(QORMathPlane({7, 7, 7}, {1, 0, 0}, {0, 1, 0}));

  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 3u);
  const QORTestXmlNode& math = *root.children[1].Child(u"Math");
  EXPECT_EQ(QORTestChildText(math, u"Or"), "0 0 5");
  EXPECT_EQ(QORTestChildText(math, u"No"), "1 0 0");
  EXPECT_EQ(QORTestChildText(math, u"Di"), "0 0 1");
  EXPECT_EQ(QORTestChildText(*root.children[2].Child(u"Math"), u"Or"), "7 7 7");
  // Its clipping texts end with the positions of the views it is compounded of.
  ASSERT_NE(root.children[1].Child(u"MultiClipping"), nullptr);
  // The compounding view was gathered first, so it is named by position 1.
  EXPECT_EQ(QORTestChildText(*root.children[1].Child(u"MultiClipping"), u"Views"), "1 ");
}

TEST_F(ViewWalk, ThumbnailReframeAreaAndHyperlinksAreWrittenWhenTheViewHasThem) {
  QORFullView* view = View();
  // The three octets 1, 2, 3 are "AQID" in Base64.
  view->SetThumbnail(QORTestOctets({1, 2, 3}));
  auto feature = QORMake<QORFullSpecFeature>();
  // Small enough to be written as plain "0", without an exponent or a row of decimals, while -2.5
  // keeps its fraction.
  feature->SetDoubleAttribute("CornerX", 0.000001);
  feature->SetDoubleAttribute("CornerY", -2.5);
  feature->SetDoubleAttribute("Width", 40.0);
  feature->SetDoubleAttribute("Length", 30.0);
  view->SetReframeAreaFeature(feature);
  view->AddHyperlink({u"doc", u"rel-7", 8});
  // A reframe area with no width is not one.
  QORFullView* flat = View();
  auto flatFeature = QORMake<QORFullSpecFeature>();
  // All four values can be read, so this is not a failure: the view is written and only its
  // ReframeArea is missing.
  for (const char* key : {"CornerX", "CornerY", "Width", "Length"}) flatFeature->SetDoubleAttribute(key, 0.0);
  flat->SetReframeAreaFeature(flatFeature);

  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 2u);
  const QORTestXmlNode& node = root.children[0];
  ASSERT_NE(node.Child(u"Thumbnail"), nullptr);
  EXPECT_EQ(QORTestChildText(*node.Child(u"Thumbnail"), u"Buf"), "AQID");
  const QORTestXmlNode* area = node.Child(u"ReframeArea");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(QORTestUtf8(area->Attribute(u"CornerX")), "0");
  EXPECT_EQ(QORTestUtf8(area->Attribute(u"CornerY")), "-2.5");
  EXPECT_EQ(QORTestUtf8(area->Attribute(u"Width")), "40");
  EXPECT_EQ(QORTestUtf8(area->Attribute(u"Length")), "30");
  ASSERT_NE(node.Child(u"Hyperlinks"), nullptr);
  EXPECT_EQ(QORTestUtf8(node.Child(u"Hyperlinks")->Child(u"Hyperlink")->Attribute(u"AddressRelId")), "rel-7");
  EXPECT_EQ(root.children[1].Child(u"ReframeArea"), nullptr);
  EXPECT_EQ(root.children[1].Child(u"Hyperlinks"), nullptr);
}

TEST_F(ViewWalk, AViewWhoseReframeAreaCannotBeReadIsReportedAndLeftOut) {
  QORFullView* broken = View();
  auto feature = QORMake<QORFullSpecFeature>();
  feature->SetDoubleAttribute("CornerX", 1.0);
  // The attribute has no value, so reading the area fails after CornerX has succeeded. Unlike a
  // failed plane, this costs the view its whole node.
  feature->SetDoubleAttribute("CornerY", std::nullopt);
  broken->SetReframeAreaFeature(feature);
  View();
  // Set up after the model is built, so it catches only what the walk reports.
  QORTestLogCapture log;
  const QORTestXmlNode root = Run();
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  ASSERT_EQ(root.children.size(), 1u);
  // The view left out keeps its position, so the one after it is still number 2.
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"DAKLoc")->Attribute(u"Id")), "2");
}
}  // namespace
