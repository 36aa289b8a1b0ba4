#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKLightSet;
class QORIDAKLightModel;
class QORIDAKLightView;
class QORIDAKLightRefFrame;
class QORIDAKLightTTRS;
class QORIDAKLightCapture;
class QORIDAKLightCG;
class QORIDAKLightFake;

inline constexpr IID IID_QORIDAKLightModelFactory = QORNamedIID("QORIDAKLightModelFactory");

// Creates light sets and the light objects of a set (answered by the light container).
// An object created for a set belongs to it: it is appended to the set's list of its kind (the
// lists keep the order of creation), its index is set to its 1-based position there, and the set
// is its owning set. Everything else starts at the kernel's initial values. The new object (or
// set) comes with one reference for the caller. A null out-pointer gives E_INVALIDARG; a set
// that is not a kernel set gives E_INVALIDARG too.
class QOR_PLATFORM_API QORIDAKLightModelFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightModelFactory)
 public:
  // A new empty set. The owner (or null) is the object the set stands for; it becomes the set's
  // product (QORIDAKLightSet::GetProduct).
  virtual HRESULT CreateLightSet(QORIDAKLightSet** /*set*/, QORBaseUnknown* /*owner*/) { return E_NOTIMPL; }
  virtual HRESULT CreateLightModel(QORIDAKLightModel** /*annotation*/, QORIDAKLightSet* /*set*/) { return E_NOTIMPL; }
  virtual HRESULT CreateLightView(QORIDAKLightView** /*view*/, QORIDAKLightSet* /*set*/) { return E_NOTIMPL; }
  virtual HRESULT CreateLightRefFrame(QORIDAKLightRefFrame** /*frame*/, QORIDAKLightSet* /*set*/) { return E_NOTIMPL; }
  virtual HRESULT CreateLightTTRS(QORIDAKLightTTRS** /*ttrs*/, QORIDAKLightSet* /*set*/) { return E_NOTIMPL; }
  virtual HRESULT CreateLightCapture(QORIDAKLightCapture** /*capture*/, QORIDAKLightSet* /*set*/) { return E_NOTIMPL; }
  virtual HRESULT CreateLightCG(QORIDAKLightCG** /*geometry*/, QORIDAKLightSet* /*set*/) { return E_NOTIMPL; }
  virtual HRESULT CreateLightFake(QORIDAKLightFake** /*fake*/, QORIDAKLightSet* /*set*/) { return E_NOTIMPL; }
};
using QORIDAKLightModelFactory_var = QORVar<QORIDAKLightModelFactory>;
