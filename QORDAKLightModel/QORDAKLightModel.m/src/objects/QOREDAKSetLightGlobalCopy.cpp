#include "QOREDAKSetLightGlobalCopy.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKSetLightGlobalCopy, QORTypeOfClass::CodeExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightSet")
QOR_TIE_CHAIN(QORIDAKSetGlobalCopy, QOREDAKSetLightGlobalCopy)
