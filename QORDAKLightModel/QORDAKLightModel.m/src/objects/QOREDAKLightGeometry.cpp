/*
 * Lets a light geometry answer the full geometry interfaces by following the kernel's links. The
 * geometry stores positions, not objects: TTRSAtPositions finds the owning light set through
 * QORIDAKLightObject and asks that set's lookup for the TTRS at each position. GetTTRSList and
 * GetTRepList differ only in which position array they read. GetSet follows the same path but
 * stops at the set.
 */
#include "QOREDAKLightGeometry.h"

#include <memory>

#include "annotations/QORIDAKSemanticValidity.h"
#include "annotations/QORIDAKSet.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "ttrs/QORITTRSList.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightGeometry, QORTypeOfClass::DataExtension, "QORDAKLightCG")
QOR_LTIE(QORIKOVGeometry, QOREDAKLightGeometry)
QOR_LTIE(QORIDAKComponent, QOREDAKLightGeometry)
QOR_LTIE(QORIDAKGeometry, QOREDAKLightGeometry)

namespace {

using PositionsRead = HRESULT (QORIDAKLightCG::*)(QORRawCollint**);

// Inserts the TTRS at the positions the geometry gives into the list (made when *list is null).
HRESULT TTRSAtPositions(QORBaseUnknown* object, QORITTRSList** list, PositionsRead read) {
  if (!list) return E_FAIL;
  HRESULT result = E_FAIL;  // a list passed in is filled, and the answer stays a failure
  if (!*list) {
    QORCreateQORITTRSList(list);
    result = S_OK;
    if (!*list) return result;
  }
  auto geometry = QORQuery<QORIDAKLightCG>(object);
  auto light = QORQuery<QORIDAKLightObject>(geometry.get());
  QORIDAKLightSet_var set;
  // From here on a missing set, lookup or position array ends with the result chosen above: S_OK
  // and an empty list when the list was made here, E_FAIL when it was passed in.
  if (!light || FAILED(light->GetLightSet(set.Out())) || !set) return result;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
  QORRawCollint* raw = nullptr;
  if (!lookup || FAILED((geometry.get()->*read)(&raw))) return result;
  // Takes ownership of the array the kernel handed out, so it is deleted on each way out,
  // exceptions included.
  const std::unique_ptr<QORRawCollint> positions(raw);
  if (!positions) return result;
  // Separate from the kernel position, which is only the key for the lookup. For positions 7, 12
  // and 9 where 12 finds no TTRS, the TTRS of 7 is added at 0 and that of 9 at 1.
  int added = 0;
  for (int position : *positions) {
    QORBaseUnknown_var found;
    if (FAILED(lookup->GetLightObject(position, QORIDAKLightSetLookup::KindTTRS, found.Out())) || !found) continue;
    auto ttrs = QORQuery<QORITTRS>(found.get());
    if (!ttrs) continue;
    // Entries added before the failure stay in the caller's list; it is not released or nulled.
    if (FAILED((*list)->Add(ttrs, added))) return E_FAIL;  // memory ran out
    ++added;
  }
  return result;
}

}  // namespace

QOREDAKLightGeometry::QOREDAKLightGeometry(QORBaseUnknown* object) : QORExtension(object) {
  // The result is not looked at here; GetGeometryKind tests m_services later and refuses when it
  // is null.
  QORKOVInstantiateComponent(QORKOVGeometryServicesComponent, IID_QORBaseUnknown, m_services.OutVoid());
}

QOREDAKLightGeometry::~QOREDAKLightGeometry() { m_services = nullptr; }

HRESULT QOREDAKLightGeometry::GetTTRSList(QORITTRSList** list) try {
  // Reads the first array of link positions; GetTRepList passes the second one and is otherwise
  // the same.
  return TTRSAtPositions(GetExtendedObject(), list, &QORIDAKLightCG::GetTTRSLinkIds);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightGeometry::GetTRepList(QORITTRSList** list) try {
  return TTRSAtPositions(GetExtendedObject(), list, &QORIDAKLightCG::GetSecondTTRSLinkIds);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightGeometry::GetStatus(int* status) try {
  if (auto validity = ExtendedAs<QORIDAKSemanticValidity>()) validity->GetStatus(status);
  return E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightGeometry::GetType(int* type) try {
  if (!type) return E_FAIL;
  if (auto light = ExtendedAs<QORIDAKLightObject>()) {
    unsigned short code = 0;
    light->GetType(&code);
    *type = code;
  }
  return E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightGeometry::GetGeometryKind(int* kind) try {
  if (!kind || !m_services) return E_FAIL;
  auto geometry = ExtendedAs<QORIKOVGeometry>();
  int type = 0;
  if (!geometry || FAILED(geometry->GetType(&type))) return E_FAIL;
  *kind = type;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightGeometry::GetSet(QORIDAKSet** set) try {
  if (!set) return E_FAIL;
  *set = nullptr;
  // Starting from QORIDAKLightCG ties the answer to light geometries; the light object is asked
  // from that interface. The set found is held locally until the query has given the caller a
  // reference.
  auto geometry = ExtendedAs<QORIDAKLightCG>();
  auto light = QORQuery<QORIDAKLightObject>(geometry.get());
  QORIDAKLightSet_var lightSet;
  if (!light || FAILED(light->GetLightSet(lightSet.Out())) || !lightSet) return E_FAIL;
  return QORQueryInto(lightSet.get(), set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightGeometry::Operation1() { return E_FAIL; }

HRESULT QOREDAKLightGeometry::Operation3() { return E_FAIL; }

HRESULT QOREDAKLightGeometry::Operation5() { return E_FAIL; }

HRESULT QOREDAKLightGeometry::Operation9() { return E_FAIL; }

HRESULT QOREDAKLightGeometry::Operation10() { return E_FAIL; }

HRESULT QOREDAKLightGeometry::Operation6() { return E_FAIL; }
