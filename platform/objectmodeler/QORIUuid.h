#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUuid.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIUuid = QORNamedIID("QORIUuid");

// An object (a document's container, a feature) known by a UUID.
class QOR_PLATFORM_API QORIUuid : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUuid)
 public:
  virtual HRESULT GetUuid(QORUuid& /*uuid*/) { return E_NOTIMPL; }
};
using QORIUuid_var = QORVar<QORIUuid>;
