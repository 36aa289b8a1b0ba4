/*
 * Prints an identifier as braced, upper-case text.
 */
#include "framework/QORIID.h"

#include <cstdio>

std::string QORIIDToString(const IID& iid) {
  // 32 digits, four hyphens, two braces and the terminator make 39.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", iid.Data1, iid.Data2,
                iid.Data3, iid.Data4[0], iid.Data4[1], iid.Data4[2], iid.Data4[3], iid.Data4[4], iid.Data4[5],
                iid.Data4[6], iid.Data4[7]);
  return text;
}
