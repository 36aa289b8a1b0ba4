#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "math/QORMathPlane.h"
#include "math/QORMathPoint.h"
#include "math/QORMathVector.h"

inline constexpr IID IID_QORIPlaneForNormalView = QORNamedIID("QORIPlaneForNormalView");

// The plane a view is seen normal to. Two operations in slot order, neither with a result code:
// an object that cannot answer leaves the arguments as they are.
class QOR_PLATFORM_API QORIPlaneForNormalView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPlaneForNormalView)
 public:
  virtual void GetOriginAndNormal(QORMathPoint& origin, QORMathVector& normal) = 0;
  virtual void GetPlane(QORMathPlane& plane) = 0;
};
using QORIPlaneForNormalView_var = QORVar<QORIPlaneForNormalView>;
