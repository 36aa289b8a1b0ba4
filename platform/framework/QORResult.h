#pragma once
#include <cstdint>

#include "framework/QORMemoryFailure.h"

// Framework status codes: negative means failure, zero or positive success.
using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using CATBoolean = int;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
// The success code that some setters and getters answer instead of S_OK.
inline constexpr HRESULT S_QOR_DONE = 0x00040201;

constexpr bool SUCCEEDED(HRESULT hr) noexcept { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) noexcept { return hr < 0; }
