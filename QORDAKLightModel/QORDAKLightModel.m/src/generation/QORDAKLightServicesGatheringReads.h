#pragma once
// The reads of the full model that the gathering walk and the operations deciding what it takes
// share: the secondary TTRS of an annotation, an object's own representation, and the holding of
// an object in a gathered collection.
#include "framework/QORBaseUnknown.h"
#include "framework/QORRawColl.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORISpecAttrAccess.h"
#include "ttrs/QORITTRS.h"
#include "visualization/QORI3DGeoVisu.h"

namespace QORGatheringReads {

// The attribute names of the secondary TTRS of an annotation, in the order they are gathered.
inline constexpr const char* kSecondaryTTRSNames[] = {"CtrlRefElem",   "NonUniformMMBoundry",    "NonUniformLMBoundry",
                                                      "DirectionTTRS", "PerpendicularDirection", "MovableDirection",
                                                      "AxisSystem",    "ContactingFeatureTTRS"};

// The TTRS that an annotation's attribute of that name holds, through its attribute access.
inline HRESULT SecondaryTTRS(QORISpecAttrAccess* access, const char* name, QORITTRS** ttrs) {
  *ttrs = nullptr;
  QORISpecAttrKey_var key = access->GetAttrKey(name);
  if (!key || !access->TestAttributeValue(key)) return E_FAIL;
  QORBaseUnknown_var object = access->GetSpecObject(key);
  if (!object) return E_FAIL;
  return object->QueryInterface(IID_QORITTRS, reinterpret_cast<void**>(ttrs));
}

template <class I>
inline bool Answers(QORBaseUnknown* object) {
  return static_cast<bool>(QORVar<I>::CastTo(object));
}

// The object as its base interface, with the one reference a collection holds.
inline void Hold(QORRawCollPV& collection, QORBaseUnknown* object) {
  if (!object) return;
  void* base = nullptr;
  if (FAILED(object->QueryInterface(IID_QORBaseUnknown, &base)) || !base) return;
  // The reference stays with a handle until the collection has taken it: memory that runs out
  // loses none.
  auto held = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(base));
  collection.Append(base);
  (void)held.Detach();
}

// The object's own representation (null when it has none or it cannot be read).
inline QORRep* OwnRep(QORBaseUnknown* object) {
  auto visu = QORI3DGeoVisu_var::CastTo(object);
  return visu ? visu->GetRep() : nullptr;
}

}  // namespace QORGatheringReads
