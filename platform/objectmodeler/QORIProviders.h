#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIProviders = QORNamedIID("QORIProviders");

// The providers a document consults: objects registered under the IID of a provider kind
// (QORINavigateProvider, QORI3DVisuProvider, ...). A provider is held with a reference until it
// is removed or the document goes.
class QOR_PLATFORM_API QORIProviders : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProviders)
 public:
  // Registers the object for that kind (once: a second registration of the same object, compared
  // with IsEqual, changes nothing). E_FAIL for a null object.
  virtual HRESULT AddProvider(const IID& /*kind*/, QORBaseUnknown* /*provider*/) { return E_NOTIMPL; }
  // Takes the object out of that kind; E_FAIL when it is not registered there.
  virtual HRESULT RemoveProvider(const IID& /*kind*/, QORBaseUnknown* /*provider*/) { return E_NOTIMPL; }
  // Appends the providers of that kind, in registration order, to the list.
  virtual HRESULT ListProviders(const IID& /*kind*/, QORListValQORBaseUnknown_var& /*providers*/) { return E_NOTIMPL; }
};
using QORIProviders_var = QORVar<QORIProviders>;
