// The ISO default-specification services read back what they make: size-operator representations
// give their symbols and the symbols their numbers, form-association texts their numbers and
// filtering subtypes their indexes; anything else is refused without half an answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "annotations/QORDAKEngineeringSymbol.h"
#include "annotations/QORISOSpecServices.h"
#include "framework/QORFillDictionary.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DPolygonGP.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR3DBagRep.h"

namespace {

// Goes the whole way through the services: the number gives symbols, the symbols give a drawn
// representation. Building fills a raw pointer, which the returned QORRep_ptr takes over. It
// starts null, so a build that makes nothing gives back an empty pointer.
QORRep_ptr RepOf(QORISOSpecServices& services, bool angular, int value) {
  QORListValQORBaseUnknown_var symbols;
  EXPECT_EQ(angular ? services.GetAngularSizeOperatorSymbols(value, symbols)
                    : services.GetLinearSizeOperatorSymbols(value, symbols),
            S_OK);
  QORRep* rep = nullptr;
  EXPECT_EQ(services.BuildSizeOperatorRep(symbols, &rep, 10.0f), S_OK);
  return QORRep_ptr(rep);
}

// Makes a representation by hand with one text primitive for each string, so that nothing but the
// texts can tell the kind. The positions are all the same because no test here reads them.
QORRep_ptr TextsRep(std::initializer_list<const char16_t*> texts) {
  auto rep = std::make_unique<QOR2DCustomRep>();
  for (const char16_t* text : texts) rep->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(text), 0.0, 0.0, 5.0));
  return QORRep_ptr(rep.release());
}

TEST(QORISOSpecServicesTest, EverySizeOperatorReadsBackToItsNumber) {
  const auto held = QORMake<QORISOSpecServices>();
  QORISOSpecServices& services = *held;
  for (bool angular : {false, true}) {
    // Linear operators are numbered 1 to 14 and angular ones 1 to 4. Zero is left out because it
    // is the answer for an empty list of symbols, not an operator.
    for (int value = 1; value <= (angular ? 4 : 14); ++value) {
      SCOPED_TRACE((angular ? "angular " : "linear ") + std::to_string(value));
      QORRep_ptr rep = RepOf(services, angular, value);
      ASSERT_TRUE(rep);
      QORListValQORBaseUnknown_var symbols;
      // The kind is asked through a pointer to an int: 1 for angular, 0 for linear.
      int flag = angular ? 1 : 0;
      ASSERT_EQ(services.GetSizeOperatorSymbols(rep.get(), symbols, &flag), S_OK);
      ASSERT_EQ(symbols.Size(), 1);
      // No operator has the number -1, so a call that answers S_OK without writing its output
      // fails the comparison below.
      int read = -1;
      ASSERT_EQ(angular ? services.ComputeAngularSizeOperator(symbols, read)
                        : services.ComputeLinearSizeOperator(symbols, read),
                S_OK);
      EXPECT_EQ(read, value);
    }
  }
}

TEST(QORISOSpecServicesTest, ARepresentationGivesTheSymbolsOfTheKindAsked) {
  const auto held = QORMake<QORISOSpecServices>();
  QORISOSpecServices& services = *held;
  // Turns one reading into a word to compare. The list starts with one null entry, so the size
  // less one is the number of symbols added: "(LP)" asked as linear leaves two entries and gives
  // "1", asked as angular it leaves one and gives "0". A failed reading must leave just the
  // starting entry, otherwise the answer is "refused, half read".
  const auto count = [&](QORRep* rep, int* flag) {
    QORListValQORBaseUnknown_var symbols{QORBaseUnknown_var()};
    const HRESULT hr = services.GetSizeOperatorSymbols(rep, symbols, flag);
    return FAILED(hr) ? (symbols.Size() == 1 ? std::string("refused") : std::string("refused, half read"))
                      : std::to_string(symbols.Size() - 1);
  };
  // These are variables because each case holds a pointer to its flag, and a null pointer is a
  // case of its own.
  int linear = 0, angular = 1;
  struct Case {
    const char* name;
    QORRep_ptr rep;
    int* flag;
    const char* expected;
  };
  auto bag = std::make_unique<QOR3DBagRep>();
  auto polygon = std::make_unique<QOR2DCustomRep>();
  polygon->AddGP(std::make_unique<QOR2DPolygonGP>());
  // A modifier of the other kind is a success with no symbols, while a text that is no modifier is
  // a failure. In the row with "(LP)" and "(ZZ)" the first text is good and the second is not, so
  // a reader that adds symbols as it goes would be caught there.
  Case cases[] = {
      {"no representation", nullptr, &linear, "0"},
      {"a linear modifier asked as linear", TextsRep({u"(LP)"}), &linear, "1"},
      {"the flag not given is linear", TextsRep({u"(LP)"}), nullptr, "1"},
      {"a linear modifier asked as angular", TextsRep({u"(LP)"}), &angular, "0"},
      {"an angular modifier asked as linear", TextsRep({u"(LC)"}), &linear, "0"},
      {"a modifier of both kinds", TextsRep({u"(GG)"}), &angular, "1"},
      // The services draw a representation with the attributes of its kind: "(GG)" tells its kind.
      {"an angular GG drawn by the services asked as linear", RepOf(services, true, 3), &linear, "0"},
      {"an angular GG drawn by the services asked as angular", RepOf(services, true, 3), &angular, "1"},
      {"a linear GG drawn by the services asked as angular", RepOf(services, false, 3), &angular, "0"},
      {"a linear GG drawn by the services asked as linear", RepOf(services, false, 3), &linear, "1"},
      {"no modifier", TextsRep({u"(LP)", u"(ZZ)"}), &linear, "refused"},
      {"no brackets", TextsRep({u"LP"}), &linear, "refused"},
      {"an empty text", TextsRep({u"()"}), &linear, "refused"},
      {"a primitive that is no text", QORRep_ptr(polygon.release()), &linear, "refused"},
      {"no custom representation", QORRep_ptr(bag.release()), &linear, "refused"},
  };
  for (Case& c : cases) EXPECT_EQ(count(c.rep.get(), c.flag), c.expected) << c.name;
}

TEST(QORISOSpecServicesTest, SymbolsTextsAndSubtypesGiveTheirNumbers) {
  const auto held = QORMake<QORISOSpecServices>();
  QORISOSpecServices& services = *held;
  int value = 7;
  // An empty list is a valid input that means no operator: the 7 must be overwritten with 0.
  EXPECT_EQ(services.ComputeLinearSizeOperator(QORListValQORBaseUnknown_var{}, value), S_OK);
  EXPECT_EQ(value, 0);
  QORListValQORBaseUnknown_var two;
  ASSERT_EQ(services.GetLinearSizeOperatorSymbols(1, two), S_OK);
  // The second call has to add to the list, not replace it. With symbol 2 alone the computation
  // below would succeed, but two symbols have no single number.
  ASSERT_EQ(services.GetLinearSizeOperatorSymbols(2, two), S_OK);
  value = 7;
  EXPECT_EQ(services.ComputeLinearSizeOperator(two, value), E_FAIL);
  QORListValQORBaseUnknown_var angularOnly;
  ASSERT_EQ(services.GetAngularSizeOperatorSymbols(1, angularOnly), S_OK);
  EXPECT_EQ(services.ComputeLinearSizeOperator(angularOnly, value), E_FAIL);
  // A list with one null entry is not an empty list, so it is refused instead of giving 0.
  QORListValQORBaseUnknown_var notASymbol{QORBaseUnknown_var()};
  EXPECT_EQ(services.ComputeAngularSizeOperator(notASymbol, value), E_FAIL);
  // All three refusals above were given the same variable, and none of them may write to it.
  EXPECT_EQ(value, 7);

  // Form associations count from 0, and here 0 has a text of its own that must read back.
  for (int form = 0; form <= 4; ++form) {
    QORUnicodeString text;
    ASSERT_EQ(services.GetFormAssociationText(form, text), S_OK);
    int read = -1;
    EXPECT_EQ(services.ComputeFormAssociation(text, read), S_OK);
    EXPECT_EQ(read, form);
  }
  EXPECT_EQ(services.ComputeFormAssociation(QORUnicodeString("Least squares"), value), E_FAIL);

  int index = -1;
  const char* subTypes[] = {"All", "Form", "Orientation", "Location"};
  // The index of a subtype is its position in the array above, so the order of the names matters.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(services.GetFilteringIndex(QORUnicodeString(subTypes[k]), index), S_OK);
    EXPECT_EQ(index, k);
  }
  // The comparison minds the case: "Form" is 1, but "form" is refused.
  EXPECT_EQ(services.GetFilteringIndex(QORUnicodeString("form"), index), E_FAIL);
}

TEST(QORISOSpecServicesTest, TheComponentIsMadeByNameWhileRegistered) {
  QORRegisterISOSpecServices();
  QORIDAKISOSpecServices_var services;
  ASSERT_EQ(QORInstantiateComponent("QOREDAKISOSpecServices", IID_QORIDAKISOSpecServices, services.OutVoid()), S_OK);
  int index = -1;
  EXPECT_EQ(services->GetFilteringIndex(QORUnicodeString("Location"), index), S_OK);
  EXPECT_EQ(index, 3);
  // Passing false takes the registration back, so the same name can no longer be instantiated.
  QORRegisterISOSpecServices(false);
  // The variable still holds the component made above. It must be empty after the refused call, so
  // that a caller cannot take the old object for a new one.
  EXPECT_TRUE(
      FAILED(QORInstantiateComponent("QOREDAKISOSpecServices", IID_QORIDAKISOSpecServices, services.OutVoid())));
  EXPECT_FALSE(services);
}

}  // namespace
