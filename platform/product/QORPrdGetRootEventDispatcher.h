#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"

// The event dispatcher of the product structures of the session (no new reference): it publishes
// the work-mode changes (QORPrdSetWorkModeNotification) through the current layout's callback
// manager. Null while tests have made it unavailable.
QOR_PLATFORM_API QORBaseUnknown* QORPrdGetRootEventDispatcher();
QOR_PLATFORM_API void QORPrdSetRootEventDispatcherAvailable(bool available);
