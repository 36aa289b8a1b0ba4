// Full-model extraction through outside services: blanking data, the picture of a shifted-tolerance
// zone, the surface-normal representation and identifiers.
#include <memory>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAnnotationServices.h"
#include "annotations/QORIDAKServices.h"
#include "annotations/QORIDAKShiftedProfileTolerance.h"
#include "annotations/QORIKOVAnnotationTextProperties.h"
#include "annotations/QORIKOVIDServices.h"
#include "appframe/QORFrmLayout.h"
#include "framework/QORAssert.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORMallocPtr.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "objectmodeler/QORISpecObject.h"
#include "objectmodeler/QORIUuid.h"
#include "objectmodeler/QORImplementationQuorvan.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORGetImagePathName.h"
#include "visualization/QORPixelImage.h"

namespace {
// The background colour written for a full annotation when no viewer gives one.
constexpr float kDefaultBackground[3] = {34.0F, 29.0F, 96.0F};

// Pictures of a shifted-tolerance zone: the ISO one for the ISO family from its 4th standard on.
constexpr const char* kISOPicture = "F_ISO_UnequallyDisposedToleranceZone.bmp";
constexpr const char* kASMEPicture = "F_ASME_UnequallyDisposedToleranceZone.bmp";
constexpr int kFirstISOStandardWithPicture = 4;

// The window whose viewer shows the model: the current one, or the only one of the layout.
QORFrmWindow* ShowingWindow() {
  // Without a current window the choice is made only if it is unambiguous: with two windows and
  // none current the result is null, and the caller keeps its default colour.
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  if (!layout) return nullptr;
  if (QORFrmWindow* current = layout->GetCurrentWindow()) return current;
  const auto& windows = layout->GetWindowList();
  return windows.size() == 1 ? windows.front().get() : nullptr;
}
}  // namespace

// The caller should read colour only when blanking comes back as 1, because it is not written
// otherwise. It must have room for three floats. An annotation without text properties or without
// a blanking mode is a normal case and gives S_OK with blanking 0.
HRESULT QORDAKLightModelBuilder::ExtractAnnotBlankingData(QORBaseUnknown* annotation, unsigned char& blanking,
                                                          int& mode, float* colour) try {
  if (!annotation || !colour) return E_INVALIDARG;
  blanking = 0;
  mode = 0;
  const auto properties = QORIKOVAnnotationTextProperties_var::CastTo(annotation);
  // The comparison is with S_OK itself and not with SUCCEEDED, so another success code also counts
  // as having no blanking.
  if (!properties || properties->GetBlankingMode(&mode) != S_OK) return S_OK;
  blanking = 1;

  // A light annotation carries its own background, so the viewer is not consulted and the
  // components are passed on without scaling.
  if (const auto light = QORIDAKLightModel_var::CastTo(annotation)) {
    float red = 0.0F, green = 0.0F, blue = 0.0F;
    light->GetBackgroundColor(&red, &green, &blue);
    colour[0] = red;
    colour[1] = green;
    colour[2] = blue;
    return S_OK;
  }
  // The default goes in first, so a missing layout, window or viewer needs no branch of its own.
  for (int k = 0; k < 3; ++k) colour[k] = kDefaultBackground[k];
  if (QORFrmWindow* window = ShowingWindow())
    if (QORViewer* viewer = window->GetViewer()) {
      float red = 0.0F, green = 0.0F, blue = 0.0F;
      viewer->GetSupport().GetBackgroundColor(red, green, blue);
      // The viewer's components are multiplied by 255 to bring them to the scale of the default
      // colour: 0.5 becomes 127.5.
      colour[0] = red * 255.0F;
      colour[1] = green * 255.0F;
      colour[2] = blue * 255.0F;
    }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Finds the standard of the annotation, loads the matching picture file, encodes it as BMP in
// memory and copies the bytes out. An annotation that is no shifted profile leaves thumbnail
// untouched with S_OK; a missing service, standard or picture file gives E_UNEXPECTED.
HRESULT QORDAKLightModelBuilder::ExtractShiftTolZoneThumbnail(QORBaseUnknown* annotation,
                                                              _SEQUENCE_octet& thumbnail) try {
  QOR_ENSURE_POINTER(annotation, E_UNEXPECTED);
  if (!QORIDAKShiftedProfileTolerance_var::CastTo(annotation)) return S_OK;
  const auto dak = QORIDAK_var::CastTo(annotation);
  QOR_ENSURE_TRUE(dak, E_UNEXPECTED);
  QORIDAKServices_var services;
  QORInstantiateComponent("QORDAKServicesImpl", IID_QORIDAKServices, services.OutVoid());
  QOR_ENSURE_POINTER(services, E_UNEXPECTED);
  int value = 0;
  unsigned char isoFamily = 0;
  int number = 0;
  QOR_ENSURE_TRUE(SUCCEEDED(services->GetAnnotationStandard(dak, &value, &isoFamily, &number)), E_UNEXPECTED);
  // Both conditions are needed. ISO with number 4 takes the ISO picture, while ISO with number 3
  // falls back to the ASME one, as does another family whatever its number.
  const char* picture = isoFamily && number >= kFirstISOStandardWithPicture ? kISOPicture : kASMEPicture;
  const auto image = QORPixelImage_var::Adopt(QORPixelImage::CreateFromFile(QORGetImagePathName(picture), 1, 0));
  QOR_ENSURE_POINTER(image, E_UNEXPECTED);
  unsigned char* bytes = nullptr;
  int length = 0;
  const HRESULT written = WriteToMemoryBMPPixelImage(image, &bytes, &length, 0);
  // The holder takes the buffer before the result is tested, so it is released on each way out,
  // also if the copy below throws. The copy makes thumbnail independent of it.
  const QORMallocPtr<unsigned char> held(bytes);
  if (written == S_OK && held && length > 0) thumbnail.bytes.assign(held.get(), held.get() + length);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// *rep is written only when there is a representation, so the caller has to set it to null
// beforehand. A light annotation yields a new bag around the kernel's representation, a full one
// yields the representation of the services directly.
HRESULT QORDAKLightModelBuilder::ExtractSurfaceNormalRep(const QORBaseUnknown_var& annotation, QORRep** rep) try {
  if (!annotation || !rep) return E_INVALIDARG;
  if (const auto light = QORIDAKLightModel_var::CastTo(annotation)) {
    QORRep* normal = nullptr;
    // A light annotation without a surface-normal representation gets none (not an empty bag, which
    // would be written as a representation it never had).
    if (FAILED(light->GetSurfaceNormalRep(&normal)) || !normal) return S_OK;
    // The bag stays under unique_ptr until the child is in, so an exception from AddChild does not
    // leak it. After release it belongs to the caller.
    auto bag = std::make_unique<QOR3DBagRep>();
    // The kernel keeps its representation: the bag holds it without owning it.
    bag->AddChild(normal);
    *rep = bag.release();
    return S_OK;
  }
  if (!QORIDAKShiftedProfileTolerance_var::CastTo(annotation)) return S_OK;
  QORIDAKAnnotationServices_var services;
  QORInstantiateComponent("QORDAKAnnotationServices", IID_QORIDAKAnnotationServices, services.OutVoid());
  const auto dak = QORIDAK_var::CastTo(annotation);
  if (!services || !dak) return S_OK;
  QORRep* normal = nullptr;
  // The result code is not used; a non-null pointer is what counts as success.
  services->GetSurfaceNormalRep(dak, &normal, 0);
  if (normal) *rep = normal;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightModelBuilder::ExtractUUID(QORBaseUnknown* object, QORUnicodeString& uuid) try {
  if (!object) return E_FAIL;
  const auto base = QORBaseUnknown_var::CastTo(object);
  if (!base) return E_FAIL;
  QORIKOVIDServices_var services;
  QORInstantiateComponent("QORKOVIDServices", IID_QORIKOVIDServices, services.OutVoid());
  if (!services) return E_FAIL;
  return services->GetID(base, uuid);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Wraps ExtractUUID for callers that need a text in any case: a failure and an empty identifier
// both become the missing text, so the two cannot be told apart afterwards. An exception gives an
// empty text instead.
QORUnicodeString QORDAKLightModelBuilder::UuidText(QORBaseUnknown* object) try {
  QORUnicodeString uuid;
  if (FAILED(ExtractUUID(object, uuid)) || uuid.IsEmpty()) return QORDAKLightUtil::MissingText();
  return uuid;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

// The set must not be null, as it is used without a test. Being of one of the three kinds is
// enough for "0"; everything else gets "1".
QORUnicodeString QORDAKLightModelBuilder::SetKindText(QORBaseUnknown* set) try {
  for (const char* kind : {"QORDAKSet", "QORDAKLightSet", "QORDAKResultSet"})
    if (set->IsAKindOf(kind)) return QORUnicodeString(u"0");
  return QORUnicodeString(u"1");
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

QORUnicodeString QORDAKLightModelBuilder::SetStatusFlagText(QORBaseUnknown* set) try {
  const QORISpecObject_var specObject = QORISpecObject_var::CastTo(set);
  // A set that is no spec object counts as having its flag on. The test order matters, since the
  // right side calls through the handle.
  return QORDAKLightUtil::FlagText(!specObject || specObject->GetStatusFlag(nullptr));
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

// Tries three sources in turn: the UUID of the object's container, then the implementation number,
// and last a single space with E_FAIL. A container without a UUID, or one whose read fails, falls
// through to the second source. A null object leaves uuid untouched.
HRESULT QORDAKLightModelBuilder::ExtractContUUID(QORBaseUnknown* object, QORUnicodeString& uuid) try {
  if (!object) return E_FAIL;
  if (const auto specObject = QORISpecObject_var::CastTo(object)) {
    const QORBaseUnknown_var container = specObject->GetFeatContainer();
    if (const auto identified = QORIUuid_var::CastTo(container)) {
      QORUuid read;
      if (SUCCEEDED(identified->GetUuid(read))) {
        uuid = QORUnicodeString(QORUuid::UUID_to_chaine(read).c_str());
        return S_OK;
      }
    }
  }
  if (const auto implementation = QORImplementationQuorvan_var::CastTo(object)) {
    uuid = QORUnicodeString::FromNum(implementation->GetImplementationNumber());
    return S_OK;
  }
  uuid = QORUnicodeString(u" ");
  return E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
