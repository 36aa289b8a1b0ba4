// QORDAKLightUtil: the engineering symbols that the size-operator nodes name.
#include "QORDAKLightUtil.h"
#include "annotations/QORDAKEngineeringSymbol.h"
#include "framework/QORAssert.h"
#include "framework/QORExtension.h"

HRESULT QORDAKLightUtil::GetFontNameAndSymbolName(const QORBaseUnknown_var& symbol, QORUnicodeString& font,
                                                  QORUnicodeString& symbolName) {
  if (!symbol) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  auto* engineering = QORSysDynamicCast<QORDAKEngineeringSymbol>(symbol.get());
  QOR_ENSURE_POINTER(engineering, E_UNEXPECTED);
  // The symbol's code in its font is not written: the name says which symbol it is.
  QORUnicodeString readFont, code, readName;
  QOR_ENSURE_TRUE(SUCCEEDED(engineering->GetEngineeringSymbolInfo(readFont, code, readName)), E_UNEXPECTED);
  font = readFont;
  symbolName = readName;
  return S_OK;
}
