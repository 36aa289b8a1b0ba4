/*
 * Turns the element tree of the current light-model XML into a QORLightModelDescription, refusing
 * the document at the first thing it does not accept. Objects come in by two paths that share the
 * kSections table: ReadItem takes a section's object during parsing and lets its element be
 * dropped, and Read later walks the finished tree for the set element, the section attributes and
 * the objects still there. Both append to the same model. Links are read here as plain numbers;
 * QORLightModelLinks resolves them afterwards. Stored hyperlinks are pointers into the tree, so
 * they must be copied into model.kept before their element goes.
 */
#include "lightparser/QORLightModelCurrentReader.h"

#include "lightparser/QORLightModelElementRules.h"
#include "lightparser/QORLightValueText.h"

namespace {
using Element = QORLightXmlParserElement;
using Model = QORLightModelDescription;
using Rules = QORLightModelElementRules;
using Value = QORLightValueText;

// Gives a view, not a copy, so the text has to be parsed while the element still exists.
std::u16string_view TextOf(const Element& element) { return element.GetValue().Native(); }

bool IntList(const Element& element, std::vector<int>& values) {
  return Rules::TextOnly(element) && Value::ReadIntList(TextOf(element), values);
}
// The same for a list whose being written counts, even with no item.
bool IntList(const Element& element, bool& present, std::vector<int>& values) {
  // Set before the text is parsed. That does no harm when the list is unreadable, since the caller
  // then refuses the whole object and does not append it.
  present = true;
  return IntList(element, values);
}

// A vector text, or " " (or nothing) for none.
bool OptionalVector(const Element& element, bool& has, std::array<double, 3>& vector) {
  // There are three outcomes: blank text returns true with has false and the vector untouched, a
  // readable vector returns true with has true, and anything else returns false. A caller that
  // needs the value must test has as well as the result, as PlaneMath and Camera do.
  has = false;
  if (!Rules::TextOnly(element)) return false;
  if (Value::IsBlank(TextOf(element))) return true;
  has = Value::ReadVector(TextOf(element), vector);
  return has;
}

bool DAKId(const Element& element, Model::Identity& identity) {
  if (!Rules::Empty(element)) return false;
  identity.name = Value::Text(Rules::TextAttribute(element, u"Name"));
  identity.uuid = Value::Text(Rules::TextAttribute(element, u"Uuid"));
  return true;
}

// The identity location; `needsId` for the objects of a section, whose own position must be there.
bool DAKLoc(const Element& element, Model::Identity& identity, bool needsId) {
  if (!Rules::Empty(element)) return false;
  bool hasId = false;
  // Type, SubType and Status carry a flag because 0 could be a written value. The position needs
  // none in the identity: valid positions start at 1, so 0 can stand for "not written".
  if (!Rules::OptionalShort(element, u"Type", identity.hasType, identity.type) ||
      !Rules::OptionalShort(element, u"SubType", identity.hasSubType, identity.subType) ||
      !Rules::OptionalShort(element, u"Status", identity.hasStatus, identity.status) ||
      !Rules::OptionalInt(element, u"Id", hasId, identity.position))
    return false;
  return !needsId || (hasId && identity.position >= 1);
}

// The children that every object element shares; `more` reads the rest. An element without its
// own position (a writer that failed half-way leaves one without `DAKId` and `DAKLoc`) is checked
// like the others and then left out: `placed` tells whether it has one.
template <class More>
bool ObjectElement(const Element& element, Model::Identity& identity, std::initializer_list<std::u16string_view> once,
                   bool& placed, More more) {
  // A false result refuses the document; true with placed false accepts the element but leaves its
  // object out. Callers append to the model only when the result and placed are both true. The
  // object being filled is the caller's local, so a refusal half-way adds no partial object.
  placed = false;
  if (!Rules::NoText(element)) return false;
  bool hasLoc = false;
  // The limit of one covers the caller's names and the three shared ones. A name outside this
  // list, such as Rep, GeoP or HiddenBodyInst, may repeat as far as this loop is concerned, so a
  // reader that accepts only one of them has to count for itself.
  std::vector<std::u16string_view> single(once);
  single.insert(single.end(), {u"DAKId", u"DAKLoc", u"Hyperlinks"});
  std::vector<std::u16string_view> seen;
  Element::Position position = element.GetFirstChildPosition();
  while (position) {
    const Element* child = element.GetNextChild(position);
    const std::u16string_view name = child->GetName().Native();
    for (std::u16string_view s : single)
      if (s == name) {
        // The views in seen point at names owned by the children, which outlive this loop. A
        // second DAKId finds the first one here and the element is refused.
        for (std::u16string_view e : seen)
          if (e == name) return false;
        seen.push_back(name);
      }
    bool ok = false;
    if (name == u"DAKId") {
      ok = DAKId(*child, identity);
    } else if (name == u"DAKLoc") {
      ok = DAKLoc(*child, identity, false);
      // A DAKLoc without Id leaves the position at 0 and the object unplaced; an Id of 4 makes it
      // placed.
      hasLoc = ok && identity.position != 0;
      // An own position that is written must be one.
      ok = ok && (identity.position >= 1 || Value::IsBlank(Rules::Attribute(*child, u"Id")));
    } else if (name == u"Hyperlinks") {
      ok = Rules::Hyperlinks(*child);
      // A borrowed pointer, valid while the child's tree is. ReadItem replaces it with a pointer
      // to a copy before the item is dropped.
      identity.hyperlinks = child;
    } else {
      // The callback must return false for a name it does not know; that is how unexpected
      // children are refused.
      ok = more(*child);
    }
    if (!ok) return false;
  }
  // Set after the loop, so an element refused on the way never reports itself as placed.
  placed = hasLoc;
  return true;
}

// A section: its `Size` (checked; links do not depend on it) and the elements of one name.
template <class Read>
bool Section(const Element& element, std::u16string_view itemName, Model& model, Model::Section section, Read read) {
  bool has = false;
  int size = 0;
  // The sign test has to come after OptionalInt, which sets has and size. A Size of -1 is refused,
  // while a Size that differs from the real number of objects is accepted.
  if (!Rules::NoText(element) || !Rules::OptionalInt(element, u"Size", has, size) || (has && size < 0)) return false;
  // ReadItem does not set this flag, so a section whose objects were all taken during parsing
  // becomes known to the model here, as does one written with no objects.
  model.hasSection[section] = true;
  // The section's objects are made room for at once: a section holds up to hundreds of thousands.
  const auto more = static_cast<std::size_t>(element.GetChildCount());
  // The current size is added because ReadItem may already have filled the vector. With 500
  // objects read and no child left, the request is for 500 and nothing is reallocated.
  // SectionCount is no section and has nothing to reserve.
  switch (section) {
    case Model::Annotations:
      model.annotations.reserve(model.annotations.size() + more);
      break;
    case Model::Views:
      model.views.reserve(model.views.size() + more);
      break;
    case Model::TTRS:
      model.ttrs.reserve(model.ttrs.size() + more);
      break;
    case Model::RefFrames:
      model.refFrames.reserve(model.refFrames.size() + more);
      break;
    case Model::Geometries:
      model.geometries.reserve(model.geometries.size() + more);
      break;
    case Model::Captures:
      model.captures.reserve(model.captures.size() + more);
      break;
    case Model::Fakes:
      model.fakes.reserve(model.fakes.size() + more);
      break;
    case Model::SectionCount:
      break;
  }
  // The name is tested first, so an element of another name is refused without reaching the
  // reader.
  return Rules::Children(element, {}, [&](const Element& child) { return child.IsNamed(itemName) && read(child); });
}

bool Standards(const Element& element, Model::SetValues& set) {
  if (!Rules::NoText(element)) return false;
  return Rules::Children(element, {}, [&set](const Element& child) {
    if (!child.IsNamed(u"Standard") || !Rules::Empty(child)) return false;
    // Standards stay in written order, and two equal entries are both kept.
    set.standards.push_back({Rules::TextAttribute(child, u"Title"), Rules::TextAttribute(child, u"Year"),
                             Rules::TextAttribute(child, u"Code")});
    return true;
  });
}

bool SizeOperatorSymbols(const Element& element) {
  if (!Rules::NoText(element)) return false;
  // The symbols are checked but not stored, so their content has no effect on the model.
  return Rules::Children(element, {},
                         [](const Element& child) { return child.IsNamed(u"Symbol") && Rules::Empty(child); });
}

bool DefaultSpecValue(const Element& element, Model::DefaultSpec& defaultSpec) {
  // The element has two forms. Without children its text is the value, kept as written. With
  // children it describes a representation: Buf is decoded into rep, and value is not set.
  if (element.GetChildCount() == 0) {
    defaultSpec.value = element.GetValue();
    return true;
  }
  if (!Rules::NoText(element)) return false;
  return Rules::Children(element, {u"Buf", u"AlternativeTextBuf", u"Spec"}, [&defaultSpec](const Element& child) {
    if (child.IsNamed(u"Buf")) return Rules::TextOnly(child) && Value::ReadRep(TextOf(child), defaultSpec.rep);
    if (child.IsNamed(u"AlternativeTextBuf")) {
      // The alternative text is decoded as a check and then discarded with this local: unreadable
      // data still refuses the document, but readable data leaves no trace in the model.
      QORRep_ptr dropped;
      return Rules::TextOnly(child) && Value::ReadRep(TextOf(child), dropped);
    }
    return child.IsNamed(u"Spec") && SizeOperatorSymbols(child);
  });
}

bool StandardNorms(const Element& element, Model::SetValues& set) {
  if (!Rules::NoText(element)) return false;
  return Rules::Children(element, {}, [&set](const Element& child) {
    if (!child.IsNamed(u"DefaultSpec") || !Rules::NoText(child)) return false;
    // Filled as a local and appended once its Value has been read, so the list gets no half-read
    // entry.
    Model::DefaultSpec defaultSpec;
    defaultSpec.type = Rules::TextAttribute(child, u"Type");
    defaultSpec.subType = Rules::TextAttribute(child, u"SubType");
    defaultSpec.code = Rules::TextAttribute(child, u"Code");
    if (!Rules::Children(child, {u"Value"}, [&defaultSpec](const Element& value) {
          return value.IsNamed(u"Value") && DefaultSpecValue(value, defaultSpec);
        }))
      return false;
    set.defaultSpecs.push_back(std::move(defaultSpec));
    return true;
  });
}

bool AnnotationSet(const Element& element, Model& model) {
  Model::SetValues set;
  Model::Identity identity;
  if (!Rules::NoText(element)) return false;
  // The flag keeps a Standard written as an empty text apart from one that is not written; the
  // text alone could not tell.
  set.hasStandard = element.FindAttribute(u"Standard").has_value();
  set.standard = Rules::TextAttribute(element, u"Standard");
  if (!Rules::OptionalUnsigned(element, u"ContextType", set.hasContextType, set.contextType) ||
      !Rules::OptionalInt(element, u"SpecificationType", set.hasSpecificationType, set.specificationType))
    return false;
  const bool ok = Rules::Children(element, {u"DAKId", u"DAKLoc", u"Standards", u"Hyperlinks", u"StandardNorms"},
                                  [&](const Element& child) {
                                    if (child.IsNamed(u"DAKId")) return DAKId(child, identity);
                                    if (child.IsNamed(u"DAKLoc")) return DAKLoc(child, identity, false);
                                    if (child.IsNamed(u"Standards")) return Standards(child, set);
                                    if (child.IsNamed(u"Hyperlinks")) {
                                      // This points into the tree. Load copies the element under
                                      // model.kept before it frees the tree, because the set is
                                      // built after that.
                                      set.hyperlinks = &child;
                                      return Rules::Hyperlinks(child);
                                    }
                                    return child.IsNamed(u"StandardNorms") && StandardNorms(child, set);
                                  });
  // A set element that its writer could not finish has no identity; its name stays empty.
  if (!ok) return false;
  // The identity is a local shared by DAKId and DAKLoc, and its parts are copied over one by one.
  // SubType and the position are checked by DAKLoc but not carried into the set.
  set.name = identity.name;
  set.uuid = identity.uuid;
  set.hasType = identity.hasType;
  set.type = identity.type;
  set.hasStatus = identity.hasStatus;
  set.status = identity.status;
  // The first set element wins. A later one has been through the same checks by now, so a
  // malformed one still refuses the document, but its values are dropped.
  if (!model.hasSet) {
    model.hasSet = true;
    model.set = std::move(set);
  }
  return true;
}

bool Auxiliary(const Element& element, Model::Annotation& annotation) {
  // The index of a name is its slot in annotation.auxiliary, so the order is part of the data:
  // OrientationPlaneDF goes to slot 0 and CollectionPlaneDF to slot 4. Reordering the names would
  // silently move values. A new name also has to be added to the list passed to Children and needs
  // a slot of its own.
  static constexpr std::u16string_view kNames[] = {u"OrientationPlaneDF", u"OrientationPlaneAngleCG",
                                                   u"OrientationPlaneAngleTED", u"IntersectionPlaneDF",
                                                   u"CollectionPlaneDF"};
  if (!Rules::NoText(element)) return false;
  return Rules::Children(
      element, {kNames[0], kNames[1], kNames[2], kNames[3], kNames[4]}, [&annotation](const Element& child) {
        // A blank text is accepted and leaves the slot at its initial value; other text has to
        // read as an integer.
        for (std::size_t i = 0; i < std::size(kNames); ++i)
          if (child.IsNamed(kNames[i]))
            return Rules::TextOnly(child) &&
                   (Value::IsBlank(TextOf(child)) || Value::ReadInt(TextOf(child), annotation.auxiliary[i]));
        return false;
      });
}

bool Annotation(const Element& element, Model& model) {
  Model::Annotation a;
  bool has = false;
  // One has flag serves all four attributes, as its value is not looked at for the first three.
  // Consumable must stay last, because the range test relies on has and the value being its own:
  // -1, 0 and 1 pass, 2 is refused.
  if (!Rules::OptionalDouble(element, u"Val", has, a.value) || !Rules::OptionalInt(element, u"Def", has, a.defAnnot) ||
      !Rules::OptionalInt(element, u"Ref", has, a.refFrame) ||
      !Rules::OptionalInt(element, u"Consumable", has, a.consumable) ||
      (has && (a.consumable < -1 || a.consumable > 1)))
    return false;
  a.attributes = Value::Text(Rules::TextAttribute(element, u"Att"));
  // Derived from the attribute text stored in the line above, so the two assignments cannot change
  // places.
  a.pointing = Value::PointingPart(a.attributes.Native());
  bool rep3 = false, rep2 = false;
  bool placed = false;
  const bool ok = ObjectElement(
      element, a,
      {u"TTRS", u"Grou", u"Movable", u"AssociatedDAKs", u"BlankingProperties", u"ParallelOnScreen",
       u"FreeStateProperty", u"ShiftTolZoneThumbnail", u"ComplementaryFeatures", u"AuxFeatIndicator",
       u"SurfaceNormalRep"},
      placed, [&](const Element& child) {
        if (child.IsNamed(u"TTRS")) return IntList(child, a.ttrs);
        if (child.IsNamed(u"Grou")) return IntList(child, a.group);
        if (child.IsNamed(u"AssociatedDAKs")) return IntList(child, a.associated);
        if (child.IsNamed(u"ComplementaryFeatures")) return IntList(child, a.complementary);
        if (child.IsNamed(u"Rep")) {
          // An annotation may hold two Rep elements, so Rep is not among the names limited to one
          // and the type decides. One of type 3 is kept in a.rep, and one of type 2 is read as a
          // check and discarded. A second of the same type, or another type, ends at the return
          // false.
          const std::u16string_view type = Rules::Attribute(child, u"Type");
          if (type == u"3" && !rep3) {
            rep3 = true;
            return Rules::RepHolder(child, true, a.rep);
          }
          if (type == u"2" && !rep2) {
            rep2 = true;
            QORRep_ptr sketch;
            return Rules::RepHolder(child, false, sketch);
          }
          return false;
        }
        if (child.IsNamed(u"Movable")) {
          // Writing the element is enough to set this. Without Direction, movableDirection keeps
          // its initial value.
          a.movable = true;
          bool hasDirection = false;
          return Rules::Empty(child) && Rules::OptionalInt(child, u"Direction", hasDirection, a.movableDirection);
        }
        if (child.IsNamed(u"BlankingProperties")) {
          // The mode has to be a readable integer but is not stored. The colour components are
          // independent: with R alone written, the other two keep their initial values.
          int mode = 0;
          a.blanking = true;
          if (!Rules::NoText(child) || !Rules::OptionalInt(child, u"BlankMode", has, mode)) return false;
          return Rules::Children(child, {u"BackGroundColor"}, [&a](const Element& color) {
            bool r = false, g = false, b = false;
            return color.IsNamed(u"BackGroundColor") && Rules::Empty(color) &&
                   Rules::OptionalFloat(color, u"R", r, a.background[0]) &&
                   Rules::OptionalFloat(color, u"G", g, a.background[1]) &&
                   Rules::OptionalFloat(color, u"B", b, a.background[2]);
          });
        }
        if (child.IsNamed(u"ParallelOnScreen")) {
          // Both attributes are checked through the same local, and neither reaches the model.
          int flag = 0;
          return Rules::Empty(child) && Rules::OptionalInt(child, u"IsParallel", has, flag) &&
                 Rules::OptionalInt(child, u"IsZoomable", has, flag);
        }
        if (child.IsNamed(u"FreeStateProperty"))
          return Rules::Empty(child) && Rules::OptionalInt(child, u"FreeState", a.hasFreeState, a.freeState);
        if (child.IsNamed(u"SurfaceNormalRep")) return Rules::RepHolder(child, false, a.surfaceNormal);
        // The thumbnail data is checked as Base64 and not kept.
        if (child.IsNamed(u"ShiftTolZoneThumbnail"))
          return Rules::NoText(child) && Rules::Children(child, {u"Buf"}, [](const Element& buf) {
                   return buf.IsNamed(u"Buf") && Rules::CheckedBase64(buf);
                 });
        return child.IsNamed(u"AuxFeatIndicator") && Auxiliary(child, a);
      });
  if (!ok) return false;
  if (placed) model.annotations.push_back(std::move(a));
  return true;
}

bool PlaneMath(const Element& element, Model::View& view) {
  if (!Rules::NoText(element)) return false;
  bool hasOrigin = false, hasNormal = false, hasSecond = false;
  if (!Rules::Children(element, {u"Or", u"No", u"Di"}, [&](const Element& child) {
        if (child.IsNamed(u"Or")) return OptionalVector(child, hasOrigin, view.origin);
        if (child.IsNamed(u"No")) return OptionalVector(child, hasNormal, view.normal);
        return child.IsNamed(u"Di") && OptionalVector(child, hasSecond, view.second);
      }))
    return false;
  // With Or and No written but Di blank, hasPlane is false while two of the flags are true, and
  // the view is refused. With all three blank the view is accepted without a plane.
  view.hasPlane = hasOrigin && hasNormal && hasSecond;
  // Either the whole plane or none of it.
  return view.hasPlane || (!hasOrigin && !hasNormal && !hasSecond);
}

bool MultiClipping(const Element& element, Model::View& view) {
  view.hasClipping = true;
  // These flags are needed for the calls but not passed on: a blank SketchOrigin or SketchNormal
  // simply leaves the view's initial vector in place.
  bool has = false, origin = false, normal = false;
  if (!Rules::NoText(element) || !Rules::OptionalInt(element, u"Inverted", has, view.inverted)) return false;
  return Rules::Children(
      element, {u"SketchOrigin", u"SketchNormal", u"PointsDef", u"Views"}, [&](const Element& child) {
        if (child.IsNamed(u"SketchOrigin")) return OptionalVector(child, origin, view.sketchOrigin);
        if (child.IsNamed(u"SketchNormal")) return OptionalVector(child, normal, view.sketchNormal);
        if (child.IsNamed(u"Views")) return IntList(child, view.hasCompounding, view.compounding);
        if (!child.IsNamed(u"PointsDef") || !Rules::NoText(child)) return false;
        // A PointsDef without a Point still counts as written and gives an empty list. Points go
        // straight to ReadVector, without OptionalVector's rule that blank means none.
        view.hasPoints = true;
        return Rules::Children(child, {}, [&view](const Element& point) {
          std::array<double, 3> p{};
          if (!point.IsNamed(u"Point") || !Rules::TextOnly(point) || !Value::ReadVector(TextOf(point), p)) return false;
          view.points.push_back(p);
          return true;
        });
      });
}

bool View(const Element& element, Model& model) {
  Model::View v;
  if (!Rules::OptionalInt(element, u"Version", v.hasVersion, v.version)) return false;
  bool rep3 = false, rep4 = false;
  bool placed = false;
  const bool ok = ObjectElement(element, v, {u"DAKs", u"Math", u"Thumbnail", u"MultiClipping", u"ReframeArea"}, placed,
                                [&](const Element& child) {
                                  if (child.IsNamed(u"DAKs")) return IntList(child, v.hasAnnotations, v.annotations);
                                  if (child.IsNamed(u"Math")) return PlaneMath(child, v);
                                  if (child.IsNamed(u"Thumbnail")) return Rules::Thumbnail(child);
                                  if (child.IsNamed(u"MultiClipping")) return MultiClipping(child, v);
                                  if (child.IsNamed(u"ReframeArea")) {
                                    // All four numbers must be written. CornerX, CornerY and Width
                                    // without Length leave l false, and the view is refused
                                    // instead of getting a partial area.
                                    bool x = false, y = false, w = false, l = false;
                                    v.hasReframe = Rules::Empty(child) &&
                                                   Rules::OptionalDouble(child, u"CornerX", x, v.reframe[0]) &&
                                                   Rules::OptionalDouble(child, u"CornerY", y, v.reframe[1]) &&
                                                   Rules::OptionalDouble(child, u"Width", w, v.reframe[2]) &&
                                                   Rules::OptionalDouble(child, u"Length", l, v.reframe[3]) && x && y &&
                                                   w && l;
                                    return v.hasReframe;
                                  }
                                  if (!child.IsNamed(u"Rep")) return false;
                                  const std::u16string_view type = Rules::Attribute(child, u"Type");
                                  // The assignment is also the result: the flag turns true when
                                  // the representation was read, and a failure returns false and
                                  // ends the reading. A second Rep of type 3 finds the flag set
                                  // and drops through to the last return.
                                  if (type == u"3" && !rep3) return rep3 = Rules::RepHolder(child, false, v.rep);
                                  if (type == u"4" && !rep4) return rep4 = Rules::RepHolder(child, false, v.hatch);
                                  return false;
                                });
  if (!ok) return false;
  if (placed) model.views.push_back(std::move(v));
  return true;
}

bool Camera(const Element& element, Model::Capture& c) {
  c.hasCamera = true;
  if (!Rules::NoText(element) || !Rules::OptionalDouble(element, u"Angle", c.hasAngle, c.angle) ||
      !Rules::OptionalDouble(element, u"Zoom", c.hasZoom, c.zoom) ||
      !Rules::OptionalInt(element, u"Type", c.hasCameraType, c.cameraType))
    return false;
  c.nature = Rules::TextAttribute(element, u"Nature");
  bool po = false, di = false, ze = false;
  if (!Rules::Children(element, {u"Po", u"Di", u"Ze", u"Ta"}, [&](const Element& child) {
        if (child.IsNamed(u"Po")) return OptionalVector(child, po, c.origin);
        if (child.IsNamed(u"Di")) return OptionalVector(child, di, c.direction);
        if (child.IsNamed(u"Ze")) return OptionalVector(child, ze, c.zenith);
        return child.IsNamed(u"Ta") && OptionalVector(child, c.hasTarget, c.target);
      }))
    return false;
  // A written camera must have its origin, direction and zenith; a blank or missing Ze leaves ze
  // false and refuses the document. The target may be absent, which hasTarget records.
  return po && di && ze;
}

bool BodyPath(const Element& element, std::vector<std::vector<int>>& paths) {
  std::vector<int> path;
  if (!IntList(element, path)) return false;
  // The path is added even when it has no numbers, unlike an empty GeoP in TTRSElement, so there
  // is one path for each element read.
  paths.push_back(std::move(path));
  return true;
}

bool OccIdList(const Element& element) {
  // Checks the form and stores nothing. Capture uses it for VisibleCompXmlId and GeomLink for
  // CompXmlId.
  return Rules::NoText(element) &&
         Rules::Children(element, {}, [](const Element& occ) { return occ.IsNamed(u"OccId") && Rules::TextOnly(occ); });
}

bool Capture(const Element& element, Model& model) {
  Model::Capture c;
  bool has = false;
  if (!Rules::OptionalInt(element, u"ActVie", has, c.activeView) ||
      !Rules::OptionalUnsigned(element, u"ContextType", c.hasContextType, c.contextType) ||
      !Rules::OptionalInt(element, u"ClipPla", has, c.clipping) ||
      !Rules::OptionalInt(element, u"ActVieSt", has, c.activeViewState) ||
      !Rules::OptionalInt(element, u"ViewMode", c.hasViewMode, c.viewMode) ||
      !Rules::OptionalInt(element, u"Version", c.hasVersion, c.version))
    return false;
  // This version has to be readable but is not stored, unlike Version above it.
  int featureVersion = 0;
  if (!Rules::OptionalInt(element, u"FeatureVersion", has, featureVersion)) return false;
  c.hasAttributes = element.FindAttribute(u"Att").has_value();
  c.attributes = Value::Text(Rules::TextAttribute(element, u"Att"));
  bool rep3 = false, rep2 = false;
  bool placed = false;
  const bool ok = ObjectElement(element, c, {u"DAKs", u"Views", u"CGs", u"Caps", u"Cam", u"Thumbnail"}, placed,
                                [&](const Element& child) {
                                  if (child.IsNamed(u"DAKs")) return IntList(child, c.hasAnnotations, c.annotations);
                                  if (child.IsNamed(u"Views")) return IntList(child, c.hasViews, c.views);
                                  if (child.IsNamed(u"CGs")) return IntList(child, c.hasGeometries, c.geometries);
                                  if (child.IsNamed(u"Caps")) return IntList(child, c.hasCaptures, c.captures);
                                  if (child.IsNamed(u"Cam")) return Camera(child, c);
                                  if (child.IsNamed(u"Thumbnail")) return Rules::Thumbnail(child);
                                  // The body elements are not limited to one. Repeats add further
                                  // paths, in document order, to the hidden or the visible list.
                                  if (child.IsNamed(u"HiddenBodyInst")) return BodyPath(child, c.hiddenBodies);
                                  if (child.IsNamed(u"VisibleBodyInst")) return BodyPath(child, c.visibleBodies);
                                  if (child.IsNamed(u"VisibleCompXmlId")) return OccIdList(child);
                                  if (!child.IsNamed(u"Rep")) return false;
                                  const std::u16string_view type = Rules::Attribute(child, u"Type");
                                  if (type == u"3" && !rep3) return rep3 = Rules::RepHolder(child, true, c.rep);
                                  if (type == u"2" && !rep2) {
                                    // A representation of type 2 is read to check it and goes away
                                    // with this local; the one of type 3 is what the capture
                                    // keeps.
                                    QORRep_ptr section;
                                    return rep2 = Rules::RepHolder(child, false, section);
                                  }
                                  return false;
                                });
  if (!ok) return false;
  if (placed) model.captures.push_back(std::move(c));
  return true;
}

bool GeomLink(const Element& element) {
  if (!Rules::NoText(element)) return false;
  // The geometry ids of a link are the export's, written unsigned; signed ids, which documents
  // have been read with before, stay readable.
  return Rules::Children(element, {u"LocalGeomPath", u"CompXmlId", u"ExtGeomPath"}, [](const Element& child) {
    // Both lists are scratch space, so nothing of a link reaches the model and a failed first
    // attempt leaves nothing to undo. An id of 3000000000 is above 2147483647 and fits only the
    // unsigned form; the signed form is tried when that one fails.
    std::vector<unsigned int> ids;
    std::vector<int> signedIds;
    if (child.IsNamed(u"CompXmlId")) return OccIdList(child);
    return (child.IsNamed(u"LocalGeomPath") || child.IsNamed(u"ExtGeomPath")) && Rules::TextOnly(child) &&
           (Value::ReadUnsignedList(TextOf(child), ids) || Value::ReadIntList(TextOf(child), signedIds));
  });
}

bool TTRSElement(const Element& element, Model& model) {
  Model::TTRSItem t;
  bool placed = false;
  const bool ok = ObjectElement(element, t, {u"ReferencedCGs"}, placed, [&](const Element& child) {
    if (child.IsNamed(u"GeoP")) {
      std::vector<int> path;
      if (!IntList(child, path)) return false;
      // An empty path is accepted but not added, so the paths in the model always hold at least
      // one number.
      if (!path.empty()) t.paths.push_back(std::move(path));
      return true;
    }
    if (child.IsNamed(u"GeomLink")) return GeomLink(child);
    return child.IsNamed(u"ReferencedCGs") && IntList(child, t.referencedGeometries);
  });
  if (!ok) return false;
  if (placed) model.ttrs.push_back(std::move(t));
  return true;
}

bool RefFrame(const Element& element, Model& model) {
  Model::RefFrame r;
  r.attributes = Value::Text(Rules::TextAttribute(element, u"Att"));
  bool placed = false;
  const bool ok = ObjectElement(element, r, {u"Datum", u"TTRS", u"AxisSystemTTRS", u"BasicDimDAK"}, placed,
                                [&](const Element& child) {
                                  if (child.IsNamed(u"Datum")) return IntList(child, r.datums);
                                  if (child.IsNamed(u"TTRS")) return IntList(child, r.ttrs);
                                  if (child.IsNamed(u"BasicDimDAK")) return IntList(child, r.basicDims);
                                  // A blank text means no axis system and leaves the link at its
                                  // initial value.
                                  return child.IsNamed(u"AxisSystemTTRS") && Rules::TextOnly(child) &&
                                         (Value::IsBlank(TextOf(child)) || Value::ReadInt(TextOf(child), r.axisSystem));
                                });
  if (!ok) return false;
  if (placed) model.refFrames.push_back(std::move(r));
  return true;
}

bool Geometry(const Element& element, Model& model) {
  Model::Geometry g;
  bool rep = false;
  bool placed = false;
  const bool ok = ObjectElement(element, g, {u"TTRS", u"TRep"}, placed, [&](const Element& child) {
    if (child.IsNamed(u"TTRS")) return IntList(child, g.ttrs);
    if (child.IsNamed(u"TRep")) return IntList(child, g.treps);
    // Only one Rep is accepted here, and it must be of type 3. The flag rep turns true with a
    // successful read, so a second one is refused.
    if (!child.IsNamed(u"Rep") || rep || Rules::Attribute(child, u"Type") != u"3") return false;
    return rep = Rules::RepHolder(child, false, g.rep);
  });
  if (!ok) return false;
  if (placed) model.geometries.push_back(std::move(g));
  return true;
}

bool Fake(const Element& element, Model& model) {
  Model::Fake f;
  bool placed = false;
  // Apart from the children shared by all objects, a thumbnail is all that is accepted; it is
  // checked and not stored.
  if (!ObjectElement(element, f, {u"Thumbnail"}, placed,
                     [](const Element& child) { return child.IsNamed(u"Thumbnail") && Rules::Thumbnail(child); }))
    return false;
  if (placed) model.fakes.push_back(std::move(f));
  return true;
}
}  // namespace

namespace {
// The seven sections: their element, the element of each of their objects, and its reader.
struct SectionKind {
  std::u16string_view name;
  std::u16string_view item;
  Model::Section section;
  // A reader returns false to refuse the document and otherwise appends at most one object, to the
  // vector of its own section. ReadItem depends on this when it looks at the last object for
  // hyperlinks.
  bool (*read)(const Element&, Model&);
};
// Read and ReadItem both go by this table, so an object is read alike on either path. A new
// section also needs a case in the switches of Section and ReadItem, without which ReadItem
// refuses its objects, and its name in the list that Read passes to Children.
constexpr SectionKind kSections[] = {
    {u"RootDAKs", u"DAK", Model::Annotations, Annotation}, {u"RootViews", u"DAKView", Model::Views, View},
    {u"RootTTRSs", u"TTRS", Model::TTRS, TTRSElement},     {u"RootRefs", u"RefFrame", Model::RefFrames, RefFrame},
    {u"RootCGs", u"DAKCG", Model::Geometries, Geometry},   {u"RootCaps", u"DAKCap", Model::Captures, Capture},
    {u"RootFakes", u"DAKFake", Model::Fakes, Fake},
};

const SectionKind* KindOf(const Element& section) {
  for (const SectionKind& kind : kSections)
    if (section.IsNamed(kind.name)) return &kind;
  // Null tells the callers that the element is no section, as for AnnotationSet, which Read
  // handles by itself.
  return nullptr;
}

// The objects of a kind, and whether the last one read holds stored hyperlinks.
template <class Objects>
const QORLightXmlParserElement** LastHyperlinks(Objects& objects, std::size_t before) {
  // The size comparison matters for an element left out for want of a position. Nothing was
  // appended then, and back() would be the object before it, whose hyperlinks have been copied
  // already.
  return objects.size() > before && objects.back().hyperlinks ? &objects.back().hyperlinks : nullptr;
}
}  // namespace

bool QORLightModelCurrentReader::Read(const QORLightXmlParserElement& root, QORLightModelDescription& model) {
  if (!root.IsNamed(kRoot) || !Rules::NoText(root)) return false;
  bool has = false;
  int version = 0;
  // The two versions are checked for being readable and then ignored: no version is refused, and
  // none changes how the rest is read.
  if (!Rules::OptionalInt(root, u"Version", has, version) || !Rules::OptionalInt(root, u"StreamVersion", has, version))
    return false;
  return Rules::Children(
      root, {u"RootDAKs", u"RootViews", u"RootTTRSs", u"RootRefs", u"RootCGs", u"RootCaps", u"RootFakes"},
      [&model](const Element& child) {
        // This comes before the table lookup because the set element has no entry there; KindOf
        // would give null and the document would be refused.
        if (child.IsNamed(u"AnnotationSet")) return AnnotationSet(child, model);
        const SectionKind* kind = KindOf(child);
        return kind &&
               Section(child, kind->item, model, kind->section, [&](const Element& e) { return kind->read(e, model); });
      });
}

QORLightXmlDocumentReader::Item QORLightModelCurrentReader::ReadItem(const QORLightXmlParserElement& root,
                                                                     const QORLightXmlParserElement& section,
                                                                     const QORLightXmlParserElement& item,
                                                                     QORLightModelDescription& model) {
  using Item = QORLightXmlDocumentReader::Item;
  const SectionKind* kind = root.IsNamed(kRoot) ? KindOf(section) : nullptr;
  // Under another root, such as that of the old format, or outside the seven sections, the element
  // stays in the tree for the reader that runs once parsing is done.
  if (!kind) return Item::Keep;
  // Inside a section, an element of another name is refused at once, by the same rule that Section
  // applies to the children it finds.
  if (!item.IsNamed(kind->item)) return Item::Refused;
  const auto read = [&](auto& objects) {
    // Taken before the reader runs, so that LastHyperlinks can tell whether this element added an
    // object.
    const std::size_t before = objects.size();
    // Zero capacity means that nothing has been reserved or added yet, so later objects of the
    // section skip this step.
    if (objects.capacity() == 0) {
      // Room for the section's objects at once, as many as its Size says and its text can hold.
      int size = 0;
      bool has = false;
      // An unreadable or negative Size merely skips the reservation here; Section refuses it when
      // Read reaches the section. The cap keeps a large Size, say 2000000000, from claiming memory
      // for objects that may not follow, and a vector that needs more room still grows as usual.
      if (Rules::OptionalInt(section, u"Size", has, size) && has && size > 0)
        objects.reserve(std::min<std::size_t>(static_cast<std::size_t>(size), kMostObjectsAtOnce));
    }
    if (!kind->read(item, model)) return false;
    // What the object takes of its element once made, its stored hyperlinks, is kept apart: the
    // item goes with the rest of its element.
    if (const QORLightXmlParserElement** hyperlinks = LastHyperlinks(objects, before)) {
      // The holder is made on first need and then shared by all copies, including the set's
      // hyperlinks that Load adds. The object's pointer is redirected to the copy before this call
      // returns, because the original goes with the item.
      if (!model.kept) model.kept = QORLightXmlParserElement::MakeTop(QORLightXmlParserElement::Text());
      *hyperlinks = model.kept->CopyChild(**hyperlinks);
    }
    return true;
  };
  bool ok = false;
  // The lambda is generic because each section has a vector of its own type. The vector chosen
  // here must be the one that kind->read appends to, or the size comparison would miss the new
  // object.
  switch (kind->section) {
    case Model::Annotations:
      ok = read(model.annotations);
      break;
    case Model::Views:
      ok = read(model.views);
      break;
    case Model::TTRS:
      ok = read(model.ttrs);
      break;
    case Model::RefFrames:
      ok = read(model.refFrames);
      break;
    case Model::Geometries:
      ok = read(model.geometries);
      break;
    case Model::Captures:
      ok = read(model.captures);
      break;
    case Model::Fakes:
      ok = read(model.fakes);
      break;
    case Model::SectionCount:
      break;
  }
  // An element that was accepted but left out for want of a position is dropped as well. After a
  // refusal the model may still hold the objects read before it, so it must not be used.
  return ok ? Item::Dropped : Item::Refused;
}
