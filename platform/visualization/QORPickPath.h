#pragma once
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORVar.h"

class QORRep;

// What a pick designates: the objects from the top of the product structure down, then the
// representations from the last object's own down to the one picked in, and the index of the
// picked primitive in that representation (-1 for none). A copy is independent of its original.
class QOR_PLATFORM_API QORPickPath {
 public:
  void AddObject(QORBaseUnknown* object) {
    if (object) m_objects.emplace_back(object);
  }
  // The representations are the objects' own; the path does not keep them alive.
  void AddRep(const QORRep* rep) {
    if (rep) m_reps.push_back(rep);
  }
  void RemoveLastRep() noexcept {
    if (!m_reps.empty()) m_reps.pop_back();
  }
  void LoadPrimitiveIndex(int index) noexcept { m_primitive = index; }

  const std::vector<QORBaseUnknown_var>& GetObjects() const noexcept { return m_objects; }
  const std::vector<const QORRep*>& GetReps() const noexcept { return m_reps; }
  int GetPrimitiveIndex() const noexcept { return m_primitive; }

 private:
  std::vector<QORBaseUnknown_var> m_objects;
  std::vector<const QORRep*> m_reps;
  int m_primitive = -1;
};
