// The RefFrame nodes that the reference-frame walk writes from gathered full reference frames:
// their positions, their links as positions in the other collections, and what a failing read
// leaves out.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestSection.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORUuid.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullTTRS.h"
#include "xml/QORLightXmlElement.h"

namespace {

QORBaseUnknown* Base(QORFullAnnotation* annotation) { return static_cast<QORIDAKComponent*>(annotation); }

// The gathered collections of one walk, built by hand: annotations (datums and basic dimensions
// among them), TTRS and reference frames.
class FrameWalk {
 public:
  FrameWalk() { QORRegisterFullModelExtractionComponents(); }
  ~FrameWalk() { QORRegisterFullModelExtractionComponents(false); }
  FrameWalk(const FrameWalk&) = delete;
  FrameWalk& operator=(const FrameWalk&) = delete;

  // A reference frame with its labels.
  QORFullAnnotation* Frame(const char16_t* primary = u"A", const char16_t* secondary = u"B",
                           const char16_t* tertiary = u"C") {
    QORFullAnnotation* frame = m_set->CreateAnnotation({IID_QORIDAKReferenceFrame});
    frame->SetDatumLabels(QORUnicodeString(primary), QORUnicodeString(secondary), QORUnicodeString(tertiary));
    return frame;
  }
  // An annotation; gathered (appended to the annotation collection) unless told otherwise.
  QORFullAnnotation* Annotation(bool gathered = true) {
    QORFullAnnotation* annotation = m_set->CreateAnnotation({IID_QORIDAKDatumSimple});
    if (gathered) annotations.Append(Base(annotation));
    return annotation;
  }
  QORFullTTRS* TTRS(bool gathered = true) {
    m_ttrs.push_back(QORMake<QORFullTTRS>());
    if (gathered) ttrs.Append(static_cast<QORBaseUnknown*>(m_ttrs.back().get()));
    return m_ttrs.back().get();
  }
  void GatherFrame(QORFullAnnotation* frame) { frames.Append(frame ? Base(frame) : nullptr); }

  // Runs the walk into a fresh RootRefs; the section read back with Xerces-C.
  QORTestXmlNode Run() {
    QORDAKLightServices services;
    QORLightXmlElement section(u"RootRefs");
    EXPECT_EQ(QORDAKLightServicesTestAccess::GenerateNewXMLRefFrame(services, frames, annotations, ttrs, section),
              S_OK);
    QORTestXmlNode root = QORTestReadSection(section);
    return root;
  }

  QORRawCollPV annotations, ttrs, frames;

 private:
  QORFullAnnotationSet_var m_set = QORMake<QORFullAnnotationSet>();
  std::vector<QORFullTTRS_var> m_ttrs;
};

// "Name=text" of each child of a RefFrame, in order.
std::vector<std::string> Children(const QORTestXmlNode& frame) {
  std::vector<std::string> children;
  for (const QORTestXmlNode& child : frame.children)
    if (child.name != u"DAKId" && child.name != u"DAKLoc")
      children.push_back(QORTestUtf8(child.name) + "=" + QORTestUtf8(child.text));
  return children;
}

std::vector<std::string> Ids(const QORTestXmlNode& section) {
  std::vector<std::string> ids;
  for (const auto& frame : section.children) ids.push_back(QORTestUtf8(frame.Child(u"DAKLoc")->Attribute(u"Id")));
  return ids;
}

// One frame, its links set up by the case, and the children that follow from them.
struct LinkCase {
  const char* name;
  std::function<void(FrameWalk&, QORFullAnnotation&)> build;
  std::vector<std::string> children;
};

class QORDAKLightServicesRefFrameLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(QORDAKLightServicesRefFrameLinks, AreWrittenAsPositionsInTheirCollections) {
  FrameWalk walk;
  QORFullAnnotation* frame = walk.Frame();
  GetParam().build(walk, *frame);
  walk.GatherFrame(frame);
  // Links to objects that were not gathered are reported by the readers; the frame is written.
  QORTestLogCapture log;
  const QORTestXmlNode section = walk.Run();
  ASSERT_EQ(section.children.size(), 1u);
  EXPECT_EQ(Children(section.children[0]), GetParam().children);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QORDAKLightServicesRefFrameLinks,
    testing::Values(
        // A frame without datums still writes its Datum (and TTRS) element, and without axis system
        // and basic dimensions neither of their elements.
        LinkCase{"NothingLinked", [](FrameWalk&, QORFullAnnotation&) {}, {"Datum=", "TTRS="}},
        // Datums at positions 2 and 12 give the "k " list; a datum that was not gathered is left out.
        LinkCase{"DatumsInTheirOrder",
                 [](FrameWalk& walk, QORFullAnnotation& frame) {
                   std::vector<QORFullAnnotation*> gathered;
                   for (int i = 0; i < 12; ++i) gathered.push_back(walk.Annotation());
                   frame.AddDatum(Base(gathered[11]));
                   frame.AddDatum(Base(walk.Annotation(false)));
                   frame.AddDatum(Base(gathered[1]));
                 },
                 {"Datum=12 2 ", "TTRS="}},
        LinkCase{"TTRSInTheirOrder",
                 [](FrameWalk& walk, QORFullAnnotation& frame) {
                   QORFullTTRS* first = walk.TTRS();
                   QORFullTTRS* second = walk.TTRS();
                   frame.AddTTRS(second);
                   frame.AddTTRS(walk.TTRS(false));
                   frame.AddTTRS(first);
                 },
                 {"Datum=", "TTRS=2 1 "}},
        LinkCase{"AxisSystem",
                 [](FrameWalk& walk, QORFullAnnotation& frame) {
                   walk.TTRS();
                   walk.TTRS();
                   frame.SetAxisSystemTTRS(walk.TTRS());
                 },
                 {"Datum=", "TTRS=", "AxisSystemTTRS=3"}},
        // An axis system that was not gathered has no position to write.
        LinkCase{"AxisSystemNotGathered",
                 [](FrameWalk& walk, QORFullAnnotation& frame) {
                   walk.TTRS();
                   frame.SetAxisSystemTTRS(walk.TTRS(false));
                 },
                 {"Datum=", "TTRS="}},
        // Basic dimensions at 3, 7 and 9: single spaces between, none at the end; one that was not
        // gathered is left out.
        LinkCase{"BasicDimensionsSpaced",
                 [](FrameWalk& walk, QORFullAnnotation& frame) {
                   std::vector<QORFullAnnotation*> gathered;
                   for (int i = 0; i < 9; ++i) gathered.push_back(walk.Annotation());
                   for (int position : {3, 7, 9}) frame.AddAssociatedBasicDim(Base(gathered[position - 1]));
                   frame.AddAssociatedBasicDim(Base(walk.Annotation(false)));
                 },
                 {"Datum=", "TTRS=", "BasicDimDAK=3 7 9"}},
        LinkCase{"OneBasicDimension",
                 [](FrameWalk& walk, QORFullAnnotation& frame) {
                   walk.Annotation();
                   frame.AddAssociatedBasicDim(Base(walk.Annotation()));
                 },
                 {"Datum=", "TTRS=", "BasicDimDAK=2"}},
        // Datums that cannot be read leave the text empty; the frame is written all the same.
        LinkCase{"DatumsThatCannotBeRead",
                 [](FrameWalk& walk, QORFullAnnotation& frame) {
                   frame.AddDatum(Base(walk.Annotation()));
                   frame.FailOperation("GetDatums");
                   frame.AddTTRS(walk.TTRS());
                 },
                 {"Datum=", "TTRS=1 "}},
        LinkCase{"TTRSThatCannotBeRead",
                 [](FrameWalk& walk, QORFullAnnotation& frame) {
                   frame.AddDatum(Base(walk.Annotation()));
                   frame.AddTTRS(walk.TTRS());
                   frame.FailOperation("GetTTRS");
                 },
                 {"Datum=1 ", "TTRS="}},
        LinkCase{"HiddenText",
                 [](FrameWalk&, QORFullAnnotation& frame) { frame.SetHiddenText(QORUnicodeString(u"see note")); },
                 {"Datum=", "TTRS=", "Hyperlinks="}}),
    [](const testing::TestParamInfo<LinkCase>& param) { return std::string(param.param.name); });

TEST(QORDAKLightServicesRefFrameNodes, IdentityLabelsAndStatusOfTheFrame) {
  FrameWalk walk;
  QORFullAnnotation* frame = walk.Frame(u"A", u"", u"C");
  frame->SetNodeNames(QORListValQORUnicodeString{u"Reference Frame.3", u"other"});
  const std::uint8_t bytes[16] = {0x10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  frame->SetUuid(QORUuid(bytes));
  frame->SetStatus(6);
  walk.GatherFrame(frame);
  const QORTestXmlNode section = walk.Run();
  ASSERT_EQ(section.children.size(), 1u);
  const QORTestXmlNode& node = section.children[0];
  EXPECT_EQ(QORTestUtf8(node.Attribute(u"Att")), "A;;C");
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKId")->Attribute(u"Name")), "Reference Frame.3");
  EXPECT_EQ(QORTestUtf8(node.Child(u"DAKId")->Attribute(u"Uuid")), QORUuid::UUID_to_chaine(QORUuid(bytes)));
  const QORTestXmlNode* loc = node.Child(u"DAKLoc");
  EXPECT_EQ(QORTestUtf8(loc->Attribute(u"Type")), "32");
  EXPECT_EQ(QORTestUtf8(loc->Attribute(u"Id")), "1");
  // A reference frame carries its status number (captures and TTRS write the empty text).
  EXPECT_EQ(QORTestUtf8(loc->Attribute(u"Status")), "6");
}

TEST(QORDAKLightServicesRefFrameNodes, AFrameWithoutNameOrIdentifierWritesTheirMissingForms) {
  FrameWalk walk;
  walk.GatherFrame(walk.Frame());
  const QORTestXmlNode section = walk.Run();
  ASSERT_EQ(section.children.size(), 1u);
  EXPECT_EQ(QORTestUtf8(section.children[0].Child(u"DAKId")->Attribute(u"Name")), "");
  EXPECT_EQ(QORTestUtf8(section.children[0].Child(u"DAKId")->Attribute(u"Uuid")), " ");
  EXPECT_EQ(QORTestUtf8(section.children[0].Child(u"DAKLoc")->Attribute(u"Status")), "0");
}

TEST(QORDAKLightServicesRefFrameNodes, SkippedFramesKeepTheirPositions) {
  FrameWalk walk;
  QORFullAnnotation* unreadable = walk.Frame();
  unreadable->AddAssociatedBasicDim(Base(walk.Annotation()));
  unreadable->FailOperation("GetBasicDims");
  walk.GatherFrame(nullptr);
  walk.GatherFrame(walk.Frame());
  walk.GatherFrame(unreadable);
  walk.GatherFrame(walk.Frame());
  QORTestLogCapture log;
  const QORTestXmlNode section = walk.Run();
  // The null entry and the frame whose basic dimensions cannot be read are not written, the
  // frames after them still are, at their own positions.
  EXPECT_EQ(Ids(section), (std::vector<std::string>{"2", "4"}));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST(QORDAKLightServicesRefFrameNodes, AGatheredType33DatumIsWrittenAsAFrame) {
  FrameWalk walk;
  QORFullAnnotation* datum = walk.Annotation(false);
  datum->Answer(IID_QORIDAKDatumType33);
  datum->SetLabel(QORUnicodeString(u"D"));
  walk.GatherFrame(datum);
  const QORTestXmlNode section = walk.Run();
  ASSERT_EQ(section.children.size(), 1u);
  // It has no datums of a frame: the always-present children only.
  EXPECT_EQ(Children(section.children[0]), (std::vector<std::string>{"Datum=", "TTRS="}));
  EXPECT_EQ(QORTestUtf8(section.children[0].Child(u"DAKLoc")->Attribute(u"Type")), "32");
}

// The driver's document, read by an independent parser: RootRefs with its size and one RefFrame
// per gathered reference frame, the datum of the frame located in RootDAKs.
TEST(QORDAKLightServicesRefFrameNodes, TheGeneratedDocumentHoldsTheFrames) {
  QORTestGenerationModel model;
  model.frame->SetDatumLabels(QORUnicodeString(u"A"), QORUnicodeString(u"B"), std::nullopt);
  model.frame->AddDatum(Base(model.tolerance));
  QORIDAKList_var sets = model.BothSets();
  QORDAKLightServices services;
  int version = 0;
  QORUnicodeString text;
  ASSERT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, version, text, nullptr, nullptr, nullptr), S_OK);
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;
  const QORTestXmlNode* refs = root.Child(u"RootRefs");
  ASSERT_NE(refs, nullptr);
  // The frame and the type-33 datum.
  EXPECT_EQ(QORTestUtf8(refs->Attribute(u"Size")), "2");
  ASSERT_EQ(refs->children.size(), 2u);
  EXPECT_EQ(Ids(*refs), (std::vector<std::string>{"1", "2"}));
  const QORTestXmlNode& frame = refs->children[0];
  EXPECT_EQ(QORTestUtf8(frame.Attribute(u"Att")), "A;B;");
  // The tolerance is the first annotation gathered.
  const QORTestXmlNode* daks = root.Child(u"RootDAKs");
  ASSERT_NE(daks, nullptr);
  ASSERT_FALSE(daks->children.empty());
  EXPECT_EQ(QORTestUtf8(daks->children[0].Child(u"DAKLoc")->Attribute(u"Id")), "1");
  EXPECT_EQ(Children(frame), (std::vector<std::string>{"Datum=1 ", "TTRS="}));
}
}  // namespace
