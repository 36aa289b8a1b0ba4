#pragma once
#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIKOVCaptureList.h"
#include "annotations/QORTypedList.h"

// The capture list of the annotation product. It also answers QORIDAKCaptureList, which reads and
// adds the same captures as plain objects.
class QOR_PLATFORM_API QORKOVCaptureList final : public QORTypedList<QORIKOVCaptureList>, public QORIDAKCaptureList {
 public:
  using QORTypedList<QORIKOVCaptureList>::Add;
  using QORTypedList<QORIKOVCaptureList>::Item;
  using QORTypedList<QORIKOVCaptureList>::Remove;

  HRESULT QueryInterface(const IID& iid, void** out) override;
  int Count() const override { return QORTypedList<QORIKOVCaptureList>::Count(); }
  HRESULT RemoveAll() override { return QORTypedList<QORIKOVCaptureList>::RemoveAll(); }
  HRESULT Add(QORBaseUnknown* item, int position) override;
  HRESULT Item(int index, QORBaseUnknown** item) const override;
  HRESULT Remove(QORBaseUnknown* item) override;

 private:
  ~QORKOVCaptureList() override = default;
};
