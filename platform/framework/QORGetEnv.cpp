/*
 * Reads a variable from the process environment; a null name gives null.
 */
#include "framework/QORGetEnv.h"

#include <cstdlib>

const char* QORGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }
