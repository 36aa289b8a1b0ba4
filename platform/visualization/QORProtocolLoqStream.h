#pragma once
#include "framework/QORIID.h"
#include "framework/QORPlatformExport.h"

// The stream protocol of representations: the protocol under which the code extensions of the
// representation classes stream and unstream them.
class QOR_PLATFORM_API QORProtocolLoqStream {
 public:
  static constexpr const IID& ClassID() noexcept { return kId; }

 private:
  static constexpr IID kId = QORNamedIID("QORProtocolLoqStream");
};
