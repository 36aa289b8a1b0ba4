#include "QORLightModelLinks.h"

#include <unordered_map>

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
