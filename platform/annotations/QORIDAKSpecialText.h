#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKList;

inline constexpr IID IID_QORIDAKSpecialText = QORNamedIID("QORIDAKSpecialText");

// A special text: a text that stands for associated annotations.
class QOR_PLATFORM_API QORIDAKSpecialText : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSpecialText)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The associated annotations, added from position 0 of the caller's list.
  virtual HRESULT GetAssociatedAnnotations(QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // True for a special text that lists its associated annotations.
  virtual CATBoolean SpecialTextOperation4() = 0;
  virtual HRESULT Operation5() { return E_NOTIMPL; }
};
using QORIDAKSpecialText_var = QORVar<QORIDAKSpecialText>;
