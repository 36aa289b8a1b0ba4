#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORICreateInstance = QORNamedIID("QORICreateInstance");

// Makes a new instance of a late type; answered by a creator extension of that late type.
class QOR_PLATFORM_API QORICreateInstance : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICreateInstance)
 public:
  // Writes a new object, as its QORBaseUnknown pointer with its first reference (owned by the
  // caller), into *out.
  virtual HRESULT CreateInstance(void** /*out*/) { return E_NOTIMPL; }
};
using QORICreateInstance_var = QORVar<QORICreateInstance>;
