#pragma once
#include "visualization/QOR2DCustomRep.h"

// A drafting representation of the colour fill of an annotation's frame, made of its primitives.
class QOR_PLATFORM_API QORDrwColoringRep : public QOR2DCustomRep {
  QOR_DECLARE_REP_CLASS(QORDrwColoringRep, QOR2DCustomRep)
 public:
  QORDrwColoringRep() = default;
};
