#pragma once
#include "framework/QORPlatformExport.h"

// A notification that model events carry to their subscribers. Its class name tells its kind.
class QOR_PLATFORM_API QORNotification {
 public:
  QORNotification() = default;
  QORNotification(const QORNotification&) = default;
  QORNotification& operator=(const QORNotification&) = default;
  virtual ~QORNotification() = default;

  virtual const char* GetClassName() const { return "QORNotification"; }
};
