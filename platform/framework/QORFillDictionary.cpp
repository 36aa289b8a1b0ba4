#include "framework/QORFillDictionary.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/QORExtension.h"
#include "framework/QORICreateInstance.h"

namespace {

struct LookupKey {
  const QORMetaClass* lateType;
  IID iid;
  bool operator==(const LookupKey&) const = default;
};
struct LookupKeyHash {
  std::size_t operator()(const LookupKey& k) const noexcept {
    return std::hash<IID>()(k.iid) ^ (std::hash<const void*>()(k.lateType) << 1);
  }
};

struct DictionaryStore {
  std::unordered_map<IID, std::vector<QORDictionary::Entry>> byIID;
  std::unordered_map<IID, const QORMetaClass*> declared;
  std::map<std::string, QORComponentCreateFn, std::less<>> creators;
  // Candidates per (late type, IID), most derived late type first; rebuilt when an entry is added.
  std::unordered_map<LookupKey, std::vector<const QORDictionary::Entry*>, LookupKeyHash> cache;

  static DictionaryStore& Instance() {
    static DictionaryStore store;
    return store;
  }

  // Every QueryInterface that reaches the dictionary asks for candidates: the last answer for each
  // of a few hundred (late type, IID) pairs is kept where one multiply finds it. The answers are
  // the cache's, whose nodes do not move; both are cleared together.
  struct RecentAnswer {
    LookupKey key{nullptr, IID{}};
    const std::vector<const QORDictionary::Entry*>* candidates = nullptr;
  };
  static constexpr std::size_t kRecent = 512;
  std::array<RecentAnswer, kRecent> recent{};

  static std::size_t RecentSlot(const LookupKey& key) noexcept {
    std::uint64_t words[2];
    static_assert(sizeof words == sizeof(IID));
    std::memcpy(words, &key.iid, sizeof words);
    const std::uint64_t h = (words[0] * 0x9E3779B97F4A7C15ull) ^ (words[1] * 0xC2B2AE3D27D4EB4Full) ^
                            (reinterpret_cast<std::uintptr_t>(key.lateType) * 0x165667B19E3779F9ull);
    return static_cast<std::size_t>(h >> 55) & (kRecent - 1);
  }

  void Clear() {
    cache.clear();
    recent.fill(RecentAnswer{});
  }

  const std::vector<const QORDictionary::Entry*>& Candidates(const QORMetaClass* lateType, const IID& iid) {
    LookupKey key{lateType, iid};
    RecentAnswer& slot = recent[RecentSlot(key)];
    if (slot.candidates && slot.key == key) return *slot.candidates;
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, Search(lateType, iid)).first;
    slot = {key, &it->second};
    return it->second;
  }

  std::vector<const QORDictionary::Entry*> Search(const QORMetaClass* lateType, const IID& iid) const {
    std::vector<const QORDictionary::Entry*> found;
    auto entries = byIID.find(iid);
    if (entries != byIID.end())
      for (const QORMetaClass* m = lateType; m; m = m->GetBase())
        for (const auto& entry : entries->second)
          if (entry.extension && entry.extension->Extends(m)) found.push_back(&entry);
    return found;
  }
};

// Stands for a late type when a component is made through its QORICreateInstance creator.
class LateTypeObject final : public QORBaseUnknown {
 public:
  explicit LateTypeObject(QORMetaClass* meta) : m_meta(meta) {}
  QORMetaClass* GetMetaObject() const override { return m_meta; }

 private:
  QORMetaClass* m_meta;
  ~LateTypeObject() override = default;
};

HRESULT CreateThroughLateType(const char* lateType, const IID& iid, void** out) {
  QORMetaClass* meta = fct_FindMetaObject(lateType);
  if (!meta) return E_FAIL;
  auto classObject = QORMake<LateTypeObject>(meta);
  auto creator = QORVar<QORICreateInstance>::CastTo(classObject);
  if (!creator) return E_FAIL;
  void* made = nullptr;
  if (FAILED(creator->CreateInstance(&made)) || !made) return E_FAIL;
  auto component = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(made));
  return component->QueryInterface(iid, out);
}

}  // namespace

QORFillDictionary::QORFillDictionary(const QORMetaClass* extension, const QORMetaClass* interfaceMeta,
                                     QORAdapterCreateFn create, QORConditionFn condition, int /*flag*/) noexcept
    : m_extension(extension) {
  if (!extension || !interfaceMeta || !create) return;
  auto& store = DictionaryStore::Instance();
  const IID& iid = interfaceMeta->GetIID();
  try {
    store.byIID[iid].push_back({extension, interfaceMeta, iid, create, condition});
  } catch (...) {
    QORNoteMemoryFailure();
    m_extension = nullptr;
  }
  store.Clear();  // entries moved or added: the candidate pointers are stale
}

QORFillDictionary::QORFillDictionary(const IID& iid, const CLSID& /*clsid*/, const QORMetaClass* interfaceMeta,
                                     void* /*none*/) noexcept {
  if (interfaceMeta)
    AddDictionary(iid, CLSID_QORMetaClass, nullptr, nullptr, nullptr, interfaceMeta, nullptr, nullptr, 1, 0, 2,
                  nullptr);
}

int QORFillDictionary::RegisterFunctionCreation(const char* className, QORComponentCreateFn create) noexcept {
  if (!className || !create) return 0;
  try {
    DictionaryStore::Instance().creators[className] = create;
    return 1;
  } catch (...) {
    QORNoteMemoryFailure();
    return 0;
  }
}

void AddDictionary(const IID& iid, const CLSID& /*clsid*/, const char* /*interfaceName*/, const char* /*accessorName*/,
                   void*, const QORMetaClass* meta, void*, void*, int, int, int, void*) noexcept {
  if (!meta) return;
  try {
    DictionaryStore::Instance().declared[iid] = meta;
  } catch (...) {
    QORNoteMemoryFailure();
    // Not entered: FindDeclaredInterface answers null, as for an interface never declared.
  }
}

const QORDictionary::Entry* QORDictionary::Find(const QORMetaClass* lateType, const IID& iid,
                                                QORBaseUnknown* object) noexcept {
  if (!lateType) return nullptr;
  try {
    for (const Entry* entry : DictionaryStore::Instance().Candidates(lateType, iid))
      if (!entry->condition || entry->condition(object)) return entry;
  } catch (...) {
    QORNoteMemoryFailure();
    // The candidates could not be gathered: no entry answers this time.
  }
  return nullptr;
}

HRESULT QORDictionary::Query(QORBaseUnknown* object, const IID& iid, void** out) noexcept {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!object) return E_NOINTERFACE;
  const Entry* entry = Find(object->GetMetaObject(), iid, object);
  if (!entry) return E_NOINTERFACE;
  try {
    *out = entry->create(object, nullptr);
  } catch (...) {
    QORNoteMemoryFailure();
    *out = nullptr;
  }
  return *out ? S_OK : E_NOINTERFACE;
}

const QORMetaClass* QORDictionary::FindDeclaredInterface(const IID& iid) noexcept {
  auto& declared = DictionaryStore::Instance().declared;
  auto it = declared.find(iid);
  return it == declared.end() ? nullptr : it->second;
}

HRESULT QORDictionary::CreateByName(const char* className, const IID& iid, void** out) noexcept {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!className) return E_FAIL;
  try {
    auto& creators = DictionaryStore::Instance().creators;
    auto it = creators.find(std::string_view(className));
    if (it == creators.end()) return CreateThroughLateType(className, iid, out);
    // A creation function that answers null makes none (one whose memory ran out has noted it; a
    // component the host has withdrawn is simply not there).
    QORBaseUnknown_var component = it->second();
    if (!component) return E_FAIL;
    return component->QueryInterface(iid, out);
  } catch (...) {
    QORNoteMemoryFailure();
    // A component that cannot be made (memory) is none.
    *out = nullptr;
    return E_FAIL;
  }
}

std::vector<QORDictionary::Entry> QORDictionary::Entries() {
  std::vector<Entry> entries;
  for (const auto& [iid, list] : DictionaryStore::Instance().byIID)
    entries.insert(entries.end(), list.begin(), list.end());
  return entries;
}

HRESULT QORInstantiateComponent(const char* className, const IID& iid, void** out) noexcept {
  return QORDictionary::CreateByName(className, iid, out);
}
