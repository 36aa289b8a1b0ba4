/*
 * Keeps children in drawing order, each with a flag saying whether the bag must destroy it. Both
 * ways of adding pass through Accepts, and removal hands an owned child back through its return
 * value. Drawing sends every child to one target, either the given render or a sub-render opened
 * for the matrix.
 */
#include "visualization/QORBagRep.h"

#include "math/QOR3x3Matrix.h"
#include "math/QOR4x4Matrix.h"
#include "visualization/QORDrawRender.h"

QORBagRep::~QORBagRep() {
  for (const Child& child : m_children)
    if (child.owned) child.rep->Destroy();
}

int QORBagRep::Accepts(const QORRep* child) const noexcept {
  if (!child || child == this) return 0;
  // Refusing duplicates keeps the destructor from destroying an owned child twice.
  for (const Child& existing : m_children)
    if (existing.rep == child) return 0;
  return 1;
}

int QORBagRep::AddChild(QORRep* child) {
  if (!Accepts(child)) return 0;
  m_children.push_back({child, false});
  return 1;
}

int QORBagRep::AddOwnedChild(QORRep_ptr& child) {
  if (!Accepts(child.get())) return 0;
  // Bags of a redrawn text hold many children: room for several is made at once.
  if (m_children.empty()) m_children.reserve(8);
  // Stored before the release: if push_back throws, the caller's pointer still owns the child.
  m_children.push_back({child.get(), true});
  (void)child.release();
  return 1;
}

QORRep_ptr QORBagRep::RemoveChild(QORRep* child) {
  for (auto it = m_children.begin(); it != m_children.end(); ++it) {
    if (it->rep != child) continue;
    // Copied first, because the erase overwrites or ends the element.
    const Child removed = *it;
    m_children.erase(it);
    // Null also comes back for a borrowed child, so it does not mean the child was absent.
    return removed.owned ? QORRep_ptr(removed.rep) : QORRep_ptr();
  }
  return {};
}

QORRep* QORBagRep::GetChild(int index) const noexcept {
  return index < 0 || index >= GetChildCount() ? nullptr : m_children[static_cast<std::size_t>(index)].rep;
}

bool QORBagRep::IsChildOwned(int index) const noexcept {
  return index >= 0 && index < GetChildCount() && m_children[static_cast<std::size_t>(index)].owned;
}

int QORBagRep::SetMatrix(QORBaseUnknown* matrix) {
  if (matrix && !dynamic_cast<QOR3x3Matrix*>(matrix) && !dynamic_cast<QOR4x4Matrix*>(matrix)) return 0;
  m_matrix = matrix;
  return 1;
}

void QORBagRep::DrawContent(QORDrawRender& render, int inside) {
  std::unique_ptr<QORDrawRender> sub;
  if (auto* m3 = dynamic_cast<QOR3x3Matrix*>(m_matrix.get()))
    sub = render.GetSubRender(*m3);
  else if (auto* m4 = dynamic_cast<QOR4x4Matrix*>(m_matrix.get()))
    sub = render.GetSubRender(*m4);
  // Without a matrix, or when no sub-render is given, the children go straight into the caller's
  // render.
  QORDrawRender& target = sub ? *sub : render;
  for (const Child& child : m_children) child.rep->Draw(target, inside);
  if (sub) render.ReleaseSubRender(std::move(sub));
}
