/*
 * Serves as its own reference product, handing itself out with an added reference that the caller
 * must release.
 */
#include "fullmodel/QORFullProduct.h"

HRESULT QORFullProduct::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullProduct, QORIProduct>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullProduct::GetReferenceProduct(QORIProduct** reference) {
  if (!reference) return E_FAIL;
  *reference = this;
  AddRef();
  return S_OK;
}
