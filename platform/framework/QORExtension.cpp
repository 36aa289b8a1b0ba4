/*
 * Lets an extension stand in for the object it extends by forwarding queries, references and type
 * questions to it, which leaves the extension's own inherited count unused. The free functions
 * first step from any adapter to the object behind it, then look there for the extension wanted.
 */
#include "framework/QORExtension.h"

QORExtension::~QORExtension() = default;

HRESULT QORExtension::QueryInterface(const IID& iid, void** out) { return m_object->QueryInterface(iid, out); }

ULONG QORExtension::AddRef() { return m_object->AddRef(); }

// The last reference frees the object and, with it, this extension, so no member may be touched
// after the call.
ULONG QORExtension::Release() { return m_object->Release(); }

QORBaseUnknown* QORExtension::GetImpl() { return m_object->GetImpl(); }

const char* QORExtension::IsA() const { return m_object->IsA(); }

int QORExtension::IsAKindOf(const char* name) const { return m_object->IsAKindOf(name); }

QORMetaClass* QORExtension::GetMetaObject() const { return m_object->GetMetaObject(); }

QORExtension* QORTieContext(QORBaseUnknown* object, const QORMetaClass* extension, QORExtensionCreateFn create) {
  if (!object || !extension || !create) return nullptr;
  QORBaseUnknown* impl = object->GetImpl();
  if (!impl) return nullptr;
  if (QORExtension* existing = impl->FindExtension(extension)) return existing;
  return impl->AttachExtension(create(impl));
}

QORBaseUnknown* QORSysDynamicCast(QORBaseUnknown* object, const QORMetaClass* meta) {
  if (!object || !meta) return nullptr;
  QORBaseUnknown* impl = object->GetImpl();
  if (!impl) return nullptr;
  // A derived class also matches here, whereas FindExtension below needs the exact class.
  if (const QORMetaClass* own = impl->GetMetaObject(); own && own->IsAKindOf(meta)) return impl;
  return impl->FindExtension(meta);
}
