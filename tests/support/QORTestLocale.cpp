#include "QORTestLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
const char* kLocaleName = "de_DE.UTF-8";

std::string LocaleDirectory() {
  const std::string dir = std::string(QOR_TEST_BINARY_DIR) + "/locales";
  if (!std::filesystem::exists(dir + "/" + kLocaleName)) {
    std::filesystem::create_directories(dir);
    const std::string command = "localedef -i de_DE -f UTF-8 '" + dir + "/" + kLocaleName + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(dir + "/" + kLocaleName)) return {};
  }
  return dir;
}
}  // namespace

QORTestCommaLocale::QORTestCommaLocale() {
  const char* current = std::setlocale(LC_ALL, nullptr);
  m_previous = current ? current : "C";
  const std::string dir = LocaleDirectory();
  if (dir.empty()) return;
  setenv("LOCPATH", dir.c_str(), 1);
  m_active = std::setlocale(LC_ALL, kLocaleName) != nullptr && std::localeconv()->decimal_point[0] == ',';
}

QORTestCommaLocale::~QORTestCommaLocale() {
  std::setlocale(LC_ALL, m_previous.c_str());
  unsetenv("LOCPATH");
}
