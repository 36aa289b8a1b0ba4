/*
 * Asks the document for its root and queries that for QORIProduct.
 */
#include "product/PrdGiveDocRootProduct.h"

#include "objectmodeler/QORDocument.h"

QORIProduct_var PrdGiveDocRootProduct(QORDocument* document) {
  if (!document) return nullptr;
  return QORQuery<QORIProduct>(document->GetRootProduct());
}
