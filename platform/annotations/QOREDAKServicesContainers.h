#pragma once
#include "annotations/QORIKOVServicesContainers.h"

// The services of containers of the annotation product, made by name ("QOREDAKServicesContainers"):
// they make the result set of a product, a QORDAKResultSet that stands for the product.
//
// Tests can make "CreateInstance" (the component is then not made) or "CreateResultSet" fail
// (E_FAIL, nothing made) for every instance until ClearFailures(), and read what the last call was
// given.
class QOR_PLATFORM_API QOREDAKServicesContainers : public QORIKOVServicesContainers {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT CreateResultSet(QORIProduct* product, int option, QORBaseUnknown** resultSet, const QORUnicodeString& name,
                          int flags) override;

  // The arguments of the last CreateResultSet, other than the product and the out-pointer.
  struct Call {
    int option = -1;
    QORUnicodeString name;
    int flags = -1;
  };
  static Call LastCall();
  static void FailOperation(const char* operation);
  static void ClearFailures();

 protected:
  ~QOREDAKServicesContainers() override = default;
};
