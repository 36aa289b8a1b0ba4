/*
 * Keeps named top containers in a map of shared data and converts the whole tree to and from one
 * byte form. Callers edit containers through handles that share that data, so a save sees their
 * changes without a commit step. Saving walks the map recursively with the Put functions; loading
 * runs Reader over the bytes in the same field order, so a change to one side needs the matching
 * change to the other. A load fills a fresh document and hands it out only once the bytes are used
 * up exactly.
 */
#include "visualization/QORLightweightDocument.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "framework/QORMetaClass.h"

namespace {

constexpr char kMagic[8] = {'Q', 'O', 'R', 'Q', 'V', 'R', '0', '1'};
constexpr int kMaxDepth = 64;

// Writes the low byte first whatever the host's byte order: 258 becomes 02 01 00 00.
void PutInt(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutBytes(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t n) {
  PutInt(out, static_cast<std::uint32_t>(n));
  out.insert(out.end(), data, data + n);
}

// The field order must match Reader::Body. An empty container takes 12 bytes: version, streamer
// size and child count, four each.
void PutBody(std::vector<std::uint8_t>& out, const QORQVRContainerData& data) {
  PutInt(out, data.version);
  PutBytes(out, data.streamer.Bytes().data(), data.streamer.Bytes().size());
  PutInt(out, static_cast<std::uint32_t>(data.children.size()));
  for (const auto& [name, child] : data.children) {
    PutBytes(out, reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
    PutBody(out, *child);
  }
}

// Reads the file form back; every read checks what remains.
class Reader {
 public:
  Reader(const std::uint8_t* bytes, std::size_t size) : m_p(bytes), m_end(bytes + size) {}

  bool Int(std::uint32_t* v) {
    // Comparing the distance left, not an advanced pointer, keeps m_p from passing the end.
    if (m_end - m_p < 4) return false;
    *v = static_cast<std::uint32_t>(m_p[0]) | static_cast<std::uint32_t>(m_p[1]) << 8 |
         static_cast<std::uint32_t>(m_p[2]) << 16 | static_cast<std::uint32_t>(m_p[3]) << 24;
    m_p += 4;
    return true;
  }
  bool Bytes(std::vector<std::uint8_t>* out) {
    std::uint32_t n = 0;
    if (!Int(&n) || static_cast<std::size_t>(m_end - m_p) < n) return false;
    out->assign(m_p, m_p + n);
    m_p += n;
    return true;
  }
  bool Name(std::string* out) {
    std::vector<std::uint8_t> bytes;
    // An empty name is refused, just as CreateContainer refuses to make one.
    if (!Bytes(&bytes) || bytes.empty()) return false;
    out->assign(bytes.begin(), bytes.end());
    return true;
  }
  bool Magic() {
    if (m_end - m_p < 8 || std::memcmp(m_p, kMagic, 8) != 0) return false;
    m_p += 8;
    return true;
  }
  bool Body(QORQVRContainerData* data, int depth) {
    if (depth > kMaxDepth) return false;
    std::vector<std::uint8_t> bytes;
    std::uint32_t count = 0;
    if (!Int(&data->version) || !Bytes(&bytes) || !Int(&count)) return false;
    data->streamer.SetBytes(std::move(bytes));
    // Each child needs at least a name length, a name byte and a 12-byte body.
    if (count > static_cast<std::size_t>(m_end - m_p) / 17) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
      std::string name;
      auto child = std::make_shared<QORQVRContainerData>();
      if (!Name(&name) || !Body(child.get(), depth + 1)) return false;
      // emplace keeps the first entry when the name is already there and answers false, which
      // turns a repeated name into a failed load.
      if (!data->children.emplace(std::move(name), std::move(child)).second) return false;
    }
    return true;
  }
  bool AtEnd() const { return m_p == m_end; }

 private:
  const std::uint8_t* m_p;
  const std::uint8_t* m_end;
};

}  // namespace

// The late type is its own (GetMetaObject), a kind of "QORDocument".
QORLightweightDocument::QORLightweightDocument() = default;

QORMetaClass* QORLightweightDocument::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta =
        fct_RetrieveMetaObject("QORLightweightDocument", QORTypeOfClass::Component, fct_FindMetaObject("QORDocument"),
                               "QORLightweightDocument", "QORVisualization", sizeof(QORLightweightDocument));
  return meta;
}

HRESULT QORLightweightDocument::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORLightweightDocument, QORIQVRDocument, QORI3DGeoVisu>(this, iid, out) == S_OK) return S_OK;
  return QORDocument::QueryInterface(iid, out);
}

HRESULT QORLightweightDocument::GetContainer(const char* name, std::unique_ptr<QORQVRContainer>& container) try {
  container.reset();
  if (!name) return E_FAIL;
  auto it = m_containers.find(std::string_view(name));
  if (it == m_containers.end()) return E_FAIL;
  // The handle shares the data, so the data stays alive even if the document goes first.
  container = std::make_unique<QORQVRContainer>(name, it->second);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORLightweightDocument::CreateContainer(const char* name, std::unique_ptr<QORQVRContainer>& container) try {
  container.reset();
  if (!name || !*name) return E_FAIL;
  // An existing name is opened with its content; a new one gets a null slot here, filled on the
  // next line.
  auto& data = m_containers[name];
  if (!data) data = std::make_shared<QORQVRContainerData>();
  container = std::make_unique<QORQVRContainer>(name, data);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

std::vector<std::uint8_t> QORLightweightDocument::SaveToBytes() const {
  std::vector<std::uint8_t> out(kMagic, kMagic + 8);
  PutInt(out, static_cast<std::uint32_t>(m_containers.size()));
  for (const auto& [name, data] : m_containers) {
    PutBytes(out, reinterpret_cast<const std::uint8_t*>(name.data()), name.size());
    PutBody(out, *data);
  }
  return out;
}

HRESULT QORLightweightDocument::SaveToFile(const std::string& path) const {
  // The bytes are built before the file is opened, since opening with trunc empties what was
  // there.
  const auto bytes = SaveToBytes();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return E_FAIL;
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then still shows in the state tested
  // below.
  file.close();
  return file ? S_OK : E_FAIL;
}

HRESULT QORLightweightDocument::LoadFromBytes(const std::uint8_t* bytes, std::size_t size,
                                              QORVar<QORLightweightDocument>& document) {
  document = nullptr;
  if (!bytes && size > 0) return E_FAIL;
  Reader reader(bytes, size);
  std::uint32_t count = 0;
  if (!reader.Magic() || !reader.Int(&count)) return E_FAIL;
  auto made = QORMake<QORLightweightDocument>();
  // A count that is too large needs no check of its own: the loop fails at the first container the
  // bytes cannot supply.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string name;
    auto data = std::make_shared<QORQVRContainerData>();
    // Top containers are level 1, so level 64 is the deepest accepted.
    if (!reader.Name(&name) || !reader.Body(data.get(), 1)) return E_FAIL;
    if (!made->m_containers.emplace(std::move(name), std::move(data)).second) return E_FAIL;
  }
  if (!reader.AtEnd()) return E_FAIL;
  document = std::move(made);
  return S_OK;
}

HRESULT QORLightweightDocument::LoadFromFile(const std::string& path, QORVar<QORLightweightDocument>& document) {
  document = nullptr;
  std::ifstream file(path, std::ios::binary);
  if (!file) return E_FAIL;
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return LoadFromBytes(bytes.data(), bytes.size(), document);
}
