#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVThumbnail.h"
#include "annotations/QORIKOVView.h"
#include "framework/QORVar.h"
#include "fullmodel/QORFullRepresentation.h"
#include "fullmodel/QORFullSketch.h"
#include "fullmodel/QORFullViewFacts.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "math/QORMathPlane.h"
#include "visualization/QORI3DGeoVisu.h"

// A view of the full model, in memory. It answers QORIDAKView (its annotations and plane) and
// QORIKOVView (its annotation sketch, when it has one), QORI3DGeoVisu unless told not to,
// QORIKOVThumbnail once it has a thumbnail, and QORIDAKExtractionView once it is made a section
// view. Its representation is its own; its section representation is made anew for each caller by
// the maker given, through the section operator (QORFullOperatorSect). Every operation of its own
// can be made to fail ("GetRep", "GetAnnotationSketch", "GetDAKs", "GetPlane", ...).
class QOR_PLATFORM_API QORFullView : public QORIDAKView,
                                     public QORIKOVView,
                                     public QORI3DGeoVisu,
                                     public QORIKOVThumbnail,
                                     public QORIDAKExtractionView,
                                     public QORFullViewFacts,
                                     public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetRepresentation(QORRep_ptr rep) { m_rep.Set(std::move(rep)); }
  QORRep* GetRepresentation() const noexcept { return m_rep.Get(); }
  void SetSketch(QORFullSketch* sketch) { m_sketch = sketch; }
  void SetSectionRepMaker(std::function<QORRep_ptr()> maker) { m_sectionMaker = std::move(maker); }
  QORRep_ptr MakeSectionRep() const { return m_sectionMaker ? m_sectionMaker() : nullptr; }
  void SetAnswers3DGeoVisu(bool answers) noexcept { m_geoVisu = answers; }

  QORRep* GetRep() override { return Fails(__func__) ? nullptr : m_rep.Get(); }
  HRESULT GetAnnotationSketch(QORBaseUnknown** sketch) override;
  // Definition and view type: kept by the facts (QORFullViewFacts).
  HRESULT GetViewDefinition(QORIDAKViewDefinition** definition) override { return FactViewDefinition(definition); }
  HRESULT GetViewType(int* type) override { return FactViewType(type); }

  // Its annotations, in order (items that answer no QORIDAKComponent are left out of the list).
  void AddDAK(QORBaseUnknown* annotation) { m_daks.emplace_back(annotation); }
  // Its plane; nullopt: GetPlane fails.
  void SetPlane(std::optional<QORMathPlane> plane) { m_plane = std::move(plane); }
  // Its own picture (kind 1).
  void SetThumbnail(_SEQUENCE_octet thumbnail) { m_thumbnail = std::move(thumbnail); }
  // Makes it a section view: it answers QORIDAKExtractionView from now on.
  void SetSectionView() noexcept { m_section = true; }
  // A view it is compounded of (a section view from now on).
  void AddCompoundingView(QORBaseUnknown* view) {
    m_section = true;
    m_compounding.emplace_back(view);
  }
  // Its clipping: inversion, plane and profile points (a section view from now on).
  void SetClipping(bool inverted, const QORMathPlane& plane, std::vector<std::array<double, 3>> points) {
    m_section = true;
    m_inverted = inverted;
    m_clippingPlane = plane;
    m_points = std::move(points);
  }
  // Drops the references to other objects (so views compounded of each other are freed).
  void DropLinks() noexcept;

  HRESULT GetDAKs(QORIDAKList** list) override;
  // A new plane for the caller, who deletes it.
  HRESULT GetPlane(QORMathPlane** plane) override;
  HRESULT GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) override;
  HRESULT GetCompoundingViews(QORIDAKViewList** list) override;
  HRESULT IsInverted(CATBoolean* inverted) override;
  HRESULT GetClippingProfile(CATBoolean* inverted, QORRawCollPV* points, QORMathPlane* plane) override;

 private:
  QORFullRepresentation m_rep;
  QORFullSketch_var m_sketch;
  std::function<QORRep_ptr()> m_sectionMaker;
  bool m_geoVisu = true;
  std::vector<QORBaseUnknown_var> m_daks;
  std::optional<QORMathPlane> m_plane;
  std::optional<_SEQUENCE_octet> m_thumbnail;
  bool m_section = false;
  std::vector<QORBaseUnknown_var> m_compounding;
  bool m_inverted = false;
  QORMathPlane m_clippingPlane;
  std::vector<std::array<double, 3>> m_points;

 protected:
  ~QORFullView() override = default;
};
using QORFullView_var = QORVar<QORFullView>;
