/*
 * Holds the optional facts of an in-memory annotation and serves them through interface getters.
 * Most setters store a value and then call AnswerFact, so a query for the matching interface
 * starts to succeed once data has been given; AnswerFacts is the gate such a query passes, with
 * the base class asked first. Getters consult the failure switch before they look at their
 * arguments, so a forced failure wins over a bad pointer. Lists of objects all leave through
 * ListOut and auxiliary planes through PlaneAs, which keeps their null and failure handling in one
 * place.
 */
#include "fullmodel/QORFullAnnotationFacts.h"

#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"

// Sets m_typed, without which GetType and GetSuperType fail. SetStatus registers the same
// interface but leaves m_typed alone, so an annotation given just a status answers GetStatus and
// still returns E_FAIL for its type.
void QORFullAnnotationFacts::SetSemanticType(const IID& type, const IID& family) {
  m_type = type;
  m_family = family;
  m_typed = true;
  AnswerFact(IID_QORIDAKSemanticValidity);
}

void QORFullAnnotationFacts::SetStatus(int status) {
  m_status = status;
  AnswerFact(IID_QORIDAKSemanticValidity);
}

// An empty optional still registers the interface; the getter then succeeds without writing a
// number.
void QORFullAnnotationFacts::SetDefaultAnnotation(std::optional<int> flag, std::optional<int> number) {
  m_defaultFlag = flag;
  m_defaultNumber = number;
  AnswerFact(IID_QORIDAKDefaultAnnotation);
}

void QORFullAnnotationFacts::SetParallelToScreen(unsigned char parallel, unsigned char zoomable) {
  m_parallel = parallel;
  m_zoomable = zoomable;
  AnswerFact(IID_QORIDAKParallelToScreen);
}

void QORFullAnnotationFacts::SetBlanking(int mode, bool blanked) {
  m_blankingMode = mode;
  m_blanked = blanked;
  AnswerFact(IID_QORIKOVAnnotationTextProperties);
}

void QORFullAnnotationFacts::SetAssociatedRefFrame(QORBaseUnknown* frame) {
  m_refFrame = frame;
  AnswerFact(IID_QORIDAKAssociatedRefFrame);
}

// Replaces the earlier objects rather than adding to them. The lists flag is independent of the
// vector: it feeds SpecialTextOperation4, while the objects feed GetAssociatedAnnotations.
void QORFullAnnotationFacts::SetSpecialText(std::vector<QORBaseUnknown*> associated, bool lists) {
  m_associated.assign(associated.begin(), associated.end());
  m_listsAssociated = lists;
  AnswerFact(IID_QORIDAKSpecialText);
}

void QORFullAnnotationFacts::AddAssociatedBasicDim(QORBaseUnknown* dimension) {
  m_basicDims.emplace_back(dimension);
  AnswerFact(IID_QORIDAKAssociatedBasicDim);
}

// Registers QORIDAKBasicDim, the interface of the dimension itself, whereas AddAssociatedBasicDim
// registers the one for an annotation that has such dimensions. The two vectors are served by
// different getters and must not be swapped.
void QORFullAnnotationFacts::AddLinkedAnnotation(QORBaseUnknown* annotation) {
  m_linked.emplace_back(annotation);
  AnswerFact(IID_QORIDAKBasicDim);
}

// No value and an empty vector differ: without a value GetMembers succeeds with a null list, with
// an empty vector it hands out a new list of no items.
void QORFullAnnotationFacts::SetOrderGroup(std::optional<std::vector<QORBaseUnknown*>> members) {
  m_group.reset();
  if (members) m_group.emplace(members->begin(), members->end());
  AnswerFact(IID_QORIDAKOrderGroup);
}

void QORFullAnnotationFacts::AddComplementaryFeature(QORBaseUnknown* feature) {
  m_complementary.emplace_back(feature);
  AnswerFact(IID_QORIKOVPrincipalFeature);
}

// The enumerator is the index into m_planes, so its values must stay within that array. A null
// object empties the slot but leaves the interface answered, and the getter for that plane then
// returns E_FAIL.
void QORFullAnnotationFacts::SetAuxPlane(AuxPlane plane, QORBaseUnknown* object) {
  m_planes[static_cast<int>(plane)] = object;
  AnswerFact(IID_QORIDAKToleranceAuxFeatIndicator);
}

void QORFullAnnotationFacts::SetDimensionKind(int kind) {
  m_dimensionKind = kind;
  AnswerFact(IID_QORIKOVDimensionValues);
}

void QORFullAnnotationFacts::SetConsumable(unsigned char consumable) {
  m_consumable = consumable;
  AnswerFact(IID_QORIDAKConsumable);
}

// Unlike the setters above, this registers no interface; the values are simply stored for
// GetAnnotationStandard.
void QORFullAnnotationFacts::SetAnnotationStandard(unsigned char isoFamily, int number) {
  m_isoFamily = isoFamily;
  m_standardNumber = number;
}

HRESULT QORFullAnnotationFacts::GetAnnotationStandard(unsigned char* isoFamily, int* number) {
  QOR_FACT_FAILPOINT();
  if (!isoFamily || !number) return E_INVALIDARG;
  *isoFamily = m_isoFamily;
  *number = m_standardNumber;
  return S_OK;
}

// The maker runs again on each successful call. Null means either a forced failure or that no
// maker was given.
QORRep_ptr QORFullAnnotationFacts::MakeSurfaceNormalRep() {
  if (FactFails(__func__) || !m_surfaceNormalMaker) return nullptr;
  return m_surfaceNormalMaker();
}

// Releases the object references so that annotations pointing at each other can be destroyed.
// Plain values and the registered interfaces stay, so getters remain callable afterwards:
// GetReferenceFrame fails, GetMembers gives a null list and IsPrincipalFeature answers 0. A new
// member that holds a reference has to be cleared here too.
void QORFullAnnotationFacts::DropFactLinks() noexcept {
  QORFullObjectFacts::DropFactLinks();
  m_refFrame = nullptr;
  m_associated.clear();
  m_basicDims.clear();
  m_linked.clear();
  m_group.reset();
  m_complementary.clear();
  for (QORBaseUnknown_var& plane : m_planes) plane = nullptr;
  m_direction = nullptr;
  m_axisSystem = nullptr;
}

HRESULT QORFullAnnotationFacts::FactMovable(unsigned char* movable) {
  // The interface operation's name is spelled out because __func__ would give FactMovable here,
  // and a test asks for the failure under the name GetMovable. The next two methods do the same.
  if (FactFails("GetMovable")) return E_FAIL;
  if (!movable) return E_INVALIDARG;
  *movable = m_movable;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::FactMovableDirection(QORBaseUnknown_var& direction) {
  if (FactFails("GetMovableDirection")) return E_FAIL;
  // An unset direction is handed out as null with S_OK, so the caller has to test the object as
  // well as the result.
  direction = m_direction;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::FactAxisSystem(QORBaseUnknown_var& axisSystem) {
  if (FactFails("GetAxisSystem")) return E_FAIL;
  axisSystem = m_axisSystem;
  return S_OK;
}

// Hands out the address of the member, not a copy: it is valid while this annotation lives, and a
// later SetSemanticType changes what it points to.
HRESULT QORFullAnnotationFacts::GetType(const IID** type) {
  QOR_FACT_FAILPOINT();
  if (!type) return E_FAIL;
  if (!m_typed) return E_FAIL;
  *type = &m_type;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::GetSuperType(const IID** family) {
  QOR_FACT_FAILPOINT();
  if (!family) return E_FAIL;
  if (!m_typed) return E_FAIL;
  *family = &m_family;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::GetStatus(int* status) {
  QOR_FACT_FAILPOINT();
  if (!status) return E_FAIL;
  *status = m_status;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::IsDefaultAnnotation(int* flag) {
  QOR_FACT_FAILPOINT();
  if (!flag) return E_FAIL;
  // With no flag set, the caller's variable keeps its old value and the result is still S_OK, so
  // callers should initialise it first.
  if (m_defaultFlag) *flag = *m_defaultFlag;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::GetDefaultAnnotationNumber(int* number, int /*mode*/) {
  QOR_FACT_FAILPOINT();
  if (!number) return E_FAIL;
  if (m_defaultNumber) *number = *m_defaultNumber;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::IsParallelToScreen(unsigned char* parallel) {
  QOR_FACT_FAILPOINT();
  if (!parallel) return E_FAIL;
  *parallel = m_parallel;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::IsZoomable(unsigned char* zoomable) {
  QOR_FACT_FAILPOINT();
  if (!zoomable) return E_FAIL;
  *zoomable = m_zoomable;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::GetBlankingMode(int* mode) {
  QOR_FACT_FAILPOINT();
  if (!mode) return E_FAIL;
  *mode = m_blankingMode;
  // The mode is written in both cases. S_FALSE also passes SUCCEEDED, so a caller who wants to
  // know whether the text is blanked must compare with S_OK.
  return m_blanked ? S_OK : S_FALSE;
}

HRESULT QORFullAnnotationFacts::GetReferenceFrame(QORIDAKReferenceFrame** frame) {
  QOR_FACT_FAILPOINT();
  if (!frame) return E_FAIL;
  *frame = nullptr;
  if (!m_refFrame) return E_FAIL;
  return m_refFrame->QueryInterface(IID_QORIDAKReferenceFrame, reinterpret_cast<void**>(frame));
}

// Appends to the list the caller passes in, or creates one when *list is null. Items that do not
// cast to QORIDAKComponent are skipped: a vector of two components and one null adds two entries,
// and the result is still S_OK.
HRESULT QORFullAnnotationFacts::ListOut(const std::vector<QORBaseUnknown_var>& items, QORIDAKList** list) {
  if (!list) return E_FAIL;
  if (!*list) {
    const HRESULT made = QORCreateQORIDAKList(list);
    // The pointer decides whether creation worked; a success code that came without a list is
    // turned into E_FAIL, so the loop below never dereferences null.
    if (!*list) return FAILED(made) ? made : E_FAIL;
  }
  for (const QORBaseUnknown_var& item : items)
    if (auto component = QORIDAKComponent_var::CastTo(item)) (*list)->Add(component, (*list)->Count());
  return S_OK;
}

// The function-level try covers the whole body, so no exception leaves through the interface.
// Items added before a throw stay in the caller's list.
HRESULT QORFullAnnotationFacts::GetAssociatedAnnotations(QORIDAKList** list) try {
  QOR_FACT_FAILPOINT();
  return ListOut(m_associated, list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

CATBoolean QORFullAnnotationFacts::SpecialTextOperation4() { return !FactFails(__func__) && m_listsAssociated ? 1 : 0; }

HRESULT QORFullAnnotationFacts::GetBasicDims(QORIDAKList** list) try {
  QOR_FACT_FAILPOINT();
  return ListOut(m_basicDims, list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationFacts::GetLinkedAnnotations(QORIDAKList** list) try {
  QOR_FACT_FAILPOINT();
  return ListOut(m_linked, list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Clears the out pointer first, so ListOut creates a fresh list here instead of appending to one
// the caller already had.
HRESULT QORFullAnnotationFacts::GetMembers(QORIDAKList** members) try {
  QOR_FACT_FAILPOINT();
  if (!members) return E_FAIL;
  *members = nullptr;
  if (!m_group) return S_OK;
  // Members that are not annotation components (null entries) leave no item in the list.
  return ListOut(*m_group, members);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationFacts::GetComplementaryFeatures(QORListValQORBaseUnknown_var& features) try {
  QOR_FACT_FAILPOINT();
  // Appends without emptying the caller's list and, unlike ListOut, does not filter: null entries
  // are passed on too.
  for (const QORBaseUnknown_var& feature : m_complementary) features.Append(feature);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

CATBoolean QORFullAnnotationFacts::IsPrincipalFeature() {
  return !FactFails(__func__) && !m_complementary.empty() ? 1 : 0;
}

// Fails before querying when the slot is empty, and then leaves *out as it was. Otherwise the
// result is whatever the stored object's QueryInterface returns, so an object of the wrong kind
// fails there and not in SetAuxPlane.
HRESULT QORFullAnnotationFacts::PlaneAs(AuxPlane plane, const IID& iid, void** out) {
  if (!out) return E_FAIL;
  const QORBaseUnknown_var& object = m_planes[static_cast<int>(plane)];
  if (!object) return E_FAIL;
  return object->QueryInterface(iid, out);
}

HRESULT QORFullAnnotationFacts::GetOrientationPlaneDF(QORIDAKDatumSimple** plane) try {
  QOR_FACT_FAILPOINT();
  return PlaneAs(AuxPlane::OrientationDF, IID_QORIDAKDatumSimple, reinterpret_cast<void**>(plane));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationFacts::GetOrientationPlaneAngleCG(QORIDAKGeometry** angle) try {
  QOR_FACT_FAILPOINT();
  return PlaneAs(AuxPlane::OrientationAngleCG, IID_QORIDAKGeometry, reinterpret_cast<void**>(angle));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationFacts::GetOrientationPlaneAngleTED(QORIDAKBasicDim** angle) try {
  QOR_FACT_FAILPOINT();
  return PlaneAs(AuxPlane::OrientationAngleTED, IID_QORIDAKBasicDim, reinterpret_cast<void**>(angle));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationFacts::GetIntersectionPlaneDF(QORIDAKDatumSimple** plane) try {
  QOR_FACT_FAILPOINT();
  return PlaneAs(AuxPlane::IntersectionDF, IID_QORIDAKDatumSimple, reinterpret_cast<void**>(plane));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationFacts::GetCollectionPlaneDF(QORIDAKDatumSimple** plane) try {
  QOR_FACT_FAILPOINT();
  return PlaneAs(AuxPlane::CollectionDF, IID_QORIDAKDatumSimple, reinterpret_cast<void**>(plane));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationFacts::GetDimensionKind(int* kind) {
  QOR_FACT_FAILPOINT();
  if (!kind) return E_FAIL;
  *kind = m_dimensionKind;
  return S_OK;
}

HRESULT QORFullAnnotationFacts::GetConsumable(unsigned char* consumable) {
  QOR_FACT_FAILPOINT();
  if (!consumable) return E_FAIL;
  *consumable = m_consumable;
  return S_OK;
}

// Asks the base first and goes on for any result other than S_OK. After that, an interface is
// answered if a setter registered it or if named is true, which bypasses the registration. An
// interface added to this class must also join the list below, since registering it alone does not
// make the query find it.
HRESULT QORFullAnnotationFacts::AnswerFacts(const IID& iid, void** out, bool named) {
  if (QORFullObjectFacts::AnswerFacts(iid, out, named) == S_OK) return S_OK;
  if (!out || !(named || AnswersFact(iid))) return E_NOINTERFACE;
  return QORAnswerInterfaces<QORFullAnnotationFacts, QORIDAKSemanticValidity, QORIDAKDefaultAnnotation,
                             QORIDAKParallelToScreen, QORIKOVAnnotationTextProperties, QORIDAKAssociatedRefFrame,
                             QORIDAKSpecialText, QORIDAKAssociatedBasicDim, QORIDAKBasicDim, QORIDAKOrderGroup,
                             QORIKOVPrincipalFeature, QORIDAKToleranceAuxFeatIndicator, QORIKOVDimensionValues,
                             QORIDAKDimension, QORIDAKConsumable>(this, iid, out);
}
