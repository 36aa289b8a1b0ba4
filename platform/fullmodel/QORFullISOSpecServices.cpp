/*
 * Translates operator and association numbers into symbols and texts through fixed tables, and
 * draws size-operator symbols as a 2D representation. The symbols made by the first two methods
 * carry a font, a code and a name, and BuildSizeOperatorRep reads these back to draw the code and
 * to tell the kind from the name. The tables therefore serve both directions, and a change to a
 * name affects both.
 */
#include "fullmodel/QORFullISOSpecServices.h"

#include <array>
#include <memory>

#include "annotations/QORDAKEngineeringSymbol.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DTextGP.h"

namespace {
// One table row: the code is the text that gets drawn, while the name identifies the modifier when
// a symbol is read back.
struct Modifier {
  const char* code;
  const char* name;
};

// The position in the table is the operator number less one, so rows must not be reordered or
// inserted in the middle.
constexpr std::array<Modifier, 14> kLinear = {{{"LP", "TwoPointSize"},
                                               {"LS", "SphericalSize"},
                                               {"GG", "LeastSquaresSize"},
                                               {"GX", "MaximumInscribedSize"},
                                               {"GN", "MinimumCircumscribedSize"},
                                               {"CC", "CircumferenceDiameter"},
                                               {"CA", "AreaDiameter"},
                                               {"CV", "VolumeDiameter"},
                                               {"SX", "MaximumSize"},
                                               {"SN", "MinimumSize"},
                                               {"SA", "AverageSize"},
                                               {"SM", "MedianSize"},
                                               {"SD", "MidRangeSize"},
                                               {"SR", "RangeOfSizes"}}};
// The code GG stands in this table and in the linear one, but no name occurs in both. That is what
// lets a symbol's kind be recognized by name.
constexpr std::array<Modifier, 4> kAngular = {{{"LC", "TwoLineMinimaxAngle"},
                                               {"LG", "TwoLineLeastSquaresAngle"},
                                               {"GG", "LeastSquaresAngle"},
                                               {"GC", "MinimaxAngle"}}};
constexpr std::array<const char*, 5> kFormAssociations = {"", "Minimum zone (C)", "Least squares (G)",
                                                          "Minimum circumscribed (N)", "Maximum inscribed (X)"};
constexpr const char* kSymbolFont = "ISO14405Modifiers";

template <std::size_t N>
HRESULT Symbols(const std::array<Modifier, N>& table, int value, QORListValQORBaseUnknown_var& symbols) {
  // N itself is valid because numbering starts at 1. Linear value 3 reads row 2, GG with
  // LeastSquaresSize, and 14 reads the last row, while 15 is refused.
  if (value < 0 || value > static_cast<int>(N)) return E_FAIL;
  // Zero means no operator and counts as success, with nothing appended.
  if (value == 0) return S_OK;
  const Modifier& modifier = table[static_cast<std::size_t>(value - 1)];
  symbols.Append(QORMake<QORDAKEngineeringSymbol>(QORUnicodeString(kSymbolFont), QORUnicodeString(modifier.code),
                                                  QORUnicodeString(modifier.name)));
  return S_OK;
}
template <std::size_t N>
bool IsModifierNamed(const std::array<Modifier, N>& table, const QORUnicodeString& name) {
  for (const Modifier& modifier : table)
    if (name == QORUnicodeString(modifier.name)) return true;
  return false;
}
}  // namespace

HRESULT QORFullISOSpecServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullISOSpecServices, QORIDAKISOSpecServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullISOSpecServices::GetLinearSizeOperatorSymbols(int value, QORListValQORBaseUnknown_var& symbols) try {
  return Symbols(kLinear, value, symbols);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullISOSpecServices::GetAngularSizeOperatorSymbols(int value, QORListValQORBaseUnknown_var& symbols) try {
  return Symbols(kAngular, value, symbols);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullISOSpecServices::BuildSizeOperatorRep(const QORListValQORBaseUnknown_var& symbols, QORRep** rep,
                                                     float size) try {
  if (!rep) return E_FAIL;
  *rep = nullptr;
  // No symbols is a success with a null representation, so callers must check the pointer as well
  // as the result.
  if (symbols.IsEmpty()) return S_OK;
  auto custom = std::make_unique<QOR2DCustomRep>();
  double x = 0.0;
  // Both flags start true and each symbol can only clear them, so a flag survives only if every
  // symbol belongs to its table.
  bool linear = true;
  bool angular = true;
  for (const QORBaseUnknown_var& item : symbols) {
    auto* symbol = dynamic_cast<QORDAKEngineeringSymbol*>(item ? item->GetImpl() : nullptr);
    // One foreign or null entry refuses the whole list. The part built so far is freed by its
    // unique_ptr and rep stays null.
    if (!symbol) return E_FAIL;
    QORUnicodeString font, code, name;
    if (FAILED(symbol->GetEngineeringSymbolInfo(font, code, name))) return E_FAIL;
    linear = linear && IsModifierNamed(kLinear, name);
    angular = angular && IsModifierNamed(kAngular, name);
    const QORUnicodeString text = QORUnicodeString(u"(") + code + QORUnicodeString(u")");
    custom->AddGP(QORGraphicPrimitive_ptr(new QOR2DTextGP(text, x, 0.0, size)));
    // Moves on by an estimated 0.6 of the text size per character, plus one character as a gap.
    // For "(GG)" at size 5 that is 0.6 * 5 * 5, so the next text starts 15 further along.
    x += 0.6 * size * (text.GetLengthInChar() + 1);
  }
  // The list is not empty and the tables share no name, so the flags are equal only when both are
  // false. That happens with mixed kinds or an unknown name, and no kind is then marked.
  if (linear != angular) custom->SetGraphicAttributeSet({0u, linear ? kLinearSizeOperator : kAngularSizeOperator});
  *rep = custom.release();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullISOSpecServices::GetFormAssociationText(int value, QORUnicodeString& text) try {
  // Unlike the operator numbers, these start at 0 and index the table directly, so the size itself
  // is already out of range. Value 2 gives "Least squares (G)".
  if (value < 0 || value >= static_cast<int>(kFormAssociations.size())) return E_FAIL;
  text = QORUnicodeString(kFormAssociations[static_cast<std::size_t>(value)]);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
