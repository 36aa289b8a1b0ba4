#pragma once
#include <string>

// Switches the C locale of the process to one whose decimal point is "," for its lifetime (made
// with localedef under the test binary directory the first time). Active() tells whether it could.
class QORTestCommaLocale {
 public:
  QORTestCommaLocale();
  ~QORTestCommaLocale();
  QORTestCommaLocale(const QORTestCommaLocale&) = delete;
  QORTestCommaLocale& operator=(const QORTestCommaLocale&) = delete;

  bool Active() const { return m_active; }

 private:
  bool m_active = false;
  std::string m_previous;
};
