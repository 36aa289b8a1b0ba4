/*
 * Builds a camera from its name and axes, with the rest at defaults, and answers interface
 * queries.
 */
#include "appframe/QORFrm3DCamera.h"

QORFrm3DCamera::QORFrm3DCamera(const QORUnicodeString& name, const QORMathPoint& origin, const QORMathVector& direction,
                               const QORMathVector& zenith)
    : m_name(name), m_origin(origin), m_direction(direction), m_zenith(zenith) {}

HRESULT QORFrm3DCamera::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // The camera's own interfaces come first; any other identifier is left to the base class.
  if (QORAnswerInterfaces<QORFrm3DCamera, QORI3DCamera>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}
