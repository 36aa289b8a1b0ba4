/*
 * Gives linear dimensions an interface of their own to be queried for; its single operation
 * returns E_NOTIMPL unless an implementation overrides it.
 */
#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// A linear dimension (type code 12).
class QOR_PLATFORM_API QORIDAKLinearDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLinearDimension)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
};
using QORIDAKLinearDimension_var = QORVar<QORIDAKLinearDimension>;
