/*
 * Declares the view kind of light object: settings with paired getters and setters, plus lists
 * that grow through an Add method. No setter touches another setting, so they can be called in any
 * order. Links to other objects sit in two lists apart from the plain data, which lets them be cut
 * while a client still holds the view.
 */
#pragma once
#include <memory>
#include <optional>

#include "framework/QORPlatformExport.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORIDAKLightView.h"
#include "lightkernel/QORLightRawDoubleList.h"
#include "lightkernel/QORLightRawList.h"
#include "lightkernel/QORLightVector.h"
#include "visualization/QORRep.h"

class QORMetaClass;

// A light view.
class QOR_PLATFORM_API QORDAKLightView : public QORDAKLightAdapt, public QORIDAKLightView {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightView();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Fixed for the class, so the set files every view it adopts in the same list.
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::View; }

  HRESULT GetPlaneOrigin(double* x, double* y, double* z) override;
  HRESULT SetPlaneOrigin(double x, double y, double z) override;
  HRESULT GetPlaneNormal(double* x, double* y, double* z) override;
  HRESULT SetPlaneNormal(double x, double y, double z) override;
  HRESULT GetSecondPlaneDirect(double* x, double* y, double* z) override;
  HRESULT SetSecondPlaneDirect(double x, double y, double z) override;
  // Null and empty differ for callers: null before the first AddDAK or InitDAKList, empty after
  // InitDAKList alone.
  HRESULT GetDAKList(const QORLightRawList** list) override;
  HRESULT AddDAK(QORBaseUnknown* annotation) override;
  HRESULT InitDAKList() override;
  HRESULT GetCompoundingViews(const QORLightRawList** list) override;
  HRESULT AddCompoundingView(QORBaseUnknown* view) override;
  HRESULT InitCompoundingViews() override;
  HRESULT GetSketchMngt(unsigned char* management) override;
  HRESULT SetSketchMngt(unsigned char management) override;
  HRESULT GetInverted(int* inverted) override;
  HRESULT SetInverted(int inverted) override;
  HRESULT GetSketchOrigin(double* x, double* y, double* z) override;
  HRESULT SetSketchOrigin(double x, double y, double z) override;
  HRESULT GetSketchNormal(double* x, double* y, double* z) override;
  HRESULT SetSketchNormal(double x, double y, double z) override;
  HRESULT GetPoints(const QORLightRawDoubleList** points) override;
  HRESULT AddPoints(double x, double y, double z) override;
  HRESULT InitPoints() override;
  HRESULT GetHatchRep(QORRep** rep) override;
  // Takes an rvalue reference, so a caller has to give up its representation explicitly with
  // std::move.
  HRESULT SetHatchRep(std::unique_ptr<QORRep, QORRepDestroyer>&& rep) override;
  HRESULT GetReframeArea(double* cornerX, double* cornerY, double* width, double* length) override;
  HRESULT SetReframeArea(double cornerX, double cornerY, double width, double length) override;
  HRESULT GetVersion(int* version) override;
  HRESULT SetVersion(int version) override;

 protected:
  // Kept out of the client interface, since cutting links belongs to the set's end or reset.
  void DetachLinks() noexcept override;

 private:
  QORLightVector m_planeOrigin;
  QORLightVector m_planeNormal;
  QORLightVector m_secondPlaneDirection;
  // Null until set (QORIDAKLightView), like the points.
  std::optional<QORLightRawList> m_annotations;
  // Views that list each other here would form a ring of references that counting alone never
  // frees; DetachLinks breaks it.
  std::optional<QORLightRawList> m_compoundingViews;
  unsigned char m_sketchMngt = 0;
  int m_inverted = 0;
  QORLightVector m_sketchOrigin;
  QORLightVector m_sketchNormal;
  // Holds numbers and no references to other objects, so DetachLinks leaves it alone.
  std::optional<QORLightRawDoubleList> m_points;
  std::unique_ptr<QORRep, QORRepDestroyer> m_hatchRep;
  // The four reframe values are replaced together by SetReframeArea and are all zero until then.
  double m_reframeCornerX = 0.0;
  double m_reframeCornerY = 0.0;
  double m_reframeWidth = 0.0;
  double m_reframeLength = 0.0;
  int m_version = 0;

 protected:
  ~QORDAKLightView() override;
};
