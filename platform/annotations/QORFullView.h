#pragma once
#include <functional>

#include "QORFullRepresentation.h"
#include "QORFullSketch.h"
#include "QORFullViewFacts.h"
#include "QORI3DGeoVisu.h"
#include "QORIDAKView.h"
#include "QORIKOVView.h"
#include "QORLightFailureSwitch.h"
#include "QORVar.h"

// A view of the full model, in memory. It answers QORIDAKView and QORIKOVView (its annotation
// sketch, when it has one), and QORI3DGeoVisu unless told not to. Its representation is its own;
// its section representation is made anew for each caller by the maker given, through the section
// operator (QORFullOperatorSect). "GetRep" and "GetAnnotationSketch" can be made to fail.
class QOR_PLATFORM_API QORFullView : public QORIDAKView,
                                     public QORIKOVView,
                                     public QORI3DGeoVisu,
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

 private:
  QORFullRepresentation m_rep;
  QORFullSketch_var m_sketch;
  std::function<QORRep_ptr()> m_sectionMaker;
  bool m_geoVisu = true;
};
using QORFullView_var = QORVar<QORFullView>;
