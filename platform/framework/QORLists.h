#pragma once
// The framework's named list types.
#include "QORListPtr.h"
#include "QORListVal.h"
#include "QORRawColl.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

using QORListValQORUnicodeString = QORListVal<QORUnicodeString>;
using QORListValQORBaseUnknown_var = QORListVal<QORBaseUnknown_var>;
using QORListValint = QORListVal<int>;
using QORListValdouble = QORListVal<double>;

class QORFormat;
using QORListPtrQORFormat = QORListPtr<QORFormat>;
