#pragma once
#include "framework/QORPlatformExport.h"
#include "product/QORIProduct.h"

class QORDocument;

// The root product of a document's product structure, as QORIProduct (a new reference in the
// handle), or null for a null document, a document without root product or a root that is not a
// product.
QOR_PLATFORM_API QORIProduct_var PrdGiveDocRootProduct(QORDocument* document);
