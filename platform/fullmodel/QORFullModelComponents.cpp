#include "fullmodel/QORFullModelComponents.h"

#include "framework/QORComponentNumbers.h"
#include "fullmodel/QORFullAnnotationServices.h"
#include "fullmodel/QORFullCameraServices.h"
#include "fullmodel/QORFullGeometryServices.h"
#include "fullmodel/QORFullOperatorSect.h"
#include "fullmodel/QORFullViewServices.h"

namespace {
QORBaseUnknown_var MakeOperatorSect() { return QORBaseUnknown_var::Adopt(new QORFullOperatorSect); }
}  // namespace

void QORRegisterFullModelComponents(bool registered) {
  if (!registered) {
    QORRegisterNumberedComponent(QORComponentFamily::DAK, 0, nullptr);
    QORRegisterNumberedComponent(QORComponentFamily::KOV, 40, nullptr);
    QORRegisterNumberedComponent(QORComponentFamily::DAK, 45, nullptr);
    QORRegisterNumberedComponent(QORComponentFamily::KOV, 64, nullptr);
    return;
  }
  QORRegisterNumberedComponent(QORComponentFamily::DAK, 0,
                               [] { return QORBaseUnknown_var::Adopt(new QORFullAnnotationServices); });
  QORRegisterNumberedComponent(QORComponentFamily::KOV, 40,
                               [] { return QORBaseUnknown_var::Adopt(new QORFullGeometryServices); });
  QORRegisterNumberedComponent(QORComponentFamily::DAK, 45,
                               [] { return QORBaseUnknown_var::Adopt(new QORFullViewServices); });
  QORRegisterNumberedComponent(QORComponentFamily::KOV, 64,
                               [] { return QORBaseUnknown_var::Adopt(new QORFullCameraServices); });
  QORFillDictionary::RegisterFunctionCreation("QORKOVOperatorSect", &MakeOperatorSect);
}
