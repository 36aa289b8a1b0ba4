#pragma once
#include <array>
#include <memory>
#include <vector>

#include "framework/QORLists.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLinks.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "lightkernel/QORLightListKind.h"
#include "lightkernel/QORLightRawList.h"
#include "visualization/QORRep.h"

class QORDAKLightAdapt;
class QORMetaClass;

// A light set: owns its objects (one list per kind, with references, in creation order) and
// resolves links between them. Every object that points at the set (its own objects, and others
// given the set with SetLightSet, such as referenced geometric elements) is recorded; when the set
// goes or is reset, each of them loses its set and drops its links to other objects, so that
// objects pointing at each other never outlive the set together. An object a client still holds
// stays valid; its GetLightSet then fails.
class QOR_PLATFORM_API QORDAKLightSet : public QORIDAKLightSet,
                                        public QORIDAKLightSetLookup,
                                        public QORIDAKLightObject,
                                        public QORIDAKLightSetLinks,
                                        public QORLightFailureSwitch {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightSet();
  QORDAKLightSet(const QORDAKLightSet&) = delete;
  QORDAKLightSet& operator=(const QORDAKLightSet&) = delete;

  // The kernel set behind any interface of it, or null (no new reference).
  static QORDAKLightSet* FromObject(QORBaseUnknown* object) noexcept;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // QORIDAKLightSet
  HRESULT GetDAKList(const QORLightRawList** list) override;
  HRESULT GetViewList(const QORLightRawList** list) override;
  HRESULT GetTTRSList(const QORLightRawList** list) override;
  HRESULT GetRefFrameList(const QORLightRawList** list) override;
  HRESULT GetCGList(const QORLightRawList** list) override;
  HRESULT GetCaptureList(const QORLightRawList** list) override;
  HRESULT GetFakeList(const QORLightRawList** list) override;
  HRESULT InitList(QORLightListKind kind) override;
  HRESULT GetStdName(char16_t** name) override;
  HRESULT GetStdName(QORUnicodeString& name) override;
  HRESULT SetStdName(const char16_t* name) override;
  HRESULT SetStdName(const QORUnicodeString& name) override;
  HRESULT SetDocument(QORBaseUnknown* document) override;
  HRESULT GetDocument(QORBaseUnknown** document) override;
  HRESULT SetProduct(QORBaseUnknown* product) override;
  HRESULT GetProduct(QORBaseUnknown** product) override;
  HRESULT GetSpecificationType(int* type) override;
  HRESULT SetSpecificationType(int type) override;
  HRESULT GetReferenceStandards(QORListValQORBaseUnknown_var& standards) override;
  HRESULT SetReferenceStandards(const QORListValQORBaseUnknown_var& standards) override;
  HRESULT GetContextType(unsigned int* type) override;
  HRESULT SetContextType(unsigned int type) override;
  HRESULT Reset() override;

  // QORIDAKLightSetLookup
  HRESULT GetLightObject(int index, int kind, QORBaseUnknown** object) override;

  // QORIDAKLightObject (the name serves QORIDAKLightSet too). A set is its own set.
  HRESULT GetName(char16_t** name) override;
  HRESULT GetName(QORUnicodeString& name) override;
  HRESULT SetName(const char16_t* name) override;
  HRESULT SetName(const QORUnicodeString& name) override;
  HRESULT GetType(unsigned short* type) override;
  HRESULT SetType(unsigned short type) override;
  HRESULT GetSubType(unsigned short* subType) override;
  HRESULT SetSubType(unsigned short subType) override;
  HRESULT GetRep(QORRep** rep) override;
  HRESULT SetRep(std::unique_ptr<QORRep, QORRepDestroyer>&& rep) override;
  HRESULT GetIndex(int* index) override;
  HRESULT SetIndex(int index) override;
  HRESULT GetLightSet(QORIDAKLightSet** set) override;
  HRESULT GetStatus(unsigned short* status) override;
  HRESULT SetStatus(unsigned short status) override;
  HRESULT GetUUId(char16_t** uuid) override;
  HRESULT GetUUId(QORUnicodeString& uuid) override;
  HRESULT SetUUId(const char16_t* uuid) override;
  HRESULT SetUUId(const QORUnicodeString& uuid) override;

  // QORIDAKLightSetLinks
  HRESULT SetProductLink(QORBaseUnknown* product) override;
  HRESULT SetDocumentLink(QORBaseUnknown* document) override;
  HRESULT ResetLinks() override;

  // Kernel side. Appends an object to the list of its kind and makes this set its owning set;
  // answers its 1-based position there (0, and nothing done, for an object of no list kind).
  int Adopt(QORDAKLightAdapt* object);
  // The object at a 1-based position of a list, or null (no new reference).
  QORBaseUnknown* ItemAt(QORLightListKind kind, int position) const noexcept;

 private:
  friend class QORDAKLightAdapt;
  void Watch(QORDAKLightAdapt* object);
  void Unwatch(QORDAKLightAdapt* object) noexcept;
  HRESULT HandOutList(QORLightListKind kind, const QORLightRawList** list) const noexcept;
  // Every object that points at the set, or is listed in it, loses its set and its links; the lists empty.
  void DetachAll() noexcept;

  std::array<QORLightRawList, QORLightListKindCount> m_lists;
  // Which lists are set (QORIDAKLightSet): a list that is not is handed out as null.
  std::array<bool, QORLightListKindCount> m_listSet{};
  std::vector<QORDAKLightAdapt*> m_watchers;

  QORUnicodeString m_name;
  QORUnicodeString m_stdName;
  unsigned short m_type = 0;
  unsigned short m_subType = 0;
  std::unique_ptr<QORRep, QORRepDestroyer> m_rep;
  int m_index = 0;
  unsigned short m_status = 0;
  QORUnicodeString m_uuid;

  QORBaseUnknown_var m_document;
  QORBaseUnknown_var m_product;
  int m_specificationType = 0;
  QORListValQORBaseUnknown_var m_referenceStandards;
  unsigned int m_contextType = 0;

 protected:
  ~QORDAKLightSet() override;
};
