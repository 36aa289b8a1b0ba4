#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightRawList.h"

inline constexpr IID IID_QORIDAKLightRefFrame = QORNamedIID("QORIDAKLightRefFrame");

// A light reference frame's data. The rules of QORIDAKLightObject hold. Links to other light
// objects are kept with references until the frame's set goes.
class QOR_PLATFORM_API QORIDAKLightRefFrame : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightRefFrame)
 public:
  // The datum labels text ("A;B;C").
  virtual HRESULT GetAttributes(char16_t** /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT GetAttributes(QORUnicodeString& /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const char16_t* /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const QORUnicodeString& /*attributes*/) { return E_NOTIMPL; }

  // The simple datums and the basic dimensions: the kernel's own lists, null while empty.
  virtual HRESULT GetAllDatumsSimple(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT AddDatumSimple(QORBaseUnknown* /*datum*/) { return E_NOTIMPL; }
  virtual HRESULT GetBasicDim(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT AddBasicDim(QORBaseUnknown* /*dimension*/) { return E_NOTIMPL; }

  // The axis-system TTRS: assigned to the caller's handle, null when none.
  virtual HRESULT GetAxisSystemTTRS(QORBaseUnknown_var& /*ttrs*/) { return E_NOTIMPL; }
  virtual HRESULT SetAxisSystemTTRS(QORBaseUnknown* /*ttrs*/) { return E_NOTIMPL; }

  // The TTRS links (1-based positions of TTRS of the set), in the order added.
  virtual HRESULT AddTTRSLinkID(int /*id*/) { return E_NOTIMPL; }
  // A new collection (possibly empty) that the caller deletes.
  virtual HRESULT GetTTRSLinkIds(QORRawCollint** /*ids*/) { return E_NOTIMPL; }
};
using QORIDAKLightRefFrame_var = QORVar<QORIDAKLightRefFrame>;
