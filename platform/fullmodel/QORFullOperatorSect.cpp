/*
 * Remembers a view and, on request, has it make a section representation, which passes to the
 * caller. SetView must come before GetSectionRep.
 */
#include "fullmodel/QORFullOperatorSect.h"

#include "fullmodel/QORFullView.h"

HRESULT QORFullOperatorSect::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullOperatorSect, QORIKOVOperatorSect>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullOperatorSect::SetView(QORIDAKView* view) {
  // A null view is stored too, so it clears the earlier one as well as giving E_FAIL.
  m_view = view;
  return view ? S_OK : E_FAIL;
}

HRESULT QORFullOperatorSect::GetSectionRep(QORRep** rep) try {
  if (!rep) return E_FAIL;
  *rep = nullptr;
  // No view, or one of another class, ends in E_FAIL with *rep null.
  auto* full = dynamic_cast<QORFullView*>(m_view.get());
  if (!full) return E_FAIL;
  *rep = full->MakeSectionRep().release();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
