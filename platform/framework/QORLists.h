/*
 * Gives the list instantiations single-word names, built from the element type.
 */
#pragma once
// The framework's named list types.
#include "framework/QORListPtr.h"
#include "framework/QORListVal.h"
#include "framework/QORRawColl.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

using QORListValQORUnicodeString = QORListVal<QORUnicodeString>;
using QORListValQORBaseUnknown_var = QORListVal<QORBaseUnknown_var>;
using QORListValint = QORListVal<int>;
using QORListValdouble = QORListVal<double>;

// A declaration is enough here, because the list holds only pointers to it.
class QORFormat;
using QORListPtrQORFormat = QORListPtr<QORFormat>;
