#pragma once
#include <string>
#include <utility>
#include <variant>

#include "framework/QORListVal.h"
#include "framework/QOROctetSequence.h"
#include "framework/QORUnicodeString.h"

// The framework's any-value: one value of a known kind (integer, double, boolean, narrow text,
// wide text or octets), or nothing. A typed read answers true and writes the value only when the
// value holds that kind.
class QORCORBAAny {
 public:
  enum class Kind { None, Integer, Double, Boolean, NarrowText, WideText, Octets };

  QORCORBAAny() = default;
  explicit QORCORBAAny(long value) : m_value(value) {}
  explicit QORCORBAAny(int value) : m_value(static_cast<long>(value)) {}
  explicit QORCORBAAny(double value) : m_value(value) {}
  explicit QORCORBAAny(bool value) : m_value(value) {}
  explicit QORCORBAAny(std::string value) : m_value(std::move(value)) {}
  explicit QORCORBAAny(const char* value) : m_value(std::string(value ? value : "")) {}
  explicit QORCORBAAny(QORUnicodeString value) : m_value(std::move(value)) {}
  explicit QORCORBAAny(QOROctetSequence value) : m_value(std::move(value)) {}

  Kind GetKind() const noexcept { return static_cast<Kind>(m_value.index()); }

  bool Get(long& value) const { return Read(value); }
  bool Get(double& value) const { return Read(value); }
  bool Get(bool& value) const { return Read(value); }
  bool Get(std::string& value) const { return Read(value); }
  bool Get(QORUnicodeString& value) const { return Read(value); }
  bool Get(QOROctetSequence& value) const { return Read(value); }

  friend bool operator==(const QORCORBAAny&, const QORCORBAAny&) = default;

 private:
  template <class T>
  bool Read(T& value) const {
    const T* held = std::get_if<T>(&m_value);
    if (!held) return false;
    value = *held;
    return true;
  }

  std::variant<std::monostate, long, double, bool, std::string, QORUnicodeString, QOROctetSequence> m_value;
};

// The names the stored-record readers use.
using CORBAAny = QORCORBAAny;
// A sequence of any-values: 1-based positions, like the framework's other value lists.
using _SEQUENCE_CORBAAny = QORListVal<QORCORBAAny>;
