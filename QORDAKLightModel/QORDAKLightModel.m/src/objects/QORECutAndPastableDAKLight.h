#pragma once
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "objectmodeler/QORICutAndPastable.h"

// Light objects offer nothing to cut, copy or paste: no format, nothing extracted, nothing pasted.
// Served through a BOA adapter: the extension itself is the interface.
class QORECutAndPastableDAKLight : public QORExtension, public QORICutAndPastable {
  QOR_DECLARE_EXTENSION(QORECutAndPastableDAKLight)
 public:
  using QORExtension::QORExtension;

  QORListPtrQORFormat Operation1() override;
  int Operation2() override;
  QORBaseUnknown_var Operation3() override;
  QORListPtrQORFormat Operation4() override;
  QORListValQORBaseUnknown_var Operation5() override;
  int Operation6() override;
  int Operation7() override;
  QORListPtrQORFormat Operation8() override;
  QORListValQORBaseUnknown_var Operation9() override;
  QORListPtrQORFormat Operation10() override;
  int Operation11() override;
  int Operation12() override;
};
