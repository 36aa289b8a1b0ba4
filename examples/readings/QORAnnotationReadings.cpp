/*
 * Turns what an annotation answers through its interfaces into text, so that two objects can be
 * compared string by string. A single table holds the readings, each made by On from an interface
 * and a function that reads it. QORReadAnnotation walks the table, with one object deciding which
 * readings apply and another supplying the values; QORReadAnnotationValue picks one reading by
 * name. Failures become text too, so a getter that fails on one side shows up as a difference and
 * the reading goes on.
 */
#include "QORAnnotationReadings.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKConsumable.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKDefaultAnnotation.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKFlagNote.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKMaterialCondition.h"
#include "annotations/QORIDAKProjectedToleranceZone.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKSpecialText.h"
#include "annotations/QORIDAKText.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVHyperlinksCompExtLinks.h"
#include "annotations/QORILOQURLLink.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "objectmodeler/QORIAlias.h"

namespace {

// The shortest text that reads back to the same double: equal texts mean equal values.
std::string Number(double value) { return QORFormatDouble(value); }

// A wide text handed out by an interface (malloc'd), read and freed; "-" for none.
std::string Wide(char16_t* text) {
  // No text and an empty text stay distinct: a null pointer gives "-", an empty text gives an
  // empty string. The text is converted into a copy before it is freed, and the caller must not
  // use the pointer again.
  if (!text) return "-";
  std::string out = QORUnicodeString(text).ConvertToUTF8();
  std::free(text);
  return out;
}

// Keeps the code in the text, so two different failures do not compare as equal. E_FAIL, for
// example, reads "failed 0x80004005", which fits the buffer well.
std::string Failed(HRESULT result) {
  char text[32];
  std::snprintf(text, sizeof text, "failed 0x%08X", static_cast<unsigned>(result));
  return text;
}

template <class I, class Read>
QORAnnotationReading On(const char* name, Read read, bool lightOnly = false) {
  return {name, [](QORBaseUnknown* object) { return static_cast<bool>(QORVar<I>::CastTo(object)); },
          [read](QORBaseUnknown* object) {
            auto answered = QORVar<I>::CastTo(object);
            // Reached when the entry was chosen by another object that has the interface. The text
            // then stands in the row as the value.
            return answered ? read(answered.get()) : std::string("no interface");
          },
          lightOnly};
}

// The aliases of the items of an annotation list, in order.
std::string Aliases(QORIDAKList* list) {
  // A missing list gives "none" and an empty one gives an empty text, so the two compare as
  // different.
  if (!list) return "none";
  std::string out;
  for (int i = 0; i < list->Count(); ++i) {
    QORIDAKComponent_var item;
    list->Item(i, item.Out());
    auto alias = QORVar<QORIAlias>::CastTo(item);
    // Each item ends with a space, the last one too: two datums read "Datum.A Datum.B ". An item
    // without an alias keeps its place as "?".
    out += (alias ? alias->GetAlias().ConvertToUTF8() : std::string("?")) + " ";
  }
  return out;
}

// The labels of the datum targets of a list, in order.
std::string TargetLabels(QORIDAKList* list) {
  if (!list) return "none";
  std::string out;
  for (int i = 0; i < list->Count(); ++i) {
    QORIDAKComponent_var item;
    list->Item(i, item.Out());
    auto target = QORVar<QORIDAKDatumTarget>::CastTo(item);
    // Declared inside the loop so that a label from the item before can never be read or freed
    // again. "?" means no datum target or a failed call, while "-" from Wide means a call that
    // succeeded without a text.
    char16_t* label = nullptr;
    out += (target && SUCCEEDED(target->GetLabel(&label))) ? Wide(label) : "?";
    out += " ";
  }
  return out;
}

// Serves both the frame's own reading and the one that reaches a frame through a tolerance. Each
// label passes through Wide once, which frees it, and a missing one keeps its place: A and B alone
// read "A|B|-".
std::string FrameLabels(QORIDAKReferenceFrame* frame) {
  char16_t* l1 = nullptr;
  char16_t* l2 = nullptr;
  char16_t* l3 = nullptr;
  const HRESULT r = frame->GetDatumLabels(&l1, &l2, &l3);
  if (FAILED(r)) return Failed(r);
  const std::string a = Wide(l1), b = Wide(l2), c = Wide(l3);
  return a + "|" + b + "|" + c;
}

}  // namespace

// The table is built on the first call and shared from then on. Its order is the order of the rows
// in QORReadAnnotation, and each entry needs a name of its own because the search by name stops at
// the first match.
const std::vector<QORAnnotationReading>& QORAnnotationReadings() {
  static const std::vector<QORAnnotationReading> readings = {
      On<QORIDAKToleranceZone>("tolerance value",
                               [](QORIDAKToleranceZone* i) {
                                 double v = 0;
                                 const HRESULT r = i->GetValue(&v, 0);
                                 return SUCCEEDED(r) ? Number(v) : Failed(r);
                               }),
      On<QORIDAKToleranceZone>("zone type",
                               [](QORIDAKToleranceZone* i) {
                                 int v = 0;
                                 const HRESULT r = i->GetZoneType(&v);
                                 return SUCCEEDED(r) ? std::to_string(v) : Failed(r);
                               }),
      On<QORIDAKToleranceZone>("any cross section",
                               [](QORIDAKToleranceZone* i) {
                                 unsigned char v = 0;
                                 const HRESULT r = i->GetAnyCrossSection(&v);
                                 // std::to_string takes the unsigned char as an int, so the text
                                 // is a number such as "0" and not a raw character.
                                 return SUCCEEDED(r) ? std::to_string(v) : Failed(r);
                               }),
      On<QORIDAKMaterialCondition>("material condition",
                                   [](QORIDAKMaterialCondition* i) {
                                     int v = 0;
                                     const HRESULT r = i->GetMaterialCondition(&v, 0);
                                     return SUCCEEDED(r) ? std::to_string(v) : Failed(r);
                                   }),
      On<QORIDAKFreeState>("free state",
                           [](QORIDAKFreeState* i) {
                             int v = 0;
                             const HRESULT r = i->GetFreeState(&v);
                             return SUCCEEDED(r) ? std::to_string(v) : Failed(r);
                           }),
      On<QORIDAKProjectedToleranceZone>("projected zone",
                                        [](QORIDAKProjectedToleranceZone* zone) {
                                          // The points and the length come from two calls, and the
                                          // reading needs both: if either fails, its code is the
                                          // whole text. Otherwise seven numbers follow, first
                                          // point, second point, then length.
                                          double a[3] = {}, b[3] = {}, length = 0;
                                          const HRESULT r = zone->GetProjectedPoints(a, b);
                                          if (FAILED(r)) return Failed(r);
                                          const HRESULT r2 = zone->GetProjectedLength(&length);
                                          if (FAILED(r2)) return Failed(r2);
                                          std::string out;
                                          for (double v : {a[0], a[1], a[2], b[0], b[1], b[2], length})
                                            out += Number(v) + " ";
                                          return out;
                                        }),
      On<QORIDAKAssociatedRefFrame>("datum reference frame",
                                    [](QORIDAKAssociatedRefFrame* i) {
                                      QORVar<QORIDAKReferenceFrame> frame;
                                      const HRESULT r = i->GetReferenceFrame(frame.Out());
                                      // A call that succeeds without giving a frame also ends here
                                      // and, for S_OK, reads "failed 0x00000000", so it stays
                                      // distinct from a real error code.
                                      if (FAILED(r) || !frame) return Failed(r);
                                      // The linked frame is compared by its labels and not by
                                      // identity, since full and light objects are different
                                      // objects. Position.1 of the demonstration model is linked
                                      // to the frame labelled "A|B|C".
                                      return FrameLabels(frame);
                                    }),
      On<QORIDAKDimensionLimits>("limits",
                                 [](QORIDAKDimensionLimits* limits) {
                                   double l1 = 0, l2 = 0, value = 0;
                                   const HRESULT r = limits->GetLimits(&l1, &l2);
                                   if (FAILED(r)) return Failed(r);
                                   const HRESULT r2 = limits->GetDimensionValue(&value);
                                   if (FAILED(r2)) return Failed(r2);
                                   // Limits first, then the dimension's value: a dimension of 25.4
                                   // with limits -0.1 and 0.05 reads "-0.1 0.05 25.4".
                                   return Number(l1) + " " + Number(l2) + " " + Number(value);
                                 }),
      On<QORIDAKText>("text",
                      [](QORIDAKText* i) {
                        char16_t* text = nullptr;
                        const HRESULT r = i->GetText(&text);
                        return SUCCEEDED(r) ? Wide(text) : Failed(r);
                      }),
      On<QORIDAKFlagNote>("flag note texts",
                          [](QORIDAKFlagNote* note) {
                            char16_t* first = nullptr;
                            char16_t* second = nullptr;
                            const HRESULT r = note->GetText(&first);
                            // Each text keeps its own result, so a failure of the first does not
                            // hide the second. The separator between them is written in either
                            // case.
                            const std::string firstText = SUCCEEDED(r) ? Wide(first) : Failed(r);
                            const HRESULT r2 = note->GetSecondText(&second);
                            return firstText + " / " + (SUCCEEDED(r2) ? Wide(second) : Failed(r2));
                          }),
      On<QORIDAKFlagNote>(
          "note URLs",
          [](QORIDAKFlagNote* note) {
            std::string out;
            // If the call leaves the count untouched, the text says "urls -1" and the loop does
            // not run. The entry is marked lightOnly by its last argument, so QORReadAnnotation
            // leaves it out and it is reached by name.
            int count = -1;
            note->GetNoteURLCount(&count);
            out += " urls " + std::to_string(count);
            for (int i = 0; i < count; ++i) {
              char16_t* url = nullptr;
              // URLs are asked for from index 0. A failed call gives "x" and a null text gives
              // "-", so the number of entries still matches the count.
              out += " " + (SUCCEEDED(note->GetNoteURL(i, &url)) ? Wide(url) : std::string("x"));
            }
            return out;
          },
          true),
      On<QORIDAKSpecialText>("special text",
                             [](QORIDAKSpecialText* special) {
                               QORIDAKList* made = nullptr;
                               const HRESULT r = special->GetAssociatedAnnotations(&made);
                               // The returned list is adopted before the result is looked at, so
                               // it is held by a smart pointer on both paths. If the call succeeds
                               // without a list, Aliases gives "none".
                               const auto list = QORIDAKList_var::Adopt(made);
                               return SUCCEEDED(r) ? Aliases(list) : Failed(r);
                             }),
      On<QORIDAKDatumSimple>("datum label and targets",
                             [](QORIDAKDatumSimple* datum) {
                               char16_t* label = nullptr;
                               const HRESULT r = datum->GetLabel(&label);
                               QORIDAKList* made = nullptr;
                               // The result is not looked at: if no list comes back, the pointer
                               // stays null and the text ends in "targets none". An empty list
                               // ends in "targets " with nothing after it.
                               datum->GetTargets(&made);
                               const auto targets = QORIDAKList_var::Adopt(made);
                               return (SUCCEEDED(r) ? Wide(label) : Failed(r)) + " targets " + TargetLabels(targets);
                             }),
      On<QORIDAKDatumTarget>("target label and datum",
                             [](QORIDAKDatumTarget* target) {
                               char16_t* label = nullptr;
                               const HRESULT r = target->GetLabel(&label);
                               QORVar<QORIDAKDatumSimple> datum;
                               char16_t* datumLabel = nullptr;
                               // The order of the tests matters: the datum is used only once the
                               // call has succeeded and given one, and its label is read only
                               // after that. A failure at any of these points gives "none",
                               // without its code.
                               const std::string datumText = SUCCEEDED(target->GetDatum(datum.Out())) && datum &&
                                                                     SUCCEEDED(datum->GetLabel(&datumLabel))
                                                                 ? Wide(datumLabel)
                                                                 : "none";
                               return (SUCCEEDED(r) ? Wide(label) : Failed(r)) + " of " + datumText;
                             }),
      On<QORIDAKDatumTarget>("target movable",
                             [](QORIDAKDatumTarget* target) {
                               // Starts at 9 so that a call which succeeds without writing the
                               // flag is visible in the text and not taken for 0.
                               unsigned char flag = 9;
                               const HRESULT r = target->GetMovable(&flag);
                               return SUCCEEDED(r) ? std::to_string(flag) : Failed(r);
                             }),
      On<QORIDAKReferenceFrame>("frame labels", [](QORIDAKReferenceFrame* frame) { return FrameLabels(frame); }),
      On<QORIDAKRoughness>(
          "roughness",
          [](QORIDAKRoughness* roughness) {
            int first = 0, second = 0;
            const HRESULT r = roughness->GetFirstValue(&first);
            // The result of this call is not looked at; if it writes nothing, the text shows 0 for
            // the second value.
            roughness->GetSecondValue(&second);
            std::string out = SUCCEEDED(r) ? std::to_string(first) + " " + std::to_string(second) : Failed(r);
            // Text positions run from 1 to 9 and each one is written, with "-" for no text and "x"
            // for a failed call, so the place in the line tells the position. With values 3 and 1
            // and the texts "Ra" and "1.6", the line begins "3 1 Ra 1.6".
            for (int k = 1; k <= 9; ++k) {
              char16_t* text = nullptr;
              out += " " + (SUCCEEDED(roughness->GetRoughnessText(k, &text)) ? Wide(text) : std::string("x"));
            }
            return out;
          }),
      // The count is written only where it is not the number of URLs listed.
      On<QORILOQURLLink>("URLs",
                         [](QORILOQURLLink* link) {
                           std::unique_ptr<QORListValQORUnicodeString> urls;
                           const HRESULT r = link->GetURLList(urls);
                           // A null list is treated like a failure, because the loop below
                           // dereferences it.
                           if (FAILED(r) || !urls) return Failed(r);
                           std::string out;
                           for (const QORUnicodeString& url : *urls) out += url.ConvertToUTF8() + " ";
                           // Asked for separately from the list so that the two answers can be
                           // checked against each other. If the call fails, the URLs already
                           // gathered stay in the text in front of the code.
                           int count = -1;
                           const HRESULT r2 = link->GetURLCount(&count);
                           if (FAILED(r2)) return out + "count " + Failed(r2);
                           if (count != urls->Size()) out += "count " + std::to_string(count);
                           return out;
                         }),
      On<QORIDAKDefaultAnnotation>("default annotation",
                                   [](QORIDAKDefaultAnnotation* defaults) {
                                     // Neither result is looked at, so a -1 in the text means that
                                     // the call wrote no value.
                                     int flag = -1, number = -1;
                                     defaults->IsDefaultAnnotation(&flag);
                                     defaults->GetDefaultAnnotationNumber(&number, 0);
                                     return std::to_string(flag) + " " + std::to_string(number);
                                   }),
      On<QORIDAKConsumable>("consumable",
                            [](QORIDAKConsumable* consumable) {
                              // As with the movable flag, a 9 in the text shows that the call
                              // succeeded without writing a value.
                              unsigned char value = 9;
                              const HRESULT r = consumable->GetConsumable(&value);
                              return SUCCEEDED(r) ? std::to_string(value) : Failed(r);
                            }),
      On<QORIKOVHyperlinksCompExtLinks>("hyperlinks",
                                        [](QORIKOVHyperlinksCompExtLinks* links) {
                                          QOROmxList<HyperlinkCompExtLinks> list;
                                          links->GetHyperlinks(list);
                                          std::string out;
                                          // This list is indexed from 1 up to and including its
                                          // size, unlike the annotation lists above, which start
                                          // at 0. With no links the text is empty.
                                          for (int i = 1; i <= list.Size(); ++i)
                                            out += list[i]->anchorText.ConvertToUTF8() + "|" +
                                                   list[i]->address.ConvertToUTF8() + "|" +
                                                   std::to_string(list[i]->type) + " ";
                                          return out;
                                        }),
  };
  return readings;
}

std::vector<std::pair<std::string, std::string>> QORReadAnnotation(QORBaseUnknown* full, QORBaseUnknown* object) {
  std::vector<std::pair<std::string, std::string>> values;
  for (const QORAnnotationReading& reading : QORAnnotationReadings()) {
    // The test is made on the full object and never on the one being read, which is what keeps two
    // calls with the same full object row for row alike. A null full object selects nothing and
    // gives an empty result.
    if (!full || reading.lightOnly || !reading.answers(full)) continue;
    values.emplace_back(reading.name, reading.read(object));
  }
  return values;
}

// Skips the interface test and the lightOnly mark, so it can run any entry on any object. "no
// interface" then means that the object lacks the interface, and "no reading" that the table has
// no such name. The names are compared by content and must match exactly.
std::string QORReadAnnotationValue(const char* name, QORBaseUnknown* object) {
  for (const QORAnnotationReading& reading : QORAnnotationReadings())
    if (std::string_view(reading.name) == name) return reading.read(object);
  return "no reading";
}
