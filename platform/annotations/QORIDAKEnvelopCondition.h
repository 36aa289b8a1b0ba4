/*
 * Reads the envelope condition of a dimension as an int, which stays unwritten when the default
 * body answers E_NOTIMPL.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Made from the name text, so the string must stay as it is.
inline constexpr IID IID_QORIDAKEnvelopCondition = QORNamedIID("QORIDAKEnvelopCondition");

// The envelope condition of a dimension.
class QOR_PLATFORM_API QORIDAKEnvelopCondition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKEnvelopCondition)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The envelope condition.
  virtual HRESULT GetEnvelopCondition(int* /*condition*/) { return E_NOTIMPL; }
};
using QORIDAKEnvelopCondition_var = QORVar<QORIDAKEnvelopCondition>;
