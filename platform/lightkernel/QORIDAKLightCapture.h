#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightRawList.h"

inline constexpr IID IID_QORIDAKLightCapture = QORNamedIID("QORIDAKLightCapture");

// A light capture's data. The rules of QORIDAKLightObject hold. Three-number values are (x, y, z).
// Links to other light objects are kept with references until the capture's set goes.
class QOR_PLATFORM_API QORIDAKLightCapture : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightCapture)
 public:
  // What the capture shows: the kernel's own lists. A list is null until it is set, by its first
  // Add or by its Init, which makes it an empty list (one that is there already stays as it is);
  // once set it is kept, empty or not.
  virtual HRESULT GetDAKs(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetDAKViews(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetDAKCGs(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetDAKCaptures(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT AddDAK(QORBaseUnknown* /*annotation*/) { return E_NOTIMPL; }
  virtual HRESULT AddDAKView(QORBaseUnknown* /*view*/) { return E_NOTIMPL; }
  virtual HRESULT AddDAKCG(QORBaseUnknown* /*geometry*/) { return E_NOTIMPL; }
  virtual HRESULT AddDAKCapture(QORBaseUnknown* /*capture*/) { return E_NOTIMPL; }
  virtual HRESULT InitDAKs() { return E_NOTIMPL; }
  virtual HRESULT InitDAKViews() { return E_NOTIMPL; }
  virtual HRESULT InitDAKCGs() { return E_NOTIMPL; }
  virtual HRESULT InitDAKCaptures() { return E_NOTIMPL; }

  // The active light view, with a reference for the caller; fails (output nulled) when none.
  virtual HRESULT GetActiveView(QORBaseUnknown** /*view*/) { return E_NOTIMPL; }
  virtual HRESULT SetActiveView(QORBaseUnknown* /*view*/) { return E_NOTIMPL; }
  virtual HRESULT GetActiveViewState(int* /*state*/) { return E_NOTIMPL; }
  virtual HRESULT SetActiveViewState(int /*state*/) { return E_NOTIMPL; }
  virtual HRESULT GetClippingPlane(int* /*clipping*/) { return E_NOTIMPL; }
  virtual HRESULT SetClippingPlane(int /*clipping*/) { return E_NOTIMPL; }

  // The camera.
  virtual HRESULT GetOrigin(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetOrigin(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  virtual HRESULT GetDirection(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetDirection(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  virtual HRESULT GetZenith(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetZenith(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  virtual HRESULT GetTarget(double* /*x*/, double* /*y*/, double* /*z*/) { return E_NOTIMPL; }
  virtual HRESULT SetTarget(double /*x*/, double /*y*/, double /*z*/) { return E_NOTIMPL; }
  virtual HRESULT GetManageCameraAngle(unsigned char* /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT SetManageCameraAngle(unsigned char /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT GetManageCameraZoom(unsigned char* /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT SetManageCameraZoom(unsigned char /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT GetCameraAngle(double* /*angle*/) { return E_NOTIMPL; }
  virtual HRESULT SetCameraAngle(double /*angle*/) { return E_NOTIMPL; }
  virtual HRESULT GetCameraZoom(double* /*zoom*/) { return E_NOTIMPL; }
  virtual HRESULT SetCameraZoom(double /*zoom*/) { return E_NOTIMPL; }
  virtual HRESULT GetCameraType(int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT SetCameraType(int /*type*/) { return E_NOTIMPL; }
  // "EquivalentCamera", "RealCamera" or empty.
  virtual HRESULT GetNature(char16_t** /*nature*/) { return E_NOTIMPL; }
  virtual HRESULT GetNature(QORUnicodeString& /*nature*/) { return E_NOTIMPL; }
  virtual HRESULT SetNature(const char16_t* /*nature*/) { return E_NOTIMPL; }
  virtual HRESULT SetNature(const QORUnicodeString& /*nature*/) { return E_NOTIMPL; }

  virtual HRESULT GetAttributes(char16_t** /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT GetAttributes(QORUnicodeString& /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const char16_t* /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const QORUnicodeString& /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT GetViewMode(int* /*mode*/) { return E_NOTIMPL; }
  virtual HRESULT SetViewMode(int /*mode*/) { return E_NOTIMPL; }
  virtual HRESULT GetManageViewMode(unsigned char* /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT SetManageViewMode(unsigned char /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT Check3DShapeExternalLinksSupported(unsigned char& /*supported*/) { return E_NOTIMPL; }
  virtual HRESULT Set3DShapeExternalLinksSupported(unsigned char /*supported*/) { return E_NOTIMPL; }
  virtual HRESULT GetManageFavoriteContext(unsigned char& /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT SetManageFavoriteContext(unsigned char /*manage*/) { return E_NOTIMPL; }
  virtual HRESULT GetContextType(unsigned int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT SetContextType(unsigned int /*type*/) { return E_NOTIMPL; }

  // Part-instance-and-body paths (each an int list): the capture takes each list over (the caller
  // keeps it on failure). The getters append the kernel's own lists (QORRawCollint*, never freed
  // by the caller) to the caller's collection, in the order added.
  virtual HRESULT AddHiddenPartInstAndBody(std::unique_ptr<QORRawCollint>&& /*path*/) { return E_NOTIMPL; }
  virtual HRESULT GetHiddenPartInstAndBody(QORRawCollPV& /*paths*/) { return E_NOTIMPL; }
  virtual HRESULT AddVisiblePartInstAndBody(std::unique_ptr<QORRawCollint>&& /*path*/) { return E_NOTIMPL; }
  virtual HRESULT GetVisiblePartInstAndBody(QORRawCollPV& /*paths*/) { return E_NOTIMPL; }

  virtual HRESULT GetVersion(int* /*version*/) { return E_NOTIMPL; }
  virtual HRESULT SetVersion(int /*version*/) { return E_NOTIMPL; }
};
using QORIDAKLightCapture_var = QORVar<QORIDAKLightCapture>;
