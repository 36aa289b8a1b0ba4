#pragma once
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIKOVCapture.h"
#include "appframe/QORI3DCamera.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// Makes a light capture answer the capture interfaces of a full capture: what it shows, its
// active view and clipping, its view mode, attribute text and context type, read from the kernel
// capture, and a camera built from the stored camera data.
//
// The operations of the same name on QORIKOVCapture and QORIDAKCapture are one method here. The
// extension keeps a capture flag and a camera flag of its own (both 0 at first) and the camera: it
// is built by the first camera getter that is not refused, kept while the capture lives and handed
// to both getters; later changes of the capture's camera data do not reach it.
class QOREDAKCaptureLight : public QORExtension, public QORIKOVCapture, public QORIDAKCapture {
  QOR_DECLARE_EXTENSION(QOREDAKCaptureLight)
 public:
  explicit QOREDAKCaptureLight(QORBaseUnknown* object);
  ~QOREDAKCaptureLight() override;

  // The owning set, with a reference for the caller. E_FAIL (and *set null) when the capture has none.
  HRESULT GetSet(QORIKOVSet** set) override;
  HRESULT GetSet(QORIDAKSet** set) override;

  HRESULT GetCaptureFlag(unsigned char* flag) override;
  HRESULT SetCaptureFlag(unsigned char flag) override;
  HRESULT GetCameraFlag(unsigned char* flag) override;
  HRESULT SetCameraFlag(unsigned char flag) override;

  // New lists of what the capture shows, items at positions 0, 1, 2, ...: its annotations (as
  // QORIDAKComponent), sub-captures, views (as QORIDAKView) and constructed geometries. The caller
  // passes a null list pointer; a list passed in is released, the pointer nulled, and the answer is
  // E_FAIL, as it is when the capture cannot be read or holds no list of that kind.
  HRESULT GetDAKs(QORIDAKList** list) override;
  HRESULT GetSubCaptures(QORIDAKCaptureList** list) override;
  HRESULT GetViews(QORIDAKViewList** list) override;
  HRESULT GetGeometries(QORIUnknownList** list) override;

  // The active view, with a reference for the caller. E_FAIL (and *view null) when there is none.
  HRESULT GetActiveView(QORIDAKView** view) override;
  // Set true when the kernel value is non-zero, never set false (the caller presets it). S_OK but
  // for a null argument.
  HRESULT GetActiveViewState(CATBoolean* state) override;
  HRESULT GetClippingPlane(CATBoolean* clipping) override;

  // The camera, with a reference for the caller. E_FAIL (and *camera null) for a null argument, a
  // capture whose nature is the refused one ("EquivalentCamera" for GetCamera, "RealCamera" for
  // GetEquivalentCamera), or one whose direction or zenith is null.
  HRESULT GetCamera(QORI3DCamera** camera) override;
  HRESULT GetEquivalentCamera(QORI3DCamera** camera) override;

  // Passed to the kernel capture as they come; its result. The text handed out is the caller's, to
  // free with free(). E_FAIL for an object that is no light capture.
  HRESULT GetAttributes(char16_t** attributes) override;
  HRESULT SetAttributes(const char16_t* attributes) override;
  HRESULT GetViewMode(int* mode) override;
  HRESULT SetViewMode(int mode) override;
  HRESULT GetManageViewMode(unsigned char* flag) override;
  HRESULT SetManageViewMode(unsigned char flag) override;

  // False first, true when the kernel says so. E_UNEXPECTED (reported) when it cannot be read.
  HRESULT Is3DShapeExternalLinksSupported(CATBoolean* supported) override;
  // True exactly when the kernel byte is non-zero (written when the argument is not null); the
  // kernel's result. E_UNEXPECTED (reported) for an object that is no light capture.
  HRESULT GetManageFavoriteContext(CATBoolean* manage) override;
  // The kernel's context type. E_UNEXPECTED (reported) when it cannot be read or written.
  HRESULT GetContextType(unsigned int* type) override;
  HRESULT SetContextType(unsigned int type) override;

  // QORIKOVCapture's positions 7, 33 and 34 answer E_FAIL, position 59 S_OK.
  HRESULT CaptureOperation7() override;
  HRESULT Operation33() override;
  HRESULT Operation34() override;
  HRESULT Operation59() override;

 private:
  HRESULT CameraUnlessNature(const char16_t* refused, QORI3DCamera** camera);
  void BuildCamera();

  unsigned char m_captureFlag = 0;
  unsigned char m_cameraFlag = 0;
  QORI3DCamera_var m_camera;
};
