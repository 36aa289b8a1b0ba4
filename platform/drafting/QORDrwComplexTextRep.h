#pragma once
#include "visualization/QOR2DCustomRep.h"

// A drafting representation of a text of several lines and fonts, made of its primitives.
class QOR_PLATFORM_API QORDrwComplexTextRep : public QOR2DCustomRep {
  QOR_DECLARE_REP_CLASS(QORDrwComplexTextRep, QOR2DCustomRep)
 public:
  QORDrwComplexTextRep() = default;
};
