#pragma once
#include "visualization/QOR2DCustomRep.h"

// A drafting representation of the frame drawn around an annotation's text, made of its primitives.
class QOR_PLATFORM_API QORDrwAnnFrameRep : public QOR2DCustomRep {
  QOR_DECLARE_REP_CLASS(QORDrwAnnFrameRep, QOR2DCustomRep)
 public:
  QORDrwAnnFrameRep() = default;
};
