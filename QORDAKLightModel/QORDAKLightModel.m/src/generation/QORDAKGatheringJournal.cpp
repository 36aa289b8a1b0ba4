/*
 * Notes the changes a gathering makes to the live model and undoes them in Restore. Children are
 * taken out of their bags first, then attributes are set back, then viewpoints are detached. Each
 * list is emptied once undone, so the Restore run by the destructor finds nothing left after an
 * explicit one.
 */
#include "QORDAKGatheringJournal.h"

#include <algorithm>

#include "visualization/QORVisManager.h"

void QORDAKGatheringJournal::RecordAttributes(QORBaseUnknown* owner, QORRep* rep) {
  // A representation made for the generation is ended with it, so it has no earlier state worth
  // keeping.
  if (!rep || IsMade(rep)) return;
  for (const AttributeChange& change : attributes)
    if (change.rep == rep) return;
  attributes.push_back({QORBaseUnknown_var(owner), rep, rep->GetGraphicAttributeSet()});
}

bool QORDAKGatheringJournal::AddChild(QORBaseUnknown* bagOwner, QORBagRep* bag, QORBaseUnknown* childOwner,
                                      QORRep* child) {
  if (!bag) return false;
  // Room for the record first: a child the bag takes is always recorded, so that it is taken out
  // again even when memory runs out.
  children.reserve(children.size() + 1);
  if (!bag->AddChild(child)) return false;
  children.push_back({QORBaseUnknown_var(bagOwner), bag, QORBaseUnknown_var(childOwner), child});
  return true;
}

void QORDAKGatheringJournal::RecordAttached(QOR3DViewpoint* viewpoint) {
  if (!viewpoint) return;
  for (const QOR3DViewpoint_var& known : attached)
    if (known.get() == viewpoint) return;
  attached.emplace_back(viewpoint);
}

void QORDAKGatheringJournal::Restore() {
  // A refused removal is ignored so that the remaining changes are still put back.
  for (auto it = children.rbegin(); it != children.rend(); ++it) (void)it->bag->RemoveChild(it->child);
  children.clear();
  for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) it->rep->SetGraphicAttributeSet(it->original);
  attributes.clear();
  if (QORVisManager* manager = QORVisManager::GetVisManager())
    for (const QOR3DViewpoint_var& viewpoint : attached) manager->DetachFrom(viewpoint.get(), 0);
  attached.clear();
}
