// The readers of the current light-model streams: the plain stream of "QORDAKModelCont", the
// compressed stream of the annotation container, and the set made of a stream text.
#include <gtest/gtest.h>

#include <string>

#include "QORDAKLightServicesTestAccess.h"
#include "QORTestLightObjects.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"
#include "lightkernel/QORIDAKLightSet.h"

namespace {

using Access = QORDAKLightServicesTestAccess;

class QORStreamReaders : public testing::Test {
 protected:
  void SetUp() override {
    document = QORTestNamedDocument("Part1.qvr");
    container = QORTestAnnotationContainerOf(document.get(), 51700);
    instance = QORMake<QORTestInstance>();
  }

  // What the set stands for and where it came from.
  static QORBaseUnknown_var ProductOf(QORIDAKLightSet* set) {
    QORBaseUnknown_var product;
    set->GetProduct(product.Out());
    return product;
  }
  static QORBaseUnknown_var DocumentOf(QORIDAKLightSet* set) {
    QORBaseUnknown_var held;
    set->GetDocument(held.Out());
    return held;
  }
  QORIProductRep_var Representation() const { return QORIProductRep_var(static_cast<QORIProductRep*>(instance.get())); }
  QORBaseUnknown_var Base() const { return QORBaseUnknown_var(static_cast<QORIProduct*>(instance.get())); }

  QORDAKLightServices services;
  QORLightweightDocument_var document;
  std::unique_ptr<QORQVRContainer> container;
  QORTestInstance_var instance;
  QORTestLogCapture log;
};

TEST_F(QORStreamReaders, PlainStreamGivesTheSetWithItsDocumentAndProduct) {
  QORTestPutPlainStream(*container, QORTestLightModelText("plain"));
  // The reader starts at 0 wherever the streamer stands.
  QORStreamer* streamer = container->GetChildContainer(QORTestModelContainer)->GetStreamer();
  ASSERT_EQ(streamer->SetPosition(streamer->GetSize()), S_OK);
  QORIDAKLightSet_var set;
  EXPECT_EQ(Access::GenerateWithNewParser(services, Representation(), document, container.get(), set.Out()), S_OK);
  ASSERT_TRUE(set);
  EXPECT_EQ(QORTestNameOf(set), "plain");
  EXPECT_TRUE(DocumentOf(set).get() == static_cast<QORBaseUnknown*>(document.get()));
  EXPECT_TRUE(Base()->IsEqual(ProductOf(set)));
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORStreamReaders, PlainStreamWithoutRepresentationHasNoProduct) {
  QORTestPutPlainStream(*container, QORTestLightModelText("plain"));
  QORIDAKLightSet_var set;
  EXPECT_EQ(Access::GenerateWithNewParser(services, nullptr, document, container.get(), set.Out()), S_OK);
  ASSERT_TRUE(set);
  EXPECT_FALSE(ProductOf(set));
  EXPECT_TRUE(DocumentOf(set));
}

TEST_F(QORStreamReaders, PlainStreamMissingPiecesFailQuietlyWithoutReachingTheParser) {
  // Stale: nulled on every failure (a departure, see above).
  QORIDAKLightSet* set = reinterpret_cast<QORIDAKLightSet*>(this);
  EXPECT_EQ(Access::GenerateWithNewParser(services, Representation(), document, nullptr, &set), E_FAIL);
  EXPECT_EQ(set, nullptr);
  EXPECT_EQ(Access::GenerateWithNewParser(services, Representation(), document, container.get(), nullptr), E_FAIL);
  // No child container, then a child whose streamer is empty.
  EXPECT_EQ(Access::GenerateWithNewParser(services, Representation(), document, container.get(), &set), E_FAIL);
  container->CreateChildContainer(QORTestModelContainer);
  EXPECT_EQ(Access::GenerateWithNewParser(services, Representation(), document, container.get(), &set), E_FAIL);
  EXPECT_EQ(set, nullptr);
  // The representation is asked for its base only once there is a text to parse.
  EXPECT_EQ(instance->queries, 0);
  EXPECT_TRUE(log.Reports().empty());
}

// A departure, here and in the failures below: a failed reader hands back no set at all (the
// output is nulled first, and a set a failed parse left behind is released), where the readers
// would leave the output as the parser left it; a caller that looks only at the set pointer is
// never handed a half-built set.
TEST_F(QORStreamReaders, PlainStreamTheParserRefusesGivesItsFailureAndNoSet) {
  QORTestPutPlainStream(*container, "<Kovad_Annotation><Unknown/></Kovad_Annotation>");
  QORIDAKLightSet_var set;
  const HRESULT result =
      Access::GenerateWithNewParser(services, Representation(), document, container.get(), set.Out());
  EXPECT_LT(result, 0);
  EXPECT_FALSE(set);
}

TEST_F(QORStreamReaders, CompressedStreamTextIsReadAndTheStreamerPutBack) {
  // Something of the host before the stream: the read starts where the streamer stands.
  QORStreamer* streamer = container->GetStreamer();
  const std::string xml = QORTestLightModelText("compressed \xC3\xA9t\xC3\xA9");
  std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
  const auto stream = QORTestJoin(QORTestCompressedFields(xml));
  bytes.insert(bytes.end(), stream.begin(), stream.end());
  streamer->SetBytes(bytes);
  ASSERT_EQ(streamer->SetPosition(4), S_OK);
  QORUnicodeString text;
  EXPECT_EQ(Access::ReadStringStreamFromQVRCont(services, container.get(), text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), xml);
  EXPECT_EQ(streamer->GetPosition(), 4u);
  // And so a second read gives the same.
  QORUnicodeString again;
  EXPECT_EQ(Access::ReadStringStreamFromQVRCont(services, container.get(), again), S_OK);
  EXPECT_EQ(again, text);
}

TEST_F(QORStreamReaders, CompressedStreamWithoutVersionBlockWhileTheSettingSaysSo) {
  const QORTestEnvironmentVariable noBlock("QOR_KOV_OLD_DOM_STREAM_UNSTREAM", "1");
  QORTestPutCompressedStream(*container, QORTestLightModelText("bare"), false);
  QORUnicodeString text;
  EXPECT_EQ(Access::ReadStringStreamFromQVRCont(services, container.get(), text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), QORTestLightModelText("bare"));
}

TEST_F(QORStreamReaders, CompressedStreamReadFailures) {
  QORUnicodeString text(u"kept");
  EXPECT_EQ(Access::ReadStringStreamFromQVRCont(services, nullptr, text), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  // An empty streamer is no failure: the text stays as it was.
  EXPECT_EQ(Access::ReadStringStreamFromQVRCont(services, container.get(), text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), "kept");
  // A stream that uncompresses to an empty text.
  log.Clear();
  QORTestPutCompressedStream(*container, "");
  EXPECT_EQ(Access::ReadStringStreamFromQVRCont(services, container.get(), text), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  EXPECT_EQ(text.ConvertToUTF8(), "kept");
  EXPECT_EQ(container->GetStreamer()->GetPosition(), 0u);
}

TEST_F(QORStreamReaders, CompressedStreamOfEmptyTextGivesNoSet) {
  QORTestPutCompressedStream(*container, "");
  QORIDAKLightSet_var set;
  QORUnicodeString stream;
  EXPECT_EQ(Access::NewGenerateWithNewParser(services, Base(), document, container.get(), set.Out(), stream),
            E_UNEXPECTED);
  EXPECT_FALSE(set);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST_F(QORStreamReaders, AGivenStreamTextIsParsedInsteadOfTheContainer) {
  // The container's stream would fail: it is not read.
  container->GetStreamer()->SetBytes({0xFF, 0xFF, 0xFF, 0xFF});
  const QORUnicodeString stream(QORTestLightModelText("given"));
  QORBaseUnknown_var base = Base();
  QORIDAKLightSet_var set;
  EXPECT_EQ(Access::GetLightSetFromQVRCont(services, base, document, container.get(), set.Out(), stream), S_OK);
  ASSERT_TRUE(set);
  EXPECT_EQ(QORTestNameOf(set), "given");
  EXPECT_EQ(stream.ConvertToUTF8(), QORTestLightModelText("given"));
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORStreamReaders, AnEmptyStreamTextReadsTheContainerAndStaysEmpty) {
  QORTestPutCompressedStream(*container, QORTestLightModelText("stored"));
  QORUnicodeString stream;
  QORIDAKLightSet_var set;
  EXPECT_EQ(Access::NewGenerateWithNewParser(services, Base(), document, container.get(), set.Out(), stream), S_OK);
  ASSERT_TRUE(set);
  EXPECT_EQ(QORTestNameOf(set), "stored");
  EXPECT_TRUE(stream.IsEmpty());
  EXPECT_TRUE(Base()->IsEqual(ProductOf(set)));
  EXPECT_TRUE(DocumentOf(set).get() == static_cast<QORBaseUnknown*>(document.get()));
}

TEST_F(QORStreamReaders, ANullRepresentationStillParsesWithANullBase) {
  QORTestPutCompressedStream(*container, QORTestLightModelText("stored"));
  QORUnicodeString stream;
  QORIDAKLightSet_var set;
  EXPECT_EQ(Access::NewGenerateWithNewParser(services, nullptr, document, container.get(), set.Out(), stream), S_OK);
  ASSERT_TRUE(set);
  EXPECT_FALSE(ProductOf(set));
}

TEST_F(QORStreamReaders, SetFromStreamTextFailures) {
  QORBaseUnknown_var base = Base();
  // Stale: nulled on every failure (a departure, see above).
  QORIDAKLightSet* set = reinterpret_cast<QORIDAKLightSet*>(this);
  QORUnicodeString empty;
  EXPECT_EQ(Access::CreateLightSetFromStringStream(services, base, document, empty, &set), E_UNEXPECTED);
  EXPECT_EQ(set, nullptr);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));

  QORUnicodeString text(QORTestLightModelText("text"));
  log.Clear();
  EXPECT_EQ(Access::CreateLightSetFromStringStream(services, base, document, text, nullptr), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));

  // A representation that does not answer as an object.
  log.Clear();
  instance->refused.push_back(IID_QORBaseUnknown);
  EXPECT_EQ(Access::CreateLightSetFromStringStream(services, base, document, text, &set), E_UNEXPECTED);
  EXPECT_EQ(set, nullptr);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  instance->refused.clear();

  // A text the parser refuses.
  log.Clear();
  QORUnicodeString bad(u"<Kovad_Annotation><AnnotationSet>");
  EXPECT_EQ(Access::CreateLightSetFromStringStream(services, base, document, bad, &set), E_UNEXPECTED);
  EXPECT_EQ(set, nullptr);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST_F(QORStreamReaders, SetFromStreamTextKeepsTheDocumentGiven) {
  QORBaseUnknown_var none;
  QORUnicodeString text(QORTestLightModelText("text"));
  QORIDAKLightSet_var set;
  EXPECT_EQ(Access::CreateLightSetFromStringStream(services, none, document, text, set.Out()), S_OK);
  ASSERT_TRUE(set);
  EXPECT_TRUE(DocumentOf(set).get() == static_cast<QORBaseUnknown*>(document.get()));
  EXPECT_FALSE(ProductOf(set));
}

}  // namespace
