#pragma once
// Fixtures of the tests of the full-model extraction: gathered collections as the gathering makes
// them, and the outside components that the extraction calls, registered over the full model.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "framework/QORLists.h"
#include "QORTestLogCapture.h"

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
