/*
 * Ties the full-model service classes to the component numbers and the name under which generation
 * asks for them. Each registration stores a maker, not an object, so nothing is built until a
 * component is asked for. The numbers belong to a family, DAK or KOV, and the pair must be the
 * same when registering and when removing.
 */
#include "fullmodel/QORFullModelComponents.h"

#include "framework/QORComponentNumbers.h"
#include "fullmodel/QORFullAnnotationServices.h"
#include "fullmodel/QORFullCameraServices.h"
#include "fullmodel/QORFullGeometryServices.h"
#include "fullmodel/QORFullOperatorSect.h"
#include "fullmodel/QORFullViewServices.h"

namespace {
QORBaseUnknown_var MakeOperatorSect() { return QORMake<QORFullOperatorSect>(); }
}  // namespace

void QORRegisterFullModelComponents(bool registered) {
  // A null maker takes a numbered component out. The list must match the registrations below, or a
  // full-model service would outlive the removal.
  if (!registered) {
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKAnnotationServicesComponent, nullptr);
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeometryServicesComponent, nullptr);
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent, nullptr);
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVCameraServicesComponent, nullptr);
    return;
  }
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKAnnotationServicesComponent,
                               [] { return QORMake<QORFullAnnotationServices>(); });
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeometryServicesComponent,
                               [] { return QORMake<QORFullGeometryServices>(); });
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent,
                               [] { return QORMake<QORFullViewServices>(); });
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVCameraServicesComponent,
                               [] { return QORMake<QORFullCameraServices>(); });
  // Made by name through a plain function rather than by number, so the removal above does not
  // touch it.
  QORFillDictionary::RegisterFunctionCreation("QORKOVOperatorSect", &MakeOperatorSect);
}
