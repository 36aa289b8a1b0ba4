#include "product/QORPrdGetRootEventDispatcher.h"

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

QORBaseUnknown* QORPrdGetRootEventDispatcher() { return Root().available ? Root().dispatcher.get() : nullptr; }

void QORPrdSetRootEventDispatcherAvailable(bool available) { Root().available = available; }
