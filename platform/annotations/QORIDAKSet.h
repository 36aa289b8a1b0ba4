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
  virtual HRESULT Operation1() { return S_OK; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT GetDAKs(QORIDAKList** list) {
    (void)list;
    return E_NOTIMPL;
  }
  virtual HRESULT GetGeometries(QORIDAKGeometryList** list) {
    (void)list;
    return E_NOTIMPL;
  }
  virtual HRESULT GetTTRS(QORITTRSList** list) {
    (void)list;
    return E_NOTIMPL;
  }
  // Wide texts allocated with malloc, freed by the caller with free().
  virtual HRESULT GetParentStandardName(char16_t** name) {
    (void)name;
    return E_NOTIMPL;
  }
  virtual HRESULT GetStandardName(char16_t** name) {
    (void)name;
    return E_NOTIMPL;
  }
  virtual HRESULT GetSpecificationType(int* type) {
    (void)type;
    return E_NOTIMPL;
  }
  virtual HRESULT Operation9() { return S_QOR_DONE; }
  virtual HRESULT GetViews(QORIDAKViewList** list) {
    (void)list;
    return E_NOTIMPL;
  }
  virtual HRESULT GetActiveView(QORIDAKView** view) {
    (void)view;
    return E_NOTIMPL;
  }
  virtual HRESULT SetActiveView(QORIDAKView* view) {
    (void)view;
    return E_NOTIMPL;
  }
  virtual HRESULT GetCaptures(QORIDAKCaptureList** list) {
    (void)list;
    return E_NOTIMPL;
  }
  virtual HRESULT GetProduct(QORIProduct** product) {
    (void)product;
    return E_NOTIMPL;
  }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
};
using QORIDAKSet_var = QORVar<QORIDAKSet>;
