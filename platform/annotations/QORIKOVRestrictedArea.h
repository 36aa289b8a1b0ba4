#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "ttrs/QORITTRS.h"

inline constexpr IID IID_QORIKOVRestrictedArea = QORNamedIID("QORIKOVRestrictedArea");

// A restricted area of the annotation product: its two TTRS and its label.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIKOVRestrictedArea : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVRestrictedArea)
 public:
  // The first of the area's two TTRS, assigned to the handle.
  virtual HRESULT GetFirstTTRS(QORITTRS_var& /*ttrs*/) { return E_NOTIMPL; }
  // The second of the area's two TTRS, assigned to the handle.
  virtual HRESULT GetSecondTTRS(QORITTRS_var& /*ttrs*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  // The label, a new wide text.
  virtual HRESULT GetLabel(char16_t** /*label*/) { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  // A value given as a double.
  virtual double RestrictedAreaOperation8() = 0;
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
};
using QORIKOVRestrictedArea_var = QORVar<QORIKOVRestrictedArea>;
