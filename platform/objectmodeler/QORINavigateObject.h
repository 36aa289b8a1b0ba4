#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORINavigateObject = QORNamedIID("QORINavigateObject");

// How an object shows in the specification tree.
class QOR_PLATFORM_API QORINavigateObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINavigateObject)
 public:
  // The names the object shows under, first the main one, as a new list for the caller (null
  // when it has none).
  virtual HRESULT GetIdentificators(std::unique_ptr<QORListValQORUnicodeString>& /*names*/) { return E_NOTIMPL; }
};
using QORINavigateObject_var = QORVar<QORINavigateObject>;
