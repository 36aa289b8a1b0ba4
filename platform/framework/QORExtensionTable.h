#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/QORExtension.h"

// The extensions that live beside one object, in order of creation.
class QORExtensionTable {
 public:
  QORExtension* Find(const QORMetaClass* meta) const noexcept {
    for (const auto& [m, extension] : m_entries)
      if (m == meta) return extension.get();
    return nullptr;
  }
  QORExtension* Add(std::unique_ptr<QORExtension> extension) {
    const QORMetaClass* meta = extension->GetExtensionMetaObject();
    m_entries.emplace_back(meta, std::move(extension));
    return m_entries.back().second.get();
  }
  // Destroys the extensions, newest first, as the object goes.
  void Clear() noexcept {
    while (!m_entries.empty()) {
      auto extension = std::move(m_entries.back().second);
      m_entries.pop_back();
      extension.reset();
    }
  }

 private:
  std::vector<std::pair<const QORMetaClass*, std::unique_ptr<QORExtension>>> m_entries;
};
