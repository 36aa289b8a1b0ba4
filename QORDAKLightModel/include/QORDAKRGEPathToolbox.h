#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKLightModelExport.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

class QORIPavexExportManager;

// Static operations that compute where the geometry of an assembly lies, as identifiers of the
// lightweight 3D exchange format export: the occurrence path of a product instance ("file#id"
// per product level from the first level below the root down to the occurrence, entries separated
// by one blank; a root occurrence gives its own entry). Traces go to the error output while
// "QOR_KOV_ASSY_COMP_LINKS_TRACES" is set.
class QOR_DAK_API QORDAKRGEPathToolbox {
 public:
  // The occurrence path of a product occurrence, appended to `path` (replacing it for a root
  // occurrence); the path is only changed on success. 0; E_UNEXPECTED (reported) for a null
  // argument, an occurrence that is no product, an export file name that cannot be read, a root
  // occurrence the export does not know, or a trace that cannot be written.
  static HRESULT GetOccCompXmlIdPath(QORBaseUnknown_var occurrence, QORUnicodeString& path,
                                     QORIPavexExportManager* exportManager);

 private:
  // The alias of an object (QORIAlias): 0, or E_UNEXPECTED (reported) for a null object or one
  // without an alias.
  static HRESULT GetObjAlias(QORBaseUnknown* object, QORUnicodeString& alias);
  // Traces the alias and the address of an object: 0, or the failure of GetObjAlias.
  static HRESULT DumpObjAlias(QORBaseUnknown* object);
  // True when "QOR_KOV_ASSY_COMP_LINKS_TRACES" is set, whatever its value (read anew each time).
  static bool CheckPathTraces();
};
