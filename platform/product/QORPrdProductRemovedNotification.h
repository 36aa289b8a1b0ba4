#pragma once
#include "product/QORPrdDelete.h"

// Sent through the model events of a product structure when a product was removed from it.
class QOR_PLATFORM_API QORPrdProductRemovedNotification : public QORPrdDelete {
 public:
  using QORPrdDelete::QORPrdDelete;
  static constexpr const char* ClassName() noexcept { return "QORPrdProductRemovedNotification"; }
  const char* GetClassName() const override { return ClassName(); }
};
