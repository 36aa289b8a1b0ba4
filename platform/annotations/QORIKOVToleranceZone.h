/*
 * An interface of fourteen operations in slot order, through which a caller reads a tolerance's
 * value, zone type and any-cross-section flag. The bodies here return E_NOTIMPL and leave the
 * argument untouched, so a caller must test the result before it uses what it passed in.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVToleranceZone = QORNamedIID("QORIKOVToleranceZone");

// The tolerance zone of a tolerance of the annotation product.
class QOR_PLATFORM_API QORIKOVToleranceZone : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVToleranceZone)
 public:
  // The numbered operations keep their positions: removing or reordering one would shift the slots
  // of those after it.
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The tolerance value.
  virtual HRESULT GetToleranceValue(double* /*value*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The zone type.
  virtual HRESULT GetZoneType(int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  // The any-cross-section flag.
  virtual HRESULT GetAnyCrossSection(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
};
using QORIKOVToleranceZone_var = QORVar<QORIKOVToleranceZone>;
