#pragma once
#include "framework/QORPlatformExport.h"

// The identificator that ties a representation to the model object it shows. A representation
// that the model keeps carries one with a non-zero id; one made for a single job carries none.
class QOR_PLATFORM_API QORModelIdentificator {
 public:
  explicit QORModelIdentificator(int id = 0) noexcept : m_id(id) {}
  int GetIntId() const noexcept { return m_id; }

 private:
  int m_id;
};
