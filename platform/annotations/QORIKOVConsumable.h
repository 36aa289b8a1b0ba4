#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVConsumable = QORMakeIID("{675F25BE-C78C-4D69-8753-2B859863A25A}");

// An annotation that can be consumed by a downstream process.
class QOR_PLATFORM_API QORIKOVConsumable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVConsumable)
 public:
  // Answers 1 on every consumable annotation.
  virtual HRESULT ConsumableOperation1() { return E_NOTIMPL; }
  // The consumable property.
  virtual HRESULT GetConsumable(unsigned char* /*consumable*/) { return E_NOTIMPL; }
};
using QORIKOVConsumable_var = QORVar<QORIKOVConsumable>;
