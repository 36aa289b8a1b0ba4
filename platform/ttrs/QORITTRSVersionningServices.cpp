#include "QORITTRSVersionningServices.h"

namespace {
class QORTTRSVersionningServices final : public QORITTRSVersionningServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTTRSVersionningServices, QORITTRSVersionningServices>(this, iid, out) == S_OK)
      return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetCurrentLightModelVersion(int& version) override {
    version = QOR_LIGHT_MODEL_CURRENT_VERSION;
    return S_OK;
  }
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
  *services = new QORTTRSVersionningServices;
  return S_OK;
}

void SetTTRSVersionningServicesAvailable(bool available) { Available() = available; }
