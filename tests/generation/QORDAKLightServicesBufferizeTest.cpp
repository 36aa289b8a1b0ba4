// Representations and thumbnails as Base64 texts, checked with coreutils' base64 and our
// scene-graph reader; the gathering of hyperlinks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "QORDAKLightServicesTestAccess.h"
#include "QORTestCoreutils.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIKOVHyperlinksCompExtLinks.h"
#include "annotations/QORIKOVHyperlinksManager.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVThumbnail.h"
#include "framework/QORCodePage.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DLineRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR2DTo3DRep.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORReadSceneGraph.h"
#include "visualization/QORWriteSceneGraph.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

// Base64 uses ASCII characters only, so its UTF-8 form has one byte per character.
std::string Narrow(const QORUnicodeString& text) { return text.ConvertToUTF8(); }

// Builds four levels: a 3D bag, a placement of 2D content in space, a 2D bag and a custom
// representation with one text. Each level is handed over to the one above it, so the returned
// pointer owns the whole tree.
QORRep_ptr SampleRep() {
  auto custom = std::unique_ptr<QOR2DCustomRep, QORRepDestroyer>(new QOR2DCustomRep);
  // The first character lies outside ASCII, so the round trip also covers the encoding of texts.
  custom->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(u"\u00D8 12"), 0.5, 1.5, 2.0));
  auto bag2d = std::unique_ptr<QOR2DBagRep, QORRepDestroyer>(new QOR2DBagRep);
  // The child passes from its typed owner to the general QORRep_ptr that AddOwnedChild takes;
  // release gives up the first owner so that there is just one.
  QORRep_ptr child(custom.release());
  bag2d->AddOwnedChild(child);
  QORRep_ptr placed(new QOR2DTo3DRep(std::move(bag2d), {1, 2, 3}, {1, 0, 0}, {0, 0, 1}));
  auto bag = std::unique_ptr<QOR3DBagRep, QORRepDestroyer>(new QOR3DBagRep);
  bag->AddOwnedChild(placed);
  return QORRep_ptr(bag.release());
}

TEST(QORDAKLightBufferizeRep, TextDecodesToBytesThatReadBackToTheSameTree) {
  QORRep_ptr rep = SampleRep();
  // For 0 no release is passed at all, and the header then reads 0; for 9 the release goes in by
  // pointer and has to come back from the header.
  for (unsigned int release : {0u, 9u}) {
    QORUnicodeString text;
    unsigned int target = release;
    ASSERT_EQ(Access::BufferizeRep(rep.get(), text, release ? &target : nullptr), S_OK);
    std::string bytes;
    ASSERT_TRUE(QORTestBase64Decode(Narrow(text), &bytes));
    // Decoded bytes are counted in groups of three, rounded up, with four characters for each
    // group, so nothing may follow the encoded data.
    EXPECT_EQ(static_cast<std::size_t>(text.GetLengthInChar()), 4 * ((bytes.size() + 2) / 3));
    QORRep_ptr read;
    QORSceneGraphHeader header;
    ASSERT_EQ(QORReadSceneGraph(bytes.data(), bytes.size(), read, &header), S_OK);
    EXPECT_EQ(header.setting, 40u);
    EXPECT_EQ(header.release, release);
    // The tree read is the tree written: its own bytes are the same.
    char* again = nullptr;
    int size = 0;
    // Setting 40 and the release must match those of the first writing, or the bytes would differ
    // even for an equal tree. The buffer belongs to the caller, who gives it back with free.
    ASSERT_EQ(QORWriteTargetReleaseSceneGraph(read.get(), &again, &size, 40, release), S_OK);
    EXPECT_EQ(std::string(again, static_cast<std::size_t>(size)), bytes);
    std::free(again);
    // The root is cast as a reference, which throws if it is another class; the child is cast as a
    // pointer, which gives null and is caught by the next line.
    auto* placed = dynamic_cast<QOR2DTo3DRep*>(dynamic_cast<QOR3DBagRep&>(*read).GetChild(0));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetOrigin(), (QORMathPoint{1, 2, 3}));
  }
}

// A representation class declared only in this test, which the scene-graph writer cannot write; it
// brings about the failure checked below.
class ForeignRep : public QORRep {
  QOR_DECLARE_REP_CLASS(ForeignRep, QORRep)
};

TEST(QORDAKLightBufferizeRep, AWriterFailureIsReportedAndLeavesTheText) {
  QORTestLogCapture log;
  ForeignRep foreign;
  QORUnicodeString text(u"kept");
  EXPECT_EQ(Access::BufferizeRep(&foreign, text, nullptr), E_FAIL);
  EXPECT_TRUE(log.Reported("DAK Abend"));
  EXPECT_EQ(text, QORUnicodeString(u"kept"));
  // Cleared so that the second "DAK Abend" has to come from the call with the null representation.
  log.Clear();
  EXPECT_EQ(Access::BufferizeRep(nullptr, text, nullptr), E_FAIL);
  EXPECT_TRUE(log.Reported("DAK Abend"));
  EXPECT_EQ(text, QORUnicodeString(u"kept"));
}

TEST(QORDAKLightBufferizeThumbnail, TextsAreExactlyFourPerThreeBytesAndDecodeToTheBytes) {
  // The fixed seed gives the same bytes in each run, so a failure can be repeated.
  std::mt19937 random(12345);
  // 1 to 5 cover each remainder of a division by three on both sides of a full group. The long one
  // leaves remainder 1 and gives 4 * (100005 / 3) = 133340 characters.
  std::vector<std::size_t> lengths = {1, 2, 3, 4, 5, 100003};
  for (std::size_t n : lengths) {
    _SEQUENCE_octet octets;
    // The cast keeps the low eight bits of each random number, so zero bytes and values above 127
    // can occur as well.
    for (std::size_t i = 0; i < n; ++i) octets.bytes.push_back(static_cast<std::uint8_t>(random()));
    QORUnicodeString text;
    ASSERT_EQ(Access::BufferizeThumbnail(&octets, text), S_OK) << n;
    EXPECT_EQ(static_cast<std::size_t>(text.GetLengthInChar()), 4 * ((n + 2) / 3)) << n;
    // A terminator of the encoder's buffer must not end up inside the text, where a length check
    // alone would not name the cause.
    EXPECT_EQ(text.Native().find(u'\0'), std::u16string::npos) << n;
    std::string bytes;
    ASSERT_TRUE(QORTestBase64Decode(Narrow(text), &bytes)) << n;
    EXPECT_EQ(bytes, std::string(octets.bytes.begin(), octets.bytes.end())) << n;
  }
  // Three bytes give four characters, four give eight.
  _SEQUENCE_octet three{{'a', 'b', 'c'}}, four{{'a', 'b', 'c', 'd'}};
  QORUnicodeString t3, t4;
  Access::BufferizeThumbnail(&three, t3);
  Access::BufferizeThumbnail(&four, t4);
  EXPECT_EQ(Narrow(t3), "YWJj");
  EXPECT_EQ(Narrow(t4), "YWJjZA==");
}

TEST(QORDAKLightBufferizeThumbnail, AnEmptyOrMissingThumbnailGivesNoText) {
  _SEQUENCE_octet empty;
  QORUnicodeString text(u"kept");
  // The empty sequence is treated like a missing one: E_FAIL, with the text left as it was. The
  // encoder below, by contrast, accepts zero bytes.
  EXPECT_EQ(Access::BufferizeThumbnail(&empty, text), E_FAIL);
  EXPECT_EQ(Access::BufferizeThumbnail(nullptr, text), E_FAIL);
  EXPECT_EQ(text, QORUnicodeString(u"kept"));
  // Zero bytes encode to the empty text, which coreutils reads as no bytes.
  char* encoded = nullptr;
  ASSERT_EQ(QORCodePage::ConvertToBase64("", 0, &encoded), 0);
  ASSERT_NE(encoded, nullptr);
  const std::string zero(encoded);
  std::free(encoded);
  EXPECT_EQ(zero, "");
  // Starts out filled, so that the empty result shows the decoder really replaced it.
  std::string bytes = "x";
  EXPECT_TRUE(QORTestBase64Decode(zero, &bytes));
  EXPECT_TRUE(bytes.empty());
}

// An annotation object (or a set) with thumbnails per kind, some missing; and hyperlinks.
class PictureObject : public virtual QORIKOVSet,
                      public virtual QORIKOVThumbnail,
                      public virtual QORIKOVHyperlinksCompExtLinks,
                      public virtual QORIKOVHyperlinksManager {
 public:
  // The two flags are looked at first and can hide interfaces that the class does implement. What
  // is left goes to the four listed interfaces and, if none fits, to QORBaseUnknown. A refused
  // request sets the output to null.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (iid == IID_QORIKOVThumbnail && !answerThumbnails) return *out = nullptr, E_NOINTERFACE;
    if (iid == IID_QORIKOVHyperlinksCompExtLinks && !answerHyperlinks) return *out = nullptr, E_NOINTERFACE;
    if (iid == IID_QORIKOVHyperlinksManager && !answerHyperlinks) return *out = nullptr, E_NOINTERFACE;
    const HRESULT hr = QORAnswerInterfaces<PictureObject, QORIKOVSet, QORIKOVThumbnail, QORIKOVHyperlinksCompExtLinks,
                                           QORIKOVHyperlinksManager>(this, iid, out);
    return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
  }
  HRESULT GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) override {
    // The range is checked before the array is read. A kind with no picture fails just like a kind
    // out of range.
    if (kind < 1 || kind > 4 || pictures[kind].empty()) return E_FAIL;
    thumbnail.bytes.assign(pictures[kind].begin(), pictures[kind].end());
    return S_OK;
  }
  HRESULT GetHyperlinks(QOROmxList<HyperlinkCompExtLinks>& list) override {
    list.Append(std::make_unique<HyperlinkCompExtLinks>(HyperlinkCompExtLinks{u"a", u"b", 16}));
    return S_OK;
  }
  HRESULT GetHiddenText(QORUnicodeString& text) override {
    text = u"hidden";
    return S_OK;
  }

  bool answerThumbnails = true;
  bool answerHyperlinks = true;
  // Indexed by kind, 1 to 4, so entry 0 stays unused.
  std::string pictures[5];

 protected:
  // Protected, so that a test can neither make the object as a local variable nor delete it
  // directly; it is made through QORMake.
  ~PictureObject() override = default;
};

TEST(QORDAKLightBufferizeThumbnail, ObjectThumbnailIsKindOne) {
  auto object = QORMake<PictureObject>();
  object->pictures[1] = "one";
  // A second picture is there so that the result shows which kind was asked for: "b25l" is "one",
  // not "two".
  object->pictures[2] = "two";
  QORUnicodeString text;
  ASSERT_EQ(Access::BufferizeDAKThumbnail(static_cast<QORIKOVThumbnail*>(object.get()), text), S_OK);
  EXPECT_EQ(Narrow(text), "b25l");

  struct Case {
    const char* what;
    bool answers;
    bool hasKindOne;
  };
  // The first object has the picture but refuses the interface; the second answers the interface
  // but has no picture. Both must end in E_FAIL with the text kept.
  for (const Case& c : {Case{"does not answer", false, true}, Case{"gives none", true, false}}) {
    auto other = QORMake<PictureObject>();
    other->answerThumbnails = c.answers;
    if (c.hasKindOne) other->pictures[1] = "one";
    QORUnicodeString kept(u"kept");
    EXPECT_EQ(Access::BufferizeDAKThumbnail(static_cast<QORIKOVSet*>(other.get()), kept), E_FAIL) << c.what;
    EXPECT_EQ(kept, QORUnicodeString(u"kept")) << c.what;
  }
  EXPECT_EQ(Access::BufferizeDAKThumbnail(nullptr, text), E_FAIL);
}

TEST(QORDAKLightBufferizeThumbnail, SetThumbnailsSucceedOnlyWhenAllThreeAreWritten) {
  auto set = QORMake<PictureObject>();
  // Kinds 2, 3 and 4 go to the hide, show and all texts in that order. Three different pictures
  // make a mix-up visible.
  set->pictures[2] = "hid";
  set->pictures[3] = "ann";
  set->pictures[4] = "all";
  QORUnicodeString hide, show, all;
  ASSERT_EQ(Access::BufferizeSetThumbnails(set.get(), hide, show, all), S_OK);
  EXPECT_EQ(Narrow(hide), "aGlk");
  EXPECT_EQ(Narrow(show), "YW5u");
  EXPECT_EQ(Narrow(all), "YWxs");

  // The middle one is removed, so that the third text shows the writing goes on after a failure.
  set->pictures[3].clear();
  QORUnicodeString hide2, show2(u"kept"), all2;
  EXPECT_EQ(Access::BufferizeSetThumbnails(set.get(), hide2, show2, all2), E_FAIL);
  EXPECT_EQ(Narrow(hide2), "aGlk");  // what could be written still is
  EXPECT_EQ(show2, QORUnicodeString(u"kept"));
  EXPECT_EQ(Narrow(all2), "YWxs");

  set->answerThumbnails = false;
  EXPECT_EQ(Access::BufferizeSetThumbnails(set.get(), hide2, show2, all2), E_FAIL);
  EXPECT_EQ(Access::BufferizeSetThumbnails(nullptr, hide2, show2, all2), E_FAIL);
}

TEST(QORDAKLightExtractHyperlinks, GathersWhatTheObjectAnswers) {
  auto object = QORMake<PictureObject>();
  QOROmxList<HyperlinkCompExtLinks> links;
  QORUnicodeString hidden;
  EXPECT_EQ(Access::ExtractHyperlinks(static_cast<QORIKOVSet*>(object.get()), links, hidden), S_OK);
  ASSERT_EQ(links.Size(), 1);
  // The list counts from 1, so this is its first and only entry.
  EXPECT_EQ(links[1]->type, 16);
  EXPECT_EQ(hidden, QORUnicodeString(u"hidden"));

  // Takes away both interfaces, links and hidden text. Having none is no failure: the result is
  // still S_OK, with the list empty and the text untouched, and a null object is treated the same
  // way.
  object->answerHyperlinks = false;
  QOROmxList<HyperlinkCompExtLinks> none;
  QORUnicodeString untouched(u"u");
  EXPECT_EQ(Access::ExtractHyperlinks(static_cast<QORIKOVSet*>(object.get()), none, untouched), S_OK);
  EXPECT_EQ(none.Size(), 0);
  EXPECT_EQ(untouched, QORUnicodeString(u"u"));
  EXPECT_EQ(Access::ExtractHyperlinks(nullptr, none, untouched), S_OK);
}

}  // namespace
