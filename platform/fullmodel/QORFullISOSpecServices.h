#pragma once
#include <cstdint>

#include "annotations/QORIDAKISOSpecServices.h"

// The ISO default-specification services over the full model (component "QOREDAKISOSpecServices").
// Size operators are numbered after the ISO 14405 modifiers: a linear operator k (1 to 14: LP, LS,
// GG, GX, GN, CC, CA, CV, SX, SN, SA, SM, SD, SR) or an angular one (1 to 4: LC, LG, GG, GC) has
// that one symbol, 0 has none, any other number is refused. Form associations 0 to 4 read "",
// "Minimum zone (C)", "Least squares (G)", "Minimum circumscribed (N)", "Maximum inscribed (X)";
// any other is refused. A size-operator representation is a 2D representation of one text per
// symbol ("(LP)"); with no symbol there is none. It carries the graphic attributes of its kind
// (second word kLinearSizeOperator or kAngularSizeOperator) when all its symbols are of one kind,
// so that a reader can tell "(GG)" of one kind from the other's.
class QOR_PLATFORM_API QORFullISOSpecServices : public QORIDAKISOSpecServices {
 public:
  static constexpr std::uint32_t kLinearSizeOperator = 0x14405001u;
  static constexpr std::uint32_t kAngularSizeOperator = 0x14405002u;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetLinearSizeOperatorSymbols(int value, QORListValQORBaseUnknown_var& symbols) override;
  HRESULT GetAngularSizeOperatorSymbols(int value, QORListValQORBaseUnknown_var& symbols) override;
  HRESULT BuildSizeOperatorRep(const QORListValQORBaseUnknown_var& symbols, QORRep** rep, float size) override;
  HRESULT GetFormAssociationText(int value, QORUnicodeString& text) override;

 protected:
  ~QORFullISOSpecServices() override = default;
};
