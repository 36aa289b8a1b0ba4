/*
 * Answers the stored values of one annotation through many interfaces. Which of them the object
 * admits to is data: Answer and Refuse edit a list of ids, and QueryInterface consults it together
 * with the facts. The getters copy members out after a failure check and a null check, and those
 * that may run out of memory turn exceptions into a noted failure. Texts and vectors go out as new
 * copies that the caller frees, objects as references. Named attributes are found by name in two
 * lists, one of booleans and one of objects, which the key methods search afresh on each call.
 */
#include "fullmodel/QORFullAnnotation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "annotations/QORIDAKList.h"
#include "ttrs/QORITTRSList.h"

namespace {

// A new wide text for the caller (null for no text); false when memory runs out.
bool CopyOut(const std::optional<QORUnicodeString>& text, char16_t** out) {
  *out = nullptr;
  // A missing text is a success with a null result; false is kept for a copy that could not be
  // made. The getters turn the first into S_OK and the second into E_FAIL.
  if (!text) return true;
  *out = text->ConvertToWChar();
  return *out != nullptr;
}

// The copy comes from malloc, so whoever receives it releases it with free. It is null when malloc
// fails.
double* NewVector(const QORFullVector& vector) {
  auto* copy = static_cast<double*>(std::malloc(3 * sizeof(double)));
  if (copy) std::memcpy(copy, vector.data(), 3 * sizeof(double));
  return copy;
}

}  // namespace

// A failing operation answers E_FAIL and writes nothing.
#define QOR_FULL_OUTPUT(out) \
  QOR_LIGHT_FAILPOINT();     \
  if (!(out)) return E_INVALIDARG

QORFullAnnotation::~QORFullAnnotation() = default;

HRESULT QORFullAnnotation::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // Having the method in the class is not enough to answer an interface: it must be listed, be
  // served by a fact, or be IID_QORIDAKComponent, which needs no entry. Any other id skips this
  // block and is left to the base class.
  if (iid == IID_QORIDAKComponent || Answers(iid) || AnswersFact(iid)) {
    const HRESULT hr =
        QORAnswerInterfaces<QORFullAnnotation, QORIDAKComponent, QORIDAKText, QORIDAKFlagNote, QORIDAKNoa,
                            QORIDAKToleranceZone, QORIDAKThreadGeometrySpecification, QORIDAKReciprocity,
                            QORIDAKStatisticalTolerancing, QORIDAKIndividualElementControl, QORIDAKMaterialCondition,
                            QORIDAKCompositeTolerance, QORIDAKProjectedToleranceZone, QORIDAKShiftedProfileTolerance,
                            QORIDAKFreeState, QORIDAKToleranceUnitBasisValue, QORIDAKDimensionLimits,
                            QORIDAKIndependency, QORIDAKEnvelopCondition, QORIDAKDimensionStandard,
                            QORIDAKDimensionPattern, QORISpecAttrAccess, QORIDAKDatumSimple, QORIKOVDatumSimple,
                            QORIDAKDatumTarget, QORIDAKReferenceFrame, QORIDAKRoughness, QORILOQURLLink, QORIDAK,
                            QORI3DGeoVisu, QORIDAKAssociatedVisu, QORIDAKAssociatedTextVisu, QORIDAKDimVisu,
                            QORIDAKTextVisu, QORIDAKDatumType33, QORIKOVThumbnail, QORIVisProperties>(this, iid, out);
    // Any result but S_OK gives the facts their turn, and after them the base class.
    if (hr == S_OK) return hr;
    // The facts answer the interfaces they serve, whether named at construction or given a value.
    if (AnswerFacts(iid, out, Answers(iid)) == S_OK) return S_OK;
  }
  return QORBaseUnknown::QueryInterface(iid, out);
}

// Answering the same id twice keeps a single entry.
void QORFullAnnotation::Answer(const IID& iid) {
  if (!Answers(iid)) m_answered.push_back(iid);
}

// Refusing an id that is not listed changes nothing. Refusing IID_QORIDAKComponent, or an id that
// AnswersFact accepts, does not stop QueryInterface from trying it, because those are admitted
// without the list.
void QORFullAnnotation::Refuse(const IID& iid) { std::erase(m_answered, iid); }

bool QORFullAnnotation::Answers(const IID& iid) const {
  return std::find(m_answered.begin(), m_answered.end(), iid) != m_answered.end();
}

// Lets go of the references to other objects; texts, numbers and booleans stay. Counted objects
// that hold each other never reach their last Release, so such a cycle has to be cut here.
// Afterwards GetDatum answers E_FAIL, the list getters have nothing to add, and GetAttrKey no
// longer knows the names of object attributes.
void QORFullAnnotation::DropLinks() noexcept {
  DropFactLinks();
  m_targets.clear();
  m_datum = nullptr;
  m_datums.clear();
  m_objects.clear();
  m_associated.clear();
  m_associatedText = nullptr;
  m_secondAssociated = nullptr;
  m_ttrs.clear();
}

// Replaces the object stored under the name, or adds the name at the end. A null object is stored
// too: GetAttrKey still finds the name, while TestAttributeValue answers 0 for it.
void QORFullAnnotation::SetObjectAttribute(const char* name, QORBaseUnknown* object) {
  const QORUnicodeString key(name);
  for (auto& [held, stored] : m_objects)
    if (held == key) {
      stored = object;
      return;
    }
  m_objects.emplace_back(key, QORBaseUnknown_var(object));
}

// Works like SetObjectAttribute on the list of booleans. An empty value keeps the name known but
// without a value, so TestAttributeValue answers 0 where a stored false answers 1.
void QORFullAnnotation::SetBooleanAttribute(const char* name, std::optional<bool> value) {
  const QORUnicodeString key(name);
  for (auto& [held, stored] : m_booleans)
    if (held == key) {
      stored = value;
      return;
    }
  m_booleans.emplace_back(key, value);
}

// All three labels are replaced together, so an empty argument removes the label its slot held
// before.
void QORFullAnnotation::SetDatumLabels(std::optional<QORUnicodeString> label1, std::optional<QORUnicodeString> label2,
                                       std::optional<QORUnicodeString> label3) {
  m_datumLabels = {std::move(label1), std::move(label2), std::move(label3)};
}

void QORFullAnnotation::SetRoughnessText(int index, std::optional<QORUnicodeString> text) {
  // The index is 1-based: 1 goes to slot 0 and 9 to slot 8. Other indexes are ignored without a
  // sign to the caller.
  if (index >= 1 && index <= 9) m_roughnessTexts[static_cast<std::size_t>(index - 1)] = std::move(text);
}

// An annotation without a text answers S_OK and a null pointer, so a caller tests the pointer as
// well as the result. A text that is returned belongs to the caller.
HRESULT QORFullAnnotation::GetText(char16_t** text) try {
  QOR_FULL_OUTPUT(text);
  return CopyOut(m_text, text) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetSecondText(char16_t** text) try {
  QOR_FULL_OUTPUT(text);
  return CopyOut(m_secondText, text) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The mode is ignored: the same stored value answers whatever is asked for.
HRESULT QORFullAnnotation::GetValue(double* value, int /*mode*/) {
  QOR_FULL_OUTPUT(value);
  *value = m_toleranceValue;
  return S_OK;
}

HRESULT QORFullAnnotation::GetZoneType(int* type) {
  QOR_FULL_OUTPUT(type);
  *type = m_zoneType;
  return S_OK;
}

HRESULT QORFullAnnotation::GetAnyCrossSection(unsigned char* flag) {
  QOR_FULL_OUTPUT(flag);
  *flag = m_anyCrossSection;
  return S_OK;
}

HRESULT QORFullAnnotation::GetThreadGeometrySpecification(int* value) {
  QOR_FULL_OUTPUT(value);
  *value = m_thread;
  return S_OK;
}

HRESULT QORFullAnnotation::GetReciprocity(unsigned char* flag) {
  QOR_FULL_OUTPUT(flag);
  *flag = m_reciprocity;
  return S_OK;
}

HRESULT QORFullAnnotation::GetStatisticalTolerancing(unsigned char* flag) {
  QOR_FULL_OUTPUT(flag);
  *flag = m_statistical;
  return S_OK;
}

HRESULT QORFullAnnotation::GetIndividualElementControl(int* control) {
  QOR_FULL_OUTPUT(control);
  *control = m_individualControl;
  return S_OK;
}

// One stored modifier answers for every `which`.
HRESULT QORFullAnnotation::GetMaterialCondition(int* modifier, int /*which*/) {
  QOR_FULL_OUTPUT(modifier);
  *modifier = m_materialCondition;
  return S_OK;
}

HRESULT QORFullAnnotation::GetCompositeValue(double* value) {
  QOR_FULL_OUTPUT(value);
  *value = m_compositeValue;
  return S_OK;
}

HRESULT QORFullAnnotation::GetCompositeInteger(int* value) {
  QOR_FULL_OUTPUT(value);
  *value = m_compositeInteger;
  return S_OK;
}

HRESULT QORFullAnnotation::GetProjectedPoints(double* pointA, double* pointB) {
  QOR_LIGHT_FAILPOINT();
  // Both pointers are tested before the first write, so one null argument leaves the other output
  // untouched. QOR_FULL_OUTPUT tests a single pointer, which is why the getters with several
  // outputs spell the check out.
  if (!pointA || !pointB) return E_INVALIDARG;
  std::memcpy(pointA, m_projectedA.data(), 3 * sizeof(double));
  std::memcpy(pointB, m_projectedB.data(), 3 * sizeof(double));
  return S_OK;
}

HRESULT QORFullAnnotation::GetProjectedLength(double* length) {
  QOR_FULL_OUTPUT(length);
  *length = m_projectedLength;
  return S_OK;
}

HRESULT QORFullAnnotation::GetShiftValue(double* value, int /*mode*/) {
  QOR_FULL_OUTPUT(value);
  *value = m_shiftValue;
  return S_OK;
}

// Each call allocates a new array of three doubles that the caller frees; changing it does not
// touch the annotation.
HRESULT QORFullAnnotation::GetShiftVectorA(double** vector) try {
  QOR_FULL_OUTPUT(vector);
  *vector = NewVector(m_shiftA);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The two vectors are separate allocations, so the caller frees each of them.
HRESULT QORFullAnnotation::GetShiftVectorsBC(double** vectorB, double** vectorC) try {
  QOR_LIGHT_FAILPOINT();
  if (!vectorB || !vectorC) return E_INVALIDARG;
  *vectorB = NewVector(m_shiftB);
  *vectorC = NewVector(m_shiftC);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetFreeState(int* freeState) {
  QOR_FULL_OUTPUT(freeState);
  *freeState = m_freeState;
  return S_OK;
}

HRESULT QORFullAnnotation::GetUnitBasisValues(double* value1, double* value2) {
  QOR_LIGHT_FAILPOINT();
  if (!value1 || !value2) return E_INVALIDARG;
  *value1 = m_unitBasis1;
  *value2 = m_unitBasis2;
  return S_OK;
}

HRESULT QORFullAnnotation::GetLimits(double* limit1, double* limit2) {
  QOR_LIGHT_FAILPOINT();
  if (!limit1 || !limit2) return E_INVALIDARG;
  *limit1 = m_limit1;
  *limit2 = m_limit2;
  return S_OK;
}

HRESULT QORFullAnnotation::GetDimensionText(char16_t** text) try {
  QOR_FULL_OUTPUT(text);
  return CopyOut(m_dimensionText, text) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetDimensionValue(double* value) {
  QOR_FULL_OUTPUT(value);
  *value = m_dimensionValue;
  return S_OK;
}

HRESULT QORFullAnnotation::GetStandardName(QORUnicodeString* name) {
  QOR_FULL_OUTPUT(name);
  *name = m_standardName;
  return S_OK;
}

HRESULT QORFullAnnotation::GetStandardValue(QORUnicodeString* value) {
  QOR_FULL_OUTPUT(value);
  // Unlike a missing text, a missing standard value is a failure, and *value keeps what it held.
  if (!m_standardValue) return E_FAIL;
  *value = *m_standardValue;
  return S_OK;
}

HRESULT QORFullAnnotation::GetIndependency(unsigned char* flag) {
  QOR_FULL_OUTPUT(flag);
  *flag = m_independency;
  return S_OK;
}

HRESULT QORFullAnnotation::GetEnvelopCondition(int* condition) {
  QOR_FULL_OUTPUT(condition);
  *condition = m_envelop;
  return S_OK;
}

HRESULT QORFullAnnotation::GetPatternCount(int* count) {
  QOR_FULL_OUTPUT(count);
  *count = m_patternCount;
  return S_OK;
}

// A name counts as known even when its boolean is empty or its object null; TestAttributeValue
// tells whether there is a value. The key is made from the name alone, and the methods that take a
// key look the name up again, so they see values set after the key was made.
QORISpecAttrKey_var QORFullAnnotation::GetAttrKey(const char* name) try {
  // There is no HRESULT to report a failure with, so it reads as null, just like an unknown name.
  if (Fails(__func__) || !name) return nullptr;
  const QORUnicodeString wanted(name);
  for (const auto& [held, value] : m_booleans)
    if (held == wanted) return QORMake<QORSpecAttrKey>(held);
  for (const auto& [held, object] : m_objects)
    if (held == wanted) return QORMake<QORSpecAttrKey>(held);
  return nullptr;
} catch (...) {
  QORNoteMemoryFailure();
  return nullptr;
}

int QORFullAnnotation::TestAttributeValue(QORISpecAttrKey* key) try {
  if (Fails(__func__) || !key) return 0;
  const QORUnicodeString wanted = key->GetName();
  // The booleans are searched first and the first match decides: a name held in both lists with an
  // empty boolean answers 0 even when its object is set.
  for (const auto& [held, value] : m_booleans)
    if (held == wanted) return value.has_value() ? 1 : 0;
  for (const auto& [held, object] : m_objects)
    if (held == wanted) return object ? 1 : 0;
  return 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

// Searches the objects only. Null stands alike for an unknown name, the name of a boolean and an
// object stored as null.
QORBaseUnknown_var QORFullAnnotation::GetSpecObject(QORISpecAttrKey* key) try {
  if (Fails(__func__) || !key) return nullptr;
  const QORUnicodeString wanted = key->GetName();
  for (const auto& [held, object] : m_objects)
    if (held == wanted) return object;
  return nullptr;
} catch (...) {
  QORNoteMemoryFailure();
  return nullptr;
}

QORRep* QORFullAnnotation::GetRep() { return Fails(__func__) ? nullptr : m_rep.Get(); }

HRESULT QORFullAnnotation::GetAssociatedVisu(QORListValQORBaseUnknown_var& objects) try {
  QOR_LIGHT_FAILPOINT();
  // Adds to what the caller's list already holds; it is not cleared first.
  for (const QORBaseUnknown_var& object : m_associated) objects.Append(object);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetAssociatedText(QORBaseUnknown_var& text) try {
  QOR_LIGHT_FAILPOINT();
  // Without an associated text the handle becomes null and the answer is still S_OK.
  text = m_associatedText;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetSecondAssociatedObject(QORBaseUnknown_var& object) {
  QOR_LIGHT_FAILPOINT();
  object = m_secondAssociated;
  return S_OK;
}

HRESULT QORFullAnnotation::GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) try {
  QOR_LIGHT_FAILPOINT();
  // Looked up with find, because operator[] would add an empty thumbnail for an unknown kind. An
  // unknown kind answers E_FAIL and leaves the caller's sequence as it was.
  auto it = m_thumbnails.find(kind);
  if (it == m_thumbnails.end()) return E_FAIL;
  thumbnail = it->second;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetPropertiesAtt(QORVisPropertiesValues& values, int kind, int /*geometry*/, int /*mode*/,
                                            int /*level*/) {
  QOR_LIGHT_FAILPOINT();
  // The layer is the one property served here. Another kind, or an annotation without a layer,
  // fails before `values` is touched.
  if (kind != QORVisPropertyLayer || !m_layer) return E_FAIL;
  values.SetLayer(*m_layer);
  return S_OK;
}

HRESULT QORFullAnnotation::GetTTRS(QORITTRSList** list) try {
  QOR_LIGHT_FAILPOINT();
  if (!list) return E_FAIL;
  // A list given by the caller is added to.
  if (!*list && FAILED(QORCreateQORITTRSList(list))) return E_FAIL;
  // Items that do not answer QORITTRS are passed over, so the list may grow by fewer entries than
  // m_ttrs holds and the result is still S_OK.
  for (const QORBaseUnknown_var& item : m_ttrs)
    if (auto ttrs = QORITTRS_var::CastTo(item.get())) (*list)->Add(ttrs, (*list)->Count());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Answers 0 for a stored false, an empty value, an unknown name and a failure alike;
// TestAttributeValue separates the first from the others. The index is ignored.
int QORFullAnnotation::GetBoolean(QORISpecAttrKey* key, int /*index*/) try {
  if (Fails(__func__) || !key) return 0;
  const QORUnicodeString wanted = key->GetName();
  for (const auto& [held, value] : m_booleans)
    if (held == wanted) return value.value_or(false) ? 1 : 0;
  return 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

HRESULT QORFullAnnotation::GetLabel(char16_t** label) try {
  QOR_FULL_OUTPUT(label);
  return CopyOut(m_label, label) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The common body of GetTargets and GetTargetList. It reads *targets at once, so both check the
// pointer before calling. A null list is created for the caller, and a list passed in keeps its
// entries and gets the targets added.
HRESULT QORFullAnnotation::AddTargetsTo(QORIDAKList** targets) {
  if (!*targets) {
    const HRESULT made = QORCreateQORIDAKList(targets);
    // The list pointer, not the HRESULT, decides whether there is something to fill.
    if (!*targets) return made;
  }
  for (const QORFullAnnotation_var& target : m_targets)
    (*targets)->Add(static_cast<QORIDAKComponent*>(target.get()), (*targets)->Count());
  return S_OK;
}

HRESULT QORFullAnnotation::GetTargets(QORIDAKList** targets) try {
  QOR_FULL_OUTPUT(targets);
  return AddTargetsTo(targets);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetTargetList(QORIDAKList** targets) try {
  QOR_FULL_OUTPUT(targets);
  return AddTargetsTo(targets);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetDatumType(int* type) {
  QOR_FULL_OUTPUT(type);
  *type = m_datumType;
  return S_OK;
}

HRESULT QORFullAnnotation::GetDatum(QORIDAKDatumSimple** datum) {
  QOR_FULL_OUTPUT(datum);
  *datum = nullptr;
  // *datum is already null here, so a caller that ignores E_FAIL does not keep an old pointer.
  if (!m_datum) return E_FAIL;
  // The query gives the caller a reference of its own, and its failure is passed on when the held
  // datum does not answer the interface.
  return m_datum->QueryInterface(IID_QORIDAKDatumSimple, reinterpret_cast<void**>(datum));
}

HRESULT QORFullAnnotation::GetDatumLabels(char16_t** label1, char16_t** label2, char16_t** label3) try {
  QOR_LIGHT_FAILPOINT();
  if (!label1 || !label2 || !label3) return E_INVALIDARG;
  char16_t** out[3] = {label1, label2, label3};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!CopyOut(m_datumLabels[i], out[i])) {
      // The caller gets all the labels or none. If the third copy fails, i is 2 and the copies in
      // slots 0 and 1 are freed and set to null, while CopyOut has already left null in slot 2.
      // Freeing a label that was absent is harmless, since free accepts null.
      for (std::size_t k = 0; k < i; ++k) std::free(*out[k]), *out[k] = nullptr;
      return E_FAIL;
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetDatums(QORIDAKList** list) try {
  QOR_FULL_OUTPUT(list);
  // A list given by the caller is added to.
  if (!*list) {
    const HRESULT made = QORCreateQORIDAKList(list);
    // A creation that reports success but leaves no list must not pass for success, so it becomes
    // E_FAIL.
    if (!*list) return FAILED(made) ? made : E_FAIL;
  }
  // Datums are held as plain objects, so each is asked for QORIDAKComponent, and one that does not
  // answer it is left out.
  for (const QORBaseUnknown_var& datum : m_datums)
    if (auto component = QORIDAKComponent_var::CastTo(datum)) (*list)->Add(component, (*list)->Count());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetFirstValue(int* value) {
  QOR_FULL_OUTPUT(value);
  *value = m_roughnessFirst;
  return S_OK;
}

HRESULT QORFullAnnotation::GetSecondValue(int* value) {
  QOR_FULL_OUTPUT(value);
  *value = m_roughnessSecond;
  return S_OK;
}

HRESULT QORFullAnnotation::GetRoughnessText(int index, char16_t** text) try {
  QOR_FULL_OUTPUT(text);
  // Indexes such as 0 and 10 are refused before *text is written, where SetRoughnessText ignores
  // them.
  if (index < 1 || index > 9) return E_INVALIDARG;
  return CopyOut(m_roughnessTexts[static_cast<std::size_t>(index - 1)], text) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotation::GetURLList(std::unique_ptr<QORListValQORUnicodeString>& list) try {
  QOR_LIGHT_FAILPOINT();
  // Whatever the caller's pointer held is dropped first, so an annotation without URLs gives a
  // null list and S_OK. Otherwise the caller owns a copy that is independent of m_urls.
  list.reset();
  if (m_urls) list = std::make_unique<QORListValQORUnicodeString>(*m_urls);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Having no list counts as 0; GetURLList shows the difference from an empty list by returning
// null.
HRESULT QORFullAnnotation::GetURLCount(int* count) {
  QOR_FULL_OUTPUT(count);
  *count = m_urls ? m_urls->Size() : 0;
  return S_OK;
}
