#pragma once
// The whole road of a stored light model: sets generated in the compressed form, the stream
// written with its version into the annotation container of a lightweight document saved to a
// file, and the file loaded for one instance of the document through GetDAKLightModel.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightServices.h"
#include "QORTestLoading.h"
#include "annotations/QORIDAKList.h"

// Generates the sets (mode 0) and saves the stream in a new lightweight document at `path`.
inline void QORTestGenerateAndSave(QORIDAKList* sets, const std::string& path) {
  struct FreeBuffer {
    void operator()(char* p) const noexcept { std::free(p); }
  };
  QORDAKLightServices services;
  int version = 0;
  QORUnicodeString text;
  char* buffer = nullptr;
  int length = 0;
  int compressedLength = 0;
  ASSERT_EQ(
      services.GenerateXmlKOVLightModel(sets, QORDAKXMLCompressed, version, text, &buffer, &length, &compressedLength),
      S_OK);
  const std::unique_ptr<char, FreeBuffer> held(buffer);
  ASSERT_GE(version, 51700);
  auto document = QORMake<QORLightweightDocument>();
  auto container = QORTestAnnotationContainerOf(document.get(), static_cast<std::uint32_t>(version));
  ASSERT_TRUE(container);
  ASSERT_EQ(QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(held.get(), length, compressedLength,
                                                                               version, container->GetStreamer()),
            S_OK);
  container.reset();
  ASSERT_EQ(document->SaveToFile(path), S_OK);
}

// Loads the light model of the file at `path` for one instance of the document, named
// `documentName`, in a product structure; `loaded` receives the list of light sets. `stream` is the
// text the instance's light-model handler holds (read when the document has no annotation
// container).
inline void QORTestLoadFromFile(const std::string& path, const char* documentName, QORIDAKList_var& loaded,
                                const QORUnicodeString& stream = QORUnicodeString()) {
  QORLightweightDocument_var document;
  ASSERT_EQ(QORLightweightDocument::LoadFromFile(path, document), S_OK);
  auto environment = QORMake<QORDocEnvironment>();
  environment->SetDocName(QORUnicodeString("id"), QORUnicodeString(documentName));
  document->SetDocId(QORMake<QORDocId>(QORUnicodeString("id")).get());
  document->SetDocEnvironment(environment.get());

  const QORTestCurrentEditor editor(true);
  auto instance = QORMake<QORTestInstance>();
  instance->stream = stream;
  QORRawCollPV instances;
  instances.Append(static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(instance.get())));
  QORListValQORUnicodeString names;
  names.Append(QORUnicodeString(documentName));
  ASSERT_EQ(QORCreateQORIDAKList(loaded.Out()), S_OK);
  QORIDAKList* raw = loaded.get();
  QORDAKLightServices services;
  ASSERT_EQ(services.GetDAKLightModel(document, &raw, 1, &instances, &names), S_OK);
  // The instance got its set: it is no longer among those left without one.
  EXPECT_EQ(instances.Size(), 0);
}
