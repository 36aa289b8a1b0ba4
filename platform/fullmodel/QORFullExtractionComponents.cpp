/*
 * Makes the services of the full model available to the component framework, either by name or by
 * number. Named services are registered once with a creation function that looks in a shared set
 * of withdrawn names each time it runs. Numbered services have no such check and are replaced or
 * removed in their table instead.
 */
#include "fullmodel/QORFullExtractionComponents.h"

#include <set>
#include <string>

#include "framework/QORComponentNumbers.h"
#include "framework/QORFillDictionary.h"
#include "fullmodel/QORFullAnnotationServices.h"
#include "fullmodel/QORFullDAKServices.h"
#include "fullmodel/QORFullGeomPathServices.h"
#include "fullmodel/QORFullISOSpecServices.h"
#include "fullmodel/QORFullKOVIDServices.h"

namespace {
// The names that currently may not be made, shared by the creation functions and both public
// functions below. The transparent comparison lets a string_view be looked up without building a
// string.
std::set<std::string, std::less<>>& Withdrawn() {
  static std::set<std::string, std::less<>> withdrawn;
  return withdrawn;
}

// The order matters: the creation functions and the registrations below pick their names by index,
// so both must change with it.
constexpr const char* kNames[] = {"QOREDAKISOSpecServices", "QORDAKServicesImpl", "QORDAKAnnotationServices",
                                  "QORKOVIDServices"};

template <class Service>
QORBaseUnknown_var Make(const char* name) {
  // Checked at creation time, so a withdrawal takes effect without touching the dictionary entry.
  if (Withdrawn().count(std::string_view(name))) return nullptr;
  return QORMake<Service>();
}

QORBaseUnknown_var MakeISOSpecServices() { return Make<QORFullISOSpecServices>(kNames[0]); }
QORBaseUnknown_var MakeDAKServices() { return Make<QORFullDAKServices>(kNames[1]); }
QORBaseUnknown_var MakeAnnotationServices() { return Make<QORFullAnnotationServices>(kNames[2]); }
QORBaseUnknown_var MakeKOVIDServices() { return Make<QORFullKOVIDServices>(kNames[3]); }
}  // namespace

void QORRegisterFullModelExtractionComponents(bool registered) {
  if (!registered) {
    for (const char* name : kNames) Withdrawn().emplace(name);
    // A null creation function takes the place of the numbered one, since the withdrawn set holds
    // names only.
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKGeomPathServicesComponent, nullptr);
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeomPathServicesComponent, nullptr);
    return;
  }
  // Registering again also gives back names that were withdrawn one by one.
  Withdrawn().clear();
  QORFillDictionary::RegisterFunctionCreation(kNames[0], &MakeISOSpecServices);
  QORFillDictionary::RegisterFunctionCreation(kNames[1], &MakeDAKServices);
  QORFillDictionary::RegisterFunctionCreation(kNames[2], &MakeAnnotationServices);
  QORFillDictionary::RegisterFunctionCreation(kNames[3], &MakeKOVIDServices);
  const auto makePaths = [] { return QORMake<QORFullGeomPathServices>(); };
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKGeomPathServicesComponent, makePaths);
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeomPathServicesComponent, makePaths);
}

void QORSetFullModelComponentAvailable(const char* name, bool available) {
  if (!name) return;
  if (available)
    Withdrawn().erase(std::string(name));
  else
    Withdrawn().emplace(name);
}
