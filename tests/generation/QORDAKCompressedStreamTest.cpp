// The compressed light-model stream behind its version block, read back field by field by a
// reader of this test alone (zlib's own uncompress, Xerces-C), then by the parser module's toolbox.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKVersioningStreamToolbox.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"
#include "lightparser/QORDAKEncodingUnStreamToolbox.h"
#include "ttrs/QORITTRSVersionningServices.h"
#include "visualization/QORStreamer.h"

namespace {
// Set to "1", this variable makes the stream go out without its version block; the tests of the
// block form unset it first.
constexpr const char* kOldForm = "QOR_KOV_OLD_DOM_STREAM_UNSTREAM";

// Sets or unsets an environment variable for one test and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // Copied into a string at once, because the pointer from getenv may no longer hold after the
    // setenv or unsetenv below.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    // An empty m_old means the variable did not exist, which is not the same as existing with an
    // empty value, so it is unset again.
    if (m_old)
      setenv(m_name, m_old->c_str(), 1);
    else
      unsetenv(m_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the guard; the tests pass a constant.
  const char* m_name;
  std::optional<std::string> m_old;
};

// The stream as its table gives it: ints are 4 bytes little-endian, byte runs as given.
struct StreamFields {
  // The numbers behind the fields give their order in the stream. Fields 1 to 4 are the version
  // block and keep their initial values when the stream is read without one.
  bool hasBlock = false;
  std::int32_t fallbackLength = 0;    // 1
  std::int32_t fallbackSize = 0;      // 2
  std::string fallbackData;           // 3
  std::int32_t version = 0;           // 4
  std::int32_t length = 0;            // 5
  std::int32_t compressedLength = 0;  // 6
  std::string data;                   // 7
};

// Walks the bytes from front to back. It holds a reference, so the vector must outlive the reader,
// and a read that fails leaves the position where it was.
class FieldReader {
 public:
  explicit FieldReader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}
  bool Int(std::int32_t* value) {
    // Compares with what is left; m_at never passes the size, so the subtraction cannot wrap.
    if (m_bytes.size() - m_at < 4) return false;
    // Put together byte by byte, so the result does not depend on the byte order of the machine:
    // 92 10 00 00 in hexadecimal gives 0x1092, which is 4242.
    const std::uint32_t u = std::uint32_t{m_bytes[m_at]} | std::uint32_t{m_bytes[m_at + 1]} << 8 |
                            std::uint32_t{m_bytes[m_at + 2]} << 16 | std::uint32_t{m_bytes[m_at + 3]} << 24;
    *value = static_cast<std::int32_t>(u);
    m_at += 4;
    return true;
  }
  bool Bytes(std::int32_t count, std::string* out) {
    // A negative count is refused before the cast, which would turn it into a huge size. A count
    // of zero succeeds with an empty string.
    if (count < 0 || m_bytes.size() - m_at < static_cast<std::size_t>(count)) return false;
    out->assign(reinterpret_cast<const char*>(m_bytes.data()) + m_at, static_cast<std::size_t>(count));
    m_at += static_cast<std::size_t>(count);
    return true;
  }
  bool AtEnd() const { return m_at == m_bytes.size(); }

 private:
  const std::vector<std::uint8_t>& m_bytes;
  std::size_t m_at = 0;
};

// Reads the whole stream; fails unless every field is there and nothing follows.
bool ReadFields(const std::vector<std::uint8_t>& bytes, bool withBlock, StreamFields* f) {
  FieldReader r(bytes);
  f->hasBlock = withBlock;
  // The order matters: fallbackSize has to be read before Bytes uses it as its count, and the
  // chain stops at the first field that fails.
  if (withBlock && (!r.Int(&f->fallbackLength) || !r.Int(&f->fallbackSize) ||
                    !r.Bytes(f->fallbackSize, &f->fallbackData) || !r.Int(&f->version)))
    return false;
  return r.Int(&f->length) && r.Int(&f->compressedLength) && r.Bytes(f->compressedLength, &f->data) && r.AtEnd();
}

// zlib's own uncompress into exactly `length` bytes.
std::optional<std::string> Inflate(const std::string& data, std::int32_t length) {
  // A damaged length field can be negative, and the cast below would then ask for an enormous
  // string.
  if (length < 0) return std::nullopt;
  std::string out(static_cast<std::size_t>(length), '\0');
  uLongf produced = static_cast<uLongf>(length);
  // The room is exactly `length` bytes, so uncompress fails when the data holds more, and the
  // comparison of `produced` catches data that holds less. A result therefore also proves the
  // length field right.
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &produced, reinterpret_cast<const Bytef*>(data.data()),
                 static_cast<uLong>(data.size())) != Z_OK ||
      produced != static_cast<uLongf>(length))
    return std::nullopt;
  return out;
}

// The toolboxes hand out raw buffers that are released with free(), so unique_ptr needs this
// deleter in place of its default delete.
struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};
using Buffer = std::unique_ptr<char, FreeBuffer>;

// What one compression gives: the owned buffer, the byte count of the UTF-8 text before
// compression, and the byte count of the buffer itself.
struct Compressed {
  Buffer buffer;
  int length = 0;
  int compressedLength = 0;
};

Compressed Compress(const QORUnicodeString& text, unsigned int level = 9) {
  Compressed c;
  char* raw = nullptr;
  // EXPECT and not ASSERT, because ASSERT leaves the function without a value and this helper has
  // to return one.
  EXPECT_EQ(QORDAKEncodingStreamToolbox::CompressStringStreamToStringBuffer(text, level, &raw, &c.length,
                                                                            &c.compressedLength),
            S_OK);
  c.buffer.reset(raw);
  return c;
}

// Writes a compressed buffer behind its version block into `streamer`.
HRESULT WriteToStreamer(const Compressed& c, int version, QORStreamer& streamer) {
  return QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(c.buffer.get(), c.length,
                                                                            c.compressedLength, version, &streamer);
}

// A light-model text with characters beyond 7-bit ASCII: two-byte, three-byte and a pair.
const QORUnicodeString kText(
    u"<Kovad_Annotation Version=\"51700\" StreamVersion=\"1\"><AnnotationSet "
    u"Standard=\"\u00D8 12 \u2014 caf\u00E9 \U0001F600\"/></Kovad_Annotation>");

TEST(QORDAKCompressedStream, FieldByFieldAsItsTableGivesIt) {
  ScopedEnv plain(kOldForm, nullptr);
  const Compressed c = Compress(kText);
  QORStreamer streamer;
  ASSERT_EQ(WriteToStreamer(c, 4242, streamer), S_OK);
  StreamFields f;
  ASSERT_TRUE(ReadFields(streamer.Bytes(), true, &f));

  // 1-3: the fallback text, all ASCII, N its byte and character count.
  EXPECT_EQ(f.fallbackSize, static_cast<std::int32_t>(f.fallbackData.size()));
  // Inflate demands an exact byte count, so this checks field 1 against the real size of the
  // fallback text as well.
  const std::optional<std::string> fallback = Inflate(f.fallbackData, f.fallbackLength);
  ASSERT_TRUE(fallback);
  for (unsigned char ch : *fallback) EXPECT_LT(ch, 0x80);
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(*fallback, &root, &error)) << error;
  EXPECT_EQ(root.name, u"Kovad_Annotation");
  // Stops the test here if the attribute is absent, as the next line dereferences the pointer.
  ASSERT_NE(root.Attribute(u"Version"), nullptr);
  EXPECT_EQ(*root.Attribute(u"Version"), QORUnicodeString::FromNum(QOR_LIGHT_MODEL_CURRENT_VERSION).Native());
  EXPECT_EQ(*root.Attribute(u"StreamVersion"), u"1");
  // Has to hold before children[0] is taken below.
  ASSERT_EQ(root.children.size(), 1u);
  const QORTestXmlNode& set = root.children[0];
  EXPECT_EQ(set.name, u"AnnotationSet");
  EXPECT_EQ(*set.Attribute(u"Standard"), u"ISO_3D");
  EXPECT_EQ(*set.Attribute(u"ParentStandard"), u"ISO");
  EXPECT_EQ(*set.Attribute(u"SpecificationType"), u"0");
  EXPECT_EQ(*set.Attribute(u"ContextType"), u"");
  ASSERT_NE(set.Child(u"DAKId"), nullptr);
  EXPECT_EQ(*set.Child(u"DAKId")->Attribute(u"Name"), u"Unsupported version of KOV data");
  EXPECT_EQ(*set.Child(u"DAKId")->Attribute(u"Uuid"), u"1");
  EXPECT_EQ(*set.Child(u"DAKLoc")->Attribute(u"Type"), u"0");
  EXPECT_EQ(*set.Child(u"DAKLoc")->Attribute(u"Status"), u"1");
  // DAKId and DAKLoc were both found above, so a count of two means that the set holds nothing
  // else.
  EXPECT_EQ(set.children.size(), 2u);

  // 4: the caller's version, not the fallback's.
  EXPECT_EQ(f.version, 4242);

  // 5-7: the data inflates to the UTF-8 of the text; L counts bytes, more than the characters.
  const std::string utf8 = kText.ConvertToUTF8();
  EXPECT_EQ(f.length, static_cast<std::int32_t>(utf8.size()));
  // The four characters beyond ASCII take 2 + 3 + 2 + 4 = 11 bytes in UTF-8 but only 5 units in
  // UTF-16, so a length that counted characters by mistake would show here.
  EXPECT_GT(f.length, kText.GetLengthInChar());
  EXPECT_EQ(f.compressedLength, c.compressedLength);
  EXPECT_EQ(Inflate(f.data, f.length), utf8);
}

TEST(QORDAKCompressedStream, ReadsBackThroughTheParserModule) {
  ScopedEnv plain(kOldForm, nullptr);
  const Compressed c = Compress(kText);
  QORStreamer streamer;
  ASSERT_EQ(WriteToStreamer(c, 51700, streamer), S_OK);
  // Goes back to the first byte written, since reading goes on from the streamer's position.
  streamer.SetPosition(0);
  char* raw = nullptr;
  int length = 0, compressedLength = 0, version = 0;
  ASSERT_EQ(QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(&streamer, &raw, &length,
                                                                                  &compressedLength, &version),
            S_OK);
  // Takes ownership before the next ASSERT, which could leave the test early and leak the buffer.
  Buffer read(raw);
  EXPECT_EQ(version, 51700);
  QORUnicodeString text;
  ASSERT_EQ(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(read.get(), length, compressedLength,
                                                                                  version, text),
            S_OK);
  EXPECT_EQ(text, kText);
}

TEST(QORDAKCompressedStream, OldFormHoldsOnlyTheData) {
  // Stays in force to the end of the test, because the writer and the reader must both see the old
  // form.
  ScopedEnv old(kOldForm, "1");
  const Compressed c = Compress(kText);
  QORStreamer streamer;
  // The version is not written, so none is checked either.
  ASSERT_EQ(WriteToStreamer(c, -1, streamer), S_OK);
  StreamFields f;
  ASSERT_TRUE(ReadFields(streamer.Bytes(), false, &f));
  // 8 bytes are the two 4-byte integers, length and compressed length; the data follows directly.
  EXPECT_EQ(streamer.GetSize(), 8u + static_cast<std::size_t>(c.compressedLength));
  EXPECT_EQ(Inflate(f.data, f.length), kText.ConvertToUTF8());
  // The parser module, told the same, reads it back.
  streamer.SetPosition(0);
  char* raw = nullptr;
  int length = 0, compressedLength = 0, version = 0;
  ASSERT_EQ(QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(&streamer, &raw, &length,
                                                                                  &compressedLength, &version),
            S_OK);
  Buffer read(raw);
  QORUnicodeString text;
  EXPECT_EQ(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(read.get(), length, compressedLength,
                                                                                  version, text),
            S_OK);
  EXPECT_EQ(text, kText);
}

TEST(QORDAKCompressedStream, EveryLevelUpToNineIsAcceptedAndTenRefused) {
  ScopedEnv plain(kOldForm, nullptr);
  // Level 0 of zlib stores without compressing but still makes a zlib stream, so Inflate reads it
  // like the others.
  for (unsigned int level = 0; level <= 9; ++level) {
    SCOPED_TRACE(level);
    const Compressed c = Compress(kText, level);
    QORStreamer streamer;
    ASSERT_EQ(WriteToStreamer(c, 7, streamer), S_OK);
    StreamFields f;
    ASSERT_TRUE(ReadFields(streamer.Bytes(), true, &f));
    EXPECT_EQ(Inflate(f.data, f.length), kText.ConvertToUTF8());
  }
  QORTestLogCapture log;
  // The address serves only as a recognisable non-null value and is never read through or freed.
  // The two lengths start at different negative numbers, so that any write to either of them
  // shows.
  char* raw = reinterpret_cast<char*>(&log);  // untouched on failure
  int length = -5, compressedLength = -6;
  EXPECT_EQ(
      QORDAKEncodingStreamToolbox::CompressStringStreamToStringBuffer(kText, 10, &raw, &length, &compressedLength),
      E_UNEXPECTED);
  EXPECT_EQ(raw, reinterpret_cast<char*>(&log));
  EXPECT_EQ(length, -5);
  EXPECT_EQ(compressedLength, -6);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

// One bad call. A negative length or compressedLength means that the real value from Compress is
// used, while 0 is passed on as it is. The version is always passed as given, so -1 there is the
// bad value itself. `kind` is the text expected in the log.
struct RefusedCase {
  const char* name;
  bool nullBuffer;
  int length;
  int compressedLength;
  int version;
  bool nullStreamer;
  const char* kind;
};

class QORDAKCompressedStreamRefused : public ::testing::TestWithParam<RefusedCase> {};

// Every refusal comes before the first byte reaches the streamer.
TEST_P(QORDAKCompressedStreamRefused, WritesNothing) {
  ScopedEnv plain(kOldForm, nullptr);
  QORTestLogCapture log;
  const RefusedCase& rc = GetParam();
  // A good buffer, so that the one argument spoilt by the case is the only reason for the refusal.
  const Compressed c = Compress(kText);
  QORStreamer streamer;
  EXPECT_EQ(QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(
                rc.nullBuffer ? nullptr : c.buffer.get(), rc.length < 0 ? c.length : rc.length,
                rc.compressedLength < 0 ? c.compressedLength : rc.compressedLength, rc.version,
                rc.nullStreamer ? nullptr : &streamer),
            E_UNEXPECTED);
  // Proves nothing for NullStreamer, where this streamer is not passed at all; there the result
  // and the log entry carry the test.
  EXPECT_TRUE(streamer.IsEmpty());
  EXPECT_TRUE(log.Reported(rc.kind));
}

// Each row spoils one argument. Null pointers are reported with a different text from failed
// conditions, so `kind` also tells which sort of check refused the call. The names become part of
// the test names and must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, QORDAKCompressedStreamRefused,
                         ::testing::Values(RefusedCase{"VersionMinusOne", false, -1, -1, -1, false, "BOOL IS FALSE"},
                                           RefusedCase{"NullBuffer", true, -1, -1, 1, false, "ON POINTER "},
                                           RefusedCase{"ZeroLength", false, 0, -1, 1, false, "BOOL IS FALSE"},
                                           RefusedCase{"ZeroCompressedLength", false, -1, 0, 1, false, "BOOL IS FALSE"},
                                           RefusedCase{"NullStreamer", false, -1, -1, 1, true, "ON POINTER "}),
                         [](const ::testing::TestParamInfo<RefusedCase>& c) { return std::string(c.param.name); });

// The lower bound of the accepted versions: -1 is refused by the cases above, 0 goes through and
// is read back.
TEST(QORDAKCompressedStream, VersionZeroIsAVersion) {
  ScopedEnv plain(kOldForm, nullptr);
  const Compressed c = Compress(kText);
  QORStreamer streamer;
  ASSERT_EQ(WriteToStreamer(c, 0, streamer), S_OK);
  StreamFields f;
  ASSERT_TRUE(ReadFields(streamer.Bytes(), true, &f));
  EXPECT_EQ(f.version, 0);
}

TEST(QORDAKCompressedStream, WithoutVersioningServicesNoBlockAndNoData) {
  ScopedEnv plain(kOldForm, nullptr);
  QORTestLogCapture log;
  const Compressed c = Compress(kText);
  QORStreamer streamer;
  // Compress ran while the services were still there, so the refusals below come from the two
  // calls made in between. The switch outlasts this test, so both results are kept in variables
  // and it is turned back on before anything is checked.
  SetTTRSVersionningServicesAvailable(false);
  const HRESULT written = WriteToStreamer(c, 1, streamer);
  QORUnicodeString fallback(u"before");
  const HRESULT generated = QORDAKVersioningStreamToolbox::GenerateUnsupportedVersionStream(fallback);
  SetTTRSVersionningServicesAvailable(true);
  EXPECT_EQ(written, E_UNEXPECTED);
  EXPECT_TRUE(streamer.IsEmpty());
  EXPECT_EQ(generated, E_UNEXPECTED);
  EXPECT_EQ(fallback, QORUnicodeString(u"before"));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST(QORDAKVersioningStreamToolbox, BlockAloneAndItsChecks) {
  QORTestLogCapture log;
  QORStreamer streamer;
  EXPECT_EQ(QORDAKVersioningStreamToolbox::WriteVersionBlockToStreamer(1, nullptr), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  // The null streamer was refused on its own with a good version; here the streamer is good and
  // only the version is negative.
  EXPECT_EQ(QORDAKVersioningStreamToolbox::WriteVersionBlockToStreamer(-2, &streamer), E_UNEXPECTED);
  EXPECT_TRUE(streamer.IsEmpty());
  ASSERT_EQ(QORDAKVersioningStreamToolbox::WriteVersionBlockToStreamer(99, &streamer), S_OK);
  FieldReader r(streamer.Bytes());
  std::int32_t n = 0, size = 0, version = 0;
  std::string data;
  // Reads fields 1 to 4 in order, `size` before the bytes it counts, and AtEnd shows that the
  // block brings nothing after its version.
  ASSERT_TRUE(r.Int(&n) && r.Int(&size) && r.Bytes(size, &data) && r.Int(&version) && r.AtEnd());
  EXPECT_EQ(version, 99);
  QORUnicodeString text;
  ASSERT_EQ(QORDAKVersioningStreamToolbox::GenerateUnsupportedVersionStream(text), S_OK);
  // The text is generated anew and compared with the one in the block. Here n is checked as a
  // character count and below, through Inflate, as a byte count; both can hold because the
  // fallback is plain ASCII.
  EXPECT_EQ(n, text.GetLengthInChar());
  EXPECT_EQ(Inflate(data, n), text.ConvertToUTF8());
}
}  // namespace
