#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QOROctetSequence.h"
#include "framework/QORPlatformExport.h"

class QORMetaClass;

// The identifier of a linkable object: the identifier of its container (for an annotation, its
// set) and its own, as bytes.
class QOR_PLATFORM_API QOROMBWOnLinkable : public QORBaseUnknown {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QOROMBWOnLinkable(const _SEQUENCE_octet& container, const _SEQUENCE_octet& object);

  const _SEQUENCE_octet& GetContainerId() const noexcept { return m_container; }
  const _SEQUENCE_octet& GetObjectId() const noexcept { return m_object; }

 private:
  _SEQUENCE_octet m_container;
  _SEQUENCE_octet m_object;

 protected:
  ~QOROMBWOnLinkable() override = default;
};
