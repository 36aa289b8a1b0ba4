#include "QORTestLocale.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Test binaries run in parallel: each makes the locale in a directory of its own and renames it
// into place, so no process ever reads a half-made locale. Empty when it cannot be made.
std::string LocaleDirectory(const std::string& source, const std::string& name) {
  const std::string dir = std::string(QOR_TEST_BINARY_DIR) + "/locales";
  const std::string target = dir + "/" + name;
  if (std::filesystem::exists(target)) return dir;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string scratch = target + ".tmp" + std::to_string(getpid());
  const std::string command = "localedef -i " + source + " -f UTF-8 '" + scratch + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  if (status == 0 || std::filesystem::exists(scratch + "/LC_NUMERIC")) std::filesystem::rename(scratch, target, ec);
  std::filesystem::remove_all(scratch, ec);
  return std::filesystem::exists(target) ? dir : std::string();
}

}  // namespace

QORTestLocale::QORTestLocale(const char* source, const char* decimalPoint) {
  const char* current = std::setlocale(LC_ALL, nullptr);
  m_previous = current ? current : "C";
  const std::string name = std::string(source) + ".UTF-8";
  const std::string dir = LocaleDirectory(source, name);
  if (dir.empty()) return;
  setenv("LOCPATH", dir.c_str(), 1);
  m_active =
      std::setlocale(LC_ALL, name.c_str()) != nullptr && std::string(std::localeconv()->decimal_point) == decimalPoint;
}

QORTestLocale::~QORTestLocale() {
  std::setlocale(LC_ALL, m_previous.c_str());
  unsetenv("LOCPATH");
}
