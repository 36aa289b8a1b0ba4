#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIProduct = QORNamedIID("QORIProduct");

// A product of the product structure (a part or an assembly, or an instance of one).
class QOR_PLATFORM_API QORIProduct : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProduct)
 public:
  // The reference product of an instance (the product itself for a reference), with a reference
  // for the caller; E_FAIL (output null) when it has none.
  virtual HRESULT GetReferenceProduct(QORIProduct** /*reference*/) { return E_NOTIMPL; }
  // Success (S_OK) for the root product of its structure, E_FAIL for a product below it.
  virtual HRESULT IsRootProduct() { return E_NOTIMPL; }
  // The product one level up (the father of an instance), with a reference for the caller; E_FAIL
  // (output null) for the root.
  virtual HRESULT GetFatherProduct(QORIProduct** /*father*/) { return E_NOTIMPL; }
  // Appends the products below this one that answer the interface of that name ("QORIProduct"),
  // each with a reference held by the list. A failure when the product gives no such list.
  virtual HRESULT GetChildren(const char* /*interfaceName*/, QORListValQORBaseUnknown_var& /*children*/) {
    return E_NOTIMPL;
  }
};
using QORIProduct_var = QORVar<QORIProduct>;
