#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVSetGenerationMode = QORNamedIID("QORIKOVSetGenerationMode");

// The light-model generation mode of a set: 1 while a generation walks it, 0 otherwise.
class QOR_PLATFORM_API QORIKOVSetGenerationMode : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVSetGenerationMode)
 public:
  virtual HRESULT SetGenerationMode(int /*mode*/) { return E_NOTIMPL; }
};
using QORIKOVSetGenerationMode_var = QORVar<QORIKOVSetGenerationMode>;
