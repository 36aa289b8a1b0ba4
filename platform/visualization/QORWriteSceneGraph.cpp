/*
 * Serialises a representation tree depth first into one growing malloc buffer, which is handed to
 * the caller without a copy. Write puts down the header with two blank fields, lets Writer::Node
 * recurse through the tree, then fills in the body size and the check. Failure travels in two
 * ways: a tree that the form cannot hold makes Node return false, while lack of memory sets a
 * lasting flag that Write reads at the end. In both cases the partial buffer is dropped and the
 * outputs stay unset.
 */
#include "visualization/QORWriteSceneGraph.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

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

namespace {
// The bytes of a scene graph, written into one buffer of malloc's that is handed out as it is.
class ByteBuffer {
 public:
  ByteBuffer() = default;
  // Copying is disabled because two buffers would free the same block.
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;
  ~ByteBuffer() { std::free(m_bytes); }

  // Room for `count` more bytes at the end, which the caller fills; null when memory runs out.
  char* Extend(std::size_t count) {
    // Growth at least doubles the capacity, so many small appends cause few reallocations: with
    // 2000 of 2048 bytes used, 100 more reserve 4096, not 2100. The returned pointer holds only
    // until the next growth, since realloc may move the block.
    if (count > m_capacity - m_size && !Reserve(std::max(m_size + count, 2 * m_capacity))) return nullptr;
    char* at = m_bytes + m_size;
    m_size += count;
    return at;
  }
  bool Reserve(std::size_t capacity) {
    if (capacity <= m_capacity) return true;
    auto* bytes = static_cast<char*>(std::realloc(m_bytes, capacity));
    // A failed realloc leaves the old block allocated, so m_bytes stays as it is and the
    // destructor still frees it.
    if (!bytes) return false;
    m_bytes = bytes;
    m_capacity = capacity;
    return true;
  }
  char* Data() noexcept { return m_bytes; }
  std::size_t Size() const noexcept { return m_size; }
  char* Release() noexcept {
    m_size = m_capacity = 0;
    // Leaving null behind keeps the destructor from freeing what the caller now owns.
    return std::exchange(m_bytes, nullptr);
  }

 private:
  char* m_bytes = nullptr;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};

class Writer {
 public:
  explicit Writer(ByteBuffer& bytes) : m_bytes(bytes) {}

  void U8(std::uint8_t v) { Put(v); }
  void U16(std::uint16_t v) { Put(v); }
  void U32(std::uint32_t v) { Put(v); }
  void U64(std::uint64_t v) { Put(v); }
  void F32(float v) {
    std::uint32_t bits;
    // Copying the bit pattern keeps the value exact, including the sign of a negative zero.
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  void F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
  }
  bool Count(std::size_t n) {
    // Counts are stored in 32 bits, so a larger one fails instead of being cut short. True does
    // not mean that the bytes were written: lack of memory shows in Good().
    if (n > UINT32_MAX) return false;
    U32(static_cast<std::uint32_t>(n));
    return true;
  }
  // False once memory ran out: the bytes are of no use then.
  bool Good() const noexcept { return m_good; }

  bool Node(const QORRep* rep, int depth);

 private:
  bool Bag(const QORBagRep& bag, int depth);
  bool Points(std::span<const float> points) {
    // Two floats make a point: 6 floats give a count of 3 and a run of 24 bytes.
    const std::size_t pairs = points.size() / 2;
    if (!Count(pairs)) return false;
    // The run is sized once and filled in place: a representation is mostly points.
    char* out = Room(8 * pairs);
    if (!out) return false;
    if constexpr (std::endian::native == std::endian::little) {
      // The floats' own bytes are the form's.
      std::memcpy(out, points.data(), 8 * pairs);
      return true;
    }
    // On other hosts each float is taken apart into bytes, least significant first, to match the
    // copy above.
    for (std::size_t i = 0; i < 2 * pairs; ++i) {
      std::uint32_t bits;
      std::memcpy(&bits, &points[i], sizeof bits);
      for (std::size_t b = 0; b < 4; ++b) out[b] = static_cast<char>(bits >> (8 * b));
      out += 4;
    }
    return true;
  }

  char* Room(std::size_t count) {
    char* at = m_good ? m_bytes.Extend(count) : nullptr;
    // Once memory has run out the flag stays false and later calls do not try again, so a smaller
    // write cannot succeed after a gap.
    m_good = at != nullptr;
    return at;
  }

  // The bytes of an unsigned value, least significant first.
  template <class T>
  void Put(T v) {
    char* out = Room(sizeof(T));
    if (!out) return;
    if constexpr (std::endian::native == std::endian::little)
      std::memcpy(out, &v, sizeof v);
    else
      for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<char>(v >> (8 * i));
  }

  ByteBuffer& m_bytes;
  bool m_good = true;
};

bool Writer::Bag(const QORBagRep& bag, int depth) {
  // A null matrix fails both casts and ends in the last branch, which writes a lone 0. A 3x3
  // matrix takes 1 + 9 * 8 = 73 bytes, a 4x4 matrix 1 + 16 * 8 = 129.
  QORBaseUnknown* matrix = bag.GetMatrix();
  if (auto* m3 = dynamic_cast<QOR3x3Matrix*>(matrix)) {
    U8(3);
    for (double v : m3->Values()) F64(v);
  } else if (auto* m4 = dynamic_cast<QOR4x4Matrix*>(matrix)) {
    U8(4);
    for (double v : m4->Values()) F64(v);
  } else {
    U8(0);
  }
  if (!Count(static_cast<std::size_t>(bag.GetChildCount()))) return false;
  for (int i = 0; i < bag.GetChildCount(); ++i)
    if (!Node(bag.GetChild(i), depth + 1)) return false;
  return true;
}

bool Writer::Node(const QORRep* rep, int depth) {
  // Write starts the root at depth 1 and each nested node adds one, so depth 64 is accepted and 65
  // fails. The limit also bounds the recursion. A null child fails the whole tree.
  if (!rep || depth > QOR_SCENE_GRAPH_MAX_DEPTH) return false;
  std::uint8_t kind = 0;
  // Most derived classes first: a class of our own derived from one of these is not one of them.
  const std::string_view name = rep->IsA();
  if (name == "QOR3DBagRep")
    kind = 1;
  else if (name == "QOR2DBagRep")
    kind = 2;
  else if (name == "QOR2DTo3DRep")
    kind = 3;
  else if (name == "QOR2DCustomRep")
    kind = 4;
  else if (name == "QOR2DLineRep")
    kind = 5;
  else if (name == "QOR2DPerforatedPolygonRep")
    kind = 6;
  else
    return false;
  U8(kind);
  U32(rep->GetInheritanceMode());
  U32(rep->GetGraphicAttributeSet().word1);
  U32(rep->GetGraphicAttributeSet().word2);
  // The static casts below rely on the exact name match above; a new kind needs both its name
  // there and its case here.
  switch (kind) {
    case 1:
    case 2:
      return Bag(static_cast<const QORBagRep&>(*rep), depth);
    case 3: {
      const auto& placed = static_cast<const QOR2DTo3DRep&>(*rep);
      if (!placed.GetBag()) return false;
      const QORMathPoint& o = placed.GetOrigin();
      const QORMathVector& u = placed.GetFirstAxis();
      const QORMathVector& v = placed.GetSecondAxis();
      for (double d : {o.x, o.y, o.z, u.x, u.y, u.z, v.x, v.y, v.z}) F64(d);
      U32(static_cast<std::uint32_t>(placed.GetPlacementValue()));
      // The bag counts as a level of its own, one below this node.
      return Node(placed.GetBag(), depth + 1);
    }
    case 4: {
      const auto& custom = static_cast<const QOR2DCustomRep&>(*rep);
      if (!Count(static_cast<std::size_t>(custom.GetGPCount()))) return false;
      for (int i = 0; i < custom.GetGPCount(); ++i) {
        const QORGraphicPrimitive* gp = custom.GetGP(i);
        // One primitive of another class fails the whole write, as skipping it would contradict
        // the count already written.
        if (std::strcmp(gp->IsA(), "QOR2DTextGP") != 0) return false;
        const auto& text = static_cast<const QOR2DTextGP&>(*gp);
        U8(1);
        F64(text.GetX());
        F64(text.GetY());
        F64(text.GetHeight());
        U8(text.IsFontFilled() ? 1 : 0);
        const std::u16string& characters = text.GetText().Native();
        if (!Count(characters.size())) return false;
        // The characters as one run, sized once.
        char* out = Room(2 * characters.size());
        if (!out) return false;
        // The low byte goes first: U+20AC is written as AC 20. A text of 3 units takes 30 fixed
        // bytes and 6 for its characters.
        for (char16_t c : characters) {
          out[0] = static_cast<char>(c & 0xFF);
          out[1] = static_cast<char>(c >> 8);
          out += 2;
        }
      }
      return true;
    }
    case 5:
      return Points(static_cast<const QOR2DLineRep&>(*rep).GetPoints());
    case 6: {
      const auto& polygon = static_cast<const QOR2DPerforatedPolygonRep&>(*rep);
      if (!Count(polygon.GetContours().size())) return false;
      for (const auto& contour : polygon.GetContours())
        if (!Points(contour)) return false;
      return true;
    }
    default:
      return false;
  }
}

constexpr std::size_t kUsualBody = 2048;

HRESULT Write(QORRep* rep, char** buffer, int* size, int setting, unsigned int release) try {
  if (!rep || !buffer || !size) return E_INVALIDARG;
  // The header and the body in one buffer, the header's size and check filled in once the body is
  // written; room for a usual representation at once, so that the body does not grow step by step.
  ByteBuffer bytes;
  // Reserving first also means the block is not null, so an empty run (no points, no characters)
  // is not mistaken for lack of memory in Room.
  if (!bytes.Reserve(kUsualBody)) return E_FAIL;
  Writer writer(bytes);
  for (char c : {'Q', 'S', 'G', 'R'}) writer.U8(static_cast<std::uint8_t>(c));
  writer.U32(QOR_SCENE_GRAPH_VERSION);
  writer.U32(static_cast<std::uint32_t>(setting));
  writer.U32(release);
  writer.U32(0);  // the body's size
  writer.U32(0);  // the check
  // Both tests are needed: Node can return true although bytes were dropped for lack of memory.
  if (!writer.Node(rep, 1) || !writer.Good()) return E_FAIL;
  const std::size_t total = bytes.Size();
  // The size is returned as an int; this limit also makes the body fit its 32-bit field and zlib's
  // uInt.
  if (total > static_cast<std::size_t>(INT_MAX)) return E_FAIL;
  const std::size_t body = total - QOR_SCENE_GRAPH_HEADER_SIZE;
  // Taken only now, because writing the body may have moved the buffer.
  unsigned char* data = reinterpret_cast<unsigned char*>(bytes.Data());
  // The size goes in before the check is computed, since the check covers it. A root bag without
  // matrix or children has a body of 13 + 1 + 4 = 18 bytes, so the field is 12 00 00 00 in
  // hexadecimal and the total is 42.
  for (std::size_t i = 0; i < 4; ++i) data[16 + i] = static_cast<unsigned char>(body >> (8 * i));
  // The check covers the header's first five fields and the body.
  uLong crc = crc32(0L, data, 20);
  // Continues from the first result and steps over bytes 20 to 23, where the check itself is
  // stored.
  crc = crc32(crc, data + QOR_SCENE_GRAPH_HEADER_SIZE, static_cast<uInt>(body));
  for (std::size_t i = 0; i < 4; ++i) data[20 + i] = static_cast<unsigned char>(crc >> (8 * i));
  *size = static_cast<int>(total);
  *buffer = bytes.Release();
  return S_OK;
} catch (...) {
  // The outputs are assigned last, so an exception leaves them untouched, and the buffer's
  // destructor has already freed the bytes.
  QORNoteMemoryFailure();
  return E_FAIL;
}
}  // namespace

HRESULT QORWriteSceneGraph(QORRep* rep, char** buffer, int* size, int setting) {
  return Write(rep, buffer, size, setting, 0);
}

HRESULT QORWriteTargetReleaseSceneGraph(QORRep* rep, char** buffer, int* size, int setting, unsigned int release) {
  return Write(rep, buffer, size, setting, release);
}
