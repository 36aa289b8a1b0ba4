#include "QORWriteSceneGraph.h"

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineRep.h"
#include "QOR2DPerforatedPolygonRep.h"
#include "QOR2DTextGP.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QOR3x3Matrix.h"
#include "QOR4x4Matrix.h"

namespace {
class Writer {
 public:
  void U8(std::uint8_t v) { m_bytes.push_back(static_cast<char>(v)); }
  void U16(std::uint16_t v) { LittleEndian(v); }
  void U32(std::uint32_t v) { LittleEndian(v); }
  void U64(std::uint64_t v) { LittleEndian(v); }
  void F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
  }
  void F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
  }
  bool Count(std::size_t n) {
    if (n > UINT32_MAX) return false;
    U32(static_cast<std::uint32_t>(n));
    return true;
  }
  std::string& Bytes() { return m_bytes; }

  bool Node(const QORRep* rep, int depth);

 private:
  bool Bag(const QORBagRep& bag, int depth);
  bool Points(std::span<const float> points) {
    const std::size_t pairs = points.size() / 2;
    if (!Count(pairs)) return false;
    // The run is sized once and filled in place: a representation is mostly points.
    const std::size_t at = m_bytes.size();
    m_bytes.resize(at + 8 * pairs);
    char* out = m_bytes.data() + at;
    for (std::size_t i = 0; i < 2 * pairs; ++i) {
      std::uint32_t bits;
      std::memcpy(&bits, &points[i], sizeof bits);
      for (std::size_t b = 0; b < 4; ++b) out[b] = static_cast<char>(bits >> (8 * b));
      out += 4;
    }
    return true;
  }

  // The bytes of an unsigned value, least significant first, appended at once.
  template <class T>
  void LittleEndian(T v) {
    char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>(v >> (8 * i));
    m_bytes.append(bytes, sizeof bytes);
  }

  std::string m_bytes;
};

bool Writer::Bag(const QORBagRep& bag, int depth) {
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
  if (!rep || depth > QOR_SCENE_GRAPH_MAX_DEPTH) return false;
  std::uint8_t kind = 0;
  // Most derived classes first: a class of our own derived from one of these is not one of them.
  const std::string_view name = rep->IsA();
  if (name == "QOR3DBagRep") kind = 1;
  else if (name == "QOR2DBagRep") kind = 2;
  else if (name == "QOR2DTo3DRep") kind = 3;
  else if (name == "QOR2DCustomRep") kind = 4;
  else if (name == "QOR2DLineRep") kind = 5;
  else if (name == "QOR2DPerforatedPolygonRep") kind = 6;
  else return false;
  U8(kind);
  U32(rep->GetInheritanceMode());
  U32(rep->GetGraphicAttributeSet().word1);
  U32(rep->GetGraphicAttributeSet().word2);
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
      return Node(placed.GetBag(), depth + 1);
    }
    case 4: {
      const auto& custom = static_cast<const QOR2DCustomRep&>(*rep);
      if (!Count(static_cast<std::size_t>(custom.GetGPCount()))) return false;
      for (int i = 0; i < custom.GetGPCount(); ++i) {
        const QORGraphicPrimitive* gp = custom.GetGP(i);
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
        const std::size_t at = m_bytes.size();
        m_bytes.resize(at + 2 * characters.size());
        char* out = m_bytes.data() + at;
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

HRESULT Write(QORRep* rep, char** buffer, int* size, int setting, unsigned int release) {
  if (!rep || !buffer || !size) return E_INVALIDARG;
  Writer payload;
  // Room for a usual representation at once, so that the body does not grow step by step.
  payload.Bytes().reserve(kUsualBody);
  if (!payload.Node(rep, 1)) return E_FAIL;
  const std::string& body = payload.Bytes();
  if (body.size() > static_cast<std::size_t>(INT_MAX) - QOR_SCENE_GRAPH_HEADER_SIZE) return E_FAIL;
  Writer header;
  for (char c : {'Q', 'S', 'G', 'R'}) header.U8(static_cast<std::uint8_t>(c));
  header.U32(QOR_SCENE_GRAPH_VERSION);
  header.U32(static_cast<std::uint32_t>(setting));
  header.U32(release);
  header.U32(static_cast<std::uint32_t>(body.size()));
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(header.Bytes().data()), static_cast<uInt>(header.Bytes().size()));
  crc = crc32(crc, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  header.U32(static_cast<std::uint32_t>(crc));
  const std::size_t total = header.Bytes().size() + body.size();
  auto* out = static_cast<char*>(std::malloc(total));
  if (!out) return E_FAIL;
  std::memcpy(out, header.Bytes().data(), header.Bytes().size());
  std::memcpy(out + header.Bytes().size(), body.data(), body.size());
  *buffer = out;
  *size = static_cast<int>(total);
  return S_OK;
}
}  // namespace

HRESULT QORWriteSceneGraph(QORRep* rep, char** buffer, int* size, int setting) {
  return Write(rep, buffer, size, setting, 0);
}

HRESULT QORWriteTargetReleaseSceneGraph(QORRep* rep, char** buffer, int* size, int setting, unsigned int release) {
  return Write(rep, buffer, size, setting, release);
}
