#include "framework/QORComponentNumbers.h"

#include <map>
#include <utility>

namespace {
std::map<std::pair<QORComponentFamily, int>, QORNumberedComponentFn>& Registry() {
  static std::map<std::pair<QORComponentFamily, int>, QORNumberedComponentFn> registry;
  return registry;
}

HRESULT Instantiate(QORComponentFamily family, int number, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  auto it = Registry().find({family, number});
  if (it == Registry().end()) return E_FAIL;
  try {
    QORBaseUnknown_var component = it->second();
    if (!component) {
      // A creation function answers null only when memory runs out.
      QORNoteMemoryFailure();
      return E_FAIL;
    }
    return component->QueryInterface(iid, out);
  } catch (...) {
    QORNoteMemoryFailure();
    // A component that cannot be made (memory) is none.
    *out = nullptr;
    return E_FAIL;
  }
}
}  // namespace

// Without memory for its entry, the component is not registered (it is then none).
void QORRegisterNumberedComponent(QORComponentFamily family, int number, QORNumberedComponentFn create) try {
  if (create)
    Registry()[{family, number}] = create;
  else
    Registry().erase({family, number});
} catch (...) {
  QORNoteMemoryFailure();
}

HRESULT QORDAKInstantiateComponent(int number, const IID& iid, void** out) {
  return Instantiate(QORComponentFamily::DAK, number, iid, out);
}

HRESULT QORKOVInstantiateComponent(int number, const IID& iid, void** out) {
  return Instantiate(QORComponentFamily::KOV, number, iid, out);
}
