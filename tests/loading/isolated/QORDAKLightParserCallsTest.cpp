// How the loading calls the outside parser module and its unstream toolbox. A real parser module
// gives no meaning of ours to their arguments, so the loading must call them exactly as their
// contract says: the compressed stream is read and inflated by the toolbox (its three numbers
// handed on unchanged) and the parser gets the text with a null buffer and 0, 0, on every road.
//
// The four entry points are defined again here, so that every call of the module reaches these
// recording stand-ins, which hand each call on to the platform's own (found behind them with
// dlsym): that replaces them for the whole process, hence a binary of its own.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "QORDAKLightServicesTestAccess.h"
#include "QORTestLightObjects.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKEncodingUnStreamToolbox.h"
#include "lightparser/QORDAKLightParserUtil.h"

namespace {

struct ParserCall {
  bool plain = false;  // GenerateLightModel, else GenerateLightModelFromBase
  std::u16string text;
  QORBaseUnknown* base = nullptr;
  int flag = -1;
  const char* buffer = nullptr;
  int first = -1, second = -1;
};
struct ReadCall {
  QORStreamer* streamer = nullptr;
  std::size_t position = 0;
  HRESULT result = E_FAIL;
  const char* buffer = nullptr;
  int first = 0, second = 0, third = 0;
};
struct UnCompressCall {
  const char* buffer = nullptr;
  int first = 0, second = 0, third = 0;
  std::u16string text;
};

// What reached the stand-ins since the last Clear.
struct Recorded {
  std::vector<ParserCall> parser;
  std::vector<ReadCall> reads;
  std::vector<UnCompressCall> unCompressions;
  void Clear() {
    parser.clear();
    reads.clear();
    unCompressions.clear();
  }
};
Recorded& Calls() {
  static Recorded recorded;
  return recorded;
}

// The platform's own definition of a symbol that this binary defines again.
template <class Function>
Function Next(const char* symbol) {
  void* found = dlsym(RTLD_NEXT, symbol);
  EXPECT_NE(found, nullptr) << symbol;
  Function function = nullptr;
  static_assert(sizeof function == sizeof found);
  std::memcpy(&function, &found, sizeof function);
  return function;
}

}  // namespace

HRESULT QORDAKLightParserUtil::GenerateLightModel(const char* text, QORBaseUnknown* base, QORIDAKLightSet** set) {
  Calls().parser.push_back({true, text ? QORUnicodeString(text).Native() : u"", base, -1, nullptr, -1, -1});
  using Own = HRESULT (*)(QORDAKLightParserUtil*, const char*, QORBaseUnknown*, QORIDAKLightSet**);
  static const Own own =
      Next<Own>("_ZN21QORDAKLightParserUtil18GenerateLightModelEPKcP14QORBaseUnknownPP15QORIDAKLightSet");
  return own(this, text, base, set);
}

HRESULT QORDAKLightParserUtil::GenerateLightModelFromBase(QORUnicodeString& text, QORBaseUnknown* base,
                                                          QORIDAKLightSet*& set, unsigned char flag, char* buffer,
                                                          int length, int compressedLength) {
  Calls().parser.push_back({false, text.Native(), base, flag, buffer, length, compressedLength});
  using Own = HRESULT (*)(QORDAKLightParserUtil*, QORUnicodeString&, QORBaseUnknown*, QORIDAKLightSet*&, unsigned char,
                          char*, int, int);
  static const Own own = Next<Own>(
      "_ZN21QORDAKLightParserUtil26GenerateLightModelFromBaseER16QORUnicodeStringP14QORBaseUnknownRP15QORIDAKLightSet"
      "hPcii");
  return own(this, text, base, set, flag, buffer, length, compressedLength);
}

HRESULT QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(QORStreamer* streamer, char** buffer,
                                                                              int* length, int* compressedLength,
                                                                              int* version) {
  using Own = HRESULT (*)(QORStreamer*, char**, int*, int*, int*);
  static const Own own =
      Next<Own>("_ZN29QORDAKEncodingUnStreamToolbox38ReadCompressedStringBufferFromStreamerEP11QORStreamerPPcPiS4_S4_");
  ReadCall call;
  call.streamer = streamer;
  call.position = streamer ? streamer->GetPosition() : 0;
  call.result = own(streamer, buffer, length, compressedLength, version);
  if (SUCCEEDED(call.result)) {
    call.buffer = *buffer;
    call.first = *length;
    call.second = *compressedLength;
    call.third = *version;
  }
  Calls().reads.push_back(call);
  return call.result;
}

HRESULT QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(const char* buffer, int length,
                                                                              int compressedLength, int version,
                                                                              QORUnicodeString& text) {
  using Own = HRESULT (*)(const char*, int, int, int, QORUnicodeString&);
  static const Own own =
      Next<Own>("_ZN29QORDAKEncodingUnStreamToolbox38UnCompressStringStreamFromStringBufferEPKciiiR16QORUnicodeString");
  const HRESULT result = own(buffer, length, compressedLength, version, text);
  Calls().unCompressions.push_back(
      {buffer, length, compressedLength, version, SUCCEEDED(result) ? text.Native() : u""});
  return result;
}

namespace {

using Access = QORDAKLightServicesTestAccess;

constexpr const char* kDocumentName = "Part1.qvr";
// A version block whose version is not the container's, so that a number made up on the way shows.
constexpr std::int32_t kBlockVersion = 51733;

class QORParserCalls : public testing::Test {
 protected:
  void SetUp() override {
    document = QORTestNamedDocument(kDocumentName);
    ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
    instance = QORMake<QORTestInstance>();
    Calls().Clear();
  }
  void TearDown() override { instances.RemoveAll(); }

  // The compressed stream, behind a few bytes of the host, with the streamer standing at it.
  void StoreCompressed(std::uint32_t containerVersion) {
    auto container = QORTestAnnotationContainerOf(document.get(), containerVersion);
    std::vector<std::uint8_t> bytes = {9, 9, 9};
    const auto stream = QORTestJoin(QORTestCompressedFields(xml, true, kBlockVersion));
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    container->GetStreamer()->SetBytes(bytes);
    container->GetStreamer()->SetPosition(3);
    streamer = container->GetStreamer();
  }
  HRESULT LoadInstance() {
    instances.RemoveAll();
    names.RemoveAll();
    instances.Append(static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(instance.get())));
    names.Append(QORUnicodeString(kDocumentName));
    QORIDAKList* raw = list.get();
    return services.GetDAKLightModel(document, &raw, 1, &instances, &names);
  }
  QORBaseUnknown* InstanceBase() const { return static_cast<QORIProduct*>(instance.get()); }

  // The compressed road as its contract says: one read, its buffer and three numbers handed on
  // unchanged to the inflation, and its text to the parser with flag 0, a null buffer and 0, 0.
  void ExpectCompressedRoad(QORBaseUnknown* base, const char* label) {
    SCOPED_TRACE(label);
    const Recorded& calls = Calls();
    ASSERT_EQ(calls.reads.size(), 1u);
    const ReadCall& read = calls.reads[0];
    EXPECT_EQ(read.streamer, streamer);
    EXPECT_EQ(read.position, 3u);
    ASSERT_EQ(read.result, S_OK);
    EXPECT_EQ(read.third, kBlockVersion);
    ASSERT_EQ(calls.unCompressions.size(), 1u);
    const UnCompressCall& inflated = calls.unCompressions[0];
    EXPECT_EQ(inflated.buffer, read.buffer);
    EXPECT_EQ(inflated.first, read.first);
    EXPECT_EQ(inflated.second, read.second);
    EXPECT_EQ(inflated.third, read.third);
    EXPECT_TRUE(inflated.text == QORUnicodeString(xml).Native());
    ASSERT_EQ(calls.parser.size(), 1u);
    const ParserCall& parse = calls.parser[0];
    EXPECT_FALSE(parse.plain);
    EXPECT_TRUE(parse.text == inflated.text);
    EXPECT_EQ(parse.base, base);
    EXPECT_EQ(parse.flag, 0);
    EXPECT_EQ(parse.buffer, nullptr);
    EXPECT_EQ(parse.first, 0);
    EXPECT_EQ(parse.second, 0);
    // The streamer is put back where it stood.
    EXPECT_EQ(streamer->GetPosition(), 3u);
  }

  const std::string xml = QORTestLightModelText("compressed \xC3\xA9t\xC3\xA9");
  QORDAKLightServices services;
  QORLightweightDocument_var document;
  QORStreamer* streamer = nullptr;
  QORIDAKList_var list;
  QORTestInstance_var instance;
  QORRawCollPV instances;
  QORListValQORUnicodeString names;
  QORTestLogCapture log;
};

TEST_F(QORParserCalls, AnInstanceLoadsTheCompressedStreamThroughTheToolboxAndTheText) {
  StoreCompressed(51700);
  const QORTestCurrentEditor editor(true);
  for (const char* load : {"first load", "the same document again"}) {
    Calls().Clear();
    list->RemoveAll();
    ASSERT_EQ(LoadInstance(), S_OK);
    ASSERT_EQ(list->Count(), 1) << load;
    ExpectCompressedRoad(InstanceBase(), load);
  }
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORParserCalls, ADocumentWithoutRootProductLoadsTheCompressedStreamTheSameWay) {
  StoreCompressed(51600);
  const QORTestCurrentEditor editor(false);
  QORIDAKList* raw = list.get();
  ASSERT_EQ(services.GetDAKLightModel(document, &raw, 1, &instances, &names), S_OK);
  ASSERT_EQ(list->Count(), 1);
  ExpectCompressedRoad(nullptr, "document without root product");
}

TEST_F(QORParserCalls, AGivenStreamTextGoesToTheParserWithoutTheToolbox) {
  StoreCompressed(51700);
  QORBaseUnknown_var base(InstanceBase());
  const QORUnicodeString stream(QORTestLightModelText("given"));
  QORIDAKLightSet_var set;
  ASSERT_EQ(Access::GetLightSetFromQVRCont(services, base, document, nullptr, set.Out(), stream), S_OK);
  EXPECT_TRUE(Calls().reads.empty());
  EXPECT_TRUE(Calls().unCompressions.empty());
  ASSERT_EQ(Calls().parser.size(), 1u);
  const ParserCall& parse = Calls().parser[0];
  EXPECT_TRUE(parse.text == stream.Native());
  EXPECT_EQ(parse.flag, 0);
  EXPECT_EQ(parse.buffer, nullptr);
  EXPECT_EQ(parse.first, 0);
  EXPECT_EQ(parse.second, 0);
}

TEST_F(QORParserCalls, ThePlainStreamGoesToThePlainEntryAsItIsStored) {
  auto container = QORTestAnnotationContainerOf(document.get(), 51600);
  const std::string plain = QORTestLightModelText("plain");
  QORTestPutPlainStream(*container, plain);
  const QORTestCurrentEditor editor(true);
  ASSERT_EQ(LoadInstance(), S_OK);
  ASSERT_EQ(list->Count(), 1);
  EXPECT_TRUE(Calls().reads.empty());
  ASSERT_EQ(Calls().parser.size(), 1u);
  const ParserCall& parse = Calls().parser[0];
  EXPECT_TRUE(parse.plain);
  EXPECT_TRUE(parse.text == QORUnicodeString(plain).Native());
  EXPECT_EQ(parse.base, InstanceBase());
}

// Without annotation container, the reference product's stream: as a blob (flag 1) first, then as
// the XML itself (flag 0), each with a null buffer and 0, 0.
TEST_F(QORParserCalls, AStoredProductStreamIsTriedAsABlobThenAsText) {
  instance->reference = QORMake<QORTestInstance>();
  QORUnicodeString text(QORTestLightModelText("from the product"));
  instance->reference->SetStream(text);
  const QORTestCurrentEditor editor(true);
  ASSERT_EQ(LoadInstance(), S_OK);
  ASSERT_EQ(list->Count(), 1);
  ASSERT_EQ(Calls().parser.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const ParserCall& parse = Calls().parser[static_cast<std::size_t>(k)];
    EXPECT_EQ(parse.flag, 1 - k);
    EXPECT_TRUE(parse.text == text.Native());
    EXPECT_EQ(parse.buffer, nullptr);
    EXPECT_EQ(parse.first, 0);
    EXPECT_EQ(parse.second, 0);
  }
  EXPECT_TRUE(Calls().reads.empty());
  instance->reference = nullptr;
}

}  // namespace
