#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIUnknownList;

inline constexpr IID IID_QORIKOVDocument = QORNamedIID("QORIKOVDocument");

// A document of the annotation product: the annotation sets it holds.
class QOR_PLATFORM_API QORIKOVDocument : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVDocument)
 public:
  // The document's annotation sets in a new list, with a reference for the caller (*sets stays
  // null when it lists none). The four numbers are the product's own and passed on unchanged.
  virtual HRESULT GetSets(QORIUnknownList** /*sets*/, int /*option1*/, int /*option2*/, int /*option3*/,
                          int /*option4*/) {
    return E_NOTIMPL;
  }
};
using QORIKOVDocument_var = QORVar<QORIKOVDocument>;
