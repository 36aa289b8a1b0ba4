/*
 * Exercises the framework helpers through their visible results: returned codes, text, log lines
 * and untouched out-parameters. Tests that expect a report first create a log capture, trigger the
 * report and then read the captured lines back. The check-and-return tests go through small
 * functions that wrap the macros and share one evaluation counter, which has to be zeroed before
 * each counted call. Some tests change state of the whole process, such as the development stage,
 * the environment and the catalog search directories, so what they set can reach tests that run
 * later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "QORTestLocale.h"
#include "QORTestLogCapture.h"
#include "framework/QORAssert.h"
#include "framework/QORCodePage.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORGetEnv.h"
#include "framework/QORIID.h"
#include "framework/QORLists.h"
#include "framework/QORLog.h"
#include "framework/QORMemoryFailure.h"
#include "framework/QORMsgCatalog.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

namespace {

TEST(QORIIDTest, TextRoundTripAndNamedIdentifiersAreDistinct) {
  constexpr IID iid = QORMakeIID("{75A60F82-4006-11D3-A92C-006094B99C4B}");
  static_assert(iid.Data1 == 0x75A60F82 && iid.Data2 == 0x4006 && iid.Data3 == 0x11D3);
  // Data4 takes the last two groups in text order with the dash dropped: A92C gives bytes 0 and 1,
  // and 006094B99C4B gives bytes 2 to 7, so index 7 is 4B.
  static_assert(iid.Data4[0] == 0xA9 && iid.Data4[7] == 0x4B);
  EXPECT_EQ(QORIIDToString(iid), "{75A60F82-4006-11D3-A92C-006094B99C4B}");

  constexpr IID a = QORNamedIID("QORIKOVSet");
  // One trailing letter more than the first name, enough to require a different identifier.
  constexpr IID b = QORNamedIID("QORIKOVSets");
  EXPECT_NE(a, b);
  EXPECT_EQ(a, QORNamedIID("QORIKOVSet"));
  // Marked name-based so it cannot equal an identifier the host gave.
  EXPECT_EQ(a.Data3 & 0xF000, 0x5000);
}

TEST(QORAssertionReportTest, FormatsTheConventionExactly) {
  QORTestLogCapture log;
  QORAssertionReport(QOR_ASSERT_POINTER, QOR_ASSERT_NULL_HANDLER, "QOREDAKSetLight.cpp", 42);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].first, QORLogLevel::Error);
  // The line number is right-aligned in at least four columns, so 42 is printed with two spaces
  // before it.
  EXPECT_EQ(log.Lines()[0].second,
            ">> ASSERTION FAILED ON POINTER : NULL handler [File: QOREDAKSetLight.cpp:  42].<<\n");
  EXPECT_EQ(QORLastAssertionReport(), log.Lines()[0].second);
}

TEST(QORAssertionReportTest, CutsEachFieldToItsWidth) {
  QORTestLogCapture log;
  const std::string kind(50, 'k');
  const std::string second(60, 's');
  const std::string file(200, 'f');
  QORAssertionReport(kind.c_str(), second.c_str(), file.c_str(), 123456);
  // The kind is cut from 50 to 32 characters, the second text from 60 to 40 and the file from 200
  // to 128. The line number is not cut: four columns are its minimum width, and 123456 appears
  // whole.
  const std::string expected = ">> ASSERTION FAILED " + std::string(32, 'k') + ": " + std::string(40, 's') +
                               " [File: " + std::string(128, 'f') + ":123456].<<\n";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].second, expected);
}

TEST(QORAssertionReportTest, DevelopmentStagePrintsAndLogsAnAbend) {
  QORTestLogCapture log;
  QORSetDevelopmentStage(true);
  testing::internal::CaptureStdout();
  QOR_REPORT_BOOL();
  const std::string printed = testing::internal::GetCapturedStdout();
  // The stage is switched back before the first ASSERT, because a failing ASSERT returns from the
  // test and would leave the stage on for the tests after it.
  QORSetDevelopmentStage(false);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].first, QORLogLevel::Abend);
  EXPECT_EQ(printed, log.Lines()[0].second);
  // Only the start is compared, up to the line number, so moving this test within the file does
  // not break it. The report names the file without directories.
  EXPECT_TRUE(printed.starts_with(">> ASSERTION FAILED BOOL IS FALSE:  [File: QORFrameworkTest.cpp:"));
}

// Functions that check and return the way the extensions do; each condition counts its evaluations.
int g_evaluations = 0;
// Hands its argument back unchanged, so the macro tests the same value while the counter shows how
// often it did. The pointer has its own overload; with the bool one alone it would convert to bool
// before the macro saw it.
const int* Counted(const int* pointer) {
  ++g_evaluations;
  return pointer;
}
bool Counted(bool condition) {
  ++g_evaluations;
  return condition;
}
// The macro reports the line it stands on, which must be exactly two below this one. A line
// inserted between this constant and the macro makes the expected report wrong.
constexpr int kEnsurePointerLine = __LINE__ + 2;
HRESULT EnsurePointer(const int* pointer) {
  QOR_ENSURE_POINTER(Counted(pointer), E_UNEXPECTED);
  return S_OK;
}
// Tied to the macro two lines down in the same way; keep the constant, the signature and the macro
// on consecutive lines.
constexpr int kEnsureTrueLine = __LINE__ + 2;
HRESULT EnsureTrue(bool condition) {
  QOR_ENSURE_TRUE(Counted(condition), E_INVALIDARG);
  // S_FALSE differs from S_OK, so the test can tell that this function's own return was reached
  // and that its value came through unchanged.
  return S_FALSE;
}
// Another result type: the macros return whatever the function returns.
const char* EnsureTrueOrNull(bool condition) {
  QOR_ENSURE_TRUE(Counted(condition), nullptr);
  return "held";
}

// Builds the report expected from a macro check. The two spaces after the colon surround an empty
// second text, and %4d pads the line number as the report does.
std::string ReportAt(const char* kind, int line) {
  char text[128];
  std::snprintf(text, sizeof text, ">> ASSERTION FAILED %s:  [File: QORFrameworkTest.cpp:%4d].<<\n", kind, line);
  return text;
}

TEST(QORCheckAndReturnTest, ReturnsTheResultAndReportsItsKindAtItsPlaceOnlyWhenTheCheckFails) {
  const int value = 1;
  // One call with the result it must return and the report it must leave. The calls are stored as
  // functions so that they run inside the loop, under that case's own log capture.
  struct Case {
    const char* name;
    std::function<HRESULT()> call;
    HRESULT expected;
    std::string report;  // empty: nothing reported
  };
  const std::vector<Case> cases = {
      {"pointer held", [&] { return EnsurePointer(&value); }, S_OK, ""},
      {"pointer null", [] { return EnsurePointer(nullptr); }, E_UNEXPECTED,
       ReportAt(QOR_ASSERT_POINTER, kEnsurePointerLine)},
      {"condition true", [] { return EnsureTrue(true); }, S_FALSE, ""},
      {"condition false", [] { return EnsureTrue(false); }, E_INVALIDARG, ReportAt(QOR_ASSERT_BOOL, kEnsureTrueLine)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTestLogCapture log;
    // The counter outlives each case, so without this reset the second case would read 2.
    g_evaluations = 0;
    EXPECT_EQ(c.call(), c.expected);
    // The condition is evaluated once, whether it holds or not.
    EXPECT_EQ(g_evaluations, 1);
    if (c.report.empty()) {
      EXPECT_TRUE(log.Reports().empty());
    } else {
      // An ASSERT, since the indexing below needs at least one captured entry.
      ASSERT_EQ(log.Reports().size(), 1u);
      EXPECT_EQ(log.Reports()[0], c.report);
      EXPECT_EQ(log.Lines()[0].first, QORLogLevel::Error);
    }
  }
}

TEST(QORCheckAndReturnTest, ReturnsAResultOfTheFunctionsOwnType) {
  QORTestLogCapture log;
  EXPECT_STREQ(EnsureTrueOrNull(true), "held");
  EXPECT_EQ(EnsureTrueOrNull(false), nullptr);
  EXPECT_EQ(log.Reports().size(), 1u);
}

TEST(QORCheckAndReturnTest, IsOneStatementUnderAnIfWithoutBraces) {
  // Written under an `if` with an `else`, as one statement: the else stays with its own if.
  const auto check = [](bool guard, bool condition) -> int {
    // If the macro expanded to a bare if, the else would bind to it: check(true, true) would
    // return 2 instead of 3, and check(false, false) would return 3 instead of 2.
    if (guard)
      QOR_ENSURE_TRUE(condition, 1);
    else
      return 2;
    return 3;
  };
  QORTestLogCapture log;
  EXPECT_EQ(check(true, true), 3);
  EXPECT_EQ(check(true, false), 1);
  EXPECT_EQ(check(false, false), 2);
  // Only the second call reports. The third also passes a false condition, but its guard is false,
  // so the macro is never reached.
  EXPECT_EQ(log.Reports().size(), 1u);
}

TEST(QORUnicodeStringTest, Utf8RoundTripKeepsCharactersOutsideTheBasicPlane) {
  // In C++20 a u8 literal is made of char8_t, which does not convert to const char* without the
  // cast.
  const char* text = reinterpret_cast<const char*>(u8"a\u00e9\u4e2d\U0001F600z");
  const QORUnicodeString s(text);
  // The length counts UTF-16 units: one each for the four characters in the basic plane, plus two
  // for U+1F600.
  EXPECT_EQ(s.GetLengthInChar(), 6);  // the emoji is a surrogate pair
  EXPECT_EQ(s.ConvertToUTF8(), text);
}

TEST(QORUnicodeStringTest, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  // A malformed sequence gives one replacement character, not one per byte: the four bytes F4 90
  // 80 80 become a single U+FFFD. A byte that cannot continue the sequence is not swallowed but
  // decoded on its own.
  const std::vector<Case> cases = {
      {"\xC3", u"\uFFFD"},              // truncated two-byte sequence
      {"a\x80z", u"a\uFFFDz"},          // stray continuation byte
      {"\xE2\x82", u"\uFFFD"},          // truncated three-byte sequence
      {"\xED\xA0\x80", u"\uFFFD"},      // encoded surrogate
      {"\xC0\xAF", u"\uFFFD"},          // overlong form
      {"\xF4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
      {"\xE2x", u"\uFFFDx"},            // lead byte then ASCII: the ASCII survives
  };
  for (const auto& c : cases) EXPECT_EQ(QORUtf8ToUtf16(c.bytes), c.expected) << testing::PrintToString(c.bytes);
  // The other direction: a lone surrogate has no UTF-8 form, so it is written as EF BF BD, the
  // encoding of U+FFFD.
  EXPECT_EQ(QORUtf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(QORUnicodeStringTest, NumbersReadBackExactlyWhateverTheLocale) {
  QORTestCommaLocale comma;
  // Without an active comma locale the checks below would pass without proving anything, so the
  // test stops here.
  ASSERT_TRUE(comma.Active()) << "a locale with a decimal comma could not be made (localedef missing?)";
  const std::vector<double> values = {0.0, -0.0, 1.0, 0.1, 1e-5, 123456789.125, 1.0 / 3.0, -2.5e-300, 1e300};
  for (double v : values) {
    const QORUnicodeString text = QORUnicodeString::FromNum(v);
    EXPECT_EQ(text.ConvertToUTF8().find(','), std::string::npos);
    double back = 42;
    ASSERT_EQ(text.ConvertToNum(&back), 1) << text.ConvertToUTF8();
    // Compares the bits, because == treats 0.0 and -0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text.ConvertToUTF8();
  }
  EXPECT_EQ(QORUnicodeString::FromNum(0.5).ConvertToUTF8(), "0.5");
  EXPECT_EQ(QORUnicodeString::FromNum(-7).ConvertToUTF8(), "-7");
  double comma_value = 0;
  // The comma locale is still active here. Writing uses a point, yet reading takes a comma as the
  // decimal mark too.
  EXPECT_EQ(QORUnicodeString("2,25").ConvertToNum(&comma_value), 1);
  EXPECT_EQ(comma_value, 2.25);
}

// The number texts: exactly what "%g" writes when that reads back to the same value, else the "%g"
// style with the fewest more digits that do. The table's texts are checked against snprintf's own
// "%g" (in the C locale the tests start in) where "%g" is exact.
TEST(QORUnicodeStringTest, NumberTextsAreTheGFormWhereverItIsExact) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* text;
    bool gIsExact;
  } doubles[] = {
      {100000.0, "100000", true},
      {0.0001, "0.0001", true},
      {1200000.0, "1.2e+06", true},
      {1e-5, "1e-05", true},
      {0.5, "0.5", true},
      {-2.25, "-2.25", true},
      {123456.0, "123456", true},
      {1e100, "1e+100", true},
      {0.000123, "0.000123", true},
      {0.0, "0", true},
      {-0.0, "-0", true},
      {5e-324, "4.94066e-324", true},
      {1234567.0, "1234567", false},
      {12345678.0, "12345678", false},
      {123456.789, "123456.789", false},
      {1.0 / 3.0, "0.3333333333333333", false},
      {0.1 + 0.2, "0.30000000000000004", false},
      {1.0000001, "1.0000001", false},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308", false},
      {-1e-300 / 3.0, "-3.3333333333333334e-301", false},
      {inf, "inf", true},
      {-inf, "-inf", true},
  };
  for (const auto& c : doubles) {
    SCOPED_TRACE(c.text);
    const std::string text = QORUnicodeString::FromNum(c.value).ConvertToUTF8();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(QORFormatDouble(c.value), c.text);
    char g[64];
    std::snprintf(g, sizeof g, "%g", c.value);
    // Checks the flag both ways. For 1234567 "%g" keeps six digits and writes 1.23457e+06, so the
    // texts must differ; for 5e-324 its 4.94066e-324 already reads back to the same value, so they
    // must match.
    EXPECT_EQ(text == g, c.gIsExact) << g;
    double back = 42;
    ASSERT_EQ(QORUnicodeString(text.c_str()).ConvertToNum(&back), 1);
    EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0);
  }
  // NaN, whatever its sign or payload, is "nan" and reads back as a NaN.
  for (double nan : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(QORUnicodeString::FromNum(nan).ConvertToUTF8(), "nan");
    // Starts as an ordinary number, so a conversion that reported success without storing would be
    // caught.
    double back = 0;
    ASSERT_EQ(QORUnicodeString("nan").ConvertToNum(&back), 1);
    EXPECT_TRUE(std::isnan(back));
  }

  // Floats need only enough digits to read back as a float: 0.2f is "0.2", although the same value
  // widened to double is about 0.200000003. 16777216 has eight digits, more than "%g" keeps, so it
  // is written out in full.
  const struct {
    float value;
    const char* text;
  } floats[] = {{0.2f, "0.2"},
                {0.000001f, "1e-06"},
                {1.0f / 3.0f, "0.33333334"},
                {16777216.0f, "16777216"},
                {3.4028235e38f, "3.4028235e+38"},
                {100000.0f, "100000"}};
  for (const auto& c : floats) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(QORUnicodeString().BuildFromNum(c.value).ConvertToUTF8(), c.text);
    EXPECT_EQ(std::strtof(c.text, nullptr), c.value);
  }
  EXPECT_EQ(QORFormatFloat(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(QORFormatFloat(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(QORUnicodeStringTest, ConversionFailuresLeaveTheValue) {
  struct Case {
    const char* text;
  };
  // The whole text must be a decimal number in range: trailing letters, a doubled sign,
  // hexadecimal and empty text are refused, and the 7 stored beforehand must survive.
  for (const char* text : {"", "abc", "1.5x", "99999999999999999999", "1e999", "--1", "0x10"}) {
    int i = 7;
    double d = 7;
    EXPECT_EQ(QORUnicodeString(text).ConvertToNum(&i), 0) << text;
    EXPECT_EQ(i, 7);
    // Twenty nines overflow an int but are an ordinary double, so this text is refused only for
    // the int.
    if (std::string(text) != "99999999999999999999") {
      EXPECT_EQ(QORUnicodeString(text).ConvertToNum(&d), 0) << text;
      EXPECT_EQ(d, 7);
    }
  }
  unsigned u = 3;
  // Refused rather than wrapped to a huge value, which is what strtoul would do with a minus sign.
  EXPECT_EQ(QORUnicodeString("-1").ConvertToNum(&u), 0);
  EXPECT_EQ(u, 3u);
}

TEST(QORCodePageTest, Base64HasExactLengthAndDecodesBack) {
  // Lengths 0 to 5 cover each remainder modulo three twice, the empty input included. The bytes
  // start at 0xF0, so their high bits are set and a sign extension in the encoder would show.
  for (std::size_t n = 0; n <= 5; ++n) {
    std::string bytes;
    for (std::size_t i = 0; i < n; ++i) bytes += static_cast<char>(0xF0 + i);
    char* text = nullptr;
    ASSERT_EQ(QORCodePage::ConvertToBase64(bytes.data(), bytes.size(), &text), 0);
    ASSERT_NE(text, nullptr);
    // Every started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8.
    EXPECT_EQ(std::strlen(text), 4 * ((n + 2) / 3));
    std::vector<unsigned char> back;
    EXPECT_TRUE(QORCodePage::DecodeBase64(text, &back));
    EXPECT_EQ(std::string(back.begin(), back.end()), bytes);
    // The converter allocates the text and the caller releases it with free, even when the input
    // was empty.
    std::free(text);
  }
  EXPECT_EQ(QORCodePage::EncodeBase64("Man", 3), "TWFu");
  EXPECT_EQ(QORCodePage::EncodeBase64("Ma", 2), "TWE=");
}

// A long text encoded a piece at a time into the caller's buffer, pieces of a multiple of three
// bytes, gives exactly the whole text's encoding (the last piece carries the padding), and writes
// nothing past the characters of the piece.
TEST(QORCodePageTest, Base64InPiecesIsTheWholeTextsEncoding) {
  std::string bytes;
  // 37 is odd, so the pattern runs through all 256 byte values before it repeats.
  for (std::size_t i = 0; i < 10000; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xFF);
  for (const std::size_t total : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{8}, std::size_t{3071},
                                  std::size_t{3072}, std::size_t{3074}, std::size_t{10000}}) {
    for (const std::size_t piece : {std::size_t{3}, std::size_t{6}, std::size_t{9}, std::size_t{3072}}) {
      std::string joined;
      for (std::size_t at = 0; at < total; at += piece) {
        // The last piece may be shorter: a total of 3074 in pieces of 3072 leaves 2 bytes, which
        // encode to four characters ending in padding. Earlier pieces are full multiples of three
        // and carry none.
        const std::size_t count = std::min(piece, total - at);
        // One character more than the encoding needs. '#' is not in the Base64 alphabet, so a
        // terminator or any other write past the end would change it.
        std::string out(4 * ((count + 2) / 3) + 1, '#');
        QORCodePage::EncodeBase64(bytes.data() + at, count, out.data());
        EXPECT_EQ(out.back(), '#') << total << " " << piece;
        out.pop_back();
        joined += out;
      }
      EXPECT_EQ(joined, QORCodePage::EncodeBase64(bytes.data(), total)) << total << " " << piece;
    }
  }
}

TEST(QORCodePageTest, DecoderRefusesDamagedText) {
  std::vector<unsigned char> out;
  // Covers a missing pad, data after padding inside a quartet and after one, too much padding, a
  // foreign character and leading padding.
  for (const char* bad : {"TWE", "TW=u", "T===", "TWE=TWFu", "TW!u", "=TWF"}) {
    EXPECT_FALSE(QORCodePage::DecodeBase64(bad, &out)) << bad;
    EXPECT_TRUE(out.empty());
  }
  // A non-null starting value that is never dereferenced; it shows that the failing call itself
  // sets the pointer to null.
  char* text = reinterpret_cast<char*>(1);
  EXPECT_LT(QORCodePage::ConvertToBase64(nullptr, 3, &text), 0);
  EXPECT_EQ(text, nullptr);
}

TEST(QORCodePageTest, DecoderReadsRunsOfQuartetsAndWhatBreaksThem) {
  struct Case {
    std::u16string text;
    bool ok;
    std::string bytes;
  };
  // White space is skipped, even inside a quartet. An error anywhere drops the whole result:
  // "TWFuTWFuT" holds two good quartets, yet no bytes come back.
  const Case cases[] = {
      {u"TWFuTWFuTWFu", true, "ManManMan"},
      {u"TWFu TWFu", true, "ManMan"},
      {u"TWFuTW\nFu", true, "ManMan"},
      {u"TWFuTWFuTWE=", true, "ManManMa"},
      {u"TWFuTWFuTQ==", true, "ManManM"},
      {u"TWFuTWFuT", false, ""},
      {u"TWFuTWFu!WFu", false, ""},
      // Characters beyond ASCII whose low byte is a letter of the alphabet ('A', 'u').
      {u"TWFu\u0141WFu", false, ""},
      {u"TWFuTWF\u0175", false, ""},
      {u"TWFuTWE=TWFu", false, ""},
  };
  for (const Case& c : cases) {
    const std::string label = QORUnicodeString(c.text).ConvertToUTF8();
    // Filled beforehand, so the comparison also shows that decoding replaces old contents on
    // success and clears them on failure.
    std::vector<unsigned char> wide{1, 2};
    EXPECT_EQ(QORCodePage::DecodeBase64(std::u16string_view(c.text), &wide), c.ok) << label;
    EXPECT_EQ(std::string(wide.begin(), wide.end()), c.bytes) << label;
    // The narrow form of the texts that are ASCII decodes the same.
    if (std::all_of(c.text.begin(), c.text.end(), [](char16_t ch) { return ch < 0x80; })) {
      const std::string narrow(c.text.begin(), c.text.end());
      std::vector<unsigned char> bytes{1, 2};
      EXPECT_EQ(QORCodePage::DecodeBase64(std::string_view(narrow), &bytes), c.ok) << narrow;
      EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << narrow;
    }
  }
}

TEST(QORListTest, ValueListsAreOneBased) {
  QORListValQORUnicodeString list;
  list.Append("a");
  list.Append("c");
  // Inserts in front of the current second item, giving a, b, c.
  list.InsertAt(2, "b");
  ASSERT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], QORUnicodeString("a"));
  EXPECT_EQ(list[2], QORUnicodeString("b"));
  EXPECT_EQ(list.Locate("c"), 3);
  // Positions start at 1, which leaves 0 free to mean not found.
  EXPECT_EQ(list.Locate("z"), 0);
  list.RemovePosition(1);
  EXPECT_EQ(list[1], QORUnicodeString("b"));
}

TEST(QORGetEnvTest, ReadsTheEnvironmentEachTime) {
  unsetenv("QOR_TEST_VARIABLE");
  EXPECT_EQ(QORGetEnv("QOR_TEST_VARIABLE"), nullptr);
  setenv("QOR_TEST_VARIABLE", "12", 1);
  // The name was looked up while unset just before; an answer remembered from that lookup would
  // still be null here.
  ASSERT_NE(QORGetEnv("QOR_TEST_VARIABLE"), nullptr);
  EXPECT_STREQ(QORGetEnv("QOR_TEST_VARIABLE"), "12");
  unsetenv("QOR_TEST_VARIABLE");
  EXPECT_EQ(QORGetEnv(nullptr), nullptr);
}

TEST(QORMsgCatalogTest, ReadsCatalogFilesAndSubstitutesParameters) {
  const std::string dir = std::string(QOR_TEST_BINARY_DIR) + "/msgcatalog-test";
  std::filesystem::create_directories(dir);
  {
    std::FILE* f = std::fopen((dir + "/QORTestCatalog.QORNls").c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The entries differ in the spaces around the equals sign, and both forms must parse. The file
    // is closed before any lookup, so the buffered text has reached the disk.
    std::fputs("// a comment\nQORTest.Greeting = \"Hello /p1 and /p2\";\nQORTest.Plain=\"x\";\n", f);
    std::fclose(f);
  }
  // Has to come before the first lookup. The catalog is then found by its name plus the .QORNls
  // extension in this directory.
  QORMsgCatalog::AddSearchDirectory(dir);
  const QORUnicodeString parameters[] = {"A", "B"};
  // /p1 and /p2 are replaced by the first and second parameter, counted from 1 although the array
  // starts at 0.
  EXPECT_EQ(QORMsgCatalog::BuildMessage("QORTestCatalog", "QORTest.Greeting", parameters, 2, "").ConvertToUTF8(),
            "Hello A and B");
  EXPECT_EQ(QORMsgCatalog::BuildMessage("QORTestCatalog", "QORTest.Plain").ConvertToUTF8(), "x");
  EXPECT_EQ(QORMsgCatalog::BuildMessage("QORTestCatalog", "QORTest.Missing", nullptr, 0, "fallback").ConvertToUTF8(),
            "fallback");
}

}  // namespace

// A creation function that answers null makes no component: the host has withdrawn it, which is not
// memory that ran out, so a generation or load that asked for it goes on unharmed.
TEST(QORComponentCreationTest, AComponentThatIsNotThereIsNoMemoryFailure) {
  QORFillDictionary::RegisterFunctionCreation("QORTestWithdrawnComponent", [] { return QORBaseUnknown_var(); });
  // Compared as a difference, since the counter may already be above zero when this test starts.
  const std::uint64_t before = QORMemoryFailureCount();
  void* out = reinterpret_cast<void*>(1);
  // The answer is E_FAIL, not E_OUTOFMEMORY, and the out-parameter, preset to a non-null value,
  // must come back null.
  EXPECT_EQ(QORInstantiateComponent("QORTestWithdrawnComponent", IID_QORBaseUnknown, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(QORMemoryFailureCount(), before);
}
