#pragma once
#include "visualization/QORBagRep.h"

// A bag of representations of space.
class QOR_PLATFORM_API QOR3DBagRep : public QORBagRep {
  QOR_DECLARE_REP_CLASS(QOR3DBagRep, QORBagRep)
 public:
  QOR3DBagRep() = default;
  bool Is3D() const override { return true; }
};
