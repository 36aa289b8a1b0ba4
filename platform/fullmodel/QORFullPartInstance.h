#pragma once
#include "framework/QORVar.h"
#include "fullmodel/QORFullObjectFacts.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "product/QORIProduct.h"
#include "visualization/QORIBuildPath.h"

class QORFullPartInstance;
using QORFullPartInstance_var = QORVar<QORFullPartInstance>;

// A product instance, a part or a body of the full model's product structure: its geometry id, the
// instance one level up (none for the root product), and the facts of every full object (alias,
// specification: by default it stands for itself). It answers QORIProduct, QORIBuildPath (its path
// from the root down to it) and QORISpecObject. Any operation can be made to fail with
// FailOperation; a failing "ExtractPathElement" gives no path.
class QOR_PLATFORM_API QORFullPartInstance : public QORFullObjectFacts,
                                             public QORIProduct,
                                             public QORIBuildPath,
                                             public QORLightFailureSwitch {
 public:
  explicit QORFullPartInstance(int id = 0, QORFullPartInstance* father = nullptr);
  HRESULT QueryInterface(const IID& iid, void** out) override;

  int GetGeometryId() const noexcept { return m_id; }
  QORFullPartInstance* GetFather() const noexcept { return m_father.get(); }

  HRESULT GetReferenceProduct(QORIProduct** reference) override;
  HRESULT IsRootProduct() override;
  HRESULT GetFatherProduct(QORIProduct** father) override;
  HRESULT ExtractPathElement(QORBaseUnknown* context, QORPathElement** path) override;
  // The object set with SetObjectBehind, else the instance itself.
  QORBaseUnknown_var GetObjectBehind() override;

 private:
  int m_id;
  QORFullPartInstance_var m_father;

 protected:
  ~QORFullPartInstance() override = default;
};
