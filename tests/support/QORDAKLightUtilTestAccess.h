#pragma once
// The one friend through which tests reach the private writers of QORDAKLightUtil.
#include "QORDAKLightUtil.h"

struct QORDAKLightUtilTestAccess {
  static HRESULT GetFontNameAndSymbolName(const QORBaseUnknown_var& symbol, QORUnicodeString& font,
                                          QORUnicodeString& symbolName) {
    return QORDAKLightUtil().GetFontNameAndSymbolName(symbol, font, symbolName);
  }
};
