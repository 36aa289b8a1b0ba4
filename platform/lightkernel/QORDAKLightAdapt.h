#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/QORLists.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "lightkernel/QORLightListKind.h"
#include "lightkernel/QORLightRawList.h"
#include "visualization/QORRep.h"

class QORDAKLightSet;
class QORMetaClass;

// Common base of the light object classes: it serves QORIDAKLightObject.
// The owning set is a plain pointer, not a reference: the set owns its objects. The set knows every
// object that points at it, clears that pointer when it goes, and has each object drop its links
// to other objects then, so that links in both directions (a view and its annotations) never keep
// a whole model alive.
class QOR_PLATFORM_API QORDAKLightAdapt : public QORIDAKLightObject, public QORLightFailureSwitch {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightAdapt();
  QORDAKLightAdapt(const QORDAKLightAdapt&) = delete;
  QORDAKLightAdapt& operator=(const QORDAKLightAdapt&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;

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
  HRESULT SetLightSet(QORIDAKLightSet* set) override;
  HRESULT GetStatus(unsigned short* status) override;
  HRESULT SetStatus(unsigned short status) override;
  HRESULT GetUUId(char16_t** uuid) override;
  HRESULT GetUUId(QORUnicodeString& uuid) override;
  HRESULT SetUUId(const char16_t* uuid) override;
  HRESULT SetUUId(const QORUnicodeString& uuid) override;

  // The list of its set that an object of this class goes to.
  virtual QORLightListKind ListKind() const noexcept { return QORLightListKind::None; }

 protected:
  // The owning set, or null (no reference).
  QORDAKLightSet* OwningSet() const noexcept { return m_set; }
  // Drops every link to other light objects; called when the owning set goes or is reset.
  virtual void DetachLinks() noexcept {}

  // The shared forms of handing data out.
  // A kernel list: the list itself, or null while it is empty.
  static HRESULT HandOut(const QORLightRawList& list, const QORLightRawList** out) noexcept;
  // A kernel list that is kept once set, empty or not: the list, or null while it was never set.
  template <class List>
  static HRESULT HandOut(const std::optional<List>& list, const List** out) noexcept {
    if (!out) return E_INVALIDARG;
    *out = list ? &*list : nullptr;
    return S_OK;
  }
  // Such a list, made empty when it was never set.
  template <class List>
  static List& Held(std::optional<List>& list) {
    if (!list) list.emplace();
    return *list;
  }
  // A linked object with a reference for the caller; fails (output nulled) when there is none.
  static HRESULT HandOut(const QORBaseUnknown_var& held, QORBaseUnknown** out) noexcept;
  // A new copy of an int collection, which the caller deletes.
  static HRESULT HandOutCopy(const QORRawCollint& values, QORRawCollint** out);
  // The kernel's own paths appended to the caller's collection.
  static HRESULT HandOutPaths(const std::vector<std::unique_ptr<QORRawCollint>>& paths, QORRawCollPV& out);

 private:
  friend class QORDAKLightSet;
  // Points at a set (or none), keeping the sets' records of who points at them right.
  void AttachTo(QORDAKLightSet* set);

  QORUnicodeString m_name;
  unsigned short m_type = 0;
  unsigned short m_subType = 0;
  std::unique_ptr<QORRep, QORRepDestroyer> m_rep;
  int m_index = 0;
  QORDAKLightSet* m_set = nullptr;
  unsigned short m_status = 0;
  QORUnicodeString m_uuid;

 protected:
  ~QORDAKLightAdapt() override;
};
