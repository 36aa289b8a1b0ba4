#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QOROctetSequence.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVThumbnail = QORNamedIID("QORIKOVThumbnail");

// The thumbnails of an annotation object, as image bytes. Kind 1 is the object's own picture; a
// set also has those of its display switches: 2 all hidden, 3 annotations shown, 4 all shown.
class QOR_PLATFORM_API QORIKOVThumbnail : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVThumbnail)
 public:
  // Fills the octets with the thumbnail of that kind; a failure code when there is none.
  virtual HRESULT GetThumbnail(_SEQUENCE_octet& /*thumbnail*/, int /*kind*/) { return E_NOTIMPL; }
};
using QORIKOVThumbnail_var = QORVar<QORIKOVThumbnail>;
