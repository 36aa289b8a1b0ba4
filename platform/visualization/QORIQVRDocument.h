#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QORQVRContainer.h"

inline constexpr IID IID_QORIQVRDocument = QORNamedIID("QORIQVRDocument");

// A lightweight graphic document: the named containers it stores.
class QOR_PLATFORM_API QORIQVRDocument : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIQVRDocument)
 public:
  // A new handle on the container of that name, which the caller destroys; E_FAIL (and a null
  // handle) when the document has none.
  virtual HRESULT GetContainer(const char* /*name*/, std::unique_ptr<QORQVRContainer>& /*container*/) {
    return E_NOTIMPL;
  }
  // The same, made when missing.
  virtual HRESULT CreateContainer(const char* /*name*/, std::unique_ptr<QORQVRContainer>& /*container*/) {
    return E_NOTIMPL;
  }
};
using QORIQVRDocument_var = QORVar<QORIQVRDocument>;
