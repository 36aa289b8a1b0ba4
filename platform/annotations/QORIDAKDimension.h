/*
 * Adds no operations of its own; answering this interface is all that marks a dimension.
 */
#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Family marker of the dimensions.
class QOR_PLATFORM_API QORIDAKDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDimension)
};
using QORIDAKDimension_var = QORVar<QORIDAKDimension>;
