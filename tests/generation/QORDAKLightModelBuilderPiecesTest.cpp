// Extraction of single pieces of the attribute string, and of geometry paths through the outside
// service components.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightModelBuilder.h"
#include "QORTestExtraction.h"
#include "annotations/QORIRGE.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullPartInstance.h"
#include "visualization/QORIBuildPath.h"

namespace {

using Member = HRESULT (QORDAKLightModelBuilder::*)(QORBaseUnknown*, QORUnicodeString&);

// One row of the piece table. The interfaces in answered are switched on for a new annotation,
// setup then stores values or makes a read fail, and expected is compared with the whole text, so
// it also shows whether the "X" survived.
struct PieceCase {
  const char* name;
  Member member;
  std::vector<IID> answered;
  std::function<void(QORFullAnnotation&)> setup;
  const char* expected;  // the text after the member, which started as "X"
};

// Annotations come from the set as raw pointers, and the tests never release them. One builder
// serves all rows of a table, so no piece may depend on what an earlier call left in it.
class QORBuilderPiecesTest : public QORExtractionTest {
 protected:
  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORDAKLightModelBuilder builder;
};

// Setup for rows that store no value. It mostly goes with an empty answered list, but also with an
// annotation that answers the attribute interface and has no such key.
const auto kNothing = [](QORFullAnnotation&) {};

// Every piece writes its slot, also for an object that does not answer it: the reader takes the
// tokens by their position.
TEST_F(QORBuilderPiecesTest, EachPieceAppendsWhatItReadsAndOnlyTheThreadSpecificationReplaces) {
  using B = QORDAKLightModelBuilder;
  // A piece appends its separator, "^" or "@#", and then the value. A missing interface or a
  // failed read gives 0 in the same number of slots, so later tokens keep their positions. A value
  // the piece does not accept, such as thread specification 5 or individual control 3, also
  // becomes 0. The thread specification has no separator and drops the "X", so 2 gives "2" and not
  // "X2".
  const std::vector<PieceCase> cases = {
      {"thread 2",
       &B::ExtractThreadGeomSpec,
       {IID_QORIDAKThreadGeometrySpecification},
       [](QORFullAnnotation& a) { a.SetThreadGeometrySpecification(2); },
       "2"},
      {"thread 5 is none",
       &B::ExtractThreadGeomSpec,
       {IID_QORIDAKThreadGeometrySpecification},
       [](QORFullAnnotation& a) { a.SetThreadGeometrySpecification(5); },
       "0"},
      {"thread missing", &B::ExtractThreadGeomSpec, {}, kNothing, "0"},
      {"thread read fails",
       &B::ExtractThreadGeomSpec,
       {IID_QORIDAKThreadGeometrySpecification},
       [](QORFullAnnotation& a) {
         a.SetThreadGeometrySpecification(3);
         // The value 3 is stored before the read is made to fail, so the expected "0" shows that
         // the default is written and not the stored number.
         a.FailOperation("GetThreadGeometrySpecification");
       },
       "0"},
      {"reciprocity",
       &B::ExtractReciprocity,
       {IID_QORIDAKReciprocity},
       [](QORFullAnnotation& a) { a.SetReciprocity(1); },
       "X^1"},
      {"reciprocity missing", &B::ExtractReciprocity, {}, kNothing, "X^0"},
      {"reciprocity read fails",
       &B::ExtractReciprocity,
       {IID_QORIDAKReciprocity},
       [](QORFullAnnotation& a) {
         a.SetReciprocity(1);
         a.FailOperation("GetReciprocity");
       },
       "X^0"},
      {"statistical",
       &B::ExtractStatisticalTolerancing,
       {IID_QORIDAKStatisticalTolerancing},
       [](QORFullAnnotation& a) { a.SetStatisticalTolerancing(1); },
       "X^1"},
      {"statistical missing", &B::ExtractStatisticalTolerancing, {}, kNothing, "X^0"},
      {"any cross section",
       &B::ExtractAnyCrossSection,
       {IID_QORIDAKToleranceZone},
       [](QORFullAnnotation& a) { a.SetAnyCrossSection(1); },
       "X^1"},
      {"any cross section missing", &B::ExtractAnyCrossSection, {}, kNothing, "X^0"},
      {"individual control 2",
       &B::ExtractIndividualControl,
       {IID_QORIDAKIndividualElementControl},
       [](QORFullAnnotation& a) { a.SetIndividualElementControl(2); },
       "X^2"},
      {"individual control 3 is none",
       &B::ExtractIndividualControl,
       {IID_QORIDAKIndividualElementControl},
       [](QORFullAnnotation& a) { a.SetIndividualElementControl(3); },
       "X^0"},
      {"individual control missing", &B::ExtractIndividualControl, {}, kNothing, "X^0"},
      {"datum type",
       &B::ExtractDatumType,
       {IID_QORIKOVDatumSimple},
       [](QORFullAnnotation& a) { a.SetDatumType(4); },
       "X^4"},
      {"datum type missing", &B::ExtractDatumType, {}, kNothing, "X^0"},
      {"controlled radius",
       &B::ExtractControledRadius,
       {IID_QORISpecAttrAccess},
       [](QORFullAnnotation& a) { a.SetBooleanAttribute("ControlRadius", true); },
       "X^1"},
      {"controlled radius without a value",
       &B::ExtractControledRadius,
       {IID_QORISpecAttrAccess},
       [](QORFullAnnotation& a) { a.SetBooleanAttribute("ControlRadius", std::nullopt); },
       "X^0"},
      {"controlled radius without the key", &B::ExtractControledRadius, {IID_QORISpecAttrAccess}, kNothing, "X^0"},
      {"no specification attributes", &B::ExtractControledRadius, {}, kNothing, "X^0"},
      {"material condition",
       &B::ExtractMaterialCondition,
       {IID_QORIDAKMaterialCondition},
       [](QORFullAnnotation& a) { a.SetMaterialCondition(3); },
       "X@#3"},
      {"material condition missing", &B::ExtractMaterialCondition, {}, kNothing, "X@#0"},
      {"composite",
       &B::ExtractCompositeTolerance,
       {IID_QORIDAKCompositeTolerance},
       [](QORFullAnnotation& a) { a.SetComposite(0.25, 2); },
       "X@#0.25@#2"},
      {"composite value read fails",
       &B::ExtractCompositeTolerance,
       {IID_QORIDAKCompositeTolerance},
       [](QORFullAnnotation& a) {
         a.SetComposite(0.25, 2);
         // The two values are read separately. The failed one becomes 0 while the second is still
         // written, which gives "X@#0@#2".
         a.FailOperation("GetCompositeValue");
       },
       "X@#0@#2"},
      {"composite missing", &B::ExtractCompositeTolerance, {}, kNothing, "X@#0@#0"},
      {"projected zone",
       &B::ExtractProjectedToleranceZone,
       {IID_QORIDAKProjectedToleranceZone},
       [](QORFullAnnotation& a) {
         // Seven slots: the first triple, the second triple, then the single length. The numbers
         // all differ, so a swapped coordinate would show in the text.
         a.SetProjectedZone({1, 2, 3}, {4, 5, 6}, 7.5);
       },
       "X@#1@#2@#3@#4@#5@#6@#7.5"},
      {"projected zone missing", &B::ExtractProjectedToleranceZone, {}, kNothing, "X@#0@#0@#0@#0@#0@#0@#0"},
      {"shifted profile",
       &B::ExtractShiftedProfileTolerance,
       {IID_QORIDAKShiftedProfileTolerance},
       [](QORFullAnnotation& a) {
         // Ten slots: the value, then three vectors of three components each. Each vector has its
         // nonzero component in a different place, so exchanged vectors would change the text.
         a.SetShiftedProfile(0.1, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
       },
       "X@#0.1@#1@#0@#0@#0@#1@#0@#0@#0@#-1"},
      {"shifted profile whose vectors B and C cannot be read",
       &B::ExtractShiftedProfileTolerance,
       {IID_QORIDAKShiftedProfileTolerance},
       [](QORFullAnnotation& a) {
         a.SetShiftedProfile(0.1, {1, 2, 3}, {4, 5, 6}, {7, 8, 9});
         // Vectors B and C come from one read, so its failure zeroes six slots together. The value
         // 0.1 and the first vector 1, 2, 3 are read apart from it and stay.
         a.FailOperation("GetShiftVectorsBC");
       },
       "X@#0.1@#1@#2@#3@#0@#0@#0@#0@#0@#0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new annotation for each row keeps answered interfaces, stored values and failing
    // operations from reaching the next row.
    QORFullAnnotation* annotation = set->CreateAnnotation();
    for (const IID& iid : c.answered) annotation->Answer(iid);
    c.setup(*annotation);
    QORUnicodeString text(u"X");
    // S_OK is expected for the rows with a missing interface or a failed read as well. The caller
    // can tell those only by the 0 in the text.
    EXPECT_EQ((builder.*c.member)(annotation, text), S_OK);
    EXPECT_EQ(text.ConvertToUTF8(), c.expected);
  }
}

TEST_F(QORBuilderPiecesTest, EveryPieceRefusesANullObjectAndLeavesTheText) {
  using B = QORDAKLightModelBuilder;
  // The same eleven members as in the table above. A new piece belongs in both places, as this
  // list is not derived from the table.
  const Member members[] = {&B::ExtractThreadGeomSpec,         &B::ExtractReciprocity,
                            &B::ExtractStatisticalTolerancing, &B::ExtractAnyCrossSection,
                            &B::ExtractIndividualControl,      &B::ExtractDatumType,
                            &B::ExtractControledRadius,        &B::ExtractMaterialCondition,
                            &B::ExtractCompositeTolerance,     &B::ExtractProjectedToleranceZone,
                            &B::ExtractShiftedProfileTolerance};
  for (Member member : members) {
    QORUnicodeString text(u"X");
    EXPECT_EQ((builder.*member)(nullptr, text), E_INVALIDARG);
    // This holds for the thread specification too, which otherwise replaces the text: the null
    // check has to come before the text is touched.
    EXPECT_EQ(text, QORUnicodeString(u"X"));
  }
}

// --- Geometry paths --------------------------------------------------------------------------

class QORBuilderGeomPathTest : public QORExtractionTest {
 protected:
  // Gives the path from the top level down to the given one. The pointer received through the out
  // parameter goes straight to Adopt, so callers hold a handle and have nothing to release.
  QORPathElement_var PathOf(QORFullPartInstance* level) {
    QORPathElement* path = nullptr;
    EXPECT_EQ(level->ExtractPathElement(nullptr, &path), S_OK);
    return QORPathElement_var::Adopt(path);
  }

  // A chain of three levels with the geometry ids 3, 7 and 12, each level taking its parent as a
  // raw pointer. Members are initialised in the order of their declaration, so root must stay
  // before instance and instance before body.
  QORFullPartInstance_var root = QORMake<QORFullPartInstance>(3);
  QORFullPartInstance_var instance = QORMake<QORFullPartInstance>(7, root.get());
  QORFullPartInstance_var body = QORMake<QORFullPartInstance>(12, instance.get());
  QORDAKLightModelBuilder builder;
};

// A bare object that answers QORIRGE. It serves as a path element the services do not know, and as
// the object argument of the overload that fills a list of paths.
class QORTestRGE final : public QORIRGE {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestRGE, QORIRGE>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }

 private:
  // With a private destructor the object can live neither on the stack nor under a plain delete by
  // others. It ends through its reference count.
  ~QORTestRGE() override = default;
};

TEST_F(QORBuilderGeomPathTest, PathIdIsTheGeometryIdOfEachLevelFromTheTop) {
  const auto path = PathOf(body);
  // The 99 already in the list must come out first, which shows that the ids are added behind
  // existing content.
  QORRawCollint ids{99};
  EXPECT_EQ(builder.ExtractGeomPathId(path.get(), ids), S_OK);
  EXPECT_EQ(QORTestInts(ids), (std::vector<int>{99, 3, 7, 12})) << "appended";

  // A path through an element the services do not know gives nothing at all.
  const auto foreign = QORMake<QORPathElement>();
  foreign->AddChildElement(static_cast<QORIProduct*>(root.get()));
  // The first element, root, would give the id 3 by itself. The list must still stay empty, so ids
  // may be added only once the whole path is known to be readable.
  foreign->AddChildElement(QORMake<QORTestRGE>().get());
  ids.RemoveAll();
  EXPECT_EQ(builder.ExtractGeomPathId(foreign, ids), E_FAIL);
  EXPECT_TRUE(ids.IsEmpty());

  EXPECT_EQ(builder.ExtractGeomPathId(nullptr, ids), E_FAIL);
  // The path was made beforehand, so what fails here is the extraction and not the making of the
  // path. It comes last because later extractions in this test would fail as well.
  QORRegisterFullModelExtractionComponents(false);
  EXPECT_EQ(builder.ExtractGeomPathId(path.get(), ids), E_FAIL) << "no service component";
  EXPECT_TRUE(ids.IsEmpty());
}

TEST_F(QORBuilderGeomPathTest, RGEPathsAreNewListsForTheCaller) {
  const auto path = PathOf(instance);
  auto rge = QORMake<QORTestRGE>();
  QORRawCollPV paths;
  EXPECT_EQ(builder.ExtractGeomPathId(rge, path.get(), &paths), S_OK);
  ASSERT_EQ(paths.Size(), 1);
  // The collection counts from 1, so paths[1] is its single entry. It holds untyped pointers and
  // cannot free what they point to, so the caller casts the entry back and deletes it, here
  // through the unique_ptr.
  std::unique_ptr<QORRawCollint> first(static_cast<QORRawCollint*>(paths[1]));
  EXPECT_EQ(QORTestInts(*first), (std::vector<int>{3, 7}));

  EXPECT_EQ(builder.ExtractGeomPathId(nullptr, path.get(), &paths), E_FAIL);
  EXPECT_EQ(builder.ExtractGeomPathId(rge, nullptr, &paths), E_FAIL);
  EXPECT_EQ(builder.ExtractGeomPathId(rge, path.get(), nullptr), E_FAIL);
  QORRegisterFullModelExtractionComponents(false);
  EXPECT_EQ(builder.ExtractGeomPathId(rge, path.get(), &paths), E_FAIL);
  // None of the four failing calls added an entry, so a caller has no half-made list to free after
  // an error.
  EXPECT_EQ(paths.Size(), 1);
}

}  // namespace
