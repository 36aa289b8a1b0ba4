#pragma once
#include "visualization/QORBagRep.h"

// A bag of representations of the plane.
class QOR_PLATFORM_API QOR2DBagRep : public QORBagRep {
  QOR_DECLARE_REP_CLASS(QOR2DBagRep, QORBagRep)
 public:
  QOR2DBagRep() = default;
};
