/*
 * Makes light sets and the objects that go into them. A set has to exist first, because every
 * other creation method needs one and passes through CreateInSet, which builds the object, has the
 * set adopt it and then records its position. The public methods differ only in the class they
 * name, and turn exceptions into E_FAIL. No state is kept between calls.
 */
#include "lightkernel/QORDAKLightContainer.h"

#include "framework/QORMetaClass.h"
#include "lightkernel/QORDAKLightCG.h"
#include "lightkernel/QORDAKLightCapture.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "lightkernel/QORDAKLightFake.h"
#include "lightkernel/QORDAKLightRefFrame.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORDAKLightTTRS.h"
#include "lightkernel/QORDAKLightView.h"

namespace {

// Makes an object of class Object for the set: appended to the set's list of its kind, its index
// that position, handed out with its first reference.
template <class Object, class Interface>
HRESULT CreateInSet(Interface** out, QORIDAKLightSet* set) {
  // Both arguments are checked before anything is made, so a bad call leaves the set unchanged.
  if (!out) return E_INVALIDARG;
  // Adopt belongs to the concrete class, so the interface pointer must first lead back to it;
  // where that gives null, the call is refused.
  QORDAKLightSet* owner = QORDAKLightSet::FromObject(set);
  if (!owner) return E_INVALIDARG;
  QORVar<Object> object = QORMake<Object>();
  // Has to come before SetIndex, since the position is known only once the set has taken the
  // object.
  const int position = owner->Adopt(object.get());
  if (const HRESULT hr = object->SetIndex(position); FAILED(hr)) return hr;
  *out = object.Detach();
  // The output is written last, so a failed call leaves the caller's pointer as it was. Detach
  // passes on the local reference without dropping it.
  return S_OK;
}

}  // namespace

QORMetaClass* QORDAKLightContainer::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightContainer", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QORDAKLightContainer", "QORDAKLightKernel", sizeof(QORDAKLightContainer));
  return meta;
}

QORMetaClass* QORDAKLightContainer::GetMetaObject() const { return MetaObject(); }

QORDAKLightContainer::QORDAKLightContainer() = default;

QORDAKLightContainer::~QORDAKLightContainer() = default;

// Interfaces other than the factory's are left to QORBaseUnknown, as this class is not itself a
// light object.
HRESULT QORDAKLightContainer::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightContainer, QORIDAKLightModelFactory>(this, iid, out);
  return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
}

HRESULT QORDAKLightContainer::CreateLightSet(QORIDAKLightSet** set, QORBaseUnknown* owner) try {
  QOR_LIGHT_FAILPOINT();
  if (!set) return E_INVALIDARG;
  QORVar<QORDAKLightSet> made = QORMake<QORDAKLightSet>();
  // The owner is optional: with null, the set is made without a product.
  if (owner) {
    // On failure the new set is still held by the local variable and goes with it; the caller's
    // pointer is not written.
    if (const HRESULT hr = made->SetProduct(owner); FAILED(hr)) return hr;
  }
  *set = made.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// CreateInSet has no catch of its own, so this handler, like those below, covers making the object
// as well as adopting it.
HRESULT QORDAKLightContainer::CreateLightModel(QORIDAKLightModel** annotation, QORIDAKLightSet* set) try {
  QOR_LIGHT_FAILPOINT();
  return CreateInSet<QORDAKLightDAK>(annotation, set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightContainer::CreateLightView(QORIDAKLightView** view, QORIDAKLightSet* set) try {
  QOR_LIGHT_FAILPOINT();
  return CreateInSet<QORDAKLightView>(view, set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightContainer::CreateLightRefFrame(QORIDAKLightRefFrame** frame, QORIDAKLightSet* set) try {
  QOR_LIGHT_FAILPOINT();
  return CreateInSet<QORDAKLightRefFrame>(frame, set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightContainer::CreateLightTTRS(QORIDAKLightTTRS** ttrs, QORIDAKLightSet* set) try {
  QOR_LIGHT_FAILPOINT();
  return CreateInSet<QORDAKLightTTRS>(ttrs, set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The capture starts with its four link lists unset and its camera values at zero; the caller
// fills them afterwards.
HRESULT QORDAKLightContainer::CreateLightCapture(QORIDAKLightCapture** capture, QORIDAKLightSet* set) try {
  QOR_LIGHT_FAILPOINT();
  return CreateInSet<QORDAKLightCapture>(capture, set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightContainer::CreateLightCG(QORIDAKLightCG** geometry, QORIDAKLightSet* set) try {
  QOR_LIGHT_FAILPOINT();
  return CreateInSet<QORDAKLightCG>(geometry, set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Takes the same path as the real kinds, so it too needs a set and gets an index.
HRESULT QORDAKLightContainer::CreateLightFake(QORIDAKLightFake** fake, QORIDAKLightSet* set) try {
  QOR_LIGHT_FAILPOINT();
  return CreateInSet<QORDAKLightFake>(fake, set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
