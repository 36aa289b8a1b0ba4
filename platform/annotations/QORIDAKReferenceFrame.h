#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "ttrs/QORITTRS.h"

class QORIDAKList;

// A reference frame (type code 32): its three datum labels, its datums and its axis system.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKReferenceFrame : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKReferenceFrame)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The three datum labels, new wide texts (null where a label is missing).
  virtual HRESULT GetDatumLabels(char16_t** /*label1*/, char16_t** /*label2*/, char16_t** /*label3*/) {
    return E_NOTIMPL;
  }
  // The datums.
  virtual HRESULT GetDatums(QORIDAKList** /*list*/) { return E_NOTIMPL; }
  // Sets the axis-system TTRS.
  virtual HRESULT SetAxisSystem(const QORITTRS_var& /*ttrs*/) { return E_NOTIMPL; }
  // The axis-system TTRS, assigned to the handle.
  virtual HRESULT GetAxisSystem(QORBaseUnknown_var& /*ttrs*/) { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
};
using QORIDAKReferenceFrame_var = QORVar<QORIDAKReferenceFrame>;
