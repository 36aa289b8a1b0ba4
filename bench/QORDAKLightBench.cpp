// Benchmarks of the main job on models of mixed annotation families, N = 100 to 100,000:
//   generation in each mode, per annotation, and mode 0 against zlib's compress2 at level 9 of the
//   same UTF-8 bytes alone (the floor of mode 0);
//   loading (inflate, parse, build the light objects) against a bare Xerces-C SAX2 scan of the same
//   text plus uncompress;
//   peak memory of a generation and of a load against the size of the XML text, each peak taken
//   in a fresh process of its own;
//   time per annotation at 100,000 against 1,000.
// Each ratio is printed on a line of its own after the benchmarks.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightServices.h"
#include "QORDAKXMLMode.h"
#include "QORSampleModel.h"
#include "visualization/QORLightweightDocument.h"

namespace {

constexpr int kSizes[] = {100, 1000, 10000, 100000};

struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};

// One model per size, built once, with its generated forms.
struct Fixture {
  std::unique_ptr<QORSampleModel> model;
  QORIDAKList_var sets;
  std::string utf8;        // the plain text as UTF-8 bytes
  std::string compressed;  // mode 0's buffer
  int length = 0;
  int version = 0;
  QORLightweightDocument_var document;  // the stream stored in its annotation container
};

// The models, made on first need and ended before main returns (not at exit, after the
// framework's own registries).
std::map<int, std::unique_ptr<Fixture>>& Fixtures() {
  static std::map<int, std::unique_ptr<Fixture>> fixtures;
  return fixtures;
}

Fixture& FixtureOf(int n) {
  auto& slot = Fixtures()[n];
  if (slot) return *slot;
  slot = std::make_unique<Fixture>();
  Fixture& f = *slot;
  f.model = QORSampleModel::MakeMixed(n);
  f.sets = f.model->Sets();
  QORDAKLightServices services;
  QORUnicodeString text;
  services.GenerateXmlKOVLightModel(f.sets, QORDAKXMLPlain, f.version, text, nullptr, nullptr, nullptr);
  f.utf8 = text.ConvertToUTF8();
  char* buffer = nullptr;
  int compressedLength = 0;
  QORUnicodeString unused;
  services.GenerateXmlKOVLightModel(f.sets, QORDAKXMLCompressed, f.version, unused, &buffer, &f.length,
                                    &compressedLength);
  const std::unique_ptr<char, FreeBuffer> held(buffer);
  f.compressed.assign(buffer, static_cast<std::size_t>(compressedLength));
  f.document = QORMake<QORLightweightDocument>();
  std::unique_ptr<QORQVRContainer> container;
  f.document->CreateContainer("G1G2_HBQ", container);
  container->SetVersion(static_cast<std::uint32_t>(f.version));
  QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(buffer, f.length, compressedLength, f.version,
                                                                     container->GetStreamer());
  container->GetStreamer()->SetPosition(0);  // a loader reads from where the streamer stands
  return f;
}

void Generate(const Fixture& f, QORDAKXMLMode mode) {
  QORDAKLightServices services;
  QORUnicodeString text;
  char* buffer = nullptr;
  int version = 0, length = 0, compressedLength = 0;
  services.GenerateXmlKOVLightModel(f.sets, mode, version, text, &buffer, &length, &compressedLength);
  std::free(buffer);
  benchmark::DoNotOptimize(text);
}

int Load(const Fixture& f) {
  QORDAKLightServices services;
  QORIDAKList_var loaded;
  QORCreateQORIDAKList(loaded.Out());
  QORIDAKList* list = loaded.get();
  QORRawCollPV instances;
  QORListValQORUnicodeString names;
  services.GetDAKLightModel(f.document, &list, 1, &instances, &names);
  return loaded->Count();
}

// The reference sides allocate their output as the module does, without filling it first.
void BareScan(const Fixture& f) {
  const auto bytes = std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(f.length));
  uLongf size = static_cast<uLongf>(f.length);
  uncompress(reinterpret_cast<Bytef*>(bytes.get()), &size, reinterpret_cast<const Bytef*>(f.compressed.data()),
             static_cast<uLong>(f.compressed.size()));
  using namespace xercesc;
  std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
  DefaultHandler handler;
  reader->setContentHandler(&handler);
  reader->setErrorHandler(&handler);
  MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.get()), size, "bench", false);
  reader->parse(source);
}

void Compress(const Fixture& f) {
  uLongf size = compressBound(static_cast<uLong>(f.utf8.size()));
  const auto out = std::make_unique_for_overwrite<char[]>(size);
  compress2(reinterpret_cast<Bytef*>(out.get()), &size, reinterpret_cast<const Bytef*>(f.utf8.data()),
            static_cast<uLong>(f.utf8.size()), 9);
  benchmark::DoNotOptimize(out.get());
}

void Register(const char* name, void (*run)(const Fixture&, int), int n) {
  auto* b = benchmark::RegisterBenchmark((std::string(name) + "/" + std::to_string(n)).c_str(),
                                         [run, n](benchmark::State& state) {
                                           const Fixture& f = FixtureOf(n);
                                           for (auto _ : state) run(f, n);
                                           state.SetItemsProcessed(state.iterations() * n);
                                         });
  b->Unit(benchmark::kMillisecond)->UseRealTime();
  if (n >= 100000) b->Iterations(1);  // the largest model is measured once
}

// Real time per iteration of each benchmark, by name.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

// Peak memory, each measured in a fresh process of its own (this program run again with --peak),
// so that no page freed by earlier work is reused and hidden: the peak resident size of a process
// that only builds the model (or only reads the stored document), and that of one that then also
// runs one mode-0 generation (or one load). Their difference is what the work adds.
enum class PeakStep { Model, Generation, Document, Load };

constexpr const char* kPeakSteps[] = {"model", "generation", "document", "load"};

// The stored document of size n, written once by the parent for the load processes.
std::string DocumentPath(int n) {
  return "/tmp/QORDAKLightBench-" + std::to_string(getpid()) + "-" + std::to_string(n) + ".qvr";
}

// The peak resident size of this process so far (its own pages only: a process started anew keeps
// none of its parent's), in KiB.
long OwnPeakKilobytes() {
  std::FILE* in = std::fopen("/proc/self/status", "r");
  if (!in) return -1;
  char line[256];
  long peak = -1;
  while (std::fgets(line, sizeof line, in))
    if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atol(line + 6);
  std::fclose(in);
  return peak;
}

// Runs the step in the measuring child; 0 when it succeeded.
int RunPeakStep(PeakStep step, int n, const std::string& path) {
  if (step == PeakStep::Model || step == PeakStep::Generation) {
    const std::unique_ptr<QORSampleModel> model = QORSampleModel::MakeMixed(n);
    const QORIDAKList_var sets = model->Sets();
    if (step == PeakStep::Generation) {
      QORDAKLightServices services;
      QORUnicodeString text;
      char* buffer = nullptr;
      int version = 0, length = 0, compressedLength = 0;
      if (FAILED(services.GenerateXmlKOVLightModel(sets, QORDAKXMLCompressed, version, text, &buffer, &length,
                                                   &compressedLength)))
        return 1;
      std::free(buffer);
    }
    return 0;
  }
  QORLightweightDocument_var document;
  if (FAILED(QORLightweightDocument::LoadFromFile(path, document))) return 1;
  if (step == PeakStep::Load) {
    QORDAKLightServices services;
    QORIDAKList_var loaded;
    QORCreateQORIDAKList(loaded.Out());
    QORIDAKList* list = loaded.get();
    QORRawCollPV instances;
    QORListValQORUnicodeString names;
    services.GetDAKLightModel(document, &list, 1, &instances, &names);
    if (loaded->Count() != 1) return 1;
  }
  return 0;
}

// The peak resident size (KiB) of a fresh process running the step, which it writes to its standard
// output; -1 when the step fails.
long PeakKilobytes(PeakStep step, int n) {
  const std::string arg =
      std::string("--peak=") + kPeakSteps[static_cast<int>(step)] + ":" + std::to_string(n) + ":" + DocumentPath(n);
  char* argv[] = {const_cast<char*>("QORDAKLightBench"), const_cast<char*>(arg.c_str()), nullptr};
  int channel[2];
  if (pipe(channel) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, channel[0]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(channel[1]);
  long peak = -1;
  if (spawned == 0) {
    char text[64] = {};
    std::size_t got = 0;
    for (ssize_t r; got + 1 < sizeof text && (r = read(channel[0], text + got, sizeof text - 1 - got)) > 0;)
      got += static_cast<std::size_t>(r);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) peak = std::atol(text);
  }
  close(channel[0]);
  return peak;
}

// "--peak=step:n:path" when this process is a measuring child.
bool ParsePeakArgument(const char* arg, PeakStep& step, int& n, std::string& path) {
  const std::string text = arg;
  if (!text.starts_with("--peak=")) return false;
  const std::size_t first = text.find(':');
  const std::size_t second = text.find(':', first + 1);
  if (first == std::string::npos || second == std::string::npos) return false;
  const std::string name = text.substr(7, first - 7);
  for (int k = 0; k < 4; ++k)
    if (name == kPeakSteps[k]) step = static_cast<PeakStep>(k);
  n = std::atoi(text.substr(first + 1, second - first - 1).c_str());
  path = text.substr(second + 1);
  return true;
}

void PrintPeaks(int n) {
  const Fixture& f = FixtureOf(n);
  const double xml = static_cast<double>(f.utf8.size()) / 1024.0;
  if (FAILED(f.document->SaveToFile(DocumentPath(n)))) return;
  const long model = PeakKilobytes(PeakStep::Model, n);
  const long generation = PeakKilobytes(PeakStep::Generation, n);
  const long document = PeakKilobytes(PeakStep::Document, n);
  const long load = PeakKilobytes(PeakStep::Load, n);
  std::remove(DocumentPath(n).c_str());
  std::printf(
      "peak memory, N=%d: XML text %.1f MiB; model alone %.1f MiB, with one generation %.1f MiB; "
      "stored document alone %.1f MiB, with one load %.1f MiB\n",
      n, xml / 1024, model / 1024.0, generation / 1024.0, document / 1024.0, load / 1024.0);
  if (model > 0 && generation > 0)
    std::printf("ratio peak memory of a generation / XML text size, N=%d: %.3f (target <= 2.5)\n", n,
                static_cast<double>(generation - model) / xml);
  if (document > 0 && load > 0)
    std::printf("ratio peak memory of a load / XML text size, N=%d: %.3f (target <= 3)\n", n,
                static_cast<double>(load - document) / xml);
}

}  // namespace

int main(int argc, char** argv) {
  PeakStep step{};
  int peakSize = 0;
  std::string path;
  if (argc == 2 && ParsePeakArgument(argv[1], step, peakSize, path)) {
    if (RunPeakStep(step, peakSize, path) != 0) return 1;
    std::printf("%ld\n", OwnPeakKilobytes());
    return 0;
  }
  xercesc::XMLPlatformUtils::Initialize();
  // "--peaks": the peak-memory lines alone, without the timed benchmarks.
  if (argc == 2 && std::string(argv[1]) == "--peaks") {
    for (int n : kSizes) PrintPeaks(n);
    Fixtures().clear();
    return 0;
  }
  for (int n : kSizes) {
    Register(
        "Generate/Compressed", [](const Fixture& f, int) { Generate(f, QORDAKXMLCompressed); }, n);
    Register(
        "Generate/Base64", [](const Fixture& f, int) { Generate(f, QORDAKXMLBase64); }, n);
    Register(
        "Generate/Plain", [](const Fixture& f, int) { Generate(f, QORDAKXMLPlain); }, n);
    Register(
        "Compress2Level9", [](const Fixture& f, int) { Compress(f); }, n);
    Register(
        "Load", [](const Fixture& f, int) { benchmark::DoNotOptimize(Load(f)); }, n);
    Register(
        "UncompressAndSAX2Scan", [](const Fixture& f, int) { BareScan(f); }, n);
  }
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  auto time = [&](const std::string& name, int n) {
    for (const auto& [key, value] : reporter.times)
      if (key.starts_with(name + "/" + std::to_string(n) + "/") || key == name + "/" + std::to_string(n)) return value;
    return 0.0;
  };
  std::printf("\n");
  for (int n : kSizes) {
    if (time("Compress2Level9", n) > 0)
      std::printf("ratio mode-0 generation / compress2 level 9, N=%d: %.3f (target <= 1.15)\n", n,
                  time("Generate/Compressed", n) / time("Compress2Level9", n));
    if (time("UncompressAndSAX2Scan", n) > 0)
      std::printf("ratio load / (uncompress + SAX2 scan), N=%d: %.3f (target <= 2)\n", n,
                  time("Load", n) / time("UncompressAndSAX2Scan", n));
  }
  for (const char* name : {"Generate/Compressed", "Generate/Base64", "Generate/Plain", "Load"})
    if (time(name, 1000) > 0 && time(name, 100000) > 0)
      std::printf("ratio time per annotation N=100000 / N=1000, %s: %.3f (target <= 1.3)\n", name,
                  (time(name, 100000) / 100000) / (time(name, 1000) / 1000));
  for (int n : kSizes)
    if (time("Generate/Compressed", n) > 0) PrintPeaks(n);
  Fixtures().clear();
  return 0;
}
