#pragma once
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORRep;

// A 3D viewpoint: the representations attached to it exist (and are drawn) while attached. It
// never owns them: detaching or ending the viewpoint leaves them to their owners.
class QOR_PLATFORM_API QOR3DViewpoint : public virtual QORBaseUnknown {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override { return MetaObject(); }

  // 0 for a null representation or one already attached.
  int AddRep(QORRep* rep);
  // 0 when it was not attached.
  int RemoveRep(QORRep* rep);
  bool HasRep(const QORRep* rep) const noexcept;
  int GetRepCount() const noexcept { return static_cast<int>(m_reps.size()); }

 private:
  std::vector<QORRep*> m_reps;

 protected:
  ~QOR3DViewpoint() override = default;
};
using QOR3DViewpoint_var = QORVar<QOR3DViewpoint>;
