#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKViewDefinition = QORNamedIID("QORIDAKViewDefinition");

// How a view of annotations is defined (projection, section, detail, ...).
class QOR_PLATFORM_API QORIDAKViewDefinition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKViewDefinition)
 public:
  // The kind of definition, a number of the annotation framework.
  virtual HRESULT GetDefinitionKind(int* /*kind*/) { return E_NOTIMPL; }
};
using QORIDAKViewDefinition_var = QORVar<QORIDAKViewDefinition>;
