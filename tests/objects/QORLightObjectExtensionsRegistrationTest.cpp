// The registrations of the instance creators, the view, capture, TTRS, RGE and constructed-geometry
// extensions, and the ID and TTRS service components: each metaclass with its kind and late types
// in order, each entry with its creation function and adapter kind, and the components made the
// ways the host makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKDeclaredInterfaces.h"
#include "QORDAKLightCaptureImpl.h"
#include "QORDAKLightContainerImpl.h"
#include "QORDAKLightModelImpl.h"
#include "QORDAKLightRefFrameImpl.h"
#include "QORDAKLightSetImpl.h"
#include "QORDAKLightTTRSImpl.h"
#include "QORDAKLightTTRSServicesImpl.h"
#include "QORDAKLightViewImpl.h"
#include "QOREDAKCaptureLight.h"
#include "QOREDAKExtractionViewLight.h"
#include "QOREDAKLightGeometry.h"
#include "QOREDAKLightView.h"
#include "QOREPlaneForNormalViewLightView.h"
#include "QORERGELight.h"
#include "QORETTRSLight.h"
#include "QORLightKOVIDServices.h"
#include "QORLightKOVIDServicesImpl.h"
#include "QORTestLightObjects.h"
#include "QORTestRegistration.h"
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIDAKIDServices.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIKOVIDServices.h"
#include "annotations/QORIPlaneForNormalView.h"
#include "annotations/QORIRGE.h"
#include "framework/QORICreateInstance.h"
#include "ttrs/QORIDAKTTRSServices.h"
#include "ttrs/QORIKOVTTRSServices.h"
#include "ttrs/QORITTRS.h"

// The adapter creation functions, by the names the host finds them under.
void* CreateTIEQORICreateInstanceQORDAKLightCaptureImpl(QORBaseUnknown*, void*) noexcept;
// These declarations must stay outside the unnamed namespace below. Inside it they would declare
// other functions with internal linkage, and the addresses in the tables would not resolve to the
// library's functions. Each name is put together from CreateTIE, the interface and the
// implementing class.
void* CreateTIEQORICreateInstanceQORDAKLightContainerImpl(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORICreateInstanceQORDAKLightModelImpl(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORICreateInstanceQORDAKLightRefFrameImpl(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORICreateInstanceQORDAKLightSetImpl(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORICreateInstanceQORDAKLightTTRSImpl(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORICreateInstanceQORDAKLightViewImpl(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORICreateInstanceQORLightKOVIDServicesImpl(QORBaseUnknown*, void*) noexcept;
// One class serving two interfaces needs two creation functions, since an adapter is made for one
// pair of interface and class. The capture extension and the TTRS services follow the same
// pattern, and the geometry extension has three.
void* CreateTIEQORIKOVIDServicesQORLightKOVIDServices(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKIDServicesQORLightKOVIDServices(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKViewQOREDAKLightView(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKExtractionViewQOREDAKExtractionViewLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIPlaneForNormalViewQOREPlaneForNormalViewLightView(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVCaptureQOREDAKCaptureLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKCaptureQOREDAKCaptureLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORITTRSQORETTRSLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIRGEQORERGELight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVGeometryQOREDAKLightGeometry(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKComponentQOREDAKLightGeometry(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKGeometryQOREDAKLightGeometry(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVTTRSServicesQORDAKLightTTRSServicesImpl(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKTTRSServicesQORDAKLightTTRSServicesImpl(QORBaseUnknown*, void*) noexcept;

namespace {

using Kind = QORTypeOfClass;

// Checks the metaclasses alone, without making an object, so a wrong kind or late type shows up
// here before it appears as a failed query elsewhere.
TEST(QORLightObjectExtensionsRegistrationTest, EachClassHasItsKindBaseAndLateTypesInOrder) {
  const QORMetaClass* base = QORBaseUnknown::MetaObject();
  // A row gives the metaclass, its expected name, its kind, its base and the late types it
  // extends. Several classes may extend one late type, as the four rows for QORDAKLightView show.
  // The two service components differ: QORLightKOVIDServices is listed under "Null" and gets its
  // creator from a separate extension, while QORDAKLightTTRSServicesImpl is listed under its own
  // name. A class added to the module needs a row here and its entries in the next test.
  const std::vector<QORTestExtensionRow> rows = {
      {QORDAKLightCaptureImpl::MetaObject(),
       "QORDAKLightCaptureImpl",
       Kind::CodeExtension,
       base,
       {"QORDAKLightCapture"}},
      {QORDAKLightContainerImpl::MetaObject(),
       "QORDAKLightContainerImpl",
       Kind::CodeExtension,
       base,
       {"QORDAKLightContainer"}},
      {QORDAKLightModelImpl::MetaObject(), "QORDAKLightModelImpl", Kind::CodeExtension, base, {"QORDAKLightDAK"}},
      {QORDAKLightRefFrameImpl::MetaObject(),
       "QORDAKLightRefFrameImpl",
       Kind::CodeExtension,
       base,
       {"QORDAKLightRefFrame"}},
      {QORDAKLightSetImpl::MetaObject(), "QORDAKLightSetImpl", Kind::CodeExtension, base, {"QORDAKLightSet"}},
      {QORDAKLightTTRSImpl::MetaObject(), "QORDAKLightTTRSImpl", Kind::CodeExtension, base, {"QORDAKLightTTRS"}},
      {QORDAKLightViewImpl::MetaObject(), "QORDAKLightViewImpl", Kind::CodeExtension, base, {"QORDAKLightView"}},
      {QORLightKOVIDServices::MetaObject(), "QORLightKOVIDServices", Kind::Component, base, {"Null"}},
      {QORLightKOVIDServicesImpl::MetaObject(),
       "QORLightKOVIDServicesImpl",
       Kind::CodeExtension,
       base,
       {"QORLightKOVIDServices"}},
      {QOREDAKLightView::MetaObject(), "QOREDAKLightView", Kind::CodeExtension, base, {"QORDAKLightView"}},
      {QOREDAKExtractionViewLight::MetaObject(),
       "QOREDAKExtractionViewLight",
       Kind::DataExtension,
       base,
       {"QORDAKLightView"}},
      {QOREPlaneForNormalViewLightView::MetaObject(),
       "QOREPlaneForNormalViewLightView",
       Kind::CodeExtension,
       base,
       {"QORDAKLightView"}},
      {QOREDAKCaptureLight::MetaObject(), "QOREDAKCaptureLight", Kind::DataExtension, base, {"QORDAKLightCapture"}},
      {QORETTRSLight::MetaObject(), "QORETTRSLight", Kind::CodeExtension, base, {"QORDAKLightTTRS"}},
      {QORERGELight::MetaObject(), "QORERGELight", Kind::CodeExtension, base, {"QORDAKLightRGE"}},
      {QOREDAKLightGeometry::MetaObject(), "QOREDAKLightGeometry", Kind::DataExtension, base, {"QORDAKLightCG"}},
      {QORDAKLightTTRSServicesImpl::MetaObject(),
       "QORDAKLightTTRSServicesImpl",
       Kind::Component,
       base,
       {"QORDAKLightTTRSServicesImpl"}},
  };
  // The shared helper compares a whole row.
  for (const QORTestExtensionRow& row : rows) QORTestExpectExtensionRow(row);
}

// Checks the link from a late type and an interface to the function that makes the adapter. A
// query on a light object depends on this link.
TEST(QORLightObjectExtensionsRegistrationTest, EachEntryHasItsCreationFunctionAndAdapterKind) {
  // An entry names the late type, the interface, the implementing metaclass, the creation
  // function, the adapter kind, an optional interface metaclass and a conversion. The conversion
  // is instantiated for the interface of the same entry, so the two must be changed together. Only
  // the QORIDAKView entry gives an interface metaclass; the others pass null. The adapter kind
  // does not follow from the class kind: QOREDAKCaptureLight and QOREDAKLightGeometry are both
  // data extensions, yet the capture's two entries are chained and the geometry's three are not.
  const std::vector<QORTestAdapterEntry> entries = {
      {"QORDAKLightCapture", IID_QORICreateInstance, QORDAKLightCaptureImpl::MetaObject(),
       &CreateTIEQORICreateInstanceQORDAKLightCaptureImpl, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORICreateInstance>},
      {"QORDAKLightContainer", IID_QORICreateInstance, QORDAKLightContainerImpl::MetaObject(),
       &CreateTIEQORICreateInstanceQORDAKLightContainerImpl, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORICreateInstance>},
      {"QORDAKLightDAK", IID_QORICreateInstance, QORDAKLightModelImpl::MetaObject(),
       &CreateTIEQORICreateInstanceQORDAKLightModelImpl, Kind::TieAdapter, nullptr, &QORTestAsBase<QORICreateInstance>},
      {"QORDAKLightRefFrame", IID_QORICreateInstance, QORDAKLightRefFrameImpl::MetaObject(),
       &CreateTIEQORICreateInstanceQORDAKLightRefFrameImpl, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORICreateInstance>},
      {"QORDAKLightSet", IID_QORICreateInstance, QORDAKLightSetImpl::MetaObject(),
       &CreateTIEQORICreateInstanceQORDAKLightSetImpl, Kind::TieAdapter, nullptr, &QORTestAsBase<QORICreateInstance>},
      {"QORDAKLightTTRS", IID_QORICreateInstance, QORDAKLightTTRSImpl::MetaObject(),
       &CreateTIEQORICreateInstanceQORDAKLightTTRSImpl, Kind::TieAdapter, nullptr, &QORTestAsBase<QORICreateInstance>},
      {"QORDAKLightView", IID_QORICreateInstance, QORDAKLightViewImpl::MetaObject(),
       &CreateTIEQORICreateInstanceQORDAKLightViewImpl, Kind::TieAdapter, nullptr, &QORTestAsBase<QORICreateInstance>},
      {"QORLightKOVIDServices", IID_QORICreateInstance, QORLightKOVIDServicesImpl::MetaObject(),
       &CreateTIEQORICreateInstanceQORLightKOVIDServicesImpl, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORICreateInstance>},
      {"QORDAKLightView", IID_QORIDAKView, QOREDAKLightView::MetaObject(), &CreateTIEQORIDAKViewQOREDAKLightView,
       Kind::TieAdapter, QORIDAKView::MetaObject(), &QORTestAsBase<QORIDAKView>},
      {"QORDAKLightView", IID_QORIDAKExtractionView, QOREDAKExtractionViewLight::MetaObject(),
       &CreateTIEQORIDAKExtractionViewQOREDAKExtractionViewLight, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORIDAKExtractionView>},
      {"QORDAKLightView", IID_QORIPlaneForNormalView, QOREPlaneForNormalViewLightView::MetaObject(),
       &CreateTIEQORIPlaneForNormalViewQOREPlaneForNormalViewLightView, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORIPlaneForNormalView>},
      {"QORDAKLightCapture", IID_QORIKOVCapture, QOREDAKCaptureLight::MetaObject(),
       &CreateTIEQORIKOVCaptureQOREDAKCaptureLight, Kind::ChainedTieAdapter, nullptr, &QORTestAsBase<QORIKOVCapture>},
      {"QORDAKLightCapture", IID_QORIDAKCapture, QOREDAKCaptureLight::MetaObject(),
       &CreateTIEQORIDAKCaptureQOREDAKCaptureLight, Kind::ChainedTieAdapter, nullptr, &QORTestAsBase<QORIDAKCapture>},
      {"QORDAKLightTTRS", IID_QORITTRS, QORETTRSLight::MetaObject(), &CreateTIEQORITTRSQORETTRSLight, Kind::TieAdapter,
       nullptr, &QORTestAsBase<QORITTRS>},
      {"QORDAKLightRGE", IID_QORIRGE, QORERGELight::MetaObject(), &CreateTIEQORIRGEQORERGELight, Kind::TieAdapter,
       nullptr, &QORTestAsBase<QORIRGE>},
      {"QORDAKLightCG", IID_QORIKOVGeometry, QOREDAKLightGeometry::MetaObject(),
       &CreateTIEQORIKOVGeometryQOREDAKLightGeometry, Kind::TieAdapter, nullptr, &QORTestAsBase<QORIKOVGeometry>},
      {"QORDAKLightCG", IID_QORIDAKComponent, QOREDAKLightGeometry::MetaObject(),
       &CreateTIEQORIDAKComponentQOREDAKLightGeometry, Kind::TieAdapter, nullptr, &QORTestAsBase<QORIDAKComponent>},
      {"QORDAKLightCG", IID_QORIDAKGeometry, QOREDAKLightGeometry::MetaObject(),
       &CreateTIEQORIDAKGeometryQOREDAKLightGeometry, Kind::TieAdapter, nullptr, &QORTestAsBase<QORIDAKGeometry>},
  };
  // No object is passed here, unlike in the test of the service components below, which hands over
  // the component to be asked.
  for (const QORTestAdapterEntry& e : entries) QORTestExpectAdapterEntry(e);
}

TEST(QORLightObjectExtensionsRegistrationTest, TheServiceComponentsAnswerTheirEntriesThemselves) {
  // The ID services are made through the creator of their late type, the TTRS services by name.
  QORBaseUnknown_var ids;
  // This works only if the QORICreateInstance entry for this late type is in place, because that
  // entry leads to the creator.
  ASSERT_EQ(QORInstantiateComponent("QORLightKOVIDServices", IID_QORBaseUnknown, ids.OutVoid()), S_OK);
  ASSERT_TRUE(ids);
  // The component answers with its own class name, although its interface entries are registered
  // under "Null".
  EXPECT_STREQ(ids->IsA(), "QORLightKOVIDServices");
  QORBaseUnknown_var ttrs;
  // No creator entry is listed for this class in the tables above; its name alone is enough to
  // make it.
  ASSERT_EQ(QORInstantiateComponent("QORDAKLightTTRSServicesImpl", IID_QORBaseUnknown, ttrs.OutVoid()), S_OK);
  ASSERT_TRUE(ttrs);
  EXPECT_STREQ(ttrs->IsA(), "QORDAKLightTTRSServicesImpl");

  // Each entry is paired with the component that must answer it. Both interfaces of a component
  // are tested on the same instance, and the smart pointers above keep the raw pointers in this
  // table valid through the loop.
  const std::vector<std::pair<QORTestAdapterEntry, QORBaseUnknown*>> entries = {
      {{"Null", IID_QORIKOVIDServices, QORLightKOVIDServices::MetaObject(),
        &CreateTIEQORIKOVIDServicesQORLightKOVIDServices, Kind::TieAdapter, nullptr, &QORTestAsBase<QORIKOVIDServices>},
       ids.get()},
      {{"Null", IID_QORIDAKIDServices, QORLightKOVIDServices::MetaObject(),
        &CreateTIEQORIDAKIDServicesQORLightKOVIDServices, Kind::TieAdapter, nullptr, &QORTestAsBase<QORIDAKIDServices>},
       ids.get()},
      {{"QORDAKLightTTRSServicesImpl", IID_QORIKOVTTRSServices, QORDAKLightTTRSServicesImpl::MetaObject(),
        &CreateTIEQORIKOVTTRSServicesQORDAKLightTTRSServicesImpl, Kind::TieAdapter, nullptr,
        &QORTestAsBase<QORIKOVTTRSServices>},
       ttrs.get()},
      {{"QORDAKLightTTRSServicesImpl", IID_QORIDAKTTRSServices, QORDAKLightTTRSServicesImpl::MetaObject(),
        &CreateTIEQORIDAKTTRSServicesQORDAKLightTTRSServicesImpl, Kind::TieAdapter, nullptr,
        &QORTestAsBase<QORIDAKTTRSServices>},
       ttrs.get()},
  };
  // The second argument makes the helper use the given component.
  for (const auto& [entry, object] : entries) QORTestExpectAdapterEntry(entry, object);

  // A component's adapter is the component itself: on any other object there is none.
  auto other = QORMake<QORTestLateTypeObject>("Null");
  EXPECT_EQ(CreateTIEQORIKOVIDServicesQORLightKOVIDServices(other.get(), nullptr), nullptr);
  EXPECT_EQ(CreateTIEQORIDAKTTRSServicesQORDAKLightTTRSServicesImpl(other.get(), nullptr), nullptr);
  // The same refusal must come through an ordinary query, where the framework finds the entry by
  // late type and gets no adapter from it.
  EXPECT_FALSE(QORQuery<QORIKOVIDServices>(other.get()));
}

TEST(QORLightObjectExtensionsRegistrationTest, EveryLightViewInterfaceIsServedBesideTheOneView) {
  // From here real light objects are used, so the entries are proven through queries and not by
  // table comparison alone.
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  // Each query starts from the interface found just before it: view, then extraction view, then
  // the plane interface. This shows that one can pass from any of these interfaces to the next
  // without going back to the light view.
  auto dakView = QORQuery<QORIDAKView>(view.get());
  auto extraction = QORQuery<QORIDAKExtractionView>(dakView.get());
  auto normal = QORQuery<QORIPlaneForNormalView>(extraction.get());
  ASSERT_TRUE(dakView && extraction && normal);
  // After three steps the last interface must still stand for the view the chain began with.
  EXPECT_TRUE(normal->IsEqual(view.get()));
  // The extension is reached once from the adapter and once from the light view, and both ways
  // must end at the same pointer.
  EXPECT_EQ(QORSysDynamicCast(dakView.get(), QOREDAKLightView::MetaObject()),
            QORSysDynamicCast(view.get(), QOREDAKLightView::MetaObject()));
  // The fixed answers of the unnamed slots.
  EXPECT_EQ(dakView->GetViewDefinition(nullptr), E_NOTIMPL);
  // The two failure codes are not interchangeable. On this interface operations 5, 8 and 15 answer
  // E_NOTIMPL, while 6, 11 and 12 answer E_FAIL, and a caller may tell them apart.
  EXPECT_EQ(dakView->Operation5(), E_NOTIMPL);
  EXPECT_EQ(dakView->Operation6(), E_FAIL);
  EXPECT_EQ(dakView->Operation8(), E_NOTIMPL);
  EXPECT_EQ(dakView->Operation11(), E_FAIL);
  EXPECT_EQ(dakView->Operation12(), E_FAIL);
  EXPECT_EQ(dakView->Operation15(), E_NOTIMPL);
  EXPECT_EQ(extraction->Operation2(), E_NOTIMPL);
  // The same slot name answers differently by interface: Operation11 gives E_NOTIMPL here and
  // E_FAIL on the view interface above.
  EXPECT_EQ(extraction->Operation11(), E_NOTIMPL);
  // Nothing of a view is registered on another light object.
  QORIDAKLightCG_var geometry;
  // The geometry object has registrations of its own, so the failed queries show that extensions
  // are kept apart by late type, even for objects of the same container and set.
  ASSERT_EQ(container->CreateLightCG(geometry.Out(), set), S_OK);
  EXPECT_FALSE(QORQuery<QORIDAKView>(geometry.get()));
  EXPECT_FALSE(QORQuery<QORIKOVCapture>(geometry.get()));
}

}  // namespace
