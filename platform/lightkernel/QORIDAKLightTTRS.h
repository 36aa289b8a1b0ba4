#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightTTRS = QORNamedIID("QORIDAKLightTTRS");

// A light TTRS's data: its geometry paths and the constructed geometries it references. The rules
// of QORIDAKLightObject hold.
class QOR_PLATFORM_API QORIDAKLightTTRS : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightTTRS)
 public:
  // Appends the kernel's own paths (QORRawCollint*, never freed by the caller) to the caller's
  // collection, in the order added.
  virtual HRESULT GetGeomPathId(QORRawCollPV& /*paths*/) { return E_NOTIMPL; }
  // Takes the path over (the caller keeps it on failure).
  virtual HRESULT AddGeomPathId(std::unique_ptr<QORRawCollint>&& /*path*/) { return E_NOTIMPL; }

  // The referenced constructed geometries, as 1-based positions of constructed geometries of the
  // set (copied; replaces what was stored).
  virtual HRESULT SetReferencedCGs(const QORRawCollint& /*indexes*/) { return E_NOTIMPL; }
  // Those geometries appended, in order, to the caller's list; positions that name no constructed
  // geometry of the set are skipped. Fails when the TTRS has no set.
  virtual HRESULT GetReferencedCGs(QORListValQORBaseUnknown_var& /*geometries*/) { return E_NOTIMPL; }
};
using QORIDAKLightTTRS_var = QORVar<QORIDAKLightTTRS>;
