#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORLightXmlParserElement;
inline constexpr IID IID_QORIKOVHyperlinksSetCompExtLinks = QORMakeIID("{C01734F8-95BF-4319-B253-102620E57A0D}");

// Fills the hyperlinks of a light object from its stored "Hyperlinks" element.
// Declared by the light-model module: its metaclass (framework name "QORDAKLightInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIKOVHyperlinksSetCompExtLinks : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVHyperlinksSetCompExtLinks)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT SetHyperlinksFromXml(const QORLightXmlParserElement* /*hyperlinks*/) { return E_NOTIMPL; }
};
using QORIKOVHyperlinksSetCompExtLinks_var = QORVar<QORIKOVHyperlinksSetCompExtLinks>;
