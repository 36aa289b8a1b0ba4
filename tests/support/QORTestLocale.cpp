#include "QORTestLocale.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {
const char* kLocaleName = "de_DE.UTF-8";

// Test binaries run in parallel: each makes the locale in a directory of its own and renames it
// into place, so no process ever reads a half-made locale.
std::string LocaleDirectory() {
  const std::string dir = std::string(QOR_TEST_BINARY_DIR) + "/locales";
  const std::string target = dir + "/" + kLocaleName;
  if (std::filesystem::exists(target)) return dir;
  std::filesystem::create_directories(dir);
  const std::string scratch = target + ".tmp" + std::to_string(getpid());
  const std::string command = "localedef -i de_DE -f UTF-8 '" + scratch + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  std::error_code ec;
  if (status == 0 || std::filesystem::exists(scratch + "/LC_NUMERIC")) std::filesystem::rename(scratch, target, ec);
  std::filesystem::remove_all(scratch, ec);
  return std::filesystem::exists(target) ? dir : std::string();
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
