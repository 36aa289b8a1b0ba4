#pragma once
#include <vector>

#include "annotations/QORIKOVDocument.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORDocument.h"

// A part document of the object modeler (late type "QORPart", a kind of "QORDocument") that holds
// annotation sets and lists them as the annotation product does (QORIKOVDocument): the sets made in
// the part and the light sets loaded for it alike.
class QOR_PLATFORM_API QORPartDocument : public QORDocument, public QORIKOVDocument {
 public:
  QORPartDocument();
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // QORIKOVDocument: the sets in the order they were added, in a new list with a reference for
  // the caller (*sets stays null while the document holds none); the four numbers are not used.
  // E_FAIL for a null out-pointer.
  HRESULT GetSets(QORIUnknownList** sets, int option1, int option2, int option3, int option4) override;

  // Adds an annotation set, held with a reference while the document lives (a set already held
  // is not added again). E_FAIL for a null set.
  HRESULT AddSet(QORBaseUnknown* set);

 private:
  std::vector<QORBaseUnknown_var> m_sets;

 protected:
  ~QORPartDocument() override = default;
};
using QORPartDocument_var = QORVar<QORPartDocument>;
