#pragma once
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "framework/QORBaseUnknown.h"
#include "framework/QORMemoryFailure.h"

// The one smart handle over interface pointers. It holds one reference; assigning a pointer of
// another interface asks it for T (the handle is null when the object does not answer T).
template <class T>
class QORVar {
 public:
  using element_type = T;

  QORVar() noexcept = default;
  QORVar(std::nullptr_t) noexcept {}
  QORVar(T* p) noexcept : m_p(p) {
    if (m_p) m_p->AddRef();
  }
  template <class U>
  requires(!std::convertible_to<U*, T*>) explicit QORVar(U* p) noexcept : m_p(Cast(p)) {}
  QORVar(const QORVar& other) noexcept : QORVar(other.m_p) {}
  QORVar(QORVar&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> QORVar(const QORVar<U>& other)
  noexcept : QORVar(static_cast<T*>(other.get())) {}
  template <class U>
  requires(!std::convertible_to<U*, T*>) explicit QORVar(const QORVar<U>& other) noexcept : m_p(Cast(other.get())) {}
  ~QORVar() { reset(); }

  QORVar& operator=(const QORVar& other) noexcept {
    QORVar(other).swap(*this);
    return *this;
  }
  QORVar& operator=(QORVar&& other) noexcept {
    QORVar(std::move(other)).swap(*this);
    return *this;
  }
  QORVar& operator=(T* p) noexcept {
    QORVar(p).swap(*this);
    return *this;
  }
  QORVar& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }
  template <class U>
  requires(!std::convertible_to<U*, T*>) QORVar& operator=(U* p) noexcept {
    QORVar(p).swap(*this);
    return *this;
  }
  template <class U>
  requires(!std::same_as<U, T>) QORVar& operator=(const QORVar<U>& other) noexcept {
    QORVar(other).swap(*this);
    return *this;
  }

  // Takes over a reference that the caller already owns (a fresh object, an out-parameter).
  [[nodiscard]] static QORVar Adopt(T* p) noexcept {
    QORVar v;
    v.m_p = p;
    return v;
  }
  // A handle of T on any object, null when it does not answer T.
  [[nodiscard]] static QORVar CastTo(QORBaseUnknown* p) noexcept {
    QORVar v;
    v.m_p = Cast(p);
    return v;
  }

  T* get() const noexcept { return m_p; }
  T* operator->() const noexcept { return m_p; }
  T& operator*() const noexcept { return *m_p; }
  operator T*() const noexcept { return m_p; }
  explicit operator bool() const noexcept { return m_p != nullptr; }

  // Releases what the handle holds and gives the address to fill, for out-parameters that
  // return a new reference.
  T** Out() noexcept {
    reset();
    return &m_p;
  }
  void** OutVoid() noexcept { return reinterpret_cast<void**>(Out()); }
  // Gives up the reference to the caller.
  [[nodiscard]] T* Detach() noexcept { return std::exchange(m_p, nullptr); }
  void reset() noexcept {
    if (T* p = std::exchange(m_p, nullptr)) p->Release();
  }
  void swap(QORVar& other) noexcept { std::swap(m_p, other.m_p); }

 private:
  template <class U>
  static T* Cast(U* p) noexcept {
    if (!p) return nullptr;
    void* out = nullptr;
    if (FAILED(p->QueryInterface(T::ClassId(), &out))) return nullptr;
    return static_cast<T*>(out);
  }

  T* m_p = nullptr;
};

// Asks any object for interface T with a new reference in a handle (null when it does not answer).
template <class T, class U>
QORVar<T> QORQuery(U* p) noexcept {
  return QORVar<T>::CastTo(p);
}

// The same, keeping what the query answered in `*hr`: a caller that tells "does not answer" from
// "answered success with nothing" reads both. A null object answers E_NOINTERFACE.
template <class T, class U>
QORVar<T> QORQuery(U* p, HRESULT* hr) noexcept {
  void* out = nullptr;
  const HRESULT result = p ? p->QueryInterface(T::ClassId(), &out) : E_NOINTERFACE;
  if (hr) *hr = result;
  return QORVar<T>::Adopt(SUCCEEDED(result) ? static_cast<T*>(out) : nullptr);
}

// Asks any object for interface T into an out-parameter: `*out` gets the new reference, or null
// when the query fails; the query's answer is returned.
template <class T, class U>
HRESULT QORQueryInto(U* p, T** out) noexcept {
  if (!out) return E_INVALIDARG;
  HRESULT hr = E_NOINTERFACE;
  *out = QORQuery<T>(p, &hr).Detach();
  return hr;
}

class QORExtension;

// Makes a reference-counted object and hands its first reference to a handle. The only way to
// make one: its last Release destroys it, so its destructor is not public (no stack instance, no
// owner but its references). Extensions are not made here: they live and die with the object they
// extend.
template <class T, class... Args>
QORVar<T> QORMake(Args&&... args) {
  static_assert(std::is_base_of_v<QORBaseUnknown, T>, "QORMake makes reference-counted objects only");
  static_assert(!std::is_base_of_v<QORExtension, T>, "an extension is made by its extended object");
  static_assert(!std::is_destructible_v<T>, "a reference-counted class keeps its destructor protected");
  return QORVar<T>::Adopt(new T(std::forward<Args>(args)...));
}

// The same where memory that runs out is an answer rather than an exception: a null handle when the
// object cannot be made, memory that ran out noted (see QORMemoryFailure.h).
template <class T, class... Args>
QORVar<T> QORMakeOrNull(Args&&... args) noexcept {
  try {
    return QORMake<T>(std::forward<Args>(args)...);
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }
}

using QORBaseUnknown_var = QORVar<QORBaseUnknown>;
