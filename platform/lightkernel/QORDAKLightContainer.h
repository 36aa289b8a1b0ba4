#pragma once
#include "framework/QORPlatformExport.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORLightFailureSwitch.h"

class QORMetaClass;

// The light container: makes light sets and the light objects of a set. It keeps nothing itself;
// each object belongs to the set it was made for.
class QOR_PLATFORM_API QORDAKLightContainer : public QORIDAKLightModelFactory, public QORLightFailureSwitch {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightContainer();
  QORDAKLightContainer(const QORDAKLightContainer&) = delete;
  QORDAKLightContainer& operator=(const QORDAKLightContainer&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT CreateLightSet(QORIDAKLightSet** set, QORBaseUnknown* owner) override;
  HRESULT CreateLightModel(QORIDAKLightModel** annotation, QORIDAKLightSet* set) override;
  HRESULT CreateLightView(QORIDAKLightView** view, QORIDAKLightSet* set) override;
  HRESULT CreateLightRefFrame(QORIDAKLightRefFrame** frame, QORIDAKLightSet* set) override;
  HRESULT CreateLightTTRS(QORIDAKLightTTRS** ttrs, QORIDAKLightSet* set) override;
  HRESULT CreateLightCapture(QORIDAKLightCapture** capture, QORIDAKLightSet* set) override;
  HRESULT CreateLightCG(QORIDAKLightCG** geometry, QORIDAKLightSet* set) override;
  HRESULT CreateLightFake(QORIDAKLightFake** fake, QORIDAKLightSet* set) override;

 protected:
  ~QORDAKLightContainer() override;
};
