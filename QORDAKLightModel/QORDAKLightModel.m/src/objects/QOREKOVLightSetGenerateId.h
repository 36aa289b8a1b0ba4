#pragma once
#include "framework/QORExtension.h"
#include "annotations/QORIKOVGenerateId.h"
#include "framework/QORTie.h"

// A light set makes no identifiers: its three operations keep the interface's answer, E_NOTIMPL.
class QOREKOVLightSetGenerateId : public QORExtension, public QORIKOVGenerateId {
  QOR_DECLARE_EXTENSION(QOREKOVLightSetGenerateId)
 public:
  using QORExtension::QORExtension;
};
