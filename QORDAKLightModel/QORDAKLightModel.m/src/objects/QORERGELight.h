#pragma once
#include "annotations/QORIRGE.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// Makes a light referenced geometric element answer QORIRGE: its geometry path resolved to the
// geometric object of the part that its light set stands for. Stateless.
class QORERGELight : public QORExtension, public QORIRGE {
  QOR_DECLARE_EXTENSION(QORERGELight)
 public:
  using QORExtension::QORExtension;

  // The object whose tag is the last identifier of the element's first path, looked up in the
  // geometric container of the part document of the set's product, assigned to `geometry` (left
  // as it is when none is found). S_OK when `geometry` holds an object at the end, else E_FAIL;
  // E_UNEXPECTED (reported) when the product has no document.
  HRESULT GetReferencedGeometry(QORBaseUnknown_var& geometry) override;
};
