// Extraction of the reframe area, type and version of full and light views and captures.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "QORDAKLightModelBuilder.h"
#include "QORTestExtraction.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullSpecFeature.h"
#include "fullmodel/QORFullView.h"
#include "fullmodel/QORFullViewDefinition.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightView.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "ttrs/QORITTRSVersionningServices.h"

namespace {

// Runs the model builder's extraction of reframe area, view type and version against light-kernel
// objects and full-model objects, checking the result code, the output values and the logged
// reports. Each test starts with a light set holding one view and one capture, while full views,
// features and definitions are built inside the tests. Outputs are preset to values that no
// extraction is expected to produce, so a test can tell a written output from an untouched one.
// Failures are injected by operation name, and the reports are compared as a whole list, so an
// unexpected extra report also fails a test.
class QORBuilderViewsTest : public QORExtractionTest {
 protected:
  void SetUp() override {
    QORExtractionTest::SetUp();
    ASSERT_EQ(container->CreateLightSet(lightSet.Out(), nullptr), S_OK);
    ASSERT_EQ(container->CreateLightView(lightView.Out(), lightSet), S_OK);
    ASSERT_EQ(container->CreateLightCapture(lightCapture.Out(), lightSet), S_OK);
  }

  struct Area {
    // None of these starting values is an expected result, so a later 0 proves that the extraction
    // wrote the field.
    unsigned char valid = 9;
    double x = -1, y = -1, width = -1, length = -1;
  };
  // Returns the builder's result unchanged instead of asserting on it, because several tests
  // inspect the area after a failed extraction.
  HRESULT Extract(QORBaseUnknown* view, Area& area) {
    return builder.ExtractReframeArea(view, area.valid, area.x, area.y, area.width, area.length);
  }

  // Declared before the light objects, so it is destroyed after they release their references.
  QORVar<QORDAKLightContainer> container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var lightSet;
  QORIDAKLightView_var lightView;
  QORIDAKLightCapture_var lightCapture;
  QORDAKLightModelBuilder builder;
};

// The flag needs both sizes above zero: 10 x 5 gives 1, while 10 x 0 and -2 x 5 give 0. The four
// numbers are handed back unchanged even when the flag is 0.
TEST_F(QORBuilderViewsTest, LightReframeAreaIsValidOnlyWithWidthAndLength) {
  struct Case {
    double width, length;
    unsigned char valid;
  };
  for (const Case& c : {Case{10, 0, 0}, Case{10, 5, 1}, Case{0, 5, 0}, Case{-2, 5, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.length));
    ASSERT_EQ(lightView->SetReframeArea(1.5, -2.0, c.width, c.length), S_OK);
    Area area;
    EXPECT_EQ(Extract(lightView, area), S_OK);
    EXPECT_EQ(area.valid, c.valid);
    EXPECT_EQ(area.x, 1.5);
    EXPECT_EQ(area.y, -2.0);
    EXPECT_EQ(area.width, c.width);
    EXPECT_EQ(area.length, c.length);
  }
  QORLightFailureSwitch::Of(lightView)->FailOperation("GetReframeArea");
  Area area;
  EXPECT_EQ(Extract(lightView, area), E_UNEXPECTED);
  EXPECT_EQ(area.valid, 0);
  EXPECT_EQ(area.width, 0.0) << "preset before the read";
  // A single entry also shows that the successful extractions in the loop reported nothing.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"BOOL IS FALSE: "}));
  EXPECT_EQ(Extract(nullptr, area), E_UNEXPECTED);
  Area captureArea;
  EXPECT_EQ(Extract(lightCapture, captureArea), S_OK) << "a light object that is no view";
  EXPECT_EQ(captureArea.valid, 0);
  EXPECT_EQ(captureArea.width, 0.0);
}

TEST_F(QORBuilderViewsTest, FullReframeAreaIsReadFromTheFeatureOfItsAttribute) {
  using Attributes = std::vector<std::pair<const char*, std::optional<double>>>;
  const Attributes all = {{"CornerX", 1.0}, {"CornerY", 2.0}, {"Width", 30.0}, {"Length", 40.0}};
  struct Case {
    const char* name;
    Attributes attributes;
    // Name of the operation made to fail on the feature; null when none is.
    const char* failing;
    HRESULT result;
    unsigned char valid;
    // Expected x, y, width and length, in that order.
    std::vector<double> numbers;
    // Null means that the case must leave the log empty.
    const char* report;
  };
  // The values are read in the order x, y, width, length, and reading stops at the first failure.
  // Without a length key, 1, 2 and 30 are kept; with an unvalued width, the length stays 0
  // although the feature holds 40. A missing key and a missing value give different reports.
  const std::vector<Case> cases = {
      {"all four values", all, nullptr, S_OK, 1, {1, 2, 30, 40}, nullptr},
      {"no width",
       {{"CornerX", 1.0}, {"CornerY", 2.0}, {"Width", 0.0}, {"Length", 40.0}},
       nullptr,
       S_OK,
       0,
       {1, 2, 0, 40},
       nullptr},
      {"the length has no key",
       {{"CornerX", 1.0}, {"CornerY", 2.0}, {"Width", 30.0}},
       nullptr,
       E_UNEXPECTED,
       0,
       {1, 2, 30, 0},
       "ON POINTER : NULL handler"},
      {"the width is not valued",
       {{"CornerX", 1.0}, {"CornerY", 2.0}, {"Width", std::nullopt}, {"Length", 40.0}},
       nullptr,
       E_UNEXPECTED,
       0,
       {1, 2, 0, 0},
       "BOOL IS FALSE: "},
      {"no keys can be had", all, "GetAttrKey", E_UNEXPECTED, 0, {0, 0, 0, 0}, "ON POINTER : NULL handler"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reports accumulate, so each case has to start from an empty log.
    log.Clear();
    auto feature = QORMake<QORFullSpecFeature>();
    // An empty optional still creates the attribute, but without a value, unlike leaving its name
    // out of the list.
    for (const auto& [name, value] : c.attributes) feature->SetDoubleAttribute(name, value);
    if (c.failing) feature->FailOperation(c.failing);
    auto view = QORMake<QORFullView>();
    view->SetReframeAreaFeature(feature);
    Area area;
    EXPECT_EQ(Extract(view, area), c.result);
    EXPECT_EQ(area.valid, c.valid);
    EXPECT_EQ((std::vector<double>{area.x, area.y, area.width, area.length}), c.numbers);
    EXPECT_EQ(Reports(), c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
  }
}

TEST_F(QORBuilderViewsTest, FullViewWithoutAReframeFeatureHasNone) {
  auto view = QORMake<QORFullView>();
  Area area;
  EXPECT_EQ(Extract(view, area), S_OK) << "no early attributes";
  EXPECT_EQ(area.valid, 0);
  view->SetReframeAreaFeature(nullptr);
  EXPECT_EQ(Extract(view, area), S_OK) << "no ReframeArea feature";
  EXPECT_EQ(area.width, 0.0);
  // A full view stands in for the feature: it is a non-null object but offers no attributes, so
  // this is an error and not merely an absent area.
  view->SetReframeAreaFeature(QORMake<QORFullView>());
  EXPECT_EQ(Extract(view, area), E_UNEXPECTED) << "a feature without attributes";
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER : NULL handler"}));
}

// Without a definition, view types 0 to 2 map to the type one higher. An attached definition
// decides alone: kind 7 has no mapping and leaves the preset, although view type 2 would have
// given 3.
TEST_F(QORBuilderViewsTest, ViewTypeComesFromTheDefinitionElseFromTheViewType) {
  struct Case {
    const char* name;
    std::optional<int> definitionKind;
    std::optional<int> viewType;
    unsigned short expected;
  };
  // Lies outside the mapped results 1 to 8, so finding it afterwards means that the type was not
  // written.
  const unsigned short preset = 77;
  const std::vector<Case> cases = {
      {"definition 1", 1, 0, 1},
      {"definition 2", 2, 0, 4},
      {"definition 3", 3, 0, 5},
      {"definition 4", 4, 0, 6},
      {"definition 5", 5, 0, 7},
      {"definition 6", 6, 0, 8},
      {"definition 9", 9, 0, 2},
      {"definition 10", 10, 0, 3},
      {"definition 7", 7, 2, preset},
      {"view type 0", std::nullopt, 0, 1},
      {"view type 1", std::nullopt, 1, 2},
      {"view type 2", std::nullopt, 2, 3},
      {"view type 3", std::nullopt, 3, preset},
      {"view type unread (0)", std::nullopt, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto view = QORMake<QORFullView>();
    if (c.definitionKind) view->SetViewDefinition(QORMake<QORFullViewDefinition>(*c.definitionKind));
    view->SetViewTypeValue(c.viewType);
    unsigned short type = preset;
    EXPECT_EQ(builder.ExtractViewType(view, type), S_OK);
    EXPECT_EQ(type, c.expected);
  }
  // A definition whose kind cannot be read leaves the type; the view type is not consulted then.
  auto view = QORMake<QORFullView>();
  // Kind 9 and view type 1 would each give 2, so a remaining 77 shows that neither was used.
  auto definition = QORMake<QORFullViewDefinition>(9);
  definition->FailOperation("GetDefinitionKind");
  view->SetViewDefinition(definition);
  view->SetViewTypeValue(1);
  unsigned short type = preset;
  EXPECT_EQ(builder.ExtractViewType(view, type), S_OK);
  EXPECT_EQ(type, preset);
  EXPECT_EQ(builder.ExtractViewType(lightCapture, type), S_OK) << "no view";
  EXPECT_EQ(type, preset);
  EXPECT_EQ(builder.ExtractViewType(nullptr, type), E_FAIL);
}

TEST_F(QORBuilderViewsTest, VersionOfLightObjectsIsTheKernelsAndOfFullOnesTheVersioningServices) {
  ASSERT_EQ(lightView->SetVersion(3), S_OK);
  ASSERT_EQ(lightCapture->SetVersion(1), S_OK);
  int version = -5;
  EXPECT_EQ(builder.ExtractVersion(lightView, version), S_OK);
  EXPECT_EQ(version, 3);
  EXPECT_EQ(builder.ExtractVersion(lightCapture, version), S_OK);
  EXPECT_EQ(version, 1);

  auto view = QORMake<QORFullView>();
  version = -5;
  EXPECT_EQ(builder.ExtractVersion(view, version), S_OK);
  // Success does not imply that the output was written, so a caller must preset it.
  EXPECT_EQ(version, -5) << "a full view that carries no version";
  // The second number is the one extracted: 51700 here, and 4 for the capture below.
  view->SetFeatureVersion(2, 51700);
  EXPECT_EQ(builder.ExtractVersion(view, version), S_OK);
  EXPECT_EQ(version, 51700);
  auto capture = QORMake<QORFullCapture>();
  capture->SetFeatureVersion(0, 4);
  EXPECT_EQ(builder.ExtractVersion(capture, version), S_OK);
  EXPECT_EQ(version, 4);

  SetTTRSVersionningServicesAvailable(false);
  version = -5;
  // A non-fatal check, so the services are switched back on even if it fails.
  EXPECT_EQ(builder.ExtractVersion(view, version), E_UNEXPECTED);
  SetTTRSVersionningServicesAvailable(true);
  EXPECT_EQ(version, -5);
  EXPECT_EQ(builder.ExtractVersion(nullptr, version), E_UNEXPECTED);
  // One report for the unavailable services and one for the null object; the successful calls,
  // including the one on the view without a version, add none.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER : ", "ON POINTER : "}));
}

}  // namespace
