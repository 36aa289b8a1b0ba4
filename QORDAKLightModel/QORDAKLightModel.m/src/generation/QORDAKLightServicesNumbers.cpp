// QORDAKLightServices, generation half: the double form of the light-model XML.
#include <cmath>

#include "QORDAKLightServices.h"

QORUnicodeString QORDAKLightServices::QORDoubleToString(const double& value) try {
  // Noise around 0 is written as a plain 0 (negative zero too), as readers and diffs expect.
  if (std::fabs(value) <= 1e-5) return QORUnicodeString(u"0");
  return QORUnicodeString(std::string_view(QORFormatDouble(value)));
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}
