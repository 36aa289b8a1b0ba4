#pragma once
#include "fullmodel/QORFullISOSpecServices.h"

// The ISO default-specification services as a whole (component "QOREDAKISOSpecServices"): what
// QORFullISOSpecServices makes from the numbers (symbols, representations, texts), and the way
// back that readers of a stored model take, with the same numbering:
// - a size-operator representation (one text "(LP)" per symbol) gives the symbols of the kind asked
//   (linear when the angular flag is 0 or not given, else angular); a text that is a modifier of the
//   other kind only is passed over, a text that is a modifier of neither kind, a primitive that is
//   no text or a representation that is no 2D custom representation is refused; no representation
//   gives no symbols. A representation that carries the graphic attributes of the other kind gives
//   no symbols; in one that carries none, "GG", a modifier of both kinds, is read as the kind asked;
// - symbols give the number of their one modifier (no symbol gives 0; more than one symbol, or one
//   of another kind or font, is refused);
// - a form-association text gives its number ("" gives 0);
// - a tolerance-feature-filtering subtype "All", "Form", "Orientation" or "Location" gives the
//   index 0, 1, 2 or 3.
class QOR_PLATFORM_API QORISOSpecServices : public QORFullISOSpecServices {
 public:
  HRESULT ComputeLinearSizeOperator(const QORListValQORBaseUnknown_var& symbols, int& value) override;
  HRESULT ComputeAngularSizeOperator(const QORListValQORBaseUnknown_var& symbols, int& value) override;
  HRESULT ComputeFormAssociation(const QORUnicodeString& text, int& value) override;
  HRESULT GetSizeOperatorSymbols(QORRep* rep, QORListValQORBaseUnknown_var& symbols, int* angular) override;
  HRESULT GetFilteringIndex(const QORUnicodeString& subType, int& index) override;

 protected:
  ~QORISOSpecServices() override = default;
};

// Registers QORISOSpecServices as the component "QOREDAKISOSpecServices" (in place of the full
// model's, which serves the numbers-to-symbols half only). With false it is withdrawn: making the
// component fails until it, or the full model's, is registered again.
QOR_PLATFORM_API void QORRegisterISOSpecServices(bool registered = true);
