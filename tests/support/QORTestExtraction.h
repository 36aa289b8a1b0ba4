#pragma once
// Fixtures of the tests of the full-model extraction: gathered collections as the gathering makes
// them, and the outside components that the extraction calls, registered over the full model.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "QORTestLogCapture.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "fullmodel/QORFullExportManager.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullPartInstance.h"

// A gathered collection: 1-based, each item the object's QORBaseUnknown (null entries kept).
inline QORRawCollPV QORTestGathered(std::initializer_list<QORBaseUnknown*> objects) {
  QORRawCollPV collection;
  for (QORBaseUnknown* object : objects) collection.Append(static_cast<void*>(object));
  return collection;
}

inline std::vector<int> QORTestInts(const QORRawCollint& ints) { return std::vector<int>(ints.begin(), ints.end()); }

inline std::vector<std::string> QORTestTexts(const QORListValQORUnicodeString& texts) {
  std::vector<std::string> out;
  for (const QORUnicodeString& text : texts) out.push_back(text.ConvertToUTF8());
  return out;
}

// Registers the outside components before each test and gives back any that a test withdrew.
class QORExtractionTest : public testing::Test {
 protected:
  void SetUp() override { QORRegisterFullModelExtractionComponents(true); }
  void TearDown() override { QORRegisterFullModelExtractionComponents(true); }

  // The kind and second text of every assertion reported since the fixture was made, as
  // "<kind>: <second>".
  std::vector<std::string> Reports() const {
    std::vector<std::string> out;
    for (const std::string& report : log.Reports()) {
      const std::string prefix = ">> ASSERTION FAILED ";
      const auto end = report.find(" [File:");
      out.push_back(report.substr(prefix.size(), end == std::string::npos ? std::string::npos : end - prefix.size()));
    }
    return out;
  }

  QORTestLogCapture log;
};

// An assembly: root (id 1) > sub-assembly (7) > part instance (12); the export knows the root as
// 100, the sub-assembly as 12 and the part instance as 31. The assembly-links trace is off.
class QORTestAssemblyExtraction : public QORExtractionTest {
 protected:
  void SetUp() override {
    QORExtractionTest::SetUp();
    unsetenv("QOR_KOV_ASSY_COMP_LINKS_TRACES");
    exportManager->SetFileName(QORUnicodeString(u"/exports/run 3/Assy"));
    exportManager->SetObjectId(Product(root), 100);
    exportManager->SetObjectId(Product(sub), 12);
    exportManager->SetObjectId(Product(part), 31);
  }
  void TearDown() override {
    unsetenv("QOR_KOV_ASSY_COMP_LINKS_TRACES");
    QORExtractionTest::TearDown();
  }

  static QORIProduct* Product(QORFullPartInstance* instance) { return static_cast<QORIProduct*>(instance); }

  QORFullPartInstance_var root = QORMake<QORFullPartInstance>(1);
  QORFullPartInstance_var sub = QORMake<QORFullPartInstance>(7, root.get());
  QORFullPartInstance_var part = QORMake<QORFullPartInstance>(12, sub.get());
  QORFullExportManager_var exportManager = QORMake<QORFullExportManager>();
};
