/*
 * Gives the matrix its identity default and its class descriptor, which is looked up on the first
 * call and kept in a function static for later ones.
 */
#include "math/QOR3x3Matrix.h"

#include "framework/QORMetaClass.h"

QORMetaClass* QOR3x3Matrix::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QOR3x3Matrix", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QOR3x3Matrix", "QORMath", sizeof(QOR3x3Matrix));
  return meta;
}

QOR3x3Matrix::QOR3x3Matrix() noexcept : m_values{1, 0, 0, 0, 1, 0, 0, 0, 1} {}
