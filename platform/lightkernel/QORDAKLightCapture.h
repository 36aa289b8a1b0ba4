/*
 * Declares the capture: links to annotations, views, geometries and other captures, plus camera,
 * text and display state. Three kinds of storage need different care: links, which DetachLinks
 * must drop; plain values, which start at zero and live as long as the object; and part paths,
 * which the capture owns outright. List and path getters lend pointers into the object, while the
 * active view is handed out with a reference.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "framework/QORLists.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORLightRawList.h"
#include "lightkernel/QORLightVector.h"

class QORMetaClass;

// A light capture.
class QOR_PLATFORM_API QORDAKLightCapture : public QORDAKLightAdapt, public QORIDAKLightCapture {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightCapture();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Read by the owning set to choose the list this object goes to. It is separate from m_captures,
  // which holds the captures this one refers to.
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::Capture; }

  HRESULT GetDAKs(const QORLightRawList** list) override;
  HRESULT GetDAKViews(const QORLightRawList** list) override;
  HRESULT GetDAKCGs(const QORLightRawList** list) override;
  HRESULT GetDAKCaptures(const QORLightRawList** list) override;
  // The Add methods create their list when it is still unset, so calling the matching Init first
  // is not needed.
  HRESULT AddDAK(QORBaseUnknown* annotation) override;
  HRESULT AddDAKView(QORBaseUnknown* view) override;
  HRESULT AddDAKCG(QORBaseUnknown* geometry) override;
  HRESULT AddDAKCapture(QORBaseUnknown* capture) override;
  // Needed only where an empty list must differ from one never set; for other uses adding is
  // enough.
  HRESULT InitDAKs() override;
  HRESULT InitDAKViews() override;
  HRESULT InitDAKCGs() override;
  HRESULT InitDAKCaptures() override;
  HRESULT GetActiveView(QORBaseUnknown** view) override;
  HRESULT SetActiveView(QORBaseUnknown* view) override;
  HRESULT GetActiveViewState(int* state) override;
  HRESULT SetActiveViewState(int state) override;
  HRESULT GetClippingPlane(int* clipping) override;
  HRESULT SetClippingPlane(int clipping) override;
  HRESULT GetOrigin(double* x, double* y, double* z) override;
  HRESULT SetOrigin(double x, double y, double z) override;
  HRESULT GetDirection(double* x, double* y, double* z) override;
  HRESULT SetDirection(double x, double y, double z) override;
  HRESULT GetZenith(double* x, double* y, double* z) override;
  HRESULT SetZenith(double x, double y, double z) override;
  HRESULT GetTarget(double* x, double* y, double* z) override;
  HRESULT SetTarget(double x, double y, double z) override;
  HRESULT GetManageCameraAngle(unsigned char* manage) override;
  HRESULT SetManageCameraAngle(unsigned char manage) override;
  HRESULT GetManageCameraZoom(unsigned char* manage) override;
  HRESULT SetManageCameraZoom(unsigned char manage) override;
  HRESULT GetCameraAngle(double* angle) override;
  HRESULT SetCameraAngle(double angle) override;
  HRESULT GetCameraZoom(double* zoom) override;
  HRESULT SetCameraZoom(double zoom) override;
  HRESULT GetCameraType(int* type) override;
  HRESULT SetCameraType(int type) override;
  HRESULT GetNature(char16_t** nature) override;
  HRESULT GetNature(QORUnicodeString& nature) override;
  HRESULT SetNature(const char16_t* nature) override;
  HRESULT SetNature(const QORUnicodeString& nature) override;
  HRESULT GetAttributes(char16_t** attributes) override;
  HRESULT GetAttributes(QORUnicodeString& attributes) override;
  HRESULT SetAttributes(const char16_t* attributes) override;
  HRESULT SetAttributes(const QORUnicodeString& attributes) override;
  HRESULT GetViewMode(int* mode) override;
  HRESULT SetViewMode(int mode) override;
  HRESULT GetManageViewMode(unsigned char* manage) override;
  HRESULT SetManageViewMode(unsigned char manage) override;
  // Despite the verb, a plain getter for the byte stored by the setter below.
  HRESULT Check3DShapeExternalLinksSupported(unsigned char& supported) override;
  HRESULT Set3DShapeExternalLinksSupported(unsigned char supported) override;
  HRESULT GetManageFavoriteContext(unsigned char& manage) override;
  HRESULT SetManageFavoriteContext(unsigned char manage) override;
  HRESULT GetContextType(unsigned int* type) override;
  HRESULT SetContextType(unsigned int type) override;
  // Ownership moves to the capture only when the call succeeds.
  HRESULT AddHiddenPartInstAndBody(std::unique_ptr<QORRawCollint>&& path) override;
  // Appends borrowed pointers to the collection; the capture keeps owning the paths.
  HRESULT GetHiddenPartInstAndBody(QORRawCollPV& paths) override;
  HRESULT AddVisiblePartInstAndBody(std::unique_ptr<QORRawCollint>&& path) override;
  HRESULT GetVisiblePartInstAndBody(QORRawCollPV& paths) override;
  HRESULT GetVersion(int* version) override;
  HRESULT SetVersion(int version) override;

 protected:
  // Covers the four lists and the active view. Any new member that refers to a light object
  // belongs there as well, or a cycle through it would outlive the set.
  void DetachLinks() noexcept override;

 private:
  // Null until set (QORIDAKLightCapture).
  std::optional<QORLightRawList> m_annotations;
  // Each list has three states: unset reads as null, set but empty as a non-null list, and filled.
  // The optional is what tells the first two apart.
  std::optional<QORLightRawList> m_views;
  std::optional<QORLightRawList> m_geometries;
  std::optional<QORLightRawList> m_captures;
  // May name a view that is not in m_views; no code here keeps the two in step.
  QORBaseUnknown_var m_activeView;
  int m_activeViewState = 0;
  int m_clippingPlane = 0;
  QORLightVector m_origin;
  QORLightVector m_direction;
  QORLightVector m_zenith;
  QORLightVector m_target;
  // Says whether the angle is to be managed, but does not guard m_cameraAngle: either can be set
  // without the other.
  unsigned char m_manageCameraAngle = 0;
  unsigned char m_manageCameraZoom = 0;
  double m_cameraAngle = 0.0;
  double m_cameraZoom = 0.0;
  int m_cameraType = 0;
  QORUnicodeString m_nature;
  QORUnicodeString m_attributes;
  int m_viewMode = 0;
  unsigned char m_manageViewMode = 0;
  unsigned char m_shapeExternalLinksSupported = 0;
  unsigned char m_manageFavoriteContext = 0;
  unsigned int m_contextType = 0;
  // Each path is a separate allocation, so pointers given to readers stay valid when the vector
  // grows. Entries are only added, and go with the capture.
  std::vector<std::unique_ptr<QORRawCollint>> m_hiddenPartInstAndBody;
  std::vector<std::unique_ptr<QORRawCollint>> m_visiblePartInstAndBody;
  int m_version = 0;

 protected:
  // Protected, so outside code can neither delete a capture directly nor place one on the stack.
  ~QORDAKLightCapture() override;
};
