#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

// A 3D viewpoint: the representations attached to it exist (and are drawn) while attached.
class QOR_PLATFORM_API QOR3DViewpoint : public virtual QORBaseUnknown {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override { return MetaObject(); }
};
using QOR3DViewpoint_var = QORVar<QOR3DViewpoint>;
