// The DAKCG nodes that the constructed-geometry walk writes from gathered full constructed
// geometries: their values, their TTRS references, their representations and hyperlinks.
#include <gtest/gtest.h>

#include <cstdint>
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
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullGeometry.h"
#include "fullmodel/QORFullTTRS.h"
#include "xml/QORLightXmlElement.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

// The cast goes through one named interface so that the conversion to QORBaseUnknown takes a fixed
// path. It dereferences its argument, so a null must be caught by the caller, as Gather does.
QORBaseUnknown* Base(QORFullGeometry* geometry) { return &static_cast<QORIKOVGeometry&>(*geometry); }
QORBaseUnknown* Base(QORFullTTRS* ttrs) { return &static_cast<QORITTRS&>(*ttrs); }

// Holds the input of one walk. The m_ vectors own the objects, while the collections and the
// representation list take bare addresses. The owners are declared first and so destroyed last.
class QORCGWalkTest : public testing::Test {
 protected:
  void SetUp() override {
    QORRegisterFullModelExtractionComponents();
    for (int i = 0; i < 3; ++i) {
      // The index plus one is the number written in a reference: m_ttrs[0] is written 1 and
      // m_ttrs[2] is written 3.
      m_ttrs.push_back(QORMake<QORFullTTRS>());
      ttrs.Append(Base(m_ttrs.back().get()));
    }
  }
  // Runs even when a test stops at a failed ASSERT, so SetUp's registration call is always
  // followed by this one with false.
  void TearDown() override { QORRegisterFullModelExtractionComponents(false); }

  // A constructed geometry of type 41 with a name, a status and an identifier.
  QORFullGeometry* Geometry(const char16_t* name, std::uint8_t uuidByte) {
    m_geometries.push_back(QORMake<QORFullGeometry>());
    // Points to the object, not to its slot in the vector, so it stays valid when later calls make
    // the vector grow.
    QORFullGeometry* made = m_geometries.back().get();
    made->SetSemanticType(IID_QORIDAKGeometryType41, IID_QORIDAKGeometry);
    made->SetNodeNames(QORListValQORUnicodeString{name});
    made->SetStatus(2);
    // Fifteen of the sixteen bytes stay 0. Uuid() builds its expected text from the same pattern,
    // so the two must change together.
    std::uint8_t bytes[16] = {};
    bytes[0] = uuidByte;
    made->SetUuid(QORUuid(bytes));
    return made;
  }
  // Appends a position: a geometry (or null) with its representation (or none).
  void Gather(QORFullGeometry* geometry, bool withRep) {
    geometries.Append(geometry ? Base(geometry) : nullptr);
    QORRep* rep = nullptr;
    if (withRep) {
      m_reps.push_back(QORTestTextRep(u"P"));
      rep = m_reps.back().get();
    }
    // Pushed for a null geometry or a missing representation too: the walk pairs the two lists by
    // index and writes nothing when their sizes differ.
    reps.push_back(rep);
  }
  QORTestXmlNode Run(HRESULT expected = S_OK) {
    QORLightXmlElement section(u"RootCGs");
    QORDAKLightServices services;
    // Checked with EXPECT, so the section is still read back and returned when the answer is not
    // the expected one.
    EXPECT_EQ(Access::GenerateNewXMLCG(services, geometries, ttrs, &reps, section, nullptr), expected);
    QORTestXmlNode root = QORTestReadSection(section);
    return root;
  }
  static std::string Uuid(std::uint8_t byte) {
    std::uint8_t bytes[16] = {};
    bytes[0] = byte;
    return QORUuid::UUID_to_chaine(QORUuid(bytes));
  }
  // The index counts the representations made, not the positions gathered: Gather without a
  // representation adds nothing to m_reps.
  std::string RepText(int index) {
    QORUnicodeString text;
    EXPECT_EQ(Access::BufferizeRep(m_reps[static_cast<std::size_t>(index)].get(), text, nullptr), S_OK);
    return text.ConvertToUTF8();
  }

  std::vector<QORFullTTRS_var> m_ttrs;
  std::vector<QORFullGeometry_var> m_geometries;
  std::vector<QORRep_ptr> m_reps;
  QORRawCollPV geometries;
  QORRawCollPV ttrs;
  QORRepList reps;
  QORTestLogCapture log;
};

TEST_F(QORCGWalkTest, EachGeometryWritesItsValuesReferencesAndRepresentation) {
  QORFullGeometry* point = Geometry(u"Point.1", 0x11);
  // Added as third, then first, to show that the written order is the geometry's own and not that
  // of the gathered collection.
  point->AddTTRS(Base(m_ttrs[2].get()));
  point->AddTTRS(Base(m_ttrs[0].get()));
  // Held by the test for its whole length, but never appended to ttrs, so it has no position to be
  // written as.
  auto outside = QORMake<QORFullTTRS>();
  point->AddTTRS(Base(outside.get()));  // not gathered: left out
  point->AddTRep(Base(m_ttrs[1].get()));
  point->AddHyperlink({u"doc", u"rel-9", 8});
  Gather(point, true);
  Gather(nullptr, false);  // a null entry writes nothing, its position stays taken
  QORFullGeometry* line = Geometry(u"Line.3", 0x33);
  line->SetHiddenText(QORUnicodeString(u"secret"));
  Gather(line, false);

  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 2u);
  const QORTestXmlNode& first = root.children[0];
  EXPECT_EQ(QORTestUtf8(first.name), "DAKCG");
  std::vector<std::string> children;
  for (const QORTestXmlNode& child : first.children) children.push_back(QORTestUtf8(child.name));
  // Compared as a sequence, so a change in the order of the child nodes fails as well as a missing
  // one.
  EXPECT_EQ(children, (std::vector<std::string>{"DAKId", "DAKLoc", "TTRS", "TRep", "Rep", "Hyperlinks"}));
  EXPECT_EQ(QORTestUtf8(first.Child(u"DAKId")->Attribute(u"Name")), "Point.1");
  EXPECT_EQ(QORTestUtf8(first.Child(u"DAKId")->Attribute(u"Uuid")), Uuid(0x11));
  EXPECT_EQ(first.Child(u"DAKLoc")->attributes, (std::vector<std::pair<std::u16string, std::u16string>>{
                                                    {u"Type", u"41"}, {u"Id", u"1"}, {u"Status", u"2"}}));
  // Each reference is a position counted from 1 followed by a space, the last one included:
  // m_ttrs[2] and m_ttrs[0] give "3 1 ".
  EXPECT_EQ(QORTestUtf8(first.Child(u"TTRS")->text), "3 1 ");
  EXPECT_EQ(QORTestUtf8(first.Child(u"TRep")->text), "2 ");
  EXPECT_EQ(QORTestUtf8(first.Child(u"Rep")->Attribute(u"Type")), "3");
  EXPECT_EQ(QORTestUtf8(first.Child(u"Rep")->Child(u"Buf")->text), RepText(0));
  // Without this, the comparison above would also pass if both texts were empty.
  EXPECT_FALSE(RepText(0).empty());

  // The second keeps its own position; no TTRS, no representation, a hidden text alone.
  const QORTestXmlNode& second = root.children[1];
  EXPECT_EQ(QORTestUtf8(second.Child(u"DAKLoc")->Attribute(u"Id")), "3");
  EXPECT_EQ(QORTestUtf8(second.Child(u"DAKId")->Attribute(u"Name")), "Line.3");
  EXPECT_EQ(QORTestUtf8(second.Child(u"TTRS")->text), "");
  EXPECT_EQ(QORTestUtf8(second.Child(u"TRep")->text), "");
  // A missing representation still gives a Rep node with an empty Buf, so a reader finds the same
  // structure for both geometries.
  ASSERT_NE(second.Child(u"Rep"), nullptr);
  ASSERT_NE(second.Child(u"Rep")->Child(u"Buf"), nullptr);
  EXPECT_EQ(QORTestUtf8(second.Child(u"Rep")->Child(u"Buf")->text), "");
  ASSERT_NE(second.Child(u"Hyperlinks"), nullptr);
  EXPECT_NE(second.Child(u"Hyperlinks")->Child(u"HiddenText"), nullptr);
  // Neither the null entry nor the TTRS that was not gathered counts as an error worth a report.
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORCGWalkTest, AGeometryWithoutHyperlinksOrHiddenTextHasNoHyperlinksNode) {
  Gather(Geometry(u"Point.1", 1), true);
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].Child(u"Hyperlinks"), nullptr);
}

TEST_F(QORCGWalkTest, ListsThatCannotBeReadGiveEmptyReferencesAndDefaultsStay) {
  QORFullGeometry* point = Geometry(u"Point.1", 1);
  point->AddTTRS(Base(m_ttrs[0].get()));
  point->AddTRep(Base(m_ttrs[1].get()));
  // The lists were filled first, so the empty texts below come from the failing reads and not from
  // empty lists.
  point->FailOperation("GetTTRSList");
  point->FailOperation("GetTRepList");
  point->FailOperation("GetStatus");
  point->FailOperation("GetType");
  Gather(point, false);
  const QORTestXmlNode root = Run();
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"TTRS")->text), "");
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"TRep")->text), "");
  // Geometry() had set type 41 and status 2. The 0 in both attributes is therefore the default
  // kept after the failed read, and the walk still answers S_OK.
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"DAKLoc")->Attribute(u"Type")), "0");
  EXPECT_EQ(QORTestUtf8(root.children[0].Child(u"DAKLoc")->Attribute(u"Status")), "0");
}

TEST_F(QORCGWalkTest, ARepresentationListOfAnotherSizeWritesNoGeometry) {
  Gather(Geometry(u"A", 1), true);
  Gather(Geometry(u"B", 2), true);
  Gather(Geometry(u"C", 3), false);
  // Leaves three geometries against two representations. The first two pairs would still match,
  // yet none is written, and Run's default expectation shows that the answer is S_OK.
  reps.pop_back();
  EXPECT_TRUE(Run().children.empty());
}

TEST_F(QORCGWalkTest, WithoutRepresentationListNothingIsWritten) {
  Gather(Geometry(u"A", 1), true);
  QORLightXmlElement section(u"RootCGs");
  QORDAKLightServices services;
  // Called directly because Run always passes a list. Unlike a list of the wrong size, a null one
  // is answered with E_FAIL.
  EXPECT_EQ(Access::GenerateNewXMLCG(services, geometries, ttrs, nullptr, section, nullptr), E_FAIL);
  EXPECT_EQ(section.GetChildCount(), 0);
}

}  // namespace
