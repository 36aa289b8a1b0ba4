/*
 * Finds the number behind a symbol, a drawn representation or a text by running the inherited
 * number-to-symbol services over candidate numbers and comparing what they make with the input. No
 * second table of codes is kept here, so both directions share one numbering. A search ends at the
 * first match or at the first number the service refuses. The public methods write their result
 * only on success and turn exceptions into E_FAIL. A registration flag decides whether the
 * component's factory makes anything.
 */
#include "annotations/QORISOSpecServices.h"

#include <array>

#include "annotations/QORDAKEngineeringSymbol.h"
#include "framework/QORFillDictionary.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DTextGP.h"

namespace {

enum class Kind { Linear, Angular };

// The position in this array is the index GetFilteringIndex returns, so the order must not change.
constexpr std::array<const char16_t*, 4> kFilteringSubTypes = {u"All", u"Form", u"Orientation", u"Location"};

// A function-local static is initialised at first use, so the flag is valid even when registration
// runs during another file's static initialisation.
bool& Registered() {
  static bool registered = false;
  return registered;
}

// The flag is tested at each creation because withdrawing the component leaves this function
// registered in the dictionary.
QORBaseUnknown_var MakeServices() {
  if (!Registered()) return nullptr;
  return QORMake<QORISOSpecServices>();
}

// The code of an engineering symbol, and whether it is one.
bool CodeOf(const QORBaseUnknown_var& item, QORUnicodeString& code) {
  auto* symbol = dynamic_cast<QORDAKEngineeringSymbol*>(item ? item->GetImpl() : nullptr);
  QORUnicodeString font, name;
  return symbol && SUCCEEDED(symbol->GetEngineeringSymbolInfo(font, code, name));
}

// The number (1-based) and symbol of the modifier of a kind whose code is `code`; 0 when the kind
// has none. The numbering is that of the symbols the services make from the numbers.
int FindModifier(QORISOSpecServices& services, Kind kind, const QORUnicodeString& code,
                 QORBaseUnknown_var* symbol = nullptr) {
  // The loop has no upper bound of its own: it relies on the service failing past its last number,
  // and a number refused in the middle would hide those after it. It starts at 1 because 0 means
  // no modifier. A number that makes anything but exactly one symbol is passed over.
  for (int value = 1;; ++value) {
    QORListValQORBaseUnknown_var made;
    const HRESULT hr = kind == Kind::Linear ? services.GetLinearSizeOperatorSymbols(value, made)
                                            : services.GetAngularSizeOperatorSymbols(value, made);
    if (FAILED(hr)) return 0;
    QORUnicodeString madeCode;
    if (made.Size() == 1 && CodeOf(made[1], madeCode) && madeCode == code) {
      if (symbol) *symbol = made[1];
      return value;
    }
  }
}

HRESULT Compute(QORISOSpecServices& services, Kind kind, const QORListValQORBaseUnknown_var& symbols, int& value) {
  if (symbols.IsEmpty()) {
    value = 0;
    return S_OK;
  }
  QORUnicodeString code;
  // On this and the next failure `value` keeps what the caller had in it.
  if (symbols.Size() != 1 || !CodeOf(symbols[1], code)) return E_FAIL;
  const int found = FindModifier(services, kind, code);
  if (found == 0) return E_FAIL;
  value = found;
  return S_OK;
}

}  // namespace

HRESULT QORISOSpecServices::ComputeLinearSizeOperator(const QORListValQORBaseUnknown_var& symbols, int& value) try {
  return Compute(*this, Kind::Linear, symbols, value);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORISOSpecServices::ComputeAngularSizeOperator(const QORListValQORBaseUnknown_var& symbols, int& value) try {
  return Compute(*this, Kind::Angular, symbols, value);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORISOSpecServices::ComputeFormAssociation(const QORUnicodeString& text, int& value) try {
  // Starts at 0, unlike the modifier search, because 0 is a valid result here: the number of the
  // empty text.
  for (int candidate = 0;; ++candidate) {
    QORUnicodeString made;
    if (FAILED(GetFormAssociationText(candidate, made))) return E_FAIL;
    if (made == text) {
      value = candidate;
      return S_OK;
    }
  }
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORISOSpecServices::GetSizeOperatorSymbols(QORRep* rep, QORListValQORBaseUnknown_var& symbols,
                                                   int* angular) try {
  if (!rep) return S_OK;
  const auto* custom = dynamic_cast<const QOR2DCustomRep*>(rep);
  if (!custom) return E_FAIL;
  const Kind asked = angular && *angular ? Kind::Angular : Kind::Linear;
  const Kind other = asked == Kind::Linear ? Kind::Angular : Kind::Linear;
  // A representation drawn for the other kind gives no symbols of this one.
  const std::uint32_t kind = custom->GetGraphicAttributeSet().word2;
  // The attribute is compared with the other kind's only, so a representation that carries neither
  // value is still read.
  if (kind == (asked == Kind::Linear ? kAngularSizeOperator : kLinearSizeOperator)) return S_OK;
  // Nothing is appended unless the whole representation reads.
  QORListValQORBaseUnknown_var read;
  for (int i = 0; i < custom->GetGPCount(); ++i) {
    const auto* text = dynamic_cast<const QOR2DTextGP*>(custom->GetGP(i));
    if (!text) return E_FAIL;
    const QORUnicodeString& shown = text->GetText();
    const int length = shown.GetLengthInChar();
    // "(LP)" has length 4, so the code is the 2 characters from position 1, "LP". The minimum of 3
    // refuses "()", which holds no code.
    if (length < 3 || shown[0] != u'(' || shown[static_cast<std::size_t>(length - 1)] != u')') return E_FAIL;
    const QORUnicodeString code = shown.SubString(1, length - 2);
    QORBaseUnknown_var symbol;
    // The asked kind is tried first so that a code both kinds have is read as the asked one. The
    // other kind is searched only to tell a modifier to pass over from an unknown text, which
    // fails the whole call.
    if (FindModifier(*this, asked, code, &symbol) > 0) {
      read.Append(symbol);
    } else if (FindModifier(*this, other, code) == 0) {
      return E_FAIL;
    }
  }
  symbols.Append(read);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORISOSpecServices::GetFilteringIndex(const QORUnicodeString& subType, int& index) try {
  for (std::size_t k = 0; k < kFilteringSubTypes.size(); ++k) {
    if (subType == QORUnicodeString(kFilteringSubTypes[k])) {
      index = static_cast<int>(k);
      return S_OK;
    }
  }
  return E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

void QORRegisterISOSpecServices(bool registered) {
  // Set before the factory is registered, so that the factory can make the component from the
  // moment it can be found.
  Registered() = registered;
  if (registered) QORFillDictionary::RegisterFunctionCreation("QOREDAKISOSpecServices", &MakeServices);
}
