#pragma once
#include <string>
#include <vector>

#include "framework/QORIID.h"
#include "framework/QORPlatformExport.h"

// The framework's type-of-class numbers.
enum class QORTypeOfClass : int {
  Component = 1,
  DataExtension = 2,
  CodeExtension = 3,
  CacheExtension = 4,
  TieAdapter = 6,
  ChainedTieAdapter = 7,
  Interface = 8,
};

// Describes a class to the framework: a component or late type, an extension (with the late
// types it extends), an adapter class, or an interface. Metaclasses live for the whole process.
class QOR_PLATFORM_API QORMetaClass {
 public:
  // An adapter or interface metaclass: the interface's IID and name, the interface's own
  // metaclass (or none), the extended class (or none) and the kind.
  QORMetaClass(const IID& iid, const char* name, const QORMetaClass* base, const QORMetaClass* extended,
               QORTypeOfClass kind);
  // A component, late type or extension.
  QORMetaClass(const char* name, QORTypeOfClass kind, const QORMetaClass* base, const char* lateType,
               const char* module, std::size_t size);
  QORMetaClass(const QORMetaClass&) = delete;
  QORMetaClass& operator=(const QORMetaClass&) = delete;

  const char* IsA() const noexcept { return m_name.c_str(); }
  // True when `name` is this class's name or that of a class in its base chain.
  int IsAKindOf(const char* name) const noexcept;
  int IsAKindOf(const QORMetaClass* other) const noexcept;

  QORTypeOfClass GetTypeOfClass() const noexcept { return m_kind; }
  const QORMetaClass* GetBase() const noexcept { return m_base; }
  const QORMetaClass* GetExtendedClass() const noexcept { return m_extended; }
  const IID& GetIID() const noexcept { return m_iid; }
  const char* GetLateType() const noexcept { return m_lateType.c_str(); }
  const char* GetModule() const noexcept { return m_module.c_str(); }
  std::size_t GetSize() const noexcept { return m_size; }

  // The late types an extension extends: its main one first, then those added in order.
  void SetExtensionOf(const QORMetaClass* lateType);
  const std::vector<const QORMetaClass*>& GetExtendedLateTypes() const noexcept { return m_lateTypes; }
  bool Extends(const QORMetaClass* lateType) const noexcept;

  void SetFWname(const char* name) { m_fwName = name ? name : ""; }
  const char* GetFWname() const noexcept { return m_fwName.c_str(); }

  // Fills a metaclass that was first met only by name (a late type named by an extension
  // before its own class described itself).
  void Describe(QORTypeOfClass kind, const QORMetaClass* base, const char* lateType, const char* module,
                std::size_t size);

 private:
  IID m_iid{};
  std::string m_name;
  QORTypeOfClass m_kind;
  const QORMetaClass* m_base = nullptr;
  const QORMetaClass* m_extended = nullptr;
  std::string m_lateType;
  std::string m_module;
  std::size_t m_size = 0;
  std::string m_fwName;
  std::vector<const QORMetaClass*> m_lateTypes;
};

// The metaclass of a named class, made on first call and the same ever after. The main late
// type of an extension is entered as the first late type it extends.
QOR_PLATFORM_API QORMetaClass* fct_RetrieveMetaObject(const char* className, QORTypeOfClass kind,
                                                      const QORMetaClass* base, const char* lateType,
                                                      const char* module, std::size_t size);
// The metaclass of a late type or class by name. A name not described yet gets a metaclass that
// its class fills when it describes itself, so the order of static initialisation never matters.
QOR_PLATFORM_API QORMetaClass* fct_FindMetaObject(const char* name);
// The metaclass that stands for an interface known by its IID and name (one per IID).
QOR_PLATFORM_API QORMetaClass* QORInterfaceMetaObject(const IID& iid, const char* name);
// An adapter metaclass for (interface, extension), one per pair.
QOR_PLATFORM_API QORMetaClass* QORAdapterMetaObject(const IID& iid, const char* interfaceName,
                                                    const QORMetaClass* interfaceMeta,
                                                    const QORMetaClass* extension, QORTypeOfClass kind);

template <class I>
QORMetaClass* QORInterfaceMetaObject() {
  return QORInterfaceMetaObject(I::ClassId(), I::ClassName());
}
