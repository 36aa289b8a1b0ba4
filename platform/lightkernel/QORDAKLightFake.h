#pragma once
#include "QORDAKLightAdapt.h"
#include "QORIDAKLightFake.h"
#include "QORPlatformExport.h"

class QORMetaClass;

// A display-switch object of a light model.
class QOR_PLATFORM_API QORDAKLightFake : public QORDAKLightAdapt, public QORIDAKLightFake {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightFake();
  ~QORDAKLightFake() override;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::Fake; }
};
