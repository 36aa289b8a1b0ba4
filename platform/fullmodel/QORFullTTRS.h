#pragma once
#include <vector>

#include "framework/QORVar.h"
#include "fullmodel/QORFullObjectFacts.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "ttrs/QORITTRS.h"

// A TTRS of the full model, in memory: its components (geometric elements, or TTRS when it is
// composed of TTRS) and the facts of every full object. Every TTRS of the annotation product has
// an alias (empty until set); RefuseFact(IID_QORIAlias) makes one that has none. "GetComponents"
// can be made to fail.
class QOR_PLATFORM_API QORFullTTRS : public QORITTRS, public QORFullObjectFacts, public QORLightFailureSwitch {
 public:
  QORFullTTRS() { AnswerFact(IID_QORIAlias); }
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void AddComponent(QORBaseUnknown* component) { m_components.emplace_back(component); }
  void SetComposed(bool composed) noexcept { m_composed = composed; }
  // Drops the components (so TTRS and elements that refer to each other are freed).
  void DropComponents() noexcept { m_components.clear(); }

  int IsComposedOfTTRS() override { return m_composed ? 1 : 0; }
  HRESULT GetComponents(QORListValQORBaseUnknown_var& components) override;

 private:
  std::vector<QORBaseUnknown_var> m_components;
  bool m_composed = false;

 protected:
  ~QORFullTTRS() override = default;
};
using QORFullTTRS_var = QORVar<QORFullTTRS>;
