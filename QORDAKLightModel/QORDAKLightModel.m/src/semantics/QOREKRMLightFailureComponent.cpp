/*
 * Keeps one integer and one text that callers reach through either of two failure interfaces. The
 * registered creation function builds the object, and QueryInterface then leads to both
 * interfaces, which share the same fields. The integer accessors cannot fail, while the text
 * accessors turn an exception into E_FAIL.
 */
#include "QOREKRMLightFailureComponent.h"

#include <new>

#include "framework/QORAssert.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORMetaClass.h"

QOR_COMPONENT_TIE(QORIKRMFailureComponent, QOREKRMLightFailureComponent)
QOR_COMPONENT_TIE(QORIDAKLightFailureComponent, QOREKRMLightFailureComponent)

namespace {

// The creation function registered under the class name: a new component, or null when memory
// runs out.
QORBaseUnknown_var CreateLightFailureComponent() {
  // Detach gives up the reference and Adopt takes it over, so the count stays balanced. The cast
  // names one of the two interface bases as the way to QORBaseUnknown.
  return QORBaseUnknown_var::Adopt(
      static_cast<QORIKRMFailureComponent*>(QORMakeOrNull<QOREKRMLightFailureComponent>().Detach()));
}

}  // namespace

QOR_REGISTER_CREATION("QOREKRMLightFailureComponent", CreateLightFailureComponent)

QORMetaClass* QOREKRMLightFailureComponent::MetaObject() {
  static QORMetaClass* meta = nullptr;
  // Made on the first call, then reused.
  if (!meta)
    meta =
        fct_RetrieveMetaObject("QOREKRMLightFailureComponent", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                               "QORNull", QOR_CURRENT_MODULE, sizeof(QOREKRMLightFailureComponent));
  return meta;
}

QORMetaClass* QOREKRMLightFailureComponent::GetMetaObject() const { return MetaObject(); }

HRESULT QOREKRMLightFailureComponent::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // Any answer other than S_OK falls through to the base class, whose result the caller then gets.
  if (QORAnswerInterfaces<QOREKRMLightFailureComponent, QORIKRMFailureComponent, QORIDAKLightFailureComponent>(
          this, iid, out) == S_OK)
    return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QOREKRMLightFailureComponent::SetFailureInt(const int& value) {
  m_value = value;
  return S_OK;
}

HRESULT QOREKRMLightFailureComponent::GetFailureInt(int& value) {
  value = m_value;
  return S_OK;
}

HRESULT QOREKRMLightFailureComponent::SetFailureText(const QORUnicodeString& text) try {
  m_text = text;
  return S_OK;
} catch (...) {
  // The failure is noted here because the exception itself stops at this method.
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREKRMLightFailureComponent::GetFailureText(QORUnicodeString& text) try {
  text = m_text;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

CATBoolean QOREKRMLightFailureComponent::IsSameFailure(QORIKRMFailureComponent* /*other*/) {
  QOR_REPORT("", "IsSameFailure is not implemented for Light Failures");
  return 0;
}
