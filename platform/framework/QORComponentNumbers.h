#pragma once
#include <functional>

#include "framework/QORFillDictionary.h"

// Components of the host's annotation frameworks, made by number. The host registers them; here
// tests and the demonstration do.
enum class QORComponentFamily { DAK, KOV };
using QORNumberedComponentFn = std::function<QORBaseUnknown_var()>;

// Registers (or, with a null function, removes) the maker of a numbered component.
QOR_PLATFORM_API void QORRegisterNumberedComponent(QORComponentFamily family, int number,
                                                   QORNumberedComponentFn create);
// Makes component `number` and asks it for `iid` into *out (nulled on failure).
QOR_PLATFORM_API HRESULT QORDAKInstantiateComponent(int number, const IID& iid, void** out);
QOR_PLATFORM_API HRESULT QORKOVInstantiateComponent(int number, const IID& iid, void** out);
