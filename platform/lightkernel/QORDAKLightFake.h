/*
 * Declares a set object that adds only the Fake list kind and one interface to QORDAKLightAdapt.
 */
#pragma once
#include "framework/QORPlatformExport.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORIDAKLightFake.h"

class QORMetaClass;

// A display-switch object of a light model.
class QOR_PLATFORM_API QORDAKLightFake : public QORDAKLightAdapt, public QORIDAKLightFake {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightFake();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // QORDAKLightSet::Adopt picks the list for the object by this value.
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::Fake; }

 protected:
  ~QORDAKLightFake() override;
};
