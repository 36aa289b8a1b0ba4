#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// A note with attributes (NOA, type code 30): two texts and its URLs.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKNoa : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKNoa)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The text, a new wide text.
  virtual HRESULT GetText(char16_t** /*text*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  // The second text, a new wide text.
  virtual HRESULT GetSecondText(char16_t** /*text*/) { return E_NOTIMPL; }
  // The number of URLs of the note.
  virtual HRESULT GetNoteURLCount(int* /*count*/) { return E_NOTIMPL; }
  // URL `index` (0-based), a new wide text.
  virtual HRESULT GetNoteURL(int /*index*/, char16_t** /*url*/) { return E_NOTIMPL; }
  // Sets the URL at `position`, or adds it at the end when there is none there.
  virtual HRESULT SetNoteURL(const char16_t* /*url*/, int /*position*/) { return E_NOTIMPL; }
  // Removes URL `index` (0-based).
  virtual HRESULT RemoveNoteURL(int /*index*/) { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
};
using QORIDAKNoa_var = QORVar<QORIDAKNoa>;
