#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIExternalLink = QORNamedIID("QORIExternalLink");

// A geometry of a part that is an external link to geometry of another document. Only its presence
// is asked.
class QOR_PLATFORM_API QORIExternalLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIExternalLink)
};
using QORIExternalLink_var = QORVar<QORIExternalLink>;
