/*
 * Copies an engineering symbol's three texts out to the caller and supplies the class description,
 * made on first request and then shared.
 */
#include "annotations/QORDAKEngineeringSymbol.h"

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKEngineeringSymbol::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKEngineeringSymbol", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QORDAKEngineeringSymbol", "QORPlatform", sizeof(QORDAKEngineeringSymbol));
  return meta;
}

QORMetaClass* QORDAKEngineeringSymbol::GetMetaObject() const { return MetaObject(); }

HRESULT QORDAKEngineeringSymbol::GetEngineeringSymbolInfo(QORUnicodeString& font, QORUnicodeString& code,
                                                          QORUnicodeString& name) {
  // Placed ahead of the assignments, so a call made to fail leaves the caller's texts untouched.
  QOR_LIGHT_FAILPOINT();
  font = m_font;
  code = m_code;
  name = m_name;
  return S_OK;
}
