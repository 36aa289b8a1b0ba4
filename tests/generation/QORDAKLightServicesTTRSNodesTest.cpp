// The TTRS nodes that the TTRS walk writes from gathered full TTRS: their positions, the geometry
// paths of their RGEs under the set's path, the constructed geometries they stand on, their
// assembly links, and what a failing read leaves out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestLogCapture.h"
#include "QORTestSection.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIKOVProductContextServices.h"
#include "framework/QORComponentNumbers.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExportManager.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullGeometry.h"
#include "fullmodel/QORFullMechanicalElement.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullPartInstance.h"
#include "fullmodel/QORFullProduct.h"
#include "fullmodel/QORFullRGE.h"
#include "fullmodel/QORFullTTRS.h"
#include "xml/QORLightXmlElement.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

// A class that takes QORBaseUnknown from several interfaces has no single conversion to it, so
// each overload goes through one chosen interface. The tests use these overloads everywhere, so an
// object is handed over by the same subobject when it is gathered and when an RGE refers to it.
QORBaseUnknown* Base(QORFullTTRS* ttrs) { return &static_cast<QORITTRS&>(*ttrs); }
QORBaseUnknown* Base(QORFullRGE* rge) { return &static_cast<QORIRGE&>(*rge); }
QORBaseUnknown* Base(QORFullGeometry* geometry) { return &static_cast<QORIKOVGeometry&>(*geometry); }
QORBaseUnknown* Base(QORFullMechanicalElement* element) { return &static_cast<QORIMfBRep&>(*element); }
QORIProduct* Product(QORFullPartInstance* instance) { return &static_cast<QORIProduct&>(*instance); }

// The context mode that component 46 gives for every product.
int g_contextMode = 0;
// The walk asks for this component through the registry. It answers from the global at the time of
// the call, so a test can change the mode between two runs without registering again.
class ContextServices final : public QORIKOVProductContextServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    // The interface table is tried first; an id it does not know goes on to the base class, which
    // settles the final result.
    if (QORAnswerInterfaces<ContextServices, QORIKOVProductContextServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetContextMode(QORIProduct* /*product*/, int* mode) override {
    if (!mode) return E_FAIL;
    *mode = g_contextMode;
    return S_OK;
  }

 private:
  // The private destructor rules out stack objects and outside deletes, so an instance ends only
  // through its own reference counting.
  ~ContextServices() override = default;
};

// One TTRS element as a reader sees it.
struct TTRSNode {
  // The name and id stay empty when DAKId or DAKLoc is absent, so a node without them fails the
  // comparison with a named expectation.
  std::string name;
  std::string id;
  // One text per GeoP, in document order. Each number is followed by a space, so tag 7 under part
  // 12 of root 1 reads "1 12 7 " with the space at the end.
  std::vector<std::string> geometryPaths;
  // The text of ReferencedCGs: positions in the geometry collection, counted from 1. An absent
  // element and an empty one both read as an empty string here.
  std::string referenced;
  // One text per GeomLink: "local|occ,occ|external".
  std::vector<std::string> links;
  // Members are compared in order, vectors included, so the same paths or links in another
  // sequence count as a difference.
  bool operator==(const TTRSNode&) const = default;
};

// GoogleTest finds this operator by argument lookup and prints whole nodes with it when a
// comparison fails. The brackets make trailing spaces and empty texts visible.
std::ostream& operator<<(std::ostream& out, const TTRSNode& node) {
  out << node.name << " #" << node.id << " GeoP{";
  for (const auto& path : node.geometryPaths) out << "[" << path << "]";
  out << "} CGs[" << node.referenced << "] links{";
  for (const auto& link : node.links) out << "[" << link << "]";
  return out << "}";
}

// The gathered collections of one walk, built by hand over a set whose geometry lies under the
// part instance 12 of the root product 1.
class QORTTRSWalkTest : public testing::Test {
 protected:
  // Everything registered here is global to the process, so TearDown has to take it back or it
  // would leak into the tests that follow.
  void SetUp() override {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
    // The mode is a global that outlives the fixture, and one test leaves it at 1, so each test
    // starts again from 0.
    g_contextMode = 0;
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVProductContextComponent,
                                 [] { return QORBaseUnknown_var(QORMake<ContextServices>().get()); });
    set->SetProduct(product);
    set->SetPathInstance(Product(part));
    // The occurrence text of a link joins the last part of this name to the id of the connected
    // instance, which gives "Assy#31" for the part. The root's 100 appears in none of the expected
    // texts.
    exportManager->SetFileName(QORUnicodeString(u"/exports/Assy"));
    exportManager->SetObjectId(Product(root), 100);
    exportManager->SetObjectId(Product(part), 31);
  }
  // Undoes SetUp in reverse order. Registering a null creator takes the place of the context
  // component made above.
  void TearDown() override {
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVProductContextComponent, nullptr);
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }

  // A TTRS with an alias, gathered (appended to the TTRS collection) unless told otherwise.
  QORFullTTRS* TTRS(const char16_t* alias, bool gathered = true) {
    // The vector holds the reference for the length of the test. When it grows it moves the smart
    // pointers, not the objects, so raw pointers returned earlier stay valid.
    ttrsObjects.push_back(QORMake<QORFullTTRS>());
    QORFullTTRS* made = ttrsObjects.back().get();
    made->SetAlias(QORUnicodeString(alias));
    // The order of these calls fixes the ids: the first gathered TTRS is written with Id 1. One
    // that is not gathered takes no position.
    if (gathered) ttrs.Append(Base(made));
    return made;
  }
  // An RGE of the TTRS on the part's geometry of that tag.
  QORFullRGE* RGE(QORFullTTRS* owner, int tag) {
    rges.push_back(QORMake<QORFullRGE>());
    QORFullRGE* made = rges.back().get();
    // The tag becomes the last number of the geometry path. Tests pass 0 when they then set a
    // constructed geometry on the RGE, and expect no path from it.
    made->SetGeometryTag(tag);
    made->SetAlias(QORUnicodeString(u"RGE"));
    owner->AddComponent(Base(made));
    return made;
  }
  // A geometry left out of the collection has no position of its own, so it can be referred to
  // only through a gathered geometry it is built on.
  QORFullGeometry* Geometry(bool gathered = true) {
    geometryObjects.push_back(QORMake<QORFullGeometry>());
    QORFullGeometry* made = geometryObjects.back().get();
    if (gathered) geometries.Append(Base(made));
    return made;
  }
  QORFullMechanicalElement* Element() {
    elements.push_back(QORMake<QORFullMechanicalElement>());
    return elements.back().get();
  }
  // Makes the RGE's geometry a face of a contextual import of the part instance, with local and
  // external paths.
  void Imported(QORFullRGE* rge, std::vector<QORRawCollint> local, std::vector<QORRawCollint> external) {
    // Builds the chain the walk follows to find the occurrence of a link: the face names its
    // import, the import its connector, and the connector the part instance. Cutting it at the
    // connector removes the link, as one of the failure cases shows.
    QORFullMechanicalElement* face = Element();
    QORFullMechanicalElement* import = Element();
    QORFullMechanicalElement* connector = Element();
    connector->SetConnectedObject(Product(part));
    import->SetContextual(1);
    import->SetConnector(Base(connector));
    face->SetMechanicalImport(Base(import));
    rge->SetReferencedGeometry(Base(face));
    // Local and external paths are matched by index, so the two lists need equal lengths for links
    // to come out.
    for (auto& path : local) rge->AddLocalGeomPath(std::move(path));
    for (auto& path : external) rge->AddExtGeomPath(std::move(path));
  }

  // Each call writes into a fresh section with fresh services, so a test may run the walk twice
  // over the same collections and compare the results. A null manager is the default and gives no
  // links.
  std::vector<TTRSNode> Run(QORIPavexExportManager* manager = nullptr, HRESULT expected = S_OK) {
    QORLightXmlElement section(u"RootTTRSs");
    QORDAKLightServices services;
    EXPECT_EQ(Access::GenerateNewXMLTTRS(services, ttrs, set, section, geometries, manager), expected);
    // The nodes are taken from the section after it has been read back as XML, so the tests check
    // what a reader gets rather than the element tree in memory.
    QORTestXmlNode document = QORTestReadSection(section);
    std::vector<TTRSNode> nodes;
    for (const QORTestXmlNode& element : document.children) {
      TTRSNode node;
      if (const QORTestXmlNode* id = element.Child(u"DAKId")) node.name = QORTestUtf8(id->Attribute(u"Name"));
      if (const QORTestXmlNode* loc = element.Child(u"DAKLoc")) node.id = QORTestUtf8(loc->Attribute(u"Id"));
      for (const QORTestXmlNode& child : element.children) {
        if (child.name == u"GeoP") node.geometryPaths.push_back(QORTestUtf8(child.text));
        if (child.name == u"ReferencedCGs") node.referenced = QORTestUtf8(child.text);
        if (child.name != u"GeomLink") continue;
        std::string link;
        const QORTestXmlNode* local = child.Child(u"LocalGeomPath");
        const QORTestXmlNode* components = child.Child(u"CompXmlId");
        const QORTestXmlNode* external = child.Child(u"ExtGeomPath");
        link += (local ? QORTestUtf8(local->text) : "<none>") + "|";
        if (components)
          for (const QORTestXmlNode& occurrence : components->children) link += QORTestUtf8(occurrence.text) + ",";
        link += "|" + (external ? QORTestUtf8(external->text) : "<none>");
        node.links.push_back(link);
      }
      nodes.push_back(node);
    }
    return nodes;
  }

  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORFullProduct_var product = QORMake<QORFullProduct>();
  // Has to stay above the part, whose initializer takes root.get(); members are initialized in the
  // order of declaration.
  QORFullPartInstance_var root = QORMake<QORFullPartInstance>(1);
  QORFullPartInstance_var part = QORMake<QORFullPartInstance>(12, root.get());
  QORFullExportManager_var exportManager = QORMake<QORFullExportManager>();
  std::vector<QORFullTTRS_var> ttrsObjects;
  std::vector<QORFullRGE_var> rges;
  std::vector<QORFullGeometry_var> geometryObjects;
  std::vector<QORFullMechanicalElement_var> elements;
  QORRawCollPV ttrs;
  QORRawCollPV geometries;
  // Lives as long as the fixture, so reports made during SetUp count as well when a test expects
  // none.
  QORTestLogCapture log;
};

// Five TTRS are gathered and the second is not written, so the expected ids are 1, 3, 4 and 5.
TEST_F(QORTTRSWalkTest, EachTTRSWritesItsGeometryPathsAndConstructedGeometriesAtItsPosition) {
  QORFullTTRS* faces = TTRS(u"Faces.1");
  RGE(faces, 7);
  RGE(faces, 9);
  // Without an alias no node is written, but the position stays taken.
  TTRS(u"Unnamed")->RefuseFact(IID_QORIAlias);
  // A TTRS composed of TTRS stands on the RGEs of its component TTRS.
  QORFullTTRS* composed = TTRS(u"Composed.1");
  composed->SetComposed(true);
  // Not gathered, so it gives no node and takes no position: OnCGs.1 is fourth, not fifth. Its tag
  // 5 shows up as the path of the composed TTRS.
  QORFullTTRS* inner = TTRS(u"Inner", false);
  RGE(inner, 5);
  composed->AddComponent(Base(inner));
  // RGEs on constructed geometries: one gathered at position 2; one not gathered, built on the
  // geometry gathered at position 1 (type 44), one built on nothing gathered.
  QORFullGeometry* first = Geometry();
  QORFullGeometry* second = Geometry();
  QORFullGeometry* built = Geometry(false);
  built->SetRelatedGeometry(Base(first), true);
  QORFullGeometry* alone = Geometry(false);
  QORFullTTRS* onGeometries = TTRS(u"OnCGs.1");
  // The references follow the order of the RGEs and are not sorted: position 2 for the second
  // geometry, then 1 for the one built on the first, hence "2 1 ".
  RGE(onGeometries, 0)->SetReferencedGeometry(Base(second));
  RGE(onGeometries, 0)->SetReferencedGeometry(Base(built));
  // Adds neither a position nor a "1 12 0 " path, and is not reported either.
  RGE(onGeometries, 0)->SetReferencedGeometry(Base(alone));
  RGE(onGeometries, 8);
  // A TTRS without components writes its identity only.
  TTRS(u"Empty.1");

  EXPECT_EQ(Run(), (std::vector<TTRSNode>{
                       {"Faces.1", "1", {"1 12 7 ", "1 12 9 "}, "", {}},
                       {"Composed.1", "3", {"1 12 5 "}, "", {}},
                       {"OnCGs.1", "4", {"1 12 8 "}, "2 1 ", {}},
                       {"Empty.1", "5", {}, "", {}},
                   }));
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORTTRSWalkTest, AType42GeometryIsLocatedByTheGeometryItIsBuiltOn) {
  QORFullGeometry* first = Geometry();
  QORFullGeometry* built = Geometry(false);
  // False selects type 42, where the test above passes true for type 44. Both are located by the
  // related geometry, here at position 1.
  built->SetRelatedGeometry(Base(first), false);
  RGE(TTRS(u"T"), 0)->SetReferencedGeometry(Base(built));
  EXPECT_EQ(Run(), (std::vector<TTRSNode>{{"T", "1", {}, "1 ", {}}}));
}

TEST_F(QORTTRSWalkTest, EachLocalPathOfAnImportedRGEIsOneLinkOfItsOccurrence) {
  QORFullTTRS* faces = TTRS(u"Faces.1");
  // The pairs are {12,5} with {3,9} and {12,6} with {3,8}. Both links carry the same occurrence
  // because they come from one import.
  Imported(RGE(faces, 7), {{12, 5}, {12, 6}}, {{3, 9}, {3, 8}});
  RGE(faces, 9);  // the part's own geometry: no link

  // Without an export manager there are no links.
  EXPECT_EQ(Run(), (std::vector<TTRSNode>{{"Faces.1", "1", {"1 12 7 ", "1 12 9 "}, "", {}}}));
  EXPECT_EQ(Run(exportManager),
            (std::vector<TTRSNode>{
                {"Faces.1", "1", {"1 12 7 ", "1 12 9 "}, "", {"12 5 |Assy#31,|3 9 ", "12 6 |Assy#31,|3 8 "}}}));
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORTTRSWalkTest, ASetInProductOrProcessContextKeepsOnlyTheLinks) {
  QORFullTTRS* faces = TTRS(u"Faces.1");
  Imported(RGE(faces, 7), {{12, 5}}, {{3, 9}});
  QORFullGeometry* geometry = Geometry();
  RGE(faces, 0)->SetReferencedGeometry(Base(geometry));
  // In modes 2 and 3 the node keeps its name, id and link but loses its geometry path and its
  // reference to the constructed geometry.
  for (int mode : {2, 3}) {
    g_contextMode = mode;
    EXPECT_EQ(Run(exportManager), (std::vector<TTRSNode>{{"Faces.1", "1", {}, "", {"12 5 |Assy#31,|3 9 "}}})) << mode;
  }
  // The same data in mode 1 gives the path and the reference again, so it was the mode that held
  // them back.
  g_contextMode = 1;
  EXPECT_EQ(Run(exportManager), (std::vector<TTRSNode>{{"Faces.1", "1", {"1 12 7 "}, "1 ", {"12 5 |Assy#31,|3 9 "}}}));
}

// What a failing read leaves out; the walk goes on and the result stays 0.
struct WalkFailure {
  // Becomes the suffix of the test name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  // Runs after the model is built and before the walk, and breaks one thing in it.
  std::function<void(QORTTRSWalkTest&, QORFullTTRS& faces, QORFullRGE& imported)> spoil;
  std::vector<TTRSNode> nodes;
  std::vector<std::string> reports;  // fragments, in order
};

// The lambdas of the cases are not members of the fixture and cannot reach its protected fields,
// so these accessors open the two they need. The downcast in the lambdas holds because a TEST_P
// body runs in a class derived from this one.
class QORTTRSWalkFailure : public QORTTRSWalkTest, public testing::WithParamInterface<WalkFailure> {
 public:
  QORFullAnnotationSet* Set() { return set.get(); }
  QORRawCollPV& Collection() { return ttrs; }
};

TEST_P(QORTTRSWalkFailure, LeavesOutOnlyWhatCannotBeRead) {
  QORFullTTRS* faces = TTRS(u"Faces.1");
  QORFullRGE* imported = RGE(faces, 7);
  Imported(imported, {{12, 5}}, {{3, 9}});
  TTRS(u"Next.2");
  GetParam().spoil(*this, *faces, *imported);
  EXPECT_EQ(Run(exportManager), GetParam().nodes);
  // The number of reports has to match exactly, which also keeps the index in the loop below
  // within both lists.
  std::vector<std::string> reports = log.Reports();
  ASSERT_EQ(reports.size(), GetParam().reports.size());
  for (std::size_t i = 0; i < reports.size(); ++i)
    EXPECT_NE(reports[i].find(GetParam().reports[i]), std::string::npos) << reports[i];
}

// The second TTRS has no components and so gives its identity only. Its id stays 2 whatever
// happens to the first.
const TTRSNode kNext{"Next.2", "2", {}, "", {}};

INSTANTIATE_TEST_SUITE_P(
    Cases, QORTTRSWalkFailure,
    testing::Values(
        WalkFailure{"NothingFails",
                    [](QORTTRSWalkTest&, QORFullTTRS&, QORFullRGE&) {},
                    {{"Faces.1", "1", {"1 12 7 "}, "", {"12 5 |Assy#31,|3 9 "}}, kNext},
                    {}},
        WalkFailure{"TheSetsPathCannotBeHad",
                    [](QORTTRSWalkTest& w, QORFullTTRS&, QORFullRGE&) {
                      // Geometry paths start with the set's path and are lost with it. The link is
                      // built from the RGE's own local and external paths and stays.
                      static_cast<QORTTRSWalkFailure&>(w).Set()->FailOperation("GetSetPathElement");
                    },
                    {{"Faces.1", "1", {}, "", {"12 5 |Assy#31,|3 9 "}}, kNext},
                    {}},
        WalkFailure{"TheComponentsCannotBeRead",
                    [](QORTTRSWalkTest&, QORFullTTRS& faces, QORFullRGE&) { faces.FailOperation("GetComponents"); },
                    {{"Faces.1", "1", {}, "", {}}, kNext},
                    {}},
        WalkFailure{"ANullEntryIsSkipped",
                    [](QORTTRSWalkTest& w, QORFullTTRS&, QORFullRGE&) {
                      // The collection counts from 1, so index 2 is Next.2, and that is the node
                      // missing from the expectation.
                      static_cast<QORTTRSWalkFailure&>(w).Collection()[2] = nullptr;
                    },
                    {{"Faces.1", "1", {"1 12 7 "}, "", {"12 5 |Assy#31,|3 9 "}}},
                    {}},
        WalkFailure{"ANullRGEIsReported",
                    [](QORTTRSWalkTest&, QORFullTTRS& faces, QORFullRGE&) { faces.AddComponent(nullptr); },
                    {{"Faces.1", "1", {"1 12 7 "}, "", {"12 5 |Assy#31,|3 9 "}}, kNext},
                    {"ON POINTER : ", "ON POINTER : NULL handler"}},
        WalkFailure{"AnImportWithoutConnectorIsReportedAndGivesNoLink",
                    [](QORTTRSWalkTest&, QORFullTTRS&, QORFullRGE& imported) {
                      QORBaseUnknown_var face;
                      // The face was made inside Imported and is not at hand here, so it is
                      // fetched from the RGE and followed to its import. GetImpl gives the object
                      // that the dynamic_cast can turn into the full class.
                      imported.GetReferencedGeometry(face);
                      auto* element = dynamic_cast<QORFullMechanicalElement*>(face->GetImpl());
                      auto* import = dynamic_cast<QORFullMechanicalElement*>(element->GetMechanicalImport()->GetImpl());
                      import->SetConnector(nullptr);
                    },
                    {{"Faces.1", "1", {"1 12 7 "}, "", {}}, kNext},
                    {"ON POINTER : NULL handler", "BOOL IS FALSE", "BOOL IS FALSE"}},
        WalkFailure{"LocalAndExternalPathsOfUnequalCountsGiveNoLink",
                    [](QORTTRSWalkTest&, QORFullTTRS&, QORFullRGE& imported) {
                      // Leaves two local paths against one external path. The first pair would
                      // still match, but the whole RGE gives no link. Its geometry path does not
                      // depend on these lists.
                      imported.AddLocalGeomPath(QORRawCollint{12, 6});
                    },
                    {{"Faces.1", "1", {"1 12 7 "}, "", {}}, kNext},
                    {"BOOL IS FALSE"}},
        WalkFailure{
            "ALocalPathThatCannotBeHadGivesNoLink",
            [](QORTTRSWalkTest&, QORFullTTRS&, QORFullRGE& imported) { imported.FailOperation("GetLocalGeomPaths"); },
            {{"Faces.1", "1", {"1 12 7 "}, "", {}}, kNext},
            {"BOOL IS FALSE", "BOOL IS FALSE"}}),
    [](const testing::TestParamInfo<WalkFailure>& c) { return std::string(c.param.name); });

TEST_F(QORTTRSWalkTest, ANullSetWritesNothing) {
  RGE(TTRS(u"Faces.1"), 7);
  QORLightXmlElement section(u"RootTTRSs");
  QORDAKLightServices services;
  // Called directly because Run passes the fixture's own set. The other arguments are valid, so
  // the null set alone causes the failure, and the section stays without children.
  EXPECT_EQ(Access::GenerateNewXMLTTRS(services, ttrs, nullptr, section, geometries, exportManager), E_FAIL);
  EXPECT_EQ(section.GetChildCount(), 0);
}

}  // namespace
