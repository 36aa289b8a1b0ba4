#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

class QORILinkableObject;

inline constexpr IID IID_QORILOQURLLink = QORNamedIID("QORILOQURLLink");

// The URLs attached to an object.
class QOR_PLATFORM_API QORILOQURLLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORILOQURLLink)
 public:
  // Adds a URL at the end.
  virtual HRESULT AddURL(const QORUnicodeString& /*url*/) { return E_NOTIMPL; }
  // Removes a URL (by value).
  virtual HRESULT RemoveURL(const QORUnicodeString& /*url*/) { return E_NOTIMPL; }
  // A new copy of the URL list for the caller, in order (null when there is none).
  virtual HRESULT GetURLList(std::unique_ptr<QORListValQORUnicodeString>& /*list*/) { return E_NOTIMPL; }
  // The number of URLs.
  virtual HRESULT GetURLCount(int* /*count*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  // The name shown for the link (the object's alias).
  virtual QORUnicodeString GetLinkName() = 0;
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  // The linkable object, with a reference for the caller, or null.
  virtual HRESULT GetLinkableObject(QORILinkableObject** /*object*/) { return E_NOTIMPL; }
};
using QORILOQURLLink_var = QORVar<QORILOQURLLink>;
