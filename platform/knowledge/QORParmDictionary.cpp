/*
 * Keeps one shared factory that makes volatile length parameters, and lets a caller swap it.
 * Reading and swapping go through the same function-local static, so a replacement is seen by
 * later reads. Parameters already made do not refer to the factory and outlive a swap.
 */
#include "knowledge/QORParmDictionary.h"

#include <utility>

namespace {

class QORCkeLengthParm final : public QORICkeParm {
 public:
  QORCkeLengthParm(QORUnicodeString name, double value) : m_name(std::move(name)), m_value(value) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORCkeLengthParm, QORICkeParm>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // Copying the name can run out of memory; the caller then gets an empty name instead of an
  // exception.
  QORUnicodeString GetName() const override try { return m_name; } catch (...) {
    QORNoteMemoryFailure();
    return QORUnicodeString();
  }
  double GetValue() const override { return m_value; }

 private:
  QORUnicodeString m_name;
  double m_value;
  ~QORCkeLengthParm() override = default;
};

class QORCkeVolatileFactory final : public QORICkeParmFactory {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORCkeVolatileFactory, QORICkeParmFactory>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORICkeParm_var CreateLength(const QORUnicodeString& name, double value) override try {
    return QORMake<QORCkeLengthParm>(name, value);
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }

 private:
  ~QORCkeVolatileFactory() override = default;
};

// Returns the handle by reference so that SetVolatileFactory can assign to the static itself.
QORICkeParmFactory_var& VolatileFactory() {
  static QORICkeParmFactory_var factory = QORMake<QORCkeVolatileFactory>();
  return factory;
}

}  // namespace

// The factory is made on the first call: without memory for it, there is none (until a later call).
QORICkeParmFactory_var QORParmDictionary::GetVolatileFactory() try { return VolatileFactory(); } catch (...) {
  QORNoteMemoryFailure();
  return nullptr;
}

QORICkeParmFactory_var QORParmDictionary::SetVolatileFactory(QORICkeParmFactory* factory) try {
  // Copied before the assignment, which keeps the replaced factory alive for the caller to put
  // back. After a swap to null the default is not made again, since the static is already
  // initialised.
  QORICkeParmFactory_var previous = VolatileFactory();
  VolatileFactory() = factory;
  return previous;
} catch (...) {
  QORNoteMemoryFailure();
  return nullptr;
}
