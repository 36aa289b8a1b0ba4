/*
 * Builds the identifier from copies of two byte sequences and retrieves its metaclass on first
 * use.
 */
#include "objectmodeler/QOROMBWOnLinkable.h"

#include "framework/QORMetaClass.h"

QORMetaClass* QOROMBWOnLinkable::MetaObject() {
  static QORMetaClass* meta = nullptr;
  // A null result is not final: the next call retrieves again.
  if (!meta)
    meta = fct_RetrieveMetaObject("QOROMBWOnLinkable", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QOROMBWOnLinkable", "QORPlatform", sizeof(QOROMBWOnLinkable));
  return meta;
}

QORMetaClass* QOROMBWOnLinkable::GetMetaObject() const { return MetaObject(); }

QOROMBWOnLinkable::QOROMBWOnLinkable(const _SEQUENCE_octet& container, const _SEQUENCE_octet& object)
    : m_container(container), m_object(object) {}
