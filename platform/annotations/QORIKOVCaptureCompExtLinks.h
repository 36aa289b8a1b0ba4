#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVCaptureCompExtLinks = QORNamedIID("QORIKOVCaptureCompExtLinks");

// The links of a capture to the components of an assembly.
class QOR_PLATFORM_API QORIKOVCaptureCompExtLinks : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVCaptureCompExtLinks)
 public:
  // The components the capture shows (product occurrences), appended to the list.
  virtual HRESULT GetVisibleComponents(QORListValQORBaseUnknown_var& /*components*/) { return E_NOTIMPL; }
};
using QORIKOVCaptureCompExtLinks_var = QORVar<QORIKOVCaptureCompExtLinks>;
