// The ISO default specifications of a light set, computed from its stored default specifications
// through the ISO services component: the values of each kind of item, the walks' rules (which item
// counts, which wins), the fixed success code, the read-only setters, the failure paths, and the
// condition function.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "QORDAKLightSemanticConditions.h"
#include "QOREDAKLightSetISODefaultSpecifications.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKLightDefaultSpecifications.h"
#include "annotations/QORIDAKSetISODefaultSpecifications.h"
#include "annotations/QORISOSpecServices.h"
#include "framework/QORFillDictionary.h"
#include "lightkernel/QORDAKLightDefaultSpec.h"

namespace {

// One stored default specification; `linear`/`angular` > 0 gives it the representation the
// generation draws for that size operator.
struct DefaultSpecCase {
  // The fields follow the order in which the test tables write them, and trailing ones may be left
  // out: {"SizeOperator", "Angular", "", 0, 2} is an angular item with no text and operator 2.
  const char* type;
  const char* subType;
  // Carries the text of form associations and filterings; size operators leave it empty and are
  // described by their representation.
  const char* value = "";
  int linear = 0;
  int angular = 0;
};

// Without a positive operator there is no representation, which is how the tests get a size
// operator without symbols. If both numbers were positive, linear would be used.
QORRep_ptr SizeOperatorRep(int linear, int angular) {
  if (linear <= 0 && angular <= 0) return nullptr;
  // The holder keeps the services alive for as long as the reference below is used.
  const auto held = QORMake<QORISOSpecServices>();
  QORISOSpecServices& services = *held;
  QORListValQORBaseUnknown_var symbols;
  EXPECT_EQ(linear > 0 ? services.GetLinearSizeOperatorSymbols(linear, symbols)
                       : services.GetAngularSizeOperatorSymbols(angular, symbols),
            S_OK);
  // BuildSizeOperatorRep hands back a raw pointer; wrapping it in QORRep_ptr on return passes it
  // on to the stored item.
  QORRep* rep = nullptr;
  EXPECT_EQ(services.BuildSizeOperatorRep(symbols, &rep, 10.0f), S_OK);
  return QORRep_ptr(rep);
}

QORBaseUnknown_var MakeDefaultSpec(const DefaultSpecCase& wanted) {
  auto item = QORMake<QORDAKLightDefaultSpec>();
  EXPECT_EQ(
      item->SetDefaultSpec(QORUnicodeString(wanted.type), QORUnicodeString(wanted.subType), QORUnicodeString("ISO"),
                           QORUnicodeString(wanted.value), SizeOperatorRep(wanted.linear, wanted.angular)),
      S_OK);
  return QORBaseUnknown_var(item.get());
}

// The ISO services, with calls that a test makes fail and a record of the angular flag each
// symbol reading was given. Made through the component's name while a test holds a Script.
class ScriptedServices : public QORISOSpecServices {
 public:
  struct Script {
    // Compared with the count after it has been raised, so it starts at 1 and 0 can never match.
    int failCreation = 0;  // the n-th creation (1-based) fails; 0: none
    bool failSymbols = false;
    bool failCompute = false;
    int created = 0;
    // One entry per symbol reading, in call order; -1 stands for a call that gave no flag pointer.
    std::vector<int> flags;
  };
  // Static because the registered creation function takes no arguments and has no other way to
  // reach the test's Script. The Script is a local of the test, so TearDown resets this pointer.
  static inline Script* script = nullptr;

  static QORBaseUnknown_var Make() {
    // With failCreation 1, the first call raises created to 1 and returns null, and the second
    // raises it to 2 and makes a component. Failed creations are therefore counted too.
    if (!script || ++script->created == script->failCreation) return nullptr;
    return QORVar<QORIDAKISOSpecServices>(QORMake<ScriptedServices>());
  }

  HRESULT GetSizeOperatorSymbols(QORRep* rep, QORListValQORBaseUnknown_var& symbols, int* angular) override {
    // Recorded before the failure check, so a reading that is made to fail still leaves its flag.
    script->flags.push_back(angular ? *angular : -1);
    if (script->failSymbols) return E_FAIL;
    return QORISOSpecServices::GetSizeOperatorSymbols(rep, symbols, angular);
  }
  // One switch, failCompute, fails this computation and the form association's; the symbol reading
  // has its own, so a test can let symbols through and fail only the step after it.
  HRESULT ComputeLinearSizeOperator(const QORListValQORBaseUnknown_var& symbols, int& value) override {
    return script->failCompute ? E_FAIL : QORISOSpecServices::ComputeLinearSizeOperator(symbols, value);
  }
  HRESULT ComputeFormAssociation(const QORUnicodeString& text, int& value) override {
    return script->failCompute ? E_FAIL : QORISOSpecServices::ComputeFormAssociation(text, value);
  }

 protected:
  ~ScriptedServices() override = default;
};

// What the getters answer, with the result codes beside the values.
struct Answers {
  HRESULT linearResult = 0, angularResult = 0, formResult = 0;
  int linear = 0, angular = 0, form = 0;
  std::string present;     // the four filtering flags, "0101"
  std::string filterings;  // the four filtering texts, each preset to "keep"
  bool allDone = false;    // every result was S_QOR_DONE
};

Answers Read(QORIDAKSetISODefaultSpecifications* specifications) {
  Answers a;
  // 99 is a value no case expects, so a getter that leaves its output alone cannot pass for one
  // that answers -1.
  a.linear = a.angular = a.form = 99;
  a.linearResult = specifications->GetLinearSizeOperator(a.linear);
  a.angularResult = specifications->GetAngularSizeOperator(a.angular);
  a.formResult = specifications->GetFormAssociation(a.form);
  a.allDone = a.linearResult == S_QOR_DONE && a.angularResult == S_QOR_DONE && a.formResult == S_QOR_DONE;
  for (int index = 0; index < 4; ++index) {
    unsigned char present = 9;
    // The &= keeps an earlier false, so one wrong result code among the eleven calls is enough to
    // clear allDone.
    a.allDone &= specifications->HasToleranceFeatureFiltering(index, present) == S_QOR_DONE;
    // to_string sees the unsigned char as an integer and appends a digit, not a raw character.
    a.present += std::to_string(present);
    QORUnicodeString text("keep");
    a.allDone &= specifications->GetToleranceFeatureFiltering(index, text) == S_QOR_DONE;
    // The texts are joined by single spaces and may contain spaces themselves: "keep form filter
    // keep location filter" is four entries, with indexes 1 and 3 filled.
    a.filterings += (index ? " " : "") + text.ConvertToUTF8();
  }
  return a;
}

class QOREDAKLightSetISODefaultSpecificationsTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    QORRegisterISOSpecServices();
  }
  // The script pointer outlives the test body that owned the Script, so it must not be carried
  // into the next test.
  void TearDown() override {
    QORRegisterISOSpecServices(false);
    ScriptedServices::script = nullptr;
  }

  // Storing replaces the former list, which lets one test store several lists on the same set in
  // turn.
  void Store(const std::vector<QORBaseUnknown_var>& items) {
    QORListValQORBaseUnknown_var list;
    for (const QORBaseUnknown_var& item : items) list.Append(item);
    auto stored = QORQuery<QORIDAKLightDefaultSpecifications>(set.get());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->SetDefaultSpecifications(list), S_OK);
  }
  // Callers spell out the vector type because an empty brace list alone would fit both overloads.
  void Store(const std::vector<DefaultSpecCase>& specs) {
    std::vector<QORBaseUnknown_var> items;
    for (const DefaultSpecCase& wanted : specs) items.push_back(MakeDefaultSpec(wanted));
    Store(items);
  }
  // Takes over the component name that SetUp registered, so it has to run before the getters that
  // are to meet the scripted services.
  void UseScript(ScriptedServices::Script& script) {
    ScriptedServices::script = &script;
    QORFillDictionary::RegisterFunctionCreation("QOREDAKISOSpecServices", &ScriptedServices::Make);
  }

  QORIDAKSetISODefaultSpecifications_var Specifications() {
    auto specifications = QORQuery<QORIDAKSetISODefaultSpecifications>(set.get());
    EXPECT_TRUE(specifications);
    return specifications;
  }

  QORTestLogCapture log;
};

TEST_F(QOREDAKLightSetISODefaultSpecificationsTest, EachGetterReadsTheItemsOfItsKind) {
  // In the expected numbers -1 means that no item gave a value. The present string has one digit
  // per filtering index, from 0 to 3.
  struct Case {
    const char* name;
    std::vector<DefaultSpecCase> specs;
    int linear, angular, form;
    const char* present;
    const char* filterings;
  };
  // The walks differ in which item wins. Form associations stop at the first: "Minimum zone (C)"
  // gives 1 although "Least squares (G)", which is 2, follows. Size operators let the last item
  // with symbols decide: 1, 9 and one without symbols give 9. Filterings also keep the later text.
  // The filtering indexes are All 0, Form 1, Orientation 2 and Location 3.
  const std::vector<Case> cases = {
      {"no default specification", {}, -1, -1, -1, "0000", "keep keep keep keep"},
      {"one of each, as generated",
       {{"SizeOperator", "Linear", "", 1},
        {"SizeOperator", "Angular", "", 0, 2},
        {"FormAssociation", "General", "Least squares (G)"},
        {"ToleranceFeatureFiltering", "Form", "form filter"},
        {"ToleranceFeatureFiltering", "Location", "location filter"}},
       1,
       2,
       2,
       "0101",
       "keep form filter keep location filter"},
      {"a size operator without symbols leaves -1",
       {{"SizeOperator", "Linear"}},
       -1,
       -1,
       -1,
       "0000",
       "keep keep keep keep"},
      {"only the general form association counts",
       {{"FormAssociation", "Form", "Least squares (G)"}},
       -1,
       -1,
       -1,
       "0000",
       "keep keep keep keep"},
      {"the first form association read wins",
       {{"FormAssociation", "General", "Minimum zone (C)"}, {"FormAssociation", "General", "Least squares (G)"}},
       -1,
       -1,
       1,
       "0000",
       "keep keep keep keep"},
      {"two filterings of one index: the second text",
       {{"ToleranceFeatureFiltering", "Orientation", "first"}, {"ToleranceFeatureFiltering", "Orientation", "second"}},
       -1,
       -1,
       -1,
       "0010",
       "keep keep second keep"},
      {"the last size operator with symbols decides",
       {{"SizeOperator", "Linear", "", 1}, {"SizeOperator", "Linear", "", 9}, {"SizeOperator", "Linear"}},
       9,
       -1,
       -1,
       "0000",
       "keep keep keep keep"},
      // "GG" is a modifier of both kinds: the angular item is read by the linear routine too, and
      // only its representation, drawn for the angular kind, keeps it from giving linear 3.
      {"an item drawn for the other kind gives nothing of this kind",
       {{"SizeOperator", "Linear", "", 14}, {"SizeOperator", "Angular", "", 0, 3}},
       14,
       3,
       -1,
       "0000",
       "keep keep keep keep"},
      // The subtype is not consulted: what the representation gives counts.
      {"the subtype is not consulted",
       {{"SizeOperator", "Angular", "", 5}, {"SizeOperator", "Linear", "", 0, 2}},
       5,
       2,
       -1,
       "0000",
       "keep keep keep keep"},
      {"an item of another subtype is read as either kind",
       {{"SizeOperator", "Linear", "", 14}, {"SizeOperator", "Angular", "", 0, 1}, {"SizeOperator", "General", "", 2}},
       2,
       1,
       -1,
       "0000",
       "keep keep keep keep"},
      {"all features",
       {{"ToleranceFeatureFiltering", "All", "everything"}},
       -1,
       -1,
       -1,
       "1000",
       "everything keep keep keep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The set is shared by all cases, so each result depends on this call replacing the items of
    // the case before.
    Store(c.specs);
    const Answers a = Read(Specifications());
    EXPECT_TRUE(a.allDone);
    EXPECT_EQ(a.linear, c.linear);
    EXPECT_EQ(a.angular, c.angular);
    EXPECT_EQ(a.form, c.form);
    EXPECT_EQ(a.present, c.present);
    EXPECT_EQ(a.filterings, c.filterings);
  }
  // Covers all cases at once: missing symbols, other subtypes and an empty list are normal input
  // and leave no report.
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QOREDAKLightSetISODefaultSpecificationsTest, EverySetterAnswersTheSuccessCodeAndChangesNothing) {
  // Both stored values differ from what the setters are given below, linear 3 against 7 and "f"
  // against "other", so a setter that took effect would show.
  Store(std::vector<DefaultSpecCase>{{"SizeOperator", "Linear", "", 3}, {"ToleranceFeatureFiltering", "Form", "f"}});
  auto specifications = Specifications();
  const Answers before = Read(specifications);
  EXPECT_EQ(specifications->SetLinearSizeOperator(7), S_QOR_DONE);
  EXPECT_EQ(specifications->SetAngularSizeOperator(2), S_QOR_DONE);
  EXPECT_EQ(specifications->SetFormAssociation(4), S_QOR_DONE);
  EXPECT_EQ(specifications->SetToleranceFeatureFilteringFlag(0, 1), S_QOR_DONE);
  EXPECT_EQ(specifications->SetToleranceFeatureFiltering(1, QORUnicodeString("other")), S_QOR_DONE);
  const Answers after = Read(specifications);
  // The fixed 3 guards against both readings being wrong in the same way, which comparing before
  // with after would not notice.
  EXPECT_EQ(after.linear, 3);
  EXPECT_EQ(after.linear, before.linear);
  EXPECT_EQ(after.form, before.form);
  EXPECT_EQ(after.present, before.present);
  EXPECT_EQ(after.filterings, "keep f keep keep");
}

TEST_F(QOREDAKLightSetISODefaultSpecificationsTest, ItemsThatCannotBeReadArePassedOver) {
  // The failing item holds the text that would give 1. Since the first form association read wins,
  // the answer 2 proves that the walk went past it to the last item.
  auto failing = MakeDefaultSpec({"FormAssociation", "General", "Minimum zone (C)"});
  QORTestFail(failing.get(), "GetDefaultSpec");
  Store(std::vector<QORBaseUnknown_var>{QORBaseUnknown_var(),
                                        QORBaseUnknown_var(QORMake<QORTestLateTypeObject>("QORDAKLightSet").get()),
                                        failing, MakeDefaultSpec({"FormAssociation", "General", "Least squares (G)"})});
  int form = 0;
  EXPECT_EQ(Specifications()->GetFormAssociation(form), S_QOR_DONE);
  EXPECT_EQ(form, 2);
  // The null item and the object of another class, then the item that fails.
  ASSERT_EQ(log.Reports().size(), 3u);
  EXPECT_TRUE(log.Reports()[0].find("ON POINTER :  [") != std::string::npos) << log.Reports()[0];
  EXPECT_TRUE(log.Reports()[2].find("BOOL IS FALSE") != std::string::npos);
}

TEST_F(QOREDAKLightSetISODefaultSpecificationsTest, AComponentThatCannotBeMadeForOneItemLeavesTheResult) {
  ScriptedServices::Script script;
  // Only the first item's component fails, so operator 5 is lost and the walk goes on to 6.
  script.failCreation = 1;
  UseScript(script);
  Store(std::vector<DefaultSpecCase>{{"SizeOperator", "Linear", "", 5}, {"SizeOperator", "Linear", "", 6}});
  int linear = 0;
  EXPECT_EQ(Specifications()->GetLinearSizeOperator(linear), S_QOR_DONE);
  EXPECT_EQ(linear, 6);
  EXPECT_EQ(script.created, 2) << "one component per item";
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));

  // No component at all: nothing is computed, the answer is still the success code.
  script.failCreation = 3;
  script.created = 2;
  // Replaces the scripted creation function, so from here on no item gets a component.
  QORFillDictionary::RegisterFunctionCreation("QOREDAKISOSpecServices", [] { return QORBaseUnknown_var(); });
  unsigned char present = 9;
  EXPECT_EQ(Specifications()->HasToleranceFeatureFiltering(0, present), S_QOR_DONE);
  // The preset 9 becomes 0 because the getter clears its output before it walks.
  EXPECT_EQ(present, 0);
  EXPECT_EQ(Specifications()->GetLinearSizeOperator(linear), S_QOR_DONE);
  // The variable still held 6 from the first reading, so -1 shows that an old value does not
  // survive when nothing is computed.
  EXPECT_EQ(linear, -1);
}

TEST_F(QOREDAKLightSetISODefaultSpecificationsTest, TheComponentsFailuresAreReportedAndPassedOver) {
  ScriptedServices::Script script;
  UseScript(script);
  Store(std::vector<DefaultSpecCase>{{"SizeOperator", "Linear", "", 5},
                                     {"SizeOperator", "Angular", "", 0, 3},
                                     {"FormAssociation", "General", "Minimum zone (C)"}});
  // Each routine reads every size-operator item, whatever its subtype, and names its own kind to
  // the symbol reading; the angular item's representation gives the linear routine no symbols.
  int linear = 0, angular = 0, form = 0;
  ASSERT_EQ(Specifications()->GetLinearSizeOperator(linear), S_QOR_DONE);
  ASSERT_EQ(Specifications()->GetAngularSizeOperator(angular), S_QOR_DONE);
  // Two size-operator items read by two getters make four readings: the linear getter passes 0 for
  // both items, the angular one passes 1 for both. The form association item causes none.
  EXPECT_EQ(script.flags, (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(linear, 5);
  EXPECT_EQ(angular, 3);
  EXPECT_TRUE(log.Reports().empty());

  script.failSymbols = true;
  EXPECT_EQ(Specifications()->GetLinearSizeOperator(linear), S_QOR_DONE);
  EXPECT_EQ(linear, -1);
  // One report per size-operator item, because the linear getter also asks for the symbols of the
  // angular one.
  EXPECT_EQ(log.Reports().size(), 2u);
  script.failSymbols = false;
  script.failCompute = true;
  // The two earlier reports must go so that the count below covers only the failing computations.
  log.Clear();
  EXPECT_EQ(Specifications()->GetLinearSizeOperator(linear), S_QOR_DONE);
  EXPECT_EQ(linear, -1);
  EXPECT_EQ(Specifications()->GetFormAssociation(form), S_QOR_DONE);
  EXPECT_EQ(form, -1);
  // The linear item and the form association give one report each. The angular item adds none: it
  // yields no linear symbols, so no computation is tried for it.
  EXPECT_EQ(log.Reports().size(), 2u);
}

// Stored specifications that cannot be read.
class QORTestUnreadableSpecifications : public QORIDAKLightDefaultSpecifications {
 public:
  // Answers for the specifications interface first and leaves other identifiers to the base class,
  // so the extension can find the interface and fails only at reading the list.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (QORAnswerInterfaces<QORTestUnreadableSpecifications, QORIDAKLightDefaultSpecifications>(this, iid, out) == S_OK)
      return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetDefaultSpecifications(QORListValQORBaseUnknown_var&) override { return E_FAIL; }
  // Claims to hold specifications, so the object does not look like one with nothing stored.
  int HasDefaultSpecifications() override { return 1; }

 protected:
  ~QORTestUnreadableSpecifications() override = default;
};

TEST_F(QOREDAKLightSetISODefaultSpecificationsTest, ASetWhoseSpecificationsCannotBeReachedFails) {
  // Both holders must outlive the loop, because the cases keep only raw pointers to their objects.
  auto plain = QORMake<QORTestLateTypeObject>("QORTestNotASet");
  auto unreadable = QORMake<QORTestUnreadableSpecifications>();
  struct Case {
    const char* name;
    QORBaseUnknown* object;
    // Text expected in the first report, which tells a handler that could not be obtained from a
    // list that could not be read.
    const char* second;
  };
  for (const Case& c :
       {Case{"no set", nullptr, "NULL handler"}, Case{"no stored specifications", plain.get(), "NULL handler"},
        Case{"a list that cannot be read", static_cast<QORIDAKLightDefaultSpecifications*>(unreadable.get()),
             "BOOL IS FALSE:  ["}}) {
    SCOPED_TRACE(c.name);
    // The extension is built directly on the object, since a null object or one that is not a set
    // cannot be queried for it.
    QOREDAKLightSetISODefaultSpecifications extension(c.object);
    log.Clear();
    // Presets of 7 show which outputs are written before the failure is met.
    int linear = 7, angular = 7, form = 7;
    unsigned char present = 7;
    QORUnicodeString text("keep");
    EXPECT_EQ(extension.GetLinearSizeOperator(linear), E_UNEXPECTED);
    EXPECT_EQ(extension.GetAngularSizeOperator(angular), E_UNEXPECTED);
    EXPECT_EQ(extension.GetFormAssociation(form), E_UNEXPECTED);
    EXPECT_EQ(extension.HasToleranceFeatureFiltering(1, present), E_UNEXPECTED);
    EXPECT_EQ(extension.GetToleranceFeatureFiltering(1, text), E_UNEXPECTED);
    // The outputs keep what each getter set first.
    EXPECT_EQ(linear, -1);
    EXPECT_EQ(angular, -1);
    EXPECT_EQ(form, -1);
    EXPECT_EQ(present, 0);
    // The text getter has no default of its own: on failure the caller's text stays as it was.
    EXPECT_EQ(text.ConvertToUTF8(), "keep");
    // The size-operator getters report once more on top of the walk's report.
    ASSERT_EQ(log.Reports().size(), 7u);
    EXPECT_TRUE(log.Reports()[0].find(c.second) != std::string::npos) << log.Reports()[0];
    EXPECT_TRUE(log.Reports()[1].find("BOOL IS FALSE:  [") != std::string::npos);
  }
}

TEST_F(QOREDAKLightSetISODefaultSpecificationsTest, TheConditionTellsWhetherASetEverStoredSpecifications) {
  // Null and objects that are not sets answer 0, so the condition can be asked of anything.
  EXPECT_EQ(QORDAKLightSetISODefaultSpecCondBehavior(nullptr), 0);
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  EXPECT_EQ(QORDAKLightSetISODefaultSpecCondBehavior(view.get()), 0);
  EXPECT_EQ(QORDAKLightSetISODefaultSpecCondBehavior(set.get()), 0);
  Store(std::vector<DefaultSpecCase>{});
  // The order of the stores matters from here: an empty list on a set that never held an item
  // still counts as nothing stored.
  EXPECT_EQ(QORDAKLightSetISODefaultSpecCondBehavior(set.get()), 0);
  Store(std::vector<DefaultSpecCase>{{"FormAssociation", "General", ""}});
  EXPECT_EQ(QORDAKLightSetISODefaultSpecCondBehavior(set.get()), 1);
  Store(std::vector<DefaultSpecCase>{});
  // Once an item has been stored, emptying the list does not bring the answer back to 0. The same
  // empty list gave 0 above, so the condition depends on the set's past and not only on its
  // present list.
  EXPECT_EQ(QORDAKLightSetISODefaultSpecCondBehavior(set.get()), 1);
  // A result set answers the same way.
  auto result = QORMake<QORTestLateTypeObject>("QORDAKResultSet");
  EXPECT_EQ(QORDAKLightSetISODefaultSpecCondBehavior(result.get()), 0);
}

}  // namespace
