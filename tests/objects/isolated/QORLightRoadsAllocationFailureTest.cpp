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
#include <link.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightServices.h"
#include "QORTestAllocationHooks.h"
#include "QORTestGenerationModel.h"
#include "QORTestLightFactory.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKBasicDim.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKNoa.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKSemanticValidity.h"
#include "annotations/QORIDAKShiftedProfileTolerance.h"
#include "annotations/QORIDAKText.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightModelFactoryAdvanced.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "lightparser/QORDAKLightParserUtil.h"

namespace {

constexpr long kEveryAllocationUpTo = 2000;
constexpr long kStride = 97;

// --- What is driven -------------------------------------------------------------------------------

// Allocations that Xerces-C makes for itself are not refused: its reader's constructors leave what
// they had made when one of their allocations fails. That is the library's own, and no call of
// ours can give it back; what our code does when a read stops for memory (Xerces' exception) is
// the same as for any other exception, which the parse roads reach through our own allocations.
struct QORTestAddressRange {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
};

// Where the Xerces-C library is loaded, found once.
QORTestAddressRange XercesRange() {
  static const QORTestAddressRange range = [] {
    QORTestAddressRange found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
          if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libxerces")) return 0;
          auto* r = static_cast<QORTestAddressRange*>(data);
          for (int i = 0; i < info->dlpi_phnum; ++i) {
            if (info->dlpi_phdr[i].p_type != PT_LOAD) continue;
            const std::uintptr_t start = info->dlpi_addr + info->dlpi_phdr[i].p_vaddr;
            const std::uintptr_t stop = start + info->dlpi_phdr[i].p_memsz;
            if (!r->begin || start < r->begin) r->begin = start;
            if (stop > r->end) r->end = stop;
          }
          return 1;
        },
        &found);
    return found;
  }();
  return range;
}

bool FromXerces(void* caller) noexcept {
  static const QORTestAddressRange range = XercesRange();
  const auto address = reinterpret_cast<std::uintptr_t>(caller);
  return address >= range.begin && address < range.end;
}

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
// answered; every object it makes is gone when it returns. A run that succeeds gives what a whole
// run gives: memory that ran out is never a success with something left out.
struct QORTestDrive {
  int runs = 0;
  int failures = 0;
};

QORTestDrive DriveRefusing(const char* road, const std::function<QORTestRoadRun(long)>& run) {
  SCOPED_TRACE(road);
  g_spared = &FromXerces;
  struct Unspare {
    ~Unspare() { g_spared = nullptr; }
  } unspare;
  QORTestDrive drive;
  // A whole run first: what is made once for good (metaclasses, the dictionary's answers, catalogs,
  // the last report's text) is made.
  const QORTestRoadRun whole = run(0);
  EXPECT_EQ(whole.hr, S_OK);
  EXPECT_FALSE(whole.output.empty());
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
      EXPECT_TRUE(sameOutput) << "a road that succeeds gives all it gives with the memory it wants";
    }
    if (n > refusals.Total()) {
      EXPECT_EQ(hr, S_OK) << "with every allocation granted the road succeeds";
    }
    if (testing::Test::HasFailure()) break;
  }
  EXPECT_GT(drive.failures, 0) << "memory that runs out fails the road";
  std::printf("[ road     ] %s: %ld allocations, %d runs, %d failures\n", road, refusals.Total(), drive.runs,
              drive.failures);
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
                                          &lists[1], &lists[2], &lists[3], &lists[4], &lists[5], &lists[6], &lists[7]);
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

// --- Loading -----------------------------------------------------------------------------------------

// The stored forms of the model of the generation roads, made once with all the memory wanted.
struct QORTestStoredForms {
  std::vector<std::uint8_t> compressed;  // the container's own stream: version block, then data
  std::string plain;                     // the light-model text
  int version = 0;
};

const QORTestStoredForms& StoredForms() {
  static const QORTestStoredForms forms = [] {
    QORTestStoredForms made;
    QORTestLogCapture log;
    QORTestGenerationModel model;
    const QORIDAKList_var sets = model.BothSets();
    QORDAKLightServices services;
    QORUnicodeString text;
    char* buffer = nullptr;
    int length = 0;
    int compressedLength = 0;
    EXPECT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLCompressed, made.version, text, &buffer, &length,
                                                &compressedLength),
              S_OK);
    const std::unique_ptr<char, FreeBuffer> held(buffer);
    QORStreamer streamer;
    EXPECT_EQ(QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(held.get(), length, compressedLength,
                                                                                 made.version, &streamer),
              S_OK);
    made.compressed = streamer.Bytes();
    EXPECT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, made.version, text, nullptr, nullptr, nullptr),
              S_OK);
    made.plain = text.ConvertToUTF8();
    return made;
  }();
  return forms;
}

// A legacy document: records of values, with links, as hexadecimal text.
std::string LegacyDocument() {
  const auto I = [](int value) { return "<A T=\"I\" V=\"" + std::to_string(value) + "\"/>"; };
  const auto D = [](const char* value) { return std::string("<A T=\"D\" V=\"") + value + "\"/>"; };
  const auto S = [](const char* value) { return std::string("<A T=\"S\" V=\"") + value + "\"/>"; };
  const auto R = [](const std::string& values) { return "<R>" + values + "</R>"; };
  const auto E = [](const char* tag, const std::string& content) {
    return std::string("<") + tag + ">" + content + "</" + tag + ">";
  };
  const std::string body =
      E("AnnotationSet", S("Set1") + S("ISO") + I(3) + I(70000) + S("set-uuid")) +
      E("Annotation", R(I(7) + D("0.25") + S("Flatness.1") + I(1) + I(0) + I(0) + I(2) + S("u1") + S("attr1")) +
                          R(I(0x10000 + 12) + I(2) + S("Datum.A") + I(2) + I(1) + I(4) + I(0) + S("u2") + S("attr2"))) +
      E("View", R(I(1) + S("Front") + I(1) + S("v1"))) + E("TTRSRoot", R(S("TTRS.1") + I(1))) +
      E("ReferenceFrame", R(S("RF.1") + I(1) + S("A|B") + S("rf1"))) +
      E("CaptureRoot", R(I(1) + I(1) + I(1) + S("Capture.1") + S("c1"))) +
      E("Links", E("TId", I(1)) + E("TId", I(1)) + E("DAKId", I(1) + I(2)) + E("Mt", S("0;0;1;1;0;0") + S("1;2;3")) +
                     E("GId", S("12;0;7;0")) + E("DaId", I(2)) + E("RefTI", I(1)) + E("IdDAK", I(1)) +
                     E("IdView", I(1)) + E("Cam", S("1;2;3") + S("0;0;-1") + S("0;1;0") + S("4;5;6") + I(1)));
  const std::string xml = "<Legacy Ver=\"51200\">" + body + "</Legacy>";
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : xml) {
    text += digits[c >> 4];
    text += digits[c & 0x0F];
  }
  return text;
}

enum class QORTestStoredForm { Compressed, Plain, Legacy };

// A canonical text of a light set: each object of each kind, with its type, name, UUId and, for an
// annotation, its attribute string.
std::string DescribeLightSet(QORIDAKLightSet* set) {
  std::string out;
  using Read = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);
  const std::pair<const char*, Read> kinds[] = {
      {"annotation", &QORIDAKLightSet::GetDAKList}, {"view", &QORIDAKLightSet::GetViewList},
      {"ttrs", &QORIDAKLightSet::GetTTRSList},      {"frame", &QORIDAKLightSet::GetRefFrameList},
      {"cg", &QORIDAKLightSet::GetCGList},          {"capture", &QORIDAKLightSet::GetCaptureList}};
  for (const auto& [kind, read] : kinds) {
    const QORLightRawList* items = nullptr;
    (set->*read)(&items);
    for (int i = 0; items && i < items->Count(); ++i) {
      auto light = QORQuery<QORIDAKLightObject>(items->Item(i));
      unsigned short type = 0;
      QORUnicodeString name, uuid;
      if (light) {
        light->GetType(&type);
        light->GetName(name);
        light->GetUUId(uuid);
      }
      out += std::string(kind) + " " + std::to_string(type) + " " + name.ConvertToUTF8() + " " + uuid.ConvertToUTF8();
      if (auto annotation = QORQuery<QORIDAKLightModel>(items->Item(i))) {
        QORUnicodeString attributes;
        annotation->GetAttributes(attributes);
        out += " [" + attributes.ConvertToUTF8() + "]";
      }
      out += "\n";
    }
  }
  return out;
}

// One load of the stored form through GetDAKLightModel, for one instance of the document in a
// product structure. The road succeeds when the instance got its set.
QORTestRoadRun Load(QORTestStoredForm form, long n) {
  QORTestRoadRun result;
  QORTestLogCapture log;
  QORLightweightDocument_var document = QORTestNamedDocument("Part1.qvr");
  {
    const std::uint32_t version = form == QORTestStoredForm::Compressed ? 51700u
                                  : form == QORTestStoredForm::Plain    ? 51500u
                                                                        : 51200u;
    auto container = QORTestAnnotationContainerOf(document.get(), version);
    if (form == QORTestStoredForm::Compressed) container->GetStreamer()->SetBytes(StoredForms().compressed);
    if (form == QORTestStoredForm::Plain) QORTestPutPlainStream(*container, StoredForms().plain);
    if (form == QORTestStoredForm::Legacy) QORTestPutPlainStream(*container, LegacyDocument());
  }
  const QORTestCurrentEditor editor(true);
  auto instance = QORMake<QORTestInstance>();
  QORRawCollPV instances;
  instances.Append(static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(instance.get())));
  QORListValQORUnicodeString names;
  names.Append(QORUnicodeString("Part1.qvr"));
  QORIDAKList_var list;
  EXPECT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  const HRESULT hr = Refusing(n, [&] {
    QORDAKLightServices services;
    QORIDAKList* raw = list.get();
    return services.GetDAKLightModel(document, &raw, 1, &instances, &names);
  });
  EXPECT_TRUE(SUCCEEDED(hr) || hr == E_FAIL) << "the load's own failure, or success";
  // A set in the list has its instance taken out of the lists; one without keeps it there.
  EXPECT_EQ(instances.Size() + list->Count(), 1);
  EXPECT_EQ(names.Size(), instances.Size());
  result.hr = SUCCEEDED(hr) && list->Count() == 1 ? S_OK : E_FAIL;
  for (int i = 0; i < list->Count(); ++i) {
    QORIDAKComponent_var item;
    list->Item(i, item.Out());
    if (auto set = QORQuery<QORIDAKLightSet>(item.get())) {
      result.output += DescribeLightSet(set);
      set->Reset();
    }
  }
  instance->held = nullptr;
  return result;
}

// --- The annotation values decoded from attribute strings ------------------------------------------

// The type and attribute string of every annotation of the stored model.
std::vector<std::pair<unsigned short, QORUnicodeString>> StoredAnnotations() {
  static const std::vector<std::pair<unsigned short, QORUnicodeString>> annotations = [] {
    std::vector<std::pair<unsigned short, QORUnicodeString>> found;
    QORTestLogCapture log;
    QORDAKLightParserUtil parser;
    QORUnicodeString text(StoredForms().plain.c_str());
    QORIDAKLightSet* raw = nullptr;
    EXPECT_EQ(parser.GenerateLightModelFromBase(text, nullptr, raw, 0, nullptr, 0, 0), S_OK);
    auto set = QORIDAKLightSet_var::Adopt(raw);
    const QORLightRawList* items = nullptr;
    if (set) set->GetDAKList(&items);
    for (int i = 0; items && i < items->Count(); ++i) {
      unsigned short type = 0;
      QORUnicodeString attributes;
      QORQuery<QORIDAKLightObject>(items->Item(i))->GetType(&type);
      QORQuery<QORIDAKLightModel>(items->Item(i))->GetAttributes(attributes);
      found.emplace_back(type, attributes);
    }
    if (set) set->Reset();
    // One more of each kind of value that the model does not hold.
    found.emplace_back(5, QORUnicodeString(u"1^2^A;1;1#x&u1"));
    found.emplace_back(1, QORUnicodeString(u"Hello#x&Second#x&u1"));
    found.emplace_back(12, QORUnicodeString(u"0;0;25;Max#x&$)#x&u1"));
    return found;
  }();
  return annotations;
}

// A wide text handed out, freed; "-" for none.
std::string Taken(char16_t* text) {
  if (!text) return "-";
  std::string out = QORUnicodeString(text).ConvertToUTF8();
  std::free(text);
  return out;
}

// Light annotations with those attribute strings, asked for their values through the type
// interfaces: the road fails when an interface is not answered or a value cannot be read.
QORTestRoadRun Decode(long n) {
  QORTestRoadRun result;
  QORTestLogCapture log;
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  EXPECT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  std::vector<QORBaseUnknown_var> annotations;
  for (const auto& [type, attributes] : StoredAnnotations()) {
    QORIDAKLightModel_var model;
    EXPECT_EQ(container->CreateLightModel(model.Out(), set), S_OK);
    QORQuery<QORIDAKLightObject>(model.get())->SetType(type);
    model->SetAttributes(attributes);
    annotations.emplace_back(model.get());
  }
  // What each annotation answered, kept without allocating while allocations are refused.
  struct Answers {
    double value = 0;
    int zoneType = 0;
    char16_t* label = nullptr;
    char16_t* dimension = nullptr;
    char16_t* note = nullptr;
    double* vector = nullptr;
    QORUnicodeString standard;
    QORIDAKList_var dims;
  };
  std::vector<Answers> answers(annotations.size());
  result.hr = Refusing(n, [&] {
    HRESULT hr = S_OK;
    const auto keep = [&hr](HRESULT answered) {
      if (FAILED(answered)) hr = answered;
    };
    for (std::size_t k = 0; k < annotations.size(); ++k) {
      QORBaseUnknown* annotation = annotations[k].get();
      Answers& a = answers[k];
      auto zone = QORQuery<QORIDAKToleranceZone>(annotation);
      auto datum = QORQuery<QORIDAKDatumSimple>(annotation);
      auto limits = QORQuery<QORIDAKDimensionLimits>(annotation);
      auto text = QORQuery<QORIDAKText>(annotation);
      auto shifted = QORQuery<QORIDAKShiftedProfileTolerance>(annotation);
      auto basic = QORQuery<QORIDAKAssociatedBasicDim>(annotation);
      if (!zone || !datum || !limits || !text || !shifted || !basic) return E_NOINTERFACE;
      keep(zone->GetValue(&a.value, 0));
      keep(zone->GetZoneType(&a.zoneType));
      keep(datum->GetLabel(&a.label));
      keep(limits->GetDimensionText(&a.dimension));
      keep(limits->GetStandardName(&a.standard));
      keep(text->GetText(&a.note));
      keep(shifted->GetShiftVectorA(&a.vector));
      keep(basic->GetBasicDims(a.dims.Out()));
    }
    return hr;
  });
  for (Answers& a : answers) {
    result.output += std::to_string(a.value) + " " + std::to_string(a.zoneType) + " " + Taken(a.label) + " " +
                     Taken(a.dimension) + " " + a.standard.ConvertToUTF8() + " " + Taken(a.note) + " " +
                     (a.vector ? std::to_string(a.vector[0]) : std::string("-")) + " " +
                     std::to_string(a.dims ? a.dims->Count() : -1) + "\n";
    std::free(a.vector);
  }
  answers.clear();
  annotations.clear();
  set->Reset();
  return result;
}

// --- A light model built through the light-model factory -------------------------------------------

QORTestRoadRun BuildThroughFactory(long n) {
  QORTestRoadRun result;
  QORTestLogCapture log;
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  EXPECT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  // Everything the calls are given is made before allocations are refused.
  QORTestObjectDescription tolerance;
  tolerance.tolerance = 0.05;
  tolerance.alias = QORUnicodeString(u"Flatness.1");
  QORTestObjectDescription datum;
  datum.text = QORUnicodeString(u"A");
  datum.alias = QORUnicodeString(u"Datum.1");
  QORTestObjectDescription note;
  note.text = QORUnicodeString(u"A note");
  const QORTestIntLists paths({{1, 2, 3}, {4}});
  struct Row {
    const IID* family;
    const IID* type;
    const QORTestObjectDescription* description;
    const QORRawCollPV* paths;
  };
  const QORTestObjectDescription none;
  const Row rows[] = {{&IID_QORIDAKForm, &IID_QORIDAKFlatness, &tolerance, paths.get()},
                      {&IID_QORIDAKDatum, &IID_QORIDAKDatumSimple, &datum, nullptr},
                      {&IID_QORIDAKNonSemantic, &IID_QORIDAKText, &note, nullptr},
                      {&IID_QORIDAKView, &IID_QORIDAKView, &none, nullptr},
                      {&IID_QORIDAKNonSemantic, &IID_QORIDAKCapture, &none, nullptr}};
  std::vector<QORBaseUnknown_var> made(std::size(rows));
  result.hr = Refusing(n, [&] {
    auto factory = QORQuery<QORIDAKLightModelFactoryAdvanced>(container.get());
    if (!factory) return E_NOINTERFACE;
    for (std::size_t k = 0; k < std::size(rows); ++k) {
      const QORTestObjectDescription& d = *rows[k].description;
      QORBaseUnknown* out = nullptr;
      const HRESULT hr = factory->CreateDAKLightObject(
          set.get(), &out, rows[k].family, rows[k].type, QORRep::CreateRep(), rows[k].paths, d.linked,
          d.alias ? &*d.alias : nullptr, d.text ? &*d.text : nullptr, d.noaName ? &*d.noaName : nullptr,
          d.tolerance ? &*d.tolerance : nullptr, d.cameraOrProfile, d.plane ? &*d.plane : nullptr, d.hidden, d.visible,
          d.geometries, d.gdtPlanes);
      made[k] = QORBaseUnknown_var::Adopt(out);
      // An object is handed out exactly when the call succeeds.
      if (SUCCEEDED(hr) != static_cast<bool>(out)) return E_UNEXPECTED;
      if (FAILED(hr)) return hr;
    }
    return S_OK;
  });
  EXPECT_NE(result.hr, E_UNEXPECTED) << "an object is handed out exactly when the call succeeds";
  made.clear();
  if (SUCCEEDED(result.hr)) result.output = DescribeLightSet(set);
  set->Reset();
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
    {"LoadCompressedDocument", [](long n) { return Load(QORTestStoredForm::Compressed, n); }},
    {"LoadPlainDocument", [](long n) { return Load(QORTestStoredForm::Plain, n); }},
    {"LoadLegacyDocument", [](long n) { return Load(QORTestStoredForm::Legacy, n); }},
    {"DecodeAttributeStrings", &Decode},
    {"BuildThroughTheFactory", &BuildThroughFactory},
};

class QORLightRoadsAllocationFailure : public testing::TestWithParam<RoadCase> {};

TEST_P(QORLightRoadsAllocationFailure, EachRefusedAllocationGivesAFailureOrASuccessAndLeavesNothingBehind) {
  DriveRefusing(GetParam().name, GetParam().run);
}

INSTANTIATE_TEST_SUITE_P(Roads, QORLightRoadsAllocationFailure, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<RoadCase>& road) { return std::string(road.param.name); });

}  // namespace
