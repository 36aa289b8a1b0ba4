/*
 * Stores one specification as four texts and an optional representation, written together and read
 * together. Both calls turn an exception from copying text into a noted memory failure and E_FAIL.
 */
#include "lightkernel/QORDAKLightDefaultSpec.h"

#include <utility>

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKLightDefaultSpec::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightDefaultSpec", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QORDAKLightDefaultSpec", "QORDAKLightKernel", sizeof(QORDAKLightDefaultSpec));
  return meta;
}

QORMetaClass* QORDAKLightDefaultSpec::GetMetaObject() const { return MetaObject(); }

QORDAKLightDefaultSpec::QORDAKLightDefaultSpec() = default;

QORDAKLightDefaultSpec::~QORDAKLightDefaultSpec() = default;

// The representation is assigned after the texts, so on a failed copy rep still has the caller's
// value, though some of the texts may already be replaced.
HRESULT QORDAKLightDefaultSpec::GetDefaultSpec(QORUnicodeString& type, QORUnicodeString& subType,
                                               QORUnicodeString& code, QORUnicodeString& value, QORRep*& rep) try {
  QOR_LIGHT_FAILPOINT();
  type = m_type;
  subType = m_subType;
  code = m_code;
  value = m_value;
  rep = m_rep.get();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightDefaultSpec::SetDefaultSpec(const QORUnicodeString& type, const QORUnicodeString& subType,
                                               const QORUnicodeString& code, const QORUnicodeString& value,
                                               std::unique_ptr<QORRep, QORRepDestroyer>&& rep) try {
  QOR_LIGHT_FAILPOINT();
  // Copied before anything is kept: memory that runs out leaves the specification as it was.
  QORUnicodeString newType = type, newSubType = subType, newCode = code, newValue = value;
  // From here on values are moved and not copied, so the five fields change together.
  m_type = std::move(newType);
  m_subType = std::move(newSubType);
  m_code = std::move(newCode);
  m_value = std::move(newValue);
  // A null rep is accepted and clears the field. The previous representation is destroyed, which
  // ends any pointer to it from GetDefaultSpec.
  m_rep = std::move(rep);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
