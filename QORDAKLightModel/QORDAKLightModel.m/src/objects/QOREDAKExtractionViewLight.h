#pragma once
#include "QORDAKLightModelExport.h"
#include "annotations/QORIDAKExtractionView.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

class QORIDAKLightView;

// Makes a light view answer the extraction (section) view interface: the views it is compounded
// of, the inversion of its clipping and its clipping profile, read from the kernel view.
//
// The kernel view is looked up once, when the extension is made, and kept without a reference of
// the extension's own: the extension lives exactly as long as the view, and a reference held
// from beside the view would keep the view alive for ever.
class QOREDAKExtractionViewLight : public QORExtension, public QORIDAKExtractionView {
  QOR_DECLARE_EXTENSION(QOREDAKExtractionViewLight)
 public:
  explicit QOREDAKExtractionViewLight(QORBaseUnknown* object);
  ~QOREDAKExtractionViewLight() override;

  // The compounding views that answer QORIDAKView, inserted at positions 0, 1, 2, ... of the
  // caller's list (made when *list is null). S_OK also when there are none; E_FAIL for a null
  // argument, an object that is no light view, or when no list can be made.
  HRESULT GetCompoundingViews(QORIDAKViewList** list) override;
  // True exactly when the kernel's inversion is 1. E_FAIL when it cannot be read.
  HRESULT IsInverted(CATBoolean* inverted) override;
  // The inversion; the plane through the sketch origin with the sketch normal; then one new array
  // of three doubles (x, y, z), owned by the caller and deleted with delete[], appended to `points`
  // for each whole point of the profile. E_FAIL when the view cannot be read, when it has no
  // profile (the plane is written then), or when the profile ends on a partial point (after its
  // whole points are appended).
  HRESULT GetClippingProfile(CATBoolean* inverted, QORRawCollPV* points, QORMathPlane* plane) override;

 private:
  QORIDAKLightView* m_lightView = nullptr;
};

// 1 when the object is a light view whose sketch management byte is non-zero (an extraction view),
// else 0 (also for a null object or one that cannot be read).
QOR_DAK_API int QOREDAKExtractionViewLightCond(QORBaseUnknown* object);
