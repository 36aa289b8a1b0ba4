#pragma once
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QORRep.h"

// A representation made of child representations, drawn in order, under an optional placement
// matrix (a QOR3x3Matrix or a QOR4x4Matrix, shared by reference).
//
// Ownership: a child added with AddChild stays its caller's (the model's own representations are
// added that way, and a bag never ends them); a child added with AddOwnedChild is the bag's and
// ends with it. A child added by reference must outlive the bag or be removed first.
class QOR_PLATFORM_API QORBagRep : public QORRep {
  QOR_DECLARE_REP_CLASS(QORBagRep, QORRep)
 public:
  ~QORBagRep() override;

  // Adds a child the bag does not own; 0 for a null child, the bag itself, or a child already in it.
  int AddChild(QORRep* child);
  // Adds a child the bag owns from now on; 0 (the child left with the caller) as for AddChild.
  int AddOwnedChild(QORRep_ptr& child);
  // Takes a child out of the bag; an owned child is handed back to the caller, null otherwise.
  QORRep_ptr RemoveChild(QORRep* child);

  int GetChildCount() const noexcept { return static_cast<int>(m_children.size()); }
  // The child at a 0-based position, null past either end.
  QORRep* GetChild(int index) const noexcept;
  bool IsChildOwned(int index) const noexcept;

  // The placement: a QOR3x3Matrix, a QOR4x4Matrix or null. 0 (nothing changed) for another kind.
  int SetMatrix(QORBaseUnknown* matrix);
  QORBaseUnknown* GetMatrix() const noexcept { return m_matrix.get(); }

 protected:
  QORBagRep() = default;
  // Draws the children, inside a sub-render of the placement when there is one.
  void DrawContent(QORDrawRender& render, int inside) override;

 private:
  struct Child {
    QORRep* rep;
    bool owned;
  };
  int Accepts(const QORRep* child) const noexcept;

  std::vector<Child> m_children;
  QORBaseUnknown_var m_matrix;
};
