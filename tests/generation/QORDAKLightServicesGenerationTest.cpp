// The generation driver: the document in its three output forms, checked with Xerces-C, coreutils'
// base64 and zlib's uncompress; the display switches; the merge; the failures; and the full model
// left as it was after every generation.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORTestCoreutils.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"
#include "framework/QORCodePage.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "ttrs/QORITTRSVersionningServices.h"
#include "xml/QORLightXmlElement.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

std::string Utf8(const QORUnicodeString& text) { return text.ConvertToUTF8(); }
std::string U8(const std::u16string& text) { return QORUnicodeString(text).ConvertToUTF8(); }

// The services hand compressed bytes out through a raw char pointer, and the tests release it with
// free rather than delete; every unique_ptr that takes such a buffer must name this deleter. Forms
// that give no buffer leave the pointer null.
struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};

// Keeps an environment variable set for the life of the object.
class ScopedEnv {
 public:
  // The last argument of setenv makes it replace a value already there. Only the pointer to the
  // name is kept, so the name must outlive the object; the callers pass string literals.
  ScopedEnv(const char* name, const std::string& value) : m_name(name) { setenv(name, value.c_str(), 1); }
  // The variable is removed, not put back to an earlier value. Everything generated after the end
  // of the scope runs as if it had never been set.
  ~ScopedEnv() { unsetenv(m_name); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* m_name;
};

// What one generation call handed out. The starting values are ones a successful call does not
// write, -1 for the numbers and "untouched" for the text, so a test can tell an output that was
// left alone from one that was filled.
struct Generated {
  HRESULT result = E_FAIL;
  int version = -1;
  QORUnicodeString text = u"untouched";
  std::unique_ptr<char, FreeBuffer> buffer;
  int length = -1;
  int compressedLength = -1;
};

// Runs one generation on the given services object, so that a test can make several calls on the
// same one and look at the model between them.
Generated Generate(QORDAKLightServices& services, QORIDAKList* sets, QORDAKXMLMode mode) {
  Generated out;
  char* raw = nullptr;
  out.result =
      services.GenerateXmlKOVLightModel(sets, mode, out.version, out.text, &raw, &out.length, &out.compressedLength);
  // The raw pointer gets its owner right after the call, so an ASSERT that leaves the test early
  // does not leak the buffer.
  out.buffer.reset(raw);
  return out;
}

// Uses a services object of its own that is gone when the result comes back; the text and buffer
// in the result do not depend on it.
Generated Generate(QORIDAKList* sets, QORDAKXMLMode mode) {
  QORDAKLightServices services;
  return Generate(services, sets, mode);
}

// Checks with EXPECT because a gtest ASSERT needs a function that returns void. After a parse
// error the test goes on with whatever the root holds, and the parser's message is in the failure.
QORTestXmlNode Parse(const std::string& bytes) {
  QORTestXmlNode root;
  std::string error;
  EXPECT_TRUE(QORTestParseXml(bytes, &root, &error)) << error;
  return root;
}

std::vector<std::string> ChildNames(const QORTestXmlNode& node) {
  std::vector<std::string> names;
  for (const auto& child : node.children) names.push_back(U8(child.name));
  return names;
}

std::string Attribute(const QORTestXmlNode& node, const char16_t* name) {
  const std::u16string* value = node.Attribute(name);
  return value ? U8(*value) : "<none>";
}

// The order matters: the tests compare the root's child names with this list as a sequence, and
// SectionSizes answers in the same order.
const std::vector<std::string> kSections = {"RootDAKs", "RootViews", "RootTTRSs", "RootRefs",
                                            "RootCGs",  "RootCaps",  "RootFakes"};

// The Size of each section, in document order.
std::vector<std::string> SectionSizes(const QORTestXmlNode& root) {
  std::vector<std::string> sizes;
  for (const std::string& section : kSections) {
    const QORTestXmlNode* node = root.Child(QORUnicodeString(section.c_str()).Native());
    // A missing section still takes its place in the result, so the sizes after it do not shift
    // and a mismatch shows which section is absent.
    sizes.push_back(node ? Attribute(*node, u"Size") : "<missing>");
  }
  return sizes;
}

// The thumbnail texts of the display switches under RootFakes.
std::vector<std::string> SwitchThumbnails(const QORTestXmlNode& root) {
  std::vector<std::string> texts;
  const QORTestXmlNode* fakes = root.Child(u"RootFakes");
  if (!fakes) return texts;
  for (const auto& fake : fakes->children) {
    const QORTestXmlNode* thumbnail = fake.Child(u"Thumbnail");
    const QORTestXmlNode* buf = thumbnail ? thumbnail->Child(u"Buf") : nullptr;
    texts.push_back(buf ? U8(buf->text) : "<no Buf>");
  }
  return texts;
}

// Builds the expected thumbnail text from literal bytes with the project's own encoder. These
// comparisons therefore show which bytes were written; the encoding itself is checked elsewhere
// through coreutils.
std::string Base64(std::initializer_list<unsigned char> bytes) {
  const std::vector<unsigned char> data(bytes);
  return QORCodePage::EncodeBase64(data.data(), data.size());
}

// gtest constructs the fixture anew for each test, so failures armed on the model's objects and
// layers set on them do not reach the next test. Component registrations, the versioning switch
// and environment variables lie outside it and have to be restored by the test that changes them.
class QORGenerationDriver : public testing::Test {
 protected:
  QORTestGenerationModel model;
};

TEST_F(QORGenerationDriver, TheThreeFormsHoldOneDocumentWithItsSetsAndSevenSections) {
  QORIDAKList_var sets = model.BothSets();
  const std::string before = model.Describe();
  // One services object for the three calls: the model must be whole while it still lives.
  QORDAKLightServices services;

  Generated plain = Generate(services, sets, QORDAKXMLPlain);
  ASSERT_EQ(plain.result, S_OK);
  EXPECT_EQ(plain.version, QOR_LIGHT_MODEL_CURRENT_VERSION);
  EXPECT_EQ(plain.buffer, nullptr);
  EXPECT_EQ(plain.length, -1);
  EXPECT_EQ(model.Describe(), before);

  // These UTF-8 bytes are the reference for the rest of the test: the other two forms must decode
  // or inflate to exactly them.
  const std::string document = Utf8(plain.text);
  const QORTestXmlNode root = Parse(document);
  EXPECT_EQ(U8(root.name), "Kovad_Annotation");
  EXPECT_EQ(Attribute(root, u"Version"), std::to_string(QOR_LIGHT_MODEL_CURRENT_VERSION));
  EXPECT_EQ(Attribute(root, u"StreamVersion"), "1");
  // The sets come first, one AnnotationSet element each directly under the root, and the seven
  // sections follow them.
  std::vector<std::string> expected = {"AnnotationSet", "AnnotationSet"};
  expected.insert(expected.end(), kSections.begin(), kSections.end());
  EXPECT_EQ(ChildNames(root), expected);
  // Annotations: tolerance, bare, framed (with text in its bag) of set 1 and one of set 2; the
  // reference frame and the type-33 datum go to RootRefs; geometry 3 has no 3D visualisation.
  EXPECT_EQ(SectionSizes(root), (std::vector<std::string>{"4", "2", "2", "2", "2", "2", "3"}));

  // The display switches of the first set, in their order, with its thumbnails of kinds 2, 3, 4.
  const QORTestXmlNode* fakes = root.Child(u"RootFakes");
  ASSERT_NE(fakes, nullptr);
  // This has to be fatal, because the loop below indexes three children and reads through the
  // pointers found under them.
  ASSERT_EQ(ChildNames(*fakes), (std::vector<std::string>{"DAKFake", "DAKFake", "DAKFake"}));
  const char* names[] = {"Hide All", "Show Annotations", "Show All"};
  // k counts from 0 while Id and Type count from 1: k = 0 is "Hide All" with Id "1" and Type "1",
  // and k = 2 is "Show All" with "3" for both.
  for (int k = 0; k < 3; ++k) {
    const QORTestXmlNode& fake = fakes->children[static_cast<std::size_t>(k)];
    EXPECT_EQ(Attribute(*fake.Child(u"DAKId"), u"Name"), names[k]);
    EXPECT_EQ(Attribute(*fake.Child(u"DAKLoc"), u"Id"), std::to_string(k + 1));
    EXPECT_EQ(Attribute(*fake.Child(u"Thumbnail"), u"Type"), std::to_string(k + 1));
  }
  EXPECT_EQ(SwitchThumbnails(root), (std::vector<std::string>{Base64({1, 2, 3}), Base64({4, 5, 6, 7}), Base64({8})}));

  // Base64: coreutils decodes it to the plain document.
  Generated encoded = Generate(services, sets, QORDAKXMLBase64);
  ASSERT_EQ(encoded.result, S_OK);
  EXPECT_EQ(encoded.buffer, nullptr);
  const std::string base64 = Utf8(encoded.text);
  // Every started group of three bytes gives four characters, so 10 bytes give 4 * (12 / 3) = 16.
  // The exact size also rules out line breaks and an encoded terminator.
  EXPECT_EQ(base64.size(), 4 * ((document.size() + 2) / 3));
  std::string decoded;
  ASSERT_TRUE(QORTestBase64Decode(base64, &decoded));
  EXPECT_EQ(decoded, document);
  EXPECT_EQ(model.Describe(), before);

  // Compressed: zlib's own uncompress gives the plain document's UTF-8 bytes; the text is untouched.
  Generated compressed = Generate(services, sets, QORDAKXMLCompressed);
  ASSERT_EQ(compressed.result, S_OK);
  EXPECT_EQ(Utf8(compressed.text), "untouched");
  // The length is the size before compression, in UTF-8 bytes and not in characters. It must be
  // handed out beside the buffer, because uncompress has to be told how much room the result
  // needs.
  EXPECT_EQ(compressed.length, static_cast<int>(document.size()));
  EXPECT_GT(compressed.compressedLength, 0);
  EXPECT_LT(compressed.compressedLength, compressed.length);
  std::string inflated;
  ASSERT_TRUE(QORTestUncompress(compressed.buffer.get(), compressed.compressedLength, compressed.length, &inflated));
  EXPECT_EQ(inflated, document);
  EXPECT_EQ(model.Describe(), before);
}

// Mode 0 compresses the writer's UTF-8 bytes as they come (no UTF-16 text and 4-bytes-a-character
// buffer in between, a departure from the generation's own road): the stored bytes are exactly
// those of zlib's compress2 at level 9 over the plain document, and those of that road.
TEST_F(QORGenerationDriver, ModeZeroStoresExactlyCompress2AtLevelNineOfThePlainDocument) {
  QORIDAKList_var sets = model.BothSets();
  // The two documents come from separate calls, so the byte comparison below also relies on the
  // same model giving the same document each time.
  const Generated plain = Generate(sets, QORDAKXMLPlain);
  const Generated compressed = Generate(sets, QORDAKXMLCompressed);
  ASSERT_EQ(plain.result, S_OK);
  ASSERT_EQ(compressed.result, S_OK);
  const std::string document = Utf8(plain.text);
  // compressBound gives the largest size the result can have. compress2 reads size as the room
  // available and writes back the bytes it used, which is why expected is cut to size afterwards.
  uLongf size = compressBound(static_cast<uLong>(document.size()));
  std::string expected(size, '\0');
  ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(expected.data()), &size, reinterpret_cast<const Bytef*>(document.data()),
                      static_cast<uLong>(document.size()), 9),
            Z_OK);
  expected.resize(size);
  EXPECT_EQ(compressed.length, static_cast<int>(document.size()));
  // Fatal, because the next comparison reads expected.size() bytes from the buffer and would run
  // past its end if the buffer were shorter.
  ASSERT_EQ(compressed.compressedLength, static_cast<int>(expected.size()));
  // The string is built with an explicit length since compressed data may hold zero bytes, at
  // which a plain C string would stop.
  EXPECT_EQ(std::string(compressed.buffer.get(), expected.size()), expected);
  char* raw = nullptr;
  int length = 0, compressedLength = 0;
  // The second comparison starts from the UTF-16 text of the plain form and compresses it at the
  // same level through the toolbox; length and bytes must match those of the generation.
  ASSERT_EQ(
      QORDAKEncodingStreamToolbox::CompressStringStreamToStringBuffer(plain.text, 9, &raw, &length, &compressedLength),
      S_OK);
  const std::unique_ptr<char, FreeBuffer> road(raw);
  EXPECT_EQ(length, compressed.length);
  EXPECT_EQ(std::string(road.get(), static_cast<std::size_t>(compressedLength)), expected);
}

TEST_F(QORGenerationDriver, TheMergeWritesTheSecondSetFirst) {
  QORDAKLightServices services;
  int version = 0;
  QORUnicodeString text;
  const std::string before = model.Describe();
  // Plain mode hands out text alone, so the buffer and both lengths may be passed as null here.
  ASSERT_EQ(services.MergeAndGenerateXmlKOVLightModel(model.set1, model.set2, QORDAKXMLPlain, version, text, nullptr,
                                                      nullptr, nullptr),
            S_OK);
  const QORTestXmlNode root = Parse(Utf8(text));
  EXPECT_EQ(ChildNames(root).front(), "AnnotationSet");
  // The second set leads: its thumbnails are the display switches'.
  EXPECT_EQ(SwitchThumbnails(root), (std::vector<std::string>{Base64({0xF0}), Base64({0xF1}), Base64({0xF2})}));
  EXPECT_EQ(model.Describe(), before);

  // A null set on either side makes the merge answer E_FAIL. This differs from the driver itself,
  // which answers E_UNEXPECTED for a null list.
  EXPECT_EQ(services.MergeAndGenerateXmlKOVLightModel(nullptr, model.set2, QORDAKXMLPlain, version, text, nullptr,
                                                      nullptr, nullptr),
            E_FAIL);
  EXPECT_EQ(services.MergeAndGenerateXmlKOVLightModel(model.set1, nullptr, QORDAKXMLPlain, version, text, nullptr,
                                                      nullptr, nullptr),
            E_FAIL);
}

TEST_F(QORGenerationDriver, AnEmptyListGivesEmptySectionsAndNoSwitch) {
  QORIDAKList_var none = QORTestGenerationModel::ListOf({});
  Generated plain = Generate(none, QORDAKXMLPlain);
  ASSERT_EQ(plain.result, S_OK);
  const QORTestXmlNode root = Parse(Utf8(plain.text));
  EXPECT_EQ(ChildNames(root), kSections);
  // RootFakes has Size "3" even though the section is empty, as the next check shows. Its Size
  // cannot be taken for the number of its children.
  EXPECT_EQ(SectionSizes(root), (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "3"}));
  EXPECT_TRUE(root.Child(u"RootFakes")->children.empty());
}

TEST_F(QORGenerationDriver, AFirstSetWithoutThumbnailsStillGetsItsThreeSwitches) {
  // One set answers no thumbnail of its own; on the other each thumbnail read fails.
  auto bareSet = QORMake<QORFullAnnotationSet>();
  model.set1->FailOperation("GetThumbnail");
  // Each of the two takes the first place in turn, and the outcome must be the same: a thumbnail
  // that is absent and one that cannot be read both end as an empty text.
  for (QORFullAnnotationSet* first : {bareSet.get(), model.set1.get()}) {
    // The second set does have thumbnails, so the empty texts also show that the switches do not
    // fall back on it when the first set gives none.
    QORIDAKList_var sets = QORTestGenerationModel::ListOf({first, model.set2});
    Generated plain = Generate(sets, QORDAKXMLPlain);
    ASSERT_EQ(plain.result, S_OK);
    EXPECT_EQ(SwitchThumbnails(Parse(Utf8(plain.text))), (std::vector<std::string>{"", "", ""}));
  }
}

TEST_F(QORGenerationDriver, UnreadableRepresentationsAndThumbnailsLeaveTheModelAsItWas) {
  // The objects are of different classes, so the list is given their common failure-switch base as
  // its element type; it could not be deduced from the mixed pointers.
  for (QORLightFailureSwitch* object :
       std::initializer_list<QORLightFailureSwitch*>{model.tolerance, model.framed, model.text, model.view1,
                                                     model.sketch, model.capture1, model.geometry1, model.second})
    object->FailOperation("GetRep");
  model.set1->FailOperation("GetThumbnail");
  QORIDAKList_var sets = model.BothSets();
  // The snapshot is taken after the failures are armed, so both descriptions are made under the
  // same conditions.
  const std::string before = model.Describe();
  QORDAKLightServices services;
  for (QORDAKXMLMode mode : {QORDAKXMLPlain, QORDAKXMLBase64, QORDAKXMLCompressed}) {
    // An unreadable representation or thumbnail does not fail the generation: each form still
    // answers S_OK. One services object serves all three calls, so anything left over from one
    // would meet the next.
    Generated out = Generate(services, sets, mode);
    EXPECT_EQ(out.result, S_OK) << mode;
    EXPECT_EQ(model.Describe(), before) << mode;
  }
  // The objects are still gathered, each with its place.
  Generated plain = Generate(sets, QORDAKXMLPlain);
  EXPECT_EQ(SectionSizes(Parse(Utf8(plain.text))), (std::vector<std::string>{"4", "2", "2", "2", "2", "2", "3"}));
}

TEST_F(QORGenerationDriver, FailuresReportAndLeaveNothingBehind) {
  QORIDAKList_var sets = model.BothSets();
  const std::string before = model.Describe();
  // One way to make the generation fail. arrange sets up the condition just before the call and
  // undo takes it away right after; the first two cases need neither, as the fault lies in the
  // arguments.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> undo;
    QORIDAKList* list;
    QORDAKXMLMode mode;
    HRESULT expected;
  };
  // Registering null under a component number takes that component away. The registry does not
  // belong to the services object or the model, so undo registers the full set again, or the later
  // cases would fail for the wrong reason.
  const Case cases[] = {
      {"null set list", [] {}, [] {}, nullptr, QORDAKXMLPlain, E_UNEXPECTED},
      // A departure: an unknown mode would produce nothing and still answer success; it is
      // refused and reported instead, as a generation that cannot hand out what it was asked for.
      {"unknown mode", [] {}, [] {}, sets, static_cast<QORDAKXMLMode>(3), E_INVALIDARG},
      {"no annotation services",
       [] { QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKAnnotationServicesComponent, nullptr); },
       [] { QORRegisterFullModelComponents(); }, sets, QORDAKXMLPlain, E_FAIL},
      {"no geometry services",
       [] { QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeometryServicesComponent, nullptr); },
       [] { QORRegisterFullModelComponents(); }, sets, QORDAKXMLCompressed, E_FAIL},
  };
  QORDAKLightServices services;
  for (const Case& c : cases) {
    // A new capture for each case keeps a report from an earlier case from satisfying the check
    // that this one reported something.
    QORTestLogCapture log;
    c.arrange();
    Generated out = Generate(services, c.list, c.mode);
    // The components are restored before anything is checked, so the model is described with its
    // services in place.
    c.undo();
    EXPECT_EQ(out.result, c.expected) << c.what;
    EXPECT_FALSE(log.Reports().empty()) << c.what;
    // A failed call must leave the caller's text, buffer and length exactly as they were, with no
    // part of a document handed out.
    EXPECT_EQ(Utf8(out.text), "untouched") << c.what;
    EXPECT_EQ(out.buffer, nullptr) << c.what;
    EXPECT_EQ(out.length, -1) << c.what;
    EXPECT_EQ(model.Describe(), before) << c.what;
  }
}

// Without the TTRS versioning services the document is written all the same, with an empty
// `Version`, in every form; the caller's version is left as it was, and the parser reads the empty
// version as none.
TEST_F(QORGenerationDriver, WithoutVersioningServicesTheDocumentIsWrittenWithAnEmptyVersion) {
  QORIDAKList_var sets = model.BothSets();
  // This generation with the services present is the reference; the expected text is made from it
  // by emptying the version.
  const Generated with = Generate(sets, QORDAKXMLPlain);
  ASSERT_EQ(with.result, S_OK);
  SetTTRSVersionningServicesAvailable(false);
  Generated plain = Generate(sets, QORDAKXMLPlain);
  Generated compressed = Generate(sets, QORDAKXMLCompressed);
  // The switch is global, so it goes back on before the first ASSERT that follows; a fatal failure
  // in between would leave the later tests without the services.
  SetTTRSVersionningServicesAvailable(true);
  ASSERT_EQ(plain.result, S_OK);
  ASSERT_EQ(compressed.result, S_OK);
  EXPECT_EQ(plain.version, -1);
  EXPECT_EQ(compressed.version, -1);
  const QORTestXmlNode root = Parse(Utf8(plain.text));
  EXPECT_EQ(Attribute(root, u"Version"), "");
  EXPECT_EQ(Attribute(root, u"StreamVersion"), "1");
  // Only the version differs from a generation with the services.
  std::string expected = Utf8(with.text);
  const std::string stamp = "Version=\"" + std::to_string(QOR_LIGHT_MODEL_CURRENT_VERSION) + "\"";
  // Without this check a missing stamp would pass npos to replace, which throws instead of giving
  // a readable failure.
  ASSERT_NE(expected.find(stamp), std::string::npos);
  expected.replace(expected.find(stamp), stamp.size(), "Version=\"\"");
  EXPECT_EQ(Utf8(plain.text), expected);
  std::string inflated;
  ASSERT_TRUE(QORTestUncompress(compressed.buffer.get(), compressed.compressedLength, compressed.length, &inflated));
  EXPECT_EQ(inflated, expected);

  QORIDAKLightSet* raw = nullptr;
  // Reads the document back through the parser, to show that an empty version does not stop it
  // from loading.
  ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModelFromBase(plain.text, nullptr, raw, 0, nullptr, 0, 0), S_OK);
  // The raw result goes to its holder at once, so the ASSERTs below can leave the test without
  // losing it.
  const QORIDAKLightSet_var loaded = QORIDAKLightSet_var::Adopt(raw);
  ASSERT_TRUE(loaded);
  const QORLightRawList* annotations = nullptr;
  ASSERT_EQ(loaded->GetDAKList(&annotations), S_OK);
  // The four annotations match the Size of RootDAKs for the same two sets. A null list counts as 0
  // and fails here instead of crashing.
  EXPECT_EQ(annotations ? annotations->Count() : 0, 4);
}

TEST_F(QORGenerationDriver, TheDumpHoldsTheTextAndAFailingDumpFailsTheCall) {
  QORIDAKList_var sets = model.BothSets();
  // The process number in the name keeps test processes that run at the same time from writing to
  // one file.
  const std::filesystem::path file =
      std::filesystem::path(QOR_TEST_BINARY_DIR) / ("dump-" + std::to_string(::getpid()) + ".xml");
  Generated plain;
  {
    // The inner block ends the setting before the second generation, which has to run without a
    // dump for the comparison to mean anything. That is also why plain is declared outside it.
    ScopedEnv dump("QOR_KOV_DOM_STREAM_DUMP", file.string());
    plain = Generate(sets, QORDAKXMLPlain);
  }
  ASSERT_EQ(plain.result, S_OK);
  // Opened in binary so that the bytes are compared as they were written, with no translation of
  // line ends.
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(file);
  EXPECT_EQ(written, Utf8(plain.text));
  // Without the dump the plain text is written straight as wide text: the same text.
  const Generated straight = Generate(sets, QORDAKXMLPlain);
  ASSERT_EQ(straight.result, S_OK);
  EXPECT_TRUE(straight.text == plain.text);

  const std::string before = model.Describe();
  QORTestLogCapture log;
  // The dump path is now a directory, which cannot be opened as a file for writing, so the dump
  // fails.
  ScopedEnv dump("QOR_KOV_DOM_STREAM_DUMP", QOR_TEST_BINARY_DIR);
  QORDAKLightServices services;
  // The compressed form is used here, so the test also shows that the dump is not limited to plain
  // mode and that its failure keeps the buffer from being handed out.
  Generated failed = Generate(services, sets, QORDAKXMLCompressed);
  EXPECT_EQ(failed.result, E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  EXPECT_EQ(failed.buffer, nullptr);
  EXPECT_EQ(failed.length, -1);
  EXPECT_EQ(model.Describe(), before);
}

TEST_F(QORGenerationDriver, TheOldStreamCompressesTheNarrowTextAndCopiesTheBytesToTheText) {
  QORIDAKList_var sets = model.BothSets();
  // The reference document is generated before the variable is set, so it comes by the usual road;
  // the old stream must inflate to the same bytes.
  const std::string document = Utf8(Generate(sets, QORDAKXMLPlain).text);
  ScopedEnv old("QOR_KOV_OLD_DOM_STREAM_UNSTREAM", "1");
  Generated compressed = Generate(sets, QORDAKXMLCompressed);
  ASSERT_EQ(compressed.result, S_OK);
  EXPECT_EQ(compressed.length, static_cast<int>(document.size()));
  std::string inflated;
  ASSERT_TRUE(QORTestUncompress(compressed.buffer.get(), compressed.compressedLength, compressed.length, &inflated));
  EXPECT_EQ(inflated, document);
  // The text has one UTF-16 unit for each compressed byte. The check is fatal because the loop
  // uses this length to index both the text and the buffer.
  ASSERT_EQ(compressed.text.GetLengthInChar(), compressed.compressedLength);
  // Each byte is widened through unsigned char. Where char is signed, 0x9C would otherwise become
  // 0xFF9C instead of 0x009C.
  for (int k = 0; k < compressed.compressedLength; ++k)
    ASSERT_EQ(compressed.text[static_cast<std::size_t>(k)],
              static_cast<char16_t>(static_cast<unsigned char>(compressed.buffer.get()[k])));
}

// Departure: the gathering takes sets only, so the light model of one annotation would hold
// nothing of it; the blob says so with a failure instead of a document without the annotation.
TEST_F(QORGenerationDriver, TheBlobOfOneAnnotationIsRefusedSinceTheGatheringTakesSetsOnly) {
  QORTestLogCapture log;
  // The text and the version start at recognisable values, so the checks below show that a refused
  // call writes neither.
  QORUnicodeString blob = u"before";
  int version = 7;
  // The blob function is static and takes an object, not a list; the cast selects the interface
  // through which the annotation is passed.
  EXPECT_EQ(QORDAKLightServices::GetKOVLightModelBlob(static_cast<QORIDAKComponent*>(model.tolerance), blob, version),
            E_FAIL);
  EXPECT_EQ(blob, u"before");
  EXPECT_EQ(version, 7);
  EXPECT_TRUE(log.Reported("generation cannot gather"));

  // A null object and one that is not an annotation component are refused with the same code as a
  // single annotation.
  EXPECT_EQ(QORDAKLightServices::GetKOVLightModelBlob(nullptr, blob, version), E_FAIL);
  // An object that is no annotation component.
  EXPECT_EQ(QORDAKLightServices::GetKOVLightModelBlob(static_cast<QORITTRS*>(model.ttrs1.get()), blob, version),
            E_FAIL);
}

// A set is what the blob can carry: its Base64 document holds the set's annotations.
TEST_F(QORGenerationDriver, TheBlobOfAFullSetIsABase64DocumentOfItsAnnotations) {
  QORUnicodeString blob;
  int version = 0;
  ASSERT_EQ(QORDAKLightServices::GetKOVLightModelBlob(static_cast<QORIDAKComponent*>(model.set1.get()), blob, version),
            S_OK);
  EXPECT_EQ(version, QOR_LIGHT_MODEL_CURRENT_VERSION);
  std::string decoded;
  ASSERT_TRUE(QORTestBase64Decode(Utf8(blob), &decoded));
  const auto root = Parse(decoded);
  EXPECT_EQ(U8(root.name), "Kovad_Annotation");
  // The space after DAK matters: it matches the element of an annotation with its attributes, but
  // not names that merely begin that way, such as DAKId, DAKLoc or DAKFake.
  EXPECT_NE(decoded.find("<DAK "), std::string::npos);
}

TEST(QORGenerationFinalStream, EachFormAndItsFailures) {
  // The accented letter is one UTF-16 unit but two bytes in UTF-8, so this text has 8 units and 9
  // bytes. A length counted in characters would fail the check for the compressed form.
  const QORUnicodeString xml(u"<a>\u00e9</a>");
  const std::string bytes = xml.ConvertToUTF8();
  QORUnicodeString text = u"before";
  char* raw = nullptr;
  int length = -1;
  int compressed = -1;
  ASSERT_EQ(Access::GenerateFinalStream(xml, QORDAKXMLPlain, text, &raw, &length, &compressed), S_OK);
  EXPECT_EQ(text, xml);
  EXPECT_EQ(raw, nullptr);
  ASSERT_EQ(Access::GenerateFinalStream(xml, QORDAKXMLBase64, text, &raw, &length, &compressed), S_OK);
  EXPECT_EQ(Utf8(text), QORCodePage::EncodeBase64(bytes.data(), bytes.size()));
  ASSERT_EQ(Access::GenerateFinalStream(xml, QORDAKXMLCompressed, text, &raw, &length, &compressed), S_OK);
  // The buffer owns the memory from here on. The failing calls below are given the address of raw
  // again, but nothing is taken over from it.
  std::unique_ptr<char, FreeBuffer> buffer(raw);
  EXPECT_EQ(length, static_cast<int>(bytes.size()));
  std::string inflated;
  ASSERT_TRUE(QORTestUncompress(buffer.get(), compressed, length, &inflated));
  EXPECT_EQ(inflated, bytes);

  // The capture starts after the three successful calls, so the count at the end covers the
  // failures alone.
  QORTestLogCapture log;
  text = u"before";
  // An empty document is refused even in plain mode, where there would be nothing to encode or
  // compress.
  EXPECT_EQ(Access::GenerateFinalStream(QORUnicodeString(), QORDAKXMLPlain, text, &raw, &length, &compressed),
            E_UNEXPECTED);
  // A departure, as in the driver: an unknown mode is refused, not answered with success and nothing.
  EXPECT_EQ(Access::GenerateFinalStream(xml, static_cast<QORDAKXMLMode>(-1), text, &raw, &length, &compressed),
            E_UNEXPECTED);
  // The compressed form has no other place for its bytes, so a null buffer argument is a failure
  // here, while plain and Base64 accept it.
  EXPECT_EQ(Access::GenerateFinalStream(xml, QORDAKXMLCompressed, text, nullptr, &length, &compressed), E_UNEXPECTED);
  EXPECT_EQ(Utf8(text), "before");
  // One report each; the null buffer also has the compression's own.
  EXPECT_EQ(log.Reports().size(), 4u);
}

TEST(QORGenerationFinalStream, TheDocumentBytesGiveWhatItsTextGives) {
  // The two characters have different sizes in each encoding: the accented letter is 1 unit and 2
  // bytes, the other is a surrogate pair and 4 bytes. The text thus has 15 units and 18 bytes, and
  // mixing up the two counts would show.
  const QORUnicodeString xml(u"<a v=\"\u00e9\">\U0001F600</a>");
  const std::string bytes = xml.ConvertToUTF8();
  struct Case {
    const char* what;
    QORDAKXMLMode mode;
    bool oldStream;
  };
  const Case cases[] = {
      {"plain", QORDAKXMLPlain, false},
      {"base64", QORDAKXMLBase64, false},
      {"compressed", QORDAKXMLCompressed, false},
      {"old compressed stream", QORDAKXMLCompressed, true},
  };
  for (const Case& c : cases) {
    // The variable must be set for one case only, so its holder is created on demand and goes away
    // at the end of that turn of the loop.
    std::unique_ptr<ScopedEnv> old;
    if (c.oldStream) old = std::make_unique<ScopedEnv>("QOR_KOV_OLD_DOM_STREAM_UNSTREAM", "1");
    QORUnicodeString fromText = u"before";
    QORUnicodeString fromBytes = u"before";
    char* raw = nullptr;
    int length = -1;
    int compressed = -1;
    ASSERT_EQ(Access::GenerateFinalStream(xml, c.mode, fromText, &raw, &length, &compressed), S_OK) << c.what;
    const std::unique_ptr<char, FreeBuffer> textBuffer(raw);
    const int textLength = length;
    const int textCompressed = compressed;
    // The outputs go back to their starting values, so the second call cannot pass on results left
    // by the first.
    raw = nullptr;
    length = -1;
    compressed = -1;
    ASSERT_EQ(Access::GenerateFinalStreamFromBytes(bytes, c.mode, fromBytes, &raw, &length, &compressed), S_OK)
        << c.what;
    const std::unique_ptr<char, FreeBuffer> bytesBuffer(raw);
    EXPECT_EQ(fromBytes, fromText) << c.what;
    EXPECT_EQ(length, textLength) << c.what;
    EXPECT_EQ(compressed, textCompressed) << c.what;
    // Both roads must agree on whether there is a buffer at all. The check is fatal because the
    // comparison below reads from both.
    ASSERT_EQ(bytesBuffer == nullptr, textBuffer == nullptr) << c.what;
    if (bytesBuffer) {
      EXPECT_EQ(std::string(bytesBuffer.get(), static_cast<std::size_t>(compressed)),
                std::string(textBuffer.get(), static_cast<std::size_t>(textCompressed)))
          << c.what;
    }
  }
  QORTestLogCapture log;
  QORUnicodeString text = u"before";
  EXPECT_EQ(Access::GenerateFinalStreamFromBytes("", QORDAKXMLPlain, text, nullptr, nullptr, nullptr), E_UNEXPECTED);
  EXPECT_EQ(text, QORUnicodeString(u"before"));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST(QORGenerationFinalStream, Base64TextsHaveNoTerminatorInside) {
  // Lengths 1 to 6 cover every padding.
  for (int n = 1; n <= 6; ++n) {
    const QORUnicodeString xml(std::string(static_cast<std::size_t>(n), 'x'));
    QORUnicodeString text;
    ASSERT_EQ(Access::GenerateFinalStream(xml, QORDAKXMLBase64, text, nullptr, nullptr, nullptr), S_OK);
    // Three bytes give exactly 4 characters; a terminator encoded along with them would make four
    // bytes and so 8 characters. For n = 4 the result is 4 * (6 / 3) = 8.
    EXPECT_EQ(text.GetLengthInChar(), 4 * ((n + 2) / 3)) << n;
    EXPECT_EQ(text.Native().find(u'\0'), std::u16string::npos) << n;
  }
}

TEST_F(QORGenerationDriver, TheSizeOfRootDAKsCountsEveryGatheredPositionWithoutFilteredLayer) {
  // No filtered layer: null entries and annotations on any layer all count.
  ASSERT_EQ(QORDAKLightServices::GetFilteredLayer(), -1.0);
  model.tolerance->Answer(IID_QORIVisProperties);
  model.tolerance->SetLayer(5u);
  QORDAKLightServices services;
  QORRawCollPV annotations;
  // The collection holds base pointers, and going through QORIDAKComponent settles which base of
  // the annotation is stored.
  annotations.Append(static_cast<QORBaseUnknown*>(static_cast<QORIDAKComponent*>(model.tolerance)));
  annotations.Append(nullptr);
  QORLightXmlElement section(u"RootDAKs");
  EXPECT_EQ(Access::GenerateNewXMLAnnotationSize(services, annotations, section), S_OK);
  QORUnicodeString size;
  ASSERT_TRUE(section.GetAttributeValue(u"Size", size));
  // Two positions, one of them null, give "2": the Size counts entries in the collection and not
  // the annotations that can be written from it.
  EXPECT_EQ(Utf8(size), "2");
}

TEST_F(QORGenerationDriver, TheFakeWriterTakesTheSetThumbnails) {
  QORDAKLightServices services;
  QORLightXmlElement section(u"RootFakes");
  // A null set fails before anything is added, so the section stays empty and the next call starts
  // from nothing.
  EXPECT_EQ(Access::GenerateNewXMLFake(services, nullptr, section), E_FAIL);
  EXPECT_EQ(section.GetChildCount(), 0);
  EXPECT_EQ(Access::GenerateNewXMLFake(services, model.set2, section), S_OK);
  ASSERT_EQ(section.GetChildCount(), 3);
  // The path leads from the first switch to its third child, the thumbnail, and on to that child's
  // first element, which holds the encoded bytes. These are positions, so a change in the order of
  // the children breaks this line.
  QORUnicodeString buf = section.GetChild(0).GetChild(2).GetChild(0).GetValue();
  EXPECT_EQ(Utf8(buf), Base64({0xF0}));
}
}  // namespace
