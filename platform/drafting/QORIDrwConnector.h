#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDrwConnector = QORNamedIID("QORIDrwConnector");

// A drafting connector: a connector of a drawing to the geometry it annotates.
class QOR_PLATFORM_API QORIDrwConnector : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDrwConnector)
 public:
  // The connected object, assigned to the handle.
  virtual HRESULT GetConnectedObject(QORBaseUnknown_var& /*object*/) { return E_NOTIMPL; }
};
using QORIDrwConnector_var = QORVar<QORIDrwConnector>;
