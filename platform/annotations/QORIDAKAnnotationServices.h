#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAK;
class QORIDAKSet;
class QORPathElement;
class QORRep;

inline constexpr IID IID_QORIDAKAnnotationServices = QORNamedIID("QORIDAKAnnotationServices");

// The annotation services of the annotation framework (its numbered service component 0). Four
// operations in slot order.
class QOR_PLATFORM_API QORIDAKAnnotationServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKAnnotationServices)
 public:
  // The path element of a set (the path under which its geometry is reached), appended to `path`.
  virtual HRESULT GetSetPathElement(QORIDAKSet* /*set*/, QORPathElement& /*path*/) { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // A new 2D representation of the annotation, which the caller ends with Destroy(); *rep null (and
  // a failure code) when the annotation has none.
  virtual HRESULT Get2DRepresentation(QORIDAK* /*annotation*/, QORRep** /*rep*/) { return E_NOTIMPL; }
  // A new surface-normal representation of the annotation (the caller ends it), *rep null when it
  // has none. The last number is the framework's (0 here).
  virtual HRESULT GetSurfaceNormalRep(QORIDAK* /*annotation*/, QORRep** /*rep*/, int /*mode*/) { return E_NOTIMPL; }
};
using QORIDAKAnnotationServices_var = QORVar<QORIDAKAnnotationServices>;
