/*
 * Declares a purely abstract interface: a class must define all twelve operations before it can be
 * instantiated, as there are no default bodies to fall back on.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORFormat.h"

inline constexpr IID IID_QORICutAndPastable = QORNamedIID("QORICutAndPastable");

// Cut, copy and paste of an object through clipboard formats. Twelve operations in slot order.
class QOR_PLATFORM_API QORICutAndPastable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICutAndPastable)
 public:
  // Virtual functions take their slots in declaration order, so inserting, removing or moving one
  // here shifts the others and requires implementers and callers to be rebuilt together.
  virtual QORListPtrQORFormat Operation1() = 0;
  virtual int Operation2() = 0;
  virtual QORBaseUnknown_var Operation3() = 0;
  virtual QORListPtrQORFormat Operation4() = 0;
  virtual QORListValQORBaseUnknown_var Operation5() = 0;
  virtual int Operation6() = 0;
  virtual int Operation7() = 0;
  virtual QORListPtrQORFormat Operation8() = 0;
  virtual QORListValQORBaseUnknown_var Operation9() = 0;
  virtual QORListPtrQORFormat Operation10() = 0;
  virtual int Operation11() = 0;
  virtual int Operation12() = 0;
};
using QORICutAndPastable_var = QORVar<QORICutAndPastable>;
