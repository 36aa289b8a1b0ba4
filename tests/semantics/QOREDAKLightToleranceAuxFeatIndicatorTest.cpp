// The auxiliary feature indicators of a light tolerance: each plane is the light object that the
// kernel links, asked for the interface of its operation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QOREDAKLightToleranceAuxFeatIndicator.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKBasicDim.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIDAKToleranceAuxFeatIndicator.h"

namespace {

using QORTestPlainCG = QORTestLightItem<QORLightListKind::CG>;

// One plane: how the kernel links it, how it is read, and the name of its kernel getter.
struct Plane {
  const char* name;
  const char* getter;
  std::function<HRESULT(QORIDAKLightModel*, QORBaseUnknown*)> link;  // a null object clears the link
  std::function<HRESULT(QORIDAKToleranceAuxFeatIndicator*, QORBaseUnknown_var&)> read;
};

template <class I>
std::function<HRESULT(QORIDAKToleranceAuxFeatIndicator*, QORBaseUnknown_var&)> Reader(
    HRESULT (QORIDAKToleranceAuxFeatIndicator::*op)(I**)) {
  return [op](QORIDAKToleranceAuxFeatIndicator* indicator, QORBaseUnknown_var& out) {
    I* plane = nullptr;
    const HRESULT hr = (indicator->*op)(&plane);
    out = QORBaseUnknown_var(plane);
    if (plane) plane->Release();
    return hr;
  };
}

std::function<HRESULT(QORIDAKLightModel*, QORBaseUnknown*)> Linker(
    HRESULT (QORIDAKLightModel::*setter)(const QORBaseUnknown_var&)) {
  return [setter](QORIDAKLightModel* model, QORBaseUnknown* object) {
    return (model->*setter)(QORBaseUnknown_var(object));
  };
}

class QOREDAKLightToleranceAuxFeatIndicatorTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    ASSERT_EQ(container->CreateLightModel(tolerance.Out(), set), S_OK);
    ASSERT_EQ(container->CreateLightModel(datum.Out(), set), S_OK);
    ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
    ASSERT_EQ(container->CreateLightCG(geometry.Out(), set), S_OK);  // constructed geometry 1
    plainGeometry = AddItem<QORTestPlainCG>("no geometry");          // constructed geometry 2
    indicator = QORQuery<QORIDAKToleranceAuxFeatIndicator>(tolerance.get());
    ASSERT_TRUE(indicator);
  }

  // The five planes. The angle given as constructed geometry is linked by its position in the set;
  // `object` is then one of the two constructed geometries of the fixture.
  std::vector<Plane> Planes() {
    auto cgPosition = [this](QORIDAKLightModel* model, QORBaseUnknown* object) {
      int position = 0;
      if (object) position = object->IsEqual(geometry) ? 1 : 2;
      return model->SetGDTOrientationPlaneAngleCG(position);
    };
    return {
        {"orientation plane", "GetGDTOrientationPlaneDF", Linker(&QORIDAKLightModel::SetGDTOrientationPlaneDF),
         Reader(&QORIDAKToleranceAuxFeatIndicator::GetOrientationPlaneDF)},
        {"orientation angle (geometry)", "GetGDTOrientationPlaneAngleCG", cgPosition,
         Reader(&QORIDAKToleranceAuxFeatIndicator::GetOrientationPlaneAngleCG)},
        {"orientation angle (basic dimension)", "GetGDTOrientationPlaneAngleTED",
         Linker(&QORIDAKLightModel::SetGDTOrientationPlaneAngleTED),
         Reader(&QORIDAKToleranceAuxFeatIndicator::GetOrientationPlaneAngleTED)},
        {"intersection plane", "GetGDTIntersectionPlaneDF", Linker(&QORIDAKLightModel::SetGDTIntersectionPlaneDF),
         Reader(&QORIDAKToleranceAuxFeatIndicator::GetIntersectionPlaneDF)},
        {"collection plane", "GetGDTCollectionPlaneDF", Linker(&QORIDAKLightModel::SetGDTCollectionPlaneDF),
         Reader(&QORIDAKToleranceAuxFeatIndicator::GetCollectionPlaneDF)},
    };
  }
  // The object a plane can link that answers its interface, and one that does not.
  QORBaseUnknown* Answering(const Plane& plane) {
    return std::string(plane.getter) == "GetGDTOrientationPlaneAngleCG" ? static_cast<QORBaseUnknown*>(geometry.get())
                                                                        : datum.get();
  }
  QORBaseUnknown* NotAnswering(const Plane& plane) {
    return std::string(plane.getter) == "GetGDTOrientationPlaneAngleCG"
               ? static_cast<QORBaseUnknown*>(static_cast<QORIDAKLightObject*>(plainGeometry.get()))
               : view.get();
  }

  QORIDAKLightModel_var tolerance;
  QORIDAKLightModel_var datum;
  QORIDAKLightView_var view;
  QORIDAKLightCG_var geometry;
  QORVar<QORTestPlainCG> plainGeometry;
  QORIDAKToleranceAuxFeatIndicator_var indicator;
  QORTestLogCapture log;
};

TEST_F(QOREDAKLightToleranceAuxFeatIndicatorTest, EachPlaneIsTheLinkedObjectAsItsInterface) {
  for (const Plane& plane : Planes()) {
    SCOPED_TRACE(plane.name);
    QORBaseUnknown_var read;
    // No link: E_FAIL and the null pointer stays null.
    EXPECT_EQ(plane.read(indicator, read), E_FAIL);
    EXPECT_FALSE(read);
    ASSERT_EQ(plane.link(tolerance, Answering(plane)), S_OK);
    EXPECT_EQ(plane.read(indicator, read), S_OK);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->IsEqual(Answering(plane)), 1);
    // A linked object that does not answer the interface.
    ASSERT_EQ(plane.link(tolerance, NotAnswering(plane)), S_OK);
    EXPECT_EQ(plane.read(indicator, read), E_FAIL);
    EXPECT_FALSE(read);
    ASSERT_EQ(plane.link(tolerance, nullptr), S_OK);
  }
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QOREDAKLightToleranceAuxFeatIndicatorTest, AKernelReadThatFailsIsReported) {
  for (const Plane& plane : Planes()) {
    SCOPED_TRACE(plane.name);
    ASSERT_EQ(plane.link(tolerance, Answering(plane)), S_OK);
    QORTestFail(tolerance, plane.getter);
    log.Clear();
    QORBaseUnknown_var read;
    EXPECT_EQ(plane.read(indicator, read), E_UNEXPECTED);
    EXPECT_FALSE(read);
    EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
    QORLightFailureSwitch::Of(tolerance)->ClearFailures();
  }
  // An angle position that names no constructed geometry of the set is a read that fails.
  ASSERT_EQ(tolerance->SetGDTOrientationPlaneAngleCG(9), S_OK);
  QORIDAKGeometry* angle = nullptr;
  EXPECT_EQ(indicator->GetOrientationPlaneAngleCG(&angle), E_UNEXPECTED);
  EXPECT_EQ(angle, nullptr);
}

TEST_F(QOREDAKLightToleranceAuxFeatIndicatorTest, ANullArgumentOrAMissingAnnotationIsRefused) {
  log.Clear();
  EXPECT_EQ(indicator->GetCollectionPlaneDF(nullptr), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  QOREDAKLightToleranceAuxFeatIndicator detached(nullptr);
  QORIDAKDatumSimple* plane = nullptr;
  EXPECT_EQ(detached.GetOrientationPlaneDF(&plane), E_UNEXPECTED);
  // An object that is no light annotation links nothing.
  auto other = QORMake<QORTestLateTypeObject>("QORTestNotAnAnnotation");
  QOREDAKLightToleranceAuxFeatIndicator unlinked(other.get());
  EXPECT_EQ(unlinked.GetIntersectionPlaneDF(&plane), E_FAIL);
  EXPECT_EQ(plane, nullptr);
}

TEST_F(QOREDAKLightToleranceAuxFeatIndicatorTest, TheElevenUnservedOperationsAreNotImplemented) {
  QORIDAKToleranceAuxFeatIndicator* i = indicator.get();
  for (HRESULT hr :
       {i->Operation1(), i->Operation3(), i->Operation4(), i->Operation5(), i->Operation7(), i->Operation9(),
        i->Operation11(), i->Operation12(), i->Operation13(), i->Operation15(), i->Operation16()})
    EXPECT_EQ(hr, E_NOTIMPL);
}

}  // namespace
