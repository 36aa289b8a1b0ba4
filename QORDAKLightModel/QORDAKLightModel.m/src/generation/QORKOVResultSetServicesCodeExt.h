#pragma once
#include "framework/QORExtension.h"
#include "framework/QORICreateInstance.h"
#include "framework/QORTie.h"

// Lets the framework make the result-set services by their late type.
class QORKOVResultSetServicesCodeExt : public QORExtension, public QORICreateInstance {
  QOR_DECLARE_EXTENSION(QORKOVResultSetServicesCodeExt)
 public:
  using QORExtension::QORExtension;

  // A new QORKOVResultSetServices with its first reference into *out. E_INVALIDARG for a null
  // address; E_FAIL, *out null, when memory runs out.
  HRESULT CreateInstance(void** out) override;
};
