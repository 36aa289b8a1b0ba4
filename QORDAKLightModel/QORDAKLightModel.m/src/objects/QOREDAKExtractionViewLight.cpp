/*
 * Reads the section data of a light view from the kernel view and converts it: raw object items
 * become a view list, an integer becomes a boolean, and a flat run of doubles becomes a plane's
 * profile points. The methods share the unowned m_lightView pointer, set in the constructor, and
 * refuse when it is null. The free function at the end needs no extension and tells from the
 * object alone whether it is an extraction view.
 */
#include "QOREDAKExtractionViewLight.h"

#include <memory>

#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "lightkernel/QORIDAKLightView.h"
#include "lightkernel/QORLightRawDoubleList.h"
#include "lightkernel/QORLightRawList.h"
#include "math/QORMathPlane.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKExtractionViewLight, QORTypeOfClass::DataExtension, "QORDAKLightView")
QOR_TIE(QORIDAKExtractionView, QOREDAKExtractionViewLight)

QOREDAKExtractionViewLight::QOREDAKExtractionViewLight(QORBaseUnknown* object) : QORExtension(object) {
  // Asked through the extension, so the framework's query reaches the extended view. The reference
  // the query gives is dropped at once (see the class comment).
  m_lightView = QORQuery<QORIDAKLightView>(static_cast<QORExtension*>(this)).get();
}

// Clears a borrowed pointer; no reference is released here.
QOREDAKExtractionViewLight::~QOREDAKExtractionViewLight() { m_lightView = nullptr; }

HRESULT QOREDAKExtractionViewLight::GetCompoundingViews(QORIDAKViewList** list) try {
  if (!list || !m_lightView) return E_FAIL;
  // Only a null *list is replaced; a list passed in is kept and filled, unlike in the capture's
  // list getters.
  if (!*list && (FAILED(QORCreateQORIDAKViewList(list)) || !*list)) {
    *list = nullptr;
    return E_FAIL;
  }
  const QORLightRawList* views = nullptr;
  // A failed read is treated like a view without compounding views: the caller gets S_OK and the
  // list with nothing added.
  if (FAILED(m_lightView->GetCompoundingViews(&views)) || !views || views->Count() < 1) return S_OK;
  int position = 0;
  for (const QORBaseUnknown_var& item : *views) {
    if (!item) continue;
    auto view = QORQuery<QORIDAKView>(item.get());
    if (!view) continue;
    if (FAILED((*list)->Add(view, position))) return E_FAIL;  // memory ran out
    ++position;
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKExtractionViewLight::IsInverted(CATBoolean* inverted) try {
  if (!inverted || !m_lightView) return E_FAIL;
  int value = 0;
  if (FAILED(m_lightView->GetInverted(&value))) return E_FAIL;
  *inverted = value == 1 ? 1 : 0;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKExtractionViewLight::GetClippingProfile(CATBoolean* inverted, QORRawCollPV* points,
                                                       QORMathPlane* plane) try {
  if (!points || !plane || !m_lightView) return E_FAIL;
  // Also covers a null inverted argument. It runs first, so *inverted may already be written when
  // a later step fails.
  if (FAILED(IsInverted(inverted))) return E_FAIL;
  QORMathPoint origin;
  QORMathVector normal;
  if (FAILED(m_lightView->GetSketchOrigin(&origin.x, &origin.y, &origin.z)) ||
      FAILED(m_lightView->GetSketchNormal(&normal.x, &normal.y, &normal.z)))
    return E_FAIL;
  *plane = QORMathPlane(origin, normal);
  const QORLightRawDoubleList* values = nullptr;
  if (FAILED(m_lightView->GetPoints(&values)) || !values) return E_FAIL;
  const int n = values->Count();
  // The bound i + 2 < n admits whole triples only. With 7 values, i = 0 and i = 3 each give a
  // point, i = 6 stops the loop, and 7 % 3 = 1 makes the answer E_FAIL. With 0 values nothing is
  // appended and the answer is S_OK.
  for (int i = 0; i + 2 < n; i += 3) {
    // The unique_ptr frees the array if reading a value throws; release then hands it over to
    // points.
    auto point = std::make_unique<double[]>(3);
    point[0] = values->Item(i);
    point[1] = values->Item(i + 1);
    point[2] = values->Item(i + 2);
    points->Append(point.release());
  }
  return n % 3 == 0 ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

int QOREDAKExtractionViewLightCond(QORBaseUnknown* object) try {
  if (!object) return 0;
  auto view = QORQuery<QORIDAKLightView>(object);
  unsigned char management = 0;
  if (!view || FAILED(view->GetSketchMngt(&management))) return 0;
  return management != 0 ? 1 : 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}
