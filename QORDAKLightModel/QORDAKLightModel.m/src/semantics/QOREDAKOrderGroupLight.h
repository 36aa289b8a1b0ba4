#pragma once
#include "annotations/QORIDAKOrderGroup.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

class QORIDAKList;

// The order group of a light annotation: the members the kernel lists, as an annotation list made
// on the first call and handed out again, without reading the kernel, while any client holds it.
//
// The list holds references on the members, and a member's own list may hold it in turn; so the
// extension keeps no reference on its list (a list kept for good would keep the whole group alive
// once the set has gone). When the last client lets the list go, the next call makes a new one.
class QOREDAKOrderGroupLight : public QORExtension, public QORIDAKOrderGroup {
  QOR_DECLARE_EXTENSION(QOREDAKOrderGroupLight)
 public:
  using QORExtension::QORExtension;
  ~QOREDAKOrderGroupLight() override;

  // The member list with a reference for the caller, and S_OK; E_FAIL for a null argument or when
  // no list can be made. Members that are null or do not answer QORIDAKComponent are left out; an
  // annotation of no group, or whose group cannot be read, gives an empty list.
  HRESULT GetMembers(QORIDAKList** members) override;

 private:
  // The list handed out, while it lives (no reference; the list clears this when it goes).
  QORIDAKList* m_members = nullptr;
};
