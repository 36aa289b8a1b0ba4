// QORDAKLightServices, loading half: the representations stored beside a light model, the release
// of representation lists, and the multi-representation display settings of the editor.
//
// A representation container ("QORDAKDAK2DCont", "QORDAKDAKCont", "QORDAKCapCont" under
// "G1G2_HBQ") holds: an int count N, then N int offsets (offset k is the stream position of the
// representation of the object of index k), then the representations, each a class name followed
// by what that class's stream extension reads. Counts and offsets are checked against the stream
// before they are used.
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "QORDAKLightServices.h"
#include "annotations/QORIDAKEditorUIKOVInfraSettingAtt.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIKOVAnnotationProductUpdate.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORMallocPtr.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "visualization/QORIQVRDocument.h"
#include "visualization/QORProtocolLoqStream.h"
#include "visualization/QORQVRContainer.h"
#include "visualization/QORRep.h"
#include "visualization/QORStreamer.h"
#include "visualization/QORVizBaseCodeExtension.h"

namespace {
constexpr const char* kAnnotationContainer = "G1G2_HBQ";
constexpr const char* kSettingsComponent = "QORDAKEditorUIKOVInfraSettingCtrl";
constexpr int kMultiRepresentationChange = 7;
constexpr std::size_t kIntSize = 4;

bool Accepted(const char* name, std::initializer_list<const char*> accepted) {
  for (const char* candidate : accepted)
    if (std::strcmp(name, candidate) == 0) return true;
  return false;
}

// Reads the representation of one object from a stored container's stream. S_OK with *rep set, or
// left null when the stream stores none for the index or one of a class not accepted; E_FAIL for
// damaged bytes.
HRESULT ReadStoredRep(QORStreamer& streamer, int index, std::initializer_list<const char*> accepted, QORRep** rep) {
  if (streamer.IsEmpty() || FAILED(streamer.SetPosition(0))) return E_FAIL;
  std::int32_t count = 0;
  if (FAILED(streamer.ReadInt(&count)) || count < 0) return E_FAIL;
  if (count == 0) return S_OK;
  // The offsets table must fit in the stream.
  const std::size_t tableEnd = kIntSize + kIntSize * static_cast<std::size_t>(count);
  if (tableEnd > streamer.GetSize()) return E_FAIL;
  if (index < 1 || index > count) return S_OK;
  std::int32_t offset = 0;
  if (FAILED(streamer.SetPosition(kIntSize * static_cast<std::size_t>(index))) || FAILED(streamer.ReadInt(&offset)))
    return E_FAIL;
  // A representation lies after the table, and at least its class name's length fits before the end.
  if (offset < 0 || static_cast<std::size_t>(offset) < tableEnd ||
      static_cast<std::size_t>(offset) + kIntSize > streamer.GetSize() ||
      FAILED(streamer.SetPosition(static_cast<std::size_t>(offset))))
    return E_FAIL;
  char* raw = nullptr;
  if (FAILED(streamer.ReadClassName(&raw))) return E_FAIL;
  QORMallocPtr<char> name(raw);
  if (!Accepted(name.get(), accepted)) return S_OK;
  QORVizBaseCodeExtension_var extension =
      QORVizBaseCodeExtension_var::Adopt(QORVizBaseCodeExtension::GetExt(QORProtocolLoqStream::ClassID(), name.get()));
  if (!extension) return E_FAIL;
  return extension->Unstream(streamer, rep);
}

// The stored representation of a light object in the child container `child` of its document.
HRESULT GetStoredRep(QORBaseUnknown* object, QORRep** rep, const char* child,
                     std::initializer_list<const char*> accepted) {
  if (!rep) return E_FAIL;
  *rep = nullptr;
  if (!object) return E_FAIL;
  auto light = QORVar<QORIDAKLightObject>::CastTo(object);
  if (!light) return E_FAIL;
  QORVar<QORIDAKLightSet> set;
  if (FAILED(light->GetLightSet(set.Out())) || !set) return E_FAIL;
  QORBaseUnknown_var documentObject;
  if (FAILED(set->GetDocument(documentObject.Out())) || !documentObject) return E_FAIL;
  auto document = QORIQVRDocument_var::CastTo(documentObject.get());
  if (!document) return E_FAIL;
  std::unique_ptr<QORQVRContainer> annotations;
  if (FAILED(document->GetContainer(kAnnotationContainer, annotations)) || !annotations) return E_FAIL;
  QORQVRContainer* container = annotations->GetChildContainer(child);
  if (!container) return E_FAIL;
  QORStreamer* streamer = container->GetStreamer();
  if (!streamer || streamer->IsEmpty()) return S_OK;
  int index = 0;
  if (FAILED(light->GetIndex(&index))) return S_OK;
  return ReadStoredRep(*streamer, index, accepted, rep);
}

QORIDAKEditorUIKOVInfraSettingAtt_var MakeSettings() {
  QORIDAKEditorUIKOVInfraSettingAtt_var settings;
  if (FAILED(QORInstantiateComponent(kSettingsComponent, IID_QORIDAKEditorUIKOVInfraSettingAtt, settings.OutVoid())))
    return nullptr;
  return settings;
}

// Writes the three settings; when one cannot be written, those already written are put back.
HRESULT WriteSettings(QORIDAKEditorUIKOVInfraSettingAtt* settings, const std::array<unsigned char, 3>& values,
                      const std::array<unsigned char, 3>& previous) {
  for (int k = 0; k < 3; ++k) {
    if (SUCCEEDED(settings->SetSetting(k + 1, values[static_cast<std::size_t>(k)]))) continue;
    for (int j = 0; j < k; ++j) settings->SetSetting(j + 1, previous[static_cast<std::size_t>(j)]);
    return E_FAIL;
  }
  return S_OK;
}

HRESULT UpdateDisplay(QORIDAKList* list) {
  QORIKOVAnnotationProductUpdate_var update;
  if (FAILED(QORKOVInstantiateComponent(QORKOVAnnotationProductUpdateComponent, IID_QORIKOVAnnotationProductUpdate,
                                        update.OutVoid())) ||
      !update)
    return E_FAIL;
  return update->Update(kMultiRepresentationChange, list, -1);
}
}  // namespace

HRESULT QORDAKLightServices::Get2DRep(QORBaseUnknown* object, QORRep** rep) try {
  return GetStoredRep(object, rep, "QORDAKDAK2DCont", {"QOR2DBagRep", "QOR2DCustomRep"});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightServices::Get3DRep(QORBaseUnknown* object, QORRep** rep) try {
  return GetStoredRep(object, rep, "QORDAKDAKCont", {"QOR3DBagRep"});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightServices::GetCaptureRep(QORBaseUnknown* object, QORRep** rep) try {
  return GetStoredRep(object, rep, "QORDAKCapCont", {"QOR3DBagRep"});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightServices::GetLightRep(QORQVRContainer* container, QORRepList*& list) {
  if (!container) return E_FAIL;
  HRESULT result = E_FAIL;
  if (!list) {
    list = new QORRepList;
    result = S_OK;
  }
  QORStreamer* streamer = container->GetStreamer();
  if (!streamer || streamer->IsEmpty()) return result;
  std::int32_t count = 0;
  // Each entry holds at least a class name's length.
  if (FAILED(streamer->SetPosition(0)) || FAILED(streamer->ReadInt(&count)) || count < 0 ||
      static_cast<std::size_t>(count) > streamer->Remaining() / kIntSize)
    return E_FAIL;
  QORRepList read;
  auto fail = [&read] {
    for (QORRep* rep : read) rep->Destroy();
    return E_FAIL;
  };
  for (std::int32_t k = 0; k < count; ++k) {
    char* raw = nullptr;
    if (FAILED(streamer->ReadClassName(&raw))) return fail();
    QORMallocPtr<char> name(raw);
    // The data of a class this reader does not know cannot be skipped: what follows would be read
    // from the wrong place.
    if (std::strcmp(name.get(), "QOR3DBagRep") != 0) return fail();
    QORVizBaseCodeExtension_var extension = QORVizBaseCodeExtension_var::Adopt(
        QORVizBaseCodeExtension::GetExt(QORProtocolLoqStream::ClassID(), name.get()));
    QORRep* rep = nullptr;
    if (!extension || FAILED(extension->Unstream(*streamer, &rep)) || !rep) return fail();
    read.push_back(rep);
  }
  list->splice(list->end(), read);
  return S_OK;
}

HRESULT QORDAKLightServices::ReleaseList(QORRepList*& list) {
  if (!list) return E_FAIL;
  for (QORRep*& rep : *list) {
    if (!rep) continue;
    const QORModelIdentificator* id = rep->GetIdentificator();
    if (id && id->GetIntId() != 0) continue;
    rep->Destroy();
    // The entry is emptied so that a second release cannot end it again.
    rep = nullptr;
  }
  return S_OK;
}

HRESULT QORDAKLightServices::ReleaseList(QORRawCollPV& collection) {
  for (void*& item : collection) {
    if (item) static_cast<QORBaseUnknown*>(item)->Release();
    item = nullptr;
  }
  return S_OK;
}

HRESULT QORDAKLightServices::DeActivateMultiGraphRep(unsigned char* first, unsigned char* second, unsigned char* third,
                                                     unsigned char& changed, QORIDAKList* list) try {
  if (!first || !second || !third) return E_FAIL;
  *first = *second = *third = 0;
  changed = 0;
  QORIDAKEditorUIKOVInfraSettingAtt_var settings = MakeSettings();
  if (!settings) return E_FAIL;
  if (FAILED(settings->GetSetting(1, first)) || FAILED(settings->GetSetting(2, second)) ||
      FAILED(settings->GetSetting(3, third)))
    return E_FAIL;
  const std::array<unsigned char, 3> found{*first, *second, *third};
  const std::array<unsigned char, 3> single{0, 1, 0};
  const auto isSet = [](unsigned char value) { return value != 0; };
  if (!isSet(found[0]) && isSet(found[1]) && !isSet(found[2])) return S_OK;
  if (!isSet(found[2]) || isSet(found[1])) return E_FAIL;
  if (FAILED(WriteSettings(settings, single, found))) return E_FAIL;
  const HRESULT updated = UpdateDisplay(list);
  if (FAILED(updated)) {
    // The switch did not complete: the settings go back to what they were.
    WriteSettings(settings, found, single);
    return updated;
  }
  changed = 1;
  return updated;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightServices::ReActivateMultiGraphRep(unsigned char first, unsigned char second, unsigned char third,
                                                     unsigned char changed, QORIDAKList* list) try {
  if (!changed) return S_OK;
  QORIDAKEditorUIKOVInfraSettingAtt_var settings = MakeSettings();
  if (!settings) return E_FAIL;
  std::array<unsigned char, 3> now{0, 0, 0};
  for (int k = 0; k < 3; ++k) settings->GetSetting(k + 1, &now[static_cast<std::size_t>(k)]);
  if (FAILED(WriteSettings(settings, {first, second, third}, now))) return E_FAIL;
  return UpdateDisplay(list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
