#pragma once
#include "annotations/QORIKOVResultSet.h"
#include "lightkernel/QORDAKLightSet.h"

class QORMetaClass;

// A result set of the annotation product: a light set computed for a product by the services of
// containers ("QOREDAKServicesContainers"). Its late type "QORDAKResultSet" is a kind of
// "QORDAKLightSet", so it answers what a light set answers, and QORIKOVResultSet beside.
//
// Tests can make "SetResultSetFlag" or "UpdateResultSet" fail through the set's failure switch.
class QOR_PLATFORM_API QORDAKResultSet : public QORDAKLightSet, public QORIKOVResultSet {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT SetResultSetFlag(const bool* flag) override;
  HRESULT UpdateResultSet() override;

  // What the set was told (for tests): its result-set flag and how many times it was updated.
  bool GetResultSetFlag() const noexcept { return m_flag; }
  int GetUpdateCount() const noexcept { return m_updates; }

 private:
  bool m_flag = false;
  int m_updates = 0;

 protected:
  ~QORDAKResultSet() override = default;
};
