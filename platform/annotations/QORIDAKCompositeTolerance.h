/*
 * Reads the composite part of a tolerance as a double and an int. Default bodies return E_NOTIMPL
 * and write nothing, so check the HRESULT before using either output.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKCompositeTolerance = QORMakeIID("{75A60FA0-4006-11D3-A92C-006094B99C4B}");

// The composite part of a tolerance.
class QOR_PLATFORM_API QORIDAKCompositeTolerance : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKCompositeTolerance)
 public:
  // Holds the first slot: removing or moving a numbered operation shifts the getters behind it for
  // callers already compiled.
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The composite tolerance value.
  virtual HRESULT GetCompositeValue(double* /*value*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The composite tolerance integer.
  virtual HRESULT GetCompositeInteger(int* /*value*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
};
using QORIDAKCompositeTolerance_var = QORVar<QORIDAKCompositeTolerance>;
