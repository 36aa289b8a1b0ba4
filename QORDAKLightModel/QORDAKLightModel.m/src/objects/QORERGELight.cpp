/*
 * Resolves the geometry path of a light referenced element to an object of the part.
 * GetReferencedGeometry has GeometricContainer walk from the element to its light set, the set's
 * product, the product's document and that document's geometric container, then looks up there a
 * tag taken from the path. Nothing is kept between calls, so each call walks the chain again.
 */
#include "QORERGELight.h"

#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRGE.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "mechanical/QORGeoFactory.h"
#include "mechanical/QORIPrtContainer.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORILinkableObject.h"
#include "objectmodeler/QORInit.h"
#include "product/QORIProduct.h"

QOR_IMPLEMENT_EXTENSION(QORERGELight, QORTypeOfClass::CodeExtension, "QORDAKLightRGE")
QOR_TIE(QORIRGE, QORERGELight)

namespace {

// The modeler's flag of a lookup by tag.
constexpr int kLookupFlag = 1;

// The geometric container of the part document of an element's set product, or null. `noDocument`
// tells a product without document apart from any other missing link.
QORGeoFactory_var GeometricContainer(QORBaseUnknown* object, bool& noDocument) {
  noDocument = false;
  auto light = QORQuery<QORIDAKLightObject>(object);
  QORIDAKLightSet_var set;
  if (!light || FAILED(light->GetLightSet(set.Out())) || !set) return nullptr;
  QORBaseUnknown_var owner;
  if (FAILED(set->GetProduct(owner.Out())) || !owner) return nullptr;
  auto product = QORQuery<QORIProduct>(owner.get());
  auto linkable = QORQuery<QORILinkableObject>(product.get());
  if (!linkable) return nullptr;
  QORDocument* document = linkable->GetDocument();
  if (!document) {
    // The sole exit that sets the flag: the caller turns it into a reported E_UNEXPECTED, while
    // other missing links just skip the lookup.
    noDocument = true;
    return nullptr;
  }
  auto init = QORQuery<QORInit>(static_cast<QORBaseUnknown*>(document));
  if (!init) return nullptr;
  const QORBaseUnknown_var root = init->GetRootContainer("QORIPrtContainer");
  auto container = QORQuery<QORIPrtContainer>(root.get());
  if (!container) return nullptr;
  const QORBaseUnknown_var geometric = container->GetGeometricContainer();
  // The cast gives null when the implementation is no QORGeoFactory, and the caller treats that
  // like a missing container.
  return QORGeoFactory_var(geometric ? dynamic_cast<QORGeoFactory*>(geometric->GetImpl()) : nullptr);
}

}  // namespace

HRESULT QORERGELight::GetReferencedGeometry(QORBaseUnknown_var& geometry) try {
  QORBaseUnknown* object = GetExtendedObject();
  bool noDocument = false;
  const QORGeoFactory_var factory = GeometricContainer(object, noDocument);
  if (noDocument) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  auto rge = QORQuery<QORIDAKLightRGE>(object);
  QORRawCollPV paths;
  if (factory && rge && SUCCEEDED(rge->GetGeomPathId(paths)) && paths.Size() >= 1) {
    const auto* first = static_cast<const QORRawCollint*>(paths[1]);
    if (first && first->Size() >= 1) {
      // The collections count from 1: for identifiers 12, 40, 7 Size() is 3, so the tag is 7.
      const auto tag = static_cast<unsigned int>((*first)[first->Size()]);
      if (QORBaseUnknown_var found = factory->FindObjectFromTag(tag, kLookupFlag)) geometry = found;
    }
  }
  // Tests the caller's handler, not the lookup: an object it already held stays and gives S_OK.
  return geometry ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
