/*
 * Declares the reference frame of a light set, the object an annotation finds through its
 * reference frame id. Links to objects are counted references that DetachLinks releases; links by
 * id are plain numbers. The Add methods append, and no method takes out a single entry.
 */
#pragma once
#include "framework/QORLists.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORLightRawList.h"

class QORMetaClass;

// A light reference frame.
class QOR_PLATFORM_API QORDAKLightRefFrame : public QORDAKLightAdapt, public QORIDAKLightRefFrame {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightRefFrame();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Must match the kind that QORDAKLightDAK::GetReferenceFrame asks for, or annotations would not
  // find their frame.
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::RefFrame; }

  HRESULT GetAttributes(char16_t** attributes) override;
  HRESULT GetAttributes(QORUnicodeString& attributes) override;
  HRESULT SetAttributes(const char16_t* attributes) override;
  HRESULT SetAttributes(const QORUnicodeString& attributes) override;
  HRESULT GetAllDatumsSimple(const QORLightRawList** list) override;
  HRESULT AddDatumSimple(QORBaseUnknown* datum) override;
  HRESULT GetBasicDim(const QORLightRawList** list) override;
  HRESULT AddBasicDim(QORBaseUnknown* dimension) override;
  HRESULT GetAxisSystemTTRS(QORBaseUnknown_var& ttrs) override;
  HRESULT SetAxisSystemTTRS(QORBaseUnknown* ttrs) override;
  HRESULT AddTTRSLinkID(int id) override;
  HRESULT GetTTRSLinkIds(QORRawCollint** ids) override;

 protected:
  // Leaves m_attributes and m_ttrsLinkIds as they are.
  void DetachLinks() noexcept override;

 private:
  QORUnicodeString m_attributes;
  QORLightRawList m_datums;
  QORLightRawList m_basicDims;
  QORBaseUnknown_var m_axisSystemTTRS;
  QORRawCollint m_ttrsLinkIds;

 protected:
  // Protected, since the object ends through its reference count and not by a delete from outside.
  ~QORDAKLightRefFrame() override;
};
