/*
 * Turns the geometry paths held by a light TTRS into new referenced geometric elements, or into
 * plain copies of the paths. GetComponents gives each element its own path copy and the light set,
 * the two things QORERGELight later reads to find the geometry. Nothing is stored in the extension
 * itself.
 */
#include "QORETTRSLight.h"

#include <memory>
#include <new>

#include "framework/QORAssert.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRGE.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"

QOR_IMPLEMENT_EXTENSION(QORETTRSLight, QORTypeOfClass::CodeExtension, "QORDAKLightTTRS")
QOR_TIE(QORITTRS, QORETTRSLight)

HRESULT QORETTRSLight::GetComponents(QORListValQORBaseUnknown_var& components) try {
  auto ttrs = ExtendedAs<QORIDAKLightTTRS>();
  if (!ttrs) return S_OK;
  QORRawCollPV paths;
  if (FAILED(ttrs->GetGeomPathId(paths))) return S_OK;
  QORIDAKLightSet_var set;
  // Without a set the loop still runs, and the elements are appended with no set assigned.
  if (auto light = ExtendedAs<QORIDAKLightObject>(); !light || FAILED(light->GetLightSet(set.Out()))) set = nullptr;

  for (int i = 1; i <= paths.Size(); ++i) {
    const auto* path = static_cast<const QORRawCollint*>(paths[i]);
    if (!path) continue;
    auto copy = std::make_unique<QORRawCollint>(*path);
    QORBaseUnknown_var made = QORMakeOrNull<QORDAKLightRGE>();
    if (!made) {
      QORNoteMemoryFailure();
      QOR_REPORT_POINTER();
      continue;
    }
    auto rge = QORIDAKLightRGE_var::CastTo(made.get());
    if (!rge) {
      QOR_REPORT_NULL_HANDLER();
      continue;
    }
    rge->AddGeomPathId(std::move(copy));
    components.Append(QORBaseUnknown_var(rge));
    // The element is already in the list here, so one that cannot take a set is listed all the
    // same.
    if (auto element = QORQuery<QORIDAKLightObject>(rge.get()); element && set) element->SetLightSet(set);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  // Its answer is S_OK whatever happens; the list keeps what was appended.
  return S_OK;
}

HRESULT QORETTRSLight::GetGeomPathIds(QORRawCollPV& paths) try {
  auto ttrs = ExtendedAs<QORIDAKLightTTRS>();
  if (!ttrs) return E_FAIL;
  QORRawCollPV held;
  const HRESULT hr = ttrs->GetGeomPathId(held);
  if (FAILED(hr)) return hr;
  // Null entries are skipped: three held paths with a null second one append two copies. release()
  // hands each copy over, since the caller's collection holds raw pointers.
  for (int i = 1; i <= held.Size(); ++i)
    if (const auto* path = static_cast<const QORRawCollint*>(held[i]))
      paths.Append(std::make_unique<QORRawCollint>(*path).release());
  return hr;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

int QORETTRSLight::IsComposedOfTTRS() { return 0; }

HRESULT QORETTRSLight::Operation15() { return S_OK; }

HRESULT QORETTRSLight::Operation16() { return S_OK; }

HRESULT QORETTRSLight::Operation17() { return S_OK; }
