// The font and symbol names of the engineering symbols of size operators.
#include <gtest/gtest.h>

#include "QORDAKLightUtilTestAccess.h"
#include "QORTestLogCapture.h"
#include "annotations/QORDAKEngineeringSymbol.h"
#include "fullmodel/QORFullPartInstance.h"

namespace {

// Checks GetFontNameAndSymbolName, reached through QORDAKLightUtilTestAccess, which reads the font
// and the name of an engineering symbol into two output texts. Both tests preset the outputs to
// "?", so a written text can be told from an untouched one. A readable symbol gives S_OK and no
// report.
TEST(QORDAKLightUtilSymbolsTest, FontAndSymbolNamesOfAnEngineeringSymbol) {
  QORTestLogCapture log;
  auto symbol = QORMake<QORDAKEngineeringSymbol>(QORUnicodeString(u"ISO14405Modifiers"), QORUnicodeString(u"LP"),
                                                 QORUnicodeString(u"TwoPointSize"));
  QORUnicodeString font(u"?"), name(u"?");
  EXPECT_EQ(QORDAKLightUtilTestAccess::GetFontNameAndSymbolName(QORBaseUnknown_var(symbol.get()), font, name), S_OK);
  EXPECT_EQ(font, QORUnicodeString(u"ISO14405Modifiers"));
  EXPECT_EQ(name, QORUnicodeString(u"TwoPointSize"));
  EXPECT_TRUE(log.Reports().empty());
}

// Each kind of unreadable symbol gives E_UNEXPECTED and exactly one report, whose text tells the
// causes apart.
TEST(QORDAKLightUtilSymbolsTest, WhatIsNoReadableSymbolLeavesBothTexts) {
  struct Case {
    const char* name;
    QORBaseUnknown_var symbol;
    const char* report;
  };
  auto failing =
      QORMake<QORDAKEngineeringSymbol>(QORUnicodeString(u"F"), QORUnicodeString(u"C"), QORUnicodeString(u"N"));
  failing->FailOperation("GetEngineeringSymbolInfo");
  const Case cases[] = {
      {"null symbol", nullptr, "ON POINTER : NULL handler"},
      {"not an engineering symbol", QORBaseUnknown_var(static_cast<QORIProduct*>(QORMake<QORFullPartInstance>().get())),
       "ON POINTER : "},
      {"information that cannot be read", QORBaseUnknown_var(failing.get()), "BOOL IS FALSE: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for every case, so the count below isn't raised by reports of earlier ones.
    QORTestLogCapture log;
    QORUnicodeString font(u"?"), name(u"?");
    EXPECT_EQ(QORDAKLightUtilTestAccess::GetFontNameAndSymbolName(c.symbol, font, name), E_UNEXPECTED);
    EXPECT_EQ(font, QORUnicodeString(u"?"));
    EXPECT_EQ(name, QORUnicodeString(u"?"));
    // Fatal, because the next line reads the first report.
    ASSERT_EQ(log.Reports().size(), 1U);
    EXPECT_NE(log.Reports()[0].find(c.report), std::string::npos) << log.Reports()[0];
  }
}

}  // namespace
