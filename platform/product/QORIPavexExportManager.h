#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIPavexExportManager = QORNamedIID("QORIPavexExportManager");

// The export of a product structure to the lightweight 3D exchange format: the file it writes and
// the identifier it gives each object it exports.
class QOR_PLATFORM_API QORIPavexExportManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPavexExportManager)
 public:
  // The path of the export's file.
  virtual HRESULT GetFileName(QORUnicodeString& /*path*/) { return E_NOTIMPL; }
  // The identifier of an object in the export.
  virtual HRESULT GetObjectId(QORBaseUnknown* /*object*/, unsigned int* /*id*/) { return E_NOTIMPL; }
  // 1 when the object is known to the export.
  virtual int IsKnownObject(QORBaseUnknown* object) = 0;
};
using QORIPavexExportManager_var = QORVar<QORIPavexExportManager>;
