#pragma once
#include "framework/QORListVal.h"

// The framework's raw collections: 1-based, values stored as given, nothing owned.
using QORRawCollPV = QORListVal<void*>;
using QORRawCollint = QORListVal<int>;
using QORRawColldouble = QORListVal<double>;
