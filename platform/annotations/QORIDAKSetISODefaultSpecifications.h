#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORIDAKSetISODefaultSpecifications = QORMakeIID("{E4673DBB-D57D-49D4-A34E-4F508130CBF3}");

// The ISO default specifications of an annotation set.
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKSetISODefaultSpecifications : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSetISODefaultSpecifications)
 public:
  static QORMetaClass* MetaObject();
};
using QORIDAKSetISODefaultSpecifications_var = QORVar<QORIDAKSetISODefaultSpecifications>;
