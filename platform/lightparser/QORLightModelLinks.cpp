#include "lightparser/QORLightModelLinks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "lightparser/QORLightValueText.h"

namespace {
using Model = QORLightModelDescription;

class SectionMap {
 public:
  template <class Items>
  bool Build(const Items& items) {
    int ordinal = 0;
    for (const auto& item : items)
      if (item.position < 1 || !m_ordinals.emplace(item.position, ++ordinal).second) return false;
    return true;
  }
  // A single link: its ordinal, 0 for none (also when no element carries the position); false
  // when negative.
  bool One(int& position) const {
    if (position == 0) return true;
    if (position < 0) return false;
    auto found = m_ordinals.find(position);
    position = found == m_ordinals.end() ? 0 : found->second;
    return true;
  }
  // A list: each entry mapped, entries with no object dropped.
  bool List(std::vector<int>& positions) const {
    std::vector<int> mapped;
    mapped.reserve(positions.size());
    for (int position : positions) {
      if (!One(position)) return false;
      if (position > 0) mapped.push_back(position);
    }
    positions = std::move(mapped);
    return true;
  }
  // The ordinal of a position, 0 when no element carries it.
  int Map(int position) const {
    auto found = m_ordinals.find(position);
    return found == m_ordinals.end() ? 0 : found->second;
  }
  // A list inside free text (the pointing part of an attribute string): what does not resolve is dropped.
  void Lenient(std::vector<int>& positions) const {
    std::vector<int> mapped;
    for (int position : positions) {
      auto found = m_ordinals.find(position);
      if (found != m_ordinals.end()) mapped.push_back(found->second);
    }
    positions = std::move(mapped);
  }

 private:
  std::unordered_map<int, int> m_ordinals;
};
}  // namespace

// The type codes whose attribute strings name other annotations by position.
constexpr unsigned short kDatumSimpleCode = 5;
constexpr unsigned short kDatumTargetCode = 6;

// The number a token of an attribute string holds, when it is one.
bool Position(std::u16string_view token, int& position) {
  return !QORLightValueText::IsBlank(token) && QORLightValueText::ReadInt(token, position);
}

// The positions an annotation's attribute string holds (the datum of a datum target, the targets of
// a simple datum, the pointing part) are read back as indexes of the loaded set, which close up
// where the writer skipped objects: each is written anew as the index of the object it names. A
// datum that names none becomes 0 (none); a target or pointing index that names none is dropped.
// The value part ends at the end mark "#x&$)"; the pointing part is the trailing ":n:" run.
void ResolveAttributes(Model::Annotation& a, const SectionMap& dak) {
  std::u16string text = a.attributes.Native();
  // The trailing pointing run, taken off first so that the value part's edits keep it intact.
  std::u16string pointing;
  if (!a.pointing.empty()) {
    std::size_t start = text.size() - 1;  // the final ":"
    for (std::size_t count = 0; count < a.pointing.size(); ++count) {
      std::size_t digits = start;
      while (digits > 0 && text[digits - 1] >= u'0' && text[digits - 1] <= u'9') --digits;
      start = digits - 1;  // the ":" before the digits
    }
    std::u16string kept;
    for (int position : a.pointing)
      if (const int index = dak.Map(position); index > 0) kept += QORUnicodeString::FromNum(index).Native() + u':';
    if (!kept.empty()) pointing = u':' + kept;
    text.erase(start);
  }
  const std::size_t valueEnd = std::min(text.find(u"#x&$)"), text.size());

  if (a.hasType && (a.type == kDatumTargetCode || a.type == kDatumSimpleCode)) {
    std::u16string value = text.substr(0, valueEnd);
    const std::u16string rest = text.substr(valueEnd);
    if (a.type == kDatumTargetCode) {
      const std::size_t last = valueEnd > 0 ? value.rfind(u';') : std::u16string::npos;
      int position = 0;
      if (last != std::u16string::npos && last > 0 && Position(std::u16string_view(value).substr(last + 1), position))
        value = value.substr(0, last + 1) + QORUnicodeString::FromNum(dak.Map(position)).Native();
    } else {
      const std::size_t first = value.find(u';', 1);
      if (first != std::u16string::npos) {
        std::u16string rebuilt = value.substr(0, first);
        std::size_t from = first + 1;
        for (;;) {
          const std::size_t end = value.find(u';', from);
          const std::u16string token =
              value.substr(from, end == std::u16string::npos ? std::u16string::npos : end - from);
          int position = 0;
          if (!Position(token, position))
            rebuilt += u';' + token;
          else if (const int index = dak.Map(position); index > 0)
            rebuilt += u';' + QORUnicodeString::FromNum(index).Native();
          if (end == std::u16string::npos) break;
          from = end + 1;
        }
        value = rebuilt;
      }
    }
    text = value + rest;
  }
  a.attributes = QORUnicodeString(text + pointing);
}

bool QORLightModelLinks::Resolve(Model& model) {
  SectionMap dak, view, ttrs, ref, cg, cap, fake;
  if (!dak.Build(model.annotations) || !view.Build(model.views) || !ttrs.Build(model.ttrs) ||
      !ref.Build(model.refFrames) || !cg.Build(model.geometries) || !cap.Build(model.captures) ||
      !fake.Build(model.fakes))
    return false;

  for (auto& a : model.annotations) {
    // A datum target's direction is written -1 when it has none.
    if (a.movableDirection == -1) a.movableDirection = 0;
    if (!ref.One(a.refFrame) || !ttrs.List(a.ttrs) || !dak.List(a.group) || !dak.List(a.associated) ||
        !dak.List(a.complementary) || !ttrs.One(a.movableDirection))
      return false;
    for (std::size_t i = 0; i < a.auxiliary.size(); ++i)
      if (!(i == 1 ? cg : dak).One(a.auxiliary[i])) return false;
    ResolveAttributes(a, dak);
    dak.Lenient(a.pointing);
  }
  for (auto& v : model.views)
    if (!dak.List(v.annotations) || !view.List(v.compounding)) return false;
  for (auto& c : model.captures)
    if (!view.One(c.activeView) || !dak.List(c.annotations) || !view.List(c.views) || !cg.List(c.geometries) ||
        !cap.List(c.captures))
      return false;
  for (auto& t : model.ttrs)
    if (!cg.List(t.referencedGeometries)) return false;
  for (auto& r : model.refFrames)
    if (!dak.List(r.datums) || !ttrs.List(r.ttrs) || !ttrs.One(r.axisSystem) || !dak.List(r.basicDims)) return false;
  for (auto& g : model.geometries)
    if (!ttrs.List(g.ttrs) || !ttrs.List(g.treps)) return false;
  return true;
}
