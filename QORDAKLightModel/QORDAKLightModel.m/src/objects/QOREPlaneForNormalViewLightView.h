#pragma once
#include "annotations/QORIPlaneForNormalView.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// The plane a light view is seen normal to: the plane its QORIDAKView answers.
class QOREPlaneForNormalViewLightView : public QORExtension, public QORIPlaneForNormalView {
  QOR_DECLARE_EXTENSION(QOREPlaneForNormalViewLightView)
 public:
  using QORExtension::QORExtension;

  // The origin and unit normal of the view's plane; those of a default plane when the view gives none.
  void GetOriginAndNormal(QORMathPoint& origin, QORMathVector& normal) override;
  // The view's plane; the argument is left as it was when the view gives none.
  void GetPlane(QORMathPlane& plane) override;
};
