/*
 * Registers the refusing global copy extension for light sets.
 */
#include "QOREDAKSetLightGlobalCopy.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKSetLightGlobalCopy, QORTypeOfClass::CodeExtension, "QORDAKLightSet")
QOR_TIE_CHAIN(QORIDAKSetGlobalCopy, QOREDAKSetLightGlobalCopy)
