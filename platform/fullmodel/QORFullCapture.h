#pragma once
#include <optional>
#include <string>
#include <vector>

#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVThumbnail.h"
#include "annotations/QORILOQURLLink.h"
#include "appframe/QORI3DCamera.h"
#include "framework/QORUnicodeString.h"
#include "fullmodel/QORFullCaptureFacts.h"
#include "fullmodel/QORFullRepresentation.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "visualization/QORI3DGeoVisu.h"

// A capture of the full model, in memory: it answers QORIDAKCapture and QORIKOVCapture with its
// attribute text, its clipping flag, its active view and its state, the annotations, views,
// constructed geometries and sub-captures it shows, its cameras, view mode and context type;
// QORI3DGeoVisu once it has a representation (its own), QORIKOVThumbnail once it has a thumbnail
// and QORILOQURLLink once it has been given URLs (a list, or none at all). FailOperation makes an
// operation fail as on QORFullAnnotation ("GetRep" then answers null).
class QOR_PLATFORM_API QORFullCapture : public QORIDAKCapture,
                                        public QORIKOVCapture,
                                        public QORI3DGeoVisu,
                                        public QORIKOVThumbnail,
                                        public QORILOQURLLink,
                                        public QORFullCaptureFacts,
                                        public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetAttributeText(std::optional<QORUnicodeString> text) { m_attributes = std::move(text); }
  HRESULT GetAttributes(char16_t** attributes) override;
  HRESULT SetAttributes(const char16_t* attributes) override;

  void SetClippingPlane(CATBoolean clipping) noexcept { m_clipping = clipping; }
  void SetActiveView(QORIDAKView* view) { m_activeView = view; }
  void SetRepresentation(QORRep_ptr rep) {
    m_rep.Set(std::move(rep));
    m_geoVisu = true;
  }
  QORRep* GetRepresentation() const noexcept { return m_rep.Get(); }
  HRESULT GetClippingPlane(CATBoolean* clipping) override;
  HRESULT GetActiveView(QORIDAKView** view) override;
  QORRep* GetRep() override { return Fails(__func__) ? nullptr : m_rep.Get(); }
  // Part instances and bodies hidden and shown: kept by the facts (QORFullCaptureFacts).
  HRESULT GetManagePartInstAndBody(unsigned char* manage) override { return FactManagePartInstAndBody(manage); }
  HRESULT GetHiddenPartInstAndBody(QORIUnknownList** list) override { return FactHiddenPartInstAndBody(list); }
  HRESULT GetVisiblePartInstAndBody(QORIUnknownList** list) override { return FactVisiblePartInstAndBody(list); }

  // What it shows, in order (items that answer no element interface of the list are left out).
  void AddDAK(QORBaseUnknown* annotation) { m_daks.emplace_back(annotation); }
  void AddView(QORBaseUnknown* view) { m_views.emplace_back(view); }
  void AddGeometry(QORBaseUnknown* geometry) { m_geometries.emplace_back(geometry); }
  void AddSubCapture(QORBaseUnknown* capture) { m_subCaptures.emplace_back(capture); }
  void SetActiveViewState(CATBoolean state) noexcept { m_activeViewState = state; }
  // Its camera and its equivalent camera (null: none, the getter fails).
  void SetCamera(QORI3DCamera* camera) { m_camera = camera; }
  void SetEquivalentCamera(QORI3DCamera* camera) { m_equivalentCamera = camera; }
  // Its view mode and context type; nullopt: the getter fails.
  void SetViewModeValue(std::optional<int> mode) noexcept { m_viewMode = mode; }
  void SetContextTypeValue(std::optional<unsigned int> type) noexcept { m_contextType = type; }
  // Its own picture (kind 1).
  void SetThumbnail(_SEQUENCE_octet thumbnail) { m_thumbnail = std::move(thumbnail); }
  // Its URLs (QORILOQURLLink from then on): a list, or none at all.
  void SetURLs(std::optional<QORListValQORUnicodeString> urls) {
    m_urls = std::move(urls);
    m_urlLink = true;
  }
  // Late-type names it is also a kind of ("QORDAKCaptureG1", ...).
  void AddKindName(std::string name) { m_kindNames.push_back(std::move(name)); }
  int IsAKindOf(const char* name) const override;
  // Drops the references to other objects (so captures that show each other are freed).
  void DropLinks() noexcept;

  HRESULT GetDAKs(QORIDAKList** list) override;
  HRESULT GetViews(QORIDAKViewList** list) override;
  HRESULT GetGeometries(QORIUnknownList** list) override;
  HRESULT GetSubCaptures(QORIDAKCaptureList** list) override;
  HRESULT GetActiveViewState(CATBoolean* state) override;
  HRESULT GetCamera(QORI3DCamera** camera) override;
  HRESULT GetEquivalentCamera(QORI3DCamera** camera) override;
  HRESULT GetViewMode(int* mode) override;
  HRESULT GetContextType(unsigned int* type) override;
  HRESULT GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) override;
  HRESULT GetURLList(std::unique_ptr<QORListValQORUnicodeString>& list) override;
  QORUnicodeString GetLinkName() override { return QORUnicodeString(); }

 private:
  std::optional<QORUnicodeString> m_attributes;
  CATBoolean m_clipping = 0;
  QORIDAKView_var m_activeView;
  QORFullRepresentation m_rep;
  bool m_geoVisu = false;
  std::vector<QORBaseUnknown_var> m_daks;
  std::vector<QORBaseUnknown_var> m_views;
  std::vector<QORBaseUnknown_var> m_geometries;
  std::vector<QORBaseUnknown_var> m_subCaptures;
  CATBoolean m_activeViewState = 0;
  QORI3DCamera_var m_camera;
  QORI3DCamera_var m_equivalentCamera;
  std::optional<int> m_viewMode;
  std::optional<unsigned int> m_contextType = 0u;
  std::optional<_SEQUENCE_octet> m_thumbnail;
  bool m_urlLink = false;
  std::optional<QORListValQORUnicodeString> m_urls;
  std::vector<std::string> m_kindNames;

 protected:
  ~QORFullCapture() override = default;
};
using QORFullCapture_var = QORVar<QORFullCapture>;
