/*
 * Declares the light object that adds two id lists to the common base and answers for one more
 * interface.
 */
#pragma once
#include "framework/QORLists.h"
#include "framework/QORPlatformExport.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORIDAKLightCG.h"

class QORMetaClass;

// A light constructed geometry.
class QOR_PLATFORM_API QORDAKLightCG : public QORDAKLightAdapt, public QORIDAKLightCG {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightCG();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Tells the owning set which of its lists takes this object.
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::CG; }

  HRESULT GetTTRSLinkIds(QORRawCollint** ids) override;
  HRESULT AddTTRSLinkID(int id) override;
  HRESULT GetSecondTTRSLinkIds(QORRawCollint** ids) override;
  HRESULT AddSecondTTRSLinkID(int id) override;

 private:
  // Handed out as copies, so callers cannot change them in place.
  QORRawCollint m_ttrsLinkIds;
  QORRawCollint m_secondTTRSLinkIds;

 protected:
  ~QORDAKLightCG() override;
};
