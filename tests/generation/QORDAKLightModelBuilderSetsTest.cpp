// Extraction of the reference standards and the ISO default specifications of full sets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightModelBuilder.h"
#include "QORTestExtraction.h"
#include "annotations/QORDAKAnnotSetReferenceStd.h"
#include "annotations/QORDAKEngineeringSymbol.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DTextGP.h"

namespace {

class QORBuilderSetsTest : public QORExtractionTest {
 protected:
  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORDAKLightModelBuilder builder;
};

// Numbers the texts from 1, so Texts(3) is t1, t2, t3. The number in each text shows which
// position it came from and whether the order was kept.
QORListValQORUnicodeString Texts(int count) {
  QORListValQORUnicodeString texts;
  for (int i = 1; i <= count; ++i) texts.Append(QORUnicodeString(("t" + std::to_string(i)).c_str()));
  return texts;
}

// Writes each standard as its three texts joined by commas. An item of another class becomes "?"
// and is not skipped, so the number of entries still matches the list.
std::vector<std::string> StandardTexts(const QORListValQORBaseUnknown_var& standards) {
  std::vector<std::string> out;
  for (const QORBaseUnknown_var& item : standards) {
    auto* standard = dynamic_cast<QORDAKAnnotSetReferenceStd*>(item.get());
    if (!standard) {
      out.push_back("?");
      continue;
    }
    QORUnicodeString first, second, third;
    EXPECT_EQ(standard->GetStandard(first, second, third), S_OK);
    out.push_back(first.ConvertToUTF8() + "," + second.ConvertToUTF8() + "," + third.ConvertToUTF8());
  }
  return out;
}

TEST_F(QORBuilderSetsTest, StandardsAreMadeFromTheTextsThreeByThree) {
  struct Case {
    const char* name;
    // Without a value the set's texts cannot be read, which is not the same as an empty list that
    // can be.
    std::optional<QORListValQORUnicodeString> texts;
    HRESULT result;
    std::vector<std::string> expected;
    std::vector<std::string> reports;
  };
  // The number of texts must be a multiple of three. Seven texts do not give two standards and a
  // remainder: the whole list is refused and nothing is added. No texts, or texts that cannot be
  // read, count as a set without standards and succeed without a report.
  const std::vector<Case> cases = {
      {"six texts", Texts(6), S_OK, {"t1,t2,t3", "t4,t5,t6"}, {}},
      {"three texts", Texts(3), S_OK, {"t1,t2,t3"}, {}},
      {"five texts", Texts(5), E_UNEXPECTED, {}, {"BOOL IS FALSE: "}},
      {"seven texts", Texts(7), E_UNEXPECTED, {}, {"BOOL IS FALSE: "}},
      {"no text", Texts(0), S_OK, {}, {}},
      {"texts that cannot be read", std::nullopt, S_OK, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reports pile up in the log over the rows, so it is emptied before each one.
    log.Clear();
    set->SetReferenceStandardTexts(c.texts);
    QORListValQORBaseUnknown_var standards;
    EXPECT_EQ(builder.ExtractAnnotSetStandards(set, standards), c.result);
    EXPECT_EQ(StandardTexts(standards), c.expected);
    EXPECT_EQ(Reports(), c.reports);
  }
}

TEST_F(QORBuilderSetsTest, StandardsOfWhatIsNoSetAreRefused) {
  QORListValQORBaseUnknown_var standards;
  EXPECT_EQ(builder.ExtractAnnotSetStandards(nullptr, standards), E_UNEXPECTED);
  // A real object that is not a set is refused like null, but with a report text of its own.
  QORFullAnnotation* annotation = set->CreateAnnotation();
  EXPECT_EQ(builder.ExtractAnnotSetStandards(annotation, standards), E_UNEXPECTED);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER : ", "ON POINTER : NULL handler"}));
  EXPECT_TRUE(standards.IsEmpty());
}

// The outputs of ExtractISODefaultSpec, preset to values the member never writes.
struct Norms {
  // Null means that no representation was delivered. One that was delivered belongs to this
  // struct, and its destructor destroys it.
  QORRep* linear = nullptr;
  QORRep* angular = nullptr;
  QORUnicodeString form{u"?"};
  // 9 is neither of the flag values 0 and 1, so an unwritten flag can be told from one that was
  // written as 0. Flags and values share the index under which the set stores its filtering texts.
  unsigned char flags[4] = {9, 9, 9, 9};
  QORUnicodeString values[4] = {QORUnicodeString(u"?"), QORUnicodeString(u"?"), QORUnicodeString(u"?"),
                                QORUnicodeString(u"?")};
  QORListValQORBaseUnknown_var linearSymbols;
  QORListValQORBaseUnknown_var angularSymbols;
  unsigned char has = 9;

  Norms() = default;
  // A copy would hold the same two representations, and both destructors would destroy them.
  Norms(const Norms&) = delete;
  Norms& operator=(const Norms&) = delete;
  ~Norms() {
    if (linear) linear->Destroy();
    if (angular) angular->Destroy();
  }

  // Passes the four flags and texts in alternation, as the parameter list wants them. Use one
  // object for one successful extraction, because a second would overwrite the representation
  // pointers before they are destroyed.
  HRESULT Extract(QORDAKLightModelBuilder& builder, QORBaseUnknown* set) {
    return builder.ExtractISODefaultSpec(set, &linear, &angular, form, flags[0], values[0], flags[1], values[1],
                                         flags[2], values[2], flags[3], values[3], linearSymbols, angularSymbols, has);
  }
};

// The texts of a size-operator representation, one per symbol.
std::vector<std::string> RepTexts(const QORRep* rep) {
  std::vector<std::string> out;
  const auto* custom = dynamic_cast<const QOR2DCustomRep*>(rep);
  // A null pointer also ends here, since dynamic_cast of null gives null. A missing representation
  // and one without texts therefore both appear as an empty list.
  if (!custom) return out;
  for (int i = 0; i < custom->GetGPCount(); ++i)
    if (const auto* text = dynamic_cast<const QOR2DTextGP*>(custom->GetGP(i)))
      out.push_back(text->GetText().ConvertToUTF8());
  return out;
}

std::vector<std::string> SymbolNames(const QORListValQORBaseUnknown_var& symbols) {
  std::vector<std::string> out;
  for (const QORBaseUnknown_var& item : symbols) {
    auto* symbol = dynamic_cast<QORDAKEngineeringSymbol*>(item.get());
    QORUnicodeString font, code, name;
    // An item that is no engineering symbol, or whose data cannot be read, is left out, so it
    // shows up as a name missing from the list.
    if (symbol && SUCCEEDED(symbol->GetEngineeringSymbolInfo(font, code, name))) out.push_back(name.ConvertToUTF8());
  }
  return out;
}

TEST_F(QORBuilderSetsTest, ASetWithoutISODefaultSpecificationsWritesOnlyTheFlag) {
  Norms norms;
  EXPECT_EQ(norms.Extract(builder, set), S_OK);
  EXPECT_EQ(norms.has, 0);
  EXPECT_EQ(norms.linear, nullptr);
  EXPECT_EQ(norms.form, QORUnicodeString(u"?"));
  // Flag and text still hold their presets. A caller must test the last output first, since the
  // others mean nothing when it is 0.
  EXPECT_EQ(norms.flags[0], 9);
  // Null is an error here, whereas a set without the specifications succeeds.
  EXPECT_EQ(norms.Extract(builder, nullptr), E_UNEXPECTED);
}

TEST_F(QORBuilderSetsTest, ISODefaultSpecificationsGiveRepresentationsSymbolsTextAndFilterings) {
  // The linear, angular and form choices, in that order. Linear 1 gives "(LP)" and the symbol
  // TwoPointSize, angular 2 gives "(LG)", and form 2 gives "Least squares (G)".
  set->SetISODefaultSpecifications(1, 2, 2);
  set->SetToleranceFeatureFilteringValue(0, QORUnicodeString(u"all features"));
  // Indexes 1 and 3 are left without a text, so the flags must come out as 1, 0, 1, 0. A mix-up of
  // neighbouring slots would be visible.
  set->SetToleranceFeatureFilteringValue(2, QORUnicodeString(u"orientation"));
  Norms norms;
  EXPECT_EQ(norms.Extract(builder, set), S_OK);
  EXPECT_EQ(norms.has, 1);
  EXPECT_EQ(RepTexts(norms.linear), (std::vector<std::string>{"(LP)"}));
  EXPECT_EQ(RepTexts(norms.angular), (std::vector<std::string>{"(LG)"}));
  EXPECT_EQ(SymbolNames(norms.linearSymbols), (std::vector<std::string>{"TwoPointSize"}));
  EXPECT_EQ(SymbolNames(norms.angularSymbols), (std::vector<std::string>{"TwoLineLeastSquaresAngle"}));
  EXPECT_EQ(norms.form, QORUnicodeString(u"Least squares (G)"));
  EXPECT_EQ((std::vector<int>{norms.flags[0], norms.flags[1], norms.flags[2], norms.flags[3]}),
            (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(norms.values[0], QORUnicodeString(u"all features"));
  EXPECT_EQ(norms.values[1], QORUnicodeString(u"?")) << "no filtering: its text is not read";
  EXPECT_EQ(norms.values[2], QORUnicodeString(u"orientation"));
  EXPECT_TRUE(Reports().empty());
}

// A read that fails skips its own value only: the set's other values are still written.
TEST_F(QORBuilderSetsTest, AFailingReadSkipsOnlyItsOwnValue) {
  struct Case {
    const char* name;
    std::function<void(QORFullAnnotationSet&)> setup;
    std::vector<std::string> linear;  // texts of the linear representation
    std::vector<std::string> angular;
    const char* form;
    // The flag at index 0: 1 when it was read, or the preset 9 when its read failed.
    int allFlag;
    int reports;
  };
  // Each row changes one thing against the values 3, 4 and 1, which give "(GG)", "(GC)" and
  // "Minimum zone (C)". Without the ISO services three values are missing but there is one report,
  // and the filtering is still read. For the form, "?" means not written, while the empty text in
  // the last row was written for choice 0.
  const std::vector<Case> cases = {
      {"nothing fails", [](QORFullAnnotationSet&) {}, {"(GG)"}, {"(GC)"}, "Minimum zone (C)", 1, 0},
      {"linear size operator cannot be read",
       [](QORFullAnnotationSet& s) { s.FailOperation("GetLinearSizeOperator"); },
       {},
       {"(GC)"},
       "Minimum zone (C)",
       1,
       1},
      {"no ISO services",
       [](QORFullAnnotationSet&) { QORSetFullModelComponentAvailable("QOREDAKISOSpecServices", false); },
       {},
       {},
       "?",
       1,
       1},
      {"linear operator the services refuse",
       [](QORFullAnnotationSet& s) { s.SetISODefaultSpecifications(99, 4, 1); },
       {},
       {"(GC)"},
       "Minimum zone (C)",
       1,
       1},
      {"angular size operator cannot be read",
       [](QORFullAnnotationSet& s) { s.FailOperation("GetAngularSizeOperator"); },
       {"(GG)"},
       {},
       "Minimum zone (C)",
       1,
       1},
      {"form association the services refuse",
       [](QORFullAnnotationSet& s) { s.SetISODefaultSpecifications(3, 4, 9); },
       {"(GG)"},
       {"(GC)"},
       "?",
       1,
       1},
      {"form association cannot be read",
       [](QORFullAnnotationSet& s) { s.FailOperation("GetFormAssociation"); },
       {"(GG)"},
       {"(GC)"},
       "?",
       1,
       1},
      {"filtering flag cannot be read (not reported)",
       [](QORFullAnnotationSet& s) { s.FailOperation("HasToleranceFeatureFiltering"); },
       {"(GG)"},
       {"(GC)"},
       "Minimum zone (C)",
       9,
       0},
      {"size operators without symbols",
       [](QORFullAnnotationSet& s) { s.SetISODefaultSpecifications(0, 0, 0); },
       {},
       {},
       "",
       1,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    // One row switches the ISO services off. Registering the components again gives the next row
    // all of them back.
    QORRegisterFullModelExtractionComponents(true);
    auto full = QORMake<QORFullAnnotationSet>();
    // The common values are stored before the row's setup runs, so that a row can replace them, as
    // the one with linear operator 99 does.
    full->SetISODefaultSpecifications(3, 4, 1);
    full->SetToleranceFeatureFilteringValue(0, QORUnicodeString(u"all"));
    c.setup(*full);
    Norms norms;
    // The result is S_OK however many values were skipped. Failures show only in the presets left
    // behind and in the reports.
    EXPECT_EQ(norms.Extract(builder, full), S_OK);
    EXPECT_EQ(norms.has, 1);
    EXPECT_EQ(RepTexts(norms.linear), c.linear);
    EXPECT_EQ(RepTexts(norms.angular), c.angular);
    EXPECT_EQ(norms.form.ConvertToUTF8(), c.form);
    EXPECT_EQ(norms.flags[0], c.allFlag);
    // The text is compared only when its flag was read as 1. Otherwise both sides are empty and
    // the check passes.
    EXPECT_EQ(norms.flags[0] == 1 ? norms.values[0].ConvertToUTF8() : "", norms.flags[0] == 1 ? "all" : "");
    // All reports of a row have the same wording, so their number is what tells the rows apart. A
    // count of 0 expects an empty log.
    EXPECT_EQ(Reports(), std::vector<std::string>(static_cast<std::size_t>(c.reports), "BOOL IS FALSE: "));
  }
}

}  // namespace
