#pragma once
#include <string>
#include <utility>

#include "framework/QORPlatformExport.h"

// A clipboard format: the name under which cut or copied data is exchanged.
class QOR_PLATFORM_API QORFormat {
 public:
  explicit QORFormat(std::string name) : m_name(std::move(name)) {}
  const std::string& GetName() const noexcept { return m_name; }

 private:
  std::string m_name;
};
