#pragma once
#include "annotations/QORIDAKSetGlobalCopy.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// Refuses the global copy of a light set: light sets are read-only results. Both operations answer
// E_NOTIMPL, written here so that the answer is the module's whatever the host's interface does.
class QOREDAKSetLightGlobalCopy : public QORExtension, public QORIDAKSetGlobalCopy {
  QOR_DECLARE_EXTENSION(QOREDAKSetLightGlobalCopy)
 public:
  using QORExtension::QORExtension;
  HRESULT Operation1() override { return E_NOTIMPL; }
  HRESULT Operation2() override { return E_NOTIMPL; }
};
