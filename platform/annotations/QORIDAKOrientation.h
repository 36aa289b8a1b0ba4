/*
 * Adds no operations of its own: answering a query for this interface is what marks the family.
 */
#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Family marker of the orientation tolerances.
class QOR_PLATFORM_API QORIDAKOrientation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKOrientation)
};
using QORIDAKOrientation_var = QORVar<QORIDAKOrientation>;
