/*
 * Collects the paths to highlight along with a picked one, choosing the route by what the picked
 * leaf answers: an annotation, a TTRS, or anything else, taken as geometry. GetRelatedEltFromElt
 * drives the lookup steps, and BuildPathElementAndAppend turns a found object into a path. The
 * four lookup steps here return E_NOTIMPL and append nothing, so with these bodies the flag ends
 * at 0. The walks share the path's cursor, and each puts it back at the top.
 */
#include "annotations/QORDAKKOVQLNCrossHighlightAdapt.h"

#include <vector>

#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKList.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"

namespace {
// The path's elements from the top down (the cursor is left at the top).
std::vector<QORBaseUnknown*> ElementsOf(QORPathElement& path) {
  // No reference is taken on the elements, so the list is usable only while something else keeps
  // them alive.
  std::vector<QORBaseUnknown*> elements;
  path.InitToTopElement();
  while (QORBaseUnknown* element = path.NextChildElement()) elements.push_back(element);
  path.InitToTopElement();
  return elements;
}
}  // namespace

HRESULT QORDAKKOVQLNCrossHighlightAdapt::GetRelatedEltFromElt(QORListValQORBaseUnknown_var& related,
                                                              QORPathElement* picked, const double& /*value*/,
                                                              unsigned char& flag, QORPathElement* /*secondPath*/) try {
  flag = 0;
  if (!picked) return E_FAIL;
  // Walking upward from the leaf end, the first element returned is the leaf itself.
  picked->InitToLeafElement();
  QORBaseUnknown_var leaf(picked->NextFatherElement());
  picked->InitToTopElement();
  if (!leaf) return E_FAIL;
  // The list may arrive with entries, and the flag reports additions only: 2 before and 2 after
  // gives 0, 2 before and 5 after gives 1.
  const int before = related.Size();

  // Asked first, so a leaf answering both interfaces is treated as an annotation.
  if (auto annotation = QORQuery<QORIDAK>(leaf.get())) {
    QORITTRSList_var ttrsList;
    if (SUCCEEDED(annotation->GetTTRS(ttrsList.Out())) && ttrsList) {
      for (int i = 0; i < ttrsList->Count(); ++i) {
        QORITTRS_var ttrs;
        // One entry that cannot be fetched is skipped and the others are still handled.
        if (FAILED(ttrsList->Item(i, ttrs.Out())) || !ttrs) continue;
        QORBaseUnknown_var base(ttrs);
        AddTTRSRelatedGeometry(base, picked, related);
        AddTTRSReferencedCGs(base, picked, related);
      }
    }
    // Runs even when the annotation has no TTRS list. The steps' results are not examined, so one
    // returning E_NOTIMPL does not stop the next.
    AddDAKRelatedSpecialTexts(leaf, picked, related);
  } else if (QORQuery<QORITTRS>(leaf.get())) {
    AddTTRSRelatedGeometry(leaf, picked, related);
    AddTTRSReferencedCGs(leaf, picked, related);
  } else {
    QORIDAKList* list = nullptr;
    GetGeometryRelatedDAK(picked, list);
    auto annotations = QORIDAKList_var::Adopt(list);
    for (int i = 0; annotations && i < annotations->Count(); ++i) {
      QORIDAKComponent_var item;
      if (SUCCEEDED(annotations->Item(i, item.Out())) && item) BuildPathElementAndAppend(item, picked, related);
    }
  }
  flag = related.Size() > before ? 1 : 0;
  return S_OK;
} catch (...) {
  // The flag is still 0 on this exit, though paths appended before the exception stay in the list.
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKKOVQLNCrossHighlightAdapt::AddTTRSRelatedGeometry(QORBaseUnknown*, QORPathElement*,
                                                                QORListValQORBaseUnknown_var&) {
  return E_NOTIMPL;
}
HRESULT QORDAKKOVQLNCrossHighlightAdapt::AddDAKRelatedSpecialTexts(QORBaseUnknown_var&, QORPathElement*,
                                                                   QORListValQORBaseUnknown_var&) {
  return E_NOTIMPL;
}
HRESULT QORDAKKOVQLNCrossHighlightAdapt::AddTTRSReferencedCGs(QORBaseUnknown_var&, QORPathElement*,
                                                              QORListValQORBaseUnknown_var&) {
  return E_NOTIMPL;
}
HRESULT QORDAKKOVQLNCrossHighlightAdapt::GetGeometryRelatedDAK(QORPathElement*, QORIDAKList*&) { return E_NOTIMPL; }

HRESULT QORDAKKOVQLNCrossHighlightAdapt::BuildPathElementAndAppend(QORBaseUnknown* object, QORPathElement* path,
                                                                   QORListValQORBaseUnknown_var& related) {
  if (!object || !path) return E_FAIL;
  auto element = QORMake<QORPathElement>();
  std::vector<QORBaseUnknown*> elements = ElementsOf(*path);
  // The new object takes the picked leaf's place under the same parents: picked A/B/C with object
  // X gives A/B/X, and an empty path gives X alone.
  if (!elements.empty()) elements.pop_back();
  for (QORBaseUnknown* above : elements) element->AddChildElement(above);
  element->AddChildElement(object);
  related.Append(QORBaseUnknown_var(element));
  return S_OK;
}

QORVar<QORPathElement> QORDAKKOVQLNCrossHighlightAdapt::ConcatPath(QORPathElement* path, QORPathElement* elementPath) {
  if (!path || !elementPath) return nullptr;
  auto element = QORMake<QORPathElement>();
  // Both paths are kept whole, the second below the first: A/B and C/D give A/B/C/D.
  for (QORBaseUnknown* item : ElementsOf(*path)) element->AddChildElement(item);
  for (QORBaseUnknown* item : ElementsOf(*elementPath)) element->AddChildElement(item);
  // The joined path ends at the second path's leaf, so the picked details come from there.
  element->SetPicked(elementPath->GetPickedReps(), elementPath->GetPickedPrimitive());
  return element;
}
