#pragma once
#include "annotations/QORIKOVCrossHighlightMngt.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"
#include "visualization/QORPathElement.h"

class QORIDAKList;

// The cross-highlighting walk of the annotation adapters. GetRelatedEltFromElt looks at the leaf of
// the picked path and calls the hooks that a derived class fills for its kind of objects:
// - an annotation (QORIDAK): for each of its TTRS, AddTTRSRelatedGeometry and AddTTRSReferencedCGs;
//   then AddDAKRelatedSpecialTexts;
// - a TTRS (QORITTRS): AddTTRSRelatedGeometry and AddTTRSReferencedCGs;
// - anything else is taken for a geometry: GetGeometryRelatedDAK, each annotation it gives made a
//   path element (BuildPathElementAndAppend).
// A hook's failure never stops the walk. The hooks here do nothing and answer E_NOTIMPL.
class QOR_PLATFORM_API QORDAKKOVQLNCrossHighlightAdapt : public QORIKOVCrossHighlightMngt {
 public:
  // E_FAIL for a null picked path or one without elements; S_OK otherwise. `flag` is set to 1 when
  // something was appended, else 0. `value` and the second path are not looked at.
  HRESULT GetRelatedEltFromElt(QORListValQORBaseUnknown_var& related, QORPathElement* picked, const double& value,
                               unsigned char& flag, QORPathElement* secondPath) override;

  virtual HRESULT AddTTRSRelatedGeometry(QORBaseUnknown* ttrs, QORPathElement* picked,
                                         QORListValQORBaseUnknown_var& related);
  virtual HRESULT AddDAKRelatedSpecialTexts(QORBaseUnknown_var& annotation, QORPathElement* picked,
                                            QORListValQORBaseUnknown_var& related);
  virtual HRESULT AddTTRSReferencedCGs(QORBaseUnknown_var& ttrs, QORPathElement* picked,
                                       QORListValQORBaseUnknown_var& related);
  // The caller releases the list it gets back.
  virtual HRESULT GetGeometryRelatedDAK(QORPathElement* picked, QORIDAKList*& list);

 protected:
  // Appends a new path element: the picked path's elements above its leaf, then the object.
  // E_FAIL for a null object or path.
  HRESULT BuildPathElementAndAppend(QORBaseUnknown* object, QORPathElement* path,
                                    QORListValQORBaseUnknown_var& related);
  // A new path element: the path's elements then those of the element path, which also gives
  // what was picked. Null for a null argument.
  QORVar<QORPathElement> ConcatPath(QORPathElement* path, QORPathElement* elementPath);

 protected:
  ~QORDAKKOVQLNCrossHighlightAdapt() override = default;
};
