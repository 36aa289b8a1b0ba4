// Light constructed geometries answering the geometry interfaces of a full constructed geometry:
// the TTRS of their two position lists resolved in their set, their set, and the status, type and
// kind that answer E_FAIL whatever they write; and the service component they hold while they live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORTestLightObjects.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIDAKSemanticValidity.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIKOVGeometry.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORDAKLightCG.h"
#include "ttrs/QORITTRSList.h"

namespace {

// A kernel constructed geometry that answers semantic validity with a status of its own.
class QORTestValidGeometry final : public QORDAKLightCG, public QORIDAKSemanticValidity {
 public:
  using QORDAKLightCG::GetStatus;
  // The added interface is tried first, so a request for semantic validity is answered here and
  // not by the kernel geometry. Whatever this table does not answer with S_OK goes on to the base.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestValidGeometry, QORIDAKSemanticValidity>(this, iid, out) == S_OK) return S_OK;
    return QORDAKLightCG::QueryInterface(iid, out);
  }
  // Declaring this overload would hide the inherited GetStatus ones, hence the using-declaration
  // above. The value 3 differs from the 1 and 2 that other tests set as kernel status, so a 3 read
  // back can only come from here.
  HRESULT GetStatus(int* status) override {
    if (!status) return E_INVALIDARG;
    *status = 3;
    return S_OK;
  }

 private:
  // Private, so outside code can neither delete the object nor place it on the stack.
  ~QORTestValidGeometry() override = default;
};

// A kernel constructed geometry that answers no semantic validity, whatever is registered.
class QORTestGeometryWithoutValidity final : public QORDAKLightCG {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The refusal comes before the base sees the request, so no registered extension can step in.
    // A null out-pointer is left to the base to answer.
    if (out && iid == IID_QORIDAKSemanticValidity) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return QORDAKLightCG::QueryInterface(iid, out);
  }

 private:
  ~QORTestGeometryWithoutValidity() override = default;
};

class QOREDAKLightGeometryTest : public QORTestLightObjectsFixture {
 protected:
  // The base fixture goes first because its container and set are used here. The five TTRS are
  // named in creation order, so position k of the set, counted from 1, resolves to "Tk" and a test
  // can check positions by name.
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    for (int k = 1; k <= 5; ++k) {
      QORIDAKLightTTRS_var ttrs;
      ASSERT_EQ(container->CreateLightTTRS(ttrs.Out(), set), S_OK);
      ASSERT_EQ(QORQuery<QORIDAKLightObject>(ttrs.get())
                    ->SetName(QORUnicodeString(std::string_view{"T" + std::to_string(k)})),
                S_OK);
    }
    ASSERT_EQ(container->CreateLightCG(geometry.Out(), set), S_OK);
  }

  // Without an argument the fixture's geometry is asked. EXPECT is used because ASSERT returns
  // without a value and would not compile in a function that returns one.
  QORIKOVGeometry_var KOV(QORBaseUnknown* object = nullptr) {
    auto answered = QORQuery<QORIKOVGeometry>(object ? object : geometry.get());
    EXPECT_TRUE(answered);
    return answered;
  }
  QORIDAKGeometry_var DAK(QORBaseUnknown* object = nullptr) {
    auto answered = QORQuery<QORIDAKGeometry>(object ? object : geometry.get());
    EXPECT_TRUE(answered);
    return answered;
  }

  QORIDAKLightCG_var geometry;
};

// The positions go in as link identifiers in this order; the names are those expected back, with
// unresolvable positions left out.
struct PositionsCase {
  const char* name;
  std::vector<int> positions;
  std::vector<std::string> listed;
};

class QOREDAKLightGeometryPositions : public QOREDAKLightGeometryTest,
                                      public testing::WithParamInterface<PositionsCase> {};

TEST_P(QOREDAKLightGeometryPositions, AreTheSetsTTRSInPositionOrderWithoutThoseThatNameNone) {
  const PositionsCase& c = GetParam();
  // Both position lists get the same content, since GetTTRSList reads the first list and
  // GetTRepList the second. One expected result then serves both calls.
  for (int p : c.positions) {
    ASSERT_EQ(geometry->AddTTRSLinkID(p), S_OK);
    ASSERT_EQ(geometry->AddSecondTTRSLinkID(p), S_OK);
  }
  QORITTRSList_var ttrs;
  EXPECT_EQ(KOV()->GetTTRSList(ttrs.Out()), S_OK);
  EXPECT_EQ(QORTestNames(ttrs.get()), c.listed);
  QORITTRSList_var treps;
  EXPECT_EQ(DAK()->GetTRepList(treps.Out()), S_OK);
  EXPECT_EQ(QORTestNames(treps.get()), c.listed);
}

// Order and duplicates are kept: {5, 1} gives T5, T1 and {3, 3} gives T3 twice. With five TTRS in
// the set, 9, 0 and -1 name none, so {9, 0, -1, 2} leaves T2 alone.
INSTANTIATE_TEST_SUITE_P(
    Lists, QOREDAKLightGeometryPositions,
    testing::Values(PositionsCase{"TwoAndFive", {2, 5}, {"T2", "T5"}}, PositionsCase{"Reversed", {5, 1}, {"T5", "T1"}},
                    PositionsCase{"Repeated", {3, 3}, {"T3", "T3"}},
                    PositionsCase{"Unresolvable", {9, 0, -1, 2}, {"T2"}}, PositionsCase{"None", {}, {}}),
    [](const testing::TestParamInfo<PositionsCase>& param) { return std::string(param.param.name); });

TEST_F(QOREDAKLightGeometryTest, AListPassedInIsFilledAndTheAnswerIsAFailure) {
  ASSERT_EQ(geometry->AddTTRSLinkID(4), S_OK);
  ASSERT_EQ(geometry->AddSecondTTRSLinkID(2), S_OK);
  ASSERT_EQ(geometry->AddSecondTTRSLinkID(5), S_OK);
  // The list is first obtained from the geometry itself and holds T4, so the second call meets a
  // list that is not empty.
  QORITTRSList_var mine;
  ASSERT_EQ(KOV()->GetTTRSList(mine.Out()), S_OK);
  ASSERT_EQ(QORTestNames(mine.get()), std::vector<std::string>{"T4"});
  QORITTRSList* passed = mine.get();
  // E_FAIL does not mean that nothing was done here: the second list's positions 2 and 5 are still
  // resolved and put into the caller's list.
  EXPECT_EQ(KOV()->GetTRepList(&passed), E_FAIL);
  // The caller's pointer must come back unchanged, as the list is filled in place and not replaced
  // by a new one.
  EXPECT_EQ(passed, mine.get());
  // Of two readings of what happens to a list passed in, the one kept on purpose: the TTRS found go
  // at positions 0, 1, ... of the list (in front of what it held), not after it.
  EXPECT_EQ(QORTestNames(mine.get()), (std::vector<std::string>{"T2", "T5", "T4"}));
  EXPECT_EQ(DAK()->GetTTRSList(nullptr), E_FAIL);
}

TEST_F(QOREDAKLightGeometryTest, AGeometryThatCannotBeReadGivesAnEmptyNewList) {
  ASSERT_EQ(geometry->AddTTRSLinkID(1), S_OK);
  for (const char* failing : {"GetTTRSLinkIds", "GetLightSet"}) {
    // The switch of the previous round is cleared first, so that one operation at a time is
    // failing.
    QORLightFailureSwitch::Of(geometry.get())->ClearFailures();
    QORTestFail(geometry.get(), failing);
    QORITTRSList_var list;
    // The answer is S_OK with an empty list, so a caller cannot tell a failed reading from a
    // geometry without positions.
    EXPECT_EQ(KOV()->GetTTRSList(list.Out()), S_OK) << failing;
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0) << failing;
  }
  // This object is made with the class name of a light geometry, and the extension is still
  // expected to answer for it; its list is then empty too.
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightCG");
  QORITTRSList_var list;
  EXPECT_EQ(KOV(hollow.get())->GetTTRSList(list.Out()), S_OK);
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(QOREDAKLightGeometryTest, TheTypeIsWrittenAndTheAnswerIsAFailure) {
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(geometry.get())->SetType(41), S_OK);
  int type = 0;
  // The value arrives even though the answer is E_FAIL, so a caller has to look at the output and
  // not at the result.
  EXPECT_EQ(KOV()->GetType(&type), E_FAIL);
  EXPECT_EQ(type, 41);
  EXPECT_EQ(KOV()->GetType(nullptr), E_FAIL);
  // The kind follows the type's failure and stays unwritten.
  int kind = -3;
  EXPECT_EQ(DAK()->GetGeometryKind(&kind), E_FAIL);
  EXPECT_EQ(kind, -3);
  EXPECT_EQ(DAK()->GetGeometryKind(nullptr), E_FAIL);
}

TEST_F(QOREDAKLightGeometryTest, TheStatusOfALightGeometryIsWhatItsRegisteredSemanticValiditySays) {
  // The light geometry's own semantic validity extension reads the kernel status.
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(geometry.get())->SetStatus(2), S_OK);
  // Both interfaces are asked with a fresh -1 each time, so a value left by the first cannot pass
  // for an answer of the second.
  for (bool kov : {true, false}) {
    SCOPED_TRACE(kov ? "QORIKOVGeometry" : "QORIDAKGeometry");
    int status = -1;
    EXPECT_EQ(kov ? KOV()->GetStatus(&status) : DAK()->GetStatus(&status), E_FAIL);
    EXPECT_EQ(status, 2);
  }
  // The same geometry is changed after it has been read once, which shows that the status is read
  // again on each call and not remembered.
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(geometry.get())->SetStatus(1), S_OK);
  int status = -1;
  EXPECT_EQ(KOV()->GetStatus(&status), E_FAIL);
  EXPECT_EQ(status, 1);
  // A status that cannot be read leaves the value as it was.
  QORTestFail(geometry.get(), "GetStatus");
  status = -1;
  EXPECT_EQ(KOV()->GetStatus(&status), E_FAIL);
  EXPECT_EQ(status, -1);
}

TEST_F(QOREDAKLightGeometryTest, TheStatusIsTheSemanticValidityOneAndTheAnswerIsAFailure) {
  // Here the geometry answers semantic validity itself, and its 3 is passed on. In the second half
  // nothing answers, so -1 stays; the result is E_FAIL both times and does not tell the two apart.
  auto valid = QORMake<QORTestValidGeometry>();
  int status = -1;
  EXPECT_EQ(KOV(valid.get())->GetStatus(&status), E_FAIL);
  EXPECT_EQ(status, 3);
  auto without = QORMake<QORTestGeometryWithoutValidity>();
  status = -1;
  EXPECT_EQ(DAK(without.get())->GetStatus(&status), E_FAIL);
  EXPECT_EQ(status, -1);
}

TEST_F(QOREDAKLightGeometryTest, BothInterfacesGiveTheSetAsQORIDAKSet) {
  QORIDAKSet_var fromKOV;
  QORIDAKSet_var fromDAK;
  ASSERT_EQ(KOV()->GetSet(fromKOV.Out()), S_OK);
  ASSERT_EQ(DAK()->GetSet(fromDAK.Out()), S_OK);
  // IsEqual is used because the set is held here through another interface type. The two
  // QORIDAKSet pointers are of one type and are compared directly.
  EXPECT_TRUE(fromKOV->IsEqual(set.get()));
  EXPECT_EQ(fromKOV.get(), fromDAK.get());
  EXPECT_EQ(KOV()->GetSet(nullptr), E_FAIL);
  QORTestFail(geometry.get(), "GetLightSet");
  // A non-null value that is never dereferenced: it shows that a failing call sets the output to
  // null instead of leaving it alone.
  QORIDAKSet* none = reinterpret_cast<QORIDAKSet*>(1);
  EXPECT_EQ(KOV()->GetSet(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
}

// These slots answer the same without any preparation of the geometry. Operation11 stands apart
// with E_NOTIMPL where the others give E_FAIL.
TEST_F(QOREDAKLightGeometryTest, TheFixedAnswersOfTheUnnamedSlots) {
  EXPECT_EQ(KOV()->Operation1(), E_FAIL);
  EXPECT_EQ(KOV()->Operation3(), E_FAIL);
  EXPECT_EQ(KOV()->Operation5(), E_FAIL);
  EXPECT_EQ(KOV()->Operation9(), E_FAIL);
  EXPECT_EQ(KOV()->Operation10(), E_FAIL);
  EXPECT_EQ(KOV()->Operation11(), E_NOTIMPL);
  EXPECT_EQ(DAK()->Operation6(), E_FAIL);
  EXPECT_TRUE(QORQuery<QORIDAKComponent>(geometry.get()));
}

// The geometry services component of the annotation product, counted while alive.
int g_servicesAlive = 0;
// The constructor and destructor keep the global count in step with the living instances, which
// lets the test see when the component is made and when it ends.
class QORTestGeometryServices final : public QORBaseUnknown {
 public:
  QORTestGeometryServices() { ++g_servicesAlive; }

 private:
  ~QORTestGeometryServices() override { --g_servicesAlive; }
};

// This test uses no fixture, because it has to decide itself when the last reference to the
// geometry goes away.
TEST(QOREDAKLightGeometryServicesTest, TheServiceComponentLivesExactlyAsLongAsTheExtension) {
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeometryServicesComponent,
                               [] { return QORMake<QORTestGeometryServices>(); });
  {
    // The inner block ends the container as well before the count is read for the last time.
    auto container = QORMake<QORDAKLightContainer>();
    QORIDAKLightSet_var set;
    ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
    QORIDAKLightCG_var geometry;
    ASSERT_EQ(container->CreateLightCG(geometry.Out(), set), S_OK);
    EXPECT_EQ(g_servicesAlive, 0) << "made with the extension, on first need";
    auto kov = QORQuery<QORIKOVGeometry>(geometry.get());
    EXPECT_EQ(g_servicesAlive, 1);
    auto dak = QORQuery<QORIDAKGeometry>(geometry.get());
    EXPECT_EQ(g_servicesAlive, 1) << "one extension behind the three interfaces";
    int kind = -3;
    EXPECT_EQ(dak->GetGeometryKind(&kind), E_FAIL);
    EXPECT_EQ(kind, -3);
    // The interface pointers are released before the geometry and the set, so nothing in the test
    // still holds the extension when the block ends.
    kov = nullptr;
    dak = nullptr;
    geometry = nullptr;
    set = nullptr;
  }
  EXPECT_EQ(g_servicesAlive, 0);
  // The registration outlives the test, so the maker is replaced by null to keep the counted
  // component out of later tests.
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeometryServicesComponent, nullptr);
}

}  // namespace
