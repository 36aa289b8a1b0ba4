#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORITTRSVersionningServices = QORNamedIID("QORITTRSVersionningServices");

// The version of the light model that this platform writes: one number, kept here only. Stored light
// models carry it; readers choose their reader by it (51500 and above: the light-model XML).
inline constexpr int QOR_LIGHT_MODEL_CURRENT_VERSION = 51700;

// The versioning services of the TTRS framework. Six operations in slot order.
class QOR_PLATFORM_API QORITTRSVersionningServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITTRSVersionningServices)
 public:
  // The version of a feature of the full model: its level and its version (E_FAIL when the
  // object carries none).
  virtual HRESULT GetObjectVersion(QORBaseUnknown* /*object*/, int& /*level*/, int& /*version*/) { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  // The current light-model version.
  virtual HRESULT GetCurrentLightModelVersion(int& /*version*/) { return E_NOTIMPL; }
};
using QORITTRSVersionningServices_var = QORVar<QORITTRSVersionningServices>;

// New versioning services for the caller (one reference); E_FAIL with *services null when the
// argument is null or, for tests, while SetTTRSVersionningServicesAvailable(false) holds.
QOR_PLATFORM_API HRESULT CreateQORITTRSVersionningServices(QORITTRSVersionningServices** services);
// Lets tests take the services away (and give them back).
QOR_PLATFORM_API void SetTTRSVersionningServicesAvailable(bool available);
