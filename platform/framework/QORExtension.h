#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORMetaClass.h"
#include "framework/QORVar.h"

// Base of every extension. An extension lives beside the object it extends (one instance per
// object and extension class, made on first need, destroyed with the object) and derives from
// the interfaces it serves: it is its own adapter. Everything a client asks through any of those
// interfaces (queries, references, identity, late type) goes to the extended object, so identity
// holds whichever interface a client holds.
// Unlike the objects, whose destructors are protected so that only their last Release destroys
// them, an extension keeps a public destructor: it is not counted on its own (its AddRef and Release
// are the extended object's), and the extended object owns it through the std::unique_ptr that the
// extension's CreateInstance makes, which needs that destructor. QORMake refuses extensions.
class QOR_PLATFORM_API QORExtension : public virtual QORBaseUnknown {
 public:
  explicit QORExtension(QORBaseUnknown* object) noexcept : m_object(object) {}
  ~QORExtension() override;

  // The extended object (no new reference).
  QORBaseUnknown* GetExtendedObject() const noexcept { return m_object; }
  // The extended object's interface I, null when it does not answer I. The object is always there:
  // an extension is made for one.
  template <class I>
  QORVar<I> ExtendedAs() const noexcept {
    return QORQuery<I>(m_object);
  }
  // The extension's own class.
  virtual QORMetaClass* GetExtensionMetaObject() const = 0;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  ULONG AddRef() override;
  ULONG Release() override;
  QORBaseUnknown* GetImpl() override;
  const char* IsA() const override;
  int IsAKindOf(const char* name) const override;
  QORMetaClass* GetMetaObject() const override;

 private:
  QORBaseUnknown* m_object;
};

// Makes an extension; null when it cannot be made.
using QORExtensionCreateFn = std::unique_ptr<QORExtension> (*)(QORBaseUnknown* object) noexcept;

// The framework's call context: the extension of class `extension` beside `object` (the object
// behind any adapter), made with `create` on first need. Null when it cannot be made or kept.
QOR_PLATFORM_API QORExtension* QORTieContext(QORBaseUnknown* object, const QORMetaClass* extension,
                                             QORExtensionCreateFn create) noexcept;

// The object itself when it is of class `meta`, else the extension of class `meta` that lives
// beside it; null when there is none. No new reference.
QOR_PLATFORM_API QORBaseUnknown* QORSysDynamicCast(QORBaseUnknown* object, const QORMetaClass* meta) noexcept;

template <class T>
T* QORSysDynamicCast(QORBaseUnknown* object) {
  return dynamic_cast<T*>(QORSysDynamicCast(object, T::MetaObject()));
}
