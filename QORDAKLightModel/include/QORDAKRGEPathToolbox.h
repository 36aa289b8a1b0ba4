#pragma once
#include <memory>

#include "QORDAKLightModelExport.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

class QORIPavexExportManager;
class QORIRGE;
class QORPathElement;

// Static operations that compute where the geometry of an assembly lies, as identifiers of the
// lightweight 3D exchange format export: the occurrence path of a product instance ("file#id"
// per product level from the first level below the root down to the occurrence, entries separated
// by one blank; a root occurrence gives its own entry), and the geometry paths of a referenced
// geometric element inside the part that holds it (local) and the part it comes from (external),
// each id "%u" followed by one blank. Traces go to the error output while
// "QOR_KOV_ASSY_COMP_LINKS_TRACES" is set. No exception leaves it: memory that runs out is reported
// ("ON POINTER ") and answers E_UNEXPECTED.
class QOR_DAK_API QORDAKRGEPathToolbox {
 public:
  // Whether the RGE's geometry is reached through an assembly (a contextual import, an external
  // link of a contextual import, a drafting connector on a feature or a product-process
  // connector): isAssy 1, else 0 (also on every failure). 0; E_UNEXPECTED (reported) for a null
  // RGE, a B-rep element without its mechanical import, or a drafting connector without object.
  static HRESULT CheckAssyRGE(QORIRGE* rge, unsigned char& isAssy);

  // The occurrence path of a product occurrence, appended to `path` (replacing it for a root
  // occurrence); the path is only changed on success. 0; E_UNEXPECTED (reported) for a null
  // argument, an occurrence that is no product, an export file name that cannot be read, a root
  // occurrence the export does not know, or a trace that cannot be written.
  static HRESULT GetOccCompXmlIdPath(QORBaseUnknown_var occurrence, QORUnicodeString& path,
                                     QORIPavexExportManager* exportManager);

  // The occurrence path (as GetOccCompXmlIdPath) of the product instance that the RGE's geometry
  // comes from. 0; E_UNEXPECTED (reported) when the RGE, the export manager or the instance is
  // missing or the path cannot be made.
  static HRESULT GetRGECompXmlIdPath(QORIRGE* rge, QORUnicodeString& path, QORIPavexExportManager* exportManager);

  // The RGE's local (external) geometry paths, one text each, appended to `paths` in the order
  // they come; null or empty paths are reported and left out. 0; E_UNEXPECTED (reported) for a
  // null RGE, one without a path element or geometry paths, or paths that cannot be had.
  static HRESULT GetRGELocalGeomPaths(QORIRGE* rge, QORListValQORUnicodeString& paths);
  static HRESULT GetRGEExtGeomPaths(QORIRGE* rge, QORListValQORUnicodeString& paths);

 private:
  enum class PathKind { Local, External };
  static HRESULT GetRGEGeomPaths(QORIRGE* rge, QORListValQORUnicodeString& paths, PathKind kind);
  // The path element of an object (QORIBuildPath), for the caller.
  static HRESULT BuildPathEltFromObj(QORBaseUnknown* object, QORVar<QORPathElement>& element);
  // The product instance that the RGE's geometry comes from.
  static HRESULT GetRGECtxImportPrtInst(QORIRGE* rge, QORBaseUnknown_var& instance);
  // The alias of an object (QORIAlias): 0, or E_UNEXPECTED (reported) for a null object or one
  // without an alias.
  static HRESULT GetObjAlias(QORBaseUnknown* object, QORUnicodeString& alias);
  // Traces the alias and the address of an object: 0, or the failure of GetObjAlias.
  static HRESULT DumpObjAlias(QORBaseUnknown* object);
  // True when "QOR_KOV_ASSY_COMP_LINKS_TRACES" is set, whatever its value (read anew each time).
  static bool CheckPathTraces();
};
