#pragma once
#include "failures/QORIKRMFailureComponent.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKRFailurePublisher = QORNamedIID("QORIKRFailurePublisher");

// An object that failures are attached to and read back from, for the failure-sharing framework.
// Four operations in slot order.
class QOR_PLATFORM_API QORIKRFailurePublisher : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKRFailurePublisher)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // Attaches one more failure (the same one attached twice is listed twice).
  virtual HRESULT AddFailureComponent(QORIKRMFailureComponent_var& /*failure*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // Replaces the content of the caller's list with the attached failures, in order.
  virtual HRESULT GetFailureComponents(QORListValQORIKRMFailureComponent_var& /*failures*/) { return E_NOTIMPL; }
};
using QORIKRFailurePublisher_var = QORVar<QORIKRFailurePublisher>;
