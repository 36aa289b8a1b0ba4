// Stored streams made to cost: whatever they hold, a load is refused (with a report where a value
// is too large) and, measured in a child process of its own, its peak memory stays within three
// times its inflated text plus 64 MB, and its time within a few seconds. The texts of a GiB are
// never held by the test: their compressed form is made a run at a time.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"
#include "QORTestPeak.h"
#include "annotations/QORIDAKList.h"
#include "lightkernel/QORIDAKLightSet.h"

namespace {

using Access = QORDAKLightServicesTestAccess;

constexpr std::size_t kGiB = std::size_t{1} << 30;
constexpr std::uint32_t kCurrentVersion = 51700;
constexpr std::uint32_t kLegacyVersion = 51200;
constexpr long kSlackKiB = 64'000'000 / 1024;  // 64 MB

// The zlib stream of `prefix`, then `filler` repeated up to `total` bytes in all, then `suffix`, at
// level 9 (a GiB of one byte takes 1 MiB; runs of one byte are found fastest as runs).
std::vector<char> Deflated(const std::string& prefix, const std::string& filler, std::size_t total,
                           const std::string& suffix) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15, 8, filler.size() == 1 ? Z_RLE : Z_DEFAULT_STRATEGY), Z_OK);
  std::vector<char> out;
  std::vector<char> room(std::size_t{1} << 20);
  const auto feed = [&](const char* bytes, std::size_t size, int flush) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes));
    z.avail_in = static_cast<uInt>(size);
    do {
      z.next_out = reinterpret_cast<Bytef*>(room.data());
      z.avail_out = static_cast<uInt>(room.size());
      deflate(&z, flush);
      out.insert(out.end(), room.data(), room.data() + (room.size() - z.avail_out));
    } while (z.avail_out == 0);
  };
  feed(prefix.data(), prefix.size(), Z_NO_FLUSH);
  std::string run;
  while (run.size() < (std::size_t{1} << 16)) run += filler;
  std::size_t left = total - prefix.size() - suffix.size();
  while (left > 0) {
    const std::size_t n = std::min(left, run.size() - run.size() % filler.size());
    feed(run.data(), n, Z_NO_FLUSH);
    left -= n;
  }
  feed(suffix.data(), suffix.size(), Z_FINISH);
  deflateEnd(&z);
  return out;
}

enum Outcome : int { kRefused = 0, kLoaded = 1, kNoReport = 2 };

// A document whose annotation container holds the compressed stream of `length` text bytes.
QORLightweightDocument_var CompressedDocument(const std::vector<char>& data, std::size_t length) {
  auto document = QORTestNamedDocument("Part1.qvr");
  auto container = QORTestAnnotationContainerOf(document.get(), kCurrentVersion);
  QORStreamer* streamer = container->GetStreamer();
  EXPECT_EQ(QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(
                data.data(), static_cast<int>(length), static_cast<int>(data.size()), kCurrentVersion, streamer),
            S_OK);
  streamer->SetPosition(0);
  return document;
}

// Loads the document the way a part is loaded: refused, with `report` among the reports when given.
int LoadRefused(QORLightweightDocument* document, const char* report) {
  QORTestLogCapture log;
  QORDAKLightServices services;
  QORIDAKList_var list;
  QORCreateQORIDAKList(list.Out());
  QORIDAKList* raw = list.get();
  const HRESULT hr = Access::CreateDAKLightModel(services, document, &raw);
  if (SUCCEEDED(hr) || list->Count() != 0) return kLoaded;
  return report && !log.Reported(report) ? kNoReport : kRefused;
}

struct Hostile {
  const char* what;
  std::string prefix;
  std::string filler;
  std::size_t length;
  std::string suffix;
  const char* report;
};

class QORBoundedLoad : public testing::Test {
 protected:
  void SetUp() override { unsetenv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM"); }

  // The case refused in a child process, its peak and time within their bounds.
  void ExpectBounded(const Hostile& c) {
    SCOPED_TRACE(c.what);
    const std::vector<char> data = Deflated(c.prefix, c.filler, c.length, c.suffix);
    QORLightweightDocument_var document = CompressedDocument(data, c.length);
    const QORTestChildRun run = QORTestRunInChild([&] { return LoadRefused(document, c.report); });
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.code, kRefused);
    const long bound = static_cast<long>(3 * c.length / 1024) + kSlackKiB;
    std::printf("  %s: %zu compressed bytes for %zu; peak %.1f MiB (bound %.1f MiB), %.2f s\n", c.what, data.size(),
                c.length, run.addedKiB / 1024.0, bound / 1024.0, run.seconds);
    RecordProperty(std::string(c.what) + " peak KiB", static_cast<int>(run.addedKiB));
    if (QORTestMeasuresPeaks()) {
      EXPECT_LE(run.addedKiB, bound);
      EXPECT_LT(run.seconds, 30.0);
    }
  }
};

const std::string kRoot =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Kovad_Annotation Version=\"51700\" StreamVersion=\"1\"";

// A MiB of compressed bytes that inflates to a GiB: one case after the other, so that no two of them
// hold their GiB at the same time.
TEST_F(QORBoundedLoad, AGibOfAnythingIsRefusedWithinItsBounds) {
  // Where peaks are not measured (under the sanitizers' allocator), the same roads are driven with
  // a quarter of a GiB and a little more, past every bound still, at a quarter of the time.
  const std::size_t size = QORTestMeasuresPeaks() ? kGiB : kGiB / 4 + (std::size_t{16} << 20);
  const Hostile cases[] = {
      {"1 GiB attribute value", kRoot + " Big=\"", "a", size, "\"/>", "light model value above 256 MiB"},
      {"1 GiB of text in the root", kRoot + ">", "a", size, "</Kovad_Annotation>", "light model value above 256 MiB"},
      {"1 GiB of <a/>", kRoot + ">", "<a/>", size, "</Kovad_Annotation>", "light model text holds more than it can"},
      {"1 GiB of NUL bytes", "", std::string(1, '\0'), size, "", nullptr},
  };
  for (const Hostile& c : cases) ExpectBounded(c);
}

// A MiB of compressed bytes that inflates to one element of a hundred million attributes, all of
// one name: the repeat is refused as soon as it comes, not once the whole tag has been read.
TEST_F(QORBoundedLoad, OneElementOfAHundredMillionAttributesIsRefusedWithinItsBounds) {
  // Where peaks are not measured, a tenth of them.
  const std::size_t count = QORTestMeasuresPeaks() ? 100'000'000 : 10'000'000;
  const std::string prefix = kRoot + "><x";
  const std::string attribute = " a=\"\"";
  const std::string suffix = "/></Kovad_Annotation>";
  const char* what = QORTestMeasuresPeaks() ? "one element of 10^8 attributes" : "one element of 10^7 attributes";
  ExpectBounded({what, prefix, attribute, prefix.size() + count * attribute.size() + suffix.size(), suffix, nullptr});
}

// A large value below the bound is read where it stands, copied nowhere: the document is refused
// for what it says (a value that is no number), at the cost of its text.
TEST_F(QORBoundedLoad, OneAttributeOfAHundredMibCostsItsText) {
  const std::string before = kRoot + "><RootDAKs Size=\"1\"><DAK Val=\"";
  const std::string after =
      "\" Def=\"0\" Ref=\"0\" Att=\"\" Consumable=\"-1\"><DAKId Name=\"A\" Uuid=\"1\"/><DAKLoc Type=\"7\" Id=\"1\" "
      "Status=\"1\"/></DAK></RootDAKs></Kovad_Annotation>";
  ExpectBounded({"one 100 MiB attribute", before, "7", std::size_t{100} << 20, after, nullptr});
}

// The legacy reader bounds the depth while it parses: a million nested elements are refused before
// the DOM holds them, and the set comes back empty as for any damaged legacy document.
TEST_F(QORBoundedLoad, AMillionNestedElementsInTheLegacyDocumentAreRefusedWhileParsed) {
  std::string hex;
  const std::string open = "<a>";
  const std::string close = "</a>";
  const auto toHex = [](const std::string& bytes, std::string& out) {
    static const char digits[] = "0123456789ABCDEF";
    for (unsigned char c : bytes) {
      out += digits[c >> 4];
      out += digits[c & 0x0F];
    }
  };
  constexpr int kDepth = 1'000'000;
  hex.reserve(static_cast<std::size_t>(kDepth) * 14 + 64);
  toHex("<Legacy Ver=\"" + std::to_string(kLegacyVersion) + "\">", hex);
  std::string openHex, closeHex;
  toHex(open, openHex);
  toHex(close, closeHex);
  for (int i = 0; i < kDepth; ++i) hex += openHex;
  for (int i = 0; i < kDepth; ++i) hex += closeHex;
  toHex("</Legacy>", hex);
  const std::size_t documentBytes = hex.size() / 2;
  auto document = QORTestNamedDocument("Part1.qvr");
  auto container = QORTestAnnotationContainerOf(document.get(), kLegacyVersion);
  QORTestPutPlainStream(*container, hex);
  hex.clear();
  hex.shrink_to_fit();
  const QORTestChildRun run = QORTestRunInChild([&] {
    QORTestLogCapture quiet;
    QORDAKLightServices services;
    auto instance = QORMake<QORTestInstance>();
    QORIDAKLightSet* raw = nullptr;
    const HRESULT hr =
        Access::GenerateWithOldParser(services, QORIProductRep_var(instance.get()), document, container.get(), &raw);
    auto set = QORIDAKLightSet_var::Adopt(raw);
    const QORLightRawList* annotations = nullptr;
    if (set) set->GetDAKList(&annotations);
    return hr == S_OK && set && (!annotations || annotations->IsEmpty()) ? kRefused : kLoaded;
  });
  ASSERT_TRUE(run.ran);
  EXPECT_EQ(run.code, kRefused);
  const long bound = static_cast<long>(3 * documentBytes / 1024) + kSlackKiB;
  std::printf("  1,000,000 nested legacy elements (%zu bytes): peak %.1f MiB (bound %.1f MiB), %.2f s\n", documentBytes,
              run.addedKiB / 1024.0, bound / 1024.0, run.seconds);
  if (QORTestMeasuresPeaks()) {
    EXPECT_LE(run.addedKiB, bound);
    EXPECT_LT(run.seconds, 10.0);
  }
}

}  // namespace
