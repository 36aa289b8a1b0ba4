#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKAssociatedTextVisu = QORNamedIID("QORIDAKAssociatedTextVisu");

// The text drawn with an annotation, and a second object drawn with it.
class QOR_PLATFORM_API QORIDAKAssociatedTextVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKAssociatedTextVisu)
 public:
  // The associated text, assigned to the handle (null when there is none).
  virtual HRESULT GetAssociatedText(QORBaseUnknown_var& /*text*/) { return E_NOTIMPL; }
  // The second associated object, assigned to the handle (null when there is none).
  virtual HRESULT GetSecondAssociatedObject(QORBaseUnknown_var& /*object*/) { return E_NOTIMPL; }
};
using QORIDAKAssociatedTextVisu_var = QORVar<QORIDAKAssociatedTextVisu>;
