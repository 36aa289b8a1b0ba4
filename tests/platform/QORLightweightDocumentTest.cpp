/*
 * Checks the byte streamer and the container document built on it by writing data, reading it back
 * and feeding in damaged bytes. The streamer test has to rewind before it reads, because reads and
 * writes share one position, while the streamers of a loaded document are read straight away.
 * SampleDocument builds the container tree that the save, lifetime and damage tests share, so its
 * names and values must stay in step with what those tests expect. Refused input has to give
 * E_FAIL, and several tests also check that the caller's output is cleared.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "visualization/QORLightweightDocument.h"
#include "visualization/QORStreamer.h"

namespace {

TEST(QORStreamerTest, WritesAndReadsBackIntsRunsAndStrings) {
  QORStreamer s;
  s.WriteInt(-2);
  s.WriteInt(0x01020304);
  // The length is passed because the run starts with a zero byte: the three bytes are 0, 'x' and
  // 'y'.
  s.WriteChar("\0xy", 3);
  s.WriteString("hello");
  // The run of characters is stored bare, while the string gets a 4-byte length in front and no
  // terminator: 4 + 4 + 3 + 4 + 5 = 20.
  EXPECT_EQ(s.GetSize(), 4u + 4 + 3 + 4 + 5);
  // Little-endian ints.
  EXPECT_EQ(s.Bytes()[4], 0x04);
  EXPECT_EQ(s.Bytes()[7], 0x01);

  ASSERT_EQ(s.SetPosition(0), S_OK);
  std::int32_t a = 0, b = 0;
  char run[3];
  char* text = nullptr;
  std::size_t length = 0;
  EXPECT_EQ(s.ReadInt(&a), S_OK);
  EXPECT_EQ(s.ReadInt(&b), S_OK);
  EXPECT_EQ(s.ReadChar(run, 3), S_OK);
  ASSERT_EQ(s.ReadString(&text, &length), S_OK);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 0x01020304);
  EXPECT_EQ(std::string(run, 3), std::string("\0xy", 3));
  EXPECT_STREQ(text, "hello");
  EXPECT_EQ(length, 5u);
  // ReadString allocates a terminated copy that the caller has to free.
  std::free(text);
  EXPECT_EQ(s.Remaining(), 0u);
}

TEST(QORStreamerTest, ReadsPastTheEndFailAndKeepThePosition) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"three bytes of an int", {1, 2, 3}},
      {"a string longer than what remains", {5, 0, 0, 0, 'a', 'b'}},
      {"a negative string length", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
      {"the largest length", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
  };
  for (const auto& c : cases) {
    QORStreamer s(c.bytes);
    // A junk pointer instead of null, so that the null check below proves a failed read clears it.
    char* text = reinterpret_cast<char*>(1);
    EXPECT_EQ(s.ReadString(&text), E_FAIL) << c.what;
    EXPECT_EQ(text, nullptr) << c.what;
    // The position must go back even when the length itself could be read: {5, 0, 0, 0, 'a', 'b'}
    // asks for 5 bytes with 2 left, and the 4 length bytes are given back.
    EXPECT_EQ(s.GetPosition(), 0u) << c.what;
  }
  QORStreamer s({1, 2});
  char two[3];
  EXPECT_EQ(s.ReadChar(two, 3), E_FAIL);
  // With two bytes, position 2 is the end and is allowed; position 3 lies past it.
  EXPECT_EQ(s.SetPosition(3), E_FAIL);
  EXPECT_EQ(s.SetPosition(2), S_OK);
}

QORLightweightDocument_var SampleDocument() {
  auto document = QORMake<QORLightweightDocument>();
  std::unique_ptr<QORQVRContainer> hbq;
  // The handle is local, but the container stays in the document after the handle ends: the tests
  // find it again by name.
  EXPECT_EQ(document->CreateContainer("G1G2_HBQ", hbq), S_OK);
  hbq->SetVersion(51700);
  hbq->GetStreamer()->WriteString("stream");
  QORQVRContainer* model = hbq->CreateChildContainer("QORDAKModelCont");
  model->GetStreamer()->WriteInt(7);
  hbq->CreateChildContainer("QORDAKDAKCont")->CreateChildContainer("Nested")->SetVersion(3);
  return document;
}

TEST(QORLightweightDocumentTest, SavedToAFileAndLoadedBackKeepsEveryContainer) {
  const std::string path = std::string(QOR_TEST_BINARY_DIR) + "/sample.qvr";
  ASSERT_EQ(SampleDocument()->SaveToFile(path), S_OK);
  QORLightweightDocument_var loaded;
  ASSERT_EQ(QORLightweightDocument::LoadFromFile(path, loaded), S_OK);
  auto qvr = QORQuery<QORIQVRDocument>(loaded.get());
  ASSERT_TRUE(qvr);
  std::unique_ptr<QORQVRContainer> hbq;
  ASSERT_EQ(qvr->GetContainer("G1G2_HBQ", hbq), S_OK);
  EXPECT_EQ(hbq->GetVersion(), 51700u);
  char* text = nullptr;
  ASSERT_EQ(hbq->GetStreamer()->ReadString(&text), S_OK);
  EXPECT_STREQ(text, "stream");
  std::free(text);
  QORQVRContainer* model = hbq->GetChildContainer("QORDAKModelCont");
  ASSERT_NE(model, nullptr);
  std::int32_t seven = 0;
  EXPECT_EQ(model->GetStreamer()->ReadInt(&seven), S_OK);
  EXPECT_EQ(seven, 7);
  QORQVRContainer* dak = hbq->GetChildContainer("QORDAKDAKCont");
  ASSERT_NE(dak, nullptr);
  ASSERT_NE(dak->GetChildContainer("Nested"), nullptr);
  EXPECT_EQ(dak->GetChildContainer("Nested")->GetVersion(), 3u);
  // An absent child gives a null pointer; an absent top-level container gives E_FAIL and a null
  // handle.
  EXPECT_EQ(hbq->GetChildContainer("QORDAKCapCont"), nullptr);
  std::unique_ptr<QORQVRContainer> missing;
  EXPECT_EQ(qvr->GetContainer("NOPE", missing), E_FAIL);
  EXPECT_EQ(missing, nullptr);
  std::filesystem::remove(path);
}

TEST(QORLightweightDocumentTest, ContainerHandlesStayValidAfterTheDocumentGoes) {
  std::unique_ptr<QORQVRContainer> hbq;
  {
    auto document = SampleDocument();
    ASSERT_EQ(document->GetContainer("G1G2_HBQ", hbq), S_OK);
  }
  // The document is gone; the caller's handle still reads its data.
  EXPECT_EQ(hbq->GetVersion(), 51700u);
  EXPECT_NE(hbq->GetChildContainer("QORDAKModelCont"), nullptr);
}

TEST(QORLightweightDocumentTest, DamagedFilesAreRefused) {
  const auto bytes = SampleDocument()->SaveToBytes();
  QORLightweightDocument_var loaded;
  ASSERT_EQ(QORLightweightDocument::LoadFromBytes(bytes.data(), bytes.size(), loaded), S_OK);
  // The first pass starts with the document loaded above still in the variable, so the check for
  // an empty result shows that a failed load drops it.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    EXPECT_EQ(QORLightweightDocument::LoadFromBytes(bytes.data(), n, loaded), E_FAIL) << "truncated at " << n;
    EXPECT_FALSE(loaded);
  }
  auto extra = bytes;
  extra.push_back(0);
  EXPECT_EQ(QORLightweightDocument::LoadFromBytes(extra.data(), extra.size(), loaded), E_FAIL);
  auto badMagic = bytes;
  badMagic[0] = 'X';
  EXPECT_EQ(QORLightweightDocument::LoadFromBytes(badMagic.data(), badMagic.size(), loaded), E_FAIL);
  // Every 4-byte field set to the largest count/length: never an overread or a huge allocation.
  for (std::size_t at = 8; at + 4 <= bytes.size(); ++at) {
    auto lying = bytes;
    // Writes 0x7FFFFFFF, low byte first, at one offset after another, so it also straddles
    // neighbouring fields. The result is not checked; the load just has to come back.
    lying[at] = lying[at + 1] = lying[at + 2] = 0xFF;
    lying[at + 3] = 0x7F;
    QORLightweightDocument::LoadFromBytes(lying.data(), lying.size(), loaded);
  }
  EXPECT_EQ(QORLightweightDocument::LoadFromFile("/nonexistent/dir/file.qvr", loaded), E_FAIL);
}

TEST(QORLightweightDocumentTest, DeepNestingIsRefused) {
  auto document = QORMake<QORLightweightDocument>();
  std::unique_ptr<QORQVRContainer> top;
  document->CreateContainer("top", top);
  QORQVRContainer* c = top.get();
  // Makes 81 levels counting the top one. Building and saving them is allowed; it is the load that
  // refuses the depth.
  for (int i = 0; i < 80; ++i) c = c->CreateChildContainer("c");
  const auto bytes = document->SaveToBytes();
  QORLightweightDocument_var loaded;
  EXPECT_EQ(QORLightweightDocument::LoadFromBytes(bytes.data(), bytes.size(), loaded), E_FAIL);
}

}  // namespace
