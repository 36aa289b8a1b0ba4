#pragma once
#include <optional>
#include <vector>

#include "annotations/QORIDAKRGEGeomPaths.h"
#include "annotations/QORIRGE.h"
#include "framework/QORRawColl.h"
#include "framework/QORVar.h"
#include "fullmodel/QORFullObjectFacts.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "visualization/QORIBuildPath.h"

class QORFullPartInstance;

// A referenced geometric element of the full model (a component of a full TTRS): its referenced
// geometry, the product instance it lies on (its path element is that instance's path from the
// root, then the element itself), the tag of its geometry in the part (the last id of its
// geometry path, see QORFullGeomPathServices) and, for geometry of another part of an assembly,
// its local and external geometry paths (a null entry stands for a path that cannot be had). It answers QORIRGE,
// QORIBuildPath, QORIDAKRGEGeomPaths and the facts of every full object. "GetReferencedGeometry",
// "ExtractPathElement", "GetLocalGeomPaths" and "GetExtGeomPaths" can be made to fail.
class QOR_PLATFORM_API QORFullRGE : public QORFullObjectFacts,
                                    public QORIRGE,
                                    public QORIBuildPath,
                                    public QORIDAKRGEGeomPaths,
                                    public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetReferencedGeometry(QORBaseUnknown* geometry) { m_geometry = geometry; }
  void SetInstance(QORFullPartInstance* instance);
  void SetGeometryTag(int tag) noexcept { m_tag = tag; }
  // The tag, or -1 when none is set.
  int GetGeometryTag() const noexcept { return m_tag; }
  // Drops the references to other objects (so objects that refer to each other are freed).
  void DropLinks() noexcept;
  void AddLocalGeomPath(std::optional<QORRawCollint> ids) { m_local.push_back(std::move(ids)); }
  void AddExtGeomPath(std::optional<QORRawCollint> ids) { m_external.push_back(std::move(ids)); }
  // Answers QORIBuildPath / QORIDAKRGEGeomPaths (true until told otherwise).
  void SetAnswersBuildPath(bool answers) noexcept { m_buildPath = answers; }
  void SetAnswersGeomPaths(bool answers) noexcept { m_geomPaths = answers; }

  HRESULT GetReferencedGeometry(QORBaseUnknown_var& geometry) override;
  HRESULT ExtractPathElement(QORBaseUnknown* context, QORPathElement** path) override;
  HRESULT GetLocalGeomPaths(QORRawCollPV* paths, QORPathElement* path, QORBaseUnknown* context) override;
  HRESULT GetExtGeomPaths(QORRawCollPV* paths, QORPathElement* path, QORBaseUnknown* context) override;

 private:
  static HRESULT HandOut(const std::vector<std::optional<QORRawCollint>>& from, QORRawCollPV* paths);

  QORBaseUnknown_var m_geometry;
  QORBaseUnknown_var m_instance;
  std::vector<std::optional<QORRawCollint>> m_local;
  std::vector<std::optional<QORRawCollint>> m_external;
  int m_tag = -1;
  bool m_buildPath = true;
  bool m_geomPaths = true;

 protected:
  ~QORFullRGE() override = default;
};
using QORFullRGE_var = QORVar<QORFullRGE>;
