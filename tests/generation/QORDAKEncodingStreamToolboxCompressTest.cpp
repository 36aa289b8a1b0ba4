// The stream toolbox's compression of the document text, checked with zlib's own uncompress; its
// UTF-8 conversion and the dump file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORTestCoreutils.h"
#include "QORTestLogCapture.h"

namespace {
// Runs the toolbox's static functions on one shared text and on bad arguments, and checks both
// outcomes. The compressing and converting calls hand back a raw block, which a Buffer takes over
// so that free releases it when the test leaves its scope. Good streams are inflated again and
// compared with the UTF-8 bytes of the text. Refused calls are judged by their error result and by
// what a log capture recorded while they ran, and the refused compressions also by outputs that
// keep their start values.
struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};
using Buffer = std::unique_ptr<char, FreeBuffer>;

// A text with characters of one, two, three and four UTF-8 bytes.
const QORUnicodeString kText(u"<a v=\"Gr\u00f6\u00dfe \u2300 \U0001F600\">x</a>");

// Covers zlib's levels 0 to 9; level 0 stores the data without compressing it, so the round trip
// is checked with and without real compression.
TEST(QORDAKEncodingStreamToolbox, TheCompressedBytesInflateToTheUTF8Text) {
  const std::string utf8 = kText.ConvertToUTF8();
  // Guards the length check in the loop: if bytes and characters were equal in number, a character
  // count returned by mistake would pass unnoticed.
  ASSERT_GT(utf8.size(), static_cast<std::size_t>(kText.GetLengthInChar()));
  for (unsigned int level = 0; level <= 9; ++level) {
    char* raw = nullptr;
    // Start values of -1 cannot be real counts, so an output that the call forgets to write shows
    // up in the checks.
    int length = -1;
    int compressed = -1;
    ASSERT_EQ(QORDAKEncodingStreamToolbox::CompressStringStreamToStringBuffer(kText, level, &raw, &length, &compressed),
              S_OK)
        << level;
    // Ownership is taken straight after the successful call, so a failing assertion further down
    // still frees the block.
    Buffer buffer(raw);
    // The length is the UTF-8 byte count, not the character count.
    EXPECT_EQ(length, static_cast<int>(utf8.size())) << level;
    std::string inflated;
    ASSERT_TRUE(QORTestUncompress(buffer.get(), compressed, length, &inflated)) << level;
    EXPECT_EQ(inflated, utf8) << level;
  }
}

// Each case spoils one argument and keeps the others good, so the expected report belongs to that
// argument: "BOOL IS FALSE" for a bad text or level, "ON POINTER" for a missing output.
TEST(QORDAKEncodingStreamToolbox, RefusedCompressionsReportAndLeaveTheOutputs) {
  struct Case {
    const char* what;
    QORUnicodeString text;
    unsigned int level;
    // False means that nullptr is passed for that output instead of the address of the local
    // variable.
    bool buffer, length, compressed;
    const char* report;
  };
  const Case cases[] = {
      {"empty text", QORUnicodeString(), 9, true, true, true, "BOOL IS FALSE"},
      {"level 10", kText, 10, true, true, true, "BOOL IS FALSE"},
      {"no buffer", kText, 9, false, true, true, "ON POINTER"},
      {"no length", kText, 9, true, false, true, "ON POINTER"},
      {"no compressed length", kText, 9, true, true, false, "ON POINTER"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that each case has a capture of its own and cannot pass on the
    // report of an earlier one.
    QORTestLogCapture log;
    char* raw = nullptr;
    int length = -1;
    int compressed = -1;
    EXPECT_EQ(QORDAKEncodingStreamToolbox::CompressStringStreamToStringBuffer(
                  c.text, c.level, c.buffer ? &raw : nullptr, c.length ? &length : nullptr,
                  c.compressed ? &compressed : nullptr),
              E_UNEXPECTED)
        << c.what;
    // When one output is missing, the other two must stay untouched as well, so the arguments have
    // to be checked before anything is written.
    EXPECT_EQ(raw, nullptr) << c.what;
    EXPECT_EQ(length, -1) << c.what;
    EXPECT_EQ(compressed, -1) << c.what;
    EXPECT_TRUE(log.Reported(c.report)) << c.what;
  }
}

TEST(QORDAKEncodingStreamToolbox, UTF8BytesCompressLikeTheirText) {
  const std::string utf8 = kText.ConvertToUTF8();
  char* raw = nullptr;
  int length = -1;
  int compressed = -1;
  ASSERT_EQ(QORDAKEncodingStreamToolbox::CompressStringStreamToStringBuffer(kText, 9, &raw, &length, &compressed),
            S_OK);
  const Buffer fromText(raw);
  // Copied with an explicit size because compressed data can contain zero bytes, and done before
  // the count is reset for the second call.
  const std::string textStream(fromText.get(), static_cast<std::size_t>(compressed));
  // Nothing leaks here, since fromText already owns the first block; the resets keep the first
  // call's results from passing as the second's.
  raw = nullptr;
  length = -1;
  compressed = -1;
  ASSERT_EQ(QORDAKEncodingStreamToolbox::CompressUTF8BufferToStringBuffer(utf8.data(), utf8.size(), 9, &raw, &length,
                                                                          &compressed),
            S_OK);
  const Buffer fromBytes(raw);
  EXPECT_EQ(length, static_cast<int>(utf8.size()));
  // The same bytes: a stream made either way is the same stream.
  EXPECT_EQ(std::string(fromBytes.get(), static_cast<std::size_t>(compressed)), textStream);
  std::string inflated;
  ASSERT_TRUE(QORTestUncompress(fromBytes.get(), compressed, length, &inflated));
  EXPECT_EQ(inflated, utf8);
}

TEST(QORDAKEncodingStreamToolbox, RefusedByteCompressionsReportAndLeaveTheOutputs) {
  // Must outlive the table below, whose rows keep pointers into this string.
  const std::string utf8 = kText.ConvertToUTF8();
  struct Case {
    const char* what;
    const char* bytes;
    // The null pointer comes with a count of 4 and the count of 0 with a valid pointer, so each is
    // refused on its own account.
    std::size_t count;
    unsigned int level;
    bool buffer, length, compressed;
    const char* report;
  };
  const Case cases[] = {
      {"null bytes", nullptr, 4, 9, true, true, true, "BOOL IS FALSE"},
      {"no bytes", utf8.data(), 0, 9, true, true, true, "BOOL IS FALSE"},
      {"level 10", utf8.data(), utf8.size(), 10, true, true, true, "BOOL IS FALSE"},
      {"no buffer", utf8.data(), utf8.size(), 9, false, true, true, "ON POINTER"},
      {"no length", utf8.data(), utf8.size(), 9, true, false, true, "ON POINTER"},
      {"no compressed length", utf8.data(), utf8.size(), 9, true, true, false, "ON POINTER"},
  };
  for (const Case& c : cases) {
    QORTestLogCapture log;
    char* raw = nullptr;
    int length = -1;
    int compressed = -1;
    EXPECT_EQ(QORDAKEncodingStreamToolbox::CompressUTF8BufferToStringBuffer(
                  c.bytes, c.count, c.level, c.buffer ? &raw : nullptr, c.length ? &length : nullptr,
                  c.compressed ? &compressed : nullptr),
              E_UNEXPECTED)
        << c.what;
    EXPECT_EQ(raw, nullptr) << c.what;
    EXPECT_EQ(length, -1) << c.what;
    EXPECT_EQ(compressed, -1) << c.what;
    EXPECT_TRUE(log.Reported(c.report)) << c.what;
  }
}

TEST(QORDAKEncodingStreamToolbox, TheUTF8BufferHoldsTheBytesAndTheirCount) {
  char* raw = nullptr;
  std::size_t length = 0;
  ASSERT_EQ(QORDAKEncodingStreamToolbox::ConvertStringStreamToUTF8Buffer(kText, &raw, &length), S_OK);
  Buffer buffer(raw);
  EXPECT_EQ(std::string(buffer.get(), length), kText.ConvertToUTF8());
  // A lone surrogate becomes U+FFFD: three bytes for one character, within the room of four.
  const QORUnicodeString lone(std::u16string(1, static_cast<char16_t>(0xD800)));
  ASSERT_EQ(QORDAKEncodingStreamToolbox::ConvertStringStreamToUTF8Buffer(lone, &raw, &length), S_OK);
  // Frees the block of the first conversion and takes over the second, which the call stored in
  // raw over the old pointer.
  buffer.reset(raw);
  EXPECT_EQ(std::string(buffer.get(), length), "\xEF\xBF\xBD");

  // Opened only after the two good conversions, so the count of three at the end covers just the
  // three refused calls.
  QORTestLogCapture log;
  EXPECT_EQ(QORDAKEncodingStreamToolbox::ConvertStringStreamToUTF8Buffer(QORUnicodeString(), &raw, &length),
            E_UNEXPECTED);
  EXPECT_EQ(QORDAKEncodingStreamToolbox::ConvertStringStreamToUTF8Buffer(kText, nullptr, &length), E_UNEXPECTED);
  EXPECT_EQ(QORDAKEncodingStreamToolbox::ConvertStringStreamToUTF8Buffer(kText, &raw, nullptr), E_UNEXPECTED);
  EXPECT_EQ(log.Reports().size(), 3u);
}

TEST(QORDAKEncodingStreamToolbox, TheDumpFileHoldsTheUTF8Text) {
  // The process id in the name keeps test processes that run at the same time from writing to the
  // same file.
  const std::filesystem::path file =
      std::filesystem::path(QOR_TEST_BINARY_DIR) / ("toolbox-dump-" + std::to_string(::getpid()) + ".xml");
  ASSERT_EQ(QORDAKEncodingStreamToolbox::WriteStringStreamToFileStream(kText, QORUnicodeString(file.string())), S_OK);
  // Binary mode prevents newline translation, so the comparison sees the bytes as they are on
  // disk.
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first argument stop the line from being parsed as a function
  // declaration.
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // Removed before the comparison, so a mismatch leaves no file behind.
  std::filesystem::remove(file);
  EXPECT_EQ(written, kText.ConvertToUTF8());

  QORTestLogCapture log;
  EXPECT_EQ(QORDAKEncodingStreamToolbox::WriteStringStreamToFileStream(QORUnicodeString(), u"x.xml"), E_UNEXPECTED);
  EXPECT_EQ(QORDAKEncodingStreamToolbox::WriteStringStreamToFileStream(kText, QORUnicodeString()), E_UNEXPECTED);
  // A directory cannot be opened as a file.
  EXPECT_EQ(QORDAKEncodingStreamToolbox::WriteStringStreamToFileStream(kText, QORUnicodeString(QOR_TEST_BINARY_DIR)),
            E_UNEXPECTED);
  EXPECT_EQ(log.Reports().size(), 3u);
}
}  // namespace
