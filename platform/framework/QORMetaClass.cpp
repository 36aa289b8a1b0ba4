/*
 * Creates and keeps the process's metaclasses, so that asking twice for the same class, interface
 * or adapter gives the same pointer and metaclasses can be compared by address. Named classes go
 * through fct_FindMetaObject, which makes a placeholder when the name is new;
 * fct_RetrieveMetaObject then fills that same object in and links an extension to the late type it
 * extends. Interfaces are keyed by IID, adapters by extension and interface name. The lookup
 * functions catch exceptions, note exhausted memory and answer null.
 */
#include "framework/QORMetaClass.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "framework/QORBaseUnknown.h"

namespace {

// Every metaclass of the process. Function-local, so it exists before the first static
// initialiser of any library asks for it.
struct MetaClassRegistry {
  // The transparent comparator lets a string_view be looked up without building a std::string. The
  // values are held by pointer, so a metaclass keeps its address as the map grows.
  std::map<std::string, std::unique_ptr<QORMetaClass>, std::less<>> named;
  // Does not own its metaclasses; unnamedInterfaces below does.
  std::unordered_map<IID, QORMetaClass*> interfaces;
  std::map<std::pair<const QORMetaClass*, std::string>, std::unique_ptr<QORMetaClass>> adapters;
  std::vector<std::unique_ptr<QORMetaClass>> unnamedInterfaces;

  static MetaClassRegistry& Instance() {
    static MetaClassRegistry registry;
    return registry;
  }
};

// A metaclass first met by name only: kind "component" until its class describes itself.
constexpr QORTypeOfClass kUndescribed = QORTypeOfClass::Component;

}  // namespace

QORMetaClass::QORMetaClass(const IID& iid, const char* name, const QORMetaClass* base, const QORMetaClass* extended,
                           QORTypeOfClass kind)
    : m_iid(iid), m_name(name ? name : ""), m_kind(kind), m_base(base), m_extended(extended) {}

QORMetaClass::QORMetaClass(const char* name, QORTypeOfClass kind, const QORMetaClass* base, const char* lateType,
                           const char* module, std::size_t size)
    : m_name(name ? name : ""),
      m_kind(kind),
      m_base(base),
      m_lateType(lateType ? lateType : ""),
      m_module(module ? module : ""),
      m_size(size) {}

bool QORMetaClass::SetFWname(const char* name) noexcept {
  try {
    m_fwName = name ? name : "";
    return true;
  } catch (...) {
    QORNoteMemoryFailure();
    return false;
  }
}

void QORMetaClass::Describe(QORTypeOfClass kind, const QORMetaClass* base, const char* lateType, const char* module,
                            std::size_t size) {
  // The name, the IID and the list of late types stay as they are, so links made while the class
  // was known only by name survive.
  m_kind = kind;
  m_base = base;
  m_lateType = lateType ? lateType : "";
  m_module = module ? module : "";
  m_size = size;
}

int QORMetaClass::IsAKindOf(const char* name) const noexcept {
  if (!name) return 0;
  // Starts at this class itself, so a class is a kind of its own name.
  for (const QORMetaClass* m = this; m; m = m->m_base)
    if (m->m_name == name) return 1;
  return 0;
}

int QORMetaClass::IsAKindOf(const QORMetaClass* other) const noexcept {
  for (const QORMetaClass* m = this; m; m = m->m_base)
    if (m == other) return 1;
  return 0;
}

bool QORMetaClass::SetExtensionOf(const QORMetaClass* lateType) noexcept {
  if (!lateType) return false;
  // A late type already listed counts as success and keeps its place, so a class may describe
  // itself repeatedly without growing the list.
  if (std::find(m_lateTypes.begin(), m_lateTypes.end(), lateType) != m_lateTypes.end()) return true;
  try {
    m_lateTypes.push_back(lateType);
    return true;
  } catch (...) {
    QORNoteMemoryFailure();
    return false;
  }
}

bool QORMetaClass::Extends(const QORMetaClass* lateType) const noexcept {
  return std::find(m_lateTypes.begin(), m_lateTypes.end(), lateType) != m_lateTypes.end();
}

QORMetaClass* fct_FindMetaObject(const char* name) noexcept {
  if (!name) return nullptr;
  try {
    auto& named = MetaClassRegistry::Instance().named;
    auto it = named.find(std::string_view(name));
    if (it != named.end()) return it->second.get();
    // The placeholder takes its own name as late type, with no base and size 0, until Describe
    // replaces these.
    auto meta = std::make_unique<QORMetaClass>(name, kUndescribed, nullptr, name, "", 0);
    QORMetaClass* result = meta.get();
    named.emplace(name, std::move(meta));
    return result;
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }
}

QORMetaClass* fct_RetrieveMetaObject(const char* className, QORTypeOfClass kind, const QORMetaClass* base,
                                     const char* lateType, const char* module, std::size_t size) noexcept {
  // A null className ends here, so the strcmp below always gets a real name.
  QORMetaClass* meta = fct_FindMetaObject(className);
  if (!meta) return nullptr;
  try {
    meta->Describe(kind, base, lateType, module, size);
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }
  // Extension "E" of "A" gets "A" in its list, made as a placeholder if "A" is still unknown.
  // Component "A" with late type "A" gets no entry, since it would only name itself.
  const bool isExtension = kind == QORTypeOfClass::DataExtension || kind == QORTypeOfClass::CodeExtension ||
                           kind == QORTypeOfClass::CacheExtension;
  // A component's late type is its own name or "Null"; an extension's is the class it extends.
  if (lateType && *lateType && (isExtension || std::strcmp(lateType, className) != 0) &&
      !meta->SetExtensionOf(fct_FindMetaObject(lateType)))
    return nullptr;
  return meta;
}

QORMetaClass* QORInterfaceMetaObject(const IID& iid, const char* name) noexcept {
  try {
    auto& registry = MetaClassRegistry::Instance();
    auto it = registry.interfaces.find(iid);
    // The IID alone decides: a later call with another name still gets the first metaclass.
    if (it != registry.interfaces.end()) return it->second;
    auto meta =
        std::make_unique<QORMetaClass>(iid, name, QORBaseUnknown::MetaObject(), nullptr, QORTypeOfClass::Interface);
    // Room is made before the map takes the raw pointer, so the push_back below cannot fail. If it
    // could, the metaclass would be destroyed while the map still pointed to it.
    registry.unnamedInterfaces.reserve(registry.unnamedInterfaces.size() + 1);
    QORMetaClass* result = meta.get();
    registry.interfaces.emplace(iid, result);
    registry.unnamedInterfaces.push_back(std::move(meta));
    return result;
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }
}

QORMetaClass* QORAdapterMetaObject(const IID& iid, const char* interfaceName, const QORMetaClass* interfaceMeta,
                                   const QORMetaClass* extension, QORTypeOfClass kind) noexcept {
  try {
    auto& adapters = MetaClassRegistry::Instance().adapters;
    // One extension may adapt several interfaces and one interface may have several extensions, so
    // both form the key. The IID, base and kind count only when the pair is first met.
    auto key = std::make_pair(extension, std::string(interfaceName ? interfaceName : ""));
    auto it = adapters.find(key);
    if (it != adapters.end()) return it->second.get();
    auto meta = std::make_unique<QORMetaClass>(iid, interfaceName, interfaceMeta, extension, kind);
    QORMetaClass* result = meta.get();
    adapters.emplace(std::move(key), std::move(meta));
    return result;
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }
}
