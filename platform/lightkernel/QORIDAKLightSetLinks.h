#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightSetLinks = QORNamedIID("QORIDAKLightSetLinks");

// The links of a light set to the host objects it stands for. A set holds these with references,
// so an unload sets them to null (or resets them) to let the host objects and the set go.
class QOR_PLATFORM_API QORIDAKLightSetLinks : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightSetLinks)
 public:
  // The same link as QORIDAKLightSet::SetProduct.
  virtual HRESULT SetProductLink(QORBaseUnknown* /*product*/) { return E_NOTIMPL; }
  // The same link as QORIDAKLightSet::SetDocument.
  virtual HRESULT SetDocumentLink(QORBaseUnknown* /*document*/) { return E_NOTIMPL; }
  // Clears both links.
  virtual HRESULT ResetLinks() { return E_NOTIMPL; }
};
using QORIDAKLightSetLinks_var = QORVar<QORIDAKLightSetLinks>;
