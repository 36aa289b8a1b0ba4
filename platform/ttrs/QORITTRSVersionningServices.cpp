/*
 * Implements the TTRS versioning services behind a factory. An object's version comes from its own
 * QORIFeatureVersion side, the light-model version from the header's constant. One static switch
 * decides whether the factory makes new services; it does not affect those already handed out.
 */
#include "ttrs/QORITTRSVersionningServices.h"

#include "framework/QORMemoryFailure.h"
#include "ttrs/QORIFeatureVersion.h"

namespace {
class QORTTRSVersionningServices final : public QORITTRSVersionningServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTTRSVersionningServices, QORITTRSVersionningServices>(this, iid, out) == S_OK)
      return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetObjectVersion(QORBaseUnknown* object, int& level, int& version) override {
    const auto feature = QORIFeatureVersion_var::CastTo(object);
    // An object without QORIFeatureVersion fails here, with level and version left untouched.
    if (!feature) return E_FAIL;
    return feature->GetFeatureVersion(&level, &version);
  }
  HRESULT GetCurrentLightModelVersion(int& version) override {
    version = QOR_LIGHT_MODEL_CURRENT_VERSION;
    return S_OK;
  }

 private:
  ~QORTTRSVersionningServices() override = default;
};

bool& Available() {
  static bool available = true;
  return available;
}
}  // namespace

HRESULT CreateQORITTRSVersionningServices(QORITTRSVersionningServices** services) {
  if (!services) return E_FAIL;
  *services = nullptr;
  if (!Available()) return E_FAIL;
  // Detach passes the handle's reference to the caller; an exception becomes E_FAIL, with the
  // output still null.
  try {
    *services = QORMake<QORTTRSVersionningServices>().Detach();
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  return S_OK;
}

void SetTTRSVersionningServicesAvailable(bool available) { Available() = available; }
