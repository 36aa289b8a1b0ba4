// Body-instance paths of full captures and the occurrence paths of their visible components.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKRGEPathToolbox.h"
#include "QORTestExtraction.h"
#include "annotations/QORIUnknownList.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullExportManager.h"
#include "fullmodel/QORFullPartInstance.h"

namespace {

using Access = QORDAKLightServicesTestAccess;

// The assembly, with a body (30) in the part instance and a second part instance (9) under the
// root, known to the export as 44.
class QORBodyInstTest : public QORTestAssemblyExtraction {
 protected:
  // The base set-up runs first; the id for the second part instance is then added to the export
  // manager that the tests share.
  void SetUp() override {
    QORTestAssemblyExtraction::SetUp();
    exportManager->SetObjectId(Product(other), 44);
  }

  // Adding at the current count appends, so the list keeps the order of the arguments, on which
  // the expected texts depend.
  static QORIUnknownList_var List(std::initializer_list<QORBaseUnknown*> items) {
    QORIUnknownList_var list;
    EXPECT_EQ(QORCreateQORIUnknownList(list.Out()), S_OK);
    for (QORBaseUnknown* item : items) list->Add(item, list->Count());
    return list;
  }

  // These members are built before SetUp runs, so the base class must already hold part and root
  // when its constructor is done. The second argument is the parent, which puts the body one level
  // below the part.
  QORFullPartInstance_var body = QORMake<QORFullPartInstance>(30, part.get());
  QORFullPartInstance_var other = QORMake<QORFullPartInstance>(9, root.get());
};

TEST_F(QORBodyInstTest, EachItemGivesTheIdsOfItsPathEachFollowedByASpace) {
  QORListValQORUnicodeString values;
  // The body's path runs from the root down: 1, 7, 12 for the part and 30 for the body itself. The
  // second instance hangs directly below the root, hence "1 9 ".
  EXPECT_EQ(Access::FillInstBodyValues(List({Product(body), Product(other)}), values), S_OK);
  EXPECT_EQ(QORTestTexts(values), (std::vector<std::string>{"1 7 12 30 ", "1 9 "}));

  // Emptied first, so that the check shows an empty list adds nothing. An empty list is a success,
  // while a null list is a failure.
  values.RemoveAll();
  EXPECT_EQ(Access::FillInstBodyValues(List({}), values), S_OK) << "an empty list";
  EXPECT_TRUE(values.IsEmpty());
  EXPECT_EQ(Access::FillInstBodyValues(nullptr, values), E_FAIL);
}

TEST_F(QORBodyInstTest, ItemsThatGiveNoPathAreSkippedAndTheResultSaysSo) {
  struct Case {
    const char* name;
    // A function instead of a ready pointer: it runs inside the loop after the resets, which would
    // otherwise undo the failure or the missing registration that it sets up.
    std::function<QORBaseUnknown*()> failingItem;
    std::vector<std::string> expected;
  };
  // A plain export manager stands in as an object that has no path in the assembly.
  auto unbuildable = QORMake<QORFullExportManager>();
  const Case cases[] = {
      {"an item that cannot build its path",
       [&] {
         other->FailOperation("ExtractPathElement");
         return Product(other);
       },
       {"1 7 12 "}},
      {"an item without a path", [&] { return static_cast<QORIPavexExportManager*>(unbuildable.get()); }, {"1 7 12 "}},
      {"no geometry-path services",
       [&] {
         // Without these services the good item gives no path either, so the expected list is
         // empty in this case.
         QORRegisterFullModelExtractionComponents(false);
         return Product(other);
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The instance and the registration are shared by all cases, so both are put back before the
    // next failure is set up.
    other->ClearFailures();
    QORRegisterFullModelExtractionComponents(true);
    QORBaseUnknown* failing = c.failingItem();
    QORListValQORUnicodeString values;
    // The failing item comes first. Finding the part's "1 7 12 " afterwards shows that the walk
    // went on past it, even though the result is E_FAIL.
    EXPECT_EQ(Access::FillInstBodyValues(List({failing, Product(part)}), values), E_FAIL);
    EXPECT_EQ(QORTestTexts(values), c.expected);
  }
}

TEST_F(QORBodyInstTest, AFullCaptureThatManagesItsBodiesGivesTheirPaths) {
  auto capture = QORMake<QORFullCapture>();
  capture->AddHiddenPartInstAndBody(Product(body));
  capture->AddVisiblePartInstAndBody(Product(other));
  capture->AddVisiblePartInstAndBody(Product(part));
  struct Case {
    const char* name;
    unsigned char manage;
    // Names the read that is made to fail, or is null where all reads succeed.
    const char* failing;
    std::vector<std::string> hidden;
    std::vector<std::string> visible;
  };
  const Case cases[] = {
      {"managed", 1, nullptr, {"1 7 12 30 "}, {"1 9 ", "1 7 12 "}},
      {"not managed", 0, nullptr, {}, {}},
      {"management flag cannot be read", 1, "GetManagePartInstAndBody", {}, {}},
      {"hidden list cannot be read", 1, "GetHiddenPartInstAndBody", {}, {"1 9 ", "1 7 12 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    capture->ClearFailures();
    capture->SetManagePartInstAndBody(c.manage);
    if (c.failing) capture->FailOperation(c.failing);
    QORListValQORUnicodeString hidden, visible, components;
    // Unreadable flags or lists still give S_OK here; just the texts are missing. The null export
    // manager means that no component paths are written.
    EXPECT_EQ(Access::BufferizeBodyInst(capture, hidden, visible, components, nullptr), S_OK);
    EXPECT_EQ(QORTestTexts(hidden), c.hidden);
    EXPECT_EQ(QORTestTexts(visible), c.visible);
    EXPECT_TRUE(components.IsEmpty()) << "no export manager";
  }
  QORListValQORUnicodeString hidden, visible, components;
  EXPECT_EQ(Access::BufferizeBodyInst(nullptr, hidden, visible, components, exportManager), E_FAIL);
}

TEST_F(QORBodyInstTest, VisibleComponentsGiveTheirOccurrencePathsThroughTheExport) {
  auto capture = QORMake<QORFullCapture>();
  capture->SetManagePartInstAndBody(1);
  capture->AddHiddenPartInstAndBody(Product(other));
  // Three of the five components can be named. The null and the export manager, which is no
  // product, are mixed in between to show that the components behind them still get their paths.
  capture->AddVisibleComponent(Product(part));
  capture->AddVisibleComponent(nullptr);
  capture->AddVisibleComponent(Product(root));
  capture->AddVisibleComponent(static_cast<QORIPavexExportManager*>(exportManager.get()));
  capture->AddVisibleComponent(Product(other));
  QORListValQORUnicodeString hidden, visible, components;
  EXPECT_EQ(Access::BufferizeBodyInst(capture, hidden, visible, components, exportManager), S_OK);
  EXPECT_EQ(QORTestTexts(components), (std::vector<std::string>{"Assy#12 Assy#31", "Assy#100", "Assy#44"}));
  EXPECT_EQ(QORTestTexts(hidden), (std::vector<std::string>{"1 9 "}));
  // The null component accounts for one report. The other gives two: the path lookup reports that
  // there is no product, then its failure is reported in turn.
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{"ON POINTER : NULL handler", "ON POINTER : NULL handler", "BOOL IS FALSE: "}))
      << "the null component, then the component that is no product";

  // Components that cannot be read: the body paths are still there, the result says it.
  capture->FailOperation("GetVisibleComponents");
  // Cleared because the next call fills them again; what is found in them afterwards must come
  // from that call.
  hidden.RemoveAll();
  components.RemoveAll();
  // A failing component list changes the result, unlike a failing hidden list, but the hidden
  // paths are written all the same.
  EXPECT_EQ(Access::BufferizeBodyInst(capture, hidden, visible, components, exportManager), E_UNEXPECTED);
  EXPECT_EQ(QORTestTexts(hidden), (std::vector<std::string>{"1 9 "}));
  EXPECT_TRUE(components.IsEmpty());
}

// --- Occurrence paths ------------------------------------------------------------------------

TEST_F(QORBodyInstTest, OccurrencePathHasOneEntryPerLevelBelowTheRoot) {
  struct Case {
    const char* name;
    QORFullPartInstance* occurrence;
    const char* expected;
  };
  // The numbers are the export's ids, not those of the instances: the part has the path 1, 7, 12
  // and is written as "Assy#12 Assy#31", so instance 7 has id 12 and instance 12 has id 31. The
  // root is named only when it is the occurrence itself.
  const Case cases[] = {
      {"root occurrence", root, "Assy#100"},
      {"one level below the root", other, "Assy#44"},
      {"two levels below the root", part, "Assy#12 Assy#31"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new path for each case, so that nothing from the case before can stand in it.
    QORUnicodeString path;
    EXPECT_EQ(QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(c.occurrence)), path, exportManager),
              S_OK);
    EXPECT_EQ(path.ConvertToUTF8(), c.expected);
  }
}

TEST_F(QORBodyInstTest, OccurrencePathWalksUpTheSpecificationsToAnObjectTheExportKnows) {
  // The body is not exported itself: its specification's father stands for it.
  auto unknown = QORMake<QORFullPartInstance>(0);
  // The lookup finds no id for this object and moves on to the father of the specification, the
  // part with id 31. That is why "Assy#31" appears twice: once for the part's own level and once
  // for the body.
  body->SetObjectBehind(Product(unknown));
  body->SetFatherSpec(Product(part));
  QORUnicodeString path;
  EXPECT_EQ(QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(body)), path, exportManager), S_OK);
  EXPECT_EQ(path.ConvertToUTF8(), "Assy#12 Assy#31 Assy#31");

  // A level the export cannot name is left out, without a stray blank.
  exportManager = QORMake<QORFullExportManager>();
  exportManager->SetFileName(QORUnicodeString(u"Assy"));
  exportManager->SetObjectId(Product(part), 31);
  path = QORUnicodeString();
  EXPECT_EQ(QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(part)), path, exportManager), S_OK);
  EXPECT_EQ(path.ConvertToUTF8(), "Assy#31");
  EXPECT_EQ(Reports(), (std::vector<std::string>{"BOOL IS FALSE: "}));
}

TEST_F(QORBodyInstTest, OccurrencePathFailsWithoutChangingThePath) {
  struct Case {
    const char* name;
    // The call is wrapped so that a failure set up inside it comes after the reset in the loop.
    std::function<HRESULT(QORUnicodeString&)> call;
    const char* report;
  };
  const Case cases[] = {
      {"null occurrence",
       [&](QORUnicodeString& p) { return QORDAKRGEPathToolbox::GetOccCompXmlIdPath(nullptr, p, exportManager); },
       "ON POINTER : NULL handler"},
      {"null export manager",
       [&](QORUnicodeString& p) {
         return QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(part)), p, nullptr);
       },
       "ON POINTER : "},
      {"no product",
       [&](QORUnicodeString& p) {
         return QORDAKRGEPathToolbox::GetOccCompXmlIdPath(
             QORBaseUnknown_var(static_cast<QORIPavexExportManager*>(exportManager.get())), p, exportManager);
       },
       "ON POINTER : NULL handler"},
      {"export file name cannot be read",
       [&](QORUnicodeString& p) {
         exportManager->FailOperation("GetFileName");
         return QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(part)), p, exportManager);
       },
       "BOOL IS FALSE: "},
      {"root the export does not know",
       [&](QORUnicodeString& p) {
         // This instance has no parent and no id in the export, so no level is left that could be
         // named. For a level in between, a missing id costs just that entry; here it fails the
         // call.
         auto lone = QORMake<QORFullPartInstance>(5);
         return QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(lone)), p, exportManager);
       },
       "BOOL IS FALSE: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log is emptied for each case, because the reports are compared as a whole list.
    log.Clear();
    exportManager->ClearFailures();
    // The text put in beforehand shows that a failing call neither clears the path nor leaves half
    // of one.
    QORUnicodeString path(u"kept");
    EXPECT_EQ(c.call(path), E_UNEXPECTED);
    EXPECT_EQ(path, QORUnicodeString(u"kept"));
    EXPECT_EQ(Reports(), (std::vector<std::string>{c.report}));
  }
}

TEST_F(QORBodyInstTest, OccurrencePathTracesOnlyWhileTheVariableIsSet) {
  // Of the two occurrences used here, this test gives an alias to the part alone; the last step
  // relies on the other one having none.
  part->SetAlias(QORUnicodeString(u"Part.2"));
  QORUnicodeString path;
  testing::internal::CaptureStderr();
  EXPECT_EQ(QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(part)), path, exportManager), S_OK);
  // This holds as long as the variable is not already in the environment when the test starts.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // From here to the end of the test the variable is in the process environment, so both later
  // calls trace.
  setenv("QOR_KOV_ASSY_COMP_LINKS_TRACES", "", 1);
  path = QORUnicodeString();
  testing::internal::CaptureStderr();
  EXPECT_EQ(QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(part)), path, exportManager), S_OK);
  const std::string traces = testing::internal::GetCapturedStderr();
  EXPECT_EQ(path.ConvertToUTF8(), "Assy#12 Assy#31");
  // Position 0 means that the traces start with this line. The comparison stops before the
  // address, which changes from run to run.
  EXPECT_EQ(traces.find("QORDAKRGEPathToolbox::GetOccCompPathXmlId input occurence: "
                        "QORDAKRGEPathToolbox::DumpObjAlias Obj name = Part.2 with adress = "),
            0U)
      << traces;
  // The two lines must follow each other directly, in the order of the path from the upper level
  // down.
  EXPECT_NE(traces.find("QORDAKRGEPathToolbox::GetOccCompPathXmlId XmlId = 12\n"
                        "QORDAKRGEPathToolbox::GetOccCompPathXmlId XmlId = 31\n"),
            std::string::npos)
      << traces;

  // With traces on, an occurrence whose alias cannot be traced fails.
  path = QORUnicodeString(u"kept");
  // Each capture has to be closed by fetching its text, even if that text is not looked at, before
  // another one can begin.
  testing::internal::CaptureStderr();
  // The same occurrence gives "Assy#44" when tracing is off, so the failure comes from the tracing
  // alone.
  EXPECT_EQ(QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var(Product(other)), path, exportManager),
            E_UNEXPECTED);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(path, QORUnicodeString(u"kept"));
}

}  // namespace
