#pragma once
#include <vector>

#include "QORFullRepresentation.h"
#include "QORI3DGeoVisu.h"
#include "QORIDAKComponent.h"
#include "QORIDAKGeometry.h"
#include "QORIKOVGeometry.h"
#include "QORLightFailureSwitch.h"
#include "QORVar.h"

// A constructed geometry of the full model, in memory: the TTRS it stands on and those of its
// representation. It answers QORIKOVGeometry, QORIDAKComponent, QORIDAKGeometry and, unless told not to,
// QORI3DGeoVisu; its representation is its own. "GetRep", "GetTTRSList" and "GetTRepList" can be
// made to fail.
class QOR_PLATFORM_API QORFullGeometry : public QORIKOVGeometry,
                                         public QORIDAKComponent,
                                         public QORIDAKGeometry,
                                         public QORI3DGeoVisu,
                                         public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetRepresentation(QORRep_ptr rep) { m_rep.Set(std::move(rep)); }
  QORRep* GetRepresentation() const noexcept { return m_rep.Get(); }
  void AddTTRS(QORBaseUnknown* ttrs) { m_ttrs.emplace_back(ttrs); }
  void AddTRep(QORBaseUnknown* ttrs) { m_trep.emplace_back(ttrs); }
  void SetAnswers3DGeoVisu(bool answers) noexcept { m_geoVisu = answers; }

  QORRep* GetRep() override { return Fails(__func__) ? nullptr : m_rep.Get(); }
  HRESULT GetTTRSList(QORITTRSList** list) override;
  HRESULT GetTRepList(QORITTRSList** list) override;

 private:
  QORFullRepresentation m_rep;
  std::vector<QORBaseUnknown_var> m_ttrs;
  std::vector<QORBaseUnknown_var> m_trep;
  bool m_geoVisu = true;
};
using QORFullGeometry_var = QORVar<QORFullGeometry>;
