// Extraction through the outside services: blanking data, the picture of a shifted-tolerance zone,
// the surface-normal representation and identifiers.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightModelBuilder.h"
#include "QORTestExtraction.h"
#include "annotations/QORIKOVAnnotationTextProperties.h"
#include "appframe/QORFrmLayout.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullPartInstance.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORGetImagePathName.h"

namespace {

// A light annotation whose text is blanked, as a light model's extension would answer it.
class QORTestBlankedLightDAK final : public QORDAKLightDAK, public QORIKOVAnnotationTextProperties {
 public:
  // The text properties are tried first and the rest goes to the light annotation. Without this
  // override the builder could not reach GetBlankingMode through a query.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestBlankedLightDAK, QORIKOVAnnotationTextProperties>(this, iid, out) == S_OK)
      return S_OK;
    return QORDAKLightDAK::QueryInterface(iid, out);
  }
  // The fixed mode 3 differs from the 0 that the caller presets, so seeing it in the result proves
  // that this object was asked.
  HRESULT GetBlankingMode(int* mode) override {
    *mode = 3;
    return S_OK;
  }

 private:
  ~QORTestBlankedLightDAK() override = default;
};

class QORBuilderServicesTest : public QORExtractionTest {
 protected:
  // The current layout is static and outlives the test object. It is cleared before the base class
  // tears down, so that no later test picks up a window from this one.
  void TearDown() override {
    QORFrmLayout::SetCurrentLayout(nullptr);
    QORExtractionTest::TearDown();
  }

  // A window whose viewer's background is the colour given (components 0 to 1).
  static QORFrmWindow_var Window(float red, float green, float blue) {
    auto viewer = QORMake<QORViewer>();
    viewer->GetSupport().SetBackgroundColor(red, green, blue);
    auto window = QORMake<QORFrmWindow>();
    window->SetViewer(viewer);
    return window;
  }

  // Makes an annotation that answers the listed interfaces. With no argument it is a plain one,
  // which the tests use for the "not a shifted-tolerance zone" paths.
  QORFullAnnotation* Make(std::initializer_list<IID> answered = {}) { return set->CreateAnnotation(answered); }

  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORDAKLightModelBuilder builder;
};

// Copies the three components into a vector, since comparing the arrays themselves would compare
// addresses.
std::vector<float> Colour(const float* colour) { return {colour[0], colour[1], colour[2]}; }

TEST_F(QORBuilderServicesTest, BlankingDataOfAFullAnnotationTakesTheViewersBackground) {
  struct Case {
    const char* name;
    std::function<void()> layout;
    std::vector<float> expected;
  };
  // The current window is asked first, then the window of a layout that has just one. If neither
  // yields a viewer, the colour is 34, 29, 96. A viewer's components run from 0 to 1 and are
  // multiplied by 255: 0.5, 0.25 and 1.0 become 127.5, 63.75 and 255, without rounding.
  const std::vector<Case> cases = {
      {"no layout", [] {}, {34, 29, 96}},
      {"the current window",
       [] {
         auto layout = QORMake<QORFrmLayout>();
         // The added window is black and the current one is not, so taking the first window of the
         // list would give 0, 0, 0 and fail the row.
         layout->AddWindow(Window(0, 0, 0));
         layout->SetCurrentWindow(Window(0.5F, 0.25F, 1.0F));
         QORFrmLayout::SetCurrentLayout(layout);
       },
       {127.5F, 63.75F, 255.0F}},
      {"the only window of a layout without a current one",
       [] {
         auto layout = QORMake<QORFrmLayout>();
         layout->AddWindow(Window(1.0F, 0.0F, 0.5F));
         QORFrmLayout::SetCurrentLayout(layout);
       },
       {255.0F, 0.0F, 127.5F}},
      {"two windows and no current one",
       [] {
         auto layout = QORMake<QORFrmLayout>();
         // Both windows are white. Whichever of them was taken would give 255 three times, so the
         // default colour proves that neither was chosen.
         layout->AddWindow(Window(1, 1, 1));
         layout->AddWindow(Window(1, 1, 1));
         QORFrmLayout::SetCurrentLayout(layout);
       },
       {34, 29, 96}},
      {"a window without viewer",
       [] {
         auto layout = QORMake<QORFrmLayout>();
         // Having a current window is not enough. Without a viewer there is no background to read,
         // and the default is used.
         layout->SetCurrentWindow(QORMake<QORFrmWindow>());
         QORFrmLayout::SetCurrentLayout(layout);
       },
       {34, 29, 96}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts without a layout, so the "no layout" row keeps its meaning wherever it
    // stands in the table.
    QORFrmLayout::SetCurrentLayout(nullptr);
    c.layout();
    QORFullAnnotation* annotation = Make();
    annotation->SetBlanking(2);
    // The presets 9 and -1 are values no row expects, so an output that was not written cannot
    // pass by accident.
    unsigned char blanking = 9;
    int mode = 9;
    float colour[3] = {-1, -1, -1};
    EXPECT_EQ(builder.ExtractAnnotBlankingData(annotation, blanking, mode, colour), S_OK);
    EXPECT_EQ(blanking, 1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(Colour(colour), c.expected);
  }
}

TEST_F(QORBuilderServicesTest, BlankingDataWithoutBlankingLeavesTheColour) {
  struct Case {
    const char* name;
    std::function<void(QORFullAnnotation&)> setup;
    int mode;
  };
  // The mode and the blanking flag are separate results. A text that is not blanked still reports
  // its mode 4 with flag 0. When the mode cannot be read, both become 0, although the annotation
  // is set as blanked.
  const std::vector<Case> cases = {
      {"no text properties", [](QORFullAnnotation&) {}, 0},
      {"text not blanked", [](QORFullAnnotation& a) { a.SetBlanking(4, false); }, 4},
      {"mode cannot be read",
       [](QORFullAnnotation& a) {
         a.SetBlanking(4);
         a.FailOperation("GetBlankingMode");
       },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* annotation = Make();
    c.setup(*annotation);
    unsigned char blanking = 9;
    int mode = 9;
    float colour[3] = {-1, -1, -1};
    EXPECT_EQ(builder.ExtractAnnotBlankingData(annotation, blanking, mode, colour), S_OK);
    EXPECT_EQ(blanking, 0);
    EXPECT_EQ(mode, c.mode);
    // The colour is written only together with a blanking flag of 1, so a caller must look at the
    // flag before using the colour.
    EXPECT_EQ(Colour(colour), (std::vector<float>{-1, -1, -1}));
  }
  unsigned char blanking = 0;
  int mode = 0;
  float colour[3] = {};
  EXPECT_EQ(builder.ExtractAnnotBlankingData(nullptr, blanking, mode, colour), E_INVALIDARG);
  // This annotation has no blanking and would need no colour, yet the null array is refused. The
  // arguments are therefore checked before anything is read.
  EXPECT_EQ(builder.ExtractAnnotBlankingData(Make(), blanking, mode, nullptr), E_INVALIDARG);
}

TEST_F(QORBuilderServicesTest, BlankingDataOfALightAnnotationTakesTheKernelsColour) {
  auto light = QORMake<QORTestBlankedLightDAK>();
  // These values would become 63.75, 127.5 and 191.25 if they were scaled as a viewer's background
  // is. The light model path hands them over unchanged.
  ASSERT_EQ(light->SetBackgroundColor(0.25F, 0.5F, 0.75F), S_OK);
  // A layout without windows would lead to the default colour on the path for full annotations.
  // The stored colour in the result shows that the layout plays no part here.
  QORFrmLayout::SetCurrentLayout(QORMake<QORFrmLayout>());
  unsigned char blanking = 0;
  int mode = 0;
  float colour[3] = {-1, -1, -1};
  EXPECT_EQ(builder.ExtractAnnotBlankingData(static_cast<QORIDAKLightModel*>(light.get()), blanking, mode, colour),
            S_OK);
  EXPECT_EQ(blanking, 1);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(Colour(colour), (std::vector<float>{0.25F, 0.5F, 0.75F})) << "as stored, not scaled";
}

// --- Shifted-tolerance zone picture -----------------------------------------------------------

std::vector<std::uint8_t> FileBytes(const char* picture) {
  // Read in binary mode so that no byte is translated. A file that cannot be opened gives an empty
  // vector, which callers have to rule out before they compare.
  std::ifstream file(QORGetImagePathName(picture).ConvertToUTF8(), std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST_F(QORBuilderServicesTest, ShiftedZonePictureIsTheISOOneFromTheFourthISOStandardOn) {
  const auto iso = FileBytes("F_ISO_UnequallyDisposedToleranceZone.bmp");
  const auto asme = FileBytes("F_ASME_UnequallyDisposedToleranceZone.bmp");
  // These checks make the comparisons below mean something. Two missing files would look alike as
  // empty vectors, and two equal pictures could not show which one was chosen.
  ASSERT_FALSE(iso.empty());
  ASSERT_FALSE(asme.empty());
  ASSERT_NE(iso, asme);
  struct Case {
    const char* name;
    unsigned char isoFamily;
    int number;
    // A reference to one of the two vectors above, which outlive the table.
    const std::vector<std::uint8_t>& expected;
  };
  // The ISO picture needs both the family flag and a number of at least 4. Number 3 with the flag
  // falls just short, and number 9 without the flag does not count.
  const Case cases[] = {
      {"ISO family, standard 4", 1, 4, iso},
      {"ISO family, standard 7", 1, 7, iso},
      {"ISO family, standard 3", 1, 3, asme},
      {"not ISO, standard 9", 0, 9, asme},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* zone = Make({IID_QORIDAKShiftedProfileTolerance});
    zone->SetAnnotationStandard(c.isoFamily, c.number);
    _SEQUENCE_octet thumbnail;
    EXPECT_EQ(builder.ExtractShiftTolZoneThumbnail(zone, thumbnail), S_OK);
    EXPECT_EQ(thumbnail.bytes, c.expected);
  }
}

TEST_F(QORBuilderServicesTest, ShiftedZonePictureNeedsTheServicesAndTheStandard) {
  const _SEQUENCE_octet untouched{{1, 2, 3}};
  _SEQUENCE_octet thumbnail = untouched;
  // An annotation without the interface is no error. The call succeeds and leaves the thumbnail as
  // it was, so S_OK alone does not mean that a picture was delivered.
  EXPECT_EQ(builder.ExtractShiftTolZoneThumbnail(Make(), thumbnail), S_OK) << "not a shifted-tolerance zone";
  EXPECT_EQ(thumbnail, untouched);

  QORFullAnnotation* zone = Make({IID_QORIDAKShiftedProfileTolerance});
  zone->FailOperation("GetAnnotationStandard");
  EXPECT_EQ(builder.ExtractShiftTolZoneThumbnail(zone, thumbnail), E_UNEXPECTED);
  // The failure set on the zone is still active, but the missing component is met first: the
  // report is the one for a pointer and not the one for a failed read.
  QORSetFullModelComponentAvailable("QORDAKServicesImpl", false);
  EXPECT_EQ(builder.ExtractShiftTolZoneThumbnail(zone, thumbnail), E_UNEXPECTED);
  EXPECT_EQ(builder.ExtractShiftTolZoneThumbnail(nullptr, thumbnail), E_UNEXPECTED);
  EXPECT_EQ(thumbnail, untouched);
  // One report for each of the three failing calls, in their order: the standard that cannot be
  // read, the missing services, the null object. The successful call at the start reports nothing.
  EXPECT_EQ(Reports(), (std::vector<std::string>{"BOOL IS FALSE: ", "ON POINTER : ", "ON POINTER : "}));
}

// --- Surface-normal representation -------------------------------------------------------------

TEST_F(QORBuilderServicesTest, SurfaceNormalOfALightAnnotationIsABagThatDoesNotOwnTheKernelsOne) {
  auto light = QORMake<QORDAKLightDAK>();
  // The handle keeps the object referenced across the calls below. The cast names the base through
  // which the light annotation is passed.
  const QORBaseUnknown_var handle(static_cast<QORIDAKLightModel*>(light.get()));
  QORRep* rep = nullptr;
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(handle, &rep), S_OK);
  EXPECT_EQ(rep, nullptr) << "an annotation without one gets none";

  ASSERT_EQ(light->SetSurfaceNormalRep(QORRep_ptr(new QOR2DCustomRep)), S_OK);
  QORRep* kernelRep = nullptr;
  ASSERT_EQ(light->GetSurfaceNormalRep(&kernelRep), S_OK);
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(handle, &rep), S_OK);
  auto* bag = dynamic_cast<QOR3DBagRep*>(rep);
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 1);
  // The child is the very pointer the light annotation holds, not a copy. The bag must not own it,
  // or destroying the bag would destroy the kernel's representation too.
  EXPECT_EQ(bag->GetChild(0), kernelRep);
  EXPECT_FALSE(bag->IsChildOwned(0));
  // The caller destroys the bag. This has to happen before the kernel's representation is fetched
  // again, as the check below is about its survival.
  rep->Destroy();
  // The kernel's representation lives on (the sanitizer build would catch a use after free).
  QORRep* again = nullptr;
  ASSERT_EQ(light->GetSurfaceNormalRep(&again), S_OK);
  EXPECT_STREQ(again->IsA(), "QOR2DCustomRep");

  QORLightFailureSwitch::Of(handle)->FailOperation("GetSurfaceNormalRep");
  // The pointer still holds the address of the destroyed bag. It is cleared so that a null
  // afterwards shows that the failed read delivered nothing, though the call returns S_OK.
  rep = nullptr;
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(handle, &rep), S_OK);
  EXPECT_EQ(rep, nullptr);
}

TEST_F(QORBuilderServicesTest, SurfaceNormalOfAFullShiftedZoneComesFromTheAnnotationServices) {
  QORFullAnnotation* zone = Make({IID_QORIDAKShiftedProfileTolerance});
  QORRep* rep = nullptr;
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(QORBaseUnknown_var(zone), &rep), S_OK);
  EXPECT_EQ(rep, nullptr) << "no representation to make";
  // The maker builds a new representation on each call, and it passes to the caller, who ends it
  // with Destroy. This differs from the light case, where a bag only refers to an existing one.
  zone->SetSurfaceNormalRepMaker([] { return QORRep_ptr(new QOR3DBagRep); });
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(QORBaseUnknown_var(zone), &rep), S_OK);
  ASSERT_NE(rep, nullptr);
  EXPECT_STREQ(rep->IsA(), "QOR3DBagRep");
  rep->Destroy();

  rep = nullptr;
  QORFullAnnotation* plain = Make();
  // This annotation could make a representation but does not answer the interface. The null result
  // shows that the interface decides and not the maker.
  plain->SetSurfaceNormalRepMaker([] { return QORRep_ptr(new QOR3DBagRep); });
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(QORBaseUnknown_var(plain), &rep), S_OK);
  EXPECT_EQ(rep, nullptr) << "not a shifted-tolerance zone";
  // The zone still has its maker and its interface, so the missing services are the one reason
  // left for the null result.
  QORSetFullModelComponentAvailable("QORDAKAnnotationServices", false);
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(QORBaseUnknown_var(zone), &rep), S_OK);
  EXPECT_EQ(rep, nullptr) << "no annotation services";
  // Null arguments are an error, whereas an annotation that has no representation to give is S_OK
  // with a null pointer.
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(nullptr, &rep), E_INVALIDARG);
  EXPECT_EQ(builder.ExtractSurfaceNormalRep(QORBaseUnknown_var(zone), nullptr), E_INVALIDARG);
}

// --- Identifiers -------------------------------------------------------------------------------

constexpr std::uint8_t kUuidBytes[16] = {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0,
                                         0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
// The text expected for the bytes above: lower-case hexadecimal digits in dashed groups.
constexpr const char* kUuidText = "12345678-9abc-def0-0123-456789abcdef";

TEST_F(QORBuilderServicesTest, UUIDComesFromTheIdentifierServicesForFullAndLightObjects) {
  QORFullAnnotation* annotation = Make();
  annotation->SetUuid(QORUuid(kUuidBytes));
  QORUnicodeString uuid(u"kept");
  EXPECT_EQ(builder.ExtractUUID(annotation, uuid), S_OK);
  EXPECT_EQ(uuid.ConvertToUTF8(), kUuidText);

  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var lightSet;
  ASSERT_EQ(container->CreateLightSet(lightSet.Out(), nullptr), S_OK);
  QORIDAKLightModel_var light;
  ASSERT_EQ(container->CreateLightModel(light.Out(), lightSet), S_OK);
  // A light object's identifier is plain text. The "1" does not have the form of a UUID and is
  // still returned exactly as stored.
  ASSERT_EQ(QORIDAKLightObject_var::CastTo(light)->SetUUId(QORUnicodeString(u"1")), S_OK);
  EXPECT_EQ(builder.ExtractUUID(light, uuid), S_OK);
  EXPECT_EQ(uuid, QORUnicodeString(u"1"));

  // Preset again, since the successful calls overwrote it. The check at the end then covers all
  // four failing calls at once.
  uuid = QORUnicodeString(u"kept");
  EXPECT_EQ(builder.ExtractUUID(Make(), uuid), E_FAIL) << "an object without identifier";
  annotation->FailOperation("GetUuid");
  EXPECT_EQ(builder.ExtractUUID(annotation, uuid), E_FAIL);
  // The failing read is lifted first, so that the next E_FAIL can come only from the missing
  // component.
  annotation->ClearFailures();
  QORSetFullModelComponentAvailable("QORKOVIDServices", false);
  EXPECT_EQ(builder.ExtractUUID(annotation, uuid), E_FAIL);
  EXPECT_EQ(builder.ExtractUUID(nullptr, uuid), E_FAIL);
  EXPECT_EQ(uuid, QORUnicodeString(u"kept"));
}

TEST_F(QORBuilderServicesTest, ContainerUUIDIsTheContainersOrTheImplementationNumberOrABlank) {
  auto container = QORMake<QORFullPartInstance>();
  container->SetUuid(QORUuid(kUuidBytes));
  auto anonymous = QORMake<QORFullPartInstance>();
  struct Case {
    const char* name;
    std::function<void(QORFullAnnotation&)> setup;
    HRESULT result;
    std::string expected;
  };
  // The container's UUID comes first, then the implementation number as decimal text. A container
  // without a UUID does not stop the search: with number 7 the result is "7". When both sources
  // fail, the text is still overwritten, with one blank, and the result is E_FAIL.
  const std::vector<Case> cases = {
      {"container with a UUID", [&](QORFullAnnotation& a) { a.SetFeatContainer(container); }, S_OK, kUuidText},
      {"implementation number", [](QORFullAnnotation& a) { a.SetImplementationNumber(42); }, S_OK, "42"},
      {"container without UUID, implementation number",
       [&](QORFullAnnotation& a) {
         a.SetFeatContainer(anonymous);
         a.SetImplementationNumber(7);
       },
       S_OK, "7"},
      {"container without UUID", [&](QORFullAnnotation& a) { a.SetFeatContainer(anonymous); }, E_FAIL, " "},
      {"neither", [](QORFullAnnotation&) {}, E_FAIL, " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* annotation = Make();
    c.setup(*annotation);
    QORUnicodeString uuid(u"kept");
    EXPECT_EQ(builder.ExtractContUUID(annotation, uuid), c.result);
    EXPECT_EQ(uuid.ConvertToUTF8(), c.expected);
  }
  QORUnicodeString uuid(u"kept");
  EXPECT_EQ(builder.ExtractContUUID(nullptr, uuid), E_FAIL);
  // A null object leaves the text alone, unlike the failing rows above, which set it to a blank.
  EXPECT_EQ(uuid, QORUnicodeString(u"kept"));
}

}  // namespace
