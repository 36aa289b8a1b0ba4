#pragma once
#include <utility>

#include "framework/QORUnicodeString.h"
#include "product/QORPrdModify.h"

// Sent by the root event dispatcher of the product structure (QORPrdGetRootEventDispatcher) when
// the work mode of a product changes, under its class name: the product, the mode it leaves and
// the mode it enters ("EditMode", ...; the empty text when it leaves every mode).
class QOR_PLATFORM_API QORPrdSetWorkModeNotification : public QORPrdModify {
 public:
  QORPrdSetWorkModeNotification(QORBaseUnknown* product, QORUnicodeString oldMode, QORUnicodeString newMode)
      : QORPrdModify(product), m_oldMode(std::move(oldMode)), m_newMode(std::move(newMode)) {}
  static constexpr const char* ClassName() noexcept { return "QORPrdSetWorkModeNotification"; }
  const char* GetClassName() const override { return ClassName(); }
  const QORUnicodeString& GetOldMode() const noexcept { return m_oldMode; }
  const QORUnicodeString& GetNewMode() const noexcept { return m_newMode; }

 private:
  QORUnicodeString m_oldMode;
  QORUnicodeString m_newMode;
};
