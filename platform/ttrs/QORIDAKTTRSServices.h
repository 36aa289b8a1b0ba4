#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "ttrs/QORITTRS.h"

class QORIDAKList;
class QORITTRSList;

inline constexpr IID IID_QORIDAKTTRSServices = QORNamedIID("QORIDAKTTRSServices");

// The TTRS services of the annotation frameworks: a TTRS's class name and kind, the annotations
// that use a TTRS, and the TTRS and annotations that stand on a geometry. Twenty operations in slot
// order.
class QOR_PLATFORM_API QORIDAKTTRSServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKTTRSServices)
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
  // A second entry to GetDAKsUsingTTRS, answering the same.
  virtual HRESULT GetDAKsUsingTTRSOperation10(QORITTRS* /*ttrs*/, QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
  virtual HRESULT Operation16() { return E_NOTIMPL; }
  virtual HRESULT Operation17() { return E_NOTIMPL; }
  virtual HRESULT Operation18() { return E_NOTIMPL; }
  virtual HRESULT Operation19() { return E_NOTIMPL; }
  virtual HRESULT Operation20() { return E_NOTIMPL; }
};
using QORIDAKTTRSServices_var = QORVar<QORIDAKTTRSServices>;
