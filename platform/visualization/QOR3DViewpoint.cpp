#include "QOR3DViewpoint.h"

#include "QORMetaClass.h"

QORMetaClass* QOR3DViewpoint::MetaObject() {
  static QORMetaClass* meta = fct_RetrieveMetaObject("QOR3DViewpoint", QORTypeOfClass::Component,
                                                     QORBaseUnknown::MetaObject(), "QOR3DViewpoint",
                                                     "QORVisualization", sizeof(QOR3DViewpoint));
  return meta;
}
