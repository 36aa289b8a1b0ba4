#pragma once
#include <string>

// Switches the C locale of the process to one made from a locale source with localedef (under the
// test binary directory, the first time) for its lifetime. Active() tells whether it could and the
// locale's decimal point is the one expected (UTF-8).
class QORTestLocale {
 public:
  QORTestLocale(const char* source, const char* decimalPoint);
  ~QORTestLocale();
  QORTestLocale(const QORTestLocale&) = delete;
  QORTestLocale& operator=(const QORTestLocale&) = delete;

  bool Active() const { return m_active; }

 private:
  bool m_active = false;
  std::string m_previous;
};

// A locale whose decimal point is ",".
class QORTestCommaLocale : public QORTestLocale {
 public:
  QORTestCommaLocale() : QORTestLocale("de_DE", ",") {}
};

// A locale whose decimal point is U+066B, the Arabic decimal separator.
class QORTestArabicDecimalLocale : public QORTestLocale {
 public:
  QORTestArabicDecimalLocale() : QORTestLocale("ps_AF", "\xD9\xAB") {}
};
