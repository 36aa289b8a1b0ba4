#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "ttrs/QORITTRS.h"

// A restricted area (type code 51, its own family): label and its two TTRS.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKRestrictedArea : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKRestrictedArea)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The label, a new wide text.
  virtual HRESULT GetLabel(char16_t** /*label*/) { return E_NOTIMPL; }
  // The first of the area's two TTRS, assigned to the handle.
  virtual HRESULT GetFirstTTRS(QORITTRS_var& /*ttrs*/) { return E_NOTIMPL; }
  // The second of the area's two TTRS, assigned to the handle.
  virtual HRESULT GetSecondTTRS(QORITTRS_var& /*ttrs*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
};
using QORIDAKRestrictedArea_var = QORVar<QORIDAKRestrictedArea>;
