/*
 * Answers interface requests for an object that adds no data of its own: QORIDAKLightFake is
 * looked up here, and what that does not cover goes to QORDAKLightAdapt.
 */
#include "lightkernel/QORDAKLightFake.h"

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKLightFake::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightFake", QORTypeOfClass::Component, QORDAKLightAdapt::MetaObject(),
                                  "QORDAKLightFake", "QORDAKLightKernel", sizeof(QORDAKLightFake));
  return meta;
}

QORMetaClass* QORDAKLightFake::GetMetaObject() const { return MetaObject(); }

QORDAKLightFake::QORDAKLightFake() = default;

QORDAKLightFake::~QORDAKLightFake() = default;

HRESULT QORDAKLightFake::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightFake, QORIDAKLightFake>(this, iid, out);
  // An error other than E_NOINTERFACE is returned at once and does not reach the base class.
  return hr == E_NOINTERFACE ? QORDAKLightAdapt::QueryInterface(iid, out) : hr;
}
