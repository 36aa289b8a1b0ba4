#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKDatumSimple;

// A datum target (type code 6): label, datum, direction and movable flag.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKDatumTarget : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDatumTarget)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The label, a new wide text.
  virtual HRESULT GetLabel(char16_t** /*label*/) { return E_NOTIMPL; }
  // The datum of the target, with a reference for the caller.
  virtual HRESULT GetDatum(QORIDAKDatumSimple** /*datum*/) { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  // The TTRS (direction) of the target, assigned to the handle.
  virtual HRESULT GetMovableDirection(QORBaseUnknown_var& /*direction*/) { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  // The movable (target) flag.
  virtual HRESULT GetMovable(unsigned char* /*movable*/) { return E_NOTIMPL; }
};
using QORIDAKDatumTarget_var = QORVar<QORIDAKDatumTarget>;
