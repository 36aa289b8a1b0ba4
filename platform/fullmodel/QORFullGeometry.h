#pragma once
#include <vector>

#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIDAKGeometryType42.h"
#include "annotations/QORIDAKGeometryType44.h"
#include "annotations/QORIDAKSemanticValidity.h"
#include "annotations/QORIKOVGeometry.h"
#include "framework/QORVar.h"
#include "fullmodel/QORFullObjectFacts.h"
#include "fullmodel/QORFullRepresentation.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "visualization/QORI3DGeoVisu.h"

// A constructed geometry of the full model, in memory: the TTRS it stands on and those of its
// representation. It answers QORIKOVGeometry, QORIDAKComponent, QORIDAKGeometry and, unless told not to,
// QORI3DGeoVisu; its representation is its own. Beside them: the facts of every full object, its
// type and status (QORIDAKSemanticValidity, once SetSemanticType names them) and, for a geometry
// of type 44 or 42, the geometry it is built on (QORIDAKGeometryType44 / 42, once set). "GetRep",
// "GetTTRSList", "GetTRepList" and "GetRelatedGeometry" can be made to fail.
class QOR_PLATFORM_API QORFullGeometry : public QORIKOVGeometry,
                                         public QORIDAKComponent,
                                         public QORIDAKGeometry,
                                         public QORI3DGeoVisu,
                                         public QORIDAKSemanticValidity,
                                         public QORIDAKGeometryType44,
                                         public QORIDAKGeometryType42,
                                         public QORFullObjectFacts,
                                         public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetRepresentation(QORRep_ptr rep) { m_rep.Set(std::move(rep)); }
  QORRep* GetRepresentation() const noexcept { return m_rep.Get(); }
  void AddTTRS(QORBaseUnknown* ttrs) { m_ttrs.emplace_back(ttrs); }
  void AddTRep(QORBaseUnknown* ttrs) { m_trep.emplace_back(ttrs); }
  void SetAnswers3DGeoVisu(bool answers) noexcept { m_geoVisu = answers; }
  void SetSemanticType(const IID& type, const IID& family);
  void SetStatus(int status) noexcept { m_status = status; }
  // The geometry it is built on, answered as a geometry of type 44 (`type44`) or 42.
  void SetRelatedGeometry(QORBaseUnknown* geometry, bool type44);
  // Drops the references to other objects (so objects that refer to each other are freed).
  void DropLinks() noexcept;

  QORRep* GetRep() override { return Fails(__func__) ? nullptr : m_rep.Get(); }
  HRESULT GetTTRSList(QORITTRSList** list) override;
  HRESULT GetTRepList(QORITTRSList** list) override;
  // One status for the geometry and semantic-validity interfaces; the type code getter of
  // QORIKOVGeometry keeps its default.
  HRESULT GetStatus(int* status) override;
  HRESULT GetType(int* type) override { return QORIKOVGeometry::GetType(type); }
  HRESULT GetType(const IID** type) override;
  HRESULT GetSuperType(const IID** family) override;
  HRESULT GetRelatedGeometry(QORBaseUnknown_var& geometry) override;

 private:
  QORFullRepresentation m_rep;
  std::vector<QORBaseUnknown_var> m_ttrs;
  std::vector<QORBaseUnknown_var> m_trep;
  bool m_geoVisu = true;
  const IID* m_type = nullptr;
  const IID* m_family = nullptr;
  int m_status = 0;
  QORBaseUnknown_var m_related;
  bool m_related44 = false;

 protected:
  ~QORFullGeometry() override = default;
};
using QORFullGeometry_var = QORVar<QORFullGeometry>;
