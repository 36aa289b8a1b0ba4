#pragma once
#include "framework/QORLists.h"
#include "visualization/QOR2DCustomRep.h"

// The 2D representation of a drafting annotation: a custom representation whose primitives are
// also sorted into four lists (the annotation's parts), each primitive with its drafting kind
// (see QORDrwClassifyGraphicPrimitive). The order of the primitives as drawn is the order they
// were added in.
class QOR_PLATFORM_API QOR2DAnnotationRep : public QOR2DCustomRep {
  QOR_DECLARE_REP_CLASS(QOR2DAnnotationRep, QOR2DCustomRep)
 public:
  QOR2DAnnotationRep() = default;

  // Adds a primitive to list `list` (1 to 4) with its kind; ignored for another list number.
  void AddGP(int list, int kind, QORGraphicPrimitive_ptr primitive);
  using QOR2DCustomRep::AddGP;

  // The primitives of the four lists (QORGraphicPrimitive pointers, 1-based, no ownership) and
  // their kinds, appended to the caller's lists; each kind list parallels its primitive list.
  void GetAllGraphicPrimitives(QORRawCollPV& list1, QORRawCollPV& list2, QORRawCollPV& list3,
                               QORRawCollPV& list4) const;
  void GetkgraLists(QORRawCollint& kinds1, QORRawCollint& kinds2, QORRawCollint& kinds3, QORRawCollint& kinds4) const;

  QORGraphicPrimitive_ptr RemoveGP(QORGraphicPrimitive* primitive) override;

 private:
  struct Sorted {
    QORGraphicPrimitive* primitive;
    int list;
    int kind;
  };
  std::vector<Sorted> m_sorted;
};
