#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKSemanticValidity = QORNamedIID("QORIDAKSemanticValidity");

// What an annotation is: its type interface, its family interface, the behaviour interfaces an
// annotation of its kind carries, and its status. Six operations in slot order.
class QOR_PLATFORM_API QORIDAKSemanticValidity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSemanticValidity)
 public:
  // The type interface (a static IID).
  virtual HRESULT GetType(const IID** /*type*/) { return E_NOTIMPL; }
  // The family interface (a static IID).
  virtual HRESULT GetSuperType(const IID** /*family*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // A new array (operator new[], the caller deletes it) of static IIDs: type, family, then the
  // behaviour interfaces.
  virtual HRESULT GetBehaviors(int* /*count*/, const IID*** /*behaviors*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  // The status.
  virtual HRESULT GetStatus(int* /*status*/) { return E_NOTIMPL; }
};
using QORIDAKSemanticValidity_var = QORVar<QORIDAKSemanticValidity>;
