#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORVar.h"

// The bag of representations that shows a product (its QORIProductRep side), as QORBaseUnknown
// with a new reference in the handle; null for a null product or one that is not shown. The three
// numbers are the framework's modes, kept as given.
QOR_PLATFORM_API QORBaseUnknown_var GetBagOfReps(QORBaseUnknown* product, int mode, int create, int option);
