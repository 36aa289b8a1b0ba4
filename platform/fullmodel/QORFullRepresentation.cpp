/*
 * Gives representations that arrive without an identificator a running number from 1; those that
 * have one keep it.
 */
#include "fullmodel/QORFullRepresentation.h"

namespace {
int NextModelId() {
  static int last = 0;
  return ++last;
}
}  // namespace

void QORFullRepresentation::Set(QORRep_ptr rep) {
  if (rep && !rep->GetIdentificator()) rep->SetIdentificator(QORModelIdentificator(NextModelId()));
  m_rep = std::move(rep);
}
