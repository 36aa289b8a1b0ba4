#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKLightModelExport.h"
#include "QORLists.h"
#include "QORUnicodeString.h"

// The stateless reader through which the light-model writers read the full objects they write:
// each member reads one fact of a full object (annotation, view, capture, reference frame, TTRS,
// constructed geometry) through its interfaces and gives it as a value, a text or positions.
// A reference to another gathered object is written as its 1-based position in the collection of
// gathered objects (0: not gathered). Collections passed by value are the member's own copies.
class QOR_DAK_API QORDAKLightModelBuilder {
 public:
  QORDAKLightModelBuilder() = default;
  QORDAKLightModelBuilder(const QORDAKLightModelBuilder&) = default;
  QORDAKLightModelBuilder& operator=(const QORDAKLightModelBuilder&) = default;
  virtual ~QORDAKLightModelBuilder();

  // --- Attribute string -------------------------------------------------------------------------
  // The value part and the URL part of the attribute string of a full object. `annotations` are the
  // gathered annotations, for the positions of datum targets and datums. E_FAIL for a null object;
  // otherwise S_OK: a piece whose interface is missing or whose read fails is written with its
  // preset value (every positional slot is always written) or left out.
  HRESULT ExtractAttributes(QORBaseUnknown* object, QORRawCollPV annotations, QORUnicodeString& text);
};
