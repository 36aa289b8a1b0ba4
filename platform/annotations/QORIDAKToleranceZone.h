#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "knowledge/QORICkeParm.h"

inline constexpr IID IID_QORIDAKToleranceZone = QORMakeIID("{0A519AE4-3E9F-11D3-A92B-006094B99C4B}");

// The tolerance zone of a geometrical tolerance.
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKToleranceZone : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKToleranceZone)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  // The tolerance value as a new length parameter "ToleranceValue".
  virtual HRESULT GetToleranceValueParm(QORICkeParm_var& /*parm*/) { return E_NOTIMPL; }
  // The tolerance value.
  virtual HRESULT GetValue(double* /*value*/, int /*mode*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  // The zone type.
  virtual HRESULT GetZoneType(int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  // The any-cross-section flag.
  virtual HRESULT GetAnyCrossSection(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
};
using QORIDAKToleranceZone_var = QORVar<QORIDAKToleranceZone>;
