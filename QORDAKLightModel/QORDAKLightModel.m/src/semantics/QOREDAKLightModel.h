#pragma once
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKComponent.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

class QORIDAKSet;
class QORITTRSList;

// What every light annotation (late type QORDAKLightDAK) answers first, as every full annotation
// does: QORIDAK (its TTRS and its owning set) and the marker QORIDAKComponent, the element type of
// annotation lists. It keeps nothing: each call reads the light annotation afresh.
class QOREDAKLightModel : public QORExtension, public QORIDAK, public QORIDAKComponent {
  QOR_DECLARE_EXTENSION(QOREDAKLightModel)
 public:
  using QORExtension::QORExtension;

  // Not served on a light annotation: E_FAIL whatever it is given.
  HRESULT Operation1() override;
  // The TTRS the annotation links to, in link order, inserted at positions 0, 1, ... of the
  // caller's list. With a null *list a new list is made and the answer is S_OK (the list possibly
  // empty); a list given by the caller is filled the same way and the answer is E_FAIL. E_FAIL for
  // a null argument. A link the set cannot resolve is skipped.
  HRESULT GetTTRS(QORITTRSList** list) override;
  // The set that owns the annotation, with a reference for the caller; E_FAIL (and *set null) for
  // a null argument or when the set cannot be reached, else the result of asking it for QORIDAKSet.
  HRESULT GetSet(QORIDAKSet** set) override;
};
