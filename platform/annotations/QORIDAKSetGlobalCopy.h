/*
 * Declares two parameterless operations that copy nothing by themselves: each returns E_NOTIMPL
 * until an implementing class overrides it.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKSetGlobalCopy = QORNamedIID("QORIDAKSetGlobalCopy");

// Copies a whole annotation set.
class QOR_PLATFORM_API QORIDAKSetGlobalCopy : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSetGlobalCopy)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
};
using QORIDAKSetGlobalCopy_var = QORVar<QORIDAKSetGlobalCopy>;
