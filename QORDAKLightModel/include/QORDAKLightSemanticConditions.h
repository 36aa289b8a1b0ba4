#pragma once
// The condition functions that other modules' dictionaries use to decide whether a light object
// offers an interface. Each answers 1 or 0; a null object (or a null IID) gives 0, and every
// interface obtained is released before it returns.
#include "QORDAKLightModelExport.h"
#include "framework/QORBaseUnknown.h"

// 1 when the set (or result set) once stored a non-empty list of default specifications.
QOR_DAK_API int QORDAKLightSetISODefaultSpecCondBehavior(QORBaseUnknown* object);
// 1 when the IID is one of the object's behaviour interfaces (its type and family are not).
QOR_DAK_API int QORDAKLightCondBehavior(QORBaseUnknown* object, const IID* behavior);
// 1 when the object's type or family is the restricted area.
QOR_DAK_API int QORDAKLightCondBehaviorForRA(QORBaseUnknown* object);
// 1 when the object is a flag note or a NOA.
QOR_DAK_API int QORDAKLightCondLOQ(QORBaseUnknown* object);
// 1 when the IID is the object's type or its family (the object having both).
QOR_DAK_API int QORDAKLightCondType(QORBaseUnknown* object, const IID* type);
// 1 when the object is a light annotation whose default-annotation value is not 0.
QOR_DAK_API int QORDAKLightCondTypeDefAnnot(QORBaseUnknown* object);
