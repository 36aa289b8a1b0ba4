#pragma once
#include "framework/QORPlatformExport.h"
#include "visualization/QORRep.h"

// The representation a full-model object keeps. It is the object's own: it ends with the object,
// and it carries a model identificator with a non-zero id (one per representation handed in), so
// that whoever borrows it knows it is not theirs to end.
class QOR_PLATFORM_API QORFullRepresentation {
 public:
  QORFullRepresentation() = default;
  QORFullRepresentation(const QORFullRepresentation&) = delete;
  QORFullRepresentation& operator=(const QORFullRepresentation&) = delete;

  // Keeps `rep` (the previous one ends), giving it an identificator when it has none.
  void Set(QORRep_ptr rep);
  QORRep* Get() const noexcept { return m_rep.get(); }

 private:
  QORRep_ptr m_rep;
};
