/*
 * Declares the TTRS kind of light object, which owns its paths outright but knows its constructed
 * geometries by number alone, so it holds no references to them.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/QORLists.h"
#include "framework/QORPlatformExport.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORIDAKLightTTRS.h"

class QORMetaClass;

// A light TTRS.
class QOR_PLATFORM_API QORDAKLightTTRS : public QORDAKLightAdapt, public QORIDAKLightTTRS {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightTTRS();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Tells the set which of its lists this object goes into when adopted.
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::TTRS; }

  HRESULT GetGeomPathId(QORRawCollPV& paths) override;
  HRESULT AddGeomPathId(std::unique_ptr<QORRawCollint>&& path) override;
  HRESULT SetReferencedCGs(const QORRawCollint& indexes) override;
  HRESULT GetReferencedCGs(QORListValQORBaseUnknown_var& geometries) override;

 private:
  std::vector<std::unique_ptr<QORRawCollint>> m_paths;
  // Positions in the set's list of constructed geometries, resolved when asked.
  QORRawCollint m_referencedCGs;

 protected:
  // Protected, so clients cannot delete a TTRS or place one on the stack.
  ~QORDAKLightTTRS() override;
};
