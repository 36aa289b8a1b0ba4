#pragma once
#include "QORPlatformExport.h"

// A graphic representation. Representations are not reference counted: whoever owns one ends it
// with Destroy().
class QOR_PLATFORM_API QORRep {
 public:
  QORRep() = default;
  QORRep(const QORRep&) = delete;
  QORRep& operator=(const QORRep&) = delete;
  virtual ~QORRep();

  // Ends the representation (and, for a bag, the children it owns).
  virtual void Destroy();
};

// Ends a representation held by a unique_ptr.
struct QORRepDestroyer {
  void operator()(QORRep* rep) const noexcept {
    if (rep) rep->Destroy();
  }
};
