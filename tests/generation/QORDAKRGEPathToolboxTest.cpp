// Where the geometry of an RGE of an assembly lies: whether it comes through an assembly, the
// occurrence path of the product instance it comes from, and its local and external geometry paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QORDAKRGEPathToolbox.h"
#include "QORTestExtraction.h"
#include "fullmodel/QORFullExportManager.h"
#include "fullmodel/QORFullMechanicalElement.h"
#include "fullmodel/QORFullPartInstance.h"
#include "fullmodel/QORFullRGE.h"

namespace {

// Goes through QORIMfBRep to name one base for the conversion to QORBaseUnknown. The element is
// dereferenced on the way, so it must not be null.
QORBaseUnknown* Base(QORFullMechanicalElement* element) { return &static_cast<QORIMfBRep&>(*element); }

// The assembly, and an RGE to place in it.
class QORRGEPathToolboxTest : public QORTestAssemblyExtraction {
 public:
  // The base set-up has to run first. The alias given here is the name that the trace test looks
  // for in the output.
  void SetUp() override {
    QORTestAssemblyExtraction::SetUp();
    rge->SetAlias(QORUnicodeString(u"RGE.1"));
  }

  // The builders below call this last, once the geometry is complete. A test that never calls it
  // leaves the RGE without geometry, which CheckAssyRGE answers with S_OK and 0.
  void SetGeometry(QORBaseUnknown* referenced) { rge->SetReferencedGeometry(referenced); }
  // The geometry stays set and only reading it fails. CheckAssyRGE treats that as "no assembly"
  // and succeeds, while GetRGECompXmlIdPath fails with E_UNEXPECTED.
  void FailGeometry() { rge->FailOperation("GetReferencedGeometry"); }
  // A B-rep face of a contextual import whose connector leads to the part instance.
  void Contextual() {
    // The links run from the RGE to the geometry, its import, the import's connector and finally
    // the product of the part. The contextual flag and the connector sit on the import, not on the
    // geometry.
    connector->SetConnectedObject(Product(part));
    import->SetContextual(1);
    import->SetConnector(Base(connector));
    geometry->SetMechanicalImport(Base(import));
    SetGeometry(Base(geometry));
  }
  // An external link (contextual) whose connector leads to the part instance.
  void ExternalLink() {
    // Here the geometry itself plays the link, so it carries the contextual flag and the connector
    // directly and no import is involved. The connector again ends at the part, so the occurrence
    // path is the same as through Contextual().
    connector->SetConnectedObject(Product(part));
    geometry->Answer(IID_QORIExternalLink);
    geometry->SetContextual(1);
    geometry->SetConnector(Base(connector));
    SetGeometry(Base(geometry));
  }
  // A connector whose connected object is the part instance.
  void Connector() {
    // A connected object is all this geometry gets: no import, no flag and no extra interface.
    // That alone is enough for CheckAssyRGE to answer 1.
    geometry->SetConnectedObject(Product(part));
    SetGeometry(Base(geometry));
  }
  // The import is present but has neither a contextual flag nor a connector. CheckAssyRGE accepts
  // that as a plain 0, whereas the occurrence path cannot be built from it and fails.
  void ImportWithoutInside() {
    geometry->SetMechanicalImport(Base(import));
    SetGeometry(Base(geometry));
  }
  // The connected object is explicitly null. CheckAssyRGE answers 0 without a report, and
  // GetRGECompXmlIdPath fails because there is no instance to start from.
  void EmptyConnector() {
    geometry->SetConnectedObject(nullptr);
    SetGeometry(Base(geometry));
  }
  // The connector does lead to an object, but to a bare element instead of the product of an
  // instance, so no occurrence path can come from it.
  void ConnectorToNoProduct() {
    geometry->SetConnectedObject(Base(connected));
    SetGeometry(Base(geometry));
  }

  // GoogleTest builds a new fixture object for each test, so these elements start bare every time
  // and what one case sets cannot leak into the next.
  QORFullMechanicalElement_var geometry = QORMake<QORFullMechanicalElement>();
  QORFullMechanicalElement_var import = QORMake<QORFullMechanicalElement>();
  QORFullMechanicalElement_var connector = QORMake<QORFullMechanicalElement>();
  QORFullMechanicalElement_var connected = QORMake<QORFullMechanicalElement>();
  QORFullRGE_var rge = QORMake<QORFullRGE>();
};

// --- CheckAssyRGE ---------------------------------------------------------------------------------

struct AssyCase {
  const char* name;
  // Builds the RGE's geometry from the elements of the fixture.
  std::function<void(QORRGEPathToolboxTest&)> build;
  HRESULT result;
  // The flag expected after the call, on failure too: a failing check has to leave 0 here.
  unsigned char isAssy;
  // The reports are compared whole and in order, so an empty list means that the call must stay
  // silent.
  std::vector<std::string> reports;
};

class QORRGEPathToolboxAssy : public QORRGEPathToolboxTest, public testing::WithParamInterface<AssyCase> {};

TEST_P(QORRGEPathToolboxAssy, TellsWhetherTheGeometryComesThroughAnAssembly) {
  const AssyCase& c = GetParam();
  c.build(*this);
  // Starts at a value that is neither 0 nor 1, so an expected 0 proves that the call wrote the
  // flag and did not merely leave it alone.
  unsigned char isAssy = 7;
  EXPECT_EQ(QORDAKRGEPathToolbox::CheckAssyRGE(rge, isAssy), c.result);
  EXPECT_EQ(isAssy, c.isAssy);
  EXPECT_EQ(Reports(), c.reports);
}

using F = QORRGEPathToolboxTest;
// Missing data is judged in two ways. An RGE with no geometry, or with geometry that cannot be
// read, gives S_OK and 0 in silence. A B-rep with a null import, or a drafting connector with a
// null object, gives E_UNEXPECTED, 0 and a report.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORRGEPathToolboxAssy,
    testing::Values(AssyCase{"BRepOfContextualImport", [](F& f) { f.Contextual(); }, S_OK, 1, {}},
                    AssyCase{"BRepOfPlainImport",
                             [](F& f) {
                               // Takes the case that answers 1 and clears only the flag. The
                               // connector still leads to the part, so the 0 shows that the flag
                               // decides and not the connector.
                               f.Contextual();
                               f.import->SetContextual(0);
                             },
                             S_OK,
                             0,
                             {}},
                    AssyCase{"BRepOfAnImportWithoutInside", [](F& f) { f.ImportWithoutInside(); }, S_OK, 0, {}},
                    AssyCase{"BRepWithoutImport",
                             [](F& f) {
                               // Setting a null import is not the same as never setting one: this
                               // fails with a report, while the untouched element of
                               // GeometryOfNoKnownKind succeeds with 0.
                               f.geometry->SetMechanicalImport(nullptr);
                               f.SetGeometry(Base(f.geometry));
                             },
                             E_UNEXPECTED,
                             0,
                             {"ON POINTER : NULL handler"}},
                    AssyCase{"ExternalLinkOfContextualImport", [](F& f) { f.ExternalLink(); }, S_OK, 1, {}},
                    AssyCase{"ExternalLinkOfPlainImport",
                             [](F& f) {
                               // Must follow ExternalLink(), which sets the flag to 1. For a link
                               // the flag is read from the geometry, so it is cleared there and
                               // not on the import.
                               f.ExternalLink();
                               f.geometry->SetContextual(0);
                             },
                             S_OK,
                             0,
                             {}},
                    AssyCase{"ExternalLinkWithoutInside",
                             [](F& f) {
                               // The geometry answers as an external link but has no flag and no
                               // connector, which counts as not contextual and is no error.
                               f.geometry->Answer(IID_QORIExternalLink);
                               f.SetGeometry(Base(f.geometry));
                             },
                             S_OK,
                             0,
                             {}},
                    AssyCase{"Feature",
                             [](F& f) {
                               // A feature referenced directly gives 0. The same interface on the
                               // object behind a drafting connector gives 1, as
                               // DraftingConnectorOnFeature shows.
                               f.geometry->Answer(IID_QORIFeatureGeometry);
                               f.SetGeometry(Base(f.geometry));
                             },
                             S_OK,
                             0,
                             {}},
                    AssyCase{"ProductProcessConnector", [](F& f) { f.Connector(); }, S_OK, 1, {}},
                    AssyCase{"ConnectorWithoutObject", [](F& f) { f.EmptyConnector(); }, S_OK, 0, {}},
                    AssyCase{"DraftingConnectorOnFeature",
                             [](F& f) {
                               // The connected object is no product, so the answer 1 rests on its
                               // being a feature. The next case leaves out this one line and gets
                               // 0.
                               f.connected->Answer(IID_QORIFeatureGeometry);
                               f.geometry->SetConnectedObject(Base(f.connected));
                               f.geometry->SetDrwConnectedObject(Base(f.connected));
                               f.SetGeometry(Base(f.geometry));
                             },
                             S_OK,
                             1,
                             {}},
                    AssyCase{"DraftingConnectorOnOtherGeometry",
                             [](F& f) {
                               // Both kinds of connected object are set, as in the case before,
                               // but the element does not answer as a feature, so the result drops
                               // to 0 without becoming an error.
                               f.geometry->SetConnectedObject(Base(f.connected));
                               f.geometry->SetDrwConnectedObject(Base(f.connected));
                               f.SetGeometry(Base(f.geometry));
                             },
                             S_OK,
                             0,
                             {}},
                    AssyCase{"DraftingConnectorWithoutObject",
                             [](F& f) {
                               f.geometry->SetConnectedObject(Base(f.connected));
                               // The plain connected object is still there, so the failure comes
                               // from the null drafting object alone and gives a single report.
                               f.geometry->SetDrwConnectedObject(nullptr);
                               f.SetGeometry(Base(f.geometry));
                             },
                             E_UNEXPECTED,
                             0,
                             {"ON POINTER : NULL handler"}},
                    AssyCase{"DraftingConnectorThatCannotBeRead",
                             [](F& f) {
                               f.geometry->SetConnectedObject(Base(f.connected));
                               f.geometry->SetDrwConnectedObject(Base(f.connected));
                               // The objects are set but reading them fails. Two reports are
                               // expected, first for the failed call and then for the pointer it
                               // left null, whereas a null object that can be read gives only the
                               // second.
                               f.geometry->FailOperation("GetConnectedObject");
                               f.SetGeometry(Base(f.geometry));
                             },
                             E_UNEXPECTED,
                             0,
                             {"BOOL IS FALSE: ", "ON POINTER : NULL handler"}},
                    AssyCase{"GeometryOfNoKnownKind", [](F& f) { f.SetGeometry(Base(f.geometry)); }, S_OK, 0, {}},
                    AssyCase{"NoGeometry", [](F&) {}, S_OK, 0, {}},
                    AssyCase{"GeometryThatCannotBeRead",
                             [](F& f) {
                               // Everything else is the set-up that answers 1, so the 0 comes from
                               // the failed read alone.
                               f.Contextual();
                               f.FailGeometry();
                             },
                             S_OK,
                             0,
                             {}}),
    [](const testing::TestParamInfo<AssyCase>& c) { return std::string(c.param.name); });

// A null RGE fails, yet the flag is still reset from 7 to 0, so a caller who ignores the result
// does not read an old value. The report has no "NULL handler" text, unlike those for null objects
// found further along.
TEST_F(QORRGEPathToolboxTest, ANullRGEIsReported) {
  unsigned char isAssy = 7;
  EXPECT_EQ(QORDAKRGEPathToolbox::CheckAssyRGE(nullptr, isAssy), E_UNEXPECTED);
  EXPECT_EQ(isAssy, 0);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER : "}));
}

// --- GetRGECompXmlIdPath ------------------------------------------------------------------------

struct CompPathCase {
  const char* name;
  std::function<void(QORRGEPathToolboxTest&)> build;
  std::string path;  // after the call, from an empty path; "kept" when it must not change
  // A failing result also obliges the call to leave at least one report.
  HRESULT result;
};

class QORRGEPathToolboxCompPath : public QORRGEPathToolboxTest, public testing::WithParamInterface<CompPathCase> {};

TEST_P(QORRGEPathToolboxCompPath, LeadsFromTheGeometryToItsOccurrence) {
  const CompPathCase& c = GetParam();
  c.build(*this);
  // Starts empty, so the empty text expected of failing cases shows that no partial path is left
  // behind.
  QORUnicodeString path;
  EXPECT_EQ(QORDAKRGEPathToolbox::GetRGECompXmlIdPath(rge, path, exportManager), c.result);
  EXPECT_EQ(path.ConvertToUTF8(), c.path);
  // Only the presence of a report is required here, not its text or number. Reports made by a
  // successful call are not looked at.
  if (FAILED(c.result)) {
    EXPECT_FALSE(Reports().empty());
  }
}

// The three successful routes end at the same part and therefore give the same text, "Assy#12
// Assy#31". The ids are separated by a blank with none at the end, unlike the geometry paths
// further down. The other cases break the route at the import, the connector, the geometry or the
// product.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORRGEPathToolboxCompPath,
    testing::Values(CompPathCase{"ThroughAContextualImport", [](QORRGEPathToolboxTest& f) { f.Contextual(); },
                                 "Assy#12 Assy#31", S_OK},
                    CompPathCase{"ThroughAnExternalLink", [](QORRGEPathToolboxTest& f) { f.ExternalLink(); },
                                 "Assy#12 Assy#31", S_OK},
                    CompPathCase{"ThroughAConnector", [](QORRGEPathToolboxTest& f) { f.Connector(); },
                                 "Assy#12 Assy#31", S_OK},
                    CompPathCase{"ImportWithoutInside", [](QORRGEPathToolboxTest& f) { f.ImportWithoutInside(); }, "",
                                 E_UNEXPECTED},
                    CompPathCase{"ConnectorWithoutInstance", [](QORRGEPathToolboxTest& f) { f.EmptyConnector(); }, "",
                                 E_UNEXPECTED},
                    CompPathCase{"GeometryThatCannotBeRead",
                                 [](QORRGEPathToolboxTest& f) {
                                   // Builds a complete route first, so the failed read is the only
                                   // thing that can stop the path.
                                   f.Contextual();
                                   f.FailGeometry();
                                 },
                                 "", E_UNEXPECTED},
                    CompPathCase{"InstanceThatIsNoProduct", [](QORRGEPathToolboxTest& f) { f.ConnectorToNoProduct(); },
                                 "", E_UNEXPECTED}),
    [](const testing::TestParamInfo<CompPathCase>& c) { return std::string(c.param.name); });

TEST_F(QORRGEPathToolboxTest, ACompPathNeedsAnRGEAndAnExport) {
  // With a valid route in place, each call below can fail only because of its one null argument.
  Contextual();
  QORUnicodeString path;
  EXPECT_EQ(QORDAKRGEPathToolbox::GetRGECompXmlIdPath(nullptr, path, exportManager), E_UNEXPECTED);
  EXPECT_EQ(QORDAKRGEPathToolbox::GetRGECompXmlIdPath(rge, path, nullptr), E_UNEXPECTED);
  EXPECT_TRUE(path.IsEmpty());
  // The log is not cleared between the two calls, so it holds one report from each.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER : ", "ON POINTER : "}));
}

// --- GetRGELocalGeomPaths / GetRGEExtGeomPaths -----------------------------------------------------

using PathsCall = HRESULT (*)(QORIRGE*, QORListValQORUnicodeString&);

// The outer vectors hold one entry per path. A nullopt entry stands for a null path and an empty
// inner vector for a path without ids; the two lead to different reports.
struct GeomPathsCase {
  const char* name;
  std::vector<std::optional<std::vector<int>>> local;
  std::vector<std::optional<std::vector<int>>> external;
  // Only the texts the call itself adds. The test puts the entry already in the caller's list in
  // front of them before comparing.
  std::vector<std::string> localTexts;
  std::vector<std::string> externalTexts;
  std::vector<std::string> reports;  // of each of the two calls
};

class QORRGEPathToolboxGeomPaths : public QORRGEPathToolboxTest, public testing::WithParamInterface<GeomPathsCase> {};

// Turns the list into plain UTF-8 strings, so that whole lists can be compared in order and are
// readable when a test fails.
std::vector<std::string> Texts(const QORListValQORUnicodeString& list) {
  std::vector<std::string> out;
  for (const QORUnicodeString& text : list) out.push_back(text.ConvertToUTF8());
  return out;
}

TEST_P(QORRGEPathToolboxGeomPaths, EachPathIsOneTextOfIdsEachFollowedByABlank) {
  const GeomPathsCase& c = GetParam();
  // Copies the ids into the collection type the RGE takes, keeping their order, since the expected
  // text depends on it.
  auto collection = [](const std::vector<int>& ids) {
    QORRawCollint list;
    for (int id : ids) list.Append(id);
    return list;
  };
  // A nullopt is passed on as it is, so the RGE really holds a null path at that position. The
  // other paths are wrapped in an optional to give both branches one type.
  for (const auto& path : c.local) rge->AddLocalGeomPath(path ? std::optional(collection(*path)) : std::nullopt);
  for (const auto& path : c.external) rge->AddExtGeomPath(path ? std::optional(collection(*path)) : std::nullopt);

  // The texts are appended after what the caller's list holds.
  for (const auto& [call, expected] :
       {std::pair<PathsCall, std::vector<std::string>>{&QORDAKRGEPathToolbox::GetRGELocalGeomPaths, c.localTexts},
        {&QORDAKRGEPathToolbox::GetRGEExtGeomPaths, c.externalTexts}}) {
    // Cleared for each call, because the expected reports are those of one call. Otherwise the
    // second comparison would also see the reports of the first.
    log.Clear();
    QORListValQORUnicodeString texts{u"before"};
    // S_OK is expected even in the cases that have reports: a null or empty path is skipped and
    // the remaining ones are still delivered.
    EXPECT_EQ(call(rge, texts), S_OK);
    std::vector<std::string> all{"before"};
    all.insert(all.end(), expected.begin(), expected.end());
    EXPECT_EQ(Texts(texts), all);
    EXPECT_EQ(Reports(), c.reports);
  }
}

// The ids 12, 5, 7 become "12 5 7 ", with a blank after the last one too. The id -1 becomes
// 4294967295, which is 2^32 - 1. With an empty path followed by {6}, the result is the single text
// "6 " and one report, so positions in the result need not match those in the RGE.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORRGEPathToolboxGeomPaths,
    testing::Values(
        GeomPathsCase{"OnePathEach", {{{12, 5, 7}}}, {{{3, 9}}}, {"12 5 7 "}, {"3 9 "}, {}},
        GeomPathsCase{
            "TwoPathsInTheirOrder", {{{4}}, {{4, 2}}}, {{{8, 1}}, {{8, 2}}}, {"4 ", "4 2 "}, {"8 1 ", "8 2 "}, {}},
        GeomPathsCase{"NoPath", {}, {}, {}, {}, {}},
        // An id is written unsigned, as the export's ids are.
        GeomPathsCase{"IdsAreUnsigned", {{{-1}}}, {{{-2}}}, {"4294967295 "}, {"4294967294 "}, {}},
        GeomPathsCase{
            "AnEmptyPathIsReportedAndLeftOut", {{{}}, {{6}}}, {{{}}, {{7}}}, {"6 "}, {"7 "}, {"BOOL IS FALSE: "}},
        GeomPathsCase{"ANullPathIsReportedAndLeftOut",
                      {std::nullopt, {{6}}},
                      {std::nullopt, {{7}}},
                      {"6 "},
                      {"7 "},
                      {"ON POINTER : "}}),
    [](const testing::TestParamInfo<GeomPathsCase>& c) { return std::string(c.param.name); });

struct GeomPathsFailure {
  const char* name;
  // Applied after valid paths have been added. It has to break both the local and the external
  // call, since the same result and reports are expected of each.
  std::function<void(QORFullRGE&)> spoil;
  std::vector<std::string> reports;
};

class QORRGEPathToolboxGeomPathsFailure : public QORRGEPathToolboxTest,
                                          public testing::WithParamInterface<GeomPathsFailure> {};

TEST_P(QORRGEPathToolboxGeomPathsFailure, FailsLeavingTheCallersListAsItWas) {
  // Both kinds of path are filled with valid ids, so without the spoiling step both calls would
  // have something to append.
  rge->AddLocalGeomPath(QORRawCollint{1, 2});
  rge->AddExtGeomPath(QORRawCollint{3, 4});
  GetParam().spoil(*rge);
  for (PathsCall call : {&QORDAKRGEPathToolbox::GetRGELocalGeomPaths, &QORDAKRGEPathToolbox::GetRGEExtGeomPaths}) {
    log.Clear();
    // The entry already present must survive alone: a failing call may neither clear the list nor
    // add to it.
    QORListValQORUnicodeString texts{u"before"};
    EXPECT_EQ(call(rge, texts), E_UNEXPECTED);
    EXPECT_EQ(Texts(texts), std::vector<std::string>{"before"});
    EXPECT_EQ(Reports(), GetParam().reports);
  }
}

// The cases break what a call needs before it has any path to write: the path element, its
// extraction, access to the geometry paths and the fetching of them. Any of these fails the whole
// call, in contrast to a single bad path, which is only left out.
INSTANTIATE_TEST_SUITE_P(Cases, QORRGEPathToolboxGeomPathsFailure,
                         testing::Values(GeomPathsFailure{"NoPathElement",
                                                          [](QORFullRGE& r) { r.SetAnswersBuildPath(false); },
                                                          {"ON POINTER : NULL handler"}},
                                         GeomPathsFailure{"PathElementThatCannotBeMade",
                                                          [](QORFullRGE& r) { r.FailOperation("ExtractPathElement"); },
                                                          {"BOOL IS FALSE: "}},
                                         GeomPathsFailure{"NoGeometryPaths",
                                                          [](QORFullRGE& r) { r.SetAnswersGeomPaths(false); },
                                                          {"BOOL IS FALSE: "}},
                                         GeomPathsFailure{"PathsThatCannotBeHad",
                                                          [](QORFullRGE& r) {
                                                            // The local and the external call each fetch their
                                                            // paths through their own operation, so both must be
                                                            // made to fail.
                                                            r.FailOperation("GetLocalGeomPaths");
                                                            r.FailOperation("GetExtGeomPaths");
                                                          },
                                                          {"BOOL IS FALSE: "}}),
                         [](const testing::TestParamInfo<GeomPathsFailure>& c) { return std::string(c.param.name); });

// Both calls check the RGE first and report once each. The log is not cleared in between, so two
// reports are expected.
TEST_F(QORRGEPathToolboxTest, GeomPathsOfANullRGEAreReported) {
  QORListValQORUnicodeString texts;
  EXPECT_EQ(QORDAKRGEPathToolbox::GetRGELocalGeomPaths(nullptr, texts), E_UNEXPECTED);
  EXPECT_EQ(QORDAKRGEPathToolbox::GetRGEExtGeomPaths(nullptr, texts), E_UNEXPECTED);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER : ", "ON POINTER : "}));
}

// --- Traces --------------------------------------------------------------------------------------

TEST_F(QORRGEPathToolboxTest, TracesAppearOnlyWhileTheVariableIsSet) {
  // Selects the B-rep and contextual import route, which the import traces expected below
  // describe.
  Contextual();
  part->SetAlias(QORUnicodeString(u"Part.2"));
  rge->AddLocalGeomPath(QORRawCollint{12, 5});
  rge->AddExtGeomPath(QORRawCollint{3});
  // Runs all four calls with fresh outputs and returns what they wrote to stderr. Results are
  // checked on each run, so turning traces on must not change them. The capture has to be ended by
  // GetCapturedStderr before another one starts.
  auto run = [this] {
    unsigned char isAssy = 0;
    QORUnicodeString path;
    QORListValQORUnicodeString local, external;
    testing::internal::CaptureStderr();
    EXPECT_EQ(QORDAKRGEPathToolbox::CheckAssyRGE(rge, isAssy), S_OK);
    EXPECT_EQ(QORDAKRGEPathToolbox::GetRGECompXmlIdPath(rge, path, exportManager), S_OK);
    EXPECT_EQ(QORDAKRGEPathToolbox::GetRGELocalGeomPaths(rge, local), S_OK);
    EXPECT_EQ(QORDAKRGEPathToolbox::GetRGEExtGeomPaths(rge, external), S_OK);
    EXPECT_EQ(path.ConvertToUTF8(), "Assy#12 Assy#31");
    return testing::internal::GetCapturedStderr();
  };
  // This run has to come before the variable is set, as the silence is what it checks. It also
  // relies on the variable being absent from the environment the tests start in.
  EXPECT_EQ(run(), "");

  // The value "0" still turns traces on, so it is the variable's presence that counts. As the
  // silent run came first in the same process, the setting cannot be something remembered from the
  // first call.
  setenv("QOR_KOV_ASSY_COMP_LINKS_TRACES", "0", 1);
  const std::string traces = run();
  // Each text is searched for anywhere in the output, so their order is not checked. Those with an
  // object's name stop before the address, which differs between runs. The spelling, such as
  // "adress" and "occurence", has to match the traced text exactly.
  for (const char* expected :
       {"QORDAKRGEPathToolbox::CheckRGEOnCtxImport RGE Referenced Geometry is QORIMfBRep\n"
        "QORDAKRGEPathToolbox::CheckRGEOnCtxImport Mechanical Import is a Contextual Import\n",
        "QORDAKRGEPathToolbox::GetRGECompXmlIdPath request on RGE:\n"
        "QORDAKRGEPathToolbox::DumpObjAlias Obj name = RGE.1 with adress = ",
        "QORDAKRGEPathToolbox::GetOccCompPathXmlId input occurence: "
        "QORDAKRGEPathToolbox::DumpObjAlias Obj name = Part.2 with adress = ",
        "QORDAKRGEPathToolbox::GetRGECtxImportPathElt RGE Referenced Geometry is QORIMfBRep\n"
        "QORDAKRGEPathToolbox::GetRGECtxImportPathElt Mechanical Import is a Contextual Import\n",
        "QORDAKRGEPathToolbox::GetRGELocalGeomPaths request on RGE:\n",
        "QORDAKRGEPathToolbox::GetRGELocalGeomPaths RGE PathElement:\n",
        "QORDAKRGEPathToolbox::GetRGELocalGeomPaths Local Rep/QGMId path added: 12 5 \n",
        "QORDAKRGEPathToolbox::GetRGEExtGeomPaths request on RGE:\n",
        "QORDAKRGEPathToolbox::GetRGEExtGeomPaths External Rep/QGMId path added: 3 \n"})
    EXPECT_NE(traces.find(expected), std::string::npos) << expected << "\nin:\n" << traces;

  // With traces on, an RGE whose alias cannot be traced fails.
  rge->RefuseFact(IID_QORIAlias);
  // Only the alias is refused. The RGE still has its local path 12 5, which the run above read
  // successfully.
  QORListValQORUnicodeString local;
  testing::internal::CaptureStderr();
  EXPECT_EQ(QORDAKRGEPathToolbox::GetRGELocalGeomPaths(rge, local), E_UNEXPECTED);
  testing::internal::GetCapturedStderr();
  // The list stays empty although a valid path exists, so the failure comes before anything is
  // appended.
  EXPECT_TRUE(local.IsEmpty());
}

}  // namespace
