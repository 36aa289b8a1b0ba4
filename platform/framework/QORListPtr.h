#pragma once
#include "framework/QORListVal.h"

// The framework's list of pointers it does not own: 1-based, like QORListVal.
template <class T>
using QORListPtr = QORListVal<T*>;
