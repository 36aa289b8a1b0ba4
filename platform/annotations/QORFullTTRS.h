#pragma once
#include <vector>

#include "QORITTRS.h"
#include "QORLightFailureSwitch.h"
#include "QORVar.h"

// A TTRS of the full model, in memory: its components (geometric elements, or TTRS when it is
// composed of TTRS). "GetComponents" can be made to fail.
class QOR_PLATFORM_API QORFullTTRS : public QORITTRS, public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void AddComponent(QORBaseUnknown* component) { m_components.emplace_back(component); }
  void SetComposed(bool composed) noexcept { m_composed = composed; }

  int IsComposedOfTTRS() override { return m_composed ? 1 : 0; }
  HRESULT GetComponents(QORListValQORBaseUnknown_var& components) override;

 private:
  std::vector<QORBaseUnknown_var> m_components;
  bool m_composed = false;
};
using QORFullTTRS_var = QORVar<QORFullTTRS>;
