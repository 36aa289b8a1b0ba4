#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORITTRSList;
class QORIDAKSet;

inline constexpr IID IID_QORIDAK = QORNamedIID("QORIDAK");

// The interface every annotation answers first: its TTRS and its owning set. Three operations in
// slot order.
class QOR_PLATFORM_API QORIDAK : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAK)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The TTRS the annotation stands on, added to the caller's list (made when *list is null).
  virtual HRESULT GetTTRS(QORITTRSList** /*list*/) { return E_NOTIMPL; }
  // The owning set, with a reference for the caller.
  virtual HRESULT GetSet(QORIDAKSet** /*set*/) { return E_NOTIMPL; }
};
using QORIDAK_var = QORVar<QORIDAK>;
