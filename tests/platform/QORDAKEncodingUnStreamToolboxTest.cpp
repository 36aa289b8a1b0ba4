/*
 * Checks the two steps that turn a compressed text in a streamer into a QORUnicodeString: reading
 * the lengths and data into an allocated buffer, then inflating that buffer and converting it from
 * UTF-8. Streams are built by hand with zlib, and ReadAll chains both steps as a caller would. The
 * tests then truncate, alter or misdescribe the data and expect a failure that leaves the stream
 * position or the target text as it was. An environment variable selects the layout the reader
 * expects, so it must be set before reading and agree with the stream built, except where the
 * mismatch itself is tested.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "lightparser/QORDAKEncodingUnStreamToolbox.h"
#include "visualization/QORStreamer.h"

namespace {

std::string Compress(const std::string& text) {
  // Holds the worst-case size on entry; compress2 replaces it with the real one, and the resize
  // below cuts off the unused zeros.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::string out(size, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                      static_cast<uLong>(text.size()), 9),
            Z_OK);
  out.resize(size);
  return out;
}

const std::string kFallback = "<Kovad_Annotation Version=\"51700\" StreamVersion=\"1\"/>";
// Ends in a two-byte character, so the length in bytes, which the stream carries, differs from the
// number of characters.
const std::string kText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Kovad_Annotation Version=\"51700\"/>\xC3\xA9";

// Streams without block are read, like they are written, while "QOR_KOV_OLD_DOM_STREAM_UNSTREAM" is set.
class QORTestBlockSetting {
 public:
  explicit QORTestBlockSetting(bool withBlock) {
    // Cleared explicitly as well as set, so that a value already in the environment can't decide
    // the outcome.
    if (withBlock)
      unsetenv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM");
    else
      setenv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM", "1", 1);
  }
  ~QORTestBlockSetting() { unsetenv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM"); }
};

// The stream laid out field by field: the optional version block, then the data.
QORStreamer MakeStream(bool withBlock, int version = 51700) {
  QORStreamer s;
  if (withBlock) {
    const std::string fallback = Compress(kFallback);
    // The uncompressed size comes first, then the compressed size and the bytes. The data after
    // the block follows the same pattern.
    s.WriteInt(static_cast<int>(kFallback.size()));
    s.WriteInt(static_cast<int>(fallback.size()));
    s.WriteChar(fallback.data(), fallback.size());
    s.WriteInt(version);
  }
  const std::string data = Compress(kText);
  s.WriteInt(static_cast<int>(kText.size()));
  s.WriteInt(static_cast<int>(data.size()));
  s.WriteChar(data.data(), data.size());
  // Writing leaves the position at the end, while reading has to start at the first field.
  s.SetPosition(0);
  return s;
}

struct ReadResult {
  HRESULT hr = E_FAIL;
  int length = 0, compressed = 0, version = 0;
  std::string text;
};

// Runs both steps and returns the first failure, or the result of the second step.
ReadResult ReadAll(QORStreamer& s) {
  ReadResult r;
  // An invalid non-null value, so the check below proves that a failed read sets the pointer to
  // null itself.
  char* buffer = reinterpret_cast<char*>(1);
  r.hr = QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(&s, &buffer, &r.length, &r.compressed,
                                                                               &r.version);
  if (FAILED(r.hr)) {
    EXPECT_EQ(buffer, nullptr);
    return r;
  }
  QORUnicodeString text;
  r.hr = QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(buffer, r.length, r.compressed,
                                                                               r.version, text);
  // The read step allocates the buffer and the caller owns it; it is freed here whether or not
  // inflating worked.
  std::free(buffer);
  r.text = text.ConvertToUTF8();
  return r;
}

TEST(QORDAKEncodingUnStreamToolboxTest, ReadsTheStreamWithAndWithoutItsVersionBlock) {
  for (bool withBlock : {true, false}) {
    QORTestBlockSetting setting(withBlock);
    QORStreamer s = MakeStream(withBlock);
    const ReadResult r = ReadAll(s);
    ASSERT_EQ(r.hr, S_OK) << withBlock;
    EXPECT_EQ(r.text, kText);
    EXPECT_EQ(r.length, static_cast<int>(kText.size()));
    // Without the block the stream holds no version, and -1 reports that.
    EXPECT_EQ(r.version, withBlock ? 51700 : -1);
    EXPECT_EQ(s.Remaining(), 0u);
  }
}

TEST(QORDAKEncodingUnStreamToolboxTest, EveryTruncationFailsWithNothingAllocatedAndThePositionKept) {
  for (bool withBlock : {true, false}) {
    QORTestBlockSetting setting(withBlock);
    const QORStreamer whole = MakeStream(withBlock);
    // From an empty stream up to one byte short of the whole, so each cut falls inside or just
    // before some field.
    for (std::size_t n = 0; n < whole.GetSize(); ++n) {
      std::vector<std::uint8_t> bytes(whole.Bytes().begin(), whole.Bytes().begin() + static_cast<long>(n));
      QORStreamer s(bytes);
      EXPECT_EQ(ReadAll(s).hr, E_FAIL) << "truncated at " << n;
      EXPECT_EQ(s.GetPosition(), 0u);
    }
  }
}

TEST(QORDAKEncodingUnStreamToolboxTest, LyingLengthsAreRefusedBeforeAnyAllocation) {
  struct Case {
    const char* what;
    std::size_t field;  // byte offset of the int in the stream without block
    std::int32_t value;
  };
  // A length off by one looks plausible, and zlib data doesn't state its inflated size, so only
  // inflating can expose it. The other values are impossible or far larger than the stream.
  const Case cases[] = {
      {"length -1", 0, -1},
      {"length 0", 0, 0},
      {"length 2^31-1", 0, 0x7FFFFFFF},
      {"length one too many", 0, static_cast<std::int32_t>(kText.size() + 1)},
      {"length one too few", 0, static_cast<std::int32_t>(kText.size() - 1)},
      {"compressed length -1", 4, -1},
      {"compressed length 0", 4, 0},
      {"compressed length 2^31-1", 4, 0x7FFFFFFF},
  };
  QORTestBlockSetting setting(false);
  for (const auto& c : cases) {
    QORStreamer s = MakeStream(false);
    auto bytes = s.Bytes();
    // Writes the int low byte first: 0x7FFFFFFF becomes FF FF FF 7F. The unsigned cast keeps the
    // shift of negative values well defined.
    for (int i = 0; i < 4; ++i)
      bytes[c.field + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(c.value) >> (8 * i));
    QORStreamer lying(bytes);
    EXPECT_EQ(ReadAll(lying).hr, E_FAIL) << c.what;
  }
}

TEST(QORDAKEncodingUnStreamToolboxTest, AFlippedByteAnywhereNeverGivesAWrongText) {
  for (bool withBlock : {true, false}) {
    QORTestBlockSetting setting(withBlock);
    const QORStreamer whole = MakeStream(withBlock);
    for (std::size_t at = 0; at < whole.GetSize(); ++at) {
      auto bytes = whole.Bytes();
      // XOR with a nonzero value changes every byte it meets. In the version, for example, a low
      // byte of F4 becomes AE, turning 51700 into 51630, while zlib's checksum guards the
      // compressed text.
      bytes[at] ^= 0x5A;
      QORStreamer s(bytes);
      const ReadResult r = ReadAll(s);
      // A damaged version field still reads (any version is a version); everything else fails.
      if (SUCCEEDED(r.hr)) {
        EXPECT_EQ(r.text, kText) << "flipped at " << at;
      }
    }
  }
}

TEST(QORDAKEncodingUnStreamToolboxTest, AStreamWithoutTheBlockItWasExpectedToHaveIsRefused) {
  QORTestBlockSetting setting(true);
  QORStreamer s = MakeStream(false);
  // Two sizes and compressed bytes look just like the start of a version block; what is missing is
  // the version and the data after it.
  EXPECT_EQ(ReadAll(s).hr, E_FAIL);
  EXPECT_EQ(s.GetPosition(), 0u);
}

TEST(QORDAKEncodingUnStreamToolboxTest, TextThatIsNotUtf8IsRefused) {
  // C0 AF is an overlong form of a slash. The compression is valid, so only the UTF-8 check can
  // refuse it.
  const std::string bad = "<a>\xC0\xAF</a>";
  const std::string data = Compress(bad);
  QORUnicodeString text("untouched");
  EXPECT_EQ(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(
                data.data(), static_cast<int>(bad.size()), static_cast<int>(data.size()), 1, text),
            E_FAIL);
  EXPECT_EQ(text.ConvertToUTF8(), "untouched");
}

// The data is inflated and turned into UTF-16 a run of 64 KiB at a time: a character cut between
// two runs, of every length, reads as the same character as in a text converted whole.
TEST(QORDAKEncodingUnStreamToolboxTest, CharactersCutBetweenRunsReadWhole) {
  constexpr std::size_t kRun = std::size_t{64} << 10;
  const std::string characters[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  for (const std::string& character : characters) {
    for (std::size_t before = 1; before <= character.size(); ++before) {
      // `before` bytes of the character end the first run; a second one straddles the next.
      std::string bytes(kRun - before, 'a');
      bytes += character + std::string(kRun - 2, 'b') + character + "<end/>";
      const std::string data = Compress(bytes);
      QORUnicodeString text;
      ASSERT_EQ(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(
                    data.data(), static_cast<int>(bytes.size()), static_cast<int>(data.size()), 51700, text),
                S_OK)
          << character.size() << " " << before;
      // The expected value converts the same bytes in one go, so any difference comes from the
      // cutting into runs.
      EXPECT_TRUE(text.Native() == QORUnicodeString(std::string_view(bytes)).Native())
          << character.size() << " " << before;
    }
  }
}

TEST(QORDAKEncodingUnStreamToolboxTest, EveryKindOfBadUtf8IsRefusedWhereverItFalls) {
  constexpr std::size_t kRun = std::size_t{64} << 10;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"overlong", "\xC0\xAF"},
      {"surrogate", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"lone continuation", "\x80"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80"},
      {"lead without its continuation", "\xE2\x82z"},
  };
  // The kRun - 1 letters leave room for one byte in the first run, so a longer sequence continues
  // in the second. The last variant keeps only the first byte, with nothing after it to complete
  // or contradict it.
  for (const auto& c : cases) {
    // At the start, cut by the end of the first run, and cut by the end of the text.
    for (const std::string& bytes :
         {c.bytes + "<a/>", std::string(kRun - 1, 'a') + c.bytes + "<a/>", "<a/>" + c.bytes.substr(0, 1)}) {
      const std::string data = Compress(bytes);
      QORUnicodeString text("untouched");
      EXPECT_EQ(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(
                    data.data(), static_cast<int>(bytes.size()), static_cast<int>(data.size()), 51700, text),
                E_FAIL)
          << c.what << " in " << bytes.size() << " bytes";
      // The target must stay unchanged even when the bad bytes come after a full run of good text.
      EXPECT_EQ(text.ConvertToUTF8(), "untouched") << c.what;
    }
  }
}

TEST(QORDAKEncodingUnStreamToolboxTest, DataThatInflatesToAnotherLengthIsRefused) {
  // More than three runs of 65536 bytes, so the lengths that are off by one only prove wrong in
  // the fourth.
  const std::string bytes(200000, 'x');
  const std::string data = Compress(bytes);
  for (int length : {199999, 200001, 1}) {
    QORUnicodeString text("untouched");
    EXPECT_EQ(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(
                  data.data(), length, static_cast<int>(data.size()), 51700, text),
              E_FAIL)
        << length;
    EXPECT_EQ(text.ConvertToUTF8(), "untouched");
  }
  // Cut short: the data ends before its end.
  QORUnicodeString text;
  // The missing byte belongs to the checksum that closes zlib data. All the text can still be
  // inflated, but the data never reaches its proper end, so it must be refused.
  EXPECT_EQ(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(
                data.data(), static_cast<int>(bytes.size()), static_cast<int>(data.size()) - 1, 51700, text),
            E_FAIL);
}

}  // namespace
