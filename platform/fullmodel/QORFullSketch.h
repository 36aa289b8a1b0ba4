#pragma once
#include "framework/QORVar.h"
#include "fullmodel/QORFullRepresentation.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "visualization/QORI2DGeoVisu.h"
#include "visualization/QORI3DSideCompVisu.h"
#include "visualization/QORI3DSideVisu.h"

// The annotation sketch of a full view, in memory: the sketch its annotations are drawn in. It
// answers the side and 2D visualisation interfaces; its side representation is its own.
// FailOperation("GetRep") makes the side representation unreadable (null); Refuse3DSideCompVisu
// takes the side visualisation away.
class QOR_PLATFORM_API QORFullSketch : public QORI3DSideCompVisu,
                                       public QORI3DSideVisu,
                                       public QORI2DGeoVisu,
                                       public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  QORRep* GetRep() override { return Fails(__func__) ? nullptr : m_rep.Get(); }

  void SetRepresentation(QORRep_ptr rep) { m_rep.Set(std::move(rep)); }
  QORRep* GetRepresentation() const noexcept { return m_rep.Get(); }
  void Refuse3DSideCompVisu() noexcept { m_sideComp = false; }

 private:
  QORFullRepresentation m_rep;
  bool m_sideComp = true;

 protected:
  ~QORFullSketch() override = default;
};
using QORFullSketch_var = QORVar<QORFullSketch>;
