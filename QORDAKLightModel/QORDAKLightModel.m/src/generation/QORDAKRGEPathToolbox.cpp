// Occurrence paths of product instances as identifiers of the lightweight 3D exchange format export,
// and the geometry paths of referenced geometric elements of an assembly.
#include "QORDAKRGEPathToolbox.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <vector>

#include "QORDAKLightUtil.h"
#include "annotations/QORDAKDumpPath.h"
#include "annotations/QORIDAKRGEGeomPaths.h"
#include "annotations/QORIRGE.h"
#include "drafting/QORIDrwConnector.h"
#include "framework/QORAssert.h"
#include "framework/QORSplitPath.h"
#include "mechanical/QORIExternalLink.h"
#include "mechanical/QORIFeatureGeometry.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMfBRep.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORISpecObject.h"
#include "product/QORIConnector.h"
#include "product/QORIPavexExportManager.h"
#include "product/QORIProduct.h"
#include "visualization/QORIBuildPath.h"
#include "visualization/QORPathElement.h"

namespace {
// A product structure deeper than this is taken as damaged (a loop of father products).
constexpr int kMaxProductLevels = 4096;

void Trace(const char* text) { std::fputs(text, stderr); }
// A trace line, written only while the trace switch is set at that moment.
void TraceWhenOn(const char* text) {
  if (QORDAKLightUtil::CheckLightUtilTraces()) Trace(text);
}
}  // namespace

// Paths and light-model nodes share one trace switch, so turning it on affects the output of both
// classes.
bool QORDAKRGEPathToolbox::CheckPathTraces() { return QORDAKLightUtil::CheckLightUtilTraces(); }

// Tells whether the referenced geometry comes from the assembly context: a contextual import, a
// drafting connector on a feature, or another connector with a connected object. The casts are
// tried in a fixed order and the first that fits settles the answer, so moving a branch can change
// the result for an object that fits several.
HRESULT QORDAKRGEPathToolbox::CheckAssyRGE(QORIRGE* rge, unsigned char& isAssy) try {
  // Cleared before the pointer check, so the caller gets a defined 0 on the error returns as well.
  isAssy = 0;
  QOR_ENSURE_POINTER(rge, E_UNEXPECTED);
  QORBaseUnknown_var geometry;
  // Geometry that cannot be read counts as not in an assembly, not as an error.
  if (FAILED(rge->GetReferencedGeometry(geometry)) || !geometry) return S_OK;

  if (const auto brep = QORIMfBRep_var::CastTo(geometry)) {
    TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport RGE Referenced Geometry is QORIMfBRep\n");
    const QORBaseUnknown_var import = brep->GetMechanicalImport();
    // A BRep without an import is an error. An import that lacks the internal interface is not:
    // the answer then stays 0 with S_OK.
    if (!import) {
      QOR_REPORT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (const auto inside = QORIMechanicalImportInternal_var::CastTo(import)) {
      TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport Mechanical Import is a Contextual Import\n");
      isAssy = inside->IsContextual();
    }
    return S_OK;
  }
  if (QORIExternalLink_var::CastTo(geometry)) {
    TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport RGE Referenced Geometry is External link\n");
    // For an external link the geometry itself is asked whether it is contextual; there is no
    // separate import object to fetch as with a BRep.
    if (const auto inside = QORIMechanicalImportInternal_var::CastTo(geometry)) {
      TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport Mechanical Import is a Contextual Import\n");
      isAssy = inside->IsContextual();
    }
    return S_OK;
  }
  if (QORIFeatureGeometry_var::CastTo(geometry)) {
    TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport Referenced Geometry is a Feature\n");
    return S_OK;
  }
  const auto connector = QORIConnector_var::CastTo(geometry);
  // Geometry of no recognised kind, or a connector that leads nowhere, ends here with 0 and S_OK.
  if (!connector || !connector->GetConnectedObject()) return S_OK;
  TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport Referenced Geometry is a Connector\n");
  if (const auto drafting = QORIDrwConnector_var::CastTo(geometry)) {
    TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport Referenced Geometry is a Drafting Connector\n");
    QORBaseUnknown_var connected;
    // A failed call is only reported here; the null test after it decides whether the method goes
    // on.
    if (FAILED(drafting->GetConnectedObject(connected))) QOR_REPORT_BOOL();
    if (!connected) {
      QOR_REPORT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    // A drafting connector counts as assembly geometry only when it leads to a feature; on
    // anything else the answer stays 0.
    if (QORIFeatureGeometry_var::CastTo(connected)) {
      TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport Referenced Geometry is a Drafting Connector on Feature\n");
      isAssy = 1;
    }
    return S_OK;
  }
  TraceWhenOn("QORDAKRGEPathToolbox::CheckRGEOnCtxImport Referenced Geometry is a Product Process Connector\n");
  isAssy = 1;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  // An exception may come after the answer was set to 1, for instance from a later step of the
  // same branch. Clearing it keeps the rule that an error goes with 0.
  isAssy = 0;
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

// The alias is assigned on success alone; a null object or one without QORIAlias leaves the
// caller's text unchanged.
HRESULT QORDAKRGEPathToolbox::GetObjAlias(QORBaseUnknown* object, QORUnicodeString& alias) {
  if (!object) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const auto named = QORIAlias_var::CastTo(object);
  QOR_ENSURE_TRUE(named, E_UNEXPECTED);
  alias = named->GetAlias();
  return S_OK;
}

// Fails for an object without an alias. The path methods call it while traces are on and return
// E_UNEXPECTED when it fails, so with the switch set the traced object needs an alias.
HRESULT QORDAKRGEPathToolbox::DumpObjAlias(QORBaseUnknown* object) {
  QORUnicodeString alias;
  if (FAILED(GetObjAlias(object, alias))) return E_UNEXPECTED;
  const auto address = reinterpret_cast<std::uintptr_t>(object->GetImpl());
  std::fprintf(stderr, "QORDAKRGEPathToolbox::DumpObjAlias Obj name = %s with adress = %" PRIxPTR "\n",
               alias.ConvertToUTF8().c_str(), address);
  return S_OK;
}

// Writes one entry per product level, from the first below the root down to the occurrence, each
// made of the file name, # and the export's id, with blanks between. With the file name Pump and
// ids 4 and 9 the text is "Pump#4 Pump#9".
HRESULT QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var occurrence, QORUnicodeString& path,
                                                  QORIPavexExportManager* exportManager) try {
  if (!occurrence) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_POINTER(exportManager, E_UNEXPECTED);
  QORUnicodeString fileName;
  QOR_ENSURE_TRUE(SUCCEEDED(exportManager->GetFileName(fileName)), E_UNEXPECTED);
  QORSplitPath(fileName, fileName, fileName);
  const QORUnicodeString entryStart = fileName + QORUnicodeString(u"#");

  const auto product = QORIProduct_var::CastTo(occurrence);
  if (!product) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (CheckPathTraces()) {
    Trace("QORDAKRGEPathToolbox::GetOccCompPathXmlId input occurence: ");
    if (FAILED(DumpObjAlias(occurrence))) return E_UNEXPECTED;
  }

  // IsRootProduct answers through its HRESULT, success meaning yes. The root has no levels below
  // itself to list, so its own entry replaces the path.
  if (SUCCEEDED(product->IsRootProduct())) {
    unsigned int id = 0;
    // An id the export does not know would name nothing in it: the path is left as it was.
    QOR_ENSURE_TRUE(SUCCEEDED(exportManager->GetObjectId(occurrence, &id)), E_UNEXPECTED);
    path = entryStart + QORUnicodeString::FromNum(id);
    return S_OK;
  }

  // The levels from the first one below the root down to the occurrence.
  std::deque<QORIProduct_var> chain;
  // Climbs from the occurrence to its fathers and stops at the root, which is not put in the
  // chain. Pushing to the front turns the order round: for C in B in root A, C goes in first, then
  // B before it, giving B, C.
  for (QORIProduct_var level = product; level && FAILED(level->IsRootProduct());) {
    // Without this limit a loop of fathers would grow the chain until memory ran out. The caller's
    // path is still untouched here.
    if (static_cast<int>(chain.size()) >= kMaxProductLevels) {
      QOR_REPORT_BOOL();
      return E_UNEXPECTED;
    }
    chain.push_front(level);
    QORIProduct_var father;
    // A father that cannot be read ends the climb without an error, and the levels found so far
    // are written.
    if (FAILED(level->GetFatherProduct(father.Out()))) break;
    level = father;
  }
  if (chain.empty()) return S_OK;

  // Built apart and appended once whole, so that the path changes only on success.
  QORUnicodeString entries;
  for (const QORIProduct_var& level : chain) {
    auto specObject = QORISpecObject_var::CastTo(level);
    if (!specObject) {
      QOR_REPORT_NULL_HANDLER();
      continue;
    }
    QORBaseUnknown_var taken;
    // Looks for the object by which the export knows this level: the one behind the spec object,
    // or failing that, the one behind a spec father further up. The depth limit ends the search if
    // the fathers form a loop.
    for (int depth = 0; specObject && depth < kMaxProductLevels; ++depth) {
      QORBaseUnknown_var behind = specObject->GetObjectBehind();
      if (!behind) {
        QOR_REPORT_POINTER();
        break;
      }
      // Set before the test, so if no object on the way up is known, the last one found still goes
      // to GetObjectId, and its failure there drops the level.
      taken = behind;
      if (exportManager->IsKnownObject(taken) == 1) break;
      specObject = QORISpecObject_var::CastTo(specObject->GetFatherSpec());
    }
    unsigned int id = 0;
    if (!taken || FAILED(exportManager->GetObjectId(taken, &id))) {
      // A level the export cannot name is left out rather than written with an id of nothing.
      QOR_REPORT_BOOL();
      continue;
    }
    const QORUnicodeString idText = QORUnicodeString::FromNum(id);
    if (CheckPathTraces())
      std::fprintf(stderr, "QORDAKRGEPathToolbox::GetOccCompPathXmlId XmlId = %s\n", idText.ConvertToUTF8().c_str());
    // The blank goes between entries, never after the last. AddGeomLink in the TTRS nodes cuts
    // component paths at blanks and writes no external path when one ends with a blank.
    if (!entries.IsEmpty()) entries += u' ';
    entries += entryStart + idText;
  }
  // Text already in the path stays in front of the entries. If every level was left out, the path
  // is unchanged and the result is still S_OK.
  path += entries;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

// Reaches the product instance through a connector: for a BRep or an external link the connector
// belongs to the import, for other geometry the geometry itself must be one. S_OK guarantees a
// non-null instance. Exceptions are not caught here but in GetRGECompXmlIdPath.
HRESULT QORDAKRGEPathToolbox::GetRGECtxImportPrtInst(QORIRGE* rge, QORBaseUnknown_var& instance) {
  instance = nullptr;
  QORBaseUnknown_var geometry;
  QOR_ENSURE_TRUE(rge && SUCCEEDED(rge->GetReferencedGeometry(geometry)), E_UNEXPECTED);
  // The import (or external link) whose connector leads to the instance, when there is one.
  QORIMechanicalImportInternal_var inside;
  // Kept apart from inside, so that a BRep or link without a usable import ends as an error rather
  // than being tried as a connector itself.
  bool throughImport = false;
  if (const auto brep = QORIMfBRep_var::CastTo(geometry)) {
    TraceWhenOn("QORDAKRGEPathToolbox::GetRGECtxImportPathElt RGE Referenced Geometry is QORIMfBRep\n");
    throughImport = true;
    inside = QORIMechanicalImportInternal_var::CastTo(brep->GetMechanicalImport());
    if (inside) TraceWhenOn("QORDAKRGEPathToolbox::GetRGECtxImportPathElt Mechanical Import is a Contextual Import\n");
  } else {
    TraceWhenOn("QORDAKRGEPathToolbox::GetRGECtxImportPathElt RGE Referenced Geometry is not QORIMfBRep\n");
    if (QORIExternalLink_var::CastTo(geometry)) {
      TraceWhenOn("QORDAKRGEPathToolbox::GetRGECtxImportPathElt RGE Referenced Geometry is External link\n");
      throughImport = true;
      inside = QORIMechanicalImportInternal_var::CastTo(geometry);
    }
  }
  QORIConnector_var connector;
  if (throughImport) {
    if (!inside) {
      QOR_REPORT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    connector = QORIConnector_var::CastTo(inside->GetConnector());
  } else {
    TraceWhenOn("QORDAKRGEPathToolbox::GetRGECtxImportPathElt Mechanical Import is a Connector\n");
    connector = QORIConnector_var::CastTo(geometry);
  }
  if (!connector) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  instance = connector->GetConnectedObject();
  if (!instance) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Joins two steps: GetRGECtxImportPrtInst finds the instance and GetOccCompXmlIdPath writes its
// path. A failure in either gives E_UNEXPECTED, and the rules for what happens to existing text in
// path are those of the second step.
HRESULT QORDAKRGEPathToolbox::GetRGECompXmlIdPath(QORIRGE* rge, QORUnicodeString& path,
                                                  QORIPavexExportManager* exportManager) try {
  QOR_ENSURE_POINTER(rge && exportManager, E_UNEXPECTED);
  if (CheckPathTraces()) {
    Trace("QORDAKRGEPathToolbox::GetRGECompXmlIdPath request on RGE:\n");
    if (FAILED(DumpObjAlias(rge))) return E_UNEXPECTED;
  }
  QORBaseUnknown_var instance;
  QOR_ENSURE_TRUE(SUCCEEDED(GetRGECtxImportPrtInst(rge, instance)), E_UNEXPECTED);
  if (!instance) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_TRUE(SUCCEEDED(GetOccCompXmlIdPath(instance, path, exportManager)), E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

// The element is cleared first and is non-null exactly when the result is S_OK, so callers need no
// test of their own.
HRESULT QORDAKRGEPathToolbox::BuildPathEltFromObj(QORBaseUnknown* object, QORPathElement_var& element) {
  element.reset();
  const auto builder = QORIBuildPath_var::CastTo(object);
  if (!builder) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QORPathElement* made = nullptr;
  const HRESULT hr = builder->ExtractPathElement(nullptr, &made);
  // The pointer is adopted before hr is looked at, so an element handed out together with a
  // failure is released by the reset below instead of being lost.
  element = QORPathElement_var::Adopt(made);
  if (FAILED(hr)) {
    element.reset();
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_POINTER(element, E_UNEXPECTED);
  return S_OK;
}

// This method and GetRGEExtGeomPaths choose the kind and supply the exception handler that the
// shared GetRGEGeomPaths lacks.
HRESULT QORDAKRGEPathToolbox::GetRGELocalGeomPaths(QORIRGE* rge, QORListValQORUnicodeString& paths) try {
  return GetRGEGeomPaths(rge, paths, PathKind::Local);
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

HRESULT QORDAKRGEPathToolbox::GetRGEExtGeomPaths(QORIRGE* rge, QORListValQORUnicodeString& paths) try {
  return GetRGEGeomPaths(rge, paths, PathKind::External);
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

// Builds a path element from the geometric element, asks it for id lists and turns each list into
// one text. The kind changes nothing but the trace name and the getter called. The texts are
// appended, so entries already in paths remain.
HRESULT QORDAKRGEPathToolbox::GetRGEGeomPaths(QORIRGE* rge, QORListValQORUnicodeString& paths, PathKind kind) {
  const bool local = kind == PathKind::Local;
  const char* const name = local ? "GetRGELocalGeomPaths" : "GetRGEExtGeomPaths";
  QOR_ENSURE_POINTER(rge, E_UNEXPECTED);
  if (CheckPathTraces()) {
    std::fprintf(stderr, "QORDAKRGEPathToolbox::%s request on RGE:\n", name);
    if (FAILED(DumpObjAlias(rge))) return E_UNEXPECTED;
  }
  QORPathElement_var element;
  if (FAILED(BuildPathEltFromObj(rge, element))) return E_UNEXPECTED;
  if (CheckPathTraces()) {
    std::fprintf(stderr, "QORDAKRGEPathToolbox::%s RGE PathElement:\n", name);
    QORDAKDumpPath(element.get(), 0);
  }
  QORIDAKRGEGeomPaths_var geomPaths;
  QOR_ENSURE_TRUE(SUCCEEDED(rge->QueryInterface(IID_QORIDAKRGEGeomPaths, geomPaths.OutVoid())), E_UNEXPECTED);
  QOR_ENSURE_POINTER(geomPaths, E_UNEXPECTED);
  QORRawCollPV found;
  // The result is kept and tested only after the lists have owners, because found may hold lists
  // even when the call failed.
  const HRESULT hr = local ? geomPaths->GetLocalGeomPaths(&found, element.get(), nullptr)
                           : geomPaths->GetExtGeomPaths(&found, element.get(), nullptr);
  // Every list handed out is ours, on every path.
  std::vector<std::unique_ptr<QORRawCollint>> owned;
  // Room is reserved first so that taking over the raw pointers never has to grow the vector; a
  // throw in the middle of the loop would leave the remaining lists without an owner.
  owned.reserve(static_cast<std::size_t>(found.Size()));
  for (void* item : found) owned.emplace_back(static_cast<QORRawCollint*>(item));
  QOR_ENSURE_TRUE(SUCCEEDED(hr), E_UNEXPECTED);
  for (const auto& ids : owned) {
    // Null and empty lists are reported and skipped, so paths may gain fewer entries than found
    // held, and S_OK does not promise that any were added.
    if (!ids) {
      QOR_REPORT_POINTER();
      continue;
    }
    if (ids->IsEmpty()) {
      QOR_REPORT_BOOL();
      continue;
    }
    QORUnicodeString text;
    for (const int id : *ids) {
      // The id is written as unsigned, like the export's object ids: with a 32-bit int, -1 becomes
      // 4294967295.
      const QORUnicodeString idText = QORUnicodeString::FromNum(static_cast<unsigned int>(id));
      if (idText.IsEmpty()) QOR_REPORT_BOOL();
      text += idText;
      // A blank follows each id, the last one included: 12, 5 gives "12 5 ". Code that cuts these
      // texts at blanks has to expect an empty piece at the end.
      text += u' ';
    }
    paths.Append(text);
    if (CheckPathTraces())
      std::fprintf(stderr,
                   local ? "QORDAKRGEPathToolbox::GetRGELocalGeomPaths Local Rep/QGMId path added: %s\n"
                         : "QORDAKRGEPathToolbox::GetRGEExtGeomPaths External Rep/QGMId path added: %s\n",
                   text.ConvertToUTF8().c_str());
  }
  return S_OK;
}
