#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKRMFailureComponent = QORNamedIID("QORIKRMFailureComponent");

// A failure that the failure-sharing framework attaches to an object: an integer and a text whose
// meaning is the raising module's. Five operations in slot order.
class QOR_PLATFORM_API QORIKRMFailureComponent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKRMFailureComponent)
 public:
  virtual HRESULT SetFailureInt(const int& /*value*/) { return E_NOTIMPL; }
  virtual HRESULT GetFailureInt(int& /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetFailureText(const QORUnicodeString& /*text*/) { return E_NOTIMPL; }
  virtual HRESULT GetFailureText(QORUnicodeString& /*text*/) { return E_NOTIMPL; }
  // True when the other failure stands for the same failure as this one.
  virtual CATBoolean IsSameFailure(QORIKRMFailureComponent* other) = 0;
};
using QORIKRMFailureComponent_var = QORVar<QORIKRMFailureComponent>;
using QORListValQORIKRMFailureComponent_var = QORListVal<QORIKRMFailureComponent_var>;
