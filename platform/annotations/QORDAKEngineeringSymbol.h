#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightFailureSwitch.h"

class QORMetaClass;

// An engineering symbol of the annotation framework (a size-operator modifier, for example): the
// font it is drawn with, its code in that font and its name. "GetEngineeringSymbolInfo" can be
// made to fail.
class QOR_PLATFORM_API QORDAKEngineeringSymbol : public QORBaseUnknown, public QORLightFailureSwitch {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKEngineeringSymbol() = default;
  QORDAKEngineeringSymbol(QORUnicodeString font, QORUnicodeString code, QORUnicodeString name)
      : m_font(std::move(font)), m_code(std::move(code)), m_name(std::move(name)) {}

  // The font name, the symbol's code in the font, and the symbol name.
  HRESULT GetEngineeringSymbolInfo(QORUnicodeString& font, QORUnicodeString& code, QORUnicodeString& name);

 private:
  QORUnicodeString m_font;
  QORUnicodeString m_code;
  QORUnicodeString m_name;

 protected:
  ~QORDAKEngineeringSymbol() override = default;
};
using QORDAKEngineeringSymbol_var = QORVar<QORDAKEngineeringSymbol>;
