/*
 * Builds placements as sixteen row-major doubles, either the identity or a frame made from an
 * origin and two axes.
 */
#include "math/QOR4x4Matrix.h"

#include "framework/QORMetaClass.h"

QORMetaClass* QOR4x4Matrix::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QOR4x4Matrix", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QOR4x4Matrix", "QORMath", sizeof(QOR4x4Matrix));
  return meta;
}

QOR4x4Matrix::QOR4x4Matrix() noexcept : m_values{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

QOR4x4Matrix::QOR4x4Matrix(const QORMathPoint& origin, const QORMathVector& first,
                           const QORMathVector& second) noexcept {
  // The axes are taken as given, neither normalised nor made perpendicular; first (1, 0, 0) and
  // second (0, 1, 0) give third (0, 0, 1).
  const QORMathVector third = first.Cross(second);
  m_values = {first.x, second.x, third.x, origin.x, first.y, second.y, third.y, origin.y,
              first.z, second.z, third.z, origin.z, 0.0,     0.0,      0.0,     1.0};
}
