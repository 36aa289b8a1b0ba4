#pragma once
#include "framework/QORBaseUnknown.h"
#include "math/QORMathPlane.h"
#include "math/QORMathPoint.h"
#include "math/QORMathVector.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIPlaneForNormalView = QORNamedIID("QORIPlaneForNormalView");

// The plane a view is seen normal to. Two operations in slot order, neither with a result code:
// an object that cannot answer leaves the arguments as they are.
class QOR_PLATFORM_API QORIPlaneForNormalView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPlaneForNormalView)
 public:
  virtual void GetOriginAndNormal(QORMathPoint& origin, QORMathVector& normal) {
    (void)origin;
    (void)normal;
  }
  virtual void GetPlane(QORMathPlane& plane) { (void)plane; }
};
using QORIPlaneForNormalView_var = QORVar<QORIPlaneForNormalView>;
