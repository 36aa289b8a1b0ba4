/*
 * Answers the cut-and-paste interface for five light object types with constants: the list
 * operations give empty lists, Operation3 a null object and the integer operations 0 or 1. No
 * member and no extended object is read.
 */
#include "QORECutAndPastableDAKLight.h"

// One registration can serve all five types because no answer below depends on which object is
// extended.
QOR_IMPLEMENT_EXTENSION_FROM(QORECutAndPastableDAKLight, QORTypeOfClass::CacheExtension,
                             QORInterfaceMetaObject<QORICutAndPastable>(), "QORDAKLightDAK", "QORDAKLightView",
                             "QORDAKLightRefFrame", "QORDAKLightCapture", "QORDAKLightCG")
QOR_BOA(QORICutAndPastable, QORECutAndPastableDAKLight)

QORListPtrQORFormat QORECutAndPastableDAKLight::Operation1() { return {}; }
// The one answer here that is not empty, null or 0.
int QORECutAndPastableDAKLight::Operation2() { return 1; }
QORBaseUnknown_var QORECutAndPastableDAKLight::Operation3() { return nullptr; }
QORListPtrQORFormat QORECutAndPastableDAKLight::Operation4() { return {}; }
QORListValQORBaseUnknown_var QORECutAndPastableDAKLight::Operation5() { return {}; }
int QORECutAndPastableDAKLight::Operation6() { return 0; }
int QORECutAndPastableDAKLight::Operation7() { return 0; }
QORListPtrQORFormat QORECutAndPastableDAKLight::Operation8() { return {}; }
QORListValQORBaseUnknown_var QORECutAndPastableDAKLight::Operation9() { return {}; }
QORListPtrQORFormat QORECutAndPastableDAKLight::Operation10() { return {}; }
int QORECutAndPastableDAKLight::Operation11() { return 0; }
int QORECutAndPastableDAKLight::Operation12() { return 0; }
