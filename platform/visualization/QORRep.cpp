#include "QORRep.h"

QORRep::~QORRep() = default;

void QORRep::Destroy() { delete this; }
