#pragma once
#include <set>
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QOR3DViewpoint.h"
#include "visualization/QORBagRep.h"
#include "visualization/QORGraphicAttributeSet.h"
#include "visualization/QORRep.h"

// What one gathering changed in the live model, so that it can be put back, and which of the
// representations it handed out it made (those are the generation's to end; the others belong to
// the model). It holds a reference on every object whose representation it touched, so putting
// back is safe whenever it happens; what is still recorded is put back when the journal goes.
struct QORDAKGatheringJournal {
  QORDAKGatheringJournal() = default;
  QORDAKGatheringJournal(const QORDAKGatheringJournal&) = delete;
  QORDAKGatheringJournal& operator=(const QORDAKGatheringJournal&) = delete;
  ~QORDAKGatheringJournal() { Restore(); }

  // Keeps the attributes of a model representation before the gathering changes them (the first
  // record of a representation wins).
  void RecordAttributes(QORBaseUnknown* owner, QORRep* rep);
  // The attributes the representation had before the gathering changed them (its present ones when
  // it did not).
  QORGraphicAttributeSet OriginalAttributes(const QORRep* rep) const {
    for (const AttributeChange& change : attributes)
      if (change.rep == rep) return change.original;
    return rep ? rep->GetGraphicAttributeSet() : QORGraphicAttributeSet{};
  }
  // Adds a model representation to a model bag, recording it; false when the bag refused it.
  bool AddChild(QORBaseUnknown* bagOwner, QORBagRep* bag, QORBaseUnknown* childOwner, QORRep* child);
  // Records that objects were attached to the viewpoint.
  void RecordAttached(QOR3DViewpoint* viewpoint);
  // A representation made for the generation (ended at once when it cannot be recorded).
  QORRep* Made(QORRep* rep) {
    if (!rep) return rep;
    try {
      made.insert(rep);
    } catch (...) {
      rep->Destroy();
      throw;
    }
    return rep;
  }
  // Ends what was made for the generation and handed to no list (a gathering that memory cut
  // short), and forgets it.
  void EndUnhandedMade() noexcept {
    for (const QORRep* rep : made) const_cast<QORRep*>(rep)->Destroy();
    made.clear();
  }
  bool IsMade(const QORRep* rep) const { return rep && made.count(rep) > 0; }

  // Puts back every change recorded, last first, and forgets them.
  void Restore();

  struct AttributeChange {
    QORBaseUnknown_var owner;
    QORRep* rep;
    QORGraphicAttributeSet original;
  };
  struct AddedChild {
    QORBaseUnknown_var bagOwner;
    QORBagRep* bag;
    QORBaseUnknown_var childOwner;
    QORRep* child;
  };
  std::vector<AttributeChange> attributes;
  std::vector<AddedChild> children;
  std::vector<QOR3DViewpoint_var> attached;
  std::set<const QORRep*> made;
};
