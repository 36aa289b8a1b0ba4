#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVAnnotationTextProperties = QORNamedIID("QORIKOVAnnotationTextProperties");

// The text properties of an annotation of the annotation product.
class QOR_PLATFORM_API QORIKOVAnnotationTextProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVAnnotationTextProperties)
 public:
  // How the annotation blanks what lies behind its text; answers 0 only for a blanked annotation.
  virtual HRESULT GetBlankingMode(int* /*mode*/) { return E_NOTIMPL; }
};
using QORIKOVAnnotationTextProperties_var = QORVar<QORIKOVAnnotationTextProperties>;
