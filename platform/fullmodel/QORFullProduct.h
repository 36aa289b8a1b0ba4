#pragma once
#include <vector>

#include "framework/QORVar.h"
#include "product/QORIProduct.h"

// The product of a full-model set, in memory: the part the annotations are on, and its constructed
// geometries (which the geometry services, QORFullGeometryServices, hand out).
class QOR_PLATFORM_API QORFullProduct : public QORIProduct {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetReferenceProduct(QORIProduct** reference) override;

  void AddConstructedGeometry(QORBaseUnknown* geometry) { m_geometries.emplace_back(geometry); }
  const std::vector<QORBaseUnknown_var>& GetConstructedGeometries() const noexcept { return m_geometries; }

 private:
  std::vector<QORBaseUnknown_var> m_geometries;

 protected:
  ~QORFullProduct() override = default;
};
using QORFullProduct_var = QORVar<QORFullProduct>;
