#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "objectmodeler/QORISpecAttrAccess.h"

// A feature of the full model that holds named numeric attributes (the reframe area of a view, for
// example), read through QORISpecAttrAccess. An attribute set without a value has a key whose test
// fails. Any operation can be made to fail with FailOperation ("GetAttrKey" then gives no key).
class QOR_PLATFORM_API QORFullSpecFeature : public QORISpecAttrAccess, public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetDoubleAttribute(const char* name, std::optional<double> value);

  QORISpecAttrKey_var GetAttrKey(const char* name) override;
  int TestAttributeValue(QORISpecAttrKey* key) override;
  double GetDouble(QORISpecAttrKey* key, int index) override;
  // It holds numbers only: no boolean or object attribute.
  int GetBoolean(QORISpecAttrKey*, int) override { return 0; }
  QORBaseUnknown_var GetSpecObject(QORISpecAttrKey*) override { return nullptr; }

 private:
  const std::optional<double>* Find(QORISpecAttrKey* key) const;

  std::vector<std::pair<QORUnicodeString, std::optional<double>>> m_doubles;

 protected:
  ~QORFullSpecFeature() override = default;
};
using QORFullSpecFeature_var = QORVar<QORFullSpecFeature>;
