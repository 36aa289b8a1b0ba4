/*
 * Declares a geometric element that owns a growing list of id paths and, unlike the annotation and
 * reference frame classes, declares no ListKind of its own.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/QORLists.h"
#include "framework/QORPlatformExport.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORIDAKLightRGE.h"

class QORMetaClass;

// A light referenced geometric element: made directly, in no list of its set.
class QOR_PLATFORM_API QORDAKLightRGE : public QORDAKLightAdapt, public QORIDAKLightRGE {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightRGE();

  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT AddGeomPathId(std::unique_ptr<QORRawCollint>&& path) override;
  HRESULT GetGeomPathId(QORRawCollPV& paths) override;

 private:
  // Each path is owned here and freed with the object; AddGeomPathId lets no null in.
  std::vector<std::unique_ptr<QORRawCollint>> m_paths;

 protected:
  ~QORDAKLightRGE() override;
};
