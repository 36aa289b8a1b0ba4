#pragma once
#include "annotations/QORIDAKSemanticValidity.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// What a light annotation, reference frame or constructed geometry is, told by its type code: its
// type and family interfaces, the behaviour interfaces an annotation of its kind carries, and its
// status. It keeps nothing: each call reads the light object afresh.
class QOREDAKSemanticValidityLight : public QORExtension, public QORIDAKSemanticValidity {
  QOR_DECLARE_EXTENSION(QOREDAKSemanticValidityLight)
 public:
  using QORExtension::QORExtension;

  // The type (family) interface of the object's type code into *type (*family): the answer of the
  // mapping (S_OK), with the pointer left as it was for a code that has no entry. E_FAIL for a null
  // argument or an object that is no light object or whose type code cannot be read.
  HRESULT GetType(const IID** type) override;
  HRESULT GetSuperType(const IID** family) override;
  // A new array (the caller deletes it with delete[]) of static IIDs: type, family, then the
  // behaviour interfaces of the kind; S_OK. E_FAIL, nothing made, for a null argument, an object
  // whose type code maps to nothing, or a kind without behaviour list.
  HRESULT GetBehaviors(int* count, const IID*** behaviors) override;
  // The light object's status; S_OK, the output untouched when the status cannot be read. E_FAIL
  // for a null output.
  HRESULT GetStatus(int* status) override;
};
