/*
 * Keeps a side table of list number and kind beside the primitives, which the base class takes.
 * Primitives added through the base overload get no entry and so appear in none of the four lists.
 */
#include "drafting/QOR2DAnnotationRep.h"

#include <algorithm>

void QOR2DAnnotationRep::AddGP(int list, int kind, QORGraphicPrimitive_ptr primitive) {
  if (!primitive || list < 1 || list > 4) return;
  // The address is noted before the handle is moved away.
  m_sorted.push_back({primitive.get(), list, kind});
  QOR2DCustomRep::AddGP(std::move(primitive));
}

void QOR2DAnnotationRep::GetAllGraphicPrimitives(QORRawCollPV& list1, QORRawCollPV& list2, QORRawCollPV& list3,
                                                 QORRawCollPV& list4) const {
  QORRawCollPV* lists[] = {&list1, &list2, &list3, &list4};
  // AddGP let in only 1 to 4, so list 3 is index 2.
  for (const Sorted& s : m_sorted) lists[s.list - 1]->Append(s.primitive);
}

void QOR2DAnnotationRep::GetkgraLists(QORRawCollint& kinds1, QORRawCollint& kinds2, QORRawCollint& kinds3,
                                      QORRawCollint& kinds4) const {
  QORRawCollint* lists[] = {&kinds1, &kinds2, &kinds3, &kinds4};
  for (const Sorted& s : m_sorted) lists[s.list - 1]->Append(s.kind);
}

QORGraphicPrimitive_ptr QOR2DAnnotationRep::RemoveGP(QORGraphicPrimitive* primitive) {
  QORGraphicPrimitive_ptr removed = QOR2DCustomRep::RemoveGP(primitive);
  // Without this the table would keep an address that dangles once the caller destroys the
  // primitive.
  if (removed) std::erase_if(m_sorted, [primitive](const Sorted& s) { return s.primitive == primitive; });
  return removed;
}
