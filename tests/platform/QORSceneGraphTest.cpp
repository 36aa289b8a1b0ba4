// The scene-graph byte form: trees read back equal, every truncation and every damaged byte is
// refused, bags end only what they own.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "math/QOR3x3Matrix.h"
#include "math/QOR4x4Matrix.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DLineRep.h"
#include "visualization/QOR2DPerforatedPolygonRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR2DTo3DRep.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORReadSceneGraph.h"
#include "visualization/QORWriteSceneGraph.h"

namespace {
// Release 0 selects the plain writer; another value goes to the target-release writer, which puts
// it in the header. The writer allocates the buffer and the caller frees it, so the bytes are
// copied out first. After a failure the result is empty and the buffer is not touched.
std::vector<unsigned char> Write(QORRep* rep, int setting = 40, unsigned int release = 0) {
  char* buffer = nullptr;
  int size = 0;
  const HRESULT hr = release ? QORWriteTargetReleaseSceneGraph(rep, &buffer, &size, setting, release)
                             : QORWriteSceneGraph(rep, &buffer, &size, setting);
  EXPECT_EQ(hr, S_OK);
  if (FAILED(hr)) return {};
  std::vector<unsigned char> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

// A tree with every kind the byte form knows, owned and unowned children, both matrix kinds.
struct SampleTree {
  QOR2DLineRep modelLine;  // the model's own: added by reference, never ended by the bag
  // Declared after modelLine so that it is destroyed first: the root bag keeps a plain pointer to
  // modelLine, which must outlive it.
  QORRep_ptr root;

  // Builds the tree from the leaves up. A finished part moves into a QORRep_ptr, and AddOwnedChild
  // takes it from there.
  SampleTree() {
    auto custom = std::unique_ptr<QOR2DCustomRep, QORRepDestroyer>(new QOR2DCustomRep);
    // The text holds a character outside the 16-bit range, which takes two UTF-16 units, along
    // with markup characters. The second text is empty, to cover a length of zero.
    custom->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(u"A\U0001F600<&"), 1.5, -2.25, 3.0, false));
    custom->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(u""), 0.0, 0.0, 1.0, true));
    custom->SetGraphicAttributeSet({0xFD040400u, 0x000000FFu});
    auto bag2d = std::unique_ptr<QOR2DBagRep, QORRepDestroyer>(new QOR2DBagRep);
    bag2d->SetMatrix(QORMake<QOR3x3Matrix>(std::array<double, 9>{0, -1, 5, 1, 0, 6, 0, 0, 1}));
    QORRep_ptr child(custom.release());
    EXPECT_TRUE(bag2d->AddOwnedChild(child));
    const float line[] = {0.f, 0.f, 1.f, 1.f, 2.f, 0.5f};
    // The count is in points, not floats: six floats make three points.
    QORRep_ptr lineRep(new QOR2DLineRep(line, 3));
    // An unusual value, so that finding it again after the read shows the field is carried.
    lineRep->SetInheritanceMode(0x12345678u);
    EXPECT_TRUE(bag2d->AddOwnedChild(lineRep));
    auto polygon = std::unique_ptr<QOR2DPerforatedPolygonRep, QORRepDestroyer>(new QOR2DPerforatedPolygonRep);
    const float outer[] = {0, 0, 4, 0, 4, 4, 0, 4};
    const float hole[] = {1, 1, 2, 1, 2, 2};
    polygon->AddContour(outer, 4);
    polygon->AddContour(hole, 3);
    QORRep_ptr polygonRep(polygon.release());
    EXPECT_TRUE(bag2d->AddOwnedChild(polygonRep));
    // Moves bag2d in, so its matrix and children have to be set before this; the variable is empty
    // afterwards.
    auto placed = std::unique_ptr<QOR2DTo3DRep, QORRepDestroyer>(
        new QOR2DTo3DRep(std::move(bag2d), {1, 2, 3}, {0, 1, 0}, {0, 0, 1}));
    placed->SetPlacementValue(-7);
    auto bag3d = std::unique_ptr<QOR3DBagRep, QORRepDestroyer>(new QOR3DBagRep);
    bag3d->SetMatrix(QORMake<QOR4x4Matrix>(QORMathPoint{10, 20, 30}, QORMathVector{1, 0, 0}, QORMathVector{0, 1, 0}));
    QORRep_ptr placedRep(placed.release());
    EXPECT_TRUE(bag3d->AddOwnedChild(placedRep));
    // Added between two owned children, so the written order mixes both kinds of ownership.
    EXPECT_TRUE(bag3d->AddChild(&modelLine));
    QORRep_ptr emptyBag(new QOR3DBagRep);
    EXPECT_TRUE(bag3d->AddOwnedChild(emptyBag));
    root.reset(bag3d.release());
  }
};

TEST(QORSceneGraph, ATreeReadsBackToTheSameTree) {
  SampleTree tree;
  // Setting 40 and release 7 differ from each other and from zero, so a header that mixed the
  // fields up would be noticed.
  const std::vector<unsigned char> bytes = Write(tree.root.get(), 40, 7);
  QORRep_ptr read;
  QORSceneGraphHeader header;
  ASSERT_EQ(QORReadSceneGraph(bytes.data(), bytes.size(), read, &header), S_OK);
  EXPECT_EQ(header.version, QOR_SCENE_GRAPH_VERSION);
  EXPECT_EQ(header.setting, 40u);
  EXPECT_EQ(header.release, 7u);
  // Written again, the tree read gives the same bytes: nothing the writer writes is lost.
  EXPECT_EQ(Write(read.get(), 40, 7), bytes);

  // And the parts are where they were.
  auto* bag3d = dynamic_cast<QOR3DBagRep*>(read.get());
  ASSERT_NE(bag3d, nullptr);
  ASSERT_EQ(bag3d->GetChildCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bag3d->IsChildOwned(i));  // what a reader makes is the bag's
  auto* m4 = dynamic_cast<QOR4x4Matrix*>(bag3d->GetMatrix());
  ASSERT_NE(m4, nullptr);
  EXPECT_EQ(m4->GetOrigin(), (QORMathPoint{10, 20, 30}));
  // Children come back in the order they were added: the placed 2D bag at 0, the model's line at 1
  // and the empty bag at 2.
  auto* placed = dynamic_cast<QOR2DTo3DRep*>(bag3d->GetChild(0));
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetPlacementValue(), -7);
  EXPECT_EQ(placed->GetOrigin(), (QORMathPoint{1, 2, 3}));
  ASSERT_NE(placed->GetBag(), nullptr);
  ASSERT_EQ(placed->GetBag()->GetChildCount(), 3);
  auto* custom = dynamic_cast<QOR2DCustomRep*>(placed->GetBag()->GetChild(0));
  ASSERT_NE(custom, nullptr);
  EXPECT_EQ(custom->GetGraphicAttributeSet(), (QORGraphicAttributeSet{0xFD040400u, 0x000000FFu}));
  ASSERT_EQ(custom->GetGPCount(), 2);
  auto* text = dynamic_cast<QOR2DTextGP*>(custom->GetGP(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), QORUnicodeString(u"A\U0001F600<&"));
  EXPECT_EQ(text->GetY(), -2.25);
  EXPECT_EQ(placed->GetBag()->GetChild(1)->GetInheritanceMode(), 0x12345678u);
  EXPECT_EQ(dynamic_cast<QOR2DPerforatedPolygonRep*>(placed->GetBag()->GetChild(2))->GetContourCount(), 2);
  EXPECT_EQ(dynamic_cast<QOR2DLineRep*>(bag3d->GetChild(1))->GetPointCount(), 0);
}

TEST(QORSceneGraph, EveryTruncationIsRefused) {
  SampleTree tree;
  const std::vector<unsigned char> bytes = Write(tree.root.get());
  // Makes sure there is a payload, so that the cuts fall in both the header and what follows it.
  ASSERT_GT(bytes.size(), QOR_SCENE_GRAPH_HEADER_SIZE);
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    // A copy of exactly n bytes, so that a read past them is caught by the address sanitizer.
    std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
    QORRep_ptr read;
    // An empty vector may have a null data pointer, and null is answered with E_INVALIDARG, as the
    // next test shows. Passing the full bytes with length 0 keeps this case about truncation.
    EXPECT_EQ(QORReadSceneGraph(cut.data() ? cut.data() : bytes.data(), n, read), E_FAIL) << n;
    EXPECT_EQ(read, nullptr);
  }
}

TEST(QORSceneGraph, EveryDamagedByteIsRefused) {
  SampleTree tree;
  const std::vector<unsigned char> bytes = Write(tree.root.get());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Flips the lowest bit, the highest bit and then the whole byte. No mask is zero, so the byte
    // really changes.
    for (unsigned char flip : {0x01, 0x80, 0xFF}) {
      std::vector<unsigned char> damaged = bytes;
      damaged[i] ^= flip;
      QORRep_ptr read;
      EXPECT_EQ(QORReadSceneGraph(damaged.data(), damaged.size(), read), E_FAIL) << i;
    }
  }
  std::vector<unsigned char> longer = bytes;
  longer.push_back(0);
  QORRep_ptr read;
  EXPECT_EQ(QORReadSceneGraph(longer.data(), longer.size(), read), E_FAIL);
  // A null pointer is a caller's mistake and gets its own code, apart from the E_FAIL for damaged
  // bytes.
  EXPECT_EQ(QORReadSceneGraph(nullptr, 10, read), E_INVALIDARG);
}

// Bytes that pass the checksum but say something impossible: each is refused for what it says.
std::vector<unsigned char> Seal(const std::vector<unsigned char>& payload, unsigned int version = 1) {
  // The header is the four letters, then version, setting, release, payload size and checksum at 4
  // bytes each, 24 bytes in front of the payload.
  std::vector<unsigned char> out = {'Q', 'S', 'G', 'R'};
  auto u32 = [&out](std::uint32_t v) {
    // Low byte first: 40 becomes 0x28, 0, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  u32(version);
  u32(40);
  u32(0);
  u32(static_cast<std::uint32_t>(payload.size()));
  // The checksum covers the 20 header bytes written so far and then runs on over the payload, so
  // the fields above must be in place before it and the checksum itself comes after.
  uLong crc = crc32(0L, out.data(), static_cast<uInt>(out.size()));
  crc = crc32(crc, payload.data(), static_cast<uInt>(payload.size()));
  u32(static_cast<std::uint32_t>(crc));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// A node starts with its kind and twelve more bytes, left zero here so that a case fails for what
// it adds. In the cases below, 1 and 2 are bags, 3 is the 2D-to-3D node, 4 holds primitives, 5
// points and 6 contours.
std::vector<unsigned char> NodeHead(unsigned char kind) { return {kind, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }

std::vector<unsigned char> Join(std::initializer_list<std::vector<unsigned char>> parts) {
  std::vector<unsigned char> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The text in what serves as failure message and, with other characters replaced, as test name, so
// it must stay distinct between cases. The version is 1 unless a case is about the version.
struct BadPayload {
  const char* what;
  std::vector<unsigned char> bytes;
  unsigned int version = 1;
};

class QORSceneGraphBadPayload : public ::testing::TestWithParam<BadPayload> {};

TEST_P(QORSceneGraphBadPayload, IsRefusedWithAFailureCode) {
  // Sealing gives the payload a matching size and checksum, so the reader gets past those and has
  // to refuse the content itself.
  const std::vector<unsigned char> bytes = Seal(GetParam().bytes, GetParam().version);
  QORRep_ptr read;
  EXPECT_EQ(QORReadSceneGraph(bytes.data(), bytes.size(), read), E_FAIL) << GetParam().what;
  EXPECT_EQ(read, nullptr);
}

// Makes a chain of bags in which each holds the next. A bag takes 13 + 1 + 4 = 18 bytes, so depth
// 2 gives 36 bytes with child counts 1 and then 0.
std::vector<unsigned char> NestedBags(int depth) {
  std::vector<unsigned char> out;
  for (int i = 0; i < depth; ++i) {
    auto head = NodeHead(1);
    out.insert(out.end(), head.begin(), head.end());
    out.push_back(0);  // no matrix
    // The innermost bag has no child, which ends the chain; a 1 there would make the payload a
    // truncated one instead of a deep one.
    const unsigned char count = i + 1 < depth ? 1 : 0;
    out.insert(out.end(), {count, 0, 0, 0});
  }
  return out;
}

// After a bag's head come a matrix kind and a 4-byte child count, so {0, 0xFF, 0xFF, 0xFF, 0xFF}
// means no matrix and 4294967295 children with no bytes behind them. The text case works alike: 25
// zero bytes reach up to the length, which then claims 65535 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORSceneGraphBadPayload,
    ::testing::Values(
        BadPayload{"empty payload", {}}, BadPayload{"unknown kind", Join({NodeHead(9), {0, 0, 0, 0, 0}})},
        BadPayload{"unknown version", Join({NodeHead(1), {0, 0, 0, 0, 0}}), 2},
        BadPayload{"unknown matrix kind", Join({NodeHead(1), {7, 0, 0, 0, 0}})},
        BadPayload{"child count past the bytes", Join({NodeHead(1), {0, 0xFF, 0xFF, 0xFF, 0xFF}})},
        BadPayload{"point count past the bytes", Join({NodeHead(5), {0xFF, 0xFF, 0xFF, 0x7F}})},
        BadPayload{"contour count past the bytes", Join({NodeHead(6), {0x00, 0x00, 0x00, 0x10}})},
        BadPayload{"empty contour", Join({NodeHead(6), {1, 0, 0, 0, 0, 0, 0, 0}})},
        BadPayload{"unknown primitive", Join({NodeHead(4), {1, 0, 0, 0, 2}, std::vector<unsigned char>(29, 0)})},
        BadPayload{"text length past the bytes",
                   Join({NodeHead(4), {1, 0, 0, 0, 1}, std::vector<unsigned char>(25, 0), {0xFF, 0xFF, 0, 0}})},
        BadPayload{"filled flag neither 0 nor 1",
                   Join({NodeHead(4), {1, 0, 0, 0, 1}, std::vector<unsigned char>(24, 0), {2, 0, 0, 0, 0}})},
        BadPayload{"2D-to-3D holding no 2D bag",
                   Join({NodeHead(3), std::vector<unsigned char>(76, 0), NodeHead(1), {0, 0, 0, 0, 0}})},
        BadPayload{"trailing bytes after the root", Join({NodeHead(2), {0, 0, 0, 0, 0}, {0}})},
        BadPayload{"nested deeper than the limit", NestedBags(QOR_SCENE_GRAPH_MAX_DEPTH + 1)}),
    [](const ::testing::TestParamInfo<BadPayload>& param) {
      std::string name;
      // Test names may hold just letters, digits and underscores: "empty payload" becomes
      // "empty_payload". The cast is needed because isalnum is undefined for negative char values.
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// The same shapes with sound values are read: the cases above fail for what they change.
TEST(QORSceneGraph, TheBadPayloadShapesWithSoundValuesAreRead) {
  // Nesting exactly at the limit is read; one level more is refused above. In the text payload,
  // {1, 1, 0, 0, 0, 'x', 0} is the filled flag, a length of 1 and one two-byte character. The
  // contour payload has one contour with one point of two 4-byte floats.
  for (const auto& payload :
       {NestedBags(QOR_SCENE_GRAPH_MAX_DEPTH), Join({NodeHead(2), {0, 0, 0, 0, 0}}),
        Join({NodeHead(3), std::vector<unsigned char>(76, 0), NodeHead(2), {0, 0, 0, 0, 0}}),
        Join({NodeHead(4), {1, 0, 0, 0, 1}, std::vector<unsigned char>(24, 0), {1, 1, 0, 0, 0, 'x', 0}}),
        Join({NodeHead(6), {1, 0, 0, 0, 1, 0, 0, 0}, std::vector<unsigned char>(8, 0)})}) {
    const std::vector<unsigned char> bytes = Seal(payload);
    QORRep_ptr read;
    EXPECT_EQ(QORReadSceneGraph(bytes.data(), bytes.size(), read), S_OK);
    EXPECT_NE(read, nullptr);
  }
}

// A representation class the byte form does not know.
class ForeignRep : public QORRep {
  QOR_DECLARE_REP_CLASS(ForeignRep, QORRep)
};

TEST(QORSceneGraph, TheWriterRefusesWhatItCannotWriteAndSetsNoOutput) {
  // Recognisable junk values, checked once after the failing calls, so that a write to either
  // output by a call that was given both would show.
  char* buffer = reinterpret_cast<char*>(0x1);
  int size = -3;
  ForeignRep foreign;
  EXPECT_EQ(QORWriteSceneGraph(&foreign, &buffer, &size, 40), E_FAIL);
  // The root is of a known kind here; its child is what cannot be written, so the refusal has to
  // come up from below.
  QOR3DBagRep holder;
  holder.AddChild(&foreign);
  EXPECT_EQ(QORWriteSceneGraph(&holder, &buffer, &size, 40), E_FAIL);
  // Has no 2D bag to write, and the byte form requires one after this node.
  QOR2DTo3DRep bagless(nullptr, {}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(QORWriteSceneGraph(&bagless, &buffer, &size, 40), E_FAIL);
  EXPECT_EQ(QORWriteSceneGraph(nullptr, &buffer, &size, 40), E_INVALIDARG);
  // The holder still contains the foreign child, so E_INVALIDARG rather than E_FAIL shows that the
  // arguments are checked before the tree.
  EXPECT_EQ(QORWriteSceneGraph(&holder, nullptr, &size, 40), E_INVALIDARG);
  EXPECT_EQ(buffer, reinterpret_cast<char*>(0x1));
  EXPECT_EQ(size, -3);
}

TEST(QORSceneGraph, ABagEndsOnlyTheChildrenItOwns) {
  // Lives outside the block so that the bag is destroyed first, while it still points here.
  QOR2DLineRep model;
  {
    QOR3DBagRep bag;
    EXPECT_TRUE(bag.AddChild(&model));
    EXPECT_FALSE(bag.AddChild(&model));  // once only
    // A bag inside itself would make a loop instead of a tree.
    EXPECT_FALSE(bag.AddChild(&bag));
    QORRep_ptr owned(new QOR2DLineRep);
    EXPECT_TRUE(bag.AddOwnedChild(owned));
    // Success empties the caller's pointer; a refusal leaves it filled.
    EXPECT_EQ(owned, nullptr);
    QORRep_ptr refused(new QOR2DLineRep);
    QORRep* same = bag.GetChild(1);
    // For a moment a second owner of a child the bag already owns. It must be released before it
    // goes out of scope, or the child would be destroyed twice.
    QORRep_ptr again(same);
    EXPECT_FALSE(bag.AddOwnedChild(again));  // already in the bag: left with the caller
    (void)again.release();
    EXPECT_TRUE(bag.AddOwnedChild(refused));
    // Taken out, an owned child comes back to the caller; an unowned one does not.
    EXPECT_EQ(bag.RemoveChild(&model), nullptr);
    // Ownership moves to back, which ends the child when the block closes; the bag no longer does.
    QORRep_ptr back = bag.RemoveChild(same);
    EXPECT_EQ(back.get(), same);
    // Accepted again because it was taken out above. The bag now ends with the model inside, which
    // is the case the last check is for.
    EXPECT_TRUE(bag.AddChild(&model));
  }
  // The model's representation is still whole (the sanitizers would catch a use after its end).
  EXPECT_EQ(model.GetPointCount(), 0);
}
}  // namespace
