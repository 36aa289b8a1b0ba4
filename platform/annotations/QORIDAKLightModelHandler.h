#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightModelHandler = QORMakeIID("{521F72BF-CF73-4052-AB99-C4D8AD97ED7C}");

// What a product instance holds of its light model: at most one light object (the loaded light
// set) and the light-model stream text a set can be built from.
class QOR_PLATFORM_API QORIDAKLightModelHandler : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightModelHandler)
 public:
  // Holds the object (null: holds nothing).
  virtual HRESULT SetLightModel(QORBaseUnknown* /*object*/) { return E_NOTIMPL; }
  // The held object with a reference for the caller; E_FAIL for a null out-pointer or when
  // nothing is held.
  virtual HRESULT GetLightModel(QORBaseUnknown** /*object*/) { return E_NOTIMPL; }
  // Keeps a copy of the stream text.
  virtual HRESULT SetStream(QORUnicodeString& /*stream*/) { return E_NOTIMPL; }
  // A copy of the held stream text (empty when none).
  virtual HRESULT GetStream(QORUnicodeString& /*stream*/) { return E_NOTIMPL; }
  // The light model held by the source's handler, or one built from its stream.
  virtual HRESULT GetOrBuildLightModel(QORBaseUnknown* /*source*/, QORBaseUnknown** /*object*/) { return E_NOTIMPL; }
};
using QORIDAKLightModelHandler_var = QORVar<QORIDAKLightModelHandler>;
