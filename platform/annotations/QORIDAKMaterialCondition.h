/*
 * Lets a tolerance expose its material condition modifier through an interface whose operations
 * all return E_NOTIMPL unless overridden.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKMaterialCondition = QORMakeIID("{0A519AE0-3E9F-11D3-A92B-006094B99C4B}");

// The material condition modifier of a tolerance.
class QOR_PLATFORM_API QORIDAKMaterialCondition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKMaterialCondition)
 public:
  // Declaration order matters: three operations precede GetMaterialCondition, so removing or
  // reordering one moves it in the virtual table and breaks callers built against the old layout.
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The material condition modifier.
  virtual HRESULT GetMaterialCondition(int* /*modifier*/, int /*which*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
};
using QORIDAKMaterialCondition_var = QORVar<QORIDAKMaterialCondition>;
