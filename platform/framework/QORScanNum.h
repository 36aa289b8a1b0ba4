#pragma once
#include <string_view>

#include "framework/QORPlatformExport.h"

// The framework's scanf-style number reads ("%d", "%le"): the number at the start of a text, after
// blanks, read up to the first character that does not belong to it ("25#ISO" reads 25). A double
// takes ".", "," or the decimal character of the current locale (which the conversion of texts for
// the locale puts in, U+066B in ps_AF) as its decimal point, and also reads "inf" and "nan".
// Each answers 1 and writes *value when it read a number; 0, leaving *value as it was, when the
// text does not start with a number or the number does not fit the type.
QOR_PLATFORM_API int QORScanNum(std::u16string_view text, int* value);
QOR_PLATFORM_API int QORScanNum(std::u16string_view text, double* value);
