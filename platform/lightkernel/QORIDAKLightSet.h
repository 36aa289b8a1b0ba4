#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightListKind.h"
#include "lightkernel/QORLightRawList.h"

class QORMetaClass;

inline constexpr IID IID_QORIDAKLightSet = QORMakeIID("{66664499-6EA0-41CF-9582-10E11DE95351}");

// A light annotation set: its lists of objects, names, standard, document and product, and the
// values its stored form carries. The rules of QORIDAKLightObject hold.
// Declared by the light-model module: its metaclass (framework name "QORDAKLightInterfaces") and
// dictionary entry are the module's, so MetaObject() is defined there and nothing in the platform
// calls it.
class QOR_PLATFORM_API QORIDAKLightSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightSet)
 public:
  static QORMetaClass* MetaObject();

  // The set's list of the objects of one kind, in creation order. The list is the kernel's own:
  // never freed by the caller, valid while the set keeps its content. Null until the kind is set:
  // by the first object of the kind created in the set, or by InitList, which makes it an empty
  // list (one that is there already stays as it is); once set it is kept until Reset.
  virtual HRESULT GetDAKList(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetViewList(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetTTRSList(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetRefFrameList(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetCGList(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetCaptureList(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  // The display-switch objects.
  virtual HRESULT GetFakeList(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  // E_INVALIDARG for a kind that has no list of the set.
  virtual HRESULT InitList(QORLightListKind /*kind*/) { return E_NOTIMPL; }

  // The set's name (the same as QORIDAKLightObject's).
  virtual HRESULT GetName(char16_t** /*name*/) { return E_NOTIMPL; }
  virtual HRESULT GetName(QORUnicodeString& /*name*/) { return E_NOTIMPL; }
  // The name of the set's standard.
  virtual HRESULT GetStdName(char16_t** /*name*/) { return E_NOTIMPL; }
  virtual HRESULT GetStdName(QORUnicodeString& /*name*/) { return E_NOTIMPL; }
  virtual HRESULT SetStdName(const char16_t* /*name*/) { return E_NOTIMPL; }
  virtual HRESULT SetStdName(const QORUnicodeString& /*name*/) { return E_NOTIMPL; }

  // The lightweight document the set was loaded from, as any interface of it (callers pass their
  // QORDocument). The set holds a reference until it is replaced, cleared or the set goes.
  // GetDocument fails (output nulled) while there is none.
  virtual HRESULT SetDocument(QORBaseUnknown* /*document*/) { return E_NOTIMPL; }
  virtual HRESULT GetDocument(QORBaseUnknown** /*document*/) { return E_NOTIMPL; }
  // The object the set stands for (the owner given at creation, or what was set since), held with
  // a reference like the document. GetProduct fails (output nulled) while there is none.
  virtual HRESULT SetProduct(QORBaseUnknown* /*product*/) { return E_NOTIMPL; }
  virtual HRESULT GetProduct(QORBaseUnknown** /*product*/) { return E_NOTIMPL; }

  virtual HRESULT GetSpecificationType(int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT SetSpecificationType(int /*type*/) { return E_NOTIMPL; }
  // The set's reference-standard objects. The getter appends them, in order, to the caller's list.
  virtual HRESULT GetReferenceStandards(QORListValQORBaseUnknown_var& /*standards*/) { return E_NOTIMPL; }
  virtual HRESULT SetReferenceStandards(const QORListValQORBaseUnknown_var& /*standards*/) { return E_NOTIMPL; }
  virtual HRESULT GetContextType(unsigned int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT SetContextType(unsigned int /*type*/) { return E_NOTIMPL; }

  // Empties the set: every object is detached from it (links between objects dropped, owning set
  // cleared) and its lists are null again, as before anything was set. Names, values, document
  // and product stay.
  virtual HRESULT Reset() { return E_NOTIMPL; }
};
using QORIDAKLightSet_var = QORVar<QORIDAKLightSet>;
