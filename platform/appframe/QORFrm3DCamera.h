#pragma once
#include "appframe/QORI3DCamera.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "math/QORMathPoint.h"
#include "math/QORMathVector.h"

// A 3D camera of the application frame: a name, an eye point looking along a direction with its
// zenith up, a target, a type, a view angle and a zoom. It answers QORI3DCamera.
class QOR_PLATFORM_API QORFrm3DCamera : public QORI3DCamera {
 public:
  QORFrm3DCamera(const QORUnicodeString& name, const QORMathPoint& origin, const QORMathVector& direction,
                 const QORMathVector& zenith);

  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetTarget(const QORMathPoint& target) { m_target = target; }
  void SetType(int type) { m_type = type; }
  void SetViewAngle(double angle) { m_viewAngle = angle; }
  void SetZoom(double zoom) { m_zoom = zoom; }

  const QORUnicodeString& GetName() const noexcept { return m_name; }
  const QORMathPoint& GetOrigin() const noexcept { return m_origin; }
  const QORMathVector& GetDirection() const noexcept { return m_direction; }
  const QORMathVector& GetZenith() const noexcept { return m_zenith; }
  const QORMathPoint& GetTarget() const noexcept { return m_target; }
  int GetType() const noexcept { return m_type; }
  // 0 and 1 until set.
  double GetViewAngle() const noexcept { return m_viewAngle; }
  double GetZoom() const noexcept { return m_zoom; }

 private:
  QORUnicodeString m_name;
  QORMathPoint m_origin;
  QORMathVector m_direction;
  QORMathVector m_zenith;
  QORMathPoint m_target;
  int m_type = 0;
  double m_viewAngle = 0.0;
  double m_zoom = 1.0;

 protected:
  ~QORFrm3DCamera() override = default;
};
using QORFrm3DCamera_var = QORVar<QORFrm3DCamera>;
