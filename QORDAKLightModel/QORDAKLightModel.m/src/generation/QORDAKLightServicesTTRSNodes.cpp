// QORDAKLightServices, generation half: the TTRS nodes of the gathered TTRS.
#include <memory>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "QORDAKRGEPathToolbox.h"
#include "annotations/QORIDAKAnnotationServices.h"
#include "annotations/QORIDAKGeometryType42.h"
#include "annotations/QORIDAKGeometryType44.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIRGE.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "objectmodeler/QORIAlias.h"
#include "ttrs/QORITTRS.h"
#include "visualization/QORPathElement.h"
#include "xml/QORLightXmlElement.h"

namespace {
// The path element under which the set's geometry is reached (service component 0); null when it
// cannot be had.
QORPathElement_var SetPathElement(QORIKOVSet* set) {
  const auto dakSet = QORIDAKSet_var::CastTo(set);
  QORIDAKAnnotationServices_var services;
  if (!dakSet ||
      FAILED(QORDAKInstantiateComponent(QORDAKAnnotationServicesComponent, IID_QORIDAKAnnotationServices,
                                        services.OutVoid())) ||
      !services)
    return nullptr;
  auto path = QORMake<QORPathElement>();
  if (FAILED(services->GetSetPathElement(dakSet, *path))) return nullptr;
  return path;
}

// A geometry path as text: each id "%d" followed by one blank.
QORUnicodeString PathText(const QORRawCollint& ids) {
  QORUnicodeString text;
  for (const int id : ids) {
    text += QORDAKLightUtil::IntText(id);
    text += u' ';
  }
  return text;
}

// Turns the lists of a path collection into geometry-path texts and deletes them (they are the
// caller's on every path).
void TakePaths(QORRawCollPV& paths, QORListValQORUnicodeString& texts) {
  for (void* item : paths) {
    const std::unique_ptr<QORRawCollint> ids(static_cast<QORRawCollint*>(item));
    if (ids) texts.Append(PathText(*ids));
  }
  paths = QORRawCollPV();
}

// "k " for a constructed geometry at position k of the collection; nothing when it is not there.
void AddGeometryPosition(const QORRawCollPV& geometries, QORBaseUnknown* geometry, QORUnicodeString& text) {
  const int k = QORDAKLightUtil::PositionOf(geometries, QORBaseUnknown_var::CastTo(geometry).get());
  if (k > 0) {
    text += QORDAKLightUtil::IntText(k);
    text += u' ';
  }
}

// The constructed geometry an RGE stands on, located in the collection; when it was not gathered,
// the geometry it is built on (type 44 first, then type 42) is located instead.
void AddConstructedGeometry(const QORRawCollPV& geometries, QORBaseUnknown* geometry, QORUnicodeString& text) {
  if (QORDAKLightUtil::PositionOf(geometries, QORBaseUnknown_var::CastTo(geometry).get()) > 0) {
    AddGeometryPosition(geometries, geometry, text);
    return;
  }
  QORBaseUnknown_var related;
  if (const auto type44 = QORIDAKGeometryType44_var::CastTo(geometry))
    type44->GetRelatedGeometry(related);
  else if (const auto type42 = QORIDAKGeometryType42_var::CastTo(geometry))
    type42->GetRelatedGeometry(related);
  if (related) AddGeometryPosition(geometries, related, text);
}

// The three texts of each assembly link of the RGEs: one link per local path of an RGE whose
// geometry comes through an assembly, all links of an RGE sharing its component path.
void AddAssemblyLinks(const QORListValQORBaseUnknown_var& rges, QORIPavexExportManager* exportManager,
                      QORListValQORUnicodeString& componentPaths, QORListValQORUnicodeString& localPaths,
                      QORListValQORUnicodeString& externalPaths) {
  for (const QORBaseUnknown_var& item : rges) {
    if (!item) {
      QOR_REPORT_NULL_HANDLER();
      continue;
    }
    QORIRGE_var rge;
    if (FAILED(item->QueryInterface(IID_QORIRGE, rge.OutVoid()))) {
      QOR_REPORT_BOOL();
      continue;
    }
    if (!rge) {
      QOR_REPORT_POINTER();
      continue;
    }
    unsigned char isAssy = 0;
    if (FAILED(QORDAKRGEPathToolbox::CheckAssyRGE(rge, isAssy))) {
      QOR_REPORT_BOOL();
      continue;
    }
    if (!isAssy) continue;
    QORUnicodeString componentPath;
    QORListValQORUnicodeString local;
    QORListValQORUnicodeString external;
    if (FAILED(QORDAKRGEPathToolbox::GetRGECompXmlIdPath(rge, componentPath, exportManager)) ||
        FAILED(QORDAKRGEPathToolbox::GetRGELocalGeomPaths(rge, local)) ||
        FAILED(QORDAKRGEPathToolbox::GetRGEExtGeomPaths(rge, external))) {
      QOR_REPORT_BOOL();
      continue;
    }
    // Local path i and external path i describe one link: lists of unequal sizes pair nothing.
    if (local.Size() != external.Size()) {
      QOR_REPORT_BOOL();
      continue;
    }
    for (int i = 1; i <= local.Size(); ++i) {
      componentPaths.Append(componentPath);
      localPaths.Append(local[i]);
      externalPaths.Append(external[i]);
    }
  }
}
}  // namespace

HRESULT QORDAKLightServices::GenerateNewXMLTTRS(QORRawCollPV ttrs, QORIKOVSet* set, QORLightXmlElement& section,
                                                QORRawCollPV& geometries, QORIPavexExportManager* exportManager) {
  if (!set) return E_FAIL;
  const QORPathElement_var setPath = SetPathElement(set);
  unsigned char inProductContext = 0;
  IsSetInPrdProCtx(set, &inProductContext);

  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  // A TTRS that is skipped keeps its position: every reference to a TTRS is its place in the
  // collection.
  for (int k = 1; k <= ttrs.Size(); ++k) {
    auto* object = static_cast<QORBaseUnknown*>(ttrs[k]);
    if (!object) continue;
    const QORBaseUnknown_var handle(object);
    const auto alias = QORIAlias_var::CastTo(object);
    if (!alias) continue;

    const QORUnicodeString uuid = builder.UuidText(object);
    QORListValQORUnicodeString values;
    values.Append(alias->GetAlias());
    values.Append(QORDAKLightUtil::IntText(k));
    values.Append(uuid);

    QORListValQORUnicodeString geometryPaths;
    QORListValQORUnicodeString componentPaths;
    QORListValQORUnicodeString localPaths;
    QORListValQORUnicodeString externalPaths;
    QORUnicodeString referencedGeometries;
    QORListValQORBaseUnknown_var rges;

    if (const auto surfaces = QORITTRS_var::CastTo(object)) {
      if (!QORIDAKLightObject_var::CastTo(object)) {
        // A full TTRS: its RGEs are its components, or those of its component TTRS.
        const bool read = surfaces->IsComposedOfTTRS() == 1 ? SUCCEEDED(GetRGE(surfaces, rges))
                                                            : SUCCEEDED(surfaces->GetComponents(rges));
        if (!read) rges = QORListValQORBaseUnknown_var();
        for (int r = 1; !inProductContext && r <= rges.Size(); ++r) {
          QORBaseUnknown* item = rges[r].get();
          if (!item) {
            QOR_REPORT_POINTER();
            continue;
          }
          const auto rge = QORIRGE_var::CastTo(item);
          if (!rge) continue;
          QORBaseUnknown_var geometry;
          rge->GetReferencedGeometry(geometry);
          if (!QORIKOVGeometry_var::CastTo(geometry)) {
            QORRawCollPV paths;
            builder.ExtractGeomPathId(rge, setPath.get(), &paths);
            TakePaths(paths, geometryPaths);
          } else {
            AddConstructedGeometry(geometries, geometry, referencedGeometries);
          }
        }
      } else {
        // A light TTRS: the paths and constructed geometries it was loaded with; no RGE list.
        QORRawCollPV paths;
        surfaces->GetGeomPathIds(paths);
        TakePaths(paths, geometryPaths);
        if (const auto light = QORIDAKLightTTRS_var::CastTo(object)) {
          QORListValQORBaseUnknown_var referenced;
          if (SUCCEEDED(light->GetReferencedCGs(referenced)))
            for (const QORBaseUnknown_var& geometry : referenced)
              if (geometry) AddGeometryPosition(geometries, geometry, referencedGeometries);
        }
      }
    }
    if (exportManager) AddAssemblyLinks(rges, exportManager, componentPaths, localPaths, externalPaths);

    util.CreateTTRSNewNode(values, geometryPaths, componentPaths, localPaths, externalPaths, referencedGeometries,
                           section);
  }
  return S_OK;
}
