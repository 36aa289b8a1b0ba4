#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "visualization/QORRep.h"

class QORIDAKLightSet;

inline constexpr IID IID_QORIDAKLightObject = QORNamedIID("QORIDAKLightObject");

// What every light object has (annotations, views, captures, reference frames, TTRS, constructed
// geometries, display switches, referenced geometric elements, and sets themselves): a name, a
// type code, a subtype, a representation, its index in its set, its owning set, a status and a UUId.
//
// The rules of every light kernel interface:
// - every operation answers a result code, negative on failure; an output is written only on success;
// - an interface handed out through an out-pointer carries a reference for the caller;
// - a wide text handed out as char16_t* is a copy allocated with malloc, freed by the caller with
//   free(); one handed out into a QORUnicodeString is a copy; wide texts passed in are copied (a
//   null pointer is the empty text);
// - a getter answers what the last setter stored. Numbers start at 0 and texts empty unless an
//   operation says otherwise; a text never set is handed out as the empty text, with success.
// Every operation of an interface answers E_NOTIMPL until a class serves it.
class QOR_PLATFORM_API QORIDAKLightObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightObject)
 public:
  virtual HRESULT GetName(char16_t** /*name*/) { return E_NOTIMPL; }
  virtual HRESULT GetName(QORUnicodeString& /*name*/) { return E_NOTIMPL; }
  virtual HRESULT SetName(const char16_t* /*name*/) { return E_NOTIMPL; }
  virtual HRESULT SetName(const QORUnicodeString& /*name*/) { return E_NOTIMPL; }

  // The type code: the annotation kind (1 to 56, 66 for a kind outside the table), 1 to 3 for a view.
  virtual HRESULT GetType(unsigned short* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT SetType(unsigned short /*type*/) { return E_NOTIMPL; }
  virtual HRESULT GetSubType(unsigned short* /*subType*/) { return E_NOTIMPL; }
  virtual HRESULT SetSubType(unsigned short /*subType*/) { return E_NOTIMPL; }

  // The representation belongs to the object. The pointer handed out is the kernel's own (null
  // when none): valid until the next SetRep or the object's end, never destroyed by the caller.
  virtual HRESULT GetRep(QORRep** /*rep*/) { return E_NOTIMPL; }
  // Takes the representation over, replacing (and ending) the one held. On failure the caller keeps it.
  virtual HRESULT SetRep(std::unique_ptr<QORRep, QORRepDestroyer>&& /*rep*/) { return E_NOTIMPL; }

  // The 1-based position in the set's list of the object's kind, as its creator stored it; 0 until then.
  virtual HRESULT GetIndex(int* /*index*/) { return E_NOTIMPL; }
  virtual HRESULT SetIndex(int /*index*/) { return E_NOTIMPL; }

  // The owning set, with a reference for the caller. Fails (output nulled) when the object has no
  // set or its set is gone; a set answers itself.
  virtual HRESULT GetLightSet(QORIDAKLightSet** /*set*/) { return E_NOTIMPL; }
  // Records the owning set without a reference (a set owns its objects, not the reverse); null
  // detaches. The set must be a kernel set.
  virtual HRESULT SetLightSet(QORIDAKLightSet* /*set*/) { return E_NOTIMPL; }

  virtual HRESULT GetStatus(unsigned short* /*status*/) { return E_NOTIMPL; }
  virtual HRESULT SetStatus(unsigned short /*status*/) { return E_NOTIMPL; }

  virtual HRESULT GetUUId(char16_t** /*uuid*/) { return E_NOTIMPL; }
  virtual HRESULT GetUUId(QORUnicodeString& /*uuid*/) { return E_NOTIMPL; }
  virtual HRESULT SetUUId(const char16_t* /*uuid*/) { return E_NOTIMPL; }
  virtual HRESULT SetUUId(const QORUnicodeString& /*uuid*/) { return E_NOTIMPL; }
};
using QORIDAKLightObject_var = QORVar<QORIDAKLightObject>;
