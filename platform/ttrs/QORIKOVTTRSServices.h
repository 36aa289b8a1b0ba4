#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "ttrs/QORITTRS.h"

class QORIDAKList;
class QORITTRSList;

inline constexpr IID IID_QORIKOVTTRSServices = QORNamedIID("QORIKOVTTRSServices");

// The TTRS services of the annotation product: a TTRS's class name and kind, the annotations that
// use a TTRS, and the TTRS and annotations that stand on a geometry. Thirty operations in slot order.
class QOR_PLATFORM_API QORIKOVTTRSServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVTTRSServices)
 public:
  // The display name of the TTRS's class, from the catalog "QORDAKLightBase".
  virtual HRESULT GetTTRSClassName(QORITTRS* /*ttrs*/, QORUnicodeString& /*name*/) { return E_NOTIMPL; }
  // "Support" or, for a TTRS composed of TTRS, "Node".
  virtual HRESULT GetTTRSKind(QORITTRS* /*ttrs*/, QORUnicodeString& /*kind*/) { return E_NOTIMPL; }
  // The annotations that stand on the TTRS, appended to the caller's list (made when *list is null).
  virtual HRESULT GetDAKsUsingTTRS(QORITTRS* /*ttrs*/, QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  // The annotations that stand on the TTRS of a geometry, appended to the caller's list (made when
  // *list is null). `option` is the caller's and passed on unchanged.
  virtual HRESULT GetDAKsOfGeometry(QORBaseUnknown* /*geometry*/, QORIDAKList** /*list*/, int /*option*/) {
    return E_NOTIMPL;
  }
  // The TTRS that reference a geometry, appended to the caller's list (made when *list is null).
  virtual HRESULT GetTTRSOfGeometry(QORBaseUnknown* /*geometry*/, QORITTRSList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  // A second entry to GetDAKsUsingTTRS, answering the same.
  virtual HRESULT GetDAKsUsingTTRSOperation11(QORITTRS* /*ttrs*/, QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
  virtual HRESULT Operation16() { return E_NOTIMPL; }
  virtual HRESULT Operation17() { return E_NOTIMPL; }
  virtual HRESULT Operation18() { return E_NOTIMPL; }
  virtual HRESULT Operation19() { return E_NOTIMPL; }
  virtual HRESULT Operation20() { return E_NOTIMPL; }
  virtual HRESULT Operation21() { return E_NOTIMPL; }
  virtual HRESULT Operation22() { return E_NOTIMPL; }
  virtual HRESULT Operation23() { return E_NOTIMPL; }
  virtual HRESULT Operation24() { return E_NOTIMPL; }
  virtual HRESULT Operation25() { return E_NOTIMPL; }
  virtual HRESULT Operation26() { return E_NOTIMPL; }
  virtual HRESULT Operation27() { return E_NOTIMPL; }
  virtual HRESULT Operation28() { return E_NOTIMPL; }
  virtual HRESULT Operation29() { return E_NOTIMPL; }
  virtual HRESULT Operation30() { return E_NOTIMPL; }
};
using QORIKOVTTRSServices_var = QORVar<QORIKOVTTRSServices>;
