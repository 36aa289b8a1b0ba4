#pragma once
#include <utility>
#include <vector>

#include "framework/QORVar.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "product/QORIPavexExportManager.h"

// An export of the full model's product structure to the lightweight 3D exchange format, in
// memory: the path of its file and the identifier of each object it knows. Any operation can be
// made to fail with FailOperation ("IsKnownObject" then answers 0).
class QOR_PLATFORM_API QORFullExportManager : public QORIPavexExportManager, public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetFileName(const QORUnicodeString& path) { m_path = path; }
  // Makes the object known to the export under that identifier.
  void SetObjectId(QORBaseUnknown* object, unsigned int id);

  HRESULT GetFileName(QORUnicodeString& path) override;
  HRESULT GetObjectId(QORBaseUnknown* object, unsigned int* id) override;
  int IsKnownObject(QORBaseUnknown* object) override;

 private:
  const unsigned int* Find(QORBaseUnknown* object) const;

  QORUnicodeString m_path;
  std::vector<std::pair<QORBaseUnknown_var, unsigned int>> m_ids;

 protected:
  ~QORFullExportManager() override = default;
};
using QORFullExportManager_var = QORVar<QORFullExportManager>;
