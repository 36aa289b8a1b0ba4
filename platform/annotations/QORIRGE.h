#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORIRGE = QORNamedIID("QORIRGE");

// A referenced geometric element of a TTRS: the geometry of the part it stands on.
class QOR_PLATFORM_API QORIRGE : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIRGE)
 public:
  // The referenced geometry, assigned to the handle.
  virtual HRESULT GetReferencedGeometry(QORBaseUnknown_var& geometry) {
    (void)geometry;
    return E_NOTIMPL;
  }
};
using QORIRGE_var = QORVar<QORIRGE>;
