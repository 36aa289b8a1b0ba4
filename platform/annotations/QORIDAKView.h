#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKSet;
class QORIDAKList;
class QORMathPlane;
class QORIDAKViewDefinition;
inline constexpr IID IID_QORIDAKView = QORMakeIID("{83AC740F-1500-11D4-949B-0004AC96129F}");

// A view of annotations: its set, annotations, plane and type.
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKView)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT GetSet(QORIDAKSet** /*set*/) { return E_NOTIMPL; }
  virtual HRESULT GetDAKs(QORIDAKList** /*list*/) { return E_NOTIMPL; }
  // The view's definition, with a reference for the caller.
  virtual HRESULT GetViewDefinition(QORIDAKViewDefinition** /*definition*/) { return E_NOTIMPL; }
  virtual HRESULT IsActiveView(CATBoolean* /*active*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT GetPlane(QORMathPlane** /*plane*/) { return E_NOTIMPL; }
  virtual HRESULT GetViewType(int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
};
using QORIDAKView_var = QORVar<QORIDAKView>;
