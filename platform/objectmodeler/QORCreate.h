#pragma once
#include <utility>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORNotification.h"

// The notification that an object came into being under a father object. It holds a reference on
// both while it lives.
class QOR_PLATFORM_API QORCreate : public QORNotification {
 public:
  QORCreate(QORBaseUnknown* object, QORBaseUnknown* father, int mode)
      : m_object(object), m_father(father), m_mode(mode) {}

  const char* GetClassName() const override { return "QORCreate"; }
  QORBaseUnknown* GetObject() const noexcept { return m_object.get(); }
  QORBaseUnknown* GetFather() const noexcept { return m_father.get(); }
  int GetMode() const noexcept { return m_mode; }

 private:
  QORBaseUnknown_var m_object;
  QORBaseUnknown_var m_father;
  int m_mode = 0;
};
