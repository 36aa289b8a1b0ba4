// The main job end to end: a small full model of a part's annotations is generated into the light
// model in its three forms, the compressed stream is stored in the annotation container of a
// lightweight document with its version, the document is saved to a file and loaded back through
// QORDAKLightServices::GetDAKLightModel, and every loaded light annotation is printed with what its
// interfaces answer. The program fails when a step fails or a loaded value differs from the full
// model's.
//
//   QORDAKLightDemo [--out DIR]    DIR receives model.xml, model.b64, model.stream and model.qvr
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QORAnnotationReadings.h"
#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightServices.h"
#include "QORDAKXMLMode.h"
#include "QORSampleModel.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "visualization/QORLightweightDocument.h"

namespace {

// SaveToFile stores this container with the document. GetDAKLightModel below is given the document
// alone, never this name, so the two sides have to agree on it without passing it along.
constexpr const char* kAnnotationContainer = "G1G2_HBQ";

// The buffer that the compressed generation hands out is released with std::free. A unique_ptr
// without this deleter would use delete, which does not match.
struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};

// Returns its argument unchanged so that callers can fold it into their running flag with &=. A
// failed step is printed and the steps of the same stage still run; main stops at its next check
// of the flag.
bool Step(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "[ ok ]" : "[FAIL]", what.c_str());
  return ok;
}

// There is no separate check of the open: a stream that failed to open stays in its failed state,
// the write does nothing and the final cast gives false.
bool WriteFile(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(file);
}

// What a light object is called and which kind it is.
std::string Describe(QORBaseUnknown* light) {
  auto object = QORVar<QORIDAKLightObject>::CastTo(light);
  if (!object) return "? (not a light object)";
  QORUnicodeString name;
  unsigned short type = 0;
  object->GetName(name);
  object->GetType(&type);
  return name.ConvertToUTF8() + " [type " + std::to_string(type) + "]";
}

// Prints the light object's readings and compares them with the full annotation's; false on any
// difference.
bool CompareAndPrint(QORFullAnnotation* full, const std::string& name, QORBaseUnknown* light) {
  // The flag is only ever lowered, so all differences of one annotation are printed before the
  // function returns.
  bool same = true;
  std::printf("  %s\n", Describe(light).c_str());
  QORUnicodeString lightName;
  // Without the light object interface lightName stays empty, which then counts as a name
  // difference for any annotation that has a name.
  if (auto object = QORVar<QORIDAKLightObject>::CastTo(light)) object->GetName(lightName);
  if (lightName.ConvertToUTF8() != name) {
    std::printf("      name differs: full \"%s\", light \"%s\"\n", name.c_str(), lightName.ConvertToUTF8().c_str());
    same = false;
  }
  QORBaseUnknown* fullObject = static_cast<QORIDAKComponent*>(full);
  // The full object selects the readings in both calls, so the two lists have the same rows in the
  // same order and index i pairs them. An interface the light object lacks gives the text "no
  // interface" in its row, not a shifted list.
  const auto expected = QORReadAnnotation(fullObject, fullObject);
  const auto loaded = QORReadAnnotation(fullObject, light);
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    const bool equal = loaded[i].second == expected[i].second;
    std::printf("      %-24s %s%s\n", loaded[i].first.c_str(), loaded[i].second.c_str(),
                equal ? "" : ("   <- full model: " + expected[i].second).c_str());
    same = same && equal;
  }
  return same;
}

// The items of a kernel list of the set as plain objects.
std::vector<QORBaseUnknown*> Items(const QORLightRawList* list) {
  // A null list gives an empty vector, so a set that hands out no list needs no check in the
  // caller. The pointers are bare ones and own nothing.
  std::vector<QORBaseUnknown*> items;
  if (list)
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->Item(i));
  return items;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The option takes the next argument as its value. As the last argument it has none, falls
    // into the usage branch and ends the program with 2, while a failed step ends it with 1.
    if (arg == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--out DIR]\n", argv[0]);
      return 2;
    }
  }
  if (!out.empty()) std::filesystem::create_directories(out);
  // Without --out the document goes to the temporary directory and the other three files are not
  // written.
  const std::filesystem::path documentPath = (out.empty() ? std::filesystem::temp_directory_path() : out) / "model.qvr";

  // The comparison at the end uses bare pointers to this model's annotations, so the model has to
  // live until then. Its destructor also unregisters the full model's components.
  const auto model = QORSampleModel::MakeDemonstration();
  const QORIDAKList_var sets = model->Sets();
  bool ok = true;

  // The three forms of the light model.
  QORUnicodeString xml;
  QORUnicodeString base64;
  char* compressed = nullptr;
  int version = 0, length = 0, compressedLength = 0;
  {
    QORDAKLightServices services;
    // The result is kept in its own variable before Step is called. Arguments are evaluated in no
    // fixed order, so with the generation inside the call the size in the message could be read
    // from a text not yet filled.
    const bool plain =
        SUCCEEDED(services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, version, xml, nullptr, nullptr, nullptr));
    ok &= Step(plain, "plain light-model XML: " + std::to_string(xml.ConvertToUTF8().size()) + " bytes");
    const bool encoded =
        SUCCEEDED(services.GenerateXmlKOVLightModel(sets, QORDAKXMLBase64, version, base64, nullptr, nullptr, nullptr));
    ok &= Step(encoded, "Base64 light model: " + std::to_string(base64.GetLengthInChar()) + " characters");
    QORUnicodeString unused;
    const bool packed = SUCCEEDED(services.GenerateXmlKOVLightModel(sets, QORDAKXMLCompressed, version, unused,
                                                                    &compressed, &length, &compressedLength));
    ok &= Step(packed, "compressed light model: " + std::to_string(length) + " bytes in " +
                           std::to_string(compressedLength) + ", version " + std::to_string(version));
  }
  // Taken over before the check below, so the buffer is also released on an early return; a null
  // pointer is left alone. The bare pointer stays usable until main ends.
  const std::unique_ptr<char, FreeBuffer> heldCompressed(compressed);
  if (!ok) return 1;

  // Stored behind its version block in the annotation container, and the document saved.
  auto document = QORMake<QORLightweightDocument>();
  std::unique_ptr<QORQVRContainer> container;
  document->CreateContainer(kAnnotationContainer, container);
  // The version from the compressed generation goes to two places: the container here, and the
  // stream through the call below.
  container->SetVersion(static_cast<std::uint32_t>(version));
  const bool written = SUCCEEDED(QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(
      compressed, length, compressedLength, version, container->GetStreamer()));
  ok &= Step(written, "stream of " + std::to_string(container->GetStreamer()->GetSize()) + " bytes written into \"" +
                          kAnnotationContainer + "\"");
  const bool saved = SUCCEEDED(document->SaveToFile(documentPath.string()));
  ok &= Step(saved, "document saved to " + documentPath.string());
  if (!out.empty()) {
    const std::string text = xml.ConvertToUTF8();
    const std::string encoded = base64.ConvertToUTF8();
    // This is a reference into the container's stream, so the three files must be written before
    // the container is reset.
    const auto& stream = container->GetStreamer()->Bytes();
    const bool files = WriteFile(out / "model.xml", text.data(), text.size()) &&
                       WriteFile(out / "model.b64", encoded.data(), encoded.size()) &&
                       WriteFile(out / "model.stream", stream.data(), stream.size());
    ok &= Step(files, "model.xml, model.b64 and model.stream written to " + out.string());
  }
  // The container and then the document are let go before loading, so that what is compared later
  // comes from the saved file and not from these objects.
  container.reset();
  document = nullptr;
  if (!ok) return 1;

  // Loaded back from the file.
  QORLightweightDocument_var loadedDocument;
  const bool read = SUCCEEDED(QORLightweightDocument::LoadFromFile(documentPath.string(), loadedDocument));
  ok &= Step(read, "document loaded from " + documentPath.string());
  if (!ok) return 1;
  QORIDAKList_var loaded;
  QORCreateQORIDAKList(loaded.Out());
  // The loader takes an array of list pointers with its size, here an array of one. This copy owns
  // nothing; the smart pointer above keeps the list and is read after the call.
  QORIDAKList* list = loaded.get();
  QORRawCollPV instances;
  QORListValQORUnicodeString names;
  QORDAKLightServices services;
  const bool got = SUCCEEDED(services.GetDAKLightModel(loadedDocument, &list, 1, &instances, &names));
  // Success alone is not enough: a load that leaves the list empty also counts as a failed step.
  ok &= Step(got && loaded->Count() > 0, "light model loaded: " + std::to_string(loaded->Count()) + " light set(s)");
  if (!ok) return 1;

  std::vector<QORBaseUnknown*> annotations;
  std::vector<QORBaseUnknown*> frames;
  // The two vectors above hold bare pointers, so the sets are held here for as long as those are
  // in use.
  std::vector<QORIDAKLightSet_var> lightSets;
  for (int i = 0; i < loaded->Count(); ++i) {
    QORIDAKComponent_var component;
    loaded->Item(i, component.Out());
    auto set = QORIDAKLightSet_var::CastTo(component);
    // An item that is not a light set is passed over; annotations lost this way show up in the
    // count comparison below.
    if (!set) continue;
    const QORLightRawList* daks = nullptr;
    const QORLightRawList* refs = nullptr;
    set->GetDAKList(&daks);
    set->GetRefFrameList(&refs);
    for (QORBaseUnknown* item : Items(daks)) annotations.push_back(item);
    for (QORBaseUnknown* item : Items(refs)) frames.push_back(item);
    lightSets.push_back(set);
  }

  // The full model's annotations, frames apart, in the order they were generated.
  std::vector<std::pair<QORFullAnnotation*, std::string>> fullAnnotations;
  std::vector<std::pair<QORFullAnnotation*, std::string>> fullFrames;
  for (std::size_t i = 0; i < model->Annotations().size(); ++i) {
    QORFullAnnotation* a = model->Annotations()[i];
    // Frames are recognised by pointer identity. The demonstration model has nine annotations, one
    // of them a frame, so the split gives 8 and 1.
    const bool frame = std::find(model->Frames().begin(), model->Frames().end(), a) != model->Frames().end();
    (frame ? fullFrames : fullAnnotations).emplace_back(a, model->NameOf(i));
  }
  // The loops below index the full lists with positions in the light lists, so unequal sizes must
  // end the program first.
  ok &= Step(annotations.size() == fullAnnotations.size() && frames.size() == fullFrames.size(),
             std::to_string(annotations.size()) + " light annotations and " + std::to_string(frames.size()) +
                 " light reference frames (full model: " + std::to_string(fullAnnotations.size()) + " and " +
                 std::to_string(fullFrames.size()) + ")");
  if (!ok) return 1;

  std::printf("\nLoaded light annotations:\n");
  // The results are combined with &=, which does not short-circuit, so annotations after a
  // difference are still compared and printed.
  bool same = true;
  for (std::size_t i = 0; i < annotations.size(); ++i)
    same &= CompareAndPrint(fullAnnotations[i].first, fullAnnotations[i].second, annotations[i]);
  std::printf("\nLoaded light reference frames:\n");
  for (std::size_t i = 0; i < frames.size(); ++i)
    same &= CompareAndPrint(fullFrames[i].first, fullFrames[i].second, frames[i]);
  std::printf("\n");
  ok &= Step(same, "every loaded value equals the full model's");
  return ok ? 0 : 1;
}
