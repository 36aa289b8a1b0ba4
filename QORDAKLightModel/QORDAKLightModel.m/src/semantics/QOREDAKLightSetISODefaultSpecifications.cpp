/*
 * Reads the ISO default specifications stored on a light set and turns them into the numbers and
 * texts its interface asks for. The getters share one path: ReadSpecifications fetches the stored
 * list, Walk filters it and makes a services component for each chosen item, and the getter's
 * visitor interprets that item. The visitors differ in which item decides: the first that can be
 * computed for form association, the last for size operators and filtering texts. The setters
 * ignore their arguments and answer S_QOR_DONE.
 */
#include "QOREDAKLightSetISODefaultSpecifications.h"

#include <cstring>
#include <string_view>

#include "annotations/QORIDAKISOSpecServices.h"
#include "annotations/QORIDAKLightDefaultSpecifications.h"
#include "framework/QORAssert.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORLists.h"
#include "lightkernel/QORDAKLightDefaultSpec.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightSetISODefaultSpecifications, QORTypeOfClass::DataExtension, "QORDAKLightSet",
                        "QORDAKResultSet")
QOR_TIE(QORIDAKSetISODefaultSpecifications, QOREDAKLightSetISODefaultSpecifications)

namespace {

// QORInstantiateComponent receives this name as text at run time, so a misspelling would show as
// reported and skipped items, not as a build error.
constexpr const char* kServices = "QOREDAKISOSpecServices";
constexpr std::u16string_view kSizeOperator = u"SizeOperator";
constexpr std::u16string_view kFormAssociation = u"FormAssociation";
constexpr std::u16string_view kFiltering = u"ToleranceFeatureFiltering";
constexpr std::u16string_view kGeneral = u"General";

// One stored default specification, as its kernel object gives it.
struct Specification {
  QORUnicodeString type;
  QORUnicodeString subType;
  QORUnicodeString code;
  QORUnicodeString value;
  QORRep* rep = nullptr;  // the kernel's own
};

// The stored default specifications of the set; E_UNEXPECTED (reported) when they cannot be read.
HRESULT ReadSpecifications(QORBaseUnknown* set, QORListValQORBaseUnknown_var& specifications) {
  if (!set) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const auto stored = QORQuery<QORIDAKLightDefaultSpecifications>(set);
  if (!stored) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_TRUE(SUCCEEDED(stored->GetDefaultSpecifications(specifications)), E_UNEXPECTED);
  return S_OK;
}

// Calls `visit(item, services)` for each readable item that `select` takes, in list order, with a
// new component made for that item alone; `visit` answers false to end the walk. Unreadable items
// and components that cannot be made are reported and passed over. `nullComponent` is the second
// text of the report of a null component.
template <class Select, class Visit>
void Walk(const QORListValQORBaseUnknown_var& specifications, const char* nullComponent, Select select, Visit visit) {
  // The list counts from 1, hence the inclusive bound.
  for (int i = 1; i <= specifications.Size(); ++i) {
    auto* stored = QORSysDynamicCast<QORDAKLightDefaultSpec>(specifications[i].get());
    if (!stored) {
      QOR_REPORT_POINTER();
      continue;
    }
    // Declared inside the loop so that each item starts with a null rep and fresh texts, and
    // nothing carries over from the one before.
    Specification item;
    if (FAILED(stored->GetDefaultSpec(item.type, item.subType, item.code, item.value, item.rep))) {
      QOR_REPORT_BOOL();
      continue;
    }
    // The filter comes before the component is made, so items of no interest cost no instantiation
    // and raise no component reports.
    if (!select(item)) continue;
    QORIDAKISOSpecServices_var services;
    if (FAILED(QORInstantiateComponent(kServices, IID_QORIDAKISOSpecServices, services.OutVoid()))) {
      QOR_REPORT_BOOL();
      continue;
    }
    if (!services) {
      QOR_REPORT(QOR_ASSERT_POINTER, nullComponent);
      continue;
    }
    // The reference handed over is good only during the call, as `services` belongs to this turn
    // of the loop.
    if (!visit(item, *services)) return;
  }
}

// Compares the whole text with exact case, so "sizeoperator" does not match kSizeOperator.
bool Is(const QORUnicodeString& text, std::u16string_view expected) { return text.Native() == expected; }

}  // namespace

// The name must not be null. "Linear" selects the linear operator and any other text the angular
// one. Once the list is read both outputs are set to -1, but only the chosen one is computed.
HRESULT QOREDAKLightSetISODefaultSpecifications::ComputeSizeOperator(const char* name, int& linear, int& angular) {
  QORListValQORBaseUnknown_var specifications;
  const HRESULT read = ReadSpecifications(GetExtendedObject(), specifications);
  if (FAILED(read)) return read;
  linear = -1;
  angular = -1;
  const bool isLinear = std::strcmp(name, "Linear") == 0;
  // Every size-operator item is read, whatever its subtype: what the representation of an item of
  // the other kind gives is the component's answer.
  Walk(
      specifications, QOR_ASSERT_NULL_HANDLER, [](const Specification& item) { return Is(item.type, kSizeOperator); },
      [&](const Specification& item, QORIDAKISOSpecServices& services) {
        QORListValQORBaseUnknown_var symbols;
        // Made anew for each item, because the call below takes its address and could change it.
        int angularFlag = isLinear ? 0 : 1;
        // The second argument is the visitor's return value here: an item whose symbols cannot be
        // read is given up, and true lets the walk go on.
        QOR_ENSURE_TRUE(SUCCEEDED(services.GetSizeOperatorSymbols(item.rep, symbols, &angularFlag)), true);
        // Every item that shows symbols overwrites the value: the last one decides.
        if (!symbols.IsEmpty()) {
          // If three items in turn give 2, no symbols, and 5, the empty one leaves the 2 in place
          // and the result is 5.
          const HRESULT computed = isLinear ? services.ComputeLinearSizeOperator(symbols, linear)
                                            : services.ComputeAngularSizeOperator(symbols, angular);
          if (FAILED(computed)) QOR_REPORT_BOOL();
        }
        return true;
      });
  return S_OK;
}

HRESULT QOREDAKLightSetISODefaultSpecifications::GetLinearSizeOperator(int& value) try {
  value = -1;
  int angular = -1;
  // The half that was not asked for goes to a local and is dropped. When no item yields an
  // operator, value stays -1 and the call still succeeds.
  QOR_ENSURE_TRUE(SUCCEEDED(ComputeSizeOperator("Linear", value, angular)), E_UNEXPECTED);
  return S_QOR_DONE;
} catch (...) {
  QORNoteMemoryFailure();
  return E_UNEXPECTED;
}

HRESULT QOREDAKLightSetISODefaultSpecifications::SetLinearSizeOperator(int /*value*/) { return S_QOR_DONE; }

HRESULT QOREDAKLightSetISODefaultSpecifications::GetAngularSizeOperator(int& value) try {
  value = -1;
  int linear = -1;
  QOR_ENSURE_TRUE(SUCCEEDED(ComputeSizeOperator("Angular", linear, value)), E_UNEXPECTED);
  return S_QOR_DONE;
} catch (...) {
  QORNoteMemoryFailure();
  return E_UNEXPECTED;
}

HRESULT QOREDAKLightSetISODefaultSpecifications::SetAngularSizeOperator(int /*value*/) { return S_QOR_DONE; }

HRESULT QOREDAKLightSetISODefaultSpecifications::GetFormAssociation(int& value) try {
  value = -1;
  QORListValQORBaseUnknown_var specifications;
  const HRESULT read = ReadSpecifications(GetExtendedObject(), specifications);
  if (FAILED(read)) return read;
  Walk(
      specifications, "",
      [](const Specification& item) { return Is(item.type, kFormAssociation) && Is(item.subType, kGeneral); },
      [&](const Specification& item, QORIDAKISOSpecServices& services) {
        // Answering false ends the walk, so the first item that computes decides. After a failure
        // the next "General" item gets its turn; if none computes, the call still answers
        // S_QOR_DONE.
        if (SUCCEEDED(services.ComputeFormAssociation(item.value, value))) return false;
        QOR_REPORT_BOOL();
        return true;
      });
  return S_QOR_DONE;
} catch (...) {
  QORNoteMemoryFailure();
  return E_UNEXPECTED;
}

HRESULT QOREDAKLightSetISODefaultSpecifications::SetFormAssociation(int /*value*/) { return S_QOR_DONE; }

HRESULT QOREDAKLightSetISODefaultSpecifications::HasToleranceFeatureFiltering(int index, unsigned char& present) try {
  present = 0;
  QORListValQORBaseUnknown_var specifications;
  const HRESULT read = ReadSpecifications(GetExtendedObject(), specifications);
  if (FAILED(read)) return read;
  Walk(
      specifications, "", [](const Specification& item) { return Is(item.type, kFiltering); },
      [&](const Specification& item, QORIDAKISOSpecServices& services) {
        int found = -1;
        if (FAILED(services.GetFilteringIndex(item.subType, found))) {
          QOR_REPORT_BOOL();
        } else if (found == index) {
          // The walk goes on after a hit, but later items cannot undo it, since the visitor never
          // writes 0.
          present = 1;
        }
        return true;
      });
  return S_QOR_DONE;
} catch (...) {
  QORNoteMemoryFailure();
  return E_UNEXPECTED;
}

HRESULT QOREDAKLightSetISODefaultSpecifications::SetToleranceFeatureFilteringFlag(int /*index*/,
                                                                                  unsigned char /*present*/) {
  return S_QOR_DONE;
}

// The output is not cleared at the start: with no matching item the caller's text stays and the
// call still succeeds, so HasToleranceFeatureFiltering is the way to tell whether the index is
// present.
HRESULT QOREDAKLightSetISODefaultSpecifications::GetToleranceFeatureFiltering(int index, QORUnicodeString& value) try {
  QORListValQORBaseUnknown_var specifications;
  const HRESULT read = ReadSpecifications(GetExtendedObject(), specifications);
  if (FAILED(read)) return read;
  Walk(
      specifications, "", [](const Specification& item) { return Is(item.type, kFiltering); },
      [&](const Specification& item, QORIDAKISOSpecServices& services) {
        int found = -1;
        if (FAILED(services.GetFilteringIndex(item.subType, found))) {
          QOR_REPORT_BOOL();
        } else if (found == index) {
          // When two items map to the same index, the later one in the list replaces the earlier
          // text.
          value = item.value;
        }
        return true;
      });
  return S_QOR_DONE;
} catch (...) {
  QORNoteMemoryFailure();
  return E_UNEXPECTED;
}

HRESULT QOREDAKLightSetISODefaultSpecifications::SetToleranceFeatureFiltering(int /*index*/,
                                                                              const QORUnicodeString& /*value*/) {
  return S_QOR_DONE;
}
