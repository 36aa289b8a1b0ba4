// What the light-model factory writes into the objects it builds: the attribute texts, aliases,
// indexes, UUIds and representations of annotations, their auxiliary-feature items and TTRS, the
// camera and bodies of captures and what they show, the plane and clipping profile of views, and
// the link texts of basic dimensions and simple datums.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QORTestLightFactory.h"
#include "QORTestLogCapture.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKView.h"
#include "lightkernel/QORLightRawDoubleList.h"
#include "objectmodeler/QORIAlias.h"

namespace {

using Factory = QOREDAKLightModelFactoryAdvanced;
using Texts = std::vector<std::string>;

// An object without the alias interface reads as "<no alias>", so a test can tell it from an
// object whose alias is the empty string.
std::string AliasOf(QORBaseUnknown* object) {
  auto alias = QORVar<QORIAlias>::CastTo(object);
  return alias ? alias->GetAlias().ConvertToUTF8() : "<no alias>";
}

// Uses the factory's own conversion, so an expectation built from it follows any change in that
// conversion. The tests that spell out the 32 lower-case digits are the ones that pin the format
// itself.
std::string HexOf(const IID& iid) {
  QORUnicodeString text;
  Factory::GUIDToHexaString(iid, text);
  return text.ConvertToUTF8();
}

// The index starts at -1, so a call that writes nothing cannot be taken for index 0, the value an
// object outside a set has.
int IndexOf(QORBaseUnknown* object) {
  int index = -1;
  QORQuery<QORIDAKLightObject>(object)->GetIndex(&index);
  return index;
}

// The messages the view builder logged about a clipping profile.
Texts ProfileMessages(const QORTestLogCapture& log) {
  Texts messages;
  // Other messages may be logged while a view is built. Filtering by level and by the profile
  // wording lets the tests compare the whole result, and so check the number and order of the
  // messages too.
  for (const auto& [level, text] : log.Lines())
    if (level == QORLogLevel::Abend && text.find("Clipping Profile") != std::string::npos) messages.push_back(text);
  return messages;
}

// Shared base of the suites below. The container, the set, the factory and the Create call come
// from the light factory fixture; this class adds ways to fill the set beforehand and to read it
// back.
class QOREDAKLightModelFactoryBuildersTest : public QORTestLightFactoryFixture {
 protected:
  // An annotation of the set made straight through the container, `count` times; the last one.
  QORIDAKLightModel_var KernelAnnotations(int count) {
    // Each round overwrites the variable, but the annotations made before stay in the set and keep
    // their indexes. After KernelAnnotations(2) the next annotation therefore gets index 3. A
    // count of 0 returns a null variable.
    QORIDAKLightModel_var made;
    for (int i = 0; i < count; ++i) EXPECT_EQ(container->CreateLightModel(made.Out(), set), S_OK);
    return made;
  }
  // Positions count from 1, like the indexes of light objects, while the raw list counts from 0:
  // AnnotationAt(4) reads Item(3). In a set where nothing was removed, the position is also the
  // annotation's index.
  QORBaseUnknown_var AnnotationAt(int position) {
    const QORLightRawList* list = nullptr;
    EXPECT_EQ(set->GetDAKList(&list), S_OK);
    return QORBaseUnknown_var(list ? list->Item(position - 1) : nullptr);
  }
};

// --- Annotations ----------------------------------------------------------------------------------

struct AttributeCase {
  const char* name;
  // Unset means that no tolerance is passed, which leaves the numeric part out of the text
  // altogether.
  std::optional<double> tolerance;
  // Unset and empty are different inputs: without a text no marks are written, while an empty text
  // still gives both marks, "#x&#x&".
  std::optional<const char*> text;
  const char* attributes;
};

class QOREDAKLightModelFactoryAttributes : public QOREDAKLightModelFactoryBuildersTest,
                                           public testing::WithParamInterface<AttributeCase> {};

// A tolerance t is written as "-t;t;0" and a text is put between two "#x&" marks, the tolerance
// first when both are given. The type code and the value are read as well, because they must not
// depend on which of the two texts was written.
TEST_P(QOREDAKLightModelFactoryAttributes, AreTheToleranceFormAndTheTextBetweenUrlMarks) {
  const AttributeCase& c = GetParam();
  QORTestObjectDescription d;
  d.tolerance = c.tolerance;
  // Assigned only when the case has a text, so that "no text" reaches the factory as such and not
  // as an empty string.
  if (c.text) d.text = QORUnicodeString(*c.text);
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKDimension, IID_QORIDAKLinearDimension, d, &made), S_OK);
  EXPECT_EQ(QORTestAttributesOf(made.get()), c.attributes);
  unsigned short code = 0;
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(made.get())->GetType(&code), S_OK);
  EXPECT_EQ(code, 12);
  double value = -1.0;
  ASSERT_EQ(QORQuery<QORIDAKLightModel>(made.get())->GetValue(&value), S_OK);
  // An exact comparison: the value has to arrive as the double that was given, not as one read
  // back from the attribute text. Without a tolerance it is 0.0, and the start value of -1.0 shows
  // that the call really wrote it.
  EXPECT_EQ(value, c.tolerance.value_or(0.0)) << "the value given is the light annotation's value";
}

// The numbers are written with as few digits as still read back to the same double. One third
// needs sixteen digits, 0.02 stays "0.02", and 2e-7 turns to the exponent form with a two-digit
// exponent, "2e-07".
INSTANTIATE_TEST_SUITE_P(
    Forms, QOREDAKLightModelFactoryAttributes,
    testing::Values(AttributeCase{"Tolerance", 0.1, {}, "-0.1;0.1;0"},
                    AttributeCase{"ToleranceAndText", 0.02, "ABC", "-0.02;0.02;0#x&ABC#x&"},
                    AttributeCase{"TextAlone", {}, "ABC", "#x&ABC#x&"},
                    AttributeCase{"ShortestExactForm", 1.0 / 3.0, {}, "-0.3333333333333333;0.3333333333333333;0"},
                    AttributeCase{"SmallValue", 2e-7, {}, "-2e-07;2e-07;0"},
                    AttributeCase{"EmptyText", {}, "", "#x&#x&"}, AttributeCase{"Neither", {}, {}, ""}),
    [](const testing::TestParamInfo<AttributeCase>& p) { return std::string(p.param.name); });

// The refusal must leave nothing behind: the out variable stays null and the set still counts no
// object. The same description, also without a representation, is then accepted for a capture and
// for a view.
TEST_F(QOREDAKLightModelFactoryBuildersTest, AnAnnotationWithoutRepresentationIsRefused) {
  QORBaseUnknown_var made;
  EXPECT_EQ(Create(IID_QORIDAKForm, IID_QORIDAKFlatness, {.representation = false}, &made), E_FAIL);
  EXPECT_FALSE(made);
  EXPECT_EQ(TotalCount(), 0);
  // A capture needs none, and a view gets an empty one.
  EXPECT_EQ(Create(IID_QORIDAKNonSemantic, IID_QORIDAKCapture, {.representation = false}, &made), S_OK);
  EXPECT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {.representation = false}, &made), S_OK);
  QORRep* rep = nullptr;
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(made.get())->GetRep(&rep), S_OK);
  ASSERT_NE(rep, nullptr);
  // IsA names the exact class, so this also excludes a representation of a derived class.
  EXPECT_STREQ(rep->IsA(), "QORRep");
}

// Two annotations made beforehand take indexes 1 and 2, so index and alias end in 3. The UUId is
// "1" all the same, since it is counted from the UUIds in the set, and the two earlier annotations
// were given none.
TEST_F(QOREDAKLightModelFactoryBuildersTest, IdentityIsIndexAliasStatusUUIdAndTheRepresentationGiven) {
  KernelAnnotations(2);
  QORRep_ptr rep = QORRep::CreateRep();
  // Taken before the representation is moved into the call, as the smart pointer gives it up
  // there. The address is compared at the end to prove that the object keeps this very
  // representation and not a copy.
  QORRep* given = rep.get();
  const double tolerance = 0.05;
  QORBaseUnknown* out = nullptr;
  // Called directly and not through Create, because the test needs to pass a representation of its
  // own and recognise it afterwards.
  ASSERT_EQ(factory->CreateDAKLightObject(set.get(), &out, &IID_QORIDAKPosition, &IID_QORIDAKTruePosition,
                                          std::move(rep), nullptr, nullptr, nullptr, nullptr, nullptr, &tolerance,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            S_OK);
  auto made = QORBaseUnknown_var::Adopt(out);
  auto light = QORQuery<QORIDAKLightObject>(made.get());
  EXPECT_EQ(IndexOf(made.get()), 3);
  EXPECT_EQ(AliasOf(made.get()), HexOf(IID_QORIDAKTruePosition) + ".3");
  // The same alias spelled out. The line above would still pass if the hexadecimal conversion
  // changed, since both of its sides would change together; this one would not.
  EXPECT_EQ(AliasOf(made.get()), "75a60f8b400611d3a92c006094b99c4b.3");
  unsigned short status = 0;
  ASSERT_EQ(light->GetStatus(&status), S_OK);
  EXPECT_EQ(status, 1);
  QORUnicodeString uuid;
  ASSERT_EQ(light->GetUUId(uuid), S_OK);
  EXPECT_EQ(uuid.ConvertToUTF8(), "1");
  QORRep* kept = nullptr;
  ASSERT_EQ(light->GetRep(&kept), S_OK);
  EXPECT_EQ(kept, given);
}

// For a noa the noa name wins over the alias; for other types the noa name is ignored and an alias
// is generated. An alias that is given but empty is kept empty and is not replaced by a generated
// one.
TEST_F(QOREDAKLightModelFactoryBuildersTest, TheAliasGivenOrTheNoaNameOfANoaNamesTheAnnotation) {
  struct Case {
    const char* name;
    const IID* type;
    std::optional<const char*> alias;
    std::optional<const char*> noaName;
    std::string expected;
  };
  // All cases create into the same set, so their order matters. The text with an unused noa name
  // is the fourth annotation, hence the ".4" in its generated alias; a case put in before it would
  // shift that number.
  const std::vector<Case> cases = {
      {"alias", &IID_QORIDAKText, "Text.7", {}, "Text.7"},
      {"noa name before alias", &IID_QORIDAKNoa, "Noa alias", "NOA.1", "NOA.1"},
      {"noa name of a noa alone", &IID_QORIDAKNoa, {}, "NOA.2", "NOA.2"},
      {"noa name of a text is not used", &IID_QORIDAKText, {}, "NOA.3", HexOf(IID_QORIDAKText) + ".4"},
      {"empty alias", &IID_QORIDAKFlagNote, "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QORTestObjectDescription d;
    // Only what the case names is set, so that a missing alias and an empty one stay distinct for
    // the factory.
    if (c.alias) d.alias = QORUnicodeString(*c.alias);
    if (c.noaName) d.noaName = QORUnicodeString(*c.noaName);
    QORBaseUnknown_var made;
    ASSERT_EQ(Create(IID_QORIDAKNonSemantic, *c.type, d, &made), S_OK);
    EXPECT_EQ(AliasOf(made.get()), c.expected);
  }
}

// Auxiliary-feature items by position.
class QOREDAKLightModelFactoryGDTPlanes : public QOREDAKLightModelFactoryBuildersTest {
 protected:
  // The base set-up has to run first, as it provides the container and the set. Five annotations
  // exist when the geometry is made, and yet the geometry gets index 1: each kind of light object
  // is numbered in its own list.
  void SetUp() override {
    QOREDAKLightModelFactoryBuildersTest::SetUp();
    for (auto& item : items) item = QORBaseUnknown_var(KernelAnnotations(1).get());
    ASSERT_EQ(container->CreateLightCG(geometry.Out(), set), S_OK);
    ASSERT_EQ(IndexOf(geometry.get()), 1);
  }

  // One member for each of the five positions of the list passed as gdtPlanes, in that order: the
  // second is the geometry that gives the angle and the third the angle's dimension.
  struct Read {
    QORBaseUnknown_var df, angleCG, ted, intersection, collection;
  };
  // The results of the calls are not checked, because a plane that was never set is a normal
  // outcome here. Its variable then stays null, and the tests look at that.
  Read ReadBack(QORBaseUnknown* object) {
    auto model = QORQuery<QORIDAKLightModel>(object);
    Read r;
    model->GetGDTOrientationPlaneDF(r.df);
    model->GetGDTOrientationPlaneAngleCG(r.angleCG);
    model->GetGDTOrientationPlaneAngleTED(r.ted);
    model->GetGDTIntersectionPlaneDF(r.intersection);
    model->GetGDTCollectionPlaneDF(r.collection);
    return r;
  }
  // A null variable matches only a null expectation. Otherwise IsEqual decides and not the pointer
  // value, since the object may be handed back through another interface pointer.
  static bool Same(const QORBaseUnknown_var& a, QORBaseUnknown* b) { return a ? a->IsEqual(b) != 0 : b == nullptr; }

  QORBaseUnknown_var items[5];
  QORIDAKLightCG_var geometry;
};

// The same six items are given to one type of each of seven families. Four of the families are
// tolerances and store the first five items by position; the other three accept the list without
// an error but must store none of it.
TEST_F(QOREDAKLightModelFactoryGDTPlanes, ReachFormOrientationPositionAndRunOutTolerancesOnly) {
  QORLightRawList planes;
  planes.Append(items[0].get());
  planes.Append(geometry.get());
  planes.Append(items[2].get());
  planes.Append(items[3].get());
  planes.Append(items[4].get());
  planes.Append(items[1].get());  // a sixth item is ignored
  struct Case {
    const IID* family;
    const IID* type;
    // Whether the planes are expected on the annotation. They are passed in every case.
    bool given;
  };
  for (const Case& c : {Case{&IID_QORIDAKForm, &IID_QORIDAKFlatness, true},
                        Case{&IID_QORIDAKOrientation, &IID_QORIDAKParallelism, true},
                        Case{&IID_QORIDAKPosition, &IID_QORIDAKTruePosition, true},
                        Case{&IID_QORIDAKRunOut, &IID_QORIDAKTotalRunOut, true},
                        Case{&IID_QORIDAKDimension, &IID_QORIDAKLinearDimension, false},
                        Case{&IID_QORIDAKDatum, &IID_QORIDAKDatumSimple, false},
                        Case{&IID_QORIDAKNonSemantic, &IID_QORIDAKText, false}}) {
    SCOPED_TRACE(HexOf(*c.type));
    QORBaseUnknown_var made;
    ASSERT_EQ(Create(*c.family, *c.type, {.gdtPlanes = &planes}, &made), S_OK);
    const Read r = ReadBack(made.get());
    EXPECT_TRUE(Same(r.df, c.given ? items[0].get() : nullptr));
    EXPECT_TRUE(Same(r.angleCG, c.given ? geometry.get() : nullptr));
    EXPECT_TRUE(Same(r.ted, c.given ? items[2].get() : nullptr));
    EXPECT_TRUE(Same(r.intersection, c.given ? items[3].get() : nullptr));
    EXPECT_TRUE(Same(r.collection, c.given ? items[4].get() : nullptr));
  }
}

// A skipped item leaves its own place empty and does not pull the later ones forward: the
// annotation in third place still becomes the angle's dimension. The list ends there, so the
// intersection plane stays null.
TEST_F(QOREDAKLightModelFactoryGDTPlanes, NullItemsAndAnAngleItemWithoutIndexAreSkipped) {
  auto stray = QORMake<QORTestLightItem<QORLightListKind::CG>>();  // in no set: index 0
  QORLightRawList planes;
  planes.Append(nullptr);
  planes.Append(stray.get());
  planes.Append(items[2].get());
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKForm, IID_QORIDAKFlatness, {.gdtPlanes = &planes}, &made), S_OK);
  const Read r = ReadBack(made.get());
  EXPECT_FALSE(r.df);
  EXPECT_FALSE(r.angleCG);
  EXPECT_TRUE(Same(r.ted, items[2].get()));
  EXPECT_FALSE(r.intersection);
}

// --- TTRS ---------------------------------------------------------------------------------------

std::vector<std::vector<int>> PathsOf(QORBaseUnknown* ttrs) {
  // The collection holds untyped pointers to integer lists. Their values are copied out, and the
  // lists themselves are not freed here.
  QORRawCollPV paths;
  QORQuery<QORIDAKLightTTRS>(ttrs)->GetGeomPathId(paths);
  std::vector<std::vector<int>> values;
  for (void* p : paths)
    values.emplace_back(static_cast<QORRawCollint*>(p)->begin(), static_cast<QORRawCollint*>(p)->end());
  return values;
}

// The annotation hands over a heap collection that the caller must delete, which the unique_ptr
// does. A null collection and an empty one both come back as an empty vector.
std::vector<int> TTRSLinksOf(QORBaseUnknown* annotation) {
  QORRawCollint* raw = nullptr;
  QORQuery<QORIDAKLightModel>(annotation)->GetTTRSLinkIds(&raw);
  std::unique_ptr<QORRawCollint> ids(raw);
  return ids ? std::vector<int>(ids->begin(), ids->end()) : std::vector<int>{};
}

// Each annotation with geometry paths gets a TTRS of its own, numbered in order of creation, and
// stores that number as its link. The lookup by number 1 then has to find the TTRS with the paths
// of the first annotation.
TEST_F(QOREDAKLightModelFactoryBuildersTest, GeometryPathsBecomeALinkedTTRSHoldingCopies) {
  QORBaseUnknown_var first, second;
  ASSERT_EQ(Create(IID_QORIDAKDatum, IID_QORIDAKDatumSimple,
                   {.geometryPaths = std::vector<std::vector<int>>{{1, 2}, {3}}}, &first),
            S_OK);
  ASSERT_EQ(
      Create(IID_QORIDAKForm, IID_QORIDAKFlatness, {.geometryPaths = std::vector<std::vector<int>>{{4}}}, &second),
      S_OK);
  ASSERT_EQ(CountOf(&QORIDAKLightSet::GetTTRSList), 2);
  EXPECT_EQ(TTRSLinksOf(first.get()), std::vector<int>{1});
  EXPECT_EQ(TTRSLinksOf(second.get()), std::vector<int>{2});
  QORBaseUnknown_var ttrs;
  ASSERT_EQ(QORQuery<QORIDAKLightSetLookup>(set.get())->GetLightObject(1, QORIDAKLightSetLookup::KindTTRS, ttrs.Out()),
            S_OK);
  // The caller's lists are gone by now (Create made and ended them): the TTRS holds copies.
  EXPECT_EQ(PathsOf(ttrs.get()), (std::vector<std::vector<int>>{{1, 2}, {3}}));
}

// The TTRS builder is called on its own here, so that the geometries can be passed too. The axis
// is put before the plane although it was created later, which shows that the references follow
// the order of the list and not that of the indexes.
TEST_F(QOREDAKLightModelFactoryBuildersTest, NullPathsAreSkippedAndGeometriesAreReferencedByIndex) {
  QORIDAKLightCG_var plane, axis;
  ASSERT_EQ(container->CreateLightCG(plane.Out(), set), S_OK);
  ASSERT_EQ(container->CreateLightCG(axis.Out(), set), S_OK);
  auto notLight = QORMake<QORTestLateTypeObject>("QORTestNotLight");
  QORLightRawList geometries;
  geometries.Append(axis.get());
  geometries.Append(notLight.get());
  geometries.Append(plane.get());
  // The null list stands between {7} and {8, 9}. Both neighbours must survive, in their order and
  // with no empty path in the gap.
  const QORTestIntLists paths({{7}, {8, 9}}, /*nullInMiddle=*/true);
  QORTestLogCapture log;
  QORIDAKLightTTRS_var ttrs;
  ASSERT_EQ(Factory::CreateTTRSLight(container.get(), set, ttrs.Out(), paths.get(), &geometries), S_OK);
  EXPECT_EQ(PathsOf(ttrs.get()), (std::vector<std::vector<int>>{{7}, {8, 9}}));
  QORListValQORBaseUnknown_var referenced;
  ASSERT_EQ(ttrs->GetReferencedCGs(referenced), S_OK);
  ASSERT_EQ(referenced.Size(), 2);
  // This collection counts from 1, so the two geometries are items 1 and 2. The object between
  // them that is no light object leaves no gap.
  EXPECT_TRUE(referenced[1]->IsEqual(axis.get()));
  EXPECT_TRUE(referenced[2]->IsEqual(plane.get()));
  EXPECT_EQ(log.Reports().size(), 1u) << "the item that is no light object is reported";
  EXPECT_TRUE(log.Reported("ON POINTER "));

  // Without paths no TTRS is made, even though geometries are given. The variable still held the
  // TTRS of the first call, so the check that follows also shows that a failure empties it.
  EXPECT_EQ(Factory::CreateTTRSLight(container.get(), set, ttrs.Out(), nullptr, &geometries), E_FAIL);
  EXPECT_FALSE(ttrs);
}

TEST_F(QOREDAKLightModelFactoryBuildersTest, AnAnnotationWhoseTTRSCannotBeMadeIsStillMade) {
  // Has to be set before the annotation is created. From then on the container refuses to make a
  // TTRS, and the annotation comes out without a link instead of failing with it.
  container->FailOperation("CreateLightTTRS");
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKForm, IID_QORIDAKFlatness, {.geometryPaths = std::vector<std::vector<int>>{{1}}}, &made),
            S_OK);
  EXPECT_TRUE(made);
  EXPECT_EQ(CountOf(&QORIDAKLightSet::GetTTRSList), 0);
  EXPECT_TRUE(TTRSLinksOf(made.get()).empty());
}

// --- Captures -----------------------------------------------------------------------------------

struct CameraCase {
  const char* name;
  std::vector<std::vector<double>> items;  // an empty item stands for a null one
  // Origin, direction, zenith and target read back.
  std::vector<std::vector<double>> expected;
};

class QOREDAKLightModelFactoryCamera : public QOREDAKLightModelFactoryBuildersTest,
                                       public testing::WithParamInterface<CameraCase> {};

// The number of items is judged first and the length of each item after that. A camera without
// exactly four items is dropped as a whole; among four items, those that are null or do not hold
// three values are skipped one by one.
TEST_P(QOREDAKLightModelFactoryCamera, VectorsAreTakenOnlyFromFourItemsOfThreeValues) {
  const CameraCase& c = GetParam();
  // Owns the lists, while the camera collection holds only their addresses, so it must live until
  // Create has read them. The lists sit on the heap, so their addresses stay valid when this
  // vector grows.
  std::vector<std::unique_ptr<QORRawColldouble>> vectors;
  QORRawCollPV camera;
  for (const auto& item : c.items) {
    if (item.empty()) {
      camera.Append(nullptr);
      continue;
    }
    auto& v = vectors.emplace_back(std::make_unique<QORRawColldouble>());
    for (double x : item) v->Append(x);
    camera.Append(v.get());
  }
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKNonSemantic, IID_QORIDAKCapture, {.cameraOrProfile = &camera}, &made), S_OK);
  auto capture = QORQuery<QORIDAKLightCapture>(made.get());
  using Get = HRESULT (QORIDAKLightCapture::*)(double*, double*, double*);
  // The order has to be that of the four expected vectors in CameraCase, as the loop pairs them by
  // position.
  const Get getters[4] = {&QORIDAKLightCapture::GetOrigin, &QORIDAKLightCapture::GetDirection,
                          &QORIDAKLightCapture::GetZenith, &QORIDAKLightCapture::GetTarget};
  // Walked without indexing the array of member pointers: g++ 12's bounds check misreads such an
  // index and stops the sanitizer build.
  std::size_t k = 0;
  for (const Get get : getters) {
    // Started at -1, so that the zeros expected for a skipped vector are known to come from the
    // capture.
    double x = -1, y = -1, z = -1;
    ASSERT_EQ((capture.get()->*get)(&x, &y, &z), S_OK);
    EXPECT_EQ((std::vector<double>{x, y, z}), c.expected[k]) << "vector " << k + 1;
    ++k;
  }
  int type = 0;
  ASSERT_EQ(capture->GetCameraType(&type), S_OK);
  // The camera type is the same in every case, also when the camera given was ignored.
  EXPECT_EQ(type, 1);
}

// What a vector that was never set reads as. The profile tests also expect it for the plane origin
// of a view whose plane went to its sketch.
const std::vector<double> kZero{0, 0, 0};

// In the last case the count of four is right, so the good first vector is kept; the second has
// two values, the third is null and the fourth has four values, and these three stay zero. With
// three or five items even the good vectors are dropped.
INSTANTIATE_TEST_SUITE_P(Cameras, QOREDAKLightModelFactoryCamera,
                         testing::Values(CameraCase{"FourVectors",
                                                    {{1, 2, 3}, {0, 0, -1}, {0, 1, 0}, {1, 2, 0}},
                                                    {{1, 2, 3}, {0, 0, -1}, {0, 1, 0}, {1, 2, 0}}},
                                         CameraCase{"ThreeItemsAreIgnored",
                                                    {{1, 2, 3}, {0, 0, -1}, {0, 1, 0}},
                                                    {kZero, kZero, kZero, kZero}},
                                         CameraCase{"FiveItemsAreIgnored",
                                                    {{1, 2, 3}, {0, 0, -1}, {0, 1, 0}, {1, 2, 0}, {5, 5, 5}},
                                                    {kZero, kZero, kZero, kZero}},
                                         CameraCase{"ShortAndNullVectorsAreSkipped",
                                                    {{1, 2, 3}, {0, 0}, {}, {1, 2, 0, 7}},
                                                    {{1, 2, 3}, kZero, kZero, kZero}}),
                         [](const testing::TestParamInfo<CameraCase>& p) { return std::string(p.param.name); });

// Reads either of the two body lists and copies the values out, so the result can be compared as
// plain vectors.
std::vector<std::vector<int>> BodiesOf(QORIDAKLightCapture* capture, bool hidden) {
  QORRawCollPV paths;
  if (hidden)
    capture->GetHiddenPartInstAndBody(paths);
  else
    capture->GetVisiblePartInstAndBody(paths);
  std::vector<std::vector<int>> values;
  for (void* p : paths)
    values.emplace_back(static_cast<QORRawCollint*>(p)->begin(), static_cast<QORRawCollint*>(p)->end());
  return values;
}

// Unlike a dimension's text, a capture's text is stored as given, without marks around it and with
// the semicolon and "#x&" inside it untouched. The index is 1 although an annotation exists
// already, because captures have their own numbering, while the UUId is counted across both kinds.
TEST_F(QOREDAKLightModelFactoryBuildersTest, ACaptureKeepsItsTextBodiesAndAnEmptyGeneratedAlias) {
  // Without this UUId on the annotation, the capture would have none to count on from, and the "2"
  // at the end could not be expected.
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(KernelAnnotations(1).get())->SetUUId(QORUnicodeString("1")), S_OK);
  QORBaseUnknown_var made;
  {
    // These lists end with the inner block, before the capture is read, so the bodies read back
    // can only be the capture's own copies.
    const QORTestIntLists hidden({{1, 2}, {3}}, /*nullInMiddle=*/true);
    const QORTestIntLists visible({{4, 5, 6}});
    ASSERT_EQ(
        Create(IID_QORIDAKNonSemantic, IID_QORIDAKCapture,
               {.text = QORUnicodeString("capture; text #x& kept"), .hidden = hidden.get(), .visible = visible.get()},
               &made),
        S_OK);
  }
  auto capture = QORQuery<QORIDAKLightCapture>(made.get());
  QORUnicodeString attributes;
  ASSERT_EQ(capture->GetAttributes(attributes), S_OK);
  EXPECT_EQ(attributes.ConvertToUTF8(), "capture; text #x& kept");
  EXPECT_EQ(BodiesOf(capture, true), (std::vector<std::vector<int>>{{1, 2}, {3}}));
  EXPECT_EQ(BodiesOf(capture, false), (std::vector<std::vector<int>>{{4, 5, 6}}));
  EXPECT_EQ(AliasOf(made.get()), "");
  EXPECT_EQ(IndexOf(made.get()), 1);
  QORUnicodeString uuid;
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(made.get())->GetUUId(uuid), S_OK);
  EXPECT_EQ(uuid.ConvertToUTF8(), "2") << "one more than the annotation's UUId";
}

// What a capture shows, by list.
struct Shown {
  Texts daks, views, cgs, captures;
  std::string active;
  // The value -1 means that the capture wrote nothing, which is distinct from the 0 it reports
  // without an active view.
  int clipping = -1, activeState = -1;
};

// A null list and an empty one both give no names. The test that has to tell them apart counts the
// items itself.
Texts NamesOf(const QORLightRawList* list) {
  Texts names;
  if (list)
    for (const auto& item : *list) names.push_back(QORTestNameOf(item.get()));
  return names;
}

Shown ShownBy(QORIDAKLightCapture* capture) {
  Shown s;
  const QORLightRawList* list = nullptr;
  capture->GetDAKs(&list);
  s.daks = NamesOf(list);
  capture->GetDAKViews(&list);
  s.views = NamesOf(list);
  capture->GetDAKCGs(&list);
  s.cgs = NamesOf(list);
  capture->GetDAKCaptures(&list);
  s.captures = NamesOf(list);
  QORBaseUnknown_var active;
  // When there is no active view the name stays empty, which is how the cases below write that
  // they expect none.
  if (SUCCEEDED(capture->GetActiveView(active.Out()))) s.active = QORTestNameOf(active.get());
  capture->GetClippingPlane(&s.clipping);
  capture->GetActiveViewState(&s.activeState);
  return s;
}

class QOREDAKLightModelFactoryFilling : public QOREDAKLightModelFactoryBuildersTest {
 protected:
  // Prepares one object of each kind a capture can show, each with its own name, so that the tests
  // can compare lists of names. The view and the annotation get theirs as an alias through the
  // factory; the geometry and the second capture are made by the container and named afterwards.
  void SetUp() override {
    QOREDAKLightModelFactoryBuildersTest::SetUp();
    ASSERT_EQ(container->CreateLightCapture(capture.Out(), set), S_OK);
    ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {.alias = QORUnicodeString("View")}, &view), S_OK);
    ASSERT_EQ(Create(IID_QORIDAKForm, IID_QORIDAKFlatness, {.alias = QORUnicodeString("Flatness")}, &annotation), S_OK);
    QORIDAKLightCG_var cg;
    ASSERT_EQ(container->CreateLightCG(cg.Out(), set), S_OK);
    geometry = QORBaseUnknown_var(cg.get());
    QORQuery<QORIDAKLightObject>(geometry.get())->SetName(QORUnicodeString("Plane"));
    QORIDAKLightCapture_var sub;
    ASSERT_EQ(container->CreateLightCapture(sub.Out(), set), S_OK);
    other = QORBaseUnknown_var(sub.get());
    QORQuery<QORIDAKLightObject>(other.get())->SetName(QORUnicodeString("Capture"));
  }

  QORIDAKLightCapture_var capture;
  QORBaseUnknown_var view, annotation, geometry, other;
  // Belongs to none of the kinds a capture can show, so filling with it has to report a failure.
  QORVar<QORTestLateTypeObject> plain = QORMake<QORTestLateTypeObject>("QORTestNotLight");
};

// A view in first place becomes the active view and is not added to the list of views. The same
// view in second place goes to that list, and the capture then has no active view. An unusable
// item turns the result to E_FAIL, but the other items are still added.
TEST_F(QOREDAKLightModelFactoryFilling, AFirstViewIsTheActiveViewAndTheOthersGoByKind) {
  struct Case {
    const char* name;
    std::vector<QORBaseUnknown*> items;
    HRESULT result;
    Texts daks, views, cgs, captures;
    std::string active;
  };
  const std::vector<Case> cases = {
      {"view, annotation, object of no kind", {view, annotation, plain}, E_FAIL, {"Flatness"}, {}, {}, {}, "View"},
      {"every kind after the first",
       {annotation, view, geometry, other},
       S_OK,
       {"Flatness"},
       {"View"},
       {"Plane"},
       {"Capture"},
       ""},
      {"the view alone", {view}, S_OK, {}, {}, {}, {}, "View"},
      {"a null item is not used", {annotation, nullptr}, E_FAIL, {"Flatness"}, {}, {}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, since filling adds to what a capture already shows.
    QORIDAKLightCapture_var fresh;
    ASSERT_EQ(container->CreateLightCapture(fresh.Out(), set), S_OK);
    QORLightRawList linked;
    for (QORBaseUnknown* item : c.items) linked.Append(item);
    EXPECT_EQ(Factory::FillDAKLightCapture(fresh, &linked), c.result);
    const Shown s = ShownBy(fresh);
    EXPECT_EQ(s.daks, c.daks);
    EXPECT_EQ(s.views, c.views);
    EXPECT_EQ(s.cgs, c.cgs);
    EXPECT_EQ(s.captures, c.captures);
    EXPECT_EQ(s.active, c.active);
    // Clipping and the active view state follow the active view: both are 1 when the first item
    // was taken as such, and 0 otherwise.
    EXPECT_EQ(s.clipping, c.active.empty() ? 0 : 1);
    EXPECT_EQ(s.activeState, c.active.empty() ? 0 : 1);
  }
}

TEST_F(QOREDAKLightModelFactoryFilling, NothingToFillAndItemsTheCaptureRefusesGiveEFail) {
  QORLightRawList empty;
  QORLightRawList one;
  // The list itself is good, so the failures below come from the null capture and, after that,
  // from the annotation that the capture is made to refuse.
  one.Append(annotation.get());
  EXPECT_EQ(Factory::FillDAKLightCapture(capture, nullptr), E_FAIL);
  EXPECT_EQ(Factory::FillDAKLightCapture(capture, &empty), E_FAIL);
  EXPECT_EQ(Factory::FillDAKLightCapture(nullptr, &one), E_FAIL);
  // The capture could not take the annotation: the filling is not whole.
  QORTestFail(capture.get(), "AddDAK");
  EXPECT_EQ(Factory::FillDAKLightCapture(capture, &one), E_FAIL);
  EXPECT_TRUE(ShownBy(capture).daks.empty());
}

TEST_F(QOREDAKLightModelFactoryFilling, AFirstViewTheCaptureRefusesIsNotUsedAndSetsNoClipping) {
  // A capture that cannot take its active view does not clip by it, and the filling is not whole;
  // the items after it are still added.
  QORLightRawList linked;
  linked.Append(view.get());
  linked.Append(annotation.get());
  // Only the call for the active view is made to fail. Adding annotations still works, so the test
  // can see that the filling goes on after the first item.
  QORTestFail(capture.get(), "SetActiveView");
  EXPECT_EQ(Factory::FillDAKLightCapture(capture, &linked), E_FAIL);
  const Shown s = ShownBy(capture);
  EXPECT_EQ(s.active, "");
  EXPECT_EQ(s.clipping, 0);
  EXPECT_EQ(s.activeState, 0);
  EXPECT_EQ(s.daks, Texts{"Flatness"});
  EXPECT_TRUE(s.views.empty()) << "the first view is no item to add";
}

// The object of no kind makes the filling itself return E_FAIL, as the first case of the kinds
// test shows. The creation still returns S_OK and hands out the capture with everything that could
// be added.
TEST_F(QOREDAKLightModelFactoryFilling, ACaptureMadeWithLinkedObjectsIsFilledAndHandedOut) {
  QORLightRawList linked;
  linked.Append(view.get());
  linked.Append(annotation.get());
  linked.Append(plain.get());
  QORBaseUnknown_var made;
  EXPECT_EQ(Create(IID_QORIDAKNonSemantic, IID_QORIDAKCapture, {.linked = &linked}, &made), S_OK)
      << "the filling's result is not the capture's";
  ASSERT_TRUE(made);
  const Shown s = ShownBy(QORQuery<QORIDAKLightCapture>(made.get()));
  EXPECT_EQ(s.active, "View");
  EXPECT_EQ(s.daks, Texts{"Flatness"});
  EXPECT_EQ(s.clipping, 1);
}

// --- Views --------------------------------------------------------------------------------------

std::vector<double> Triple(QORIDAKLightView* view, HRESULT (QORIDAKLightView::*get)(double*, double*, double*)) {
  // Started at -1, so that a zero vector is known to come from the view.
  double x = -1, y = -1, z = -1;
  EXPECT_EQ((view->*get)(&x, &y, &z), S_OK);
  return {x, y, z};
}

// The coordinates lie one after the other, three for each point. A view without a point list and
// one with an empty list both come back empty here.
std::vector<double> PointsOf(QORIDAKLightView* view) {
  const QORLightRawDoubleList* points = nullptr;
  EXPECT_EQ(view->GetPoints(&points), S_OK);
  return points ? std::vector<double>(points->begin(), points->end()) : std::vector<double>{};
}

// A plane whose directions are orthonormal but not the axes.
QORMathPlane TiltedPlane() {
  // With r about 0.7071 the directions are (r, r, 0) and (0, 0, 1), and their cross product gives
  // the normal (r, -r, 0). No two of the three vectors are alike, so a swapped or reversed
  // direction would show in the tests.
  const double r = std::sqrt(0.5);
  return QORMathPlane({1, 2, 3}, {r, r, 0}, {0, 0, 1});
}

// The light view is read through its origin, normal and second direction. The full view interface
// then has to give a plane with the first direction again, although no getter used here on the
// light view returns that one.
TEST_F(QOREDAKLightModelFactoryBuildersTest, AViewGetsTypeOneAnAliasOfTheViewInterfaceAndItsPlane) {
  QORBaseUnknown_var first, second;
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {}, &first), S_OK);
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {.representation = false, .plane = TiltedPlane()}, &second), S_OK);
  EXPECT_EQ(AliasOf(first.get()), "83ac740f150011d4949b0004ac96129f.1");
  EXPECT_EQ(AliasOf(second.get()), "83ac740f150011d4949b0004ac96129f.2");
  unsigned short code = 0;
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(second.get())->GetType(&code), S_OK);
  EXPECT_EQ(code, 1);

  auto view = QORQuery<QORIDAKLightView>(second.get());
  const double r = std::sqrt(0.5);
  EXPECT_EQ(Triple(view, &QORIDAKLightView::GetPlaneOrigin), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Triple(view, &QORIDAKLightView::GetPlaneNormal), (std::vector<double>{r, -r, 0}));
  EXPECT_EQ(Triple(view, &QORIDAKLightView::GetSecondPlaneDirect), (std::vector<double>{0, 0, 1}));
  // Started at 9, so that the 0 is known to be written: without a profile the plane belongs to the
  // view and not to a sketch.
  unsigned char sketch = 9;
  ASSERT_EQ(view->GetSketchMngt(&sketch), S_OK);
  EXPECT_EQ(sketch, 0);

  // The full view interface gives the plane back.
  QORMathPlane* raw = nullptr;
  ASSERT_EQ(QORQuery<QORIDAKView>(second.get())->GetPlane(&raw), S_OK);
  // The plane is handed out as a raw pointer that the caller has to delete.
  const std::unique_ptr<QORMathPlane> plane(raw);
  const QORMathPlane given = TiltedPlane();
  EXPECT_EQ(plane->GetOrigin(), given.GetOrigin());
  // Follows from the other two as second direction times normal: (0, 0, 1) x (r, -r, 0) = (r, r,
  // 0). It is compared within a small distance because of rounding, while the origin and the
  // second direction are compared exactly.
  const QORMathVector u = plane->GetFirstDirection();
  EXPECT_NEAR(u.x, given.GetFirstDirection().x, 1e-12);
  EXPECT_NEAR(u.y, given.GetFirstDirection().y, 1e-12);
  EXPECT_NEAR(u.z, given.GetFirstDirection().z, 1e-12);
  EXPECT_EQ(plane->GetSecondDirection(), given.GetSecondDirection());
}

// B is put before A although it was created after it, so the order shown is that of the list
// given. The null between them is skipped without failing the creation.
TEST_F(QOREDAKLightModelFactoryBuildersTest, AViewShowsItsLinkedAnnotationsInOrder) {
  QORBaseUnknown_var a, b;
  ASSERT_EQ(Create(IID_QORIDAKForm, IID_QORIDAKFlatness, {.alias = QORUnicodeString("A")}, &a), S_OK);
  ASSERT_EQ(Create(IID_QORIDAKForm, IID_QORIDAKFlatness, {.alias = QORUnicodeString("B")}, &b), S_OK);
  QORLightRawList linked;
  linked.Append(b.get());
  linked.Append(nullptr);
  linked.Append(a.get());
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {.linked = &linked}, &made), S_OK);
  const QORLightRawList* shown = nullptr;
  ASSERT_EQ(QORQuery<QORIDAKLightView>(made.get())->GetDAKList(&shown), S_OK);
  EXPECT_EQ(NamesOf(shown), (Texts{"B", "A"}));
}

struct ProfileCase {
  const char* name;
  bool plane;
  bool nullItem;                            // the profile's one item is null
  std::vector<std::vector<double>> points;  // an empty entry stands for a null point
  Texts messages;                           // what is logged, in order
  int added;                                // points added to the view
};

class QOREDAKLightModelFactoryProfile : public QOREDAKLightModelFactoryBuildersTest,
                                        public testing::WithParamInterface<ProfileCase> {};

// A fault in the profile is only logged, and the view is created in every case. As soon as the
// profile has its one item, even a null one, the view is marked as managed by a sketch and its own
// plane stays unset.
TEST_P(QOREDAKLightModelFactoryProfile, PointsAreEvaluatedOnThePlaneAndFaultsLogged) {
  const ProfileCase& c = GetParam();
  // Owns the points, while the collection holds only their addresses, so it must live until Create
  // has read them.
  std::vector<std::unique_ptr<QORMathPoint2D>> held;
  QORRawCollPV points;
  for (const auto& p : c.points) {
    if (p.empty()) {
      points.Append(nullptr);
      continue;
    }
    points.Append(held.emplace_back(std::make_unique<QORMathPoint2D>(QORMathPoint2D{p[0], p[1]})).get());
  }
  QORRawCollPV profile;
  // A profile is a collection within a collection: its single item is the list of 2D points. The
  // same description field carries the four camera vectors when a capture is made.
  profile.Append(c.nullItem ? nullptr : &points);
  QORTestObjectDescription d{.cameraOrProfile = &profile};
  if (c.plane) d.plane = TiltedPlane();
  QORTestLogCapture log;
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, d, &made), S_OK);
  EXPECT_EQ(ProfileMessages(log), c.messages);
  auto view = QORQuery<QORIDAKLightView>(made.get());
  unsigned char sketch = 0;
  ASSERT_EQ(view->GetSketchMngt(&sketch), S_OK);
  EXPECT_EQ(sketch, 1);
  // With a profile, the plane is the sketch's and not the view's.
  EXPECT_EQ(Triple(view, &QORIDAKLightView::GetPlaneOrigin), kZero);
  if (c.plane) {
    const double r = std::sqrt(0.5);
    EXPECT_EQ(Triple(view, &QORIDAKLightView::GetSketchOrigin), (std::vector<double>{1, 2, 3}));
    const std::vector<double> normal = Triple(view, &QORIDAKLightView::GetSketchNormal);
    EXPECT_NEAR(normal[0], r, 1e-12);
    EXPECT_NEAR(normal[1], -r, 1e-12);
    EXPECT_NEAR(normal[2], 0, 1e-12);
  }
  std::vector<double> expected;
  const QORMathPlane plane = TiltedPlane();
  // Without a plane there is nothing to evaluate the points on, and a null item has no points, so
  // in both cases nothing is expected in the view.
  if (c.plane && !c.nullItem)
    for (const auto& p : c.points) {
      if (p.empty()) continue;
      // A 2D point becomes the origin plus its coordinates along the two directions: (10, 5) on
      // the tilted plane is (1 + 10r, 2 + 10r, 3 + 5), about (8.07, 9.07, 8).
      const QORMathPoint at = plane.EvalPoint(p[0], p[1]);
      expected.insert(expected.end(), {at.x, at.y, at.z});
    }
  EXPECT_EQ(PointsOf(view), expected);
  // Checks the table against itself: the number of points written in the case must agree with the
  // coordinates worked out above, three for each point.
  EXPECT_EQ(static_cast<int>(expected.size()) / 3, c.added);
}

// These texts are compared as a whole with the logged lines, so they have to match the builder's
// wording letter by letter.
const char* const kNumber = "CreateDAKLightView: Clipping Profile: Points number must be greater than 3";
const char* const kDistant = "CreateDAKLightView: Clipping Profile: Points must be distant";
const char* const kProblem = "CreateDAKLightView: Clipping Profile: Points process problem";
const char* const kNoPlane = "CreateDAKLightView: Clipping Profile: No plane support";

// Too few points or points too close are logged and still added, so TwoPoints gives 2 and the
// coincident case all 4, with one message for the whole profile. A null point is logged and left
// out, so 3 of 4 remain. Without a plane no point is added, and a null profile logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Profiles, QOREDAKLightModelFactoryProfile,
    testing::Values(
        ProfileCase{"Triangle", true, false, {{0, 0}, {10, 0}, {10, 5}}, {}, 3},
        ProfileCase{"TwoPoints", true, false, {{0, 0}, {10, 0}}, {kNumber}, 2},
        ProfileCase{"CoincidentPointsLoggedOnce", true, false, {{0, 0}, {1, 1}, {1, 1 + 1e-7}, {0, 0}}, {kDistant}, 4},
        ProfileCase{"NullPoint", true, false, {{0, 0}, {}, {10, 0}, {10, 5}}, {kProblem}, 3},
        ProfileCase{"NoPlane", false, false, {{0, 0}, {10, 0}, {10, 5}}, {kNoPlane}, 0},
        ProfileCase{"NullProfile", true, true, {}, {}, 0}),
    [](const testing::TestParamInfo<ProfileCase>& p) { return std::string(p.param.name); });

// What the factory is given a list for has that list, even an empty one; what it is not given a
// list for has none.
TEST_F(QOREDAKLightModelFactoryFilling, WhatIsGivenHasItsListEvenEmpty) {
  // Gives -1 for no list and 0 for an empty one, the difference this test is about.
  auto count = [](auto* list) { return list ? list->Count() : -1; };
  auto captureLists = [&](QORBaseUnknown* object) {
    auto c = QORQuery<QORIDAKLightCapture>(object);
    std::vector<int> counts;
    for (auto get : {&QORIDAKLightCapture::GetDAKs, &QORIDAKLightCapture::GetDAKViews, &QORIDAKLightCapture::GetDAKCGs,
                     &QORIDAKLightCapture::GetDAKCaptures}) {
      // Reset for every getter, so that one that writes nothing counts as having no list and does
      // not repeat the list read before.
      const QORLightRawList* list = nullptr;
      (c.get()->*get)(&list);
      counts.push_back(count(list));
    }
    return counts;
  };
  QORLightRawList onlyTheView;
  // The view becomes the active view and goes into none of the four lists. They exist all the same
  // and are empty, since the capture was given something to show.
  onlyTheView.Append(view.get());
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKNonSemantic, IID_QORIDAKCapture, {.linked = &onlyTheView}, &made), S_OK);
  EXPECT_EQ(captureLists(made), (std::vector<int>{0, 0, 0, 0}));
  ASSERT_EQ(Create(IID_QORIDAKNonSemantic, IID_QORIDAKCapture, {}, &made), S_OK);
  EXPECT_EQ(captureLists(made), (std::vector<int>{-1, -1, -1, -1}));

  auto shown = [&](QORBaseUnknown* object) {
    const QORLightRawList* list = nullptr;
    QORQuery<QORIDAKLightView>(object)->GetDAKList(&list);
    return count(list);
  };
  const QORLightRawList none;
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {.linked = &none}, &made), S_OK);
  EXPECT_EQ(shown(made), 0);
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {}, &made), S_OK);
  EXPECT_EQ(shown(made), -1);

  auto points = [&](QORBaseUnknown* object) {
    const QORLightRawDoubleList* list = nullptr;
    QORQuery<QORIDAKLightView>(object)->GetPoints(&list);
    return count(list);
  };
  // An item that holds no points still makes the view's point list, which stays empty. The null
  // item further down makes none, so the count there is -1.
  QORRawCollPV noPoint;
  QORRawCollPV profile;
  profile.Append(&noPoint);
  QORTestLogCapture log;
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {.cameraOrProfile = &profile, .plane = TiltedPlane()}, &made),
            S_OK);
  EXPECT_EQ(points(made), 0);
  QORRawCollPV nullProfile;
  nullProfile.Append(nullptr);
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {.cameraOrProfile = &nullProfile, .plane = TiltedPlane()}, &made),
            S_OK);
  EXPECT_EQ(points(made), -1);
}

// With two items the collection is not read as a profile at all: nothing is logged, the sketch
// mark stays 0, and the plane goes to the view itself, as it does when no profile is given.
TEST_F(QOREDAKLightModelFactoryBuildersTest, AProfileOfMoreThanOneItemIsNoProfile) {
  QORRawCollPV points;
  QORRawCollPV profile;
  profile.Append(&points);
  profile.Append(&points);
  QORTestLogCapture log;
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {.cameraOrProfile = &profile, .plane = TiltedPlane()}, &made),
            S_OK);
  auto view = QORQuery<QORIDAKLightView>(made.get());
  EXPECT_EQ(Triple(view, &QORIDAKLightView::GetPlaneOrigin), (std::vector<double>{1, 2, 3}));
  unsigned char sketch = 9;
  ASSERT_EQ(view->GetSketchMngt(&sketch), S_OK);
  EXPECT_EQ(sketch, 0);
  EXPECT_TRUE(ProfileMessages(log).empty());
}

// --- Link texts ---------------------------------------------------------------------------------

struct LinkCase {
  const char* name;
  const IID* type;
  const char* text;      // of the new annotation, index 9
  const char* itemText;  // of each linked annotation, indexes 4 and 7
};

class QOREDAKLightModelFactoryLinks : public QOREDAKLightModelFactoryBuildersTest,
                                      public testing::WithParamInterface<LinkCase> {};

// The new annotation lists the indexes of the linked ones, and each linked one names the index of
// the new one. Both sides are checked, as well as an annotation outside the list, which must stay
// untouched.
TEST_P(QOREDAKLightModelFactoryLinks, NameTheLinkedIndexesBothWays) {
  const LinkCase& c = GetParam();
  // Eight annotations give the new one index 9, the number expected in the texts of the linked
  // ones.
  KernelAnnotations(8);
  QORLightRawList linked;
  linked.Append(AnnotationAt(4).get());
  linked.Append(AnnotationAt(7).get());
  QORBaseUnknown_var made;
  // Compares the addresses of the identifiers and not their values. This works because the cases
  // point at the same constants.
  const IID* family = c.type == &IID_QORIDAKBasicDim ? &IID_QORIDAKDimension : &IID_QORIDAKDatum;
  // The tolerance alone would give the text "-0.1;0.1;0", so the expected text also proves that
  // the link text replaces it.
  ASSERT_EQ(Create(*family, *c.type, {.linked = &linked, .tolerance = 0.1}, &made), S_OK);
  EXPECT_EQ(IndexOf(made.get()), 9);
  EXPECT_EQ(QORTestAttributesOf(made.get()), c.text);
  EXPECT_EQ(QORTestAttributesOf(AnnotationAt(4).get()), c.itemText);
  EXPECT_EQ(QORTestAttributesOf(AnnotationAt(7).get()), c.itemText);
  EXPECT_EQ(QORTestAttributesOf(AnnotationAt(1).get()), "") << "annotations not linked keep their text";
}

// The two kinds use different separators: for a basic dimension the name and each index are
// followed by a colon, so the text ends in one, while for a simple datum each index is preceded by
// a semicolon and the text ends in the last index.
INSTANTIATE_TEST_SUITE_P(
    Kinds, QOREDAKLightModelFactoryLinks,
    testing::Values(LinkCase{"BasicDimension", &IID_QORIDAKBasicDim, "DefaultName:4:7:", "DefaultName:9:"},
                    LinkCase{"SimpleDatum", &IID_QORIDAKDatumSimple, "DefaultName;4;7", "DefaultName;9"}),
    [](const testing::TestParamInfo<LinkCase>& p) { return std::string(p.param.name); });

// With no index to add, only the fixed start of each form is left: the name with its colon for a
// basic dimension and the bare name for a simple datum.
TEST_F(QOREDAKLightModelFactoryBuildersTest, AnEmptyLinkListGivesTheBareLinkText) {
  QORLightRawList none;
  QORBaseUnknown_var basic, datum;
  ASSERT_EQ(Create(IID_QORIDAKDimension, IID_QORIDAKBasicDim, {.linked = &none}, &basic), S_OK);
  ASSERT_EQ(Create(IID_QORIDAKDatum, IID_QORIDAKDatumSimple, {.linked = &none}, &datum), S_OK);
  EXPECT_EQ(QORTestAttributesOf(basic.get()), "DefaultName:");
  EXPECT_EQ(QORTestAttributesOf(datum.get()), "DefaultName");
  // Other kinds get no link text.
  QORBaseUnknown_var linear;
  ASSERT_EQ(Create(IID_QORIDAKDimension, IID_QORIDAKLinearDimension, {.linked = &none}, &linear), S_OK);
  EXPECT_EQ(QORTestAttributesOf(linear.get()), "");
}

// One item that is no light object is handled in two ways. The dimension is still handed out, with
// the text it had before linking; the datum makes the creation fail. In both cases the good item
// in front of it has already received its link text.
TEST_F(QOREDAKLightModelFactoryBuildersTest, AnItemThatIsNoLightObjectLeavesTheDimensionAndFailsTheDatum) {
  // Takes index 1, so the dimension below becomes 2 and the datum 3, the numbers written into this
  // annotation's text.
  const QORBaseUnknown_var linkedAnnotation(KernelAnnotations(1).get());
  auto plain = QORMake<QORTestLateTypeObject>("QORTestNotLight");
  QORLightRawList linked;
  linked.Append(linkedAnnotation.get());
  linked.Append(plain.get());

  QORBaseUnknown_var basic;
  ASSERT_EQ(Create(IID_QORIDAKDimension, IID_QORIDAKBasicDim, {.linked = &linked, .tolerance = 0.1}, &basic), S_OK);
  EXPECT_EQ(QORTestAttributesOf(basic.get()), "-0.1;0.1;0") << "keeps what the annotation builder wrote";
  EXPECT_EQ(QORTestAttributesOf(linkedAnnotation.get()), "DefaultName:2:");

  QORBaseUnknown_var datum;
  EXPECT_EQ(Create(IID_QORIDAKDatum, IID_QORIDAKDatumSimple, {.linked = &linked}, &datum), E_FAIL);
  EXPECT_FALSE(datum) << "a datum that could not be linked is not handed out";
  // The three are the linked annotation, the dimension and the datum that was not handed out.
  EXPECT_EQ(CountOf(&QORIDAKLightSet::GetDAKList), 3) << "but stays in its set";
  // The datum's link text has replaced the "DefaultName:2:" that the dimension wrote before, so a
  // linked annotation keeps only the latest link.
  EXPECT_EQ(QORTestAttributesOf(linkedAnnotation.get()), "DefaultName;3");
}

}  // namespace
