/*
 * Reads an annotation's text into a string the caller supplies; the default returns E_NOTIMPL and
 * leaves that string unchanged, so check the result first.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKTextContent = QORNamedIID("QORIDAKTextContent");

// The text content of an annotation.
class QOR_PLATFORM_API QORIDAKTextContent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKTextContent)
 public:
  virtual HRESULT GetTextContent(QORUnicodeString& /*text*/) { return E_NOTIMPL; }
};
using QORIDAKTextContent_var = QORVar<QORIDAKTextContent>;
