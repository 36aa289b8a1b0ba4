// Benchmarks of the main job on models of mixed annotation families, N = 100 to 100,000:
//   generation in each mode, per annotation, and mode 0 against zlib's compress2 at level 9 of the
//   same UTF-8 bytes alone (the floor of mode 0);
//   loading (inflate, parse, build the light objects) against a bare Xerces-C SAX2 scan of the same
//   text plus uncompress;
//   peak memory of a generation and of a load against the size of the XML text;
//   time per annotation at 100,000 against 1,000.
// Each ratio is printed on a line of its own after the benchmarks.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightServices.h"
#include "QORDAKXMLMode.h"
#include "visualization/QORLightweightDocument.h"
#include "QORSampleModel.h"

namespace {

constexpr int kSizes[] = {100, 1000, 10000, 100000};

struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};

// One model per size, built once, with its generated forms.
struct Fixture {
  std::unique_ptr<QORSampleModel> model;
  QORIDAKList_var sets;
  std::string utf8;                    // the plain text as UTF-8 bytes
  std::string compressed;              // mode 0's buffer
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

void BareScan(const Fixture& f) {
  std::string bytes(static_cast<std::size_t>(f.length), '\0');
  uLongf size = static_cast<uLongf>(bytes.size());
  uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size, reinterpret_cast<const Bytef*>(f.compressed.data()),
             static_cast<uLong>(f.compressed.size()));
  using namespace xercesc;
  std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
  DefaultHandler handler;
  reader->setContentHandler(&handler);
  reader->setErrorHandler(&handler);
  MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), size, "bench", false);
  reader->parse(source);
}

void Compress(const Fixture& f) {
  uLongf size = compressBound(static_cast<uLong>(f.utf8.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(f.utf8.data()),
            static_cast<uLong>(f.utf8.size()), 9);
  benchmark::DoNotOptimize(out);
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

// Peak resident memory (KiB) that a generation or a load adds, measured in a child process: the
// peak is reset once the model is built, so only the work counts. -1 when it cannot be measured.
long PeakKilobytes(int n, bool load) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const Fixture& f = FixtureOf(n);
    auto status = [](const char* field) {
      std::ifstream in("/proc/self/status");
      for (std::string line; std::getline(in, line);)
        if (line.starts_with(field)) return std::atol(line.c_str() + std::strlen(field));
      return 0L;
    };
    std::ofstream("/proc/self/clear_refs") << "5";
    const long baseline = status("VmRSS:");
    if (load)
      Load(f);
    else
      Generate(f, QORDAKXMLCompressed);
    const long added = status("VmHWM:") - baseline;
    [[maybe_unused]] const auto written = write(channel[1], &added, sizeof added);
    _exit(0);
  }
  close(channel[1]);
  long added = -1;
  if (read(channel[0], &added, sizeof added) != static_cast<ssize_t>(sizeof added)) added = -1;
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return added;
}

}  // namespace

int main(int argc, char** argv) {
  xercesc::XMLPlatformUtils::Initialize();
  for (int n : kSizes) {
    Register("Generate/Compressed", [](const Fixture& f, int) { Generate(f, QORDAKXMLCompressed); }, n);
    Register("Generate/Base64", [](const Fixture& f, int) { Generate(f, QORDAKXMLBase64); }, n);
    Register("Generate/Plain", [](const Fixture& f, int) { Generate(f, QORDAKXMLPlain); }, n);
    Register("Compress2Level9", [](const Fixture& f, int) { Compress(f); }, n);
    Register("Load", [](const Fixture& f, int) { benchmark::DoNotOptimize(Load(f)); }, n);
    Register("UncompressAndSAX2Scan", [](const Fixture& f, int) { BareScan(f); }, n);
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
  const int n = 100000;
  if (time("Generate/Compressed", n) > 0) {
    const double xmlKilobytes = static_cast<double>(FixtureOf(n).utf8.size()) / 1024.0;
    std::printf("ratio peak memory of a generation / XML text size, N=%d: %.3f (target <= 4)\n", n,
                static_cast<double>(PeakKilobytes(n, false)) / xmlKilobytes);
    std::printf("ratio peak memory of a load / XML text size, N=%d: %.3f\n", n,
                static_cast<double>(PeakKilobytes(n, true)) / xmlKilobytes);
  }
  Fixtures().clear();
  return 0;
}
