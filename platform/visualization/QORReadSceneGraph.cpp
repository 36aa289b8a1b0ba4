/*
 * Turns a checksummed byte form into a tree of representations. QORReadSceneGraph checks the
 * header and checksum before it parses any node, then ReadNode descends through the payload, with
 * ReadBag calling it again for each child of a bag. One Reader serves the whole descent; its
 * failure is sticky and later reads give zero, so code may read several values and test once.
 * Partial trees are held by owning pointers, so an early return ends them.
 */
#include "visualization/QORReadSceneGraph.h"

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/QORMemoryFailure.h"
#include "math/QOR3x3Matrix.h"
#include "math/QOR4x4Matrix.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DLineRep.h"
#include "visualization/QOR2DPerforatedPolygonRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR2DTo3DRep.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORWriteSceneGraph.h"

namespace {
// Reads little-endian values from a byte range; any read past the end fails and stays failed.
class Reader {
 public:
  Reader(const unsigned char* bytes, std::size_t size) : m_p(bytes), m_left(size) {}

  bool Ok() const noexcept { return m_ok; }
  std::size_t Left() const noexcept { return m_left; }

  std::uint64_t Bytes(int n) {
    // A failed read takes nothing and returns 0, which looks like a real value, so callers must
    // test Ok before they accept a result.
    if (!m_ok || m_left < static_cast<std::size_t>(n)) {
      m_ok = false;
      return 0;
    }
    std::uint64_t v = 0;
    // The first byte is the lowest: 01 02 gives 1 + 2 * 256 = 513.
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(m_p[i]) << (8 * i);
    m_p += n;
    m_left -= static_cast<std::size_t>(n);
    return v;
  }
  std::uint8_t U8() { return static_cast<std::uint8_t>(Bytes(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Bytes(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Bytes(4)); }
  float F32() {
    const std::uint32_t bits = U32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  double F64() {
    const std::uint64_t bits = Bytes(8);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  // A count of items of at least `itemSize` bytes each, refused when the bytes left cannot hold them.
  bool Count(std::size_t itemSize, std::uint32_t* count) {
    *count = U32();
    // The product is taken in 64 bits: 0x20000000 items of 8 bytes would wrap to 0 in 32 bits and
    // pass.
    if (!m_ok || static_cast<std::uint64_t>(*count) * itemSize > m_left) return m_ok = false;
    return true;
  }
  bool Fail() { return m_ok = false; }
  // The next `n` bytes, checked once, for a run of values read in one go; null past the end.
  const unsigned char* Take(std::size_t n) {
    if (!m_ok || m_left < n) {
      m_ok = false;
      return nullptr;
    }
    const unsigned char* run = m_p;
    m_p += n;
    m_left -= n;
    return run;
  }

 private:
  const unsigned char* m_p;
  std::size_t m_left;
  bool m_ok = true;
};

// The smallest node: kind and three words, and an empty content.
constexpr std::size_t kMinNodeSize = 1 + 12 + 1;

// Declared ahead because ReadBag and ReadNode call each other.
QORRep_ptr ReadNode(Reader& in, int depth);

bool ReadPoints(Reader& in, std::vector<float>* points) {
  std::uint32_t n = 0;
  if (!in.Count(8, &n)) return false;
  // Each point is two 4-byte floats, so n = 3 gives 6 values and takes 24 bytes.
  points->resize(2 * static_cast<std::size_t>(n));
  // The count was checked against the bytes left: the whole run is taken at once.
  const unsigned char* run = in.Take(points->size() * 4);
  if (!run) return false;
  for (float& v : *points) {
    const std::uint32_t bits = static_cast<std::uint32_t>(run[0]) | static_cast<std::uint32_t>(run[1]) << 8 |
                               static_cast<std::uint32_t>(run[2]) << 16 | static_cast<std::uint32_t>(run[3]) << 24;
    std::memcpy(&v, &bits, sizeof v);
    run += 4;
  }
  return true;
}

QORRep_ptr ReadBag(Reader& in, int depth, std::unique_ptr<QORBagRep, QORRepDestroyer> bag) {
  const std::uint8_t matrixKind = in.U8();
  // The kind equals the matrix dimension: 3 reads 9 doubles, 4 reads 16, and 0 sets no matrix. A
  // matrix whose doubles ran out is still set, but the test of Ok below then drops the whole bag.
  if (matrixKind == 3) {
    std::array<double, 9> v{};
    for (double& d : v) d = in.F64();
    bag->SetMatrix(QORMake<QOR3x3Matrix>(v));
  } else if (matrixKind == 4) {
    std::array<double, 16> v{};
    for (double& d : v) d = in.F64();
    bag->SetMatrix(QORMake<QOR4x4Matrix>(v));
  } else if (matrixKind != 0) {
    in.Fail();
  }
  std::uint32_t count = 0;
  // A node is counted as at least 14 bytes, so with 100 left a count of 7 can pass and 8 (112
  // bytes) cannot.
  if (!in.Ok() || !in.Count(kMinNodeSize, &count)) return nullptr;
  for (std::uint32_t i = 0; i < count; ++i) {
    QORRep_ptr child = ReadNode(in, depth + 1);
    if (!child || !bag->AddOwnedChild(child)) return nullptr;
  }
  return QORRep_ptr(bag.release());
}

QORRep_ptr ReadNode(Reader& in, int depth) {
  // The limit bounds the recursion and so the stack used. The comma expression marks the reader as
  // failed and returns null.
  if (depth > QOR_SCENE_GRAPH_MAX_DEPTH) return in.Fail(), nullptr;
  const std::uint8_t kind = in.U8();
  const std::uint32_t inheritance = in.U32();
  QORGraphicAttributeSet attributes;
  attributes.word1 = in.U32();
  attributes.word2 = in.U32();
  if (!in.Ok()) return nullptr;

  QORRep_ptr rep;
  switch (kind) {
    case 1:
      rep = ReadBag(in, depth, std::unique_ptr<QORBagRep, QORRepDestroyer>(new QOR3DBagRep));
      break;
    case 2:
      rep = ReadBag(in, depth, std::unique_ptr<QORBagRep, QORRepDestroyer>(new QOR2DBagRep));
      break;
    case 3: {
      double v[9];
      for (double& d : v) d = in.F64();
      const auto placement = static_cast<std::int32_t>(in.U32());
      // Stops on a short read here, before the descent into the inner node.
      if (!in.Ok()) return nullptr;
      QORRep_ptr inner = ReadNode(in, depth + 1);
      // The static_cast below needs this exact class, so the class name is compared first; a node
      // of any other kind fails the read. The inner bag also counts as a nesting level of its own.
      if (!inner || std::strcmp(inner->IsA(), "QOR2DBagRep") != 0) return in.Fail(), nullptr;
      std::unique_ptr<QOR2DBagRep, QORRepDestroyer> bag(static_cast<QOR2DBagRep*>(inner.release()));
      auto placed = std::unique_ptr<QOR2DTo3DRep, QORRepDestroyer>(
          new QOR2DTo3DRep(std::move(bag), {v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}));
      placed->SetPlacementValue(placement);
      rep.reset(placed.release());
      break;
    }
    case 4: {
      // A text primitive holds at least its kind, three f64, its flag and its length.
      constexpr std::size_t kMinTextSize = 1 + 24 + 1 + 4;
      std::uint32_t count = 0;
      // The minimum is 30 bytes, so 65 bytes left allow at most 2 texts.
      if (!in.Count(kMinTextSize, &count)) return nullptr;
      auto custom = std::unique_ptr<QOR2DCustomRep, QORRepDestroyer>(new QOR2DCustomRep);
      for (std::uint32_t i = 0; i < count; ++i) {
        if (in.U8() != 1) return in.Fail(), nullptr;
        const double x = in.F64();
        const double y = in.F64();
        const double height = in.F64();
        const std::uint8_t filled = in.U8();
        std::uint32_t length = 0;
        // The length counts 16-bit units, hence 2 bytes each, and is checked before the string is
        // allocated. The flag must be 0 or 1.
        if (filled > 1 || !in.Count(2, &length)) return in.Fail(), nullptr;
        std::u16string text(length, u'\0');
        for (char16_t& c : text) c = in.U16();
        if (!in.Ok()) return nullptr;
        custom->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(std::move(text)), x, y, height, filled == 1));
      }
      rep.reset(custom.release());
      break;
    }
    case 5: {
      std::vector<float> points;
      if (!ReadPoints(in, &points)) return nullptr;
      rep.reset(new QOR2DLineRep(points.data(), static_cast<int>(points.size() / 2)));
      break;
    }
    case 6: {
      std::uint32_t count = 0;
      // Each contour begins with its own 4-byte point count, which serves as the lower bound here.
      if (!in.Count(4, &count)) return nullptr;
      auto polygon = std::unique_ptr<QOR2DPerforatedPolygonRep, QORRepDestroyer>(new QOR2DPerforatedPolygonRep);
      for (std::uint32_t i = 0; i < count; ++i) {
        std::vector<float> points;
        // A contour without points is never written.
        if (!ReadPoints(in, &points) || points.empty()) return in.Fail(), nullptr;
        polygon->AddContour(points.data(), static_cast<int>(points.size() / 2));
      }
      rep.reset(polygon.release());
      break;
    }
    default:
      return in.Fail(), nullptr;
  }
  // ReadBag may have returned null, and a short read may show only in the reader, so both are
  // tested before the settings common to all kinds are applied.
  if (!rep || !in.Ok()) return nullptr;
  rep->SetInheritanceMode(inheritance);
  rep->SetGraphicAttributeSet(attributes);
  return rep;
}
}  // namespace

HRESULT QORReadSceneGraph(const void* bytes, std::size_t size, QORRep_ptr& rep, QORSceneGraphHeader* header) try {
  // Ends any tree the caller passed in, even when the read then fails.
  rep.reset();
  if (!bytes) return E_INVALIDARG;
  const auto* p = static_cast<const unsigned char*>(bytes);
  Reader in(p, size);
  // The size test guards memcmp on short input; the result is judged with the other header fields
  // below.
  const bool magic = size >= 4 && std::memcmp(p, "QSGR", 4) == 0;
  in.Bytes(4);
  QORSceneGraphHeader read;
  read.version = in.U32();
  read.setting = in.U32();
  read.release = in.U32();
  const std::uint32_t length = in.U32();
  const std::uint32_t crc = in.U32();
  // The length must equal what follows the 24 bytes read so far, so cut or extended data fails
  // before the checksum is computed.
  if (!magic || !in.Ok() || read.version != QOR_SCENE_GRAPH_VERSION || length != in.Left()) return E_FAIL;
  const unsigned char* payload = p + QOR_SCENE_GRAPH_HEADER_SIZE;
  // The checksum runs over the header without its last 4 bytes, then over the payload; the second
  // call continues from the first result.
  uLong computed = crc32(0L, p, QOR_SCENE_GRAPH_HEADER_SIZE - 4);
  computed = crc32(computed, payload, static_cast<uInt>(length));
  if (computed != crc) return E_FAIL;
  QORRep_ptr root = ReadNode(in, 1);
  // A complete root can still leave payload bytes unread, and that fails too.
  if (!root || !in.Ok() || in.Left() != 0) return E_FAIL;
  rep = std::move(root);
  if (header) *header = read;
  return S_OK;
} catch (...) {
  // Memory ran out while the tree was built: what was built goes with the failure.
  QORNoteMemoryFailure();
  rep.reset();
  return E_FAIL;
}
