/*
 * Serves three one-byte settings from a single store that lives as long as the process, whichever
 * instance is asked. GetSetting and SetSetting first look up their own name among the operations
 * told to fail, then check the number, then touch the store. The static functions work on the same
 * store directly, without those checks.
 */
#include "annotations/QORDAKEditorUIKOVInfraSettingCtrl.h"

#include <set>
#include <string>

#include "framework/QORFillDictionary.h"

namespace {
struct Store {
  std::array<unsigned char, 3> values{0, 0, 0};
  int writes = 0;
  // The transparent comparison lets Fails search with a string view, without building a string.
  std::set<std::string, std::less<>> failing;
};

Store& TheStore() {
  // Built on first use, so it is ready even for a call made during static initialization.
  static Store store;
  return store;
}

bool Fails(const char* operation) { return TheStore().failing.count(std::string_view(operation)) > 0; }

QORBaseUnknown_var CreateSettingCtrl() { return QORMake<QORDAKEditorUIKOVInfraSettingCtrl>(); }

// The initializer is there for its side effect, registering the creator under the class name.
[[maybe_unused]] const int kRegistered =
    QORFillDictionary::RegisterFunctionCreation("QORDAKEditorUIKOVInfraSettingCtrl", &CreateSettingCtrl);
}  // namespace

HRESULT QORDAKEditorUIKOVInfraSettingCtrl::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORDAKEditorUIKOVInfraSettingCtrl, QORIDAKEditorUIKOVInfraSettingAtt>(this, iid, out) == S_OK)
    return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORDAKEditorUIKOVInfraSettingCtrl::GetSetting(int number, unsigned char* value) try {
  // __func__ is the bare name "GetSetting", which is the spelling FailOperation has to be given.
  if (Fails(__func__)) return E_FAIL;
  // Numbers count from 1: setting 3 is values[2], and 0 or 4 is refused.
  if (!value || number < 1 || number > 3) return E_INVALIDARG;
  *value = TheStore().values[static_cast<std::size_t>(number - 1)];
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKEditorUIKOVInfraSettingCtrl::SetSetting(int number, unsigned char value) {
  if (Fails(__func__)) return E_FAIL;
  if (number < 1 || number > 3) return E_INVALIDARG;
  TheStore().values[static_cast<std::size_t>(number - 1)] = value;
  // Counts accepted writes only, including one that stores the value already there.
  ++TheStore().writes;
  return S_OK;
}

std::array<unsigned char, 3> QORDAKEditorUIKOVInfraSettingCtrl::Settings() { return TheStore().values; }

int QORDAKEditorUIKOVInfraSettingCtrl::WriteCount() { return TheStore().writes; }

// Armed failures stay in force; only ClearFailures removes them.
void QORDAKEditorUIKOVInfraSettingCtrl::ResetSettings(std::array<unsigned char, 3> values) {
  TheStore().values = values;
  TheStore().writes = 0;
}

void QORDAKEditorUIKOVInfraSettingCtrl::FailOperation(const char* operation) {
  if (operation) TheStore().failing.emplace(operation);
}

void QORDAKEditorUIKOVInfraSettingCtrl::ClearFailures() { TheStore().failing.clear(); }
