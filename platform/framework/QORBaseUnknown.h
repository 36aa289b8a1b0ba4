#pragma once
#include <memory>

#include "framework/QORIID.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"

class QORMetaClass;
class QORExtension;
class QORExtensionTable;

// Declares the identity of an interface class: its IID (the constant IID_<Name>) and its name.
#define QOR_INTERFACE(Name)                                             \
 public:                                                                \
  static constexpr const IID& ClassId() noexcept { return IID_##Name; } \
  static constexpr const char* ClassName() noexcept { return #Name; }   \
                                                                        \
 protected:                                                             \
  ~Name() override = default;                                           \
                                                                        \
 private:

// Root of every object and interface. Interfaces derive from it virtually, so an object that
// answers several interfaces has one reference count, one late type and one set of extensions,
// whichever interface a client holds.
class QOR_PLATFORM_API QORBaseUnknown {
 public:
  static constexpr const IID& ClassId() noexcept { return IID_QORBaseUnknown; }
  static constexpr const char* ClassName() noexcept { return "QORBaseUnknown"; }
  static QORMetaClass* MetaObject();

  QORBaseUnknown() noexcept;
  // A copy is a new object: it starts with one reference and no extensions.
  QORBaseUnknown(const QORBaseUnknown&) noexcept;
  QORBaseUnknown& operator=(const QORBaseUnknown&) noexcept { return *this; }

  // Answers IUnknown and QORBaseUnknown itself, then whatever the dictionary registers for the
  // late type. Nulls *out on failure.
  virtual HRESULT QueryInterface(const IID& iid, void** out);
  virtual ULONG AddRef();
  virtual ULONG Release();
  // The object behind any adapter or extension.
  virtual QORBaseUnknown* GetImpl();
  // The late type and its chain.
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* name) const;
  virtual QORMetaClass* GetMetaObject() const;
  // Same object, whichever adapter either side is seen through.
  virtual int IsEqual(QORBaseUnknown* other);

  // The extension of the given class that lives beside this object, or null.
  QORExtension* FindExtension(const QORMetaClass* extension) const noexcept;
  // Keeps an extension beside this object until the object goes; returns it. An extension that
  // cannot be kept (memory) is destroyed at once and null returned.
  QORExtension* AttachExtension(std::unique_ptr<QORExtension> extension) noexcept;

 protected:
  // Only the last Release destroys an object: no owner deletes it through a pointer.
  virtual ~QORBaseUnknown();

  ULONG RefCount() const noexcept { return m_refs; }

 private:
  void DestroyExtensions() noexcept;

  ULONG m_refs = 1;
  std::unique_ptr<QORExtensionTable> m_extensions;
};

#ifdef QOR_COUNT_OBJECTS
// The framework objects alive in the process (every QORBaseUnknown: objects, extensions and
// adapters alike). Counted only in a build made with the tests, whose leak gate reads it; the
// library built without them neither counts nor has this function.
QOR_PLATFORM_API long QORLiveObjectCount() noexcept;
#endif

// Hands out `self` through a QueryInterface out-parameter with a new reference.
template <class I>
HRESULT QORAnswerInterface(I* self, void** out) {
  *out = static_cast<void*>(self);
  self->AddRef();
  return S_OK;
}

// Answers the listed interfaces of an object, in order, into a QueryInterface out-parameter.
// Returns E_NOINTERFACE (with *out untouched) when none matches.
template <class Self, class... Interfaces>
HRESULT QORAnswerInterfaces(Self* self, const IID& iid, void** out) {
  HRESULT hr = E_NOINTERFACE;
  ((hr == E_NOINTERFACE && iid == Interfaces::ClassId() ? (hr = QORAnswerInterface<Interfaces>(self, out)) : hr), ...);
  return hr;
}
