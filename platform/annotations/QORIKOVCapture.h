#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIKOVSet;
class QORIDAKList;
class QORIDAKCaptureList;
class QORIDAKViewList;
class QORIDAKView;
class QORI3DCamera;
class QORIUnknownList;

inline constexpr IID IID_QORIKOVCapture = QORNamedIID("QORIKOVCapture");

// A capture of the annotation product: a stored camera with the annotations, views, geometries and
// sub-captures it shows, its active view and clipping. Sixty-five operations in slot order.
class QOR_PLATFORM_API QORIKOVCapture : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVCapture)
 public:
  // The owning set, with a reference for the caller.
  virtual HRESULT GetSet(QORIKOVSet** /*set*/) { return E_NOTIMPL; }
  virtual HRESULT GetCaptureFlag(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT SetCaptureFlag(unsigned char /*flag*/) { return E_NOTIMPL; }
  // The annotations it shows, added to the caller's list (made when *list is null).
  virtual HRESULT GetDAKs(QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT GetSubCaptures(QORIDAKCaptureList** /*list*/) { return E_NOTIMPL; }
  // Named apart from QORIDAKCapture's seventh operation: one extension serves both and answers them apart.
  virtual HRESULT CaptureOperation7() { return E_NOTIMPL; }
  virtual HRESULT GetViews(QORIDAKViewList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  // The active view, with a reference for the caller.
  virtual HRESULT GetActiveView(QORIDAKView** /*view*/) { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT GetActiveViewState(CATBoolean* /*state*/) { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  // 1 when the capture clips the model by its active view's plane.
  virtual HRESULT GetClippingPlane(CATBoolean* /*clipping*/) { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
  virtual HRESULT GetCamera(QORI3DCamera** /*camera*/) { return E_NOTIMPL; }
  virtual HRESULT Operation17() { return E_NOTIMPL; }
  virtual HRESULT GetCameraFlag(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT SetCameraFlag(unsigned char /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT GetGeometries(QORIUnknownList** /*list*/) { return E_NOTIMPL; }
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
  // Wide texts handed out are allocated with malloc; the caller frees them with free().
  virtual HRESULT GetAttributes(char16_t** /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const char16_t* /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT Operation33() { return E_NOTIMPL; }
  virtual HRESULT Operation34() { return E_NOTIMPL; }
  virtual HRESULT Operation35() { return E_NOTIMPL; }
  virtual HRESULT GetViewMode(int* /*mode*/) { return E_NOTIMPL; }
  virtual HRESULT SetViewMode(int /*mode*/) { return E_NOTIMPL; }
  virtual HRESULT GetManageViewMode(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT SetManageViewMode(unsigned char /*flag*/) { return E_NOTIMPL; }
  // 1 when the capture manages which part instances and bodies it hides and shows.
  virtual HRESULT GetManagePartInstAndBody(unsigned char* /*manage*/) { return E_NOTIMPL; }
  // The part instances and bodies it hides (shows), with a reference for the caller.
  virtual HRESULT GetHiddenPartInstAndBody(QORIUnknownList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetVisiblePartInstAndBody(QORIUnknownList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation43() { return E_NOTIMPL; }
  virtual HRESULT Operation44() { return E_NOTIMPL; }
  virtual HRESULT Operation45() { return E_NOTIMPL; }
  virtual HRESULT Operation46() { return E_NOTIMPL; }
  virtual HRESULT Operation47() { return E_NOTIMPL; }
  virtual HRESULT Operation48() { return E_NOTIMPL; }
  virtual HRESULT Operation49() { return E_NOTIMPL; }
  virtual HRESULT Operation50() { return E_NOTIMPL; }
  virtual HRESULT Operation51() { return E_NOTIMPL; }
  virtual HRESULT Operation52() { return E_NOTIMPL; }
  virtual HRESULT Operation53() { return E_NOTIMPL; }
  virtual HRESULT Operation54() { return E_NOTIMPL; }
  virtual HRESULT Operation55() { return E_NOTIMPL; }
  virtual HRESULT Operation56() { return E_NOTIMPL; }
  virtual HRESULT Operation57() { return E_NOTIMPL; }
  virtual HRESULT Is3DShapeExternalLinksSupported(CATBoolean* /*supported*/) { return E_NOTIMPL; }
  virtual HRESULT Operation59() { return E_NOTIMPL; }
  virtual HRESULT GetManageFavoriteContext(CATBoolean* /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT GetContextType(unsigned int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT SetContextType(unsigned int /*type*/) { return E_NOTIMPL; }
  virtual HRESULT Operation63() { return E_NOTIMPL; }
  virtual HRESULT Operation64() { return E_NOTIMPL; }
  virtual HRESULT GetEquivalentCamera(QORI3DCamera** /*camera*/) { return E_NOTIMPL; }
};
using QORIKOVCapture_var = QORVar<QORIKOVCapture>;
