#pragma once
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "objectmodeler/QORICCPable.h"

// Light objects are read-only results: they can be neither deleted nor copied. Served through a
// BOA adapter: the extension itself is the interface.
class QORECCPableDAKLight : public QORExtension, public QORICCPable {
  QOR_DECLARE_EXTENSION(QORECCPableDAKLight)
 public:
  using QORExtension::QORExtension;

  // Write 0 into *allowed and the catalog's reason into the message; E_INVALIDARG for a null flag.
  HRESULT CanBeDeleted(QORBaseUnknown* object, int* allowed, QORUnicodeString& message) override;
  HRESULT CanBeCopied(QORBaseUnknown* object, int* allowed, QORUnicodeString& message) override;
};
