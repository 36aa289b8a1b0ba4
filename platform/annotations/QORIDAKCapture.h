#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKSet;
class QORIDAKList;
class QORIDAKViewList;
class QORIDAKView;
class QORI3DCamera;
class QORIUnknownList;

inline constexpr IID IID_QORIDAKCapture = QORMakeIID("{C0074552-099B-11D6-BE99-0003479EC69D}");

// A capture of the annotation frameworks: a stored camera with the annotations, views, geometries and
// sub-captures it shows. Twenty-seven operations in slot order.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKCapture : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKCapture)
 public:
  // The owning set, with a reference for the caller.
  virtual HRESULT GetSet(QORIDAKSet** /*set*/) { return E_NOTIMPL; }
  // The capture flag.
  virtual HRESULT GetCaptureFlag(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT SetCaptureFlag(unsigned char /*flag*/) { return E_NOTIMPL; }
  // The annotations it shows, added to the caller's list (made when *list is null).
  virtual HRESULT GetDAKs(QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  // The views it shows.
  virtual HRESULT GetViews(QORIDAKViewList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  // The active view, with a reference for the caller.
  virtual HRESULT GetActiveView(QORIDAKView** /*view*/) { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT GetActiveViewState(CATBoolean* /*state*/) { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT GetClippingPlane(CATBoolean* /*clipping*/) { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  // Its camera, with a reference for the caller.
  virtual HRESULT GetCamera(QORI3DCamera** /*camera*/) { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
  virtual HRESULT GetCameraFlag(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT SetCameraFlag(unsigned char /*flag*/) { return E_NOTIMPL; }
  // The constructed geometries it shows.
  virtual HRESULT GetGeometries(QORIUnknownList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation19() { return E_NOTIMPL; }
  virtual HRESULT Operation20() { return E_NOTIMPL; }
  virtual HRESULT Operation21() { return E_NOTIMPL; }
  virtual HRESULT Operation22() { return E_NOTIMPL; }
  virtual HRESULT Operation23() { return E_NOTIMPL; }
  virtual HRESULT Operation24() { return E_NOTIMPL; }
  virtual HRESULT Operation25() { return E_NOTIMPL; }
  // Its attribute text, a new wide text.
  virtual HRESULT GetAttributes(char16_t** /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const char16_t* /*attributes*/) { return E_NOTIMPL; }
};
using QORIDAKCapture_var = QORVar<QORIDAKCapture>;
