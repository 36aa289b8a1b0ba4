/*
 * Answers by an interface query on the product alone; the three numbers do not affect the result.
 */
#include "product/GetBagOfReps.h"

#include "product/QORIProductRep.h"

QORBaseUnknown_var GetBagOfReps(QORBaseUnknown* product, int mode, int create, int option) {
  (void)mode;
  (void)create;
  (void)option;
  if (!product) return nullptr;
  auto representation = QORQuery<QORIProductRep>(product);
  return QORBaseUnknown_var(representation);
}
