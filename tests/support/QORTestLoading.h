#pragma once
// What the loading tests stand on: a product instance of the host as the loader sees it, the
// current editor with or without a root product, a named lightweight document, and the two stored
// forms of a light model written into its annotation container the way the formats say (the
// compressed one with zlib itself, not with the module's writer).
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "annotations/QORIDAKLightModelHandler.h"
#include "appframe/QORFrmEditor.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORCreate.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORIModelEvents.h"
#include "objectmodeler/QORIRedrawEvent.h"
#include "product/QORIProduct.h"
#include "product/QORIProductRep.h"
#include "visualization/QORLightweightDocument.h"
#include "visualization/QORQVRContainer.h"
#include "visualization/QORStreamer.h"

inline constexpr const char* QORTestAnnotationContainer = "G1G2_HBQ";
inline constexpr const char* QORTestModelContainer = "QORDAKModelCont";

// Sets (value given) or unsets (null) an environment variable for the life of the object, then
// puts back what was there.
class QORTestEnvironmentVariable {
 public:
  QORTestEnvironmentVariable(const char* name, const char* value) : m_name(name) {
    if (const char* previous = std::getenv(name)) m_previous = previous;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  QORTestEnvironmentVariable(const QORTestEnvironmentVariable&) = delete;
  QORTestEnvironmentVariable& operator=(const QORTestEnvironmentVariable&) = delete;
  ~QORTestEnvironmentVariable() {
    if (m_previous)
      setenv(m_name.c_str(), m_previous->c_str(), 1);
    else
      unsetenv(m_name.c_str());
  }

 private:
  std::string m_name;
  std::optional<std::string> m_previous;
};

// The smallest light-model XML the parser makes a set of: one set of that name and nothing else.
inline std::string QORTestLightModelText(const std::string& setName) {
  return "<Kovad_Annotation Version=\"51700\" StreamVersion=\"1\"><AnnotationSet><DAKId Name=\"" + setName +
         "\" Uuid=\"1\"/><DAKLoc Type=\"0\" Status=\"1\"/></AnnotationSet></Kovad_Annotation>";
}

// A product instance: product, product representation, light-model handler, redraw and model
// events. It counts what it is asked; any of its interfaces can be refused, or answered with a
// null pointer and success. What it records of a notification holds no reference (a loaded set
// holds its instance as product, so a reference back would keep both alive).
class QORTestInstance final : public QORIProduct,
                              public QORIProductRep,
                              public QORIDAKLightModelHandler,
                              public QORIRedrawEvent,
                              public QORIModelEvents {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    ++queries;
    if (std::find(refused.begin(), refused.end(), iid) != refused.end()) return E_NOINTERFACE;
    if (std::find(answeredNull.begin(), answeredNull.end(), iid) != answeredNull.end()) return S_OK;
    if (QORAnswerInterfaces<QORTestInstance, QORIProduct, QORIProductRep, QORIDAKLightModelHandler, QORIRedrawEvent,
                            QORIModelEvents>(this, iid, out) == S_OK)
      return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }

  // QORIModelEvents: nobody subscribes to an instance's own events.
  QORNotificationDispatcher* GetEventDispatcher() override { return nullptr; }

  // QORIProduct: the reference product, or the instance itself.
  HRESULT GetReferenceProduct(QORIProduct** out) override {
    if (!out) return E_FAIL;
    *out = reference ? reference.get() : this;
    (*out)->AddRef();
    return S_OK;
  }

  // QORIDAKLightModelHandler
  HRESULT SetLightModel(QORBaseUnknown* object) override {
    held = object;
    return S_OK;
  }
  HRESULT GetLightModel(QORBaseUnknown** object) override {
    ++lightModelReads;
    if (!object || !held) return E_FAIL;
    if (heldAnswersNull) {
      *object = nullptr;
      return S_OK;
    }
    *object = held.get();
    held->AddRef();
    return S_OK;
  }
  HRESULT SetStream(QORUnicodeString& text) override {
    stream = text;
    return S_OK;
  }
  HRESULT GetStream(QORUnicodeString& text) override {
    ++streamReads;
    text = stream;
    return S_OK;
  }

  // QORIRedrawEvent
  HRESULT Redraw() override {
    ++redraws;
    return S_OK;
  }

  // QORIModelEvents
  HRESULT Dispatch(QORNotification& notification) override {
    dispatched.push_back(notification.GetClassName());
    if (auto* create = dynamic_cast<QORCreate*>(&notification)) {
      createdObject = create->GetObject();
      createdFather = create->GetFather();
      createdMode = create->GetMode();
    }
    return S_OK;
  }

  int queries = 0;
  std::vector<IID> refused;
  std::vector<IID> answeredNull;
  QORVar<QORTestInstance> reference;
  QORBaseUnknown_var held;
  bool heldAnswersNull = false;
  QORUnicodeString stream;
  int streamReads = 0;
  int lightModelReads = 0;
  int redraws = 0;
  std::vector<std::string> dispatched;
  const QORBaseUnknown* createdObject = nullptr;
  const QORBaseUnknown* createdFather = nullptr;
  int createdMode = -1;

 private:
  ~QORTestInstance() override = default;
};
using QORTestInstance_var = QORVar<QORTestInstance>;

// A document whose providers can be made to refuse: registrations after the first `accepted`
// ones fail.
class QORTestCurrentDocument final : public QORDocument {
 public:
  QORTestCurrentDocument() : QORDocument("QORPart") {}
  HRESULT AddProvider(const IID& kind, QORBaseUnknown* provider) override {
    if (accepted >= 0 && added >= accepted) return E_FAIL;
    ++added;
    return QORDocument::AddProvider(kind, provider);
  }
  int accepted = -1;
  int added = 0;

 private:
  ~QORTestCurrentDocument() override = default;
};

// Makes an editor of a part current for the life of the object (and none after); the part has a
// root product when asked.
class QORTestCurrentEditor {
 public:
  explicit QORTestCurrentEditor(bool withRootProduct)
      : editor(QORMake<QORFrmEditor>()), document(QORMake<QORTestCurrentDocument>()) {
    if (withRootProduct) {
      root = QORMake<QORTestInstance>();
      document->SetRootProduct(static_cast<QORIProduct*>(root.get()));
    }
    editor->SetDocument(document.get());
    QORFrmEditor::SetCurrentEditor(editor.get());
  }
  QORTestCurrentEditor(const QORTestCurrentEditor&) = delete;
  QORTestCurrentEditor& operator=(const QORTestCurrentEditor&) = delete;
  ~QORTestCurrentEditor() { QORFrmEditor::SetCurrentEditor(nullptr); }

  // The providers of the current document of a kind.
  int ProviderCount(const IID& kind) const {
    QORListValQORBaseUnknown_var providers;
    document->ListProviders(kind, providers);
    return providers.Size();
  }

  QORFrmEditor_var editor;
  QORVar<QORTestCurrentDocument> document;
  QORTestInstance_var root;
};

// A lightweight document that its environment knows by name.
inline QORLightweightDocument_var QORTestNamedDocument(const char* name) {
  auto document = QORMake<QORLightweightDocument>();
  auto environment = QORMake<QORDocEnvironment>();
  environment->SetDocName(QORUnicodeString("doc-id"), QORUnicodeString(name));
  document->SetDocId(QORMake<QORDocId>(QORUnicodeString("doc-id")).get());
  document->SetDocEnvironment(environment.get());
  return document;
}

// The annotation container of a document, made when missing, with its version.
inline std::unique_ptr<QORQVRContainer> QORTestAnnotationContainerOf(QORLightweightDocument* document,
                                                                     std::uint32_t version) {
  std::unique_ptr<QORQVRContainer> container;
  document->CreateContainer(QORTestAnnotationContainer, container);
  if (container) container->SetVersion(version);
  return container;
}

// The plain stream: the text as one streamer string in the child "QORDAKModelCont".
inline void QORTestPutPlainStream(QORQVRContainer& container, const std::string& text) {
  QORStreamer* streamer = container.CreateChildContainer(QORTestModelContainer)->GetStreamer();
  streamer->Clear();
  streamer->WriteString(text.data(), text.size());
}

inline std::vector<char> QORTestCompress(const std::string& bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<char> out(size);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), 9) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

// The fields of the compressed stream, each as the bytes it occupies, in stream order: with the
// version block the fallback length, its compressed size, the fallback data, the version; then the
// length, the compressed length and the data.
struct QORTestCompressedField {
  std::string name;
  std::vector<char> bytes;
};

inline std::vector<char> QORTestIntBytes(std::int32_t value) {
  QORStreamer streamer;
  streamer.WriteInt(value);
  return {streamer.Bytes().begin(), streamer.Bytes().end()};
}

inline std::vector<QORTestCompressedField> QORTestCompressedFields(const std::string& xml, bool withBlock = true,
                                                                   std::int32_t version = 51700) {
  std::vector<QORTestCompressedField> fields;
  if (withBlock) {
    const std::string fallback =
        "<Kovad_Annotation Version=\"51700\" StreamVersion=\"1\"><AnnotationSet/></Kovad_Annotation>";
    const auto packed = QORTestCompress(fallback);
    fields.push_back({"fallback length", QORTestIntBytes(static_cast<std::int32_t>(fallback.size()))});
    fields.push_back({"fallback compressed size", QORTestIntBytes(static_cast<std::int32_t>(packed.size()))});
    fields.push_back({"fallback data", packed});
    fields.push_back({"version", QORTestIntBytes(version)});
  }
  const auto packed = QORTestCompress(xml);
  fields.push_back({"length", QORTestIntBytes(static_cast<std::int32_t>(xml.size()))});
  fields.push_back({"compressed length", QORTestIntBytes(static_cast<std::int32_t>(packed.size()))});
  fields.push_back({"data", packed});
  return fields;
}

inline std::vector<std::uint8_t> QORTestJoin(const std::vector<QORTestCompressedField>& fields) {
  std::vector<std::uint8_t> bytes;
  for (const auto& field : fields) bytes.insert(bytes.end(), field.bytes.begin(), field.bytes.end());
  return bytes;
}

// The compressed stream in the container's own streamer, at position 0.
inline void QORTestPutCompressedStream(QORQVRContainer& container, const std::string& xml, bool withBlock = true) {
  container.GetStreamer()->SetBytes(QORTestJoin(QORTestCompressedFields(xml, withBlock)));
}
