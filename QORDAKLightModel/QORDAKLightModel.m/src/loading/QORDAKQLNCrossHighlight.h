#pragma once
#include "annotations/QORDAKKOVQLNCrossHighlightAdapt.h"
#include "framework/QORTie.h"

class QORMetaClass;

// Cross-highlighting of light objects: the geometry that a light TTRS's geometry paths designate
// on the lightweight representation of the set's product, the constructed geometries it
// references, the special texts associated with a light annotation, and the light annotations
// standing on a picked geometry. A component of its own late type, made by its class name;
// stateless.
class QORDAKQLNCrossHighlight : public QORDAKKOVQLNCrossHighlightAdapt {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // One path element per geometry path of the light TTRS that the product's representation shows
  // (with its sub-element when it has it), then one per referenced constructed geometry. S_OK when
  // every path had ids and a representation to build on; E_FAIL otherwise, for null arguments, a
  // TTRS that is no light TTRS, and always for a TTRS picked in a result set.
  HRESULT AddTTRSRelatedGeometry(QORBaseUnknown* ttrs, QORPathElement* picked,
                                 QORListValQORBaseUnknown_var& related) override;
  // The special texts of the annotation's set that list it among their associated annotations,
  // added only when the whole set could be examined. E_UNEXPECTED (reported) for a null argument;
  // S_OK otherwise.
  HRESULT AddDAKRelatedSpecialTexts(QORBaseUnknown_var& annotation, QORPathElement* picked,
                                    QORListValQORBaseUnknown_var& related) override;
  // The geometry of the first TRep of each constructed geometry the light TTRS references.
  // E_UNEXPECTED (reported) for a null TTRS; S_OK otherwise.
  HRESULT AddTTRSReferencedCGs(QORBaseUnknown_var& ttrs, QORPathElement* picked,
                               QORListValQORBaseUnknown_var& related) override;
  // The light annotations standing on the picked path's leaf, appended to the list (made when
  // null). E_FAIL for a null path; E_UNEXPECTED (reported) for an empty one; S_OK otherwise.
  HRESULT GetGeometryRelatedDAK(QORPathElement* picked, QORIDAKList*& list) override;

  // The path elements of the TTRS's geometry paths as the context part shows them, below the
  // picked path. Always E_FAIL.
  HRESULT AddResultSetTTRSRelatedGeometry(QORBaseUnknown* ttrs, QORPathElement* picked,
                                          QORListValQORBaseUnknown_var& related);
  // A path element per constructed geometry the light TTRS references. E_INVALIDARG for a null
  // path, E_UNEXPECTED (reported) for a null TTRS.
  HRESULT AddTTRSReferencedCGPaths(QORBaseUnknown_var& ttrs, QORPathElement* picked,
                                   QORListValQORBaseUnknown_var& related);

 protected:
  ~QORDAKQLNCrossHighlight() override = default;
};
