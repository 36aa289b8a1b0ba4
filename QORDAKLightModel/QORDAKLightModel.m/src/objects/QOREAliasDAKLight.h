#pragma once
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "objectmodeler/QORIAlias.h"

// The alias of a light object is its kernel name.
class QOREAliasDAKLight : public QORExtension, public QORIAlias {
  QOR_DECLARE_EXTENSION(QOREAliasDAKLight)
 public:
  using QORExtension::QORExtension;

  // Nothing happens on an object that is no light object.
  void SetAlias(const QORUnicodeString& alias) override;
  // The empty text when the name cannot be read.
  QORUnicodeString GetAlias() override;
};
