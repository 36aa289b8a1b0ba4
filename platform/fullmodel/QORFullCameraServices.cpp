/*
 * Copies the geometry of an application-frame camera into the caller's arrays and values, writing
 * them only after the camera and every output pointer have been checked, so a refused call leaves
 * them unchanged.
 */
#include "fullmodel/QORFullCameraServices.h"

#include "appframe/QORFrm3DCamera.h"

HRESULT QORFullCameraServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullCameraServices, QORIKOVCameraServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullCameraServices::GetCameraGeometry(QORI3DCamera* camera, double origin[3], double direction[3],
                                                 double zenith[3], double target[3], double* angle, double* zoom) {
  // The cast gives null both for a null camera and for a camera of another class, so the single
  // test of frame covers the two cases.
  const auto* frame = dynamic_cast<const QORFrm3DCamera*>(camera);
  if (!frame || !origin || !direction || !zenith || !target || !angle || !zoom) return E_FAIL;
  const QORMathPoint& o = frame->GetOrigin();
  const QORMathVector& d = frame->GetDirection();
  const QORMathVector& z = frame->GetZenith();
  const QORMathPoint& t = frame->GetTarget();
  origin[0] = o.x, origin[1] = o.y, origin[2] = o.z;
  direction[0] = d.x, direction[1] = d.y, direction[2] = d.z;
  zenith[0] = z.x, zenith[1] = z.y, zenith[2] = z.z;
  target[0] = t.x, target[1] = t.y, target[2] = t.z;
  *angle = frame->GetViewAngle();
  *zoom = frame->GetZoom();
  return S_OK;
}
