#pragma once
#include "framework/QORBaseUnknown.h"
#include "objectmodeler/QORFormat.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORICutAndPastable = QORNamedIID("QORICutAndPastable");

// Cut, copy and paste of an object through clipboard formats. Twelve operations in slot order.
class QOR_PLATFORM_API QORICutAndPastable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICutAndPastable)
 public:
  virtual QORListPtrQORFormat Operation1() { return {}; }
  virtual int Operation2() { return 0; }
  virtual QORBaseUnknown_var Operation3() { return nullptr; }
  virtual QORListPtrQORFormat Operation4() { return {}; }
  virtual QORListValQORBaseUnknown_var Operation5() { return {}; }
  virtual int Operation6() { return 0; }
  virtual int Operation7() { return 0; }
  virtual QORListPtrQORFormat Operation8() { return {}; }
  virtual QORListValQORBaseUnknown_var Operation9() { return {}; }
  virtual QORListPtrQORFormat Operation10() { return {}; }
  virtual int Operation11() { return 0; }
  virtual int Operation12() { return 0; }
};
using QORICutAndPastable_var = QORVar<QORICutAndPastable>;
