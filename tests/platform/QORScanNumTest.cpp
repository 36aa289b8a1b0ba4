// The framework's scanf-style number reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "QORTestLocale.h"
#include "framework/QORScanNum.h"

namespace {

TEST(QORScanNum, IntegersReadTheirLeadingNumber) {
  // Reading stops at the first character that cannot continue a decimal integer, so "1e5" gives 1
  // and "0x10" gives 0. A value outside int is refused, not clamped: 2147483647 is read,
  // 2147483648 is not.
  const struct {
    std::u16string text;
    int read;
    int value;
  } cases[] = {{u"25", 1, 25},
               {u"25#ISO", 1, 25},
               {u"  -3;", 1, -3},
               {u"+4x", 1, 4},
               {u"1e5", 1, 1},
               {u"7.9", 1, 7},
               {u"0x10", 1, 0},
               {u"2147483647", 1, 2147483647},
               {u"-2147483648", 1, std::numeric_limits<int>::min()},
               {u"2147483648", 0, -1},
               {u"99999999999999999999999", 0, -1},
               {u"", 0, -1},
               {u" ", 0, -1},
               {u"-", 0, -1},
               {u"+", 0, -1},
               {u"x1", 0, -1},
               {u"\u0663", 0, -1}};
  for (const auto& c : cases) {
    // Rows that read nothing expect -1 again, which proves that a failed read leaves the target
    // alone.
    int value = -1;
    EXPECT_EQ(QORScanNum(c.text, &value), c.read) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(value, c.value) << std::string(c.text.begin(), c.text.end());
  }
  // Without a target the count is 0, although the text holds a number.
  EXPECT_EQ(QORScanNum(u"5", static_cast<int*>(nullptr)), 0);
}

TEST(QORScanNum, DoublesReadTheirLeadingNumberWithEitherDecimalPoint) {
  // An exponent counts only with digits behind it: "1e+" gives 1, but "1e-2x" gives 0.01. Overflow
  // such as "1e999" is refused, while the smallest subnormal, 5e-324, is read.
  const struct {
    std::u16string text;
    int read;
    double value;
  } cases[] = {{u"0.1", 1, 0.1},
               {u"0,1", 1, 0.1},
               {u"25#x&u", 1, 25},
               {u"1.", 1, 1},
               {u".5", 1, 0.5},
               {u",5", 1, 0.5},
               {u"-.5e1!", 1, -5},
               {u"1e", 1, 1},
               {u"1e+", 1, 1},
               {u"1e-2x", 1, 0.01},
               {u"  +2.5E2", 1, 250},
               {u"5e-324", 1, 5e-324},
               {u"1.7976931348623157e308", 1, std::numeric_limits<double>::max()},
               {u"1e999", 0, -1},
               {u"-1e999", 0, -1},
               {u".", 0, -1},
               {u"e5", 0, -1},
               {u"", 0, -1},
               {u"-", 0, -1},
               {u"abc", 0, -1},
               {u"inf", 1, std::numeric_limits<double>::infinity()},
               {u"-Infinity", 1, -std::numeric_limits<double>::infinity()}};
  for (const auto& c : cases) {
    double value = -1;
    EXPECT_EQ(QORScanNum(c.text, &value), c.read) << std::string(c.text.begin(), c.text.end());
    EXPECT_EQ(value, c.value) << std::string(c.text.begin(), c.text.end());
  }
  double value = 0;
  EXPECT_EQ(QORScanNum(u"nan", &value), 1);
  // NaN is unequal to itself and -0 equals 0, so neither could be checked in the table by
  // comparison.
  EXPECT_TRUE(std::isnan(value));
  EXPECT_EQ(QORScanNum(u"-0", &value), 1);
  EXPECT_TRUE(std::signbit(value));
}

// The local decimal character is a decimal point only while its locale is in force: it is what the
// conversion of texts for the locale puts in.
TEST(QORScanNum, DoublesReadTheDecimalCharacterOfTheLocale) {
  double value = -1;
  // Without the locale, U+066B ends the number, so just the 0 before it is read.
  EXPECT_EQ(QORScanNum(u"0\u066B5", &value), 1);
  EXPECT_EQ(value, 0.0);
  // Has to stay alive for the rest of the test, since the reads below depend on its locale.
  QORTestArabicDecimalLocale arabic;
  if (!arabic.Active()) GTEST_SKIP() << "no locale with the Arabic decimal separator could be made (localedef?)";
  // Point and comma go on working beside the local character. In the last text, 5 with an empty
  // fraction times 10 to the -1 gives 0.5, and the x ends the number.
  for (const std::u16string text : {u"0\u066B5", u"0.5", u"0,5", u"5\u066Be-1x"}) {
    value = -1;
    EXPECT_EQ(QORScanNum(text, &value), 1);
    EXPECT_EQ(value, 0.5);
  }
  int integer = -1;
  // Integers have no fraction, so the separator ends the number even in this locale.
  EXPECT_EQ(QORScanNum(u"7\u066B5", &integer), 1);
  EXPECT_EQ(integer, 7);
}

}  // namespace
