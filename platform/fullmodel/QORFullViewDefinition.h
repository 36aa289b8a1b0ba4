#pragma once
#include "annotations/QORIDAKViewDefinition.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightFailureSwitch.h"

// The definition of a full view: its kind. "GetDefinitionKind" can be made to fail.
class QOR_PLATFORM_API QORFullViewDefinition : public QORIDAKViewDefinition, public QORLightFailureSwitch {
 public:
  explicit QORFullViewDefinition(int kind = 0) : m_kind(kind) {}
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetDefinitionKind(int* kind) override;

 private:
  int m_kind;

 protected:
  ~QORFullViewDefinition() override = default;
};
using QORFullViewDefinition_var = QORVar<QORFullViewDefinition>;
