/*
 * Maps the framework's alias calls onto the kernel name of a light object, with one extension
 * serving all eight late types listed below.
 */
#include "QOREAliasDAKLight.h"

#include "lightkernel/QORIDAKLightObject.h"

QOR_IMPLEMENT_EXTENSION(QOREAliasDAKLight, QORTypeOfClass::CodeExtension, "QORDAKLightDAK", "QORDAKLightSet",
                        "QORDAKLightView", "QORDAKLightTTRS", "QORDAKLightRefFrame", "QORDAKLightCapture",
                        "QORDAKLightCG", "QORDAKLightFake")
QOR_TIE(QORIAlias, QOREAliasDAKLight)

void QOREAliasDAKLight::SetAlias(const QORUnicodeString& alias) try {
  if (auto light = ExtendedAs<QORIDAKLightObject>()) light->SetName(QORUnicodeString(alias));
} catch (...) {
  QORNoteMemoryFailure();
}

QORUnicodeString QOREAliasDAKLight::GetAlias() try {
  QORUnicodeString alias;
  auto light = ExtendedAs<QORIDAKLightObject>();
  if (!light) return alias;
  // Read into a string of its own, so that a failed GetName cannot leave part of a name in the
  // alias returned.
  QORUnicodeString name;
  if (SUCCEEDED(light->GetName(name))) alias = name;
  return alias;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}
