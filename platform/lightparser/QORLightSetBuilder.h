#pragma once
#include "framework/QORResult.h"
#include "lightparser/QORLightModelDescription.h"

class QORIDAKLightModelFactory;
class QORIDAKLightSet;

// Makes the light objects of a checked, resolved model description in a kernel set, through the
// container's factory: every section in document order (annotations, views, TTRS, reference
// frames, constructed geometries, captures, display switches), each object's index set to its
// position in its list, then every value and link. The representations move into their objects.
// A failing kernel call ends the build with E_FAIL; the caller then discards (or resets) the set.
class QORLightSetBuilder {
 public:
  static HRESULT Build(QORLightModelDescription& model, QORIDAKLightModelFactory* factory, QORIDAKLightSet* set);
};
