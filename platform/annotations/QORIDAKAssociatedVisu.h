#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKAssociatedVisu = QORNamedIID("QORIDAKAssociatedVisu");

// The objects drawn together with an annotation, inside its visualisation.
class QOR_PLATFORM_API QORIDAKAssociatedVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKAssociatedVisu)
 public:
  // The associated objects, appended to the caller's list.
  virtual HRESULT GetAssociatedVisu(QORListValQORBaseUnknown_var& /*objects*/) { return E_NOTIMPL; }
};
using QORIDAKAssociatedVisu_var = QORVar<QORIDAKAssociatedVisu>;
