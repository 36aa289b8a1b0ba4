// The representations stored beside a light model in the lightweight document: read back by
// object index through a document saved to a file and loaded again, damaged containers refused
// cleanly; the release of representation lists; the editor's multi-representation settings.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "annotations/QORDAKEditorUIKOVInfraSettingCtrl.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIKOVAnnotationProductUpdate.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DLineRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORLightweightDocument.h"
#include "visualization/QORProtocolLoqStream.h"
#include "visualization/QORVizBaseCodeExtension.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

// Builds a 3D bag the tests can tell apart after a round trip: word1 and the number of line
// children are what Describe prints, so Bag3D(22, 2) reads back as "QOR3DBagRep:22/2". The second
// attribute word is fixed at 7 and does not appear in that text.
QORRep_ptr Bag3D(std::uint32_t word1, int children = 1) {
  auto bag = std::make_unique<QOR3DBagRep>();
  for (int k = 0; k < children; ++k) {
    auto line = std::make_unique<QOR2DLineRep>();
    // The line gives up its ownership to a QORRep_ptr, because the bag takes children as owned
    // representations.
    QORRep_ptr child(line.release());
    bag->AddOwnedChild(child);
  }
  bag->SetGraphicAttributeSet({word1, 7u});
  return QORRep_ptr(bag.release());
}

// No attribute set is given here, so the tests expect word1 to read as 0 and tell these
// representations apart by their text: Custom2D(u"first") comes back as "QOR2DCustomRep:0/first".
QORRep_ptr Custom2D(const char16_t* text) {
  auto rep = std::make_unique<QOR2DCustomRep>();
  rep->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(text), 1.0, 2.0, 3.0));
  return QORRep_ptr(rep.release());
}

// Has no children, so Describe ends in "/0": Bag2D(44) gives "QOR2DBagRep:44/0".
QORRep_ptr Bag2D(std::uint32_t word1) {
  auto bag = std::make_unique<QOR2DBagRep>();
  bag->SetGraphicAttributeSet({word1, 9u});
  return QORRep_ptr(bag.release());
}

// Reduces a representation to class, word1 and either child count or text, so that one string
// comparison covers all that the tests store. A null pointer gives "none", which lets a missing
// representation be an expected value like the others.
std::string Describe(const QORRep* rep) {
  if (!rep) return "none";
  std::string text = std::string(rep->IsA()) + ":" + std::to_string(rep->GetGraphicAttributeSet().word1);
  if (const auto* bag = dynamic_cast<const QORBagRep*>(rep)) text += "/" + std::to_string(bag->GetChildCount());
  // The cast of GP 0 is unchecked: it holds only for custom representations made as in Custom2D,
  // with a text as their first GP. Adding another kind of GP first would make this undefined
  // behaviour.
  if (const auto* custom = dynamic_cast<const QOR2DCustomRep*>(rep))
    text += "/" + static_cast<const QOR2DTextGP*>(custom->GetGP(0))->GetText().ConvertToUTF8();
  return text;
}

// One entry: the class name, then what the class's stream extension writes.
void WriteRep(QORStreamer& streamer, const char* className, QORRep* rep) {
  // The name must come before the data, since a reader needs it to choose the extension that can
  // read what follows. WriteRep only borrows rep, so one representation can be written several
  // times.
  streamer.WriteString(className);
  QORVizBaseCodeExtension_var extension =
      QORVizBaseCodeExtension_var::Adopt(QORVizBaseCodeExtension::GetExt(QORProtocolLoqStream::ClassID(), className));
  // ASSERT_ macros return from the enclosing function, which is why WriteRep is void. A failure
  // here ends WriteRep but not its caller; the test is still marked as failed.
  ASSERT_NE(extension, nullptr) << className;
  ASSERT_EQ(extension->Stream(rep, streamer), S_OK);
}

// Pairs the class name to be written with the representation it owns. The name is written as given
// and not taken from the representation, so the two must be kept in agreement by whoever fills the
// entry.
struct Entry {
  const char* className;
  QORRep_ptr rep;
};

// A representation container stream: count, offsets, then each entry's class name and data.
std::vector<std::uint8_t> ContainerBytes(std::vector<Entry> entries) {
  QORStreamer streamer;
  const auto count = static_cast<std::int32_t>(entries.size());
  streamer.WriteInt(count);
  // Reserves the offset table with zeros, because an entry's position is known only once the
  // entries before it have been written. With two entries the table covers bytes 4 to 11 and the
  // first entry starts at 12.
  for (std::int32_t k = 0; k < count; ++k) streamer.WriteInt(0);
  std::vector<std::int32_t> offsets;
  for (Entry& entry : entries) {
    // The position is taken before the class name is written, so an offset leads to the name and
    // not to the data behind it. It counts from the start of the stream, count and table included.
    offsets.push_back(static_cast<std::int32_t>(streamer.GetPosition()));
    WriteRep(streamer, entry.className, entry.rep.get());
  }
  for (std::size_t k = 0; k < offsets.size(); ++k) {
    // Goes back to fill in the reserved slots: the offset of entry k sits at 4 + 4 * k, so that of
    // the second entry is at byte 8. The damage cases further down rely on this place.
    streamer.SetPosition(4 + 4 * k);
    streamer.WriteInt(offsets[k]);
  }
  return streamer.Bytes();
}

// Overwrites four bytes in place, lowest byte first, and needs at + 4 <= bytes.size(). Going
// through an unsigned value makes the shifts well defined for negative input: -20 is stored as EC
// FF FF FF.
void PutInt(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

// The inverse of PutInt, with the same byte order and the same need for four bytes from at
// onwards. The tests use it on streamer output, so both must match the layout that WriteInt
// produces.
std::int32_t GetInt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

// Gives each test one light set with four models and a capture. The models get no representation
// of their own; what the getters find depends on the containers that a test passes to Store.
class QORStoredReps : public testing::Test {
 protected:
  void SetUp() override {
    container = QORMake<QORDAKLightContainer>();
    ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
    // The order of creation matters: the tests expect the model made first to have index 1, the
    // next one index 2, and so on. Four models are made so that one of them lies past a container
    // of three entries.
    for (auto& annotation : annotations) ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
    ASSERT_EQ(container->CreateLightCapture(capture.Out(), set), S_OK);
  }

  // A document with the given child containers of "G1G2_HBQ", saved to a file, loaded again and
  // given to the set.
  void Store(const std::vector<std::pair<const char*, std::vector<std::uint8_t>>>& children) {
    auto document = QORMake<QORLightweightDocument>();
    std::unique_ptr<QORQVRContainer> hbq;
    ASSERT_EQ(document->CreateContainer("G1G2_HBQ", hbq), S_OK);
    // An empty byte vector still creates the child container, which is a different case from
    // leaving its name out: the first is an empty container, the second a missing one.
    for (const auto& [name, bytes] : children) hbq->CreateChildContainer(name)->GetStreamer()->SetBytes(bytes);
    // The process number in the name keeps test processes that run at the same time from
    // overwriting each other's file.
    const std::filesystem::path file =
        std::filesystem::path(QOR_TEST_BINARY_DIR) / ("stored-reps-" + std::to_string(::getpid()) + ".qvr");
    ASSERT_EQ(document->SaveToFile(file.string()), S_OK);
    QORLightweightDocument_var loaded;
    ASSERT_EQ(QORLightweightDocument::LoadFromFile(file.string(), loaded), S_OK);
    // The file is gone before any representation is asked for, so the later reads have to work
    // from the loaded document alone. Calling Store again in the same test gives the set a new
    // document, which the damage loop uses.
    std::filesystem::remove(file);
    ASSERT_EQ(set->SetDocument(static_cast<QORIQVRDocument*>(loaded.get())), S_OK);
  }

  // Takes the 1-based index that the stored containers go by and turns it into the 0-based array
  // position. Only 1 to 4 are valid, and the pointer returned is borrowed from the fixture.
  QORBaseUnknown* Annotation(int index) { return annotations[static_cast<std::size_t>(index - 1)]; }

  QORVar<QORDAKLightContainer> container;
  QORIDAKLightSet_var set;
  std::array<QORIDAKLightModel_var, 4> annotations;
  QORIDAKLightCapture_var capture;
};

using Getter = HRESULT (*)(QORBaseUnknown*, QORRep**);

// The children and word1 differ between entries, so a getter that ignored the index or the offset
// table would return a recognisably wrong one. Annotation 2 is asked for first, which shows that
// no earlier read is needed to reach the second entry.
TEST_F(QORStoredReps, TheRepresentationOfAnIndexIsReadAtItsOffset) {
  std::vector<Entry> three;
  three.push_back({"QOR3DBagRep", Bag3D(11)});
  three.push_back({"QOR3DBagRep", Bag3D(22, 2)});
  three.push_back({"QOR3DBagRep", Bag3D(33)});
  std::vector<Entry> twoD;
  twoD.push_back({"QOR2DCustomRep", Custom2D(u"first")});
  twoD.push_back({"QOR2DBagRep", Bag2D(44)});
  std::vector<Entry> captures;
  captures.push_back({"QOR3DBagRep", Bag3D(55)});
  Store({{"QORDAKDAKCont", ContainerBytes(std::move(three))},
         {"QORDAKDAK2DCont", ContainerBytes(std::move(twoD))},
         {"QORDAKCapCont", ContainerBytes(std::move(captures))}});

  struct Case {
    Getter get;
    QORBaseUnknown* object;
    std::string expected;
  };
  const Case cases[] = {
      {&QORDAKLightServices::Get3DRep, Annotation(2), "QOR3DBagRep:22/2"},
      {&QORDAKLightServices::Get3DRep, Annotation(1), "QOR3DBagRep:11/1"},
      {&QORDAKLightServices::Get3DRep, Annotation(3), "QOR3DBagRep:33/1"},
      // An index past the count: no representation, still 0.
      {&QORDAKLightServices::Get3DRep, Annotation(4), "none"},
      {&QORDAKLightServices::Get2DRep, Annotation(1), "QOR2DCustomRep:0/first"},
      {&QORDAKLightServices::Get2DRep, Annotation(2), "QOR2DBagRep:44/0"},
      {&QORDAKLightServices::GetCaptureRep, capture, "QOR3DBagRep:55/1"},
  };
  for (const Case& c : cases) {
    // A pointer that is neither null nor valid shows that the getter sets its output in every
    // case, also when it has nothing to return. Were it left alone, the QORRep_ptr below would
    // take ownership of address 1.
    QORRep* raw = reinterpret_cast<QORRep*>(0x1);
    EXPECT_EQ(c.get(c.object, &raw), S_OK) << c.expected;
    // The caller owns what a getter hands out, so it is wrapped at once and ended with each round
    // of the loop.
    QORRep_ptr rep(raw);
    EXPECT_EQ(Describe(rep.get()), c.expected);
  }
}

TEST_F(QORStoredReps, AMissingContainerOrAnEmptyOneGivesNoRepresentation) {
  std::vector<Entry> none;
  // Two kinds of emptiness: the first container holds a four-byte count of 0 and no table, the
  // second holds no bytes at all, not even a count.
  Store({{"QORDAKDAKCont", ContainerBytes(std::move(none))}, {"QORDAKCapCont", {}}});
  QORRep* rep = nullptr;
  // No "QORDAKDAK2DCont" in the document.
  EXPECT_EQ(QORDAKLightServices::Get2DRep(Annotation(1), &rep), E_FAIL);
  EXPECT_EQ(rep, nullptr);
  // Count 0; an empty streamer.
  EXPECT_EQ(QORDAKLightServices::Get3DRep(Annotation(1), &rep), S_OK);
  EXPECT_EQ(rep, nullptr);
  EXPECT_EQ(QORDAKLightServices::GetCaptureRep(capture, &rep), S_OK);
  EXPECT_EQ(rep, nullptr);
  // Not a light object, no object, no output, a set without document.
  auto other = QORMake<QOR3DViewpoint>();
  EXPECT_EQ(QORDAKLightServices::Get3DRep(other, &rep), E_FAIL);
  EXPECT_EQ(QORDAKLightServices::Get3DRep(nullptr, &rep), E_FAIL);
  EXPECT_EQ(QORDAKLightServices::Get3DRep(Annotation(1), nullptr), E_FAIL);
  // Takes away the document that Store set, so the same call that succeeded above now has nowhere
  // to look and fails.
  set->SetDocument(nullptr);
  EXPECT_EQ(QORDAKLightServices::Get3DRep(Annotation(1), &rep), E_FAIL);
}

// Both containers get the same bytes, a 2D bag followed by a 3D bag, and each getter is pointed at
// the entry of the wrong kind. The entries themselves are intact, so the result is S_OK with a
// null output and not the E_FAIL given for damage.
TEST_F(QORStoredReps, AClassTheContainerDoesNotTakeGivesNoRepresentation) {
  std::vector<Entry> entries;
  entries.push_back({"QOR2DBagRep", Bag2D(1)});
  entries.push_back({"QOR3DBagRep", Bag3D(2)});
  const std::vector<std::uint8_t> bytes = ContainerBytes(std::move(entries));
  Store({{"QORDAKDAKCont", bytes}, {"QORDAKDAK2DCont", bytes}});
  QORRep* rep = nullptr;
  EXPECT_EQ(QORDAKLightServices::Get3DRep(Annotation(1), &rep), S_OK);
  EXPECT_EQ(rep, nullptr);
  EXPECT_EQ(QORDAKLightServices::Get2DRep(Annotation(2), &rep), S_OK);
  EXPECT_EQ(rep, nullptr);
}

// Bad bytes in an existing container are a failure (E_FAIL, no representation), where success with
// nothing handed out would report the damage as success: a declared departure.
TEST_F(QORStoredReps, DamagedContainersAreRefusedWithoutARepresentation) {
  std::vector<Entry> entries;
  entries.push_back({"QOR3DBagRep", Bag3D(1)});
  entries.push_back({"QOR3DBagRep", Bag3D(2)});
  const std::vector<std::uint8_t> good = ContainerBytes(std::move(entries));
  // The offset of the second entry, read from its slot at byte 8. It is the position of that
  // entry's class name, where one of the cases below plants a false length.
  const std::size_t second = static_cast<std::size_t>(GetInt(good, 8));
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  // The cases act on the count, the offset slot of the second entry, or the tail of the stream,
  // which belongs to the second entry. That is why annotation 2 is the one asked for. For example,
  // cutting to 8 bytes leaves a count of 2 with only the first offset, and an offset of 4 points
  // back into the table, which ends at 12.
  const Case cases[] = {
      {"negative count", [](auto& b) { PutInt(b, 0, -1); }},
      {"count past the stream", [](auto& b) { PutInt(b, 0, 0x7FFFFFFF); }},
      {"count larger than the offsets", [&](auto& b) { b.resize(8); }},
      {"offset into the table", [](auto& b) { PutInt(b, 8, 4); }},
      {"negative offset", [](auto& b) { PutInt(b, 8, -20); }},
      {"offset past the end", [](auto& b) { PutInt(b, 8, static_cast<std::int32_t>(b.size())); }},
      {"class name longer than the stream", [&](auto& b) { PutInt(b, second, 0x10000); }},
      {"truncated data", [&](auto& b) { b.resize(b.size() - 3); }},
      {"damaged data", [&](auto& b) { b[b.size() - 2] ^= 0x5A; }},
  };
  for (const Case& c : cases) {
    // Each case damages a fresh copy, so that the cases stay independent of one another and of
    // their order.
    std::vector<std::uint8_t> bytes = good;
    c.damage(bytes);
    Store({{"QORDAKDAKCont", bytes}});
    QORRep* rep = reinterpret_cast<QORRep*>(0x1);
    EXPECT_EQ(QORDAKLightServices::Get3DRep(Annotation(2), &rep), E_FAIL) << c.what;
    EXPECT_EQ(rep, nullptr) << c.what;
  }
  // The data of one class under the name of another.
  QORStreamer rewritten;
  // A hand-made container with count 1 and offset 8, the first byte after the count and a table of
  // one slot. ContainerBytes would do the same with a mismatched Entry.
  rewritten.WriteInt(1);
  rewritten.WriteInt(8);
  rewritten.WriteString("QOR3DBagRep");
  QORVizBaseCodeExtension_var twoD = QORVizBaseCodeExtension_var::Adopt(
      QORVizBaseCodeExtension::GetExt(QORProtocolLoqStream::ClassID(), "QOR2DBagRep"));
  QORRep_ptr bag = Bag2D(3);
  // The name announces a 3D bag while the data comes from the 2D extension. Unlike an honestly
  // named 2D bag, which is passed over with S_OK, this is a contradiction in the stream and must
  // give E_FAIL.
  ASSERT_EQ(twoD->Stream(bag.get(), rewritten), S_OK);
  Store({{"QORDAKDAKCont", rewritten.Bytes()}});
  QORRep* rep = nullptr;
  EXPECT_EQ(QORDAKLightServices::Get3DRep(Annotation(1), &rep), E_FAIL);
  EXPECT_EQ(rep, nullptr);
}

// A container whose own streamer holds the representations one after the other.
std::unique_ptr<QORQVRContainer> OwnStream(QORStreamer& streamer) {
  // The bytes go into the container's own streamer and not into a child container, and there is no
  // offset table: the count is followed directly by the entries, so they can only be read in
  // order.
  auto container = std::make_unique<QORQVRContainer>("G1G2_HBQ", nullptr);
  container->GetStreamer()->SetBytes(streamer.Bytes());
  return container;
}

TEST(QORStoredLightReps, EveryBagOfAContainersOwnStreamIsRead) {
  QORStreamer streamer;
  streamer.WriteInt(2);
  QORRep_ptr first = Bag3D(5), second = Bag3D(6, 3);
  WriteRep(streamer, "QOR3DBagRep", first.get());
  WriteRep(streamer, "QOR3DBagRep", second.get());
  auto container = OwnStream(streamer);

  // No list: one is made and handed out.
  QORRepList* list = nullptr;
  ASSERT_EQ(Access::GetLightRep(container.get(), list), S_OK);
  ASSERT_NE(list, nullptr);
  // Takes over the list made by the call, while list goes on pointing to it for the next calls. It
  // deletes only the list object; the representations in it are ended by ReleaseList.
  std::unique_ptr<QORRepList> owned(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(Describe(list->front()), "QOR3DBagRep:5/1");
  EXPECT_EQ(Describe(list->back()), "QOR3DBagRep:6/3");
  // A list passed in is appended to.
  ASSERT_EQ(Access::GetLightRep(container.get(), list), S_OK);
  // Two entries from the first read plus two from the second. The sum also shows that a read
  // starts again at the beginning of the stream, although the first one has already gone through
  // it.
  EXPECT_EQ(list->size(), 4u);
  EXPECT_EQ(Access::ReleaseList(list), S_OK);

  // An empty stream: 0 for a list made here, E_FAIL for one passed in.
  auto empty = std::make_unique<QORQVRContainer>("G1G2_HBQ", nullptr);
  QORRepList* made = nullptr;
  EXPECT_EQ(Access::GetLightRep(empty.get(), made), S_OK);
  std::unique_ptr<QORRepList> madeOwned(made);
  EXPECT_TRUE(made->empty());
  EXPECT_EQ(Access::GetLightRep(empty.get(), made), E_FAIL);
  EXPECT_EQ(Access::GetLightRep(nullptr, made), E_FAIL);
}

TEST(QORStoredLightReps, AnEntryOfAnotherClassOrDamagedBytesStopTheReadWithNothingAppended) {
  // Both representations outlive the loop because the case functions capture them by reference and
  // write them from there.
  QORRep_ptr bag = Bag3D(5);
  QORRep_ptr custom = Custom2D(u"x");
  struct Case {
    const char* what;
    std::function<void(QORStreamer&)> write;
  };
  // In the first case a good bag comes before the refused entry, so a reader that appended as it
  // went would leave that bag in the list. A foreign class is a failure here, where the getters by
  // index answer it with S_OK and no representation.
  const Case cases[] = {
      {"another class in the middle",
       [&](QORStreamer& s) {
         s.WriteInt(3);
         WriteRep(s, "QOR3DBagRep", bag.get());
         WriteRep(s, "QOR2DCustomRep", custom.get());
         WriteRep(s, "QOR3DBagRep", bag.get());
       }},
      {"a count larger than the entries",
       [&](QORStreamer& s) {
         s.WriteInt(2);
         WriteRep(s, "QOR3DBagRep", bag.get());
       }},
      {"a negative count", [&](QORStreamer& s) { s.WriteInt(-2); }},
      {"a count the stream cannot hold", [&](QORStreamer& s) { s.WriteInt(1 << 30); }},
      {"damaged data",
       [&](QORStreamer& s) {
         s.WriteInt(1);
         s.WriteString("QOR3DBagRep");
         s.WriteString("QSGR-not-a-scene-graph");
       }},
  };
  for (const Case& c : cases) {
    QORStreamer streamer;
    c.write(streamer);
    auto container = OwnStream(streamer);
    // The list starts with one null entry, so a size of 1 afterwards means that nothing was added
    // and nothing already there was removed. An empty list could not show the second.
    QORRepList kept{nullptr};
    QORRepList* list = &kept;
    EXPECT_EQ(Access::GetLightRep(container.get(), list), E_FAIL) << c.what;
    EXPECT_EQ(kept.size(), 1u) << c.what;
  }
}

TEST(QORStoredLightReps, ReleasingAListEndsOnlyWhatNoModelObjectKeeps) {
  QORRep_ptr kept = Bag3D(1);
  // A non-zero identificator marks a representation that a model object keeps, and ReleaseList
  // must leave it alone. Without one, or with 0 as for zeroId below, the representation is ended.
  kept->SetIdentificator(QORModelIdentificator(17));
  // Ownership is given up here because ReleaseList ends this one and zeroId itself; a QORRep_ptr
  // still holding them would end them a second time. The kept one stays with its QORRep_ptr for
  // the opposite reason.
  QORRep* made = Bag3D(2).release();
  QORRep* zeroId = Bag3D(3).release();
  zeroId->SetIdentificator(QORModelIdentificator(0));
  QORRepList reps{made, nullptr, kept.get(), zeroId};
  QORRepList* list = &reps;
  EXPECT_EQ(Access::ReleaseList(list), S_OK);
  // Ended entries are emptied, so that a second release ends nothing twice.
  EXPECT_EQ(reps, (QORRepList{nullptr, nullptr, kept.get(), nullptr}));
  EXPECT_EQ(Access::ReleaseList(list), S_OK);
  EXPECT_EQ(Describe(kept.get()), "QOR3DBagRep:1/1");
  QORRepList* none = nullptr;
  EXPECT_EQ(Access::ReleaseList(none), E_FAIL);

  auto object = QORMake<QOR3DViewpoint>();
  QORRawCollPV collection;
  // Adds the reference that ReleaseList is expected to give up on behalf of the collection,
  // bringing the count to 2.
  object->AddRef();
  collection.Append(static_cast<QORBaseUnknown*>(object.get()));
  collection.Append(nullptr);
  EXPECT_EQ(Access::ReleaseList(collection), S_OK);
  // The count is read by adding one reference and looking at what Release returns: 1 means that
  // only the test's own reference is left, so the collection's was released exactly once.
  object->AddRef();
  EXPECT_EQ(object->Release(), 1u);
  // The collection keeps its size, null entry included: the objects are released but the entries
  // are not removed.
  EXPECT_EQ(collection.Size(), 2);
}

// The annotation product's display update (component 56): it records its calls, and can fail.
class UpdateRecorder final : public QORIKOVAnnotationProductUpdate {
 public:
  struct Call {
    int code;
    QORIDAKList* list;
    int option;
  };
  // The calls and the result are static because the registered function makes the recorder when
  // the component is asked for, and the tests never hold that object. They therefore outlast each
  // test and are reset in SetUp.
  static std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
  }
  static HRESULT& Result() {
    static HRESULT result = S_OK;
    return result;
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<UpdateRecorder, QORIKOVAnnotationProductUpdate>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT Update(int code, QORIDAKList* list, int option) override {
    // Recorded before the result is returned, so a call that is told to fail is counted as well.
    Calls().push_back({code, list, option});
    return Result();
  }

 private:
  // Private, so that a recorder can end only through its reference count and not by a direct
  // delete or by leaving a scope.
  ~UpdateRecorder() override = default;
};

class QORMultiGraphRep : public testing::Test {
 protected:
  // Must undo everything that a case can arrange, since one test also calls it by hand between its
  // cases: settings, injected failures, recorded calls, the update's result and the registration.
  void SetUp() override {
    QORDAKEditorUIKOVInfraSettingCtrl::ResetSettings();
    QORDAKEditorUIKOVInfraSettingCtrl::ClearFailures();
    UpdateRecorder::Calls().clear();
    UpdateRecorder::Result() = S_OK;
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVAnnotationProductUpdateComponent,
                                 [] { return QORMake<UpdateRecorder>(); });
    ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  }
  void TearDown() override {
    // Registering nullptr removes the component, so that later tests in the same process do not
    // meet the recorder.
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVAnnotationProductUpdateComponent, nullptr);
    QORDAKEditorUIKOVInfraSettingCtrl::ClearFailures();
    QORDAKEditorUIKOVInfraSettingCtrl::ResetSettings();
  }
  static std::array<unsigned char, 3> Settings() { return QORDAKEditorUIKOVInfraSettingCtrl::Settings(); }

  QORIDAKList_var list;
};

using Settings3 = std::array<unsigned char, 3>;

TEST_F(QORMultiGraphRep, TheSettingsAreSwitchedToTheSingleRepresentationStateAndBack) {
  struct Case {
    Settings3 start;
    HRESULT result;
    bool switched;
  };
  // {0, 1, 0} is the single-representation state. The two starts with second 0 and third 1 are
  // switched to it, a start already there succeeds untouched, and the remaining three are refused
  // and left as they were.
  const Case cases[] = {
      {{1, 0, 1}, S_OK, true},    {{0, 0, 1}, S_OK, true},    {{0, 1, 0}, S_OK, false},
      {{0, 0, 0}, E_FAIL, false}, {{1, 1, 1}, E_FAIL, false}, {{1, 1, 0}, E_FAIL, false},
  };
  for (const Case& c : cases) {
    QORDAKEditorUIKOVInfraSettingCtrl::ResetSettings(c.start);
    UpdateRecorder::Calls().clear();
    // 9 is not a value that any setting takes here, so the checks below prove that all four
    // outputs are written, also when the call fails.
    unsigned char first = 9, second = 9, third = 9, changed = 9;
    EXPECT_EQ(QORDAKLightServices::DeActivateMultiGraphRep(&first, &second, &third, changed, list), c.result);
    EXPECT_EQ((Settings3{first, second, third}), c.start);
    EXPECT_EQ(changed, c.switched ? 1 : 0);
    EXPECT_EQ(Settings(), (c.switched ? Settings3{0, 1, 0} : c.start));
    // A switch writes all three settings, even from {0, 0, 1} where the first already has its
    // final value. The expected 3 in each case depends on ResetSettings starting the count anew.
    EXPECT_EQ(QORDAKEditorUIKOVInfraSettingCtrl::WriteCount(), c.switched ? 3 : 0);
    ASSERT_EQ(UpdateRecorder::Calls().size(), c.switched ? 1u : 0u);
    if (c.switched) {
      EXPECT_EQ(UpdateRecorder::Calls()[0].code, 7);
      EXPECT_EQ(UpdateRecorder::Calls()[0].list, list.get());
      EXPECT_EQ(UpdateRecorder::Calls()[0].option, -1);
    }
    // The changed flag decides: with 1 the saved values are written back and a second update
    // follows, with 0 the call succeeds without an update. This makes it right to call after a
    // refused or needless switch too.
    EXPECT_EQ(QORDAKLightServices::ReActivateMultiGraphRep(first, second, third, changed, list), S_OK);
    EXPECT_EQ(Settings(), c.start);
    EXPECT_EQ(UpdateRecorder::Calls().size(), c.switched ? 2u : 0u);
  }
}

TEST_F(QORMultiGraphRep, AnIncompleteSwitchPutsTheSettingsBack) {
  // A state that would normally be switched, so the failure comes from what the case arranges and
  // not from the settings.
  const Settings3 start{1, 0, 1};
  struct Case {
    const char* what;
    std::function<void()> arrange;
    HRESULT expected;
  };
  const Case cases[] = {
      {"no display update",
       [] { QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVAnnotationProductUpdateComponent, nullptr); },
       E_FAIL},
      {"the update fails", [] { UpdateRecorder::Result() = E_UNEXPECTED; }, E_UNEXPECTED},
      {"a setting cannot be written", [] { QORDAKEditorUIKOVInfraSettingCtrl::FailOperation("SetSetting"); }, E_FAIL},
      {"the settings cannot be read", [] { QORDAKEditorUIKOVInfraSettingCtrl::FailOperation("GetSetting"); }, E_FAIL},
  };
  for (const Case& c : cases) {
    // Called by hand so that a case does not inherit the missing component or the failing result
    // of the one before.
    SetUp();
    QORDAKEditorUIKOVInfraSettingCtrl::ResetSettings(start);
    c.arrange();
    unsigned char first = 0, second = 0, third = 0, changed = 9;
    EXPECT_EQ(QORDAKLightServices::DeActivateMultiGraphRep(&first, &second, &third, changed, list), c.expected)
        << c.what;
    // With changed at 0 the later ReActivateMultiGraphRep call has nothing to do. It succeeds even
    // in the first case, where the update component is still missing.
    EXPECT_EQ(changed, 0) << c.what;
    QORDAKEditorUIKOVInfraSettingCtrl::ClearFailures();
    EXPECT_EQ(Settings(), start) << c.what;
    // Nothing to put back.
    EXPECT_EQ(QORDAKLightServices::ReActivateMultiGraphRep(first, second, third, changed, list), S_OK) << c.what;
    EXPECT_EQ(Settings(), start) << c.what;
  }
  unsigned char value = 0, changed = 0;
  EXPECT_EQ(QORDAKLightServices::DeActivateMultiGraphRep(nullptr, &value, &value, changed, list), E_FAIL);
  // Putting back without the display update: the settings are written, the call fails.
  QORDAKEditorUIKOVInfraSettingCtrl::ResetSettings({0, 1, 0});
  // The last case of the loop left the recorder registered through SetUp, so it has to be removed
  // again for this check.
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVAnnotationProductUpdateComponent, nullptr);
  EXPECT_EQ(QORDAKLightServices::ReActivateMultiGraphRep(1, 0, 1, 1, list), E_FAIL);
  // In contrast to a failed switch, a failed put-back is not undone: the settings stay at the
  // values passed in, {1, 0, 1}.
  EXPECT_EQ(Settings(), start);
}
}  // namespace
