/*
 * Lets a light annotation give its linked TTRS and its owning set. Both answers start from the
 * extended object and reach the light set through the same helper; the TTRS path then resolves
 * each link id through that set. Nothing is cached between calls.
 */
#include "QOREDAKLightModel.h"

#include <memory>

#include "annotations/QORIDAKSet.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "ttrs/QORITTRSList.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightModel, QORTypeOfClass::CodeExtension, "QORDAKLightDAK")
QOR_LTIE(QORIDAK, QOREDAKLightModel)
QOR_LTIE(QORIDAKComponent, QOREDAKLightModel)

namespace {

// The light set that owns the light annotation, reached through its data interfaces; null when
// any step fails.
QORIDAKLightSet_var OwningSet(QORBaseUnknown* object) {
  auto model = QORQuery<QORIDAKLightModel>(object);
  if (!model) return nullptr;
  auto light = QORQuery<QORIDAKLightObject>(model.get());
  if (!light) return nullptr;
  QORIDAKLightSet_var set;
  if (FAILED(light->GetLightSet(set.Out()))) return nullptr;
  return set;
}

}  // namespace

HRESULT QOREDAKLightModel::Operation1() { return E_FAIL; }

HRESULT QOREDAKLightModel::GetTTRS(QORITTRSList** list) try {
  if (!list) return E_FAIL;
  HRESULT result = E_FAIL;
  if (!*list) {
    // Success is judged by the pointer, not by the code: a null list is a failure even if creation
    // reported success.
    result = QORCreateQORITTRSList(list);
    if (!*list) return FAILED(result) ? result : E_FAIL;
    result = S_OK;
  }

  QORBaseUnknown* object = GetExtendedObject();
  auto model = QORQuery<QORIDAKLightModel>(object);
  const QORIDAKLightSet_var set = OwningSet(object);
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
  // From here on an early exit keeps the result already chosen: S_OK with an empty list for one
  // made here, E_FAIL for one supplied by the caller.
  if (!model || !lookup) return result;

  QORRawCollint* raw = nullptr;
  if (FAILED(model->GetTTRSLinkIds(&raw)) || !raw) return result;
  // The collection is the caller's to delete.
  const std::unique_ptr<QORRawCollint> ids(raw);
  // Counts insertions, not links, so skipped links leave no gap: if the second of three links
  // cannot be resolved, the third goes to position 1.
  int added = 0;
  // The collection is indexed from 1, the list positions from 0.
  for (int i = 1; i <= ids->Size(); ++i) {
    QORBaseUnknown_var linked;
    if (FAILED(lookup->GetLightObject((*ids)[i], QORIDAKLightSetLookup::KindTTRS, linked.Out())) || !linked) continue;
    auto ttrs = QORQuery<QORITTRS>(linked.get());
    if (!ttrs) continue;
    if (FAILED((*list)->Add(ttrs, added))) return E_FAIL;  // memory ran out
    ++added;
  }
  return result;
} catch (...) {
  // No exception may leave an interface method, so it is noted and turned into a failure code.
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModel::GetSet(QORIDAKSet** set) try {
  if (!set) return E_FAIL;
  *set = nullptr;
  const QORIDAKLightSet_var lightSet = OwningSet(GetExtendedObject());
  if (!lightSet) return E_FAIL;
  return lightSet->QueryInterface(IID_QORIDAKSet, reinterpret_cast<void**>(set));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
