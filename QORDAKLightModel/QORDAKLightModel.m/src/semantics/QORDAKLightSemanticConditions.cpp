/*
 * Answers questions about one annotation as an int, by querying the object for an interface and
 * comparing the ids it reports by value. Nothing is kept between calls, so each answer reflects
 * the object as it is then. A null object, an interface it does not offer, a failed call and an
 * exception all end as 0, which a caller cannot tell from a plain no.
 */
#include "QORDAKLightSemanticConditions.h"

#include <memory>

#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKLightDefaultSpecifications.h"
#include "annotations/QORIDAKSemanticValidity.h"
#include "framework/QORVar.h"
#include "lightkernel/QORIDAKLightModel.h"

namespace {

// The type and family of the object; false unless both are given.
bool TypeAndFamily(QORBaseUnknown* object, const IID*& type, const IID*& family) {
  // Cleared first so the null tests below hold even if a getter writes nothing; after false,
  // family may still be set.
  type = nullptr;
  family = nullptr;
  const auto validity = QORQuery<QORIDAKSemanticValidity>(object);
  if (!validity) return false;
  return SUCCEEDED(validity->GetSuperType(&family)) && family && SUCCEEDED(validity->GetType(&type)) && type;
}

}  // namespace

int QORDAKLightSetISODefaultSpecCondBehavior(QORBaseUnknown* object) try {
  if (!object) return 0;
  const auto stored = QORQuery<QORIDAKLightDefaultSpecifications>(object);
  // Passed on as the object gives it, not reduced to 0 or 1.
  return stored ? stored->HasDefaultSpecifications() : 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

int QORDAKLightCondBehavior(QORBaseUnknown* object, const IID* behavior) try {
  if (!object || !behavior) return 0;
  const auto validity = QORQuery<QORIDAKSemanticValidity>(object);
  if (!validity) return 0;
  int count = 0;
  const IID** raw = nullptr;
  if (FAILED(validity->GetBehaviors(&count, &raw)) || !raw) return 0;
  // Owns the array from here, so the early return in the loop frees it too; the ids it points to
  // are not deleted.
  const std::unique_ptr<const IID*[]> entries(raw);
  // Entries 0 and 1 are the type and the family.
  for (int i = 2; i < count; ++i)
    if (entries[static_cast<std::size_t>(i)] && *entries[static_cast<std::size_t>(i)] == *behavior) return 1;
  // A count of 2 or less always ends here.
  return 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

int QORDAKLightCondBehaviorForRA(QORBaseUnknown* object) try {
  if (!object) return 0;
  const IID* type = nullptr;
  const IID* family = nullptr;
  if (!TypeAndFamily(object, type, family)) return 0;
  return *family == IID_QORIDAKRestrictedArea || *type == IID_QORIDAKRestrictedArea ? 1 : 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

int QORDAKLightCondLOQ(QORBaseUnknown* object) try {
  if (!object) return 0;
  const auto validity = QORQuery<QORIDAKSemanticValidity>(object);
  if (!validity) return 0;
  const IID* type = nullptr;
  if (FAILED(validity->GetType(&type)) || !type) return 0;
  // Needs no family, unlike the conditions built on TypeAndFamily.
  return *type == IID_QORIDAKFlagNote || *type == IID_QORIDAKNoa ? 1 : 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

int QORDAKLightCondType(QORBaseUnknown* object, const IID* asked) try {
  if (!object || !asked) return 0;
  const IID* type = nullptr;
  const IID* family = nullptr;
  if (!TypeAndFamily(object, type, family)) return 0;
  // One match is enough, yet an object lacking either id has already answered 0.
  return *asked == *family || *asked == *type ? 1 : 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

int QORDAKLightCondTypeDefAnnot(QORBaseUnknown* object) try {
  if (!object) return 0;
  const auto model = QORQuery<QORIDAKLightModel>(object);
  if (!model) return 0;
  int value = 0;
  if (FAILED(model->GetDefAnnot(&value))) return 0;
  return value != 0 ? 1 : 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}
