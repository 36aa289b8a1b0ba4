// Damaged stored streams: every truncation of a valid stream, a flipped byte in each field and
// lengths of -1, 0 and 2^31-1 give a failure and no set, on the way of a product instance and on
// that of a document without root product.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "QORDAKLightServicesTestAccess.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKList.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "objectmodeler/QORINavigateProvider.h"

namespace {

using Access = QORDAKLightServicesTestAccess;

// The document made in SetUp and the name list given to GetDAKLightModel share this name, so the
// instance is listed under the document it should load from.
constexpr const char* kDocumentName = "Part1.qvr";
constexpr std::int32_t kLengths[] = {-1, 0, INT_MAX};

class QORHostileStreams : public testing::Test {
 protected:
  void SetUp() override {
    // A value inherited from the shell would change which form of stream is expected; the
    // truncation test sets the variable itself for its second round.
    unsetenv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM");
    document = QORTestNamedDocument(kDocumentName);
    xml = QORTestLightModelText("stored");
  }

  // Loads the compressed stream of these bytes both ways; true when neither gave a set and both
  // failed.
  ::testing::AssertionResult CompressedFails(const std::vector<std::uint8_t>& bytes) {
    // The container's version picks the format: 51700 for the compressed stream here, 51500 for
    // the plain one in PlainFails.
    auto container = QORTestAnnotationContainerOf(document.get(), 51700);
    container->GetStreamer()->SetBytes(bytes);
    QORDAKLightServices services;
    QORIDAKList_var list;
    QORCreateQORIDAKList(list.Out());
    QORIDAKList* raw = list.get();
    const HRESULT own = Access::CreateDAKLightModel(services, document, &raw);
    // Either sign of a load is enough to stop here, so for a good stream the two later ways are
    // not tried.
    if (SUCCEEDED(own) || list->Count() != 0) return ::testing::AssertionFailure() << "document path loaded";
    QORUnicodeString text;
    const HRESULT read = Access::ReadStringStreamFromQVRCont(services, container.get(), text);
    // An empty stream is left out of this check, so a truncation to zero bytes is judged by the
    // two loads alone.
    if (!bytes.empty() && read != E_UNEXPECTED) return ::testing::AssertionFailure() << "stream read did not fail";
    return InstanceGetsNoSet(services);
  }

  // Loads the plain stream of these streamer bytes both ways.
  ::testing::AssertionResult PlainFails(const std::vector<std::uint8_t>& bytes) {
    auto container = QORTestAnnotationContainerOf(document.get(), 51500);
    // The plain stream lies in a child container, where the compressed one lies in the container
    // itself.
    container->CreateChildContainer(QORTestModelContainer)->GetStreamer()->SetBytes(bytes);
    QORDAKLightServices services;
    QORIDAKLightSet_var set;
    const HRESULT result = Access::GenerateWithNewParser(services, nullptr, document, container.get(), set.Out());
    // HRESULT is signed with failures below zero, so S_FALSE would count as a load too, and a
    // failure that still hands out a set is caught as well.
    if (result >= 0 || set) return ::testing::AssertionFailure() << "the reader gave " << result;
    return InstanceGetsNoSet(services);
  }

  // An instance of the document in a product structure gets no set and stays in the lists.
  ::testing::AssertionResult InstanceGetsNoSet(QORDAKLightServices& services) {
    const QORTestCurrentEditor editor(true);
    QORIDAKList_var list;
    QORCreateQORIDAKList(list.Out());
    QORIDAKList* raw = list.get();
    auto instance = QORMake<QORTestInstance>();
    QORRawCollPV instances;
    // The list holds untyped pointers, so the address put in must be that of the QORBaseUnknown
    // base; going through QORIProduct first settles which one.
    instances.Append(static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(instance.get())));
    QORListValQORUnicodeString names;
    names.Append(QORUnicodeString(kDocumentName));
    if (services.GetDAKLightModel(document, &raw, 1, &instances, &names) != S_OK)
      return ::testing::AssertionFailure() << "the load failed as a whole";
    // An instance that gets its set is taken out of the list, so a size still at 1 shows that this
    // one was passed over.
    if (list->Count() != 0 || instances.Size() != 1) return ::testing::AssertionFailure() << "an instance got a set";
    if (editor.ProviderCount(IID_QORINavigateProvider) != 0) return ::testing::AssertionFailure() << "providers left";
    return ::testing::AssertionSuccess();
  }

  // Gives the stream as the streamer writes it; the tests below count on a four-byte length in
  // front of the text.
  static std::vector<std::uint8_t> PlainBytes(const std::string& text) {
    QORStreamer streamer;
    streamer.WriteString(text.data(), text.size());
    return streamer.Bytes();
  }

  QORLightweightDocument_var document;
  std::string xml;
  QORTestLogCapture log;
};

TEST_F(QORHostileStreams, TheValidStreamsLoad) {
  // The streams the damaged ones are made of are good.
  EXPECT_FALSE(CompressedFails(QORTestJoin(QORTestCompressedFields(xml))));
  EXPECT_FALSE(PlainFails(PlainBytes(xml)));
}

TEST_F(QORHostileStreams, EveryTruncationOfTheCompressedStreamFails) {
  for (bool withBlock : {true, false}) {
    // The variable and the block change together: it is set to 1 for the round whose stream is
    // written without the block.
    const QORTestEnvironmentVariable block("QOR_KOV_OLD_DOM_STREAM_UNSTREAM", withBlock ? nullptr : "1");
    const auto bytes = QORTestJoin(QORTestCompressedFields(xml, withBlock));
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      log.Clear();
      EXPECT_TRUE(CompressedFails({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)}))
          << n << " of " << bytes.size() << (withBlock ? " with block" : "");
      if (n > 0) {
        EXPECT_TRUE(log.Reported("BOOL IS FALSE")) << n;
      }
    }
  }
}

TEST_F(QORHostileStreams, AFlippedByteInAnyFieldOfTheCompressedStreamFails) {
  const auto fields = QORTestCompressedFields(xml);
  std::size_t offset = 0;
  for (const auto& field : fields) {
    for (std::size_t k = 0; k < field.bytes.size(); ++k) {
      auto bytes = QORTestJoin(fields);
      // Flipping all eight bits makes sure the byte changes whatever its value: 0x00 becomes 0xFF.
      // The offset is the sum of the earlier fields' sizes, and the stream is joined anew for each
      // byte so that damage does not add up.
      bytes[offset + k] ^= 0xFF;
      if (field.name == "version") {
        // The block's version is handed on, not checked: the light model still reads whole.
        EXPECT_FALSE(CompressedFails(bytes)) << field.name << " byte " << k;
      } else {
        EXPECT_TRUE(CompressedFails(bytes)) << field.name << " byte " << k;
      }
    }
    offset += field.bytes.size();
  }
}

TEST_F(QORHostileStreams, LyingLengthsInTheCompressedStreamFail) {
  for (const char* name : {"fallback length", "fallback compressed size", "length", "compressed length"}) {
    for (std::int32_t value : kLengths) {
      auto fields = QORTestCompressedFields(xml);
      // A name that matched no field would leave the stream whole; it would then load and the
      // expectation fail, so a misspelt name shows.
      for (auto& field : fields)
        if (field.name == name) field.bytes = QORTestIntBytes(value);
      EXPECT_TRUE(CompressedFails(QORTestJoin(fields))) << name << " = " << value;
    }
  }
}

TEST_F(QORHostileStreams, EveryTruncationOfThePlainStreamFails) {
  const auto bytes = PlainBytes(xml);
  // Cuts below 4 fall inside the length; later ones leave a length larger than the text behind it.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_TRUE(PlainFails({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)})) << n;
  // And every shorter text, stored whole.
  for (std::size_t n = 0; n < xml.size(); ++n) EXPECT_TRUE(PlainFails(PlainBytes(xml.substr(0, n)))) << n;
}

TEST_F(QORHostileStreams, AFlippedByteInThePlainStreamFails) {
  const auto good = PlainBytes(xml);
  for (std::size_t k = 0; k < good.size(); ++k) {
    auto bytes = good;
    bytes[k] ^= 0xFF;
    EXPECT_TRUE(PlainFails(bytes)) << (k < 4 ? "length" : "text") << " byte " << k;
  }
}

TEST_F(QORHostileStreams, LyingLengthsInThePlainStreamFail) {
  for (std::int32_t value : kLengths) {
    // Built by hand, as WriteString would store the true length. The whole text still follows, so
    // the length is the one thing wrong.
    auto bytes = QORTestIntBytes(value);
    std::vector<std::uint8_t> stream(bytes.begin(), bytes.end());
    stream.insert(stream.end(), xml.begin(), xml.end());
    EXPECT_TRUE(PlainFails(stream)) << value;
  }
}

}  // namespace
