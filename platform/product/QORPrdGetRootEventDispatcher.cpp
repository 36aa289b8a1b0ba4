#include "product/QORPrdGetRootEventDispatcher.h"

#include "framework/QORMemoryFailure.h"
#include "framework/QORVar.h"

namespace {
struct RootDispatcher {
  QORBaseUnknown_var dispatcher = QORMake<QORBaseUnknown>();
  bool available = true;
};
RootDispatcher& Root() {
  static RootDispatcher root;
  return root;
}
}  // namespace

// The dispatcher is made on the first call: without memory for it, there is none (until a later call).
QORBaseUnknown* QORPrdGetRootEventDispatcher() try {
  return Root().available ? Root().dispatcher.get() : nullptr;
} catch (...) {
  QORNoteMemoryFailure();
  return nullptr;
}

void QORPrdSetRootEventDispatcherAvailable(bool available) try { Root().available = available; } catch (...) {
  QORNoteMemoryFailure();
}
