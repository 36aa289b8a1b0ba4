#pragma once
#include "framework/QORExtension.h"
#include "annotations/QORIDAKSetGlobalCopy.h"
#include "framework/QORTie.h"

// Refuses the global copy of a light set: light sets are read-only results. Both operations keep
// the interface's answer, E_NOTIMPL.
class QOREDAKSetLightGlobalCopy : public QORExtension, public QORIDAKSetGlobalCopy {
  QOR_DECLARE_EXTENSION(QOREDAKSetLightGlobalCopy)
 public:
  using QORExtension::QORExtension;
};
