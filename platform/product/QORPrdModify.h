#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORNotification.h"

// A product notification about a product that changed; it holds the product with a reference
// while it lives.
class QOR_PLATFORM_API QORPrdModify : public QORNotification {
 public:
  explicit QORPrdModify(QORBaseUnknown* product) : m_product(product) {}
  const char* GetClassName() const override { return "QORPrdModify"; }
  // The changed product (no new reference), or null.
  QORBaseUnknown* GetModifiedProduct() const noexcept { return m_product.get(); }

 private:
  QORBaseUnknown_var m_product;
};
