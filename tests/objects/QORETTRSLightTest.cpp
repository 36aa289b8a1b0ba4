// Light TTRS answering QORITTRS (their components are new light RGE, one per geometry path; their
// paths are handed out as copies) and light RGE answering QORIRGE (the geometry of the part that
// the last identifier of their first path names).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "QORTestPartDocument.h"
#include "annotations/QORIRGE.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightRGE.h"
#include "ttrs/QORITTRS.h"

namespace {

// The ids of a path.
std::vector<int> Ids(const QORRawCollint* path) {
  // A null path gives an empty vector, so a missing path and an empty one compare as equal here.
  return path ? std::vector<int>(path->begin(), path->end()) : std::vector<int>{};
}

// The paths an RGE holds.
std::vector<std::vector<int>> PathsOf(QORBaseUnknown* rge) {
  // An object that is no light RGE, or whose paths cannot be read, gives an empty result instead
  // of a test failure; the comparison with the expected paths then fails in the calling test.
  std::vector<std::vector<int>> paths;
  auto element = QORQuery<QORIDAKLightRGE>(rge);
  QORRawCollPV held;
  if (!element || FAILED(element->GetGeomPathId(held))) return paths;
  // The kernel lists count from 1, so the loop includes Size(). The paths are only read, not
  // deleted.
  for (int i = 1; i <= held.Size(); ++i) paths.push_back(Ids(static_cast<const QORRawCollint*>(held[i])));
  return paths;
}

// Builds the chain the geometry lookup walks: the TTRS sits in the light set, the set stands for
// the product, and the product leads to the part document. Tests break or replace one link of it.
class QORETTRSLightTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    // The base class supplies the set and the container used below, so its SetUp runs first.
    QORTestLightObjectsFixture::SetUp();
    document = QORMake<QORTestPartDocument>();
    product = QORMake<QORTestDocumentProduct>(document.get());
    ASSERT_EQ(set->SetProduct(product.get()), S_OK);
    ASSERT_EQ(container->CreateLightTTRS(ttrs.Out(), set), S_OK);
  }

  // Adds one path to the given TTRS, or to the fixture's own when none is given. Empty ids still
  // add a path, an empty one, which is not the same as having no path. The ASSERT ends only this
  // helper, so the calling test runs on after a failure.
  void AddPath(std::vector<int> ids, QORIDAKLightTTRS* to = nullptr) {
    auto path = std::make_unique<QORRawCollint>();
    for (int id : ids) path->Append(id);
    // The move hands the path over to the TTRS; nothing here may use or delete it afterwards.
    ASSERT_EQ((to ? to : ttrs.get())->AddGeomPathId(std::move(path)), S_OK);
  }
  QORITTRS_var TTRS(QORBaseUnknown* object = nullptr) {
    // EXPECT is used because the ASSERT macros cannot stand in a function that returns a value.
    auto answered = QORQuery<QORITTRS>(object ? object : ttrs.get());
    EXPECT_TRUE(answered);
    return answered;
  }
  // The RGE of the TTRS's first path.
  QORIRGE_var FirstRGE() {
    // GetComponents makes new RGE on each call, so a test that alters an RGE must keep the handle
    // it got and not call this again. A TTRS without paths gives null.
    QORListValQORBaseUnknown_var components;
    EXPECT_EQ(TTRS()->GetComponents(components), S_OK);
    if (components.Size() < 1) return nullptr;
    return QORQuery<QORIRGE>(components[1].get());
  }

  QORTestPartDocument_var document;
  QORVar<QORTestDocumentProduct> product;
  QORIDAKLightTTRS_var ttrs;
};

TEST_F(QORETTRSLightTest, EachPathBecomesANewRGEInPathOrderOnTheTTRSsSet) {
  AddPath({12, 5, 7});
  AddPath({3});
  AddPath({8, 8});
  QORListValQORBaseUnknown_var components;
  // This takes position 1, so the three new RGE land at positions 2 to 4.
  components.Append(QORBaseUnknown_var(set.get()));  // what the caller held stays in front
  ASSERT_EQ(TTRS()->GetComponents(components), S_OK);
  ASSERT_EQ(components.Size(), 4);
  // Position i matches expected[i - 2]: position 2 holds {12, 5, 7} and position 4 holds {8, 8},
  // whose repeated identifier must survive.
  const std::vector<std::vector<int>> expected[] = {{{12, 5, 7}}, {{3}}, {{8, 8}}};
  for (int i = 2; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(QORQuery<QORIRGE>(components[i].get()));
    EXPECT_EQ(PathsOf(components[i].get()), expected[i - 2]);
    auto light = QORQuery<QORIDAKLightObject>(components[i].get());
    QORIDAKLightSet_var owner;
    ASSERT_EQ(light->GetLightSet(owner.Out()), S_OK);
    EXPECT_TRUE(owner->IsEqual(set.get()));
  }
  // The RGE hold copies: the TTRS's paths are its own still.
  QORRawCollPV kernel;
  ASSERT_EQ(ttrs->GetGeomPathId(kernel), S_OK);
  QORRawCollPV rgePaths;
  ASSERT_EQ(QORQuery<QORIDAKLightRGE>(components[2].get())->GetGeomPathId(rgePaths), S_OK);
  // This compares addresses, not contents: components[2] was made from the TTRS's first path, and
  // its ids were already found equal above.
  EXPECT_NE(kernel[1], rgePaths[1]);

  // Each call makes new ones.
  QORListValQORBaseUnknown_var again;
  ASSERT_EQ(TTRS()->GetComponents(again), S_OK);
  ASSERT_EQ(again.Size(), 3);
  // Both RGE stand for {12, 5, 7}, at position 1 here and 2 in the earlier list, yet they are
  // different objects.
  EXPECT_FALSE(again[1]->IsEqual(components[2].get()));
}

TEST_F(QORETTRSLightTest, ATTRSWithoutPathsOrThatCannotBeReadHasNoComponents) {
  QORListValQORBaseUnknown_var components;
  EXPECT_EQ(TTRS()->GetComponents(components), S_OK);
  EXPECT_EQ(components.Size(), 0);
  AddPath({1});
  // The TTRS now has a path, so the empty result below comes from the failed read alone.
  // GetComponents still answers S_OK, unlike GetGeomPathIds, which passes such a failure on as
  // E_FAIL.
  QORTestFail(ttrs.get(), "GetGeomPathId");
  EXPECT_EQ(TTRS()->GetComponents(components), S_OK);
  EXPECT_EQ(components.Size(), 0);
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightTTRS");
  EXPECT_EQ(TTRS(hollow.get())->GetComponents(components), S_OK);
  EXPECT_EQ(components.Size(), 0);
}

TEST_F(QORETTRSLightTest, TheRGEOfATTRSWithoutSetHaveNoSet) {
  // Made directly and not through the container, so it belongs to no set. Its RGE is still made,
  // but has no way to a product and so finds no geometry.
  auto alone = QORMake<QORDAKLightTTRS>();
  AddPath({4}, alone.get());
  QORListValQORBaseUnknown_var components;
  ASSERT_EQ(TTRS(alone.get())->GetComponents(components), S_OK);
  ASSERT_EQ(components.Size(), 1);
  QORIDAKLightSet_var owner;
  EXPECT_TRUE(FAILED(QORQuery<QORIDAKLightObject>(components[1].get())->GetLightSet(owner.Out())));
  QORBaseUnknown_var geometry;
  EXPECT_EQ(QORQuery<QORIRGE>(components[1].get())->GetReferencedGeometry(geometry), E_FAIL);
}

TEST_F(QORETTRSLightTest, ThePathsHandedOutAreCopiesForTheCaller) {
  AddPath({12, 5, 7});
  AddPath({3});
  QORRawCollPV paths;
  ASSERT_EQ(TTRS()->GetGeomPathIds(paths), S_OK);
  ASSERT_EQ(paths.Size(), 2);
  QORRawCollPV kernel;
  ASSERT_EQ(ttrs->GetGeomPathId(kernel), S_OK);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NE(paths[i], kernel[i]);
    EXPECT_EQ(Ids(static_cast<QORRawCollint*>(paths[i])), Ids(static_cast<QORRawCollint*>(kernel[i])));
    // The caller owns the copies and must delete each one, cast back to its real type so that the
    // right destructor runs.
    delete static_cast<QORRawCollint*>(paths[i]);
  }
  // Deleting the copies leaves the TTRS's paths intact.
  QORRawCollPV after;
  // A second call gives a fresh pair of copies, which need their own deletes below.
  ASSERT_EQ(TTRS()->GetGeomPathIds(after), S_OK);
  ASSERT_EQ(after.Size(), 2);
  EXPECT_EQ(Ids(static_cast<QORRawCollint*>(after[1])), (std::vector<int>{12, 5, 7}));
  for (int i = 1; i <= 2; ++i) delete static_cast<QORRawCollint*>(after[i]);

  QORTestFail(ttrs.get(), "GetGeomPathId");
  QORRawCollPV none;
  EXPECT_EQ(TTRS()->GetGeomPathIds(none), E_FAIL);
  EXPECT_EQ(none.Size(), 0);
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightTTRS");
  EXPECT_EQ(TTRS(hollow.get())->GetGeomPathIds(none), E_FAIL);
}

TEST_F(QORETTRSLightTest, TheOtherTTRSOperationsGiveTheirFixedAnswers) {
  // The 9 is a marker: finding it unchanged shows that the unimplemented call leaves the output
  // alone.
  int ttrsClass = 9;
  EXPECT_EQ(TTRS()->GetTTRSClass(&ttrsClass), E_NOTIMPL);
  EXPECT_EQ(ttrsClass, 9);
  EXPECT_EQ(TTRS()->IsComposedOfTTRS(), 0);
  EXPECT_EQ(TTRS()->Operation14(), E_NOTIMPL);
  EXPECT_EQ(TTRS()->Operation15(), S_OK);
  EXPECT_EQ(TTRS()->Operation16(), S_OK);
  EXPECT_EQ(TTRS()->Operation17(), S_OK);
  EXPECT_EQ(TTRS()->Operation18(), E_NOTIMPL);
  // Without a path FirstRGE would return null.
  AddPath({1});
  auto rge = FirstRGE();
  ASSERT_TRUE(rge);
  EXPECT_EQ(rge->Operation1(), E_NOTIMPL);
  EXPECT_EQ(rge->Operation6(), E_NOTIMPL);
}

// --- Referenced geometry ------------------------------------------------------------------------------

struct GeometryCase {
  // Becomes part of the test's name, so it must be unique among the cases and hold only letters
  // and digits.
  const char* name;
  std::vector<std::vector<int>> paths;
  bool preset;  // the caller's handle holds an object before the call
  HRESULT result;
  const char* found;  // name of the object the handle holds after, "" for none
};

class QORETTRSLightGeometry : public QORETTRSLightTest, public testing::WithParamInterface<GeometryCase> {};

TEST_P(QORETTRSLightGeometry, IsTheObjectTaggedWithTheLastIdentifierOfTheFirstPath) {
  const GeometryCase& c = GetParam();
  for (const char* name : {"Face.7", "Edge.3", "Face.5"}) {
    auto object = QORMake<QORTestLightItem<QORLightListKind::None>>();
    ASSERT_EQ(object->SetName(QORUnicodeString(name)), S_OK);
    // The tag is the digit at index 5 of the name: "Face.7" gives '7' - '0' = 7. A new name needs
    // four letters, a dot and one digit to fit.
    document->container->geometry->AddObject(static_cast<unsigned int>(name[5] - '0'), object.get());
  }
  for (const auto& path : c.paths) AddPath(path);
  // An RGE made for a path-less TTRS has no path at all: make one by hand then.
  QORIRGE_var rge = FirstRGE();
  QORVar<QORDAKLightRGE> bare;
  if (!rge) {
    bare = QORMake<QORDAKLightRGE>();
    // The hand-made RGE gets the same set, so only its missing path can cause the failure.
    ASSERT_EQ(bare->SetLightSet(set), S_OK);
    rge = QORQuery<QORIRGE>(bare.get());
  }
  ASSERT_TRUE(rge);
  QORBaseUnknown_var geometry;
  auto before = QORMake<QORTestLightItem<QORLightListKind::None>>();
  ASSERT_EQ(before->SetName(QORUnicodeString("Before")), S_OK);
  // The result depends on what the handle holds afterwards: with unknown tag 9 and "Before" held
  // the call gives S_OK and keeps it, while an unknown tag with an empty handle gives E_FAIL.
  if (c.preset) geometry = before.get();
  QORTestLogCapture log;
  EXPECT_EQ(rge->GetReferencedGeometry(geometry), c.result);
  EXPECT_EQ(QORTestNameOf(geometry.get()), c.found);
  EXPECT_TRUE(log.Reports().empty());
  // The lookup is checked only where the first path has an identifier to look up. The emptiness
  // test comes first because front() on an empty vector is undefined.
  if (!c.paths.empty() && !c.paths.front().empty()) {
    EXPECT_EQ(document->container->geometry->GetLastFlag(), 1);
    EXPECT_EQ(document->askedContainer, "QORIPrtContainer");
  }
}

// In the first case {12, 5, 7} ends in 7 and gives "Face.7"; {3} is ignored. EmptyFirstPath shows
// there is no fallback to the second path, although tag 3 exists.
INSTANTIATE_TEST_SUITE_P(Paths, QORETTRSLightGeometry,
                         testing::Values(GeometryCase{"LastIdOfFirstPath", {{12, 5, 7}, {3}}, false, S_OK, "Face.7"},
                                         GeometryCase{"OneIdPath", {{3}, {12, 5, 7}}, false, S_OK, "Edge.3"},
                                         GeometryCase{"EmptyFirstPath", {{}, {3}}, false, E_FAIL, ""},
                                         GeometryCase{"NoPath", {}, false, E_FAIL, ""},
                                         GeometryCase{"UnknownTag", {{12, 5, 9}}, false, E_FAIL, ""},
                                         GeometryCase{"UnknownTagKeepsWhatWasHeld", {{9}}, true, S_OK, "Before"},
                                         GeometryCase{"FoundReplacesWhatWasHeld", {{5}}, true, S_OK, "Face.5"}),
                         [](const testing::TestParamInfo<GeometryCase>& param) {
                           return std::string(param.param.name);
                         });

// Breaks one link at a time on the same RGE. The handle must stay empty throughout, since an
// object already held would turn E_FAIL into S_OK.
TEST_F(QORETTRSLightTest, AMissingLinkToTheGeometryFindsNothing) {
  auto face = QORMake<QORTestLightItem<QORLightListKind::None>>();
  document->container->geometry->AddObject(7, face.get());
  AddPath({7});
  auto rge = FirstRGE();
  ASSERT_TRUE(rge);
  QORTestLogCapture log;
  QORBaseUnknown_var geometry;

  // The set stands for no product.
  ASSERT_EQ(set->SetProduct(nullptr), S_OK);
  EXPECT_EQ(rge->GetReferencedGeometry(geometry), E_FAIL);
  // The document has no part container.
  auto plain = QORMake<QORDocument>("QORPart");
  auto plainProduct = QORMake<QORTestDocumentProduct>(plain.get());
  ASSERT_EQ(set->SetProduct(plainProduct.get()), S_OK);
  EXPECT_EQ(rge->GetReferencedGeometry(geometry), E_FAIL);
  // The RGE's paths cannot be read.
  ASSERT_EQ(set->SetProduct(product.get()), S_OK);
  // The product is put back first, so the unreadable paths are the only broken link.
  QORTestFail(rge.get(), "GetGeomPathId");
  EXPECT_EQ(rge->GetReferencedGeometry(geometry), E_FAIL);
  EXPECT_FALSE(geometry);
  EXPECT_TRUE(log.Reports().empty());
  // With the failure cleared the same RGE finds the face, which shows that the set-up was sound
  // and each break alone caused its E_FAIL.
  QORLightFailureSwitch::Of(rge.get())->ClearFailures();
  EXPECT_EQ(rge->GetReferencedGeometry(geometry), S_OK);
  EXPECT_TRUE(geometry->IsEqual(face.get()));
}

TEST_F(QORETTRSLightTest, AProductWithoutDocumentIsReported) {
  AddPath({7});
  auto rge = FirstRGE();
  ASSERT_TRUE(rge);
  auto orphan = QORMake<QORTestDocumentProduct>(nullptr);
  // The product is swapped after the RGE was made, and the call still meets the new one. Unlike a
  // set without product, which fails silently with E_FAIL, this gives E_UNEXPECTED and a log
  // report.
  ASSERT_EQ(set->SetProduct(orphan.get()), S_OK);
  QORTestLogCapture log;
  QORBaseUnknown_var geometry;
  EXPECT_EQ(rge->GetReferencedGeometry(geometry), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
}

}  // namespace
