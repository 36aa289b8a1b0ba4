#pragma once
#include <optional>

#include "QORFullCaptureFacts.h"
#include "QORFullRepresentation.h"
#include "QORI3DGeoVisu.h"
#include "QORIDAKCapture.h"
#include "QORIDAKView.h"
#include "QORIKOVCapture.h"
#include "QORLightFailureSwitch.h"
#include "QORUnicodeString.h"

// A capture of the full model, in memory: it answers QORIDAKCapture and QORIKOVCapture with its
// attribute text, its clipping flag and its active view, and QORI3DGeoVisu once it has a
// representation (its own). FailOperation makes an operation fail as on QORFullAnnotation
// ("GetRep" then answers null).
class QOR_PLATFORM_API QORFullCapture : public QORIDAKCapture,
                                        public QORIKOVCapture,
                                        public QORI3DGeoVisu,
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

 private:
  std::optional<QORUnicodeString> m_attributes;
  CATBoolean m_clipping = 0;
  QORIDAKView_var m_activeView;
  QORFullRepresentation m_rep;
  bool m_geoVisu = false;
};
using QORFullCapture_var = QORVar<QORFullCapture>;
