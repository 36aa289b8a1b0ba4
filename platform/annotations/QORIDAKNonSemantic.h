#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Family marker of the non-semantic annotations (texts, notes, roughness, ...).
class QOR_PLATFORM_API QORIDAKNonSemantic : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKNonSemantic)
};
using QORIDAKNonSemantic_var = QORVar<QORIDAKNonSemantic>;
