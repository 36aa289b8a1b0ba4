/*
 * Keeps the names told to fail, and casts an object's implementation to reach its switch.
 */
#include "lightkernel/QORLightFailureSwitch.h"

void QORLightFailureSwitch::FailOperation(const char* operation) {
  if (operation && *operation) m_failing.emplace(operation);
}

QORLightFailureSwitch* QORLightFailureSwitch::Of(QORBaseUnknown* object) noexcept {
  if (!object) return nullptr;
  return dynamic_cast<QORLightFailureSwitch*>(object->GetImpl());
}
