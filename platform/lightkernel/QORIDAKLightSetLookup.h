#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightSetLookup = QORNamedIID("QORIDAKLightSetLookup");

// Resolves a link between light objects: the object of a kind at a 1-based position in its set.
class QOR_PLATFORM_API QORIDAKLightSetLookup : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightSetLookup)
 public:
  static constexpr int KindAnnotation = 1;
  static constexpr int KindView = 2;
  static constexpr int KindTTRS = 3;

  // The object with a reference for the caller. Indexes come from stored files, so an index that
  // names no object (0, negative, past the end) and an unknown kind fail with E_FAIL, the output
  // nulled.
  virtual HRESULT GetLightObject(int /*index*/, int /*kind*/, QORBaseUnknown** /*object*/) { return E_NOTIMPL; }
};
using QORIDAKLightSetLookup_var = QORVar<QORIDAKLightSetLookup>;
