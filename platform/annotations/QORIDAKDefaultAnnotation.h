#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKDefaultAnnotation = QORMakeIID("{926C7CA2-AC42-11D5-BE42-0002B341DD3A}");

// A default annotation: one of the annotations a part carries by default.
class QOR_PLATFORM_API QORIDAKDefaultAnnotation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDefaultAnnotation)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // 1 for a default annotation.
  virtual HRESULT IsDefaultAnnotation(int* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The number of the default annotation.
  virtual HRESULT GetDefaultAnnotationNumber(int* /*number*/, int /*mode*/) { return E_NOTIMPL; }
  // Hands the geometry of the default annotation to the collector.
  virtual HRESULT GetDefaultGeometry(QORBaseUnknown* /*collector*/) { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
};
using QORIDAKDefaultAnnotation_var = QORVar<QORIDAKDefaultAnnotation>;
