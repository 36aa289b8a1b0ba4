#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORNotification.h"

// A product notification about an object that was deleted; it holds the object with a reference
// while it lives.
class QOR_PLATFORM_API QORPrdDelete : public QORNotification {
 public:
  explicit QORPrdDelete(QORBaseUnknown* object) : m_object(object) {}
  const char* GetClassName() const override { return "QORPrdDelete"; }
  // The deleted object (no new reference), or null.
  QORBaseUnknown* GetDeletedObject() const noexcept { return m_object.get(); }

 private:
  QORBaseUnknown_var m_object;
};
