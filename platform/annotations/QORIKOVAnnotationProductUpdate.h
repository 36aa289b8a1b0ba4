#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKList;

inline constexpr IID IID_QORIKOVAnnotationProductUpdate = QORNamedIID("QORIKOVAnnotationProductUpdate");

// The update of the annotation product's display (its numbered component 56).
class QOR_PLATFORM_API QORIKOVAnnotationProductUpdate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVAnnotationProductUpdate)
 public:
  // Updates the display of the listed objects for the change `code` (`option` is the framework's).
  virtual HRESULT Update(int /*code*/, QORIDAKList* /*list*/, int /*option*/) { return E_NOTIMPL; }
};
using QORIKOVAnnotationProductUpdate_var = QORVar<QORIKOVAnnotationProductUpdate>;
