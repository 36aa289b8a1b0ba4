#pragma once
#include <optional>

#include "QORIDAKCapture.h"
#include "QORLightFailureSwitch.h"
#include "QORUnicodeString.h"

// A capture of the full model, in memory: it answers QORIDAKCapture with its attribute text.
// FailOperation makes an operation fail as on QORFullAnnotation.
class QOR_PLATFORM_API QORFullCapture : public QORIDAKCapture, public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void SetAttributeText(std::optional<QORUnicodeString> text) { m_attributes = std::move(text); }
  HRESULT GetAttributes(char16_t** attributes) override;
  HRESULT SetAttributes(const char16_t* attributes) override;

 private:
  std::optional<QORUnicodeString> m_attributes;
};
