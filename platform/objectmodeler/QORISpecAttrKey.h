#pragma once
#include <utility>

#include "framework/QORBaseUnknown.h"
#include "framework/QORMemoryFailure.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORISpecAttrKey = QORNamedIID("QORISpecAttrKey");

// The key of an attribute of a specification object, found by the attribute's name.
class QOR_PLATFORM_API QORISpecAttrKey : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecAttrKey)
 public:
  virtual QORUnicodeString GetName() const = 0;
};
using QORISpecAttrKey_var = QORVar<QORISpecAttrKey>;

// A key that only carries its name.
class QOR_PLATFORM_API QORSpecAttrKey : public QORISpecAttrKey {
 public:
  explicit QORSpecAttrKey(QORUnicodeString name) : m_name(std::move(name)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORSpecAttrKey, QORISpecAttrKey>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // The copy of the name may find no memory: an empty name then, and no exception.
  QORUnicodeString GetName() const override try { return m_name; } catch (...) {
    QORNoteMemoryFailure();
    return QORUnicodeString();
  }

 private:
  QORUnicodeString m_name;

 protected:
  ~QORSpecAttrKey() override = default;
};
