#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORDocument;

inline constexpr IID IID_QORILinkableObject = QORNamedIID("QORILinkableObject");

// An object that can be the target of a link: it knows its document.
class QOR_PLATFORM_API QORILinkableObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORILinkableObject)
 public:
  // The document that holds the object (no new reference), or null.
  virtual QORDocument* GetDocument() { return nullptr; }
};
using QORILinkableObject_var = QORVar<QORILinkableObject>;
