#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

class QORMetaClass;

inline constexpr IID IID_QORIDAKLightRGE = QORMakeIID("{7D6B6C20-F73C-4092-A982-C370A35690F8}");

// A light referenced geometric element: its geometry paths. Made directly (one per path of a
// TTRS), it has no index, name or UUId of its own; its set is given with SetLightSet.
// Declared by the light-model module: its metaclass (framework name "QORDAKLightInterfaces") and
// dictionary entry are the module's, so MetaObject() is defined there and nothing in the platform
// calls it.
class QOR_PLATFORM_API QORIDAKLightRGE : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightRGE)
 public:
  static QORMetaClass* MetaObject();

  // Takes the path over (the caller keeps it on failure).
  virtual HRESULT AddGeomPathId(std::unique_ptr<QORRawCollint>&& /*path*/) { return E_NOTIMPL; }
  // Appends the kernel's own paths (QORRawCollint*, never freed by the caller) to the caller's
  // collection, in the order added.
  virtual HRESULT GetGeomPathId(QORRawCollPV& /*paths*/) { return E_NOTIMPL; }
};
using QORIDAKLightRGE_var = QORVar<QORIDAKLightRGE>;
