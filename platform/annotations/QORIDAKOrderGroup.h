#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKList;

inline constexpr IID IID_QORIDAKOrderGroup = QORNamedIID("QORIDAKOrderGroup");

// The order group an annotation belongs to.
class QOR_PLATFORM_API QORIDAKOrderGroup : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKOrderGroup)
 public:
  // The members of the group, with a reference for the caller.
  virtual HRESULT GetMembers(QORIDAKList** /*members*/) { return E_NOTIMPL; }
};
using QORIDAKOrderGroup_var = QORVar<QORIDAKOrderGroup>;
