#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

class QORIDAKList;
class QORIDAKGeometryList;
class QORITTRSList;
class QORIDAKViewList;
class QORIDAKView;
class QORIKOVCaptureList;
class QORIProduct;
class QORIPrtPart;

inline constexpr IID IID_QORIKOVSet = QORNamedIID("QORIKOVSet");

// An annotation set of the annotation product: its annotations, geometries, TTRS, views and
// captures as typed lists, its names, product, kind and context. Forty operations in slot order;
// the unnamed positions keep their place.
class QOR_PLATFORM_API QORIKOVSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVSet)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  // The annotations and reference frames. *list must be null on entry: the callee makes the list.
  virtual HRESULT GetDAKs(QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetGeometries(QORIDAKGeometryList** /*list*/) { return E_NOTIMPL; }
  // The TTRS; a list given by the caller is filled.
  virtual HRESULT GetTTRS(QORITTRSList** /*list*/) { return E_NOTIMPL; }
  // Wide texts allocated with malloc, freed by the caller with free().
  virtual HRESULT GetParentStandardName(char16_t** /*name*/) { return E_NOTIMPL; }
  virtual HRESULT GetStandardName(char16_t** /*name*/) { return E_NOTIMPL; }
  virtual HRESULT GetViews(QORIDAKViewList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetActiveView(QORIDAKView** /*view*/) { return E_NOTIMPL; }
  virtual HRESULT SetActiveView(QORIDAKView* /*view*/) { return E_NOTIMPL; }
  virtual HRESULT GetCaptures(QORIKOVCaptureList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetProduct(QORIProduct** /*product*/) { return E_NOTIMPL; }
  virtual HRESULT GetSetType(unsigned int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
  virtual HRESULT GetSetKind(unsigned int* /*kind*/) { return E_NOTIMPL; }
  virtual HRESULT Operation16() { return E_NOTIMPL; }
  // 1 when the set is to be saved in the lightweight representation.
  virtual HRESULT GetLightweightSaveFlag(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT Operation18() { return E_NOTIMPL; }
  virtual HRESULT Operation19() { return E_NOTIMPL; }
  virtual HRESULT Operation20() { return E_NOTIMPL; }
  virtual HRESULT Operation21() { return E_NOTIMPL; }
  virtual HRESULT Operation22() { return E_NOTIMPL; }
  virtual HRESULT Operation23() { return E_NOTIMPL; }
  virtual HRESULT Operation24() { return E_NOTIMPL; }
  // Hands a request to the annotation product's set services (QORIKOVSetServices).
  virtual HRESULT ForwardToSetServices(int /*request*/, QORBaseUnknown* /*input*/, QORBaseUnknown** /*output*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT Operation26() { return E_NOTIMPL; }
  virtual HRESULT Operation27() { return E_NOTIMPL; }
  // The part of the set's specification container.
  virtual HRESULT GetPart(QORIPrtPart** /*part*/) { return E_NOTIMPL; }
  virtual HRESULT Operation29() { return E_NOTIMPL; }
  virtual HRESULT Operation30() { return E_NOTIMPL; }
  virtual HRESULT Operation31() { return E_NOTIMPL; }
  virtual HRESULT GetAllDAKs(QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation33() { return E_NOTIMPL; }
  virtual HRESULT Operation34() { return E_NOTIMPL; }
  virtual HRESULT Operation35() { return E_NOTIMPL; }
  // Three texts per reference standard (code, year, title), appended to the caller's list.
  virtual HRESULT GetReferenceStandards(QORListValQORUnicodeString& /*standards*/) { return E_NOTIMPL; }
  virtual HRESULT GetContextType(unsigned int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT SetContextType(unsigned int /*type*/) { return E_NOTIMPL; }
  virtual HRESULT Operation39() { return E_NOTIMPL; }
  virtual HRESULT Operation40() { return E_NOTIMPL; }
};
using QORIKOVSet_var = QORVar<QORIKOVSet>;
