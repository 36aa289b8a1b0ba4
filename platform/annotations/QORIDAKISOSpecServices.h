#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

class QORRep;

inline constexpr IID IID_QORIDAKISOSpecServices = QORNamedIID("QORIDAKISOSpecServices");

// The ISO default-specification services (component "QOREDAKISOSpecServices"): between the
// representations and symbols of ISO 14405 size operators, ISO 1101 form associations and
// tolerance-feature filterings and the numbers that stand for them. Symbols are engineering
// symbols (QORDAKEngineeringSymbol). Nine operations in slot order.
class QOR_PLATFORM_API QORIDAKISOSpecServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKISOSpecServices)
 public:
  virtual HRESULT ComputeLinearSizeOperator(const QORListValQORBaseUnknown_var& /*symbols*/, int& /*value*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT ComputeAngularSizeOperator(const QORListValQORBaseUnknown_var& /*symbols*/, int& /*value*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT ComputeFormAssociation(const QORUnicodeString& /*text*/, int& /*value*/) { return E_NOTIMPL; }
  // The symbols a size-operator representation shows, appended; angular tells the kind.
  virtual HRESULT GetSizeOperatorSymbols(QORRep* /*rep*/, QORListValQORBaseUnknown_var& /*symbols*/, int* /*angular*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetFilteringIndex(const QORUnicodeString& /*subType*/, int& /*index*/) { return E_NOTIMPL; }
  // The symbols of a linear (angular) size operator, appended.
  virtual HRESULT GetLinearSizeOperatorSymbols(int /*value*/, QORListValQORBaseUnknown_var& /*symbols*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetAngularSizeOperatorSymbols(int /*value*/, QORListValQORBaseUnknown_var& /*symbols*/) {
    return E_NOTIMPL;
  }
  // A new representation of the symbols (the caller ends it) drawn at the given size.
  virtual HRESULT BuildSizeOperatorRep(const QORListValQORBaseUnknown_var& /*symbols*/, QORRep** /*rep*/,
                                       float /*size*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetFormAssociationText(int /*value*/, QORUnicodeString& /*text*/) { return E_NOTIMPL; }
};
using QORIDAKISOSpecServices_var = QORVar<QORIDAKISOSpecServices>;
