/*
 * Makes a result set for a product, and registers at load the function that makes the services
 * themselves by name. One store, shared by every instance, keeps the arguments of the last call
 * and the names of the operations told to fail.
 */
#include "annotations/QOREDAKServicesContainers.h"

#include <set>
#include <string>

#include "annotations/QORDAKResultSet.h"
#include "framework/QORFillDictionary.h"
#include "product/QORIProduct.h"

namespace {
struct Store {
  QOREDAKServicesContainers::Call last;
  std::set<std::string, std::less<>> failing;
};

Store& TheStore() {
  static Store store;
  return store;
}

bool Fails(const char* operation) { return TheStore().failing.count(std::string_view(operation)) > 0; }

QORBaseUnknown_var CreateServicesContainers() {
  if (Fails("CreateInstance")) return nullptr;
  return QORMake<QOREDAKServicesContainers>();
}

[[maybe_unused]] const int kRegistered =
    QORFillDictionary::RegisterFunctionCreation("QOREDAKServicesContainers", &CreateServicesContainers);
}  // namespace

HRESULT QOREDAKServicesContainers::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QOREDAKServicesContainers, QORIKOVServicesContainers>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QOREDAKServicesContainers::CreateResultSet(QORIProduct* product, int option, QORBaseUnknown** resultSet,
                                                   const QORUnicodeString& name, int flags) try {
  if (!resultSet) return E_INVALIDARG;
  *resultSet = nullptr;
  // Noted before the two checks below, so a call made to fail or given a null product still shows
  // in LastCall; a null out-pointer leaves the earlier call in place.
  TheStore().last = Call{option, name, flags};
  if (Fails(__func__)) return E_FAIL;
  if (!product) return E_INVALIDARG;
  auto made = QORMake<QORDAKResultSet>();
  // On failure the new set goes with its handle, and the caller's pointer stays null as set above.
  if (const HRESULT hr = made->SetProduct(product); FAILED(hr)) return hr;
  *resultSet = made.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

QOREDAKServicesContainers::Call QOREDAKServicesContainers::LastCall() { return TheStore().last; }

void QOREDAKServicesContainers::FailOperation(const char* operation) {
  if (operation) TheStore().failing.emplace(operation);
}

void QOREDAKServicesContainers::ClearFailures() { TheStore().failing.clear(); }
