#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKEdgeOfUndefinedShape = QORMakeIID("{AD11A121-48F1-4209-850A-10858E0DBCAF}");

// Type marker of the edge of undefined shape (type code 55).
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKEdgeOfUndefinedShape : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKEdgeOfUndefinedShape)
 public:
  static QORMetaClass* MetaObject();
};
using QORIDAKEdgeOfUndefinedShape_var = QORVar<QORIDAKEdgeOfUndefinedShape>;
