/*
 * Keeps the data of one annotation and its links to other objects, reporting results as HRESULT
 * codes. Links come in two forms: counted references, which DetachLinks drops, and plain integers,
 * which it leaves alone. Two of those integers, the reference frame id and the orientation angle
 * index, are resolved through the owning set's ItemAt at each read, so they find nothing without a
 * set. Methods that grow a list catch exceptions, note a memory failure and return E_FAIL. The set
 * calls DetachLinks when it lets its objects go.
 */
#include "lightkernel/QORDAKLightDAK.h"

#include <utility>

#include "framework/QORMetaClass.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORLightText.h"

QORMetaClass* QORDAKLightDAK::MetaObject() {
  static QORMetaClass* meta = nullptr;
  // The meta object is fetched on the first call and then reused. The base class's meta object is
  // an argument of the fetch, so it is obtained first.
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightDAK", QORTypeOfClass::Component, QORDAKLightAdapt::MetaObject(),
                                  "QORDAKLightDAK", "QORDAKLightKernel", sizeof(QORDAKLightDAK));
  return meta;
}

QORMetaClass* QORDAKLightDAK::GetMetaObject() const { return MetaObject(); }

QORDAKLightDAK::QORDAKLightDAK() = default;

QORDAKLightDAK::~QORDAKLightDAK() = default;

HRESULT QORDAKLightDAK::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // The model interface is tried first. Only E_NOINTERFACE passes the request on to the base
  // class; success or another error is returned as it is.
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightDAK, QORIDAKLightModel>(this, iid, out);
  return hr == E_NOINTERFACE ? QORDAKLightAdapt::QueryInterface(iid, out) : hr;
}

// Drops the references to other objects, so that annotations which point at each other can be
// freed. Value, attributes, flags and link ids stay. A second call finds everything empty already,
// which matters because QORDAKLightSet::DetachAll can call it twice on an object that is both
// watched and listed.
void QORDAKLightDAK::DetachLinks() noexcept {
  m_associated.Clear();
  // The plain list goes before the references that keep its members alive, so that it does not
  // outlive them.
  m_orderGroup.reset();
  m_orderGroupHeld.Clear();
  m_lightView = nullptr;
  m_principal = nullptr;
  m_complementary.Clear();
  m_orientationPlaneDF = nullptr;
  m_orientationPlaneAngleTED = nullptr;
  m_intersectionPlaneDF = nullptr;
  m_collectionPlaneDF = nullptr;
  m_basicDims.Clear();
}

HRESULT QORDAKLightDAK::GetValue(double* value) {
  QOR_LIGHT_FAILPOINT();
  if (!value) return E_INVALIDARG;
  *value = m_value;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetValue(double value) {
  QOR_LIGHT_FAILPOINT();
  m_value = value;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetDefAnnot(int* value) {
  QOR_LIGHT_FAILPOINT();
  if (!value) return E_INVALIDARG;
  *value = m_defAnnot;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetDefAnnot(int value) {
  QOR_LIGHT_FAILPOINT();
  m_defAnnot = value;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetRefFrameLinkID(int* id) {
  QOR_LIGHT_FAILPOINT();
  if (!id) return E_INVALIDARG;
  *id = m_refFrameLinkId;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetRefFrameLinkID(int id) {
  QOR_LIGHT_FAILPOINT();
  m_refFrameLinkId = id;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetReferenceFrame(QORBaseUnknown** frame) {
  QOR_LIGHT_FAILPOINT();
  if (!frame) return E_INVALIDARG;
  QORDAKLightSet* set = OwningSet();
  // The id is a 1-based position in the set's reference frame list. The initial 0 lies below the
  // first position, so ItemAt gives null, just as an annotation outside a set does.
  return HandOut(QORBaseUnknown_var(set ? set->ItemAt(QORLightListKind::RefFrame, m_refFrameLinkId) : nullptr), frame);
}

HRESULT QORDAKLightDAK::GetAttributes(char16_t** attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_attributes, attributes);
}

HRESULT QORDAKLightDAK::GetAttributes(QORUnicodeString& attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_attributes, attributes);
}

HRESULT QORDAKLightDAK::SetAttributes(const char16_t* attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(attributes, m_attributes);
}

HRESULT QORDAKLightDAK::SetAttributes(const QORUnicodeString& attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(attributes, m_attributes);
}

// The id is stored as given; it is not checked against the set's TTRS list.
HRESULT QORDAKLightDAK::AddTTRSLinkID(int id) try {
  QOR_LIGHT_FAILPOINT();
  m_ttrsLinkIds.Append(id);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightDAK::GetTTRSLinkIds(QORRawCollint** ids) try {
  QOR_LIGHT_FAILPOINT();
  return HandOutCopy(m_ttrsLinkIds, ids);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightDAK::GetAssociatedDAK(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_associated, list);
}

// The list holds a reference to each annotation added, so two annotations that name each other
// stay alive until DetachLinks runs on one of them. Null is refused and leaves the list as it was.
HRESULT QORDAKLightDAK::AddAssociatedDAK(QORBaseUnknown* annotation) try {
  QOR_LIGHT_FAILPOINT();
  if (!annotation) return E_INVALIDARG;
  m_associated.Append(annotation);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Takes over the caller's list and holds a reference to each member beside it. A null list is
// accepted and clears the group, leaving both fields empty.
HRESULT QORDAKLightDAK::SetOrderGroup(std::unique_ptr<QORLightMemberList>&& members) try {
  QOR_LIGHT_FAILPOINT();
  // The references are gathered in a local list first. If memory runs out here, neither field has
  // changed and members has not been moved from, so the caller still owns it.
  QORLightRawList held;
  if (members)
    for (QORBaseUnknown* member : *members) held.Append(member);
  m_orderGroup = std::move(members);
  m_orderGroupHeld = std::move(held);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Lends the plain list without giving it away; null means no group. The pointer is good until the
// next SetOrderGroup or DetachLinks.
HRESULT QORDAKLightDAK::GetOrderGroup(const QORLightMemberList** members) {
  QOR_LIGHT_FAILPOINT();
  if (!members) return E_INVALIDARG;
  *members = m_orderGroup.get();
  return S_OK;
}

HRESULT QORDAKLightDAK::SetLightView(QORBaseUnknown* view) {
  QOR_LIGHT_FAILPOINT();
  m_lightView = view;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetLightView(QORBaseUnknown** view) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_lightView, view);
}

HRESULT QORDAKLightDAK::GetBehaviorType(QORDAKLightBehaviorType* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_INVALIDARG;
  *type = m_behaviorType;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetBehaviorType(QORDAKLightBehaviorType type) {
  QOR_LIGHT_FAILPOINT();
  m_behaviorType = type;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetFreeStateProperty(int* freeState) {
  QOR_LIGHT_FAILPOINT();
  if (!freeState) return E_INVALIDARG;
  *freeState = m_freeState;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetFreeStateProperty(int freeState) {
  QOR_LIGHT_FAILPOINT();
  m_freeState = freeState;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetConsumableProperty(unsigned char* consumable) {
  QOR_LIGHT_FAILPOINT();
  if (!consumable) return E_INVALIDARG;
  *consumable = m_consumable;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetConsumableProperty(unsigned char consumable) {
  QOR_LIGHT_FAILPOINT();
  m_consumable = consumable;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetPrincipalFeature(QORBaseUnknown_var& feature) {
  QOR_LIGHT_FAILPOINT();
  feature = m_principal;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetPrincipalFeature(QORBaseUnknown* feature) {
  QOR_LIGHT_FAILPOINT();
  m_principal = feature;
  return S_OK;
}

// Appends to the caller's list without clearing it: with 2 entries there and 3 features here it
// ends with 5. A failure part way leaves the features appended so far.
HRESULT QORDAKLightDAK::GetComplementaryFeatures(QORListValQORBaseUnknown_var& features) try {
  QOR_LIGHT_FAILPOINT();
  for (const QORBaseUnknown_var& feature : m_complementary) features.Append(feature);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightDAK::AddComplementaryFeature(QORBaseUnknown* feature) try {
  QOR_LIGHT_FAILPOINT();
  if (!feature) return E_INVALIDARG;
  m_complementary.Append(feature);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightDAK::SetGDTOrientationPlaneDF(const QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  m_orientationPlaneDF = item;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetGDTOrientationPlaneDF(QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  item = m_orientationPlaneDF;
  return S_OK;
}

// The index is not checked here, so it can be set before the annotation joins its set; whether it
// leads to an object shows only when it is read.
HRESULT QORDAKLightDAK::SetGDTOrientationPlaneAngleCG(int index) {
  QOR_LIGHT_FAILPOINT();
  m_orientationPlaneAngleCG = index;
  return S_OK;
}

// Looks the stored index up in the set's CG list, counting from 1. Index 0 means no angle and
// gives null with S_OK. Any other index gives the object with S_OK, or null with E_FAIL when there
// is no set or no object at that position.
HRESULT QORDAKLightDAK::GetGDTOrientationPlaneAngleCG(QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  if (m_orientationPlaneAngleCG == 0) {
    item = nullptr;
    return S_OK;
  }
  QORDAKLightSet* set = OwningSet();
  item = set ? set->ItemAt(QORLightListKind::CG, m_orientationPlaneAngleCG) : nullptr;
  return item ? S_OK : E_FAIL;
}

HRESULT QORDAKLightDAK::SetGDTOrientationPlaneAngleTED(const QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  m_orientationPlaneAngleTED = item;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetGDTOrientationPlaneAngleTED(QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  item = m_orientationPlaneAngleTED;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetGDTIntersectionPlaneDF(const QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  m_intersectionPlaneDF = item;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetGDTIntersectionPlaneDF(QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  item = m_intersectionPlaneDF;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetGDTCollectionPlaneDF(const QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  m_collectionPlaneDF = item;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetGDTCollectionPlaneDF(QORBaseUnknown_var& item) {
  QOR_LIGHT_FAILPOINT();
  item = m_collectionPlaneDF;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetBasicDim(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_basicDims, list);
}

HRESULT QORDAKLightDAK::AddBasicDim(QORBaseUnknown* dimension) try {
  QOR_LIGHT_FAILPOINT();
  if (!dimension) return E_INVALIDARG;
  m_basicDims.Append(dimension);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightDAK::GetTargetTTRSLinkID(int* id) {
  QOR_LIGHT_FAILPOINT();
  if (!id) return E_INVALIDARG;
  *id = m_targetTTRSLinkId;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetTargetTTRSLinkID(int id) {
  QOR_LIGHT_FAILPOINT();
  m_targetTTRSLinkId = id;
  return S_OK;
}

HRESULT QORDAKLightDAK::GetTargetFlag(unsigned char* flag) {
  QOR_LIGHT_FAILPOINT();
  if (!flag) return E_INVALIDARG;
  *flag = m_targetFlag;
  return S_OK;
}

HRESULT QORDAKLightDAK::SetTargetFlag(unsigned char flag) {
  QOR_LIGHT_FAILPOINT();
  m_targetFlag = flag;
  return S_OK;
}

// Lends the representation, null when none is set. It stays owned by this object and ends when
// SetSurfaceNormalRep puts another in its place.
HRESULT QORDAKLightDAK::GetSurfaceNormalRep(QORRep** rep) {
  QOR_LIGHT_FAILPOINT();
  if (!rep) return E_INVALIDARG;
  *rep = m_surfaceNormalRep.get();
  return S_OK;
}

HRESULT QORDAKLightDAK::SetSurfaceNormalRep(std::unique_ptr<QORRep, QORRepDestroyer>&& rep) {
  QOR_LIGHT_FAILPOINT();
  m_surfaceNormalRep = std::move(rep);
  return S_OK;
}

HRESULT QORDAKLightDAK::GetBackgroundColor(float* red, float* green, float* blue) {
  QOR_LIGHT_FAILPOINT();
  // All three pointers are checked before the first write, so a refused call leaves the caller's
  // values untouched.
  if (!red || !green || !blue) return E_INVALIDARG;
  *red = m_background[0];
  *green = m_background[1];
  *blue = m_background[2];
  return S_OK;
}

HRESULT QORDAKLightDAK::SetBackgroundColor(float red, float green, float blue) {
  QOR_LIGHT_FAILPOINT();
  m_background[0] = red;
  m_background[1] = green;
  m_background[2] = blue;
  return S_OK;
}
