#pragma once
#include <functional>

#include "framework/QORFillDictionary.h"

// Components of the host's annotation frameworks, made by number. The host registers them; here
// tests and the demonstration do.
enum class QORComponentFamily { DAK, KOV };
using QORNumberedComponentFn = std::function<QORBaseUnknown_var()>;

// The numbered components, by family. Each is asked for the interface named beside it.
// DAK family (QORDAKInstantiateComponent):
inline constexpr int QORDAKAnnotationServicesComponent = 0;  // QORIDAKAnnotationServices
inline constexpr int QORDAKGeomPathServicesComponent = 1;    // QORIDAKGeomPathServices
inline constexpr int QORDAKPickPathServicesComponent = 12;   // QORIDAKPickPathServices
inline constexpr int QORDAKViewServicesComponent = 45;       // QORIDAKViewServices
// KOV family (QORKOVInstantiateComponent):
inline constexpr int QORKOVGeomPathServicesComponent = 1;          // QORIDAKGeomPathServices
inline constexpr int QORKOVSetServicesComponent = 12;              // QORIKOVSetServices
inline constexpr int QORKOVAnnotationProductComponent = 23;        // the product's services, for a merge
inline constexpr int QORKOVGeometryServicesComponent = 40;         // QORIKOVGeometryServices
inline constexpr int QORKOVProductContextComponent = 46;           // QORIKOVProductContextServices
inline constexpr int QORKOVAnnotationProductUpdateComponent = 56;  // QORIKOVAnnotationProductUpdate
inline constexpr int QORKOVCameraServicesComponent = 64;           // QORIKOVCameraServices

// Registers (or, with a null function, removes) the maker of a numbered component.
QOR_PLATFORM_API void QORRegisterNumberedComponent(QORComponentFamily family, int number,
                                                   QORNumberedComponentFn create);
// Makes component `number` and asks it for `iid` into *out (nulled on failure).
QOR_PLATFORM_API HRESULT QORDAKInstantiateComponent(int number, const IID& iid, void** out);
QOR_PLATFORM_API HRESULT QORKOVInstantiateComponent(int number, const IID& iid, void** out);
