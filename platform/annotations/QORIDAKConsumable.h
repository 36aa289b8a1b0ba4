#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKConsumable = QORMakeIID("{5CB09D7C-014B-42A0-83A1-CD59F857154B}");

// An annotation that can be consumed by a downstream process.
class QOR_PLATFORM_API QORIDAKConsumable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKConsumable)
 public:
  // Answers 1 on every consumable annotation.
  virtual HRESULT ConsumableOperation1() { return E_NOTIMPL; }
  // The consumable property.
  virtual HRESULT GetConsumable(unsigned char* /*consumable*/) { return E_NOTIMPL; }
};
using QORIDAKConsumable_var = QORVar<QORIDAKConsumable>;
