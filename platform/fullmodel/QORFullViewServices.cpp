/*
 * Serves view requests by forwarding them to the view itself: one call asks the view for its
 * extraction interface, the other passes the clipping request on. No state is kept between calls.
 */
#include "fullmodel/QORFullViewServices.h"

#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKView.h"

HRESULT QORFullViewServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullViewServices, QORIDAKViewServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullViewServices::GetExtractionView(QORIDAKView* view, QORIDAKExtractionView** extractionView) {
  if (!extractionView) return E_FAIL;
  *extractionView = nullptr;
  if (!view) return E_FAIL;
  auto extraction = QORIDAKExtractionView_var::CastTo(view);
  if (!extraction) return E_FAIL;
  *extractionView = extraction.Detach();
  return S_OK;
}

HRESULT QORFullViewServices::GetClippingProfile(QORIDAKExtractionView* view, CATBoolean* inverted, QORRawCollPV* points,
                                                QORMathPlane* plane) {
  if (!view) return E_FAIL;
  return view->GetClippingProfile(inverted, points, plane);
}
