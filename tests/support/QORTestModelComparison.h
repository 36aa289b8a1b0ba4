/*
 * Turns the full objects and the loaded ones into text and compares the texts. The constructor
 * sorts both sides by kind into parallel lists, in which the same position stands for the same
 * object. Differences() compares the set itself, then pairs the objects by position and runs the
 * value readings and the table of readings on each pair. Links go through Token, which replaces an
 * object by its kind and place, so that pointers from two separate object graphs can be compared
 * as strings. Compared() has counts only after Differences() has run, since the comparison fills
 * them.
 */
#pragma once
// Compares a light set loaded from a generated document with the random full model it was written
// from (QORTestRandomModel): each kind's objects in order (the objects a form leaves out closing
// up), and for each object its name, identifier, status, type, place, values, and every link to
// another kind by identity: a link on the loaded side must lead to the loaded object that stands
// for the full object the full link leads to. A link to an object the form leaves out is no link.
//
// Each reading is made the same way on the full and on the loaded object, through the interfaces
// clients read. A reading applies where the full object answers its interface and the form carries
// what it reads; what a form does not carry is named in the table of readings (`forms`).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QORAnnotationReadings.h"
#include "QORTestRandomModel.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKConsumable.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKDefaultAnnotation.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKOrderGroup.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKSpecialText.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIKOVHyperlinksCompExtLinks.h"
#include "annotations/QORIKOVPrincipalFeature.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIRGE.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "appframe/QORI3DCamera.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORLightRawList.h"
#include "math/QORMathPlane.h"
#include "objectmodeler/QORIAlias.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"

// Borrows what it compares: it keeps a reference to the model, pointers to the model's entries and
// plain pointers to the loaded objects, and releases none of them. The model and the loaded set
// must outlive it, and neither may gain or lose objects after construction, because the lists are
// made once.
class QORTestModelComparison {
 public:
  QORTestModelComparison(const QORTestRandomModel& model, QORTestModelForm form, QORIDAKLightSet* loaded)
      : m_model(model), m_form(form), m_loaded(loaded) {
    using Read = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);
    // Indexed by kind number, so the getters must stand in the order of the kind constants. A
    // getter in the wrong slot would pair, say, views with frames.
    const Read reads[QORTestKindCount] = {&QORIDAKLightSet::GetDAKList,  &QORIDAKLightSet::GetRefFrameList,
                                          &QORIDAKLightSet::GetViewList, &QORIDAKLightSet::GetTTRSList,
                                          &QORIDAKLightSet::GetCGList,   &QORIDAKLightSet::GetCaptureList};
    for (int kind = 0; kind < QORTestKindCount; ++kind) {
      const QORLightRawList* list = nullptr;
      // A null set, a failing getter or a missing list leaves the kind empty here. That is no
      // error yet: Differences() reports it as a count of 0 against the expected count.
      if (loaded && SUCCEEDED((loaded->*reads[kind])(&list)) && list)
        for (QORBaseUnknown* item : *list) m_loadedObjects[static_cast<std::size_t>(kind)].push_back(item);
      // Leaving out the entries the form does not write closes up the places. If the second of
      // three objects is not written, the third becomes number 2, which is where the loaded list
      // has it.
      for (const QORTestModelEntry& entry : model.Gathered(kind))
        if (entry.WrittenIn(form)) m_expected[static_cast<std::size_t>(kind)].push_back(&entry);
    }
  }

  // Every difference, as a line naming the object and the reading; empty when none.
  std::vector<std::string> Differences() {
    // A second call starts with no differences, but the counts in m_compared are kept and go on
    // adding up.
    m_differences.clear();
    if (!m_loaded) return {"no set loaded"};
    CompareSet();
    for (int kind = 0; kind < QORTestKindCount; ++kind) {
      const auto& expected = m_expected[static_cast<std::size_t>(kind)];
      const auto& loaded = m_loadedObjects[static_cast<std::size_t>(kind)];
      // With unequal counts a position no longer stands for the same object, and one lost object
      // would make all those after it differ. So the kind gets a single line, such as loaded "4",
      // expected "5", and the next kind goes on.
      if (expected.size() != loaded.size()) {
        Differ(QORTestKindName(kind), "count", std::to_string(loaded.size()), std::to_string(expected.size()));
        continue;
      }
      // Places start at 1, as in Token and in the index that a light object gives.
      for (std::size_t i = 0; i < expected.size(); ++i) CompareObject(*expected[i], loaded[i], static_cast<int>(i) + 1);
    }
    return m_differences;
  }

  // How often each reading was made (object readings and value readings by name), so that a caller
  // can see that every reading met objects it applies to.
  const std::map<std::string, int>& Compared() const { return m_compared; }
  // The names of the object readings.
  static std::vector<std::string> ReadingNames() {
    // Follows the order of the table. The value readings that come from QORReadAnnotation are
    // counted in Compared() but are not named here.
    std::vector<std::string> names;
    for (const Reading& reading : Readings()) names.push_back(reading.name);
    return names;
  }

  // What an object is, the same text on both sides: the kind and place among the loaded objects of
  // its kind; "" for a full object the form leaves out (or one not gathered), "stray" for a loaded
  // object that is none of the loaded set's.
  std::string Token(QORBaseUnknown* object, bool loadedSide) const {
    // No link gives the same text as a link to an object the form leaves out, so a full link that
    // cannot be written matches a loaded object without one.
    if (!object) return "";
    for (int kind = 0; kind < QORTestKindCount; ++kind) {
      if (loadedSide) {
        const auto& items = m_loadedObjects[static_cast<std::size_t>(kind)];
        // Asks IsEqual instead of comparing addresses, since a link may hand out the object
        // through another interface than the one the list holds.
        for (std::size_t i = 0; i < items.size(); ++i)
          if (object->IsEqual(items[i])) return std::string(QORTestKindName(kind)) + "#" + std::to_string(i + 1);
      } else {
        // Searches the written objects only, so the number is the place after closing up and not
        // the place in the full model.
        const auto& entries = m_expected[static_cast<std::size_t>(kind)];
        for (std::size_t i = 0; i < entries.size(); ++i)
          if (object->IsEqual(entries[i]->object))
            return std::string(QORTestKindName(kind)) + "#" + std::to_string(i + 1);
      }
    }
    // The full side never gives "stray", so a loaded link that leads outside the loaded lists
    // shows up as a difference.
    return loadedSide ? "stray" : "";
  }

 private:
  // A reading made on both sides. It applies to the kinds of `kinds` (a bit per kind), in the forms
  // that carry it, where the full object answers (`answers`).
  struct Reading {
    // Shown in the difference lines, and also the key of the counts in m_compared. A value reading
    // of the same name is skipped in favour of this one (see ReadHere), so renaming a reading can
    // bring a second comparison back.
    const char* name;
    // Made with Bit: a reading for kinds 0 and 2 has 1 | 4 = 5 here.
    unsigned kinds;
    bool old;  // the old form carries it too
    // Asked of the full object only. If the loaded object were asked too, an interface lost in
    // loading would skip the reading instead of showing as a difference.
    std::function<bool(QORBaseUnknown*)> answers;
    // Gets the side because Token searches another list for each, and because a few readings must
    // put the full object's text into the shape that loading gives it.
    std::function<std::string(const QORTestModelComparison&, QORBaseUnknown*, bool loadedSide)> read;
  };

  static unsigned Bit(int kind) { return 1u << kind; }

  // Whether this table makes a reading of that name itself.
  static bool ReadHere(const std::string& name) {
    // Compares whole names, case included. CompareObject uses it to drop value readings that the
    // table makes under its own rules.
    return std::any_of(Readings().begin(), Readings().end(),
                       [&](const Reading& reading) { return name == reading.name; });
  }

  template <class I>
  static bool Answers(QORBaseUnknown* object) {
    return static_cast<bool>(QORQuery<I>(object));
  }

  // Makes a table row from a reader that takes the interface I. The query result is held while the
  // reader runs, so the pointer passed to it stays valid for that time. An object without the
  // interface reads as "no interface"; as rows run only where the full object answers, that text
  // comes from the loaded side.
  template <class I, class Read>
  static Reading On(const char* name, unsigned kinds, bool old, Read read) {
    return {name, kinds, old, &Answers<I>,
            [read](const QORTestModelComparison& c, QORBaseUnknown* object, bool loadedSide) {
              auto answered = QORQuery<I>(object);
              return answered ? read(c, answered.get(), loadedSide) : std::string("no interface");
            }};
  }

  // Keeps the result code in the text, so two failures match only when they failed with the same
  // code.
  static std::string Failed(HRESULT result) { return "failed " + std::to_string(result); }
  // Takes over the text and frees it with std::free, so it must come from the malloc family and
  // must not be used after the call. Null gives "-", which stays distinct from an empty text.
  static std::string Wide(char16_t* text) {
    if (!text) return "-";
    std::string out = QORUnicodeString(text).ConvertToUTF8();
    std::free(text);
    return out;
  }

  // Lists the places of the linked objects in list order, so a changed order is a difference. A
  // failed read or a null list reads like an empty list. Objects without a token are dropped: with
  // three members of which the second is not written, the full side gives numbers 1 and 2, just as
  // the loaded side does.
  template <class List>
  std::string Tokens(HRESULT read, List* list, bool loadedSide) const {
    if (FAILED(read) || !list) return "";
    std::string out;
    for (int i = 0; i < list->Count(); ++i) {
      // Declared inside the loop so that each item starts null; an Item call that sets nothing
      // then adds no token instead of repeating the one before.
      QORVar<typename List::element_type> item;
      list->Item(i, item.Out());
      const std::string token = Token(item.get(), loadedSide);
      if (!token.empty()) out += token + " ";
    }
    return out;
  }
  // The same for a list of values, where there is no read result to look at. A loaded object
  // outside the lists still appears, as "stray".
  std::string Tokens(const QORListValQORBaseUnknown_var& items, bool loadedSide) const {
    std::string out;
    for (const QORBaseUnknown_var& item : items) {
      const std::string token = Token(item.get(), loadedSide);
      if (!token.empty()) out += token + " ";
    }
    return out;
  }

  // A view stored without a plane loads with the kernel's plane: origin 0, normal z.
  static std::string Plane(HRESULT read, QORMathPlane* made) {
    // Owns the plane from here on, so it is deleted on the early return as well.
    const std::unique_ptr<QORMathPlane> plane(made);
    // Must be spelled just as the loop below would write origin 0 and normal z, trailing space
    // included, since it is compared with text made by that loop.
    if (FAILED(read) || !plane) return "0 0 0 0 0 1 ";
    std::string out;
    for (const double v : {plane->GetOrigin().x, plane->GetOrigin().y, plane->GetOrigin().z, plane->GetNormal().x,
                           plane->GetNormal().y, plane->GetNormal().z})
      out += Number(v) + " ";
    return out;
  }

  // The number as the document keeps it: the double form writes a value within 1e-5 of 0 as 0.
  static std::string Number(double v) { return QORFormatDouble(std::fabs(v) <= 1e-5 ? 0.0 : v); }

  // The readings of values that the document keeps in the double form.
  static bool InDoubleForm(const std::string& reading) { return reading == "tolerance value"; }
  // A reading's text with each number written as the double form keeps it.
  static std::string DoubleForm(const std::string& text) {
    // Splits at spaces and rewrites the tokens that parse as numbers, leaving words and the spaces
    // themselves as they are. A text "0.000004 x" comes out with the number as 0 and the "x"
    // untouched.
    std::string out, token;
    const auto flush = [&] {
      double value = 0;
      out += QORParseDouble(token, &value) ? Number(value) : token;
      token.clear();
    };
    for (char c : text) {
      if (c == ' ') {
        flush();
        out += c;
      } else {
        token += c;
      }
    }
    // The last token has no space after it, so it would be lost without this call.
    flush();
    return out;
  }

  // Built on the first call and shared by all comparisons, so the readers must not capture
  // anything of one comparison; they get it as the argument `c`. The bool after the kinds tells
  // whether the old form carries the reading too.
  static const std::vector<Reading>& Readings() {
    using C = const QORTestModelComparison&;
    const unsigned kAnnotation = Bit(QORTestAnnotationKind), kFrame = Bit(QORTestFrameKind),
                   kView = Bit(QORTestViewKind), kTTRS = Bit(QORTestTTRSKind), kGeometry = Bit(QORTestGeometryKind),
                   kCapture = Bit(QORTestCaptureKind);
    static const std::vector<Reading> readings = {
        On<QORIDAK>("TTRS", kAnnotation | kFrame, true,
                    [](C c, QORIDAK* dak, bool side) {
                      QORITTRSList_var list;
                      const HRESULT r = dak->GetTTRS(list.Out());
                      return c.Tokens(r, list.get(), side);
                    }),
        On<QORIDAKAssociatedRefFrame>("reference frame", kAnnotation, true,
                                      [](C c, QORIDAKAssociatedRefFrame* associated, bool side) {
                                        QORVar<QORIDAKReferenceFrame> frame;
                                        // The result needs no check: when the call sets nothing,
                                        // `frame` stays null and its token is "", the same as for
                                        // no frame.
                                        associated->GetReferenceFrame(frame.Out());
                                        return c.Token(frame.get(), side);
                                      }),
        On<QORIDAKOrderGroup>("order group", kAnnotation, true,
                              [](C c, QORIDAKOrderGroup* group, bool side) {
                                QORIDAKList_var list;
                                const HRESULT r = group->GetMembers(list.Out());
                                return c.Tokens(r, list.get(), side);
                              }),
        On<QORIDAKSpecialText>("special text", kAnnotation, false,
                               [](C c, QORIDAKSpecialText* special, bool side) {
                                 QORIDAKList_var list;
                                 const HRESULT r = special->GetAssociatedAnnotations(list.Out());
                                 return c.Tokens(r, list.get(), side);
                               }),
        On<QORIKOVPrincipalFeature>("complementary features", kAnnotation, false,
                                    [](C c, QORIKOVPrincipalFeature* principal, bool side) {
                                      QORListValQORBaseUnknown_var features;
                                      principal->GetComplementaryFeatures(features);
                                      return c.Tokens(features, side);
                                    }),
        On<QORIDAKConsumable>("consumable", kAnnotation, false,
                              [](C, QORIDAKConsumable* consumable, bool) {
                                // The preset would show in the text if the getter reported success
                                // without writing a value.
                                unsigned char value = 9;
                                const HRESULT r = consumable->GetConsumable(&value);
                                return FAILED(r) ? Failed(r) : std::to_string(value);
                              }),
        On<QORIDAKDefaultAnnotation>("default annotation", kAnnotation, true,
                                     [](C, QORIDAKDefaultAnnotation* defaults, bool) {
                                       // The results are not looked at. A getter that writes
                                       // nothing leaves -1, which then stands in the text of that
                                       // side.
                                       int flag = -1, number = -1;
                                       defaults->IsDefaultAnnotation(&flag);
                                       defaults->GetDefaultAnnotationNumber(&number, 0);
                                       return std::to_string(flag) + " " + std::to_string(number);
                                     }),
        // Every text slot up to the last text that is set is written, so a text that is not set
        // before one that is loads as the empty text.
        On<QORIDAKRoughness>("roughness", kAnnotation, true,
                             [](C, QORIDAKRoughness* roughness, bool side) {
                               int first = 0, second = 0;
                               // Only the first value decides whether the reading failed; a second
                               // value that is not written stays 0.
                               const HRESULT r = roughness->GetFirstValue(&first);
                               roughness->GetSecondValue(&second);
                               if (FAILED(r)) return Failed(r);
                               std::vector<std::string> texts;
                               int last = 0;
                               // Slots are numbered from 1. This pass notes which texts are set
                               // and where the last one is, which the second pass needs before it
                               // can write any slot.
                               for (int k = 1; k <= 9; ++k) {
                                 char16_t* text = nullptr;
                                 const bool set = SUCCEEDED(roughness->GetRoughnessText(k, &text)) && text;
                                 // The brackets tell a text that is set but empty, "[]", from one
                                 // that is not set, "-".
                                 texts.push_back(set ? "[" + Wide(text) + "]" : "-");
                                 if (set) last = k;
                               }
                               std::string out = std::to_string(first) + " " + std::to_string(second);
                               for (int k = 1; k <= 9; ++k) {
                                 const std::string& text = texts[static_cast<std::size_t>(k - 1)];
                                 // Only the full side is adjusted. With texts "a" in slot 1 and
                                 // "b" in slot 3, `last` is 3 and the full side reads [a] [] [b]
                                 // followed by six "-", matching a loaded object whose slot 2
                                 // holds the empty text. Slots after the last set text stay "-" on
                                 // both sides.
                                 out += " " + (!side && k < last && text == "-" ? std::string("[]") : text);
                               }
                               return out;
                             }),
        On<QORIDAKDatumSimple>("datum label and targets", kAnnotation, true,
                               [](C c, QORIDAKDatumSimple* datum, bool side) {
                                 char16_t* label = nullptr;
                                 const HRESULT r = datum->GetLabel(&label);
                                 // This getter hands out a plain pointer, unlike the ones that
                                 // fill an Out(), so the list is passed to Adopt to be held from
                                 // then on.
                                 QORIDAKList* made = nullptr;
                                 datum->GetTargets(&made);
                                 const auto targets = QORIDAKList_var::Adopt(made);
                                 // Wide is called only after success, so a failed getter's pointer
                                 // is neither read nor freed. S_OK goes to Tokens because the
                                 // result of GetTargets was not kept; a null list already reads as
                                 // no targets.
                                 return (SUCCEEDED(r) ? Wide(label) : Failed(r)) + " targets " +
                                        c.Tokens(S_OK, targets.get(), side);
                               }),
        On<QORIDAKDatumTarget>("target label and datum", kAnnotation, true,
                               [](C c, QORIDAKDatumTarget* target, bool side) {
                                 char16_t* label = nullptr;
                                 const HRESULT r = target->GetLabel(&label);
                                 QORVar<QORIDAKDatumSimple> datum;
                                 target->GetDatum(datum.Out());
                                 // Links the target back to its datum by place, the reverse of the
                                 // reading above, so a loaded target attached to the wrong datum
                                 // is seen from both ends.
                                 return (SUCCEEDED(r) ? Wide(label) : Failed(r)) + " of " + c.Token(datum.get(), side);
                               }),
        On<QORIDAKDatumTarget>("target movable", kAnnotation, false,
                               [](C, QORIDAKDatumTarget* target, bool) {
                                 unsigned char flag = 9;
                                 const HRESULT r = target->GetMovable(&flag);
                                 return FAILED(r) ? Failed(r) : std::to_string(flag);
                               }),
        On<QORIKOVHyperlinksCompExtLinks>("hyperlinks", kAnnotation | kFrame | kView | kGeometry | kCapture, false,
                                          [](C, QORIKOVHyperlinksCompExtLinks* links, bool) {
                                            QOROmxList<HyperlinkCompExtLinks> list;
                                            links->GetHyperlinks(list);
                                            std::string out;
                                            // This list counts from 1. Anchor text, address and
                                            // type go into one text in list order, so swapped
                                            // links are a difference.
                                            for (int i = 1; i <= list.Size(); ++i)
                                              out += list[i]->anchorText.ConvertToUTF8() + "|" +
                                                     list[i]->address.ConvertToUTF8() + "|" +
                                                     std::to_string(list[i]->type) + " ";
                                            return out;
                                          }),
        On<QORIDAKReferenceFrame>("datums", kFrame, true,
                                  [](C c, QORIDAKReferenceFrame* f, bool side) {
                                    QORIDAKList_var list;
                                    const HRESULT r = f->GetDatums(list.Out());
                                    return c.Tokens(r, list.get(), side);
                                  }),
        On<QORIDAKReferenceFrame>("axis system", kFrame, false,
                                  [](C c, QORIDAKReferenceFrame* f, bool side) {
                                    QORBaseUnknown_var axis;
                                    f->GetAxisSystem(axis);
                                    // Token looks through all kinds, so the axis system is found
                                    // whichever kind it was gathered under.
                                    return c.Token(axis.get(), side);
                                  }),
        On<QORIDAKAssociatedBasicDim>("basic dimensions", kFrame, false,
                                      [](C c, QORIDAKAssociatedBasicDim* associated, bool side) {
                                        QORIDAKList_var list;
                                        const HRESULT r = associated->GetBasicDims(list.Out());
                                        return c.Tokens(r, list.get(), side);
                                      }),
        On<QORIDAKView>("view annotations", kView, true,
                        [](C c, QORIDAKView* v, bool side) {
                          QORIDAKList_var list;
                          const HRESULT r = v->GetDAKs(list.Out());
                          return c.Tokens(r, list.get(), side);
                        }),
        On<QORIDAKView>("view type and plane", kView, true,
                        [](C, QORIDAKView* v, bool) {
                          int type = -1;
                          const HRESULT r = v->GetViewType(&type);
                          // Plane takes ownership of this pointer and deletes it, whatever the
                          // result.
                          QORMathPlane* plane = nullptr;
                          const HRESULT p = v->GetPlane(&plane);
                          return (SUCCEEDED(r) ? std::to_string(type) : Failed(r)) + " " + Plane(p, plane);
                        }),
        On<QORIKOVCapture>("capture annotations", kCapture, true,
                           [](C c, QORIKOVCapture* k, bool side) {
                             QORIDAKList_var list;
                             const HRESULT r = k->GetDAKs(list.Out());
                             return c.Tokens(r, list.get(), side);
                           }),
        On<QORIKOVCapture>("capture views", kCapture, true,
                           [](C c, QORIKOVCapture* k, bool side) {
                             QORIDAKViewList_var list;
                             const HRESULT r = k->GetViews(list.Out());
                             return c.Tokens(r, list.get(), side);
                           }),
        On<QORIKOVCapture>("capture geometries", kCapture, true,
                           [](C c, QORIKOVCapture* k, bool side) {
                             QORIUnknownList_var list;
                             const HRESULT r = k->GetGeometries(list.Out());
                             return c.Tokens(r, list.get(), side);
                           }),
        On<QORIKOVCapture>("active view and clipping", kCapture, true,
                           [](C c, QORIKOVCapture* k, bool side) {
                             QORIDAKView_var active;
                             k->GetActiveView(active.Out());
                             // A boolean getter that only ever sets true: preset false.
                             CATBoolean clipping = 0;
                             k->GetClippingPlane(&clipping);
                             return c.Token(active.get(), side) + " clipping " + std::to_string(clipping);
                           }),
        On<QORIKOVCapture>(
            "active view state and view mode", kCapture, false,
            [](C, QORIKOVCapture* k, bool side) {
              // Preset to 0, so a getter that leaves the value alone reads as not active.
              CATBoolean state = 0;
              k->GetActiveViewState(&state);
              int mode = -1;
              const HRESULT r = k->GetViewMode(&mode);
              // A capture stored without view mode loads with mode 0.
              return std::to_string(state) + " " + (SUCCEEDED(r) ? std::to_string(mode) : side ? "none" : "0");
            }),
        On<QORIKOVCapture>("camera", kCapture, true,
                           [](C, QORIKOVCapture* k, bool) {
                             QORI3DCamera_var camera;
                             const HRESULT r = k->GetCamera(camera.Out());
                             // The numbers are read from the concrete camera class. The pointer is
                             // borrowed from `camera`, which must stay in scope while it is used.
                             const auto* frameCamera = dynamic_cast<const QORFrm3DCamera*>(camera.get());
                             // A missing camera and one of another class read alike, so two
                             // captures without a camera match.
                             if (FAILED(r) || !frameCamera) return std::string("no camera");
                             std::string out;
                             // Twelve numbers: origin, direction, zenith and target, three each.
                             // They go through Number, so a coordinate such as 0.000004 is
                             // expected to load as 0.
                             for (const double v :
                                  {frameCamera->GetOrigin().x, frameCamera->GetOrigin().y, frameCamera->GetOrigin().z,
                                   frameCamera->GetDirection().x, frameCamera->GetDirection().y,
                                   frameCamera->GetDirection().z, frameCamera->GetZenith().x,
                                   frameCamera->GetZenith().y, frameCamera->GetZenith().z, frameCamera->GetTarget().x,
                                   frameCamera->GetTarget().y, frameCamera->GetTarget().z})
                               out += Number(v) + " ";
                             return out + "type " + std::to_string(frameCamera->GetType());
                           }),
        On<QORIKOVCapture>("camera angle and zoom", kCapture, false,
                           [](C, QORIKOVCapture* k, bool) {
                             QORI3DCamera_var camera;
                             const HRESULT r = k->GetCamera(camera.Out());
                             const auto* frameCamera = dynamic_cast<const QORFrm3DCamera*>(camera.get());
                             if (FAILED(r) || !frameCamera) return std::string("no camera");
                             // Formatted directly and not through Number: an angle or a zoom close
                             // to 0 is expected to keep its value.
                             return QORFormatDouble(frameCamera->GetViewAngle()) + " " +
                                    QORFormatDouble(frameCamera->GetZoom());
                           }),
        On<QORITTRS>("TTRS faces", kTTRS, true,
                     [](C, QORITTRS* surfaces, bool) {
                       QORListValQORBaseUnknown_var components;
                       // Has its own text, so a failed read is not mistaken for a TTRS with 0
                       // faces.
                       if (FAILED(surfaces->GetComponents(components))) return std::string("no components");
                       int faces = 0;
                       for (const QORBaseUnknown_var& component : components) {
                         auto rge = QORQuery<QORIRGE>(component.get());
                         QORBaseUnknown_var geometry;
                         // A component is left out only when it gives a referenced geometry and
                         // that geometry answers QORIKOVGeometry. Anything else counts as a face,
                         // also a component without QORIRGE. Three components of which one stands
                         // on such a geometry give "2 faces".
                         if (rge && SUCCEEDED(rge->GetReferencedGeometry(geometry)) && geometry &&
                             QORQuery<QORIKOVGeometry>(geometry.get()))
                           continue;
                         ++faces;
                       }
                       return std::to_string(faces) + " faces";
                     }),
        // A light TTRS keeps the constructed geometries it stands on apart from its surfaces.
        On<QORITTRS>("TTRS geometries", kTTRS, false,
                     [](C c, QORITTRS* surfaces, bool side) {
                       QORListValQORBaseUnknown_var geometries;
                       if (side) {
                         // If the loaded object is no light TTRS the list stays empty, and that
                         // differs as soon as the full side names a geometry.
                         if (auto light = QORQuery<QORIDAKLightTTRS>(surfaces)) light->GetReferencedCGs(geometries);
                         return c.Tokens(geometries, side);
                       }
                       QORListValQORBaseUnknown_var components;
                       surfaces->GetComponents(components);
                       // Picks out the components that "TTRS faces" leaves out, with the same
                       // condition, so each component counts in one of the two readings. A change
                       // to the condition must be made in both.
                       for (const QORBaseUnknown_var& component : components) {
                         auto rge = QORQuery<QORIRGE>(component.get());
                         QORBaseUnknown_var geometry;
                         if (rge && SUCCEEDED(rge->GetReferencedGeometry(geometry)) && geometry &&
                             QORQuery<QORIKOVGeometry>(geometry.get()))
                           geometries.Append(geometry);
                       }
                       return c.Tokens(geometries, side);
                     }),
        On<QORIKOVGeometry>("geometry TTRS", kGeometry, true,
                            [](C c, QORIKOVGeometry* g, bool side) {
                              QORITTRSList_var list;
                              const HRESULT r = g->GetTTRSList(list.Out());
                              QORITTRSList_var second;
                              const HRESULT r2 = g->GetTRepList(second.Out());
                              // The "/ " keeps the two lists apart, so a TTRS that moves from one
                              // list to the other is a difference even though the places named are
                              // the same.
                              return c.Tokens(r, list.get(), side) + "/ " + c.Tokens(r2, second.get(), side);
                            }),
    };
    return readings;
  }

  // The loaded text comes before the expected one; swapping them at a call would compile and give
  // a misleading line.
  void Differ(const std::string& where, const std::string& what, const std::string& loaded,
              const std::string& expected) {
    m_differences.push_back(where + ": " + what + ": loaded \"" + loaded + "\", expected \"" + expected + "\"");
  }

  // Never fails: without the light interface or a name it gives a marker, which then appears in
  // the difference line.
  static std::string LoadedName(QORBaseUnknown* object) {
    auto light = QORQuery<QORIDAKLightObject>(object);
    QORUnicodeString name;
    if (!light || FAILED(light->GetName(name))) return "<no name>";
    return name.ConvertToUTF8();
  }

  // Compares one pair, from the identifying data through the annotation values to the table of
  // readings. A difference does not end the comparison, so one call can add several lines; only a
  // missing light interface does.
  void CompareObject(const QORTestModelEntry& entry, QORBaseUnknown* loaded, int place) {
    const bool old = m_form == QORTestModelForm::Old;
    const std::string where = std::string(QORTestKindName(entry.kind)) + "#" + std::to_string(place);
    auto light = QORQuery<QORIDAKLightObject>(loaded);
    // Name, identifier, index, status and type are all read through this interface, so one line
    // replaces a failure for each of them.
    if (!light) {
      Differ(where, "light object", "none", "one");
      return;
    }
    if (LoadedName(loaded) != entry.name) Differ(where, "name", LoadedName(loaded), entry.name);
    QORUnicodeString uuid;
    light->GetUUId(uuid);
    if (uuid.ConvertToUTF8() != entry.uuid) Differ(where, "uuid", uuid.ConvertToUTF8(), entry.uuid);
    // No valid place is 0, so an index that is not set always differs.
    int index = 0;
    light->GetIndex(&index);
    if (index != place) Differ(where, "index", std::to_string(index), std::to_string(place));
    // Views, captures and TTRS are written with no status; the old form has none for frames.
    const bool hasStatus = entry.kind == QORTestAnnotationKind || entry.kind == QORTestGeometryKind ||
                           (entry.kind == QORTestFrameKind && !old);
    // The preset makes a status that is not written visible, also for the kinds where 0 is
    // expected.
    unsigned short status = 99;
    light->GetStatus(&status);
    // For kinds written without a status the loaded object must still answer 0, whatever status
    // the full object had.
    const int expectedStatus = hasStatus ? entry.status : 0;
    if (status != expectedStatus) Differ(where, "status", std::to_string(status), std::to_string(expectedStatus));
    // Unlike the status, the type is not compared at all where the form does not carry it.
    if (entry.kind == QORTestAnnotationKind || entry.kind == QORTestGeometryKind ||
        (entry.kind == QORTestFrameKind && !old)) {
      unsigned short type = 0;
      light->GetType(&type);
      if (type != entry.type) Differ(where, "type", std::to_string(type), std::to_string(entry.type));
    }
    // The annotation values (the old form keeps the attribute string, so them too).
    if (entry.kind == QORTestAnnotationKind || entry.kind == QORTestFrameKind) {
      // The full object is the first argument of both calls, as the loop below relies on both
      // results listing the same readings in the same order: entry k of one is compared with entry
      // k of the other.
      const auto expected = QORReadAnnotation(entry.object, entry.object);
      const auto got = QORReadAnnotation(entry.object, loaded);
      for (std::size_t k = 0; k < got.size() && k < expected.size(); ++k) {
        // Read below, with the rules of the forms: roughness with the rule of its slots, datums,
        // targets and special texts with their links by identity (these readings name the linked
        // objects by label or alias), and what the old form does not carry.
        if (ReadHere(got[k].first)) continue;
        if (old && got[k].first == "free state") continue;  // the old form has no free state
        // Only the expected text is converted, since the loaded one has already been through the
        // document. A full tolerance value of 0.000004 is thus expected as 0.
        const std::string want = InDoubleForm(got[k].first) ? DoubleForm(expected[k].second) : expected[k].second;
        // Counted after the skips, so the count tells how often values were really compared.
        ++m_compared[got[k].first];
        if (got[k].second != want) Differ(where, got[k].first, got[k].second, want);
      }
    }
    for (const Reading& reading : Readings()) {
      // Three conditions, cheapest first: the kind is among the reading's bits, the form carries
      // it, and the full object answers the interface.
      if (!(reading.kinds & Bit(entry.kind)) || (old && !reading.old) || !reading.answers(entry.object)) continue;
      const std::string expected = reading.read(*this, entry.object, false);
      const std::string got = reading.read(*this, loaded, true);
      // Counts the reading whether or not the texts agree; a count of 0 for a name means that no
      // object in the model had it.
      ++m_compared[reading.name];
      if (got != expected) Differ(where, reading.name, got, expected);
    }
  }

  // Compares the sets themselves. Name, identifier and standard are checked in each form; the rest
  // needs a form other than the old one.
  void CompareSet() {
    QORFullAnnotationSet* full = m_model.FirstSet();
    const std::string where = "set";
    const std::string name = QORQuery<QORIAlias>(static_cast<QORIKOVSet*>(full))->GetAlias().ConvertToUTF8();
    if (LoadedName(m_loaded) != name) Differ(where, "name", LoadedName(m_loaded), name);
    auto light = QORQuery<QORIDAKLightObject>(m_loaded);
    QORUnicodeString uuid;
    // Without the light interface the identifier stays empty and is reported as different from the
    // model's.
    if (light) light->GetUUId(uuid);
    if (uuid.ConvertToUTF8() != m_model.FirstSetUuid())
      Differ(where, "uuid", uuid.ConvertToUTF8(), m_model.FirstSetUuid());
    auto fullSet = QORQuery<QORIKOVSet>(static_cast<QORIKOVSet*>(full));
    auto loadedSet = QORQuery<QORIKOVSet>(m_loaded);
    // What follows is read through this interface, so the comparison of the set ends here, while
    // the objects are still compared by the caller.
    if (!loadedSet) {
      Differ(where, "set interface", "none", "one");
      return;
    }
    // A standard that cannot be read, or that is none, is written empty.
    const auto standardName = [](QORIKOVSet* set) {
      char16_t* text = nullptr;
      const HRESULT r = set->GetStandardName(&text);
      // Converted before the result is looked at, because Wide also frees the text; a getter that
      // fails after setting it then leaks nothing.
      const std::string out = text ? Wide(text) : std::string();
      return SUCCEEDED(r) ? out : std::string();
    };
    if (standardName(loadedSet) != standardName(fullSet))
      Differ(where, "standard", standardName(loadedSet), standardName(fullSet));
    // The old form is not compared any further: reference standards, hyperlinks, context type and
    // specification type are left aside.
    if (m_form == QORTestModelForm::Old) return;
    // The "|" after each text keeps "a", "bc" apart from "ab", "c".
    const auto texts = [](QORIKOVSet* set) {
      QORListValQORUnicodeString standards;
      set->GetReferenceStandards(standards);
      std::string out;
      for (const QORUnicodeString& text : standards) out += text.ConvertToUTF8() + "|";
      return out;
    };
    if (texts(loadedSet) != texts(fullSet)) Differ(where, "reference standards", texts(loadedSet), texts(fullSet));
    // A set's hyperlinks are written with its reference standards only.
    const auto links = [](QORBaseUnknown* object) {
      auto hyperlinks = QORQuery<QORIKOVHyperlinksCompExtLinks>(object);
      if (!hyperlinks) return std::string();
      QOROmxList<HyperlinkCompExtLinks> list;
      hyperlinks->GetHyperlinks(list);
      std::string out;
      for (int i = 1; i <= list.Size(); ++i)
        out += list[i]->anchorText.ConvertToUTF8() + "|" + list[i]->address.ConvertToUTF8() + "|" +
               std::to_string(list[i]->type) + " ";
      return out;
    };
    QORListValQORUnicodeString fullStandards;
    fullSet->GetReferenceStandards(fullStandards);
    // A full set with two hyperlinks but no reference standards is therefore expected to load with
    // none.
    const std::string expectedLinks = fullStandards.Size() > 0 ? links(static_cast<QORIKOVSet*>(full)) : "";
    if (links(m_loaded) != expectedLinks) Differ(where, "hyperlinks", links(m_loaded), expectedLinks);
    // The two presets differ on purpose: if neither getter wrote a value, equal presets would pass
    // as a match.
    unsigned int context = 99, fullContext = 98;
    loadedSet->GetContextType(&context);
    fullSet->GetContextType(&fullContext);
    if (context != fullContext) Differ(where, "context type", std::to_string(context), std::to_string(fullContext));
    int specification = -1, fullSpecification = -2;
    // A loaded set without this interface keeps -1. As with the context type, the presets differ,
    // so two values that are not set do not match.
    if (auto dak = QORQuery<QORIDAKSet>(m_loaded)) dak->GetSpecificationType(&specification);
    QORQuery<QORIDAKSet>(static_cast<QORIKOVSet*>(full))->GetSpecificationType(&fullSpecification);
    if (specification != fullSpecification)
      Differ(where, "specification type", std::to_string(specification), std::to_string(fullSpecification));
  }

  const QORTestRandomModel& m_model;
  QORTestModelForm m_form;
  // Not owned, and may be null: the constructor then gathers no loaded objects and Differences()
  // returns a single line.
  QORIDAKLightSet* m_loaded;
  // By kind, then in the order of the loaded set's list; position i is the object that Token calls
  // number i + 1.
  std::array<std::vector<QORBaseUnknown*>, QORTestKindCount> m_loadedObjects;
  // By kind, holding the written entries only. Position i pairs with position i of m_loadedObjects
  // once the two sizes are equal.
  std::array<std::vector<const QORTestModelEntry*>, QORTestKindCount> m_expected;
  std::vector<std::string> m_differences;
  // Keyed by reading name, for value readings and table readings alike. A reading that was never
  // made has no key at all, not a count of 0.
  std::map<std::string, int> m_compared;
};
