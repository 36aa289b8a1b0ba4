#pragma once
#include <array>
#include <optional>

#include "annotations/QORIDAKSetISODefaultSpecifications.h"
#include "fullmodel/QORFullObjectFacts.h"

// What a full annotation set tells beyond its lists, for QORFullAnnotationSet to derive from: the
// facts of every full object (alias, identifiers, ...), its standard names and reference standards
// (handed out by QORFullAnnotationSet through QORIKOVSet) and its ISO default specifications
// (QORIDAKSetISODefaultSpecifications, answered once SetISODefaultSpecifications was called).
// Every operation fails on request, as in QORFullObjectFacts.
class QOR_PLATFORM_API QORFullSetFacts : public QORFullObjectFacts, public QORIDAKSetISODefaultSpecifications {
 public:
  // Three texts per reference standard, in the order a reference standard object gives them (code,
  // year, title); nullopt: the read fails.
  void SetReferenceStandardTexts(std::optional<QORListValQORUnicodeString> texts) { m_standards = std::move(texts); }
  // The standard name and the parent standard name; nullopt: the read gives no text.
  void SetStandardNames(std::optional<QORUnicodeString> standard, std::optional<QORUnicodeString> parent) {
    m_standardName = std::move(standard);
    m_parentName = std::move(parent);
  }
  // The ISO default specifications: linear and angular size operators, form association.
  void SetISODefaultSpecifications(int linear, int angular, int formAssociation);
  // The tolerance-feature filtering of index 0 to 3 (all, form, orientation, location); nullopt:
  // there is none.
  void SetToleranceFeatureFilteringValue(int index, std::optional<QORUnicodeString> value);

  // --- Operations QORFullAnnotationSet hands out ------------------------------------------------
  HRESULT FactReferenceStandards(QORListValQORUnicodeString& standards);
  HRESULT FactStandardName(char16_t** name);
  HRESULT FactParentStandardName(char16_t** name);

  // --- QORIDAKSetISODefaultSpecifications (the setters change nothing) ---------------------------
  HRESULT GetLinearSizeOperator(int& value) override;
  HRESULT SetLinearSizeOperator(int value) override;
  HRESULT GetAngularSizeOperator(int& value) override;
  HRESULT SetAngularSizeOperator(int value) override;
  HRESULT GetFormAssociation(int& value) override;
  HRESULT SetFormAssociation(int value) override;
  HRESULT HasToleranceFeatureFiltering(int index, unsigned char& present) override;
  HRESULT SetToleranceFeatureFilteringFlag(int index, unsigned char present) override;
  HRESULT GetToleranceFeatureFiltering(int index, QORUnicodeString& value) override;
  HRESULT SetToleranceFeatureFiltering(int index, const QORUnicodeString& value) override;

 protected:
  QORFullSetFacts() = default;
  ~QORFullSetFacts() override = default;

  HRESULT AnswerFacts(const IID& iid, void** out, bool named = false);

 private:
  // A set has no reference standards until told, and reads as such.
  std::optional<QORListValQORUnicodeString> m_standards{QORListValQORUnicodeString{}};
  std::optional<QORUnicodeString> m_standardName;
  std::optional<QORUnicodeString> m_parentName;
  int m_linear = -1;
  int m_angular = -1;
  int m_form = -1;
  std::array<std::optional<QORUnicodeString>, 4> m_filterings;
};
