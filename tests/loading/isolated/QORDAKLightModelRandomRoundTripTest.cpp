// Random full models, a few hundred seeds, taken every road: generated in the three output modes
// and in the old light-model XML, stored in a lightweight document (the compressed stream with its
// version, the plain stream, the text a product's light-model handler keeps, the old document in
// the model container), saved, and loaded through GetDAKLightModel. Every document the generator
// wrote with success must load, and every loaded object must answer what its full object answers,
// every link leading to the loaded object of the same model (QORTestModelComparison). A failure
// names its seed: the model of a seed is the same on every run.
//
// The filtered layer is a process-wide value, hence a binary of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORTestLogCapture.h"
#include "QORTestModelComparison.h"
#include "QORTestRandomModel.h"
#include "QORTestStoredModel.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "ttrs/QORITTRSVersionningServices.h"

namespace {

constexpr std::uint64_t kFirstSeed = 1;
constexpr int kSeeds = 300;
constexpr const char* kDocumentName = "Random.qvr";

// A file of this process for one road.
std::string PathOf(const char* road) {
  return (std::filesystem::path(QOR_TEST_BINARY_DIR) /
          ("random-" + std::string(road) + "-" + std::to_string(::getpid()) + ".qvr"))
      .string();
}

// The one light set of a loaded list (null when there is not exactly one).
QORIDAKLightSet_var OnlySet(QORIDAKList* loaded) {
  if (!loaded || loaded->Count() != 1) return nullptr;
  QORIDAKComponent_var item;
  if (FAILED(loaded->Item(0, item.Out()))) return nullptr;
  return QORQuery<QORIDAKLightSet>(item.get());
}

struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};

class QORRandomRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    setenv("QORDX_NOT_EXPORTED_KOV_LAYER", std::to_string(QORTestRandomModel::kFilteredLayer).c_str(), 1);
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
  }
  void TearDown() override {
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
    for (const char* road : {"compressed", "plain", "handler", "old"}) {
      std::error_code ignored;
      std::filesystem::remove(PathOf(road), ignored);
    }
    unsetenv("QORDX_NOT_EXPORTED_KOV_LAYER");
  }

  // Compares the set loaded by one road with the model; a failure names the seed and the road.
  void Expect(const QORTestRandomModel& model, QORTestModelForm form, QORIDAKList* loaded, std::uint64_t seed,
              const char* road) {
    const QORIDAKLightSet_var set = OnlySet(loaded);
    ASSERT_TRUE(set) << "seed " << seed << ", " << road << ": the document did not load as one set";
    QORTestModelComparison comparison(model, form, set);
    const std::vector<std::string> differences = comparison.Differences();
    for (const auto& [reading, count] : comparison.Compared()) compared[reading] += count;
    std::string shown;
    for (std::size_t i = 0; i < differences.size() && i < 12; ++i) shown += "\n  " + differences[i];
    EXPECT_TRUE(differences.empty()) << "seed " << seed << ", " << road << ": " << differences.size() << " differences"
                                     << shown;
  }

  // A lightweight document holding the annotation container of a version, saved at `path`; `fill`
  // writes into the container.
  template <class Fill>
  static void SaveDocument(const std::string& path, std::uint32_t version, Fill fill) {
    auto document = QORMake<QORLightweightDocument>();
    auto container = QORTestAnnotationContainerOf(document.get(), version);
    ASSERT_TRUE(container);
    fill(*container);
    container.reset();
    ASSERT_EQ(document->SaveToFile(path), S_OK);
  }

  void RoundTrip(std::uint64_t seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    QORTestRandomModel model(seed);
    for (int kind = 0; kind < QORTestKindCount; ++kind)
      for (const QORTestModelEntry& entry : model.Gathered(kind)) {
        ++gathered[QORTestKindName(kind)];
        if (entry.filtered) ++gathered["filtered"];
        if (entry.unreadable) ++gathered["unreadable"];
        if (entry.noAlias) ++gathered["without alias"];
      }
    if (model.SetObjects().size() > 1) ++gathered["several sets"];
    QORIDAKList_var sets = model.Sets();

    // Mode 0: the compressed stream with its version.
    {
      const std::string path = PathOf("compressed");
      ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndSave(sets, path)) << "seed " << seed;
      QORIDAKList_var loaded;
      ASSERT_NO_FATAL_FAILURE(QORTestLoadFromFile(path, kDocumentName, loaded)) << "seed " << seed;
      Expect(model, QORTestModelForm::Current, loaded, seed, "compressed stream");
    }
    // Mode 2: the plain stream of a document of the plain-stream version.
    {
      QORDAKLightServices services;
      int version = 0;
      QORUnicodeString text;
      ASSERT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, version, text, nullptr, nullptr, nullptr), S_OK)
          << "seed " << seed;
      const std::string path = PathOf("plain");
      ASSERT_NO_FATAL_FAILURE(SaveDocument(
          path, 51500, [&](QORQVRContainer& container) { QORTestPutPlainStream(container, text.ConvertToUTF8()); }));
      QORIDAKList_var loaded;
      ASSERT_NO_FATAL_FAILURE(QORTestLoadFromFile(path, kDocumentName, loaded)) << "seed " << seed;
      Expect(model, QORTestModelForm::Current, loaded, seed, "plain stream");
    }
    // Mode 1: the Base64 text a product's light-model handler keeps, for a document without an
    // annotation container.
    {
      QORDAKLightServices services;
      int version = 0;
      QORUnicodeString text;
      ASSERT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLBase64, version, text, nullptr, nullptr, nullptr),
                S_OK)
          << "seed " << seed;
      const std::string path = PathOf("handler");
      auto document = QORMake<QORLightweightDocument>();
      ASSERT_EQ(document->SaveToFile(path), S_OK);
      QORIDAKList_var loaded;
      ASSERT_NO_FATAL_FAILURE(QORTestLoadFromFile(path, kDocumentName, loaded, text)) << "seed " << seed;
      Expect(model, QORTestModelForm::Current, loaded, seed, "handler's Base64 text");
    }
    // The old light-model XML in the model container, read as the plain stream.
    {
      const std::string path = PathOf("old");
      std::array<std::unique_ptr<QORRepList>, 8> lists;
      std::array<QORRepList*, 8> raw{};
      for (std::size_t k = 0; k < lists.size(); ++k) raw[k] = (lists[k] = std::make_unique<QORRepList>()).get();
      HRESULT generated = E_FAIL;
      ASSERT_NO_FATAL_FAILURE(SaveDocument(path, 0, [&](QORQVRContainer& container) {
        container.CreateChildContainer("QORDAKModelCont");
        QORDAKLightServices services;
        generated = services.GenerateKOVLightModel(sets, &container, model.FirstSet(), &raw[0], &raw[1], &raw[2],
                                                   &raw[3], &raw[4], &raw[5], &raw[6], &raw[7]);
      }));
      // What was made for the generation is ended; the rest are the model's own.
      for (std::size_t k = 0; k < lists.size(); ++k)
        if (raw[k] != lists[k].get()) lists[k].reset(raw[k]);
      for (std::size_t k : {0u, 1u, 3u, 4u, 5u}) QORDAKLightServicesTestAccess::ReleaseList(raw[k]);
      ASSERT_EQ(generated, S_OK) << "seed " << seed;
      QORTestEnvironmentVariable plainStream("ANNOTATIONS_NO_QVR_ZIPPED", "1");
      QORIDAKList_var loaded;
      ASSERT_NO_FATAL_FAILURE(QORTestLoadFromFile(path, kDocumentName, loaded)) << "seed " << seed;
      Expect(model, QORTestModelForm::Old, loaded, seed, "old document");
    }
  }

  std::map<std::string, int> gathered;
  std::map<std::string, int> compared;
};

TEST_F(QORRandomRoundTrip, EveryGeneratedDocumentLoadsWithEveryValueAndLink) {
  QORTestLogCapture quiet;  // the models hold objects whose reads fail, which the writers report
  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
    RoundTrip(seed);
    if (HasFatalFailure()) return;
  }
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("seconds", std::to_string(seconds));
  std::printf("%d seeds in %.2f s\n", kSeeds, seconds);
  // The seeds met every kind of object and every way of being left out, and every reading met
  // objects it applies to.
  for (const char* what : {"annotation", "frame", "view", "ttrs", "geometry", "capture", "filtered", "unreadable",
                           "without alias", "several sets"})
    EXPECT_GT(gathered[what], 0) << what;
  for (const std::string& reading : QORTestModelComparison::ReadingNames()) EXPECT_GT(compared[reading], 0) << reading;
  for (const char* reading : {"tolerance value", "zone type", "projected zone", "limits", "free state", "text",
                              "flag note texts", "frame labels", "URLs", "datum reference frame"})
    EXPECT_GT(compared[reading], 0) << reading;
}

// The generator makes the same model of a seed every time, and other models of other seeds.
TEST_F(QORRandomRoundTrip, ASeedIsOneModel) {
  const auto describe = [](std::uint64_t seed) {
    QORTestRandomModel model(seed);
    std::string out;
    for (int kind = 0; kind < QORTestKindCount; ++kind)
      for (const QORTestModelEntry& entry : model.Gathered(kind))
        out += std::string(QORTestKindName(kind)) + " " + entry.name + " " + entry.uuid + " " +
               std::to_string(entry.status) + (entry.filtered ? " filtered" : "") +
               (entry.unreadable ? " unreadable" : "") + "\n";
    return out;
  };
  EXPECT_EQ(describe(7), describe(7));
  EXPECT_NE(describe(7), describe(8));
}

}  // namespace
