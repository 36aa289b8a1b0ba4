#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORINavigateProvider = QORNamedIID("QORINavigateProvider");

// The provider kind of objects that the navigation of a document shows beside its own (its IID
// names the kind under which QORIProviders registers them).
class QOR_PLATFORM_API QORINavigateProvider : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINavigateProvider)
};
using QORINavigateProvider_var = QORVar<QORINavigateProvider>;
