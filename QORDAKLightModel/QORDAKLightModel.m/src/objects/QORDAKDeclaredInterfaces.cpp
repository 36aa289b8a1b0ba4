// Metaclasses and dictionary entries of the interfaces that the module declares.
#include "QORDAKDeclaredInterfaces.h"

#include "framework/QORFillDictionary.h"
#include "framework/QORMetaClass.h"

namespace {

// Made once: the interface metaclass (base QORBaseUnknown, kind interface), entered in the
// dictionary under its accessor's name, with its framework name. Null when memory runs out (the
// next call tries again).
QORMetaClass* DeclareInterface(const IID& iid, const char* name, const char* frameworkName) noexcept {
  QORMetaClass* meta = QORInterfaceMetaObject(iid, name);
  if (!meta) return nullptr;
  AddDictionary(iid, CLSID_QORMetaClass, name, "MetaObject", nullptr, meta, nullptr, nullptr, 1, 0, 2, nullptr);
  return meta->SetFWname(frameworkName) ? meta : nullptr;
}

}  // namespace

#define QOR_DECLARED_INTERFACE(Name, FrameworkName)                            \
  QORMetaClass* Name::MetaObject() {                                           \
    static QORMetaClass* meta = nullptr;                                       \
    if (!meta) meta = DeclareInterface(Name::ClassId(), #Name, FrameworkName); \
    return meta;                                                               \
  }                                                                            \
  static const QORFillDictionary QORDeclared##Name(Name::ClassId(), CLSID_QORMetaClass, Name::MetaObject(), nullptr);

QOR_DECLARED_INTERFACE(QORIDAKView, "QORDAKInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKEdgeOfUndefinedShape, "QORDAKInterfaces")
QOR_DECLARED_INTERFACE(QORIKOVServicesContainers, "QORDAKInterfaces")
QOR_DECLARED_INTERFACE(QORIKOVResultSet, "QORDAKInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKToleranceZone, "QORDAKInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKSetISODefaultSpecifications, "QORDAKInterfaces")
QOR_DECLARED_INTERFACE(QORIKOVHyperlinksManager, "QORDAKInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKLightFailurePublisher, "QORDAKLightInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKLightFailureComponent, "QORDAKLightInterfaces")
QOR_DECLARED_INTERFACE(QORIKOVHyperlinksSetCompExtLinks, "QORDAKLightInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKLightSet, "QORDAKLightInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKLightRGE, "QORDAKLightInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKLightDefaultSpecifications, "QORDAKLightInterfaces")
QOR_DECLARED_INTERFACE(QORIDAKSetTextContent, "QORDAKLightInterfaces")
