// The light-model factory on the light container: its registration, the sets it makes for each
// kind of owner, the kinds of object it makes from a (family, type) pair, the text content and
// result-set update it passes on, and the shared operations its builders stand on (index of an
// object in its set, hexadecimal identifiers, new UUIds).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "QORTestLightFactory.h"
#include "QORTestLogCapture.h"
#include "QORTestRegistration.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORDAKResultSet.h"
#include "annotations/QOREDAKServicesContainers.h"
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKEdgeOfUndefinedShape.h"
#include "annotations/QORIDAKTextContent.h"
#include "annotations/QORIDAKView.h"
#include "fullmodel/QORFullProduct.h"

// Declared at global scope because it names a function defined elsewhere; inside the unnamed
// namespace it would be a different function, local to this file. The registration test compares
// its address with the one in the adapter entry.
void* CreateTIEQORIDAKLightModelFactoryAdvancedQOREDAKLightModelFactoryAdvanced(QORBaseUnknown*, void*) noexcept;

namespace {

using Factory = QOREDAKLightModelFactoryAdvanced;

// Two registrations have to agree for the factory to be found: the extension row that ties the
// class to the container's class name, and the adapter entry that links the interface identifier
// to the creation function.
TEST(QOREDAKLightModelFactoryAdvancedRegistration, IsADataExtensionOfTheContainerFoundByItsIID) {
  QORTestExpectExtensionRow({Factory::MetaObject(),
                             "QOREDAKLightModelFactoryAdvanced",
                             QORTypeOfClass::DataExtension,
                             QORBaseUnknown::MetaObject(),
                             {"QORDAKLightContainer"}});
  auto container = QORMake<QORDAKLightContainer>();
  // The entry is looked up with the identifier spelled out, so a change of the interface's IID
  // makes this test fail even if every use in the code changes along with it.
  QORTestExpectAdapterEntry(
      {"QORDAKLightContainer", QORMakeIID("{F7C2DD1E-D21B-4AF5-9130-E1940BB36D26}"), Factory::MetaObject(),
       &CreateTIEQORIDAKLightModelFactoryAdvancedQOREDAKLightModelFactoryAdvanced, QORTypeOfClass::TieAdapter, nullptr,
       &QORTestAsBase<QORIDAKLightModelFactoryAdvanced>},
      container.get());
  // A set is no container: it has no factory.
  QORIDAKLightSet_var set;
  ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  EXPECT_FALSE(QORQuery<QORIDAKLightModelFactoryAdvanced>(set.get()));
}

class QOREDAKLightModelFactoryAdvancedTest : public QORTestLightFactoryFixture {};

// --- Kinds of object ----------------------------------------------------------------------------

struct KindCase {
  // The name becomes part of the test name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  const IID* family;
  const IID* type;
  HRESULT result;
  // The list the object lands in and its type code (nothing made when `result` fails).
  HRESULT (QORIDAKLightSet::*list)(const QORLightRawList**);
  unsigned short code;
};

// The rows fall into three groups: refused pairs, kinds with a list or family of their own, and
// annotations. A type counts only under its own family: flatness gives code 23 under the form
// family and E_FAIL under the datum family. Codes are not unique across lists, as a view and a
// text both have 1, which is why a row names the list too.
std::vector<KindCase> KindCases() {
  using S = QORIDAKLightSet;
  std::vector<KindCase> cases = {
      {"SecondLinearDimIsRefused", &IID_QORIDAKDimension, &IID_QORIDAKSecondLinearDim, E_FAIL, nullptr, 0},
      {"PatternTruePosIsRefused", &IID_QORIDAKForm, &IID_QORIDAKPatternTruePos, E_FAIL, nullptr, 0},
      {"ViewIsNoNonSemanticType", &IID_QORIDAKNonSemantic, &IID_QORIDAKView, E_FAIL, nullptr, 0},
      {"ReferenceFrameIsNoDatumKind", &IID_QORIDAKDatum, &IID_QORIDAKReferenceFrame, E_FAIL, nullptr, 0},
      {"FlatnessUnderTheDatumFamily", &IID_QORIDAKDatum, &IID_QORIDAKFlatness, E_FAIL, nullptr, 0},
      {"AFamilyIsNoTypeOfItself", &IID_QORIDAKForm, &IID_QORIDAKForm, E_FAIL, nullptr, 0},
      {"GeometryFamilyIsNotMade", &IID_QORIDAKGeometry, &IID_QORIDAKGeometryType41, E_FAIL, nullptr, 0},
      {"CaptureUnderAnotherFamily", &IID_QORIDAKForm, &IID_QORIDAKCapture, E_FAIL, nullptr, 0},
      {"View", &IID_QORIDAKView, &IID_QORIDAKView, S_OK, &S::GetViewList, 1},
      {"Capture", &IID_QORIDAKNonSemantic, &IID_QORIDAKCapture, S_OK, &S::GetCaptureList, 66},
      {"RestrictedArea", &IID_QORIDAKRestrictedArea, &IID_QORIDAKRestrictedArea, S_OK, &S::GetDAKList, 51},
  };
  // A shorter row for the annotations, which share the result S_OK and the list GetDAKList; both
  // are filled in when the rows are appended below.
  struct Annotation {
    const char* name;
    const IID* family;
    const IID* type;
    unsigned short code;
  };
  const Annotation annotations[] = {
      {"DatumSimple", &IID_QORIDAKDatum, &IID_QORIDAKDatumSimple, 5},
      {"DatumTarget", &IID_QORIDAKDatum, &IID_QORIDAKDatumTarget, 6},
      {"Linear", &IID_QORIDAKDimension, &IID_QORIDAKLinearDimension, 12},
      {"Angular", &IID_QORIDAKDimension, &IID_QORIDAKAngularDimension, 13},
      {"Chamfer", &IID_QORIDAKDimension, &IID_QORIDAKChamferDimension, 15},
      {"Basic", &IID_QORIDAKDimension, &IID_QORIDAKBasicDim, 16},
      {"OrientedLinear", &IID_QORIDAKDimension, &IID_QORIDAKOrientedLinearDimension, 38},
      {"OrientedAngular", &IID_QORIDAKDimension, &IID_QORIDAKOrientedAngularDimension, 37},
      {"Straightness", &IID_QORIDAKForm, &IID_QORIDAKStraightness, 22},
      {"Flatness", &IID_QORIDAKForm, &IID_QORIDAKFlatness, 23},
      {"Circularity", &IID_QORIDAKForm, &IID_QORIDAKCircularity, 24},
      {"Cylindricity", &IID_QORIDAKForm, &IID_QORIDAKCylindricity, 25},
      {"ProfileOfAnyLine", &IID_QORIDAKForm, &IID_QORIDAKProfileOfAnyLine, 26},
      {"ProfileOfASurface", &IID_QORIDAKForm, &IID_QORIDAKProfileOfASurface, 27},
      {"Parallelism", &IID_QORIDAKOrientation, &IID_QORIDAKParallelism, 19},
      {"Perpendicularity", &IID_QORIDAKOrientation, &IID_QORIDAKPerpendicularity, 20},
      {"Angularity", &IID_QORIDAKOrientation, &IID_QORIDAKAngularity, 21},
      {"TruePosition", &IID_QORIDAKPosition, &IID_QORIDAKTruePosition, 7},
      {"Concentricity", &IID_QORIDAKPosition, &IID_QORIDAKConcentricity, 8},
      {"Symmetry", &IID_QORIDAKPosition, &IID_QORIDAKSymmetry, 9},
      {"PositionOfAnyLine", &IID_QORIDAKPosition, &IID_QORIDAKPositionOfAnyLine, 10},
      {"PositionOfASurface", &IID_QORIDAKPosition, &IID_QORIDAKPositionOfASurface, 11},
      {"TotalRunOut", &IID_QORIDAKRunOut, &IID_QORIDAKTotalRunOut, 17},
      {"CircularRunOut", &IID_QORIDAKRunOut, &IID_QORIDAKCircularRunOut, 18},
      {"NonSemantic35", &IID_QORIDAKNonSemantic, &IID_QORIDAKNonSemanticType35, 35},
      {"NonSemantic3", &IID_QORIDAKNonSemantic, &IID_QORIDAKNonSemanticType3, 3},
      {"NonSemantic4", &IID_QORIDAKNonSemantic, &IID_QORIDAKNonSemanticType4, 4},
      {"NonSemanticDimension", &IID_QORIDAKNonSemantic, &IID_QORIDAKNonSemanticDimension, 34},
      {"NonSemantic36", &IID_QORIDAKNonSemantic, &IID_QORIDAKNonSemanticType36, 36},
      {"EdgeOfUndefinedShape", &IID_QORIDAKNonSemantic, &IID_QORIDAKEdgeOfUndefinedShape, 55},
      {"TransitionSpecification", &IID_QORIDAKNonSemantic, &IID_QORIDAKTransitionSpecification, 56},
      {"Roughness", &IID_QORIDAKNonSemantic, &IID_QORIDAKRoughness, 29},
      {"NonSemantic31", &IID_QORIDAKNonSemantic, &IID_QORIDAKNonSemanticType31, 31},
      {"Text", &IID_QORIDAKNonSemantic, &IID_QORIDAKText, 1},
      {"FlagNote", &IID_QORIDAKNonSemantic, &IID_QORIDAKFlagNote, 2},
      {"Noa", &IID_QORIDAKNonSemantic, &IID_QORIDAKNoa, 30},
  };
  for (const Annotation& a : annotations) cases.push_back({a.name, a.family, a.type, S_OK, &S::GetDAKList, a.code});
  return cases;
}

class QOREDAKLightModelFactoryKinds : public QOREDAKLightModelFactoryAdvancedTest,
                                      public testing::WithParamInterface<KindCase> {};

// For an accepted pair the test checks that exactly one object exists in the set, that it is the
// one handed out, that it lies in the list of its kind, and that it carries the type code of the
// row.
TEST_P(QOREDAKLightModelFactoryKinds, MakeTheObjectOfTheirRowOrNothing) {
  const KindCase& c = GetParam();
  QORBaseUnknown_var made;
  EXPECT_EQ(Create(*c.family, *c.type, {}, &made), c.result);
  if (FAILED(c.result)) {
    EXPECT_FALSE(made);
    EXPECT_EQ(TotalCount(), 0) << "nothing is made for a pair the factory does not know";
    return;
  }
  ASSERT_TRUE(made);
  EXPECT_EQ(TotalCount(), 1);
  const QORLightRawList* list = nullptr;
  // The row holds a pointer to a member function, so the same body can read the view, capture or
  // annotation list. The brackets around the member access are needed, as the call would bind
  // first without them.
  ASSERT_EQ((set.get()->*c.list)(&list), S_OK);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 1);
  // Identity is asked through IsEqual, since the list may hold the object through another
  // interface pointer than the one handed out.
  EXPECT_TRUE(made->IsEqual(list->Item(0)));
  unsigned short code = 0;
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(made.get())->GetType(&code), S_OK);
  EXPECT_EQ(code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Pairs, QOREDAKLightModelFactoryKinds, testing::ValuesIn(KindCases()),
                         [](const testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

TEST_F(QOREDAKLightModelFactoryAdvancedTest, MissingArgumentsMakeNothingAndLeaveTheOutputNull) {
  const IID* linear = &IID_QORIDAKLinearDimension;
  const IID* dimension = &IID_QORIDAKDimension;
  // A non-null, suitably aligned address that is never dereferenced. Starting from it, a null
  // afterwards proves that the factory wrote the output.
  auto sentinel = [] { return reinterpret_cast<QORBaseUnknown*>(alignof(QORBaseUnknown)); };
  struct Case {
    const char* name;
    QORBaseUnknown* set;
    bool out;
    const IID* family;
    const IID* type;
  };
  // It carries the class name of a light set without being one, so the name alone must not be
  // enough for the factory.
  auto notASet = QORMake<QORTestLateTypeObject>("QORDAKLightSet");
  for (const Case& c : std::vector<Case>{{"no set", nullptr, true, dimension, linear},
                                         {"no family", set.get(), true, nullptr, linear},
                                         {"no type", set.get(), true, dimension, nullptr},
                                         {"not a light set", notASet.get(), true, dimension, linear},
                                         {"no out-pointer", set.get(), false, dimension, linear}}) {
    SCOPED_TRACE(c.name);
    QORBaseUnknown* out = sentinel();
    // A representation is given in every round, so its absence cannot be the reason for E_FAIL.
    EXPECT_EQ(factory->CreateDAKLightObject(c.set, c.out ? &out : nullptr, c.family, c.type, QORRep::CreateRep(),
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr),
              E_FAIL);
    // In the round without an out-pointer there is nothing to look at, and the empty set is the
    // remaining evidence.
    if (c.out) {
      EXPECT_EQ(out, nullptr);
    }
    EXPECT_EQ(TotalCount(), 0);
  }
}

TEST_F(QOREDAKLightModelFactoryAdvancedTest, KernelCreationFailuresGiveEFailWithNothingHandedOut) {
  struct Case {
    const char* operation;
    const IID* family;
    const IID* type;
  };
  // Annotations, views and captures are made by different container operations, so one pair of
  // each kind is needed to reach all three failure paths.
  for (const Case& c : {Case{"CreateLightModel", &IID_QORIDAKDimension, &IID_QORIDAKLinearDimension},
                        Case{"CreateLightView", &IID_QORIDAKView, &IID_QORIDAKView},
                        Case{"CreateLightCapture", &IID_QORIDAKNonSemantic, &IID_QORIDAKCapture}}) {
    SCOPED_TRACE(c.operation);
    // Failures stay switched on until cleared. Without this the second round would still have the
    // first operation failing.
    container->ClearFailures();
    container->FailOperation(c.operation);
    QORBaseUnknown_var made;
    // The representation given is ended with the failed call (the sanitizer build sees a leak otherwise).
    EXPECT_EQ(Create(*c.family, *c.type, {}, &made), E_FAIL);
    EXPECT_FALSE(made);
    EXPECT_EQ(TotalCount(), 0);
  }
}

// --- Sets of owners -----------------------------------------------------------------------------

class QOREDAKLightModelFactorySetTest : public QOREDAKLightModelFactoryAdvancedTest {
 protected:
  // The failure switches of the services are static and would carry over into the next test, so
  // they are cleared even when a test stops early.
  void TearDown() override {
    QOREDAKServicesContainers::ClearFailures();
    QOREDAKLightModelFactoryAdvancedTest::TearDown();
  }

  // The output starts as a non-null sentinel. It is handed to the holder whatever the result, so
  // the factory has to null it on failure; otherwise the holder would keep an address that is no
  // object. A further call replaces the set of the previous one.
  HRESULT MakeSet(QORBaseUnknown* owner) {
    QORBaseUnknown* out = reinterpret_cast<QORBaseUnknown*>(alignof(QORBaseUnknown));
    const HRESULT hr = factory->CreateDAKLightSet(owner, &out);
    made = QORBaseUnknown_var::Adopt(out);
    if (FAILED(hr)) {
      EXPECT_EQ(out, nullptr) << "a failure hands out no set";
    }
    return hr;
  }
  // The product the made set stands for.
  QORBaseUnknown_var ProductOfSet() {
    // A set that does not answer the light set interface gives an empty product instead of a crash
    // inside the helper.
    auto light = QORQuery<QORIDAKLightSet>(made.get());
    QORBaseUnknown_var product;
    if (light) light->GetProduct(product.Out());
    return product;
  }

  // The owner kinds differ in which interfaces the test owner agrees to answer. This one answers
  // the handler and is neither product nor part.
  QORVar<QORTestSetOwner> Handler() {
    return QORMake<QORTestSetOwner>("QORTestHandlerOwner", QORTestSetOwner::Answers{.handler = true});
  }
  // An instance answers the handler too, so that alone does not settle its kind. The document
  // decides whether it is accepted: "QORProduct" is, "QORPart" is not.
  QORVar<QORTestSetOwner> Instance(const char* documentKind) {
    auto instance = QORMake<QORTestSetOwner>(
        "ASMPRODUCT", QORTestSetOwner::Answers{.handler = true, .linkable = true, .product = true});
    instance->SetDocument(documentKind);
    return instance;
  }
  QORVar<QORTestSetOwner> Part() {
    auto part = QORMake<QORTestSetOwner>("QORTestPartOwner", QORTestSetOwner::Answers{.part = true});
    // The product a part's set will stand for. The temporary lives until the end of the statement,
    // so the holder is built while the product still exists. One test empties this field to get a
    // part without product.
    part->partProduct = QORBaseUnknown_var(QORMake<QORFullProduct>().get());
    return part;
  }

  // Filled by MakeSet and read by ProductOfSet, so the helpers have to be called in that order.
  QORBaseUnknown_var made;
};

TEST_F(QOREDAKLightModelFactorySetTest, AHandlerOwnerGetsAKernelSetStandingForIt) {
  auto owner = Handler();
  // The context is read after the set has been made, because making a set is what records the kind
  // of owner in the extension.
  ASSERT_EQ(MakeSet(owner.get()), S_OK);
  EXPECT_EQ(extension->GetContext(), Factory::ContextHandler);
  // A handler owner gets the plain kernel class, which the missing result set interface confirms;
  // parts and product instances get a result set instead.
  EXPECT_NE(QORDAKLightSet::FromObject(made.get()), nullptr);
  EXPECT_FALSE(QORQuery<QORIKOVResultSet>(made.get()));
  EXPECT_TRUE(ProductOfSet()->IsEqual(owner.get()));
}

TEST_F(QOREDAKLightModelFactorySetTest, APartAndAProductInstanceGetTheResultSetOfTheirProduct) {
  auto part = Part();
  // The expected product differs between the rows: a part stands for the separate product it
  // refers to, while an instance is itself the product.
  auto instance = Instance("QORProduct");
  struct Case {
    const char* name;
    QORBaseUnknown* owner;
    QORBaseUnknown* product;
    Factory::Context context;
  };
  for (const Case& c : {Case{"part", part.get(), part->partProduct.get(), Factory::ContextPart},
                        Case{"product instance", instance.get(), instance.get(), Factory::ContextProductInstance}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(MakeSet(c.owner), S_OK);
    EXPECT_EQ(extension->GetContext(), c.context);
    // The cast goes to the implementing object, because the flag and the update count checked in
    // these tests belong to the class itself.
    auto* resultSet = dynamic_cast<QORDAKResultSet*>(made->GetImpl());
    ASSERT_NE(resultSet, nullptr);
    EXPECT_TRUE(resultSet->GetResultSetFlag());
    EXPECT_TRUE(ProductOfSet()->IsEqual(c.product));
    // The services record their latest call, which shows the arguments the factory passed on:
    // option 0, an empty name and no flags.
    const QOREDAKServicesContainers::Call call = QOREDAKServicesContainers::LastCall();
    EXPECT_EQ(call.option, 0);
    EXPECT_TRUE(call.name.IsEmpty());
    EXPECT_EQ(call.flags, 0);
    QORIDAKLightSet_var light = QORQuery<QORIDAKLightSet>(made.get());
  }
}

TEST_F(QOREDAKLightModelFactorySetTest, TheResultSetOfAPartTakesObjectsLikeAnyLightSet) {
  auto part = Part();
  ASSERT_EQ(MakeSet(part.get()), S_OK);
  QORBaseUnknown_var flatness;
  // The set made for the part is passed as the target here, in place of the fixture's own set that
  // the other calls fill.
  ASSERT_EQ(Create(IID_QORIDAKForm, IID_QORIDAKFlatness, {.tolerance = 0.5}, &flatness, made.get()), S_OK);
  auto light = QORQuery<QORIDAKLightSet>(made.get());
  const QORLightRawList* annotations = nullptr;
  ASSERT_EQ(light->GetDAKList(&annotations), S_OK);
  ASSERT_NE(annotations, nullptr);
  ASSERT_EQ(annotations->Count(), 1);
  EXPECT_TRUE(flatness->IsEqual(annotations->Item(0)));
  EXPECT_EQ(factory->UpdateResultSet(made.get()), S_OK);
  // The count is 1 after one explicit update, so making the flatness did not update the result set
  // by itself.
  EXPECT_EQ(dynamic_cast<QORDAKResultSet*>(made->GetImpl())->GetUpdateCount(), 1);
}

TEST_F(QOREDAKLightModelFactorySetTest, AnOwnerOfNoKnownKindFailsAndKeepsThePreviousContext) {
  auto handler = Handler();
  // A successful call comes first, so that there is a known context which the failing calls could
  // overwrite.
  ASSERT_EQ(MakeSet(handler.get()), S_OK);
  ASSERT_EQ(extension->GetContext(), Factory::ContextHandler);

  // The same owner as the accepted instance except for its document kind.
  auto inPartDocument = Instance("QORPart");
  // It has no document and is not linkable. It still answers the handler, yet must not be taken
  // for a handler owner.
  auto noDocument = QORMake<QORTestSetOwner>("ASMPRODUCT", QORTestSetOwner::Answers{.handler = true, .product = true});
  // It answers both handler and part but not the set owner interface, which shows that this
  // interface is required before the kind matters.
  auto notAnOwner = QORMake<QORTestSetOwner>("QORTestPartOwner",
                                             QORTestSetOwner::Answers{.owner = false, .handler = true, .part = true});
  auto ownerOnly = QORMake<QORTestSetOwner>("QORTestOwner", QORTestSetOwner::Answers{});
  struct Case {
    const char* name;
    QORBaseUnknown* owner;
  };
  for (const Case& c : {Case{"instance in a part document", inPartDocument.get()},
                        Case{"instance without document", noDocument.get()}, Case{"no set owner", notAnOwner.get()},
                        Case{"owner of no kind", ownerOnly.get()}, Case{"null owner", nullptr}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MakeSet(c.owner), E_FAIL);
    // A refused owner leaves the context of the last recognised one, so the context describes the
    // latest call only if that call recognised its owner.
    EXPECT_EQ(extension->GetContext(), Factory::ContextHandler);
  }
  // The owner is a good one here, so the missing out-pointer is the sole reason for the failure.
  EXPECT_EQ(factory->CreateDAKLightSet(handler.get(), nullptr), E_FAIL);
}

TEST_F(QOREDAKLightModelFactorySetTest, FailuresOnTheWayGiveEFailAndNoSet) {
  auto handler = Handler();
  // Recognising the owner comes before creating the set. When creation fails the context has
  // therefore already changed, unlike for an owner that is not recognised.
  container->FailOperation("CreateLightSet");
  EXPECT_EQ(MakeSet(handler.get()), E_FAIL);
  EXPECT_EQ(extension->GetContext(), Factory::ContextHandler) << "the owner was recognised";
  container->ClearFailures();

  auto withoutProduct = Part();
  // A part without product is still recognised as a part; the failure comes later, when there is
  // no product to make the set for.
  withoutProduct->partProduct = nullptr;
  EXPECT_EQ(MakeSet(withoutProduct.get()), E_FAIL);
  EXPECT_EQ(extension->GetContext(), Factory::ContextPart);

  auto part = Part();
  // Both steps of making a result set are failed in turn, each starting from cleared switches. The
  // last switch is cleared by TearDown.
  for (const char* operation : {"CreateInstance", "CreateResultSet"}) {
    SCOPED_TRACE(operation);
    QOREDAKServicesContainers::ClearFailures();
    QOREDAKServicesContainers::FailOperation(operation);
    EXPECT_EQ(MakeSet(part.get()), E_FAIL);
  }
}

// --- Text content and result sets ---------------------------------------------------------------

TEST_F(QOREDAKLightModelFactoryAdvancedTest, SetTextContentReachesTheAnnotationsTextContent) {
  QORBaseUnknown_var text;
  ASSERT_EQ(Create(IID_QORIDAKNonSemantic, IID_QORIDAKText, {}, &text), S_OK);
  const QORUnicodeString content("Break all sharp edges");
  EXPECT_EQ(factory->SetTextContent(text.get(), &content), S_OK);
  QORUnicodeString read;
  // The text is read back from the annotation through its own interface, so the check does not
  // depend on the factory that wrote it.
  ASSERT_EQ(QORQuery<QORIDAKTextContent>(text.get())->GetTextContent(read), S_OK);
  EXPECT_EQ(read, content);

  QORBaseUnknown_var view;
  ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {}, &view), S_OK);
  // The text is valid here, so the refusal comes from the object; the next two calls leave out one
  // argument each.
  EXPECT_EQ(factory->SetTextContent(view.get(), &content), E_FAIL) << "a view has no text content";
  EXPECT_EQ(factory->SetTextContent(nullptr, &content), E_FAIL);
  EXPECT_EQ(factory->SetTextContent(text.get(), nullptr), E_FAIL);
}

TEST_F(QOREDAKLightModelFactoryAdvancedTest, UpdateResultSetUpdatesResultSetsOnly) {
  QORTestLogCapture log;
  // S_OK here means that there was nothing to update. A caller cannot conclude from it that the
  // object was a result set.
  EXPECT_EQ(factory->UpdateResultSet(set.get()), S_OK) << "a light set is no result set: nothing to do";
  EXPECT_TRUE(log.Reports().empty());

  auto resultSet = QORMake<QORDAKResultSet>();
  EXPECT_EQ(factory->UpdateResultSet(resultSet.get()), S_OK);
  EXPECT_EQ(resultSet->GetUpdateCount(), 1);

  resultSet->FailOperation("UpdateResultSet");
  // The failure of the result set is not passed on as it is: the caller gets E_UNEXPECTED, and the
  // log receives a report.
  EXPECT_EQ(factory->UpdateResultSet(resultSet.get()), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));

  // Emptied so that the report expected next has to come from the null call and not from the
  // failed update above.
  log.Clear();
  EXPECT_EQ(factory->UpdateResultSet(nullptr), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
}

// --- Shared operations --------------------------------------------------------------------------

TEST_F(QOREDAKLightModelFactoryAdvancedTest, TheIndexOfAnObjectIsItsPositionInTheListOfItsKind) {
  // Three views and then one annotation are made, so that the position within a kind differs from
  // the position among all objects.
  std::vector<QORBaseUnknown_var> views(3);
  for (auto& view : views) ASSERT_EQ(Create(IID_QORIDAKView, IID_QORIDAKView, {}, &view), S_OK);
  QORBaseUnknown_var annotation;
  ASSERT_EQ(Create(IID_QORIDAKDimension, IID_QORIDAKLinearDimension, {}, &annotation), S_OK);
  // Positions count from 1, so the third view gives 3 and 0 is free to mean not found. The
  // annotation was made fourth but is the first of its kind, hence 1.
  EXPECT_EQ(Factory::GetLightObjectIndex(set, views[2].get()), 3);
  EXPECT_EQ(Factory::GetLightObjectIndex(set, QORQuery<QORIDAKView>(views[1].get()).get()), 2)
      << "whichever interface the object is seen through";
  EXPECT_EQ(Factory::GetLightObjectIndex(set, annotation.get()), 1);

  QORIDAKLightSet_var other;
  ASSERT_EQ(container->CreateLightSet(other.Out(), nullptr), S_OK);
  QORIDAKLightView_var stranger;
  // The stranger is a view and this set does have views, so the search runs to the end of a real
  // list without a match. That is an ordinary answer of 0, with no report.
  ASSERT_EQ(container->CreateLightView(stranger.Out(), other), S_OK);
  QORTestLogCapture log;
  EXPECT_EQ(Factory::GetLightObjectIndex(set, stranger.get()), 0) << "not in the set's list";
  EXPECT_TRUE(log.Reports().empty());
}

// An object that answers no interface at all, not even QORBaseUnknown.
class QORTestMute final : public QORBaseUnknown {
 public:
  // The output is still set to null, as callers may look at it after the refusal.
  HRESULT QueryInterface(const IID& /*iid*/, void** out) override {
    if (out) *out = nullptr;
    return E_NOINTERFACE;
  }

 private:
  ~QORTestMute() override = default;
};

TEST_F(QOREDAKLightModelFactoryAdvancedTest, TheIndexOfWhatCannotBeLookedUpIsZeroAndReported) {
  auto mute = QORMake<QORTestMute>();
  QORBaseUnknown_var capture;
  // A real capture, so that in the rows with a null set and with an empty set the object itself is
  // not the cause.
  ASSERT_EQ(Create(IID_QORIDAKNonSemantic, IID_QORIDAKCapture, {}, &capture), S_OK);
  QORIDAKLightSet_var empty;
  // No object was ever made in this set, so it has no capture list to search. This is reported,
  // whereas an object missing from an existing list is not.
  ASSERT_EQ(container->CreateLightSet(empty.Out(), nullptr), S_OK);
  struct Case {
    const char* name;
    QORIDAKLightSet* set;
    QORBaseUnknown* object;
    const char* report;
  };
  // The expected text differs by cause: an object that answers no interface is reported with "NULL
  // handler", the other three rows without it.
  for (const Case& c : {Case{"null set", nullptr, capture.get(), "ON POINTER :  [File"},
                        Case{"null object", set.get(), nullptr, "ON POINTER :  [File"},
                        Case{"no base interface", set.get(), mute.get(), "ON POINTER : NULL handler [File"},
                        Case{"set without a list of that kind", empty.get(), capture.get(), "ON POINTER :  [File"}}) {
    SCOPED_TRACE(c.name);
    QORTestLogCapture log;
    // All of these give the same 0 as an object that is simply not in the list, so only the log
    // tells the cases apart.
    EXPECT_EQ(Factory::GetLightObjectIndex(c.set, c.object), 0);
    EXPECT_TRUE(log.Reported(c.report)) << (log.Reports().empty() ? "nothing reported" : log.Reports().front());
  }
}

// The text has 32 lowercase digits in the order of the written identifier, without braces or
// dashes, and zeros are kept: 0A519AE4 gives 0a519ae4, and the bytes 00 04 give 0004.
TEST(QOREDAKLightModelFactoryAdvancedShared, IdentifiersAsHexadecimalTextAndCompared) {
  struct Case {
    IID iid;
    const char* text;
  };
  for (const Case& c :
       {Case{QORMakeIID("{83AC740F-1500-11D4-949B-0004AC96129F}"), "83ac740f150011d4949b0004ac96129f"},
        Case{QORMakeIID("{00000000-0000-0000-C000-000000000046}"), "0000000000000000c000000000000046"},
        Case{QORMakeIID("{0A519AE4-3E9F-11D3-A92B-006094B99C4B}"), "0a519ae43e9f11d3a92b006094b99c4b"}}) {
    // The text starts with other content to show that it is replaced and not appended to.
    QORUnicodeString text("left over");
    EXPECT_EQ(Factory::GUIDToHexaString(c.iid, text), S_OK);
    EXPECT_EQ(text.ConvertToUTF8(), c.text);
  }
  // Two copies at different addresses, so that they can be found equal by content only.
  const IID a = IID_QORIDAKFlatness;
  const IID b = IID_QORIDAKFlatness;
  IID nearly = b;
  // Flipping the lowest bit of the last byte makes the smallest difference at the very end, which
  // a comparison that stops early would miss.
  nearly.Data4[7] ^= 1;
  EXPECT_TRUE(Factory::IsSameGUID(&a, &b));
  EXPECT_FALSE(Factory::IsSameGUID(&a, &nearly));
  EXPECT_FALSE(Factory::IsSameGUID(&a, nullptr));
  // Two null pointers are not the same identifier, although the pointers themselves are equal.
  EXPECT_FALSE(Factory::IsSameGUID(nullptr, nullptr));
}

// --- New UUIds ----------------------------------------------------------------------------------

struct UUIdCase {
  // Used as the test name suffix, like the names of the kind rows.
  const char* name;
  std::vector<const char*> annotations;  // UUIds of the annotations already in the set
  std::vector<const char*> views;        // and of its views
  const char* expected;
};

class QOREDAKLightModelFactoryUUIds : public QOREDAKLightModelFactoryAdvancedTest,
                                      public testing::WithParamInterface<UUIdCase> {};

TEST_P(QOREDAKLightModelFactoryUUIds, AreOneMoreThanTheLargestNumberInTheSet) {
  const UUIdCase& c = GetParam();
  // An ASSERT needs a function that returns nothing, which this lambda is. A failure inside leaves
  // the lambda and is recorded, but the test body goes on.
  auto add = [this](QORBaseUnknown* object, const char* uuid) {
    ASSERT_EQ(QORQuery<QORIDAKLightObject>(object)->SetUUId(QORUnicodeString(uuid)), S_OK);
  };
  for (const char* uuid : c.annotations) {
    QORIDAKLightModel_var annotation;
    // The objects are made by the container and not by the factory, which would number them
    // itself; the UUIds under test are then written by hand.
    ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
    add(annotation.get(), uuid);
  }
  for (const char* uuid : c.views) {
    QORIDAKLightView_var view;
    ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
    add(view.get(), uuid);
  }
  QORUnicodeString uuid;
  // Asking for a number does not reserve it: the object made below gets the same one, because
  // nothing in the set carries it yet.
  ASSERT_EQ(Factory::GetNewUUId(set, uuid), S_OK);
  EXPECT_EQ(uuid.ConvertToUTF8(), c.expected);

  // And the object made next carries it.
  QORBaseUnknown_var made;
  ASSERT_EQ(Create(IID_QORIDAKDimension, IID_QORIDAKLinearDimension, {}, &made), S_OK);
  QORUnicodeString carried;
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(made.get())->GetUUId(carried), S_OK);
  EXPECT_EQ(carried.ConvertToUTF8(), c.expected);
}

// The largest number counts, not the last: 9, 4, 12, 7 gives 13, and annotation 2 with view 5
// gives 6. Text that is not wholly a positive int is skipped, so "12abc" is not read as 12 and
// 2147483648, one above the largest int, leaves 8 to give 9. With 2147483647 present one more
// would overflow, so the lowest free number is taken: 1, 2 and 4 are used, which gives 3.
INSTANTIATE_TEST_SUITE_P(
    Sets, QOREDAKLightModelFactoryUUIds,
    testing::Values(UUIdCase{"Empty", {}, {}, "1"}, UUIdCase{"Counting", {"1", "2"}, {}, "3"},
                    UUIdCase{"OutOfOrder", {"9", "4", "12", "7"}, {}, "13"},
                    UUIdCase{"OtherKindsCount", {"2"}, {"5"}, "6"},
                    UUIdCase{"NotNumbersAreSkipped", {"abc", "12abc", "", "3.5", "AQIDBA=="}, {}, "1"},
                    UUIdCase{"BlanksAroundANumber", {" 41 "}, {}, "42"},
                    UUIdCase{"NegativeAndZeroAreSkipped", {"-5", "0", "2"}, {}, "3"},
                    UUIdCase{"BeyondIntIsSkipped", {"2147483648", "99999999999999999999", "8"}, {}, "9"},
                    UUIdCase{"LargestIntTakesTheFirstGap", {"2147483647", "1", "2", "4"}, {}, "3"}),
    [](const testing::TestParamInfo<UUIdCase>& p) { return std::string(p.param.name); });

TEST_F(QOREDAKLightModelFactoryAdvancedTest, ObjectsMadeOneAfterTheOtherGetDistinctUUIds) {
  std::vector<std::string> uuids;
  for (int i = 0; i < 3; ++i) {
    QORBaseUnknown_var made;
    // The middle object is a view, so the numbering is seen to run across kinds. Counting per kind
    // would give 1, 1, 2 instead of 1, 2, 3.
    const IID& family = i == 1 ? IID_QORIDAKView : IID_QORIDAKForm;
    const IID& type = i == 1 ? IID_QORIDAKView : IID_QORIDAKFlatness;
    ASSERT_EQ(Create(family, type, {}, &made), S_OK);
    QORUnicodeString uuid;
    ASSERT_EQ(QORQuery<QORIDAKLightObject>(made.get())->GetUUId(uuid), S_OK);
    uuids.push_back(uuid.ConvertToUTF8());
  }
  EXPECT_EQ(uuids, (std::vector<std::string>{"1", "2", "3"}));
  QORUnicodeString untouched("kept");
  // Without a set the call fails and leaves the caller's text as it was, unlike a successful call,
  // which replaces it.
  EXPECT_EQ(Factory::GetNewUUId(nullptr, untouched), E_FAIL);
  EXPECT_EQ(untouched.ConvertToUTF8(), "kept");
}

}  // namespace
