#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightRawDoubleList.h"
#include "lightkernel/QORLightRawList.h"
#include "visualization/QORRep.h"

inline constexpr IID IID_QORIDAKLightView = QORNamedIID("QORIDAKLightView");

// A light view's data. The rules of QORIDAKLightObject hold. Three-number values are (x, y, z).
// The plane is stored as its origin, its normal and its second direction.
class QOR_PLATFORM_API QORIDAKLightView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightView)
 public:
  virtual HRESULT GetPlaneOrigin(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetPlaneOrigin(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  virtual HRESULT GetPlaneNormal(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetPlaneNormal(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  virtual HRESULT GetSecondPlaneDirect(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetSecondPlaneDirect(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }

  // The view's annotations: the kernel's own list (references kept until the set goes). Like every
  // list of the view, null until it is set, by its first Add or by its Init, which makes it an
  // empty list (one that is there already stays as it is); once set it is kept, empty or not.
  virtual HRESULT GetDAKList(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT AddDAK(QORBaseUnknown* /*annotation*/) { return E_NOTIMPL; }
  virtual HRESULT InitDAKList() { return E_NOTIMPL; }
  // The views this view is compounded of, held like the annotations.
  virtual HRESULT GetCompoundingViews(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT AddCompoundingView(QORBaseUnknown* /*view*/) { return E_NOTIMPL; }
  virtual HRESULT InitCompoundingViews() { return E_NOTIMPL; }

  // Non-zero for an extraction view.
  virtual HRESULT GetSketchMngt(unsigned char* /*management*/) { return E_NOTIMPL; }
  virtual HRESULT SetSketchMngt(unsigned char /*management*/) { return E_NOTIMPL; }
  // 1 when the clipping is inverted.
  virtual HRESULT GetInverted(int* /*inverted*/) { return E_NOTIMPL; }
  virtual HRESULT SetInverted(int /*inverted*/) { return E_NOTIMPL; }
  virtual HRESULT GetSketchOrigin(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetSketchOrigin(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  virtual HRESULT GetSketchNormal(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetSketchNormal(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  // The clipping profile: three doubles a point, in the order added. The kernel's own list, null
  // until set like the view's other lists.
  virtual HRESULT GetPoints(const QORLightRawDoubleList** /*points*/) { return E_NOTIMPL; }
  virtual HRESULT AddPoints(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  virtual HRESULT InitPoints() { return E_NOTIMPL; }

  // The section representation, owned by the view: the pointer handed out is the kernel's own,
  // null when none; the setter takes the representation over (the caller keeps it on failure).
  virtual HRESULT GetHatchRep(QORRep** /*rep*/) { return E_NOTIMPL; }
  virtual HRESULT SetHatchRep(std::unique_ptr<QORRep, QORRepDestroyer>&& /*rep*/) { return E_NOTIMPL; }

  // The reframe area: corner point (x, y), width and length. Answers exactly S_OK on success.
  virtual HRESULT GetReframeArea(double* /*cornerX*/, double* /*cornerY*/, double* /*width*/, double* /*length*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT SetReframeArea(double /*cornerX*/, double /*cornerY*/, double /*width*/, double /*length*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetVersion(int* /*version*/) { return E_NOTIMPL; }
  virtual HRESULT SetVersion(int /*version*/) { return E_NOTIMPL; }
};
using QORIDAKLightView_var = QORVar<QORIDAKLightView>;
