#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKList;
class QORIDAKGeometryList;
class QORITTRSList;
class QORIDAKViewList;
class QORIDAKView;
class QORIDAKCaptureList;
class QORIProduct;

inline constexpr IID IID_QORIDAKSet = QORNamedIID("QORIDAKSet");

// An annotation set of the annotation frameworks (an interface of IUnknown layout in the host;
// here it derives from QORBaseUnknown like every interface). Fifteen operations in slot order.
class QOR_PLATFORM_API QORIDAKSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSet)
 public:
  // Named apart from QORIKOVSet's first operation: one extension serves both and answers them apart.
  virtual HRESULT DAKSetOperation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT GetDAKs(QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetGeometries(QORIDAKGeometryList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetTTRS(QORITTRSList** /*list*/) { return E_NOTIMPL; }
  // Wide texts allocated with malloc, freed by the caller with free().
  virtual HRESULT GetParentStandardName(char16_t** /*name*/) { return E_NOTIMPL; }
  virtual HRESULT GetStandardName(char16_t** /*name*/) { return E_NOTIMPL; }
  virtual HRESULT GetSpecificationType(int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT GetViews(QORIDAKViewList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetActiveView(QORIDAKView** /*view*/) { return E_NOTIMPL; }
  virtual HRESULT SetActiveView(QORIDAKView* /*view*/) { return E_NOTIMPL; }
  virtual HRESULT GetCaptures(QORIDAKCaptureList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetProduct(QORIProduct** /*product*/) { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
};
using QORIDAKSet_var = QORVar<QORIDAKSet>;
