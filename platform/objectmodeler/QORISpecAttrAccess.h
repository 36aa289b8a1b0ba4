#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORISpecAttrKey.h"

inline constexpr IID IID_QORISpecAttrAccess = QORNamedIID("QORISpecAttrAccess");

// The attributes of a specification object, reached through their keys.
class QOR_PLATFORM_API QORISpecAttrAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecAttrAccess)
 public:
  // The key of the attribute of that name, or null when the object has no such attribute.
  virtual QORISpecAttrKey_var GetAttrKey(const char* name) = 0;
  // Non-zero when the attribute of the key holds a value.
  virtual int TestAttributeValue(QORISpecAttrKey* key) = 0;
  // The attribute's boolean value (the second argument is the framework's, 0 here).
  virtual int GetBoolean(QORISpecAttrKey* key, int index) = 0;
  // The attribute's value as a double (the second argument is the framework's, 0 here).
  virtual double GetDouble(QORISpecAttrKey* key, int index) = 0;
  // The specification object the attribute points to, or null.
  virtual QORBaseUnknown_var GetSpecObject(QORISpecAttrKey* key) = 0;
};
using QORISpecAttrAccess_var = QORVar<QORISpecAttrAccess>;
