#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightRawList.h"
#include "visualization/QORRep.h"

class QORMathPlane;

inline constexpr IID IID_QORIDAKLightModelFactoryAdvanced = QORMakeIID("{F7C2DD1E-D21B-4AF5-9130-E1940BB36D26}");

// Builds a light model object by object, from the full-model description of each object: the set
// of an owner, then annotations, views and captures in it. Answered by the light container through
// the light-model module.
class QOR_PLATFORM_API QORIDAKLightModelFactoryAdvanced : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightModelFactoryAdvanced)
 public:
  // The light set of a part, a product instance or a light-model handler, into *set with a
  // reference for the caller.
  virtual HRESULT CreateDAKLightSet(QORBaseUnknown* /*owner*/, QORBaseUnknown** /*set*/) { return E_NOTIMPL; }

  // A new light object of the kind named by (family, type) in `set` (any interface of a light
  // set), into *object with a reference for the caller. The representation is taken over: the new
  // object keeps it, or it is ended when no object keeps it. Every other argument may be null:
  // - geometryPaths: items are QORRawCollint* (one geometry path each), copied into a TTRS;
  // - linked: objects linked to the new one (its datums, dimensions, annotations shown, ...);
  // - cameraOrProfile: for a capture four QORRawColldouble* of three values (origin, direction,
  //   zenith, target); for a view one QORRawCollPV* of QORMathPoint2D* (the clipping profile);
  // - hiddenBodies, visibleBodies: items are QORRawCollint* (part-instance-and-body paths), copied;
  // - geometries: light constructed geometries the TTRS references;
  // - gdtPlanes: up to five auxiliary-feature items, by position.
  virtual HRESULT CreateDAKLightObject(QORBaseUnknown* /*set*/, QORBaseUnknown** /*object*/, const IID* /*family*/,
                                       const IID* /*type*/, QORRep_ptr /*representation*/,
                                       const QORRawCollPV* /*geometryPaths*/, const QORLightRawList* /*linked*/,
                                       const QORUnicodeString* /*alias*/, const QORUnicodeString* /*text*/,
                                       const QORUnicodeString* /*noaName*/, const double* /*toleranceValue*/,
                                       const QORRawCollPV* /*cameraOrProfile*/, const QORMathPlane* /*plane*/,
                                       const QORRawCollPV* /*hiddenBodies*/, const QORRawCollPV* /*visibleBodies*/,
                                       const QORLightRawList* /*geometries*/, const QORLightRawList* /*gdtPlanes*/) {
    return E_NOTIMPL;
  }

  // The text content of a light annotation.
  virtual HRESULT SetTextContent(QORBaseUnknown* /*annotation*/, const QORUnicodeString* /*text*/) { return E_NOTIMPL; }

  // Brings a result set up to date; nothing to do for an object that is no result set.
  virtual HRESULT UpdateResultSet(QORBaseUnknown* /*object*/) { return E_NOTIMPL; }
};
using QORIDAKLightModelFactoryAdvanced_var = QORVar<QORIDAKLightModelFactoryAdvanced>;
