/*
 * Connects the full model's services to the component registry: two under a family and a number,
 * the section operator under a name.
 */
#include "QORFullModelComponents.h"

#include "QORComponentNumbers.h"
#include "QORFullAnnotationServices.h"
#include "QORFullGeometryServices.h"
#include "QORFullOperatorSect.h"

namespace {
QORBaseUnknown_var MakeOperatorSect() { return QORBaseUnknown_var::Adopt(new QORFullOperatorSect); }
}  // namespace

void QORRegisterFullModelComponents(bool registered) {
  // Taking back gives both numbers a null maker and returns, without touching the operator's name.
  if (!registered) {
    QORRegisterNumberedComponent(QORComponentFamily::DAK, 0, nullptr);
    QORRegisterNumberedComponent(QORComponentFamily::KOV, 40, nullptr);
    return;
  }
  // The maker builds a new object at each call, so callers share no instance.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, 0,
                               [] { return QORBaseUnknown_var::Adopt(new QORFullAnnotationServices); });
  QORRegisterNumberedComponent(QORComponentFamily::KOV, 40,
                               [] { return QORBaseUnknown_var::Adopt(new QORFullGeometryServices); });
  QORFillDictionary::RegisterFunctionCreation("QORKOVOperatorSect", &MakeOperatorSect);
}
