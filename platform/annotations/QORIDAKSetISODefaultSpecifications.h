#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKSetISODefaultSpecifications = QORMakeIID("{E4673DBB-D57D-49D4-A34E-4F508130CBF3}");

// The ISO default specifications of an annotation set.
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKSetISODefaultSpecifications : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSetISODefaultSpecifications)
 public:
  static QORMetaClass* MetaObject();
  // The ISO 14405 linear size operator.
  virtual HRESULT GetLinearSizeOperator(int& /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetLinearSizeOperator(int /*value*/) { return E_NOTIMPL; }
  // The ISO 14405 angular size operator.
  virtual HRESULT GetAngularSizeOperator(int& /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetAngularSizeOperator(int /*value*/) { return E_NOTIMPL; }
  // The ISO 1101 form association.
  virtual HRESULT GetFormAssociation(int& /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetFormAssociation(int /*value*/) { return E_NOTIMPL; }
  // The ISO 1101 tolerance-feature filtering of index 0 (all features), 1 (form), 2 (orientation)
  // or 3 (location): whether there is one, and its value text.
  virtual HRESULT HasToleranceFeatureFiltering(int /*index*/, unsigned char& /*present*/) { return E_NOTIMPL; }
  virtual HRESULT SetToleranceFeatureFilteringFlag(int /*index*/, unsigned char /*present*/) { return E_NOTIMPL; }
  virtual HRESULT GetToleranceFeatureFiltering(int /*index*/, QORUnicodeString& /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetToleranceFeatureFiltering(int /*index*/, const QORUnicodeString& /*value*/) { return E_NOTIMPL; }
};
using QORIDAKSetISODefaultSpecifications_var = QORVar<QORIDAKSetISODefaultSpecifications>;
