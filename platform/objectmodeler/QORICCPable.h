#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORICCPable = QORNamedIID("QORICCPable");

// Whether an object may be deleted or copied; when not, the message says why.
class QOR_PLATFORM_API QORICCPable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICCPable)
 public:
  virtual HRESULT CanBeDeleted(QORBaseUnknown* /*object*/, int* /*allowed*/, QORUnicodeString& /*message*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT CanBeCopied(QORBaseUnknown* /*object*/, int* /*allowed*/, QORUnicodeString& /*message*/) {
    return E_NOTIMPL;
  }
};
using QORICCPable_var = QORVar<QORICCPable>;
