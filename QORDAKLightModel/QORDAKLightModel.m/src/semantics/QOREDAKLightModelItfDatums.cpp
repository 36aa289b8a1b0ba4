/*
 * Answers datum questions about a light annotation from three sources: the decoded record (label
 * and datum type), the attribute string as it stands at the call (targets and their datum), and
 * the kernel's interfaces (movable direction, movable flag, restricted area). Methods that follow
 * links build a Links object, test Reached(), and then turn 1-based indexes into annotations;
 * Annotation() uses the lookup unchecked, so that test has to come first.
 */
#include <vector>

#include "QORDAKLightAttributeReader.h"
#include "QOREDAKLightModelItf.h"
#include "QOREDAKLightModelItfLinks.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "framework/QORAssert.h"
#include "ttrs/QORITTRSList.h"

// Datums and datum targets of a light annotation: the label, the targets and datum a link names,
// the movable target's direction and flag, and the two TTRS of a restricted area.

HRESULT QOREDAKLightModelItf::GetLabel(char16_t** label) try {
  if (!label) return E_FAIL;
  return CopyOut(m_record.Label, label);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetTargets(QORIDAKList** targets) try {
  if (!targets) return E_FAIL;
  // Read before a list is made, so that memory running out never leaves a new list behind.
  const Links links(*this);
  const std::vector<int> indexes =
      links.Reached() ? QORDAKLightAttributeReader::ReadDatumTargetIndexes(links.Text()) : std::vector<int>();
  HRESULT result = E_FAIL;
  if (!*targets) {
    result = QORCreateQORIDAKList(targets);
    // A creation that claims success but leaves no list still ends as a failure, so the code below
    // can rely on *targets.
    if (!*targets) return FAILED(result) ? result : E_FAIL;
  }
  if (!links.Reached()) return result;
  for (int index : indexes) {
    const QORBaseUnknown_var target = links.Annotation(index);
    // An index that names no annotation, or one that is not a component, is passed over; the
    // others keep their order because each goes in at Count(), the end of the list.
    if (!target) continue;
    auto component = QORQuery<QORIDAKComponent>(target.get());
    if (component && FAILED((*targets)->Add(component, (*targets)->Count()))) return E_FAIL;  // memory ran out
  }
  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// S_OK comes back whatever GetTargets reports, so a caller learns the outcome from the list alone.
HRESULT QOREDAKLightModelItf::GetTargetList(QORIDAKList** targets) try {
  GetTargets(targets);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetDatumType(int* type) { return Answer(type, m_record.DatumType, E_FAIL); }

HRESULT QOREDAKLightModelItf::GetDatum(QORIDAKDatumSimple** datum) try {
  if (!datum) return E_FAIL;
  *datum = nullptr;
  const Links links(*this);
  if (!links.Reached()) return E_FAIL;
  const int index = QORDAKLightAttributeReader::ReadTargetDatumIndex(links.Text());
  // Index 0 stands for no linked datum; the set's indexes start at 1.
  if (index == 0) return E_FAIL;
  const QORBaseUnknown_var found = links.Annotation(index);
  if (!found) return E_FAIL;
  return found->QueryInterface(IID_QORIDAKDatumSimple, reinterpret_cast<void**>(datum));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetMovableDirection(QORBaseUnknown_var& direction) {
  auto model = ExtendedAs<QORIDAKLightModel>();
  // Starting at -1 makes a missing model and a link that was never written look the same: below 1,
  // hence E_FAIL. From 1 up a link exists, and a step that then breaks gives E_UNEXPECTED instead;
  // link 3, for example, is looked up as TTRS 3 of the set.
  int link = -1;
  if (model) model->GetTargetTTRSLinkID(&link);
  if (link < 1) return E_FAIL;
  auto object = QORQuery<QORIDAKLightObject>(model.get());
  QORIDAKLightSet_var set;
  QOR_ENSURE_POINTER(object && SUCCEEDED(object->GetLightSet(set.Out())) && set, E_UNEXPECTED);
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
  QOR_ENSURE_POINTER(lookup, E_UNEXPECTED);
  QORBaseUnknown_var found;
  QOR_ENSURE_TRUE(SUCCEEDED(lookup->GetLightObject(link, QORIDAKLightSetLookup::KindTTRS, found.Out())), E_UNEXPECTED);
  QOR_ENSURE_POINTER(found, E_UNEXPECTED);
  auto ttrs = QORQuery<QORITTRS>(found.get());
  if (!ttrs) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  direction = static_cast<QORBaseUnknown*>(ttrs.get());
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetMovable(unsigned char* movable) {
  // A null output cannot take the flag: the operation's failure code, nothing touched.
  QOR_ENSURE_POINTER(movable, E_UNEXPECTED);
  *movable = 0;
  HRESULT hr = S_OK;
  const auto model = QORQuery<QORIDAKLightModel>(GetExtendedObject(), &hr);
  QOR_ENSURE_TRUE(SUCCEEDED(hr), E_UNEXPECTED);
  QOR_ENSURE_POINTER(model, E_UNEXPECTED);
  QOR_ENSURE_TRUE(SUCCEEDED(model->GetTargetFlag(movable)), E_UNEXPECTED);
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetRestrictedAreaTTRS(int which, QORITTRS_var& ttrs) {
  auto annotation = ExtendedAs<QORIDAK>();
  QOR_ENSURE_POINTER(annotation, E_UNEXPECTED);
  QORITTRSList_var list;
  annotation->GetTTRS(list.Out());
  if (!list) return S_OK;
  // A missing list is a normal answer, S_OK with ttrs untouched, but a list that exists has to
  // hold exactly two entries. `which` counts from 1 and Item() from 0, so GetSecondTTRS passes 2
  // and reads Item(1).
  QOR_ENSURE_TRUE(list->Count() == 2, E_UNEXPECTED);
  QORITTRS_var item;
  list->Item(which - 1, item.Out());
  QOR_ENSURE_POINTER(item, E_UNEXPECTED);
  ttrs = item;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetFirstTTRS(QORITTRS_var& ttrs) { return GetRestrictedAreaTTRS(1, ttrs); }

HRESULT QOREDAKLightModelItf::GetSecondTTRS(QORITTRS_var& ttrs) { return GetRestrictedAreaTTRS(2, ttrs); }
