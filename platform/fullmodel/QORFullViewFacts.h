#pragma once
#include <optional>

#include "annotations/QORIDAKViewDefinition.h"
#include "fullmodel/QORFullObjectFacts.h"
#include "objectmodeler/QORIEarlySpec.h"

// What a full view tells beyond its annotations and representations, for QORFullView to derive
// from: the facts of every full object, its early attributes (QORIEarlySpec: the "ReframeArea"
// feature, answered once set), and its definition and view type (handed out by QORFullView through
// QORIDAKView). Every operation fails on request, as in QORFullObjectFacts.
class QOR_PLATFORM_API QORFullViewFacts : public QORFullObjectFacts, public QORIEarlySpec {
 public:
  // The feature of the "ReframeArea" attribute (a QORFullSpecFeature, for example); null: none.
  void SetReframeAreaFeature(QORBaseUnknown* feature);
  // The view's definition (answering QORIDAKViewDefinition); null: none, the read fails.
  void SetViewDefinition(QORBaseUnknown* definition) { m_definition = definition; }
  // The view type; nullopt: the read fails.
  void SetViewTypeValue(std::optional<int> type) { m_viewType = type; }
  void DropFactLinks() noexcept;

  // --- Operations QORFullView hands out ---------------------------------------------------------
  HRESULT FactViewDefinition(QORIDAKViewDefinition** definition);
  HRESULT FactViewType(int* type);

  // --- QORIEarlySpec ----------------------------------------------------------------------------
  HRESULT GetAttributeFeature(const char* name, QORBaseUnknown_var& feature) override;

 protected:
  QORFullViewFacts() = default;
  ~QORFullViewFacts() override = default;

  HRESULT AnswerFacts(const IID& iid, void** out, bool named = false);

 private:
  QORBaseUnknown_var m_reframeArea;
  QORBaseUnknown_var m_definition;
  std::optional<int> m_viewType = 0;
};
