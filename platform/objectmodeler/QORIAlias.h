/*
 * Declares an interface whose default bodies keep nothing: a set alias is dropped and reading
 * gives an empty string, so an implementer overrides both to store a name.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIAlias = QORNamedIID("QORIAlias");

// The display name of an object.
class QOR_PLATFORM_API QORIAlias : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAlias)
 public:
  virtual void SetAlias(const QORUnicodeString& alias) { (void)alias; }
  virtual QORUnicodeString GetAlias() { return QORUnicodeString(); }
};
using QORIAlias_var = QORVar<QORIAlias>;
