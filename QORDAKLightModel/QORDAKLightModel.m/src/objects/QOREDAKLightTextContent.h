#pragma once
#include "annotations/QORIDAKSetTextContent.h"
#include "annotations/QORIDAKTextContent.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "framework/QORUnicodeString.h"

// The text content of a light annotation, set by whoever builds it (the light-model factory calls
// SetTextContent directly). Unset until a text is set, even an empty one.
class QOREDAKLightTextContent : public QORExtension, public QORIDAKSetTextContent, public QORIDAKTextContent {
  QOR_DECLARE_EXTENSION(QOREDAKLightTextContent)
 public:
  explicit QOREDAKLightTextContent(QORBaseUnknown* object);
  ~QOREDAKLightTextContent() override;

  HRESULT SetTextContent(const QORUnicodeString& text) override;
  // E_FAIL, with the text untouched, while no text was set.
  HRESULT GetTextContent(QORUnicodeString& text) override;

 private:
  QORUnicodeString m_text;
  int m_isSet = 0;
};
