#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightCG = QORNamedIID("QORIDAKLightCG");

// A light constructed geometry's data: the two lists of TTRS it stands on, as 1-based positions of
// TTRS of its set. The rules of QORIDAKLightObject hold.
class QOR_PLATFORM_API QORIDAKLightCG : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightCG)
 public:
  // The TTRS list: a new collection (possibly empty) that the caller deletes.
  virtual HRESULT GetTTRSLinkIds(QORRawCollint** /*ids*/) { return E_NOTIMPL; }
  virtual HRESULT AddTTRSLinkID(int /*id*/) { return E_NOTIMPL; }
  // The TRep list, alike.
  virtual HRESULT GetSecondTTRSLinkIds(QORRawCollint** /*ids*/) { return E_NOTIMPL; }
  virtual HRESULT AddSecondTTRSLinkID(int /*id*/) { return E_NOTIMPL; }
};
using QORIDAKLightCG_var = QORVar<QORIDAKLightCG>;
