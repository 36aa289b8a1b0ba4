#pragma once
#include "annotations/HyperlinkCompExtLinks.h"
#include "annotations/QOROmxList.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVHyperlinksCompExtLinks = QORNamedIID("QORIKOVHyperlinksCompExtLinks");

// The hyperlinks of an annotation object, with their composite external links.
class QOR_PLATFORM_API QORIKOVHyperlinksCompExtLinks : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVHyperlinksCompExtLinks)
 public:
  // Appends the object's hyperlinks to the list, in their order.
  virtual HRESULT GetHyperlinks(QOROmxList<HyperlinkCompExtLinks>& /*hyperlinks*/) { return E_NOTIMPL; }
};
using QORIKOVHyperlinksCompExtLinks_var = QORVar<QORIKOVHyperlinksCompExtLinks>;
