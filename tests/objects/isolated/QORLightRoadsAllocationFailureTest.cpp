// Whole roads of the module with memory running out: each road is driven with its n-th allocation
// refused, for n = 1, 2, ... until a run in which the refused allocation no longer comes. Every run
// must answer a failure or succeed, let no exception out, leave nothing allocated once what it
// handed out is released, and leave the model it read as it was.
//
// Long roads are not driven at every n: every n up to kEveryAllocationUpTo, then the first
// allocation of every allocation site not met before (a site is the call stack that allocates,
// found in one whole run), then every kStride-th allocation. So every site is refused at least once.
#include <execinfo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightContainer.h"
#include "QORDAKLightServices.h"
#include "QORIDAKBasicDim.h"
#include "QORIDAKComponent.h"
#include "QORIDAKDatumSimple.h"
#include "QORIDAKDimensionLimits.h"
#include "QORIDAKLightModel.h"
#include "QORIDAKLightModelFactoryAdvanced.h"
#include "QORIDAKLightObject.h"
#include "QORIDAKLightSet.h"
#include "QORIDAKList.h"
#include "QORIDAKNoa.h"
#include "QORIDAKRoughness.h"
#include "QORIDAKSemanticValidity.h"
#include "QORIDAKShiftedProfileTolerance.h"
#include "QORIDAKText.h"
#include "QORIDAKToleranceZone.h"
#include "QORLightRawList.h"
#include "QORTestAllocationHooks.h"
#include "QORTestGenerationModel.h"
#include "QORTestLightFactory.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"

namespace {

constexpr long kEveryAllocationUpTo = 2000;
constexpr long kStride = 97;

// --- Allocation sites ------------------------------------------------------------------------------

// While a road's refusable part runs in a survey, every allocation records the hash of its call
// stack (frame 0 is the recording itself).
std::vector<std::size_t>* g_sites = nullptr;
bool g_surveying = false;

void RecordAllocationSite() noexcept {
  if (!g_sites || g_sites->size() == g_sites->capacity()) return;
  std::vector<std::size_t>* sites = std::exchange(g_sites, nullptr);  // backtrace must not record
  void* frames[12];
  const int count = backtrace(frames, 12);
  std::size_t hash = 1469598103934665603ull;
  for (int i = 1; i < count; ++i) hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
  sites->push_back(hash);
  g_sites = sites;
}

// The allocation numbers (from 1, counted from the start of the refusable part) that a driven road
// refuses, chosen from one whole run.
class QORTestRefusals {
 public:
  // `run` makes one whole run of the road.
  explicit QORTestRefusals(const std::function<void()>& run) {
    // backtrace() loads what it needs on its first call: done before anything is recorded.
    void* warm[2];
    backtrace(warm, 2);
    m_sites.reserve(1 << 20);
    current = this;
    g_surveying = true;
    run();
    g_surveying = false;
    current = nullptr;
    std::set<std::size_t> met;
    for (std::size_t k = 0; k < m_sites.size(); ++k) {
      const long n = static_cast<long>(k) + 1;
      const bool newSite = met.insert(m_sites[k]).second;
      if (n <= kEveryAllocationUpTo || newSite || n % kStride == 0) m_numbers.push_back(n);
    }
    // One past the end: the road then runs whole, which ends the drive.
    m_numbers.push_back(Total() + 1);
  }

  const std::vector<long>& Numbers() const noexcept { return m_numbers; }
  long Total() const noexcept { return static_cast<long>(m_sites.size()); }
  std::vector<std::size_t>& Sites() noexcept { return m_sites; }

  static QORTestRefusals* current;

 private:
  std::vector<std::size_t> m_sites;
  std::vector<long> m_numbers;
};
QORTestRefusals* QORTestRefusals::current = nullptr;

// What one run of a road answered.
struct QORTestRoadRun {
  HRESULT hr = E_UNEXPECTED;
  // The road's output, in a canonical text (compared with that of a whole run where it succeeded).
  std::string output;
};

// Drives a road: `run(n)` runs it with allocation n refused (0: none refused) and gives what it
// answered; every object it makes is gone when it returns. Checks each run, and answers how many
// runs were made and how many answered a failure.
struct QORTestDrive {
  int runs = 0;
  int failures = 0;
  int successesThatDiffer = 0;
};

QORTestDrive DriveRefusing(const char* road, const std::function<QORTestRoadRun(long)>& run) {
  SCOPED_TRACE(road);
  QORTestDrive drive;
  // A whole run first: what is made once for good (metaclasses, the dictionary's answers, catalogs,
  // the last report's text) is made.
  const QORTestRoadRun whole = run(0);
  EXPECT_EQ(whole.hr, S_OK);
  {
    QORTestLogCapture log;
    QOR_REPORT_POINTER();
  }
  const QORTestRefusals refusals([&] { run(0); });
  EXPECT_GT(refusals.Total(), 0);
  for (long n : refusals.Numbers()) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(refusals.Total()));
    const long liveBefore = g_live;
    bool escaped = false;
    HRESULT hr = E_UNEXPECTED;
    bool sameOutput = false;
    try {
      const QORTestRoadRun result = run(n);
      hr = result.hr;
      sameOutput = result.output == whole.output;
    } catch (...) {
      escaped = true;
    }
    EXPECT_FALSE(escaped) << "an exception left the road";
    EXPECT_EQ(g_live, liveBefore) << "what the road made outlived it";
    ++drive.runs;
    if (FAILED(hr)) {
      ++drive.failures;
    } else {
      EXPECT_EQ(hr, S_OK);
      if (!sameOutput) ++drive.successesThatDiffer;
    }
    if (n > refusals.Total()) {
      EXPECT_EQ(hr, S_OK) << "with every allocation granted the road succeeds";
      EXPECT_TRUE(sameOutput);
    }
    if (testing::Test::HasFailure()) break;
  }
  EXPECT_GT(drive.failures, 0) << "memory that runs out fails the road";
  std::printf("[ road     ] %s: %ld allocations, %d runs, %d failures, %d successes with another output\n", road,
              refusals.Total(), drive.runs, drive.failures, drive.successesThatDiffer);
  return drive;
}

// Runs the refusable part of a road with its n-th allocation refused (none for 0); in a survey,
// records where each of its allocations comes from.
template <class Call>
auto Refusing(long n, Call call) {
  if (n > 0) FailAllocationNumber(n);
  if (g_surveying && QORTestRefusals::current) {
    g_sites = &QORTestRefusals::current->Sites();
    g_onAllocation = &RecordAllocationSite;
  }
  struct Stop {
    ~Stop() {
      StopFailing();
      g_onAllocation = nullptr;
      g_sites = nullptr;
    }
  } stop;
  return call();
}

struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};

// --- Generation ------------------------------------------------------------------------------------

QORTestRoadRun Generate(QORDAKXMLMode mode, long n) {
  QORTestRoadRun result;
  QORTestLogCapture log;
  QORTestGenerationModel model;
  const QORIDAKList_var sets = model.BothSets();
  const std::string before = model.Describe();
  int version = 0;
  QORUnicodeString text;
  char* buffer = nullptr;
  int length = 0;
  int compressedLength = 0;
  result.hr = Refusing(n, [&] {
    QORDAKLightServices services;
    return services.GenerateXmlKOVLightModel(sets, mode, version, text, &buffer, &length, &compressedLength);
  });
  const std::unique_ptr<char, FreeBuffer> held(buffer);
  EXPECT_EQ(model.Describe(), before) << "the full model is left as it was";
  if (SUCCEEDED(result.hr)) {
    result.output = text.ConvertToUTF8();
    if (mode == QORDAKXMLCompressed) {
      EXPECT_TRUE(held) << "a compressed generation hands out its buffer";
      if (held) result.output.assign(held.get(), static_cast<std::size_t>(compressedLength));
    }
  } else {
    EXPECT_FALSE(held) << "a failed generation hands out no buffer";
  }
  return result;
}

QORTestRoadRun GenerateOldFormat(long n) {
  QORTestRoadRun result;
  QORTestLogCapture log;
  QORTestGenerationModel model;
  model.set1->SetLightweightSaveFlag(1);
  model.set2->SetLightweightSaveFlag(1);
  const QORIDAKList_var sets = model.BothSets();
  const std::string before = model.Describe();
  QORQVRContainer target("G1G2_HBQ", std::make_shared<QORQVRContainerData>());
  target.CreateChildContainer("QORDAKModelCont");
  std::vector<std::unique_ptr<QORRepList>> callers;
  QORRepList* lists[8] = {};
  for (int k = 0; k < 5; ++k) lists[k] = callers.emplace_back(std::make_unique<QORRepList>()).get();
  result.hr = Refusing(n, [&] {
    QORDAKLightServices services;
    return services.GenerateKOVLightModel(sets, &target, static_cast<QORIKOVSet*>(model.set1.get()), &lists[0],
                                          &lists[1], &lists[2], &lists[3], &lists[4], &lists[5], &lists[6],
                                          &lists[7]);
  });
  // The lists made for the caller are the caller's; their representations without a model
  // identificator were made for the caller to end (lists 1, 2, 4, 5 and 6).
  for (int k = 5; k < 8; ++k)
    if (lists[k]) callers.emplace_back(lists[k]);
  for (int k : {0, 1, 3, 4, 5})
    for (QORRep* rep : lists[k] ? *lists[k] : QORRepList())
      if (rep && (!rep->GetIdentificator() || rep->GetIdentificator()->GetIntId() == 0)) rep->Destroy();
  EXPECT_EQ(model.Describe(), before) << "the full model is left as it was";
  if (SUCCEEDED(result.hr)) {
    QORStreamer* streamer = target.GetChildContainer("QORDAKModelCont")->GetStreamer();
    result.output.assign(streamer->Bytes().begin(), streamer->Bytes().end());
  }
  return result;
}

// --- The roads --------------------------------------------------------------------------------------

struct RoadCase {
  const char* name;
  QORTestRoadRun (*run)(long n);
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

const RoadCase kRoads[] = {
    {"GenerationCompressed", [](long n) { return Generate(QORDAKXMLCompressed, n); }},
    {"GenerationBase64", [](long n) { return Generate(QORDAKXMLBase64, n); }},
    {"GenerationPlain", [](long n) { return Generate(QORDAKXMLPlain, n); }},
    {"GenerationOldFormat", &GenerateOldFormat},
};

class QORLightRoadsAllocationFailure : public testing::TestWithParam<RoadCase> {};

TEST_P(QORLightRoadsAllocationFailure, EachRefusedAllocationGivesAFailureOrASuccessAndLeavesNothingBehind) {
  DriveRefusing(GetParam().name, GetParam().run);
}

INSTANTIATE_TEST_SUITE_P(Roads, QORLightRoadsAllocationFailure, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<RoadCase>& road) { return std::string(road.param.name); });

}  // namespace
