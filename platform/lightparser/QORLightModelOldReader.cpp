/*
 * Turns the old XML tree into a model description in one walk. Read sends each child of the root
 * to Set or to Section, which marks the section as present and passes its items to their reader.
 * An item reader collects the value nodes, converts their texts and appends the finished item to
 * the model. Links are stored as written positions, the form QORLightModelLinks::Resolve expects.
 * The first refusal stops the walk, and the model keeps what was added before it.
 */
#include "lightparser/QORLightModelOldReader.h"

#include <map>
#include <string>

#include "lightparser/QORLightModelElementRules.h"
#include "lightparser/QORLightValueText.h"

namespace {
using Element = QORLightXmlParserElement;
using Model = QORLightModelDescription;
using Rules = QORLightModelElementRules;
using Value = QORLightValueText;

// The value nodes of one element, by key, and its child elements that are not value nodes.
class ValueNodes {
 public:
  // `keys`: the value-node keys the element may hold; `parts`: the child elements it may hold
  // (each at most once). False for anything else.
  bool Collect(const Element& element, std::initializer_list<std::u16string_view> keys,
               std::initializer_list<std::u16string_view> parts) {
    if (!Rules::NoText(element)) return false;
    Element::Position position = element.GetFirstChildPosition();
    while (position) {
      const Element* child = element.GetNextChild(position);
      const std::u16string_view name = child->GetName().Native();
      bool known = false;
      for (std::u16string_view key : keys)
        if (name == key) {
          const auto value = child->FindAttribute(u"V");
          // emplace does not replace an existing entry, which is how a repeated key is refused.
          // `V` must be there but may be empty, and the node may hold neither text nor children.
          if (!value || !Rules::Empty(*child) || !m_values.emplace(name, *value).second) return false;
          known = true;
        }
      for (std::u16string_view part : parts)
        if (name == part) {
          // Only the pointer is kept, so the element tree must outlive this object.
          if (!m_parts.emplace(name, child).second) return false;
          known = true;
        }
      // A name in neither list refuses the whole element, so a new key has to be added to the
      // caller's list before it can be read.
      if (!known) return false;
    }
    return true;
  }

  // Tells a node written with an empty `V` from a missing one, which Get cannot do. View and
  // Capture rely on this to keep a list that is written but empty.
  bool Has(std::u16string_view key) const { return m_values.count(std::u16string(key)) != 0; }
  // The datum's text ("" when missing).
  std::u16string_view Get(std::u16string_view key) const {
    auto found = m_values.find(std::u16string(key));
    return found == m_values.end() ? std::u16string_view() : std::u16string_view(found->second.Native());
  }
  QORUnicodeString Text(std::u16string_view key) const {
    return Value::Text(QORUnicodeString(std::u16string(Get(key))));
  }
  const Element* Part(std::u16string_view name) const {
    auto found = m_parts.find(std::u16string(name));
    return found == m_parts.end() ? nullptr : found->second;
  }

  // Numbers: a missing or blank datum leaves the value (and answers true).
  bool Int(std::u16string_view key, int& value) const {
    const std::u16string_view text = Get(key);
    return Value::IsBlank(text) || Value::ReadInt(text, value);
  }
  bool Short(std::u16string_view key, bool& has, unsigned short& value) const {
    const std::u16string_view text = Get(key);
    // `has` is set before the number is read, so it means something only when the answer is true.
    has = !Value::IsBlank(text);
    return !has || Value::ReadShort(text, value);
  }
  bool Double(std::u16string_view key, double& value) const {
    const std::u16string_view text = Get(key);
    return Value::IsBlank(text) || Value::ReadDouble(text, value);
  }
  // A missing key reaches ReadIntList as empty text; there is no separate test for absence here.
  bool List(std::u16string_view key, std::vector<int>& values) const { return Value::ReadIntList(Get(key), values); }
  // The own position, which an object must carry.
  bool Position(int& position) const { return Value::ReadInt(Get(u"In"), position) && position >= 1; }

 private:
  std::map<std::u16string, Element::Text> m_values;
  std::map<std::u16string, const Element*> m_parts;
};

// Shared by the item readers. Some kinds do not list `Ty` or `St` among their keys; Collect has
// then already refused them, so the matching flag simply ends false. Call it only after Collect
// has succeeded.
bool Identity(const ValueNodes& nodes, Model::Identity& identity) {
  identity.name = nodes.Text(u"Na");
  identity.uuid = nodes.Text(u"Ui");
  return nodes.Short(u"Ty", identity.hasType, identity.type) &&
         nodes.Short(u"St", identity.hasStatus, identity.status) && nodes.Position(identity.position);
}

// A child element holding value nodes of one key only, in order (`Mt` > `Ma`, `Gd` > `Ge`).
bool ValueList(const Element* element, std::u16string_view key, std::vector<std::u16string_view>& values) {
  // A missing holder and an empty one both give an empty list and true.
  values.clear();
  if (!element) return true;
  if (!Rules::NoText(*element)) return false;
  return Rules::Children(*element, {}, [&](const Element& child) {
    const auto value = child.FindAttribute(u"V");
    if (!child.IsNamed(key) || !value || !Rules::Empty(child)) return false;
    // The list holds views and not copies, so it must be used while the element tree is alive.
    values.push_back(value->Native());
    return true;
  });
}

bool Set(const Element& element, Model& model) {
  ValueNodes nodes;
  if (!nodes.Collect(element, {u"Na", u"Sd", u"Ty", u"St", u"Ui"}, {})) return false;
  Model::SetValues set;
  set.name = nodes.Text(u"Na");
  set.hasStandard = nodes.Has(u"Sd");
  set.standard = nodes.Text(u"Sd");
  set.uuid = nodes.Text(u"Ui");
  if (!nodes.Short(u"Ty", set.hasType, set.type) || !nodes.Short(u"St", set.hasStatus, set.status)) return false;
  // The first set wins: a later one is still checked in full, but its values are dropped.
  if (!model.hasSet) {
    model.hasSet = true;
    model.set = std::move(set);
  }
  return true;
}

bool Annotation(const Element& element, Model& model) {
  ValueNodes nodes;
  Model::Annotation a;
  if (!nodes.Collect(element, {u"Ty", u"Va", u"Na", u"In", u"De", u"Re", u"St", u"Ui", u"At", u"Tr", u"Gr"}, {}) ||
      !Identity(nodes, a) || !nodes.Double(u"Va", a.value) || !nodes.Int(u"De", a.defAnnot) ||
      !nodes.Int(u"Re", a.refFrame) || !nodes.List(u"Tr", a.ttrs) || !nodes.List(u"Gr", a.group))
    return false;
  a.attributes = nodes.Text(u"At");
  // Taken from the same converted text that is stored in `attributes`. ResolveAttributes later
  // cuts as many trailing numbers from that text as `pointing` has entries, so the two must stay
  // in step.
  a.pointing = Value::PointingPart(a.attributes.Native());
  model.annotations.push_back(std::move(a));
  return true;
}

bool View(const Element& element, Model& model) {
  ValueNodes nodes;
  Model::View v;
  std::vector<std::u16string_view> plane;
  if (!nodes.Collect(element, {u"Ty", u"Na", u"In", u"Ui", u"Id"}, {u"Mt"}) || !Identity(nodes, v) ||
      !nodes.List(u"Id", v.annotations) || !ValueList(nodes.Part(u"Mt"), u"Ma", plane))
    return false;
  // Recorded from the node's presence and not from the list's size, so an empty `Id` still gives
  // the view a list.
  v.hasAnnotations = nodes.Has(u"Id");
  if (!plane.empty()) {
    // The plane's two directions, then its origin.
    std::vector<double> axes;
    // A plane needs exactly two `Ma` nodes: six numbers for the two directions, then the origin. A
    // view with no `Ma` node is accepted without a plane.
    if (plane.size() != 2 || !Value::ReadDoubleList(plane[0], axes) || axes.size() != 6 ||
        !Value::ReadVector(plane[1], v.origin))
      return false;
    const double d1[3] = {axes[0], axes[1], axes[2]};
    const double d2[3] = {axes[3], axes[4], axes[5]};
    // The normal is the cross product d1 x d2, so the order of the directions sets its side:
    // (1,0,0) and (0,1,0) give (0,0,1), and swapped they give (0,0,-1).
    v.normal = {d1[1] * d2[2] - d1[2] * d2[1], d1[2] * d2[0] - d1[0] * d2[2], d1[0] * d2[1] - d1[1] * d2[0]};
    v.second = {d2[0], d2[1], d2[2]};
    v.hasPlane = true;
  }
  model.views.push_back(std::move(v));
  return true;
}

bool Capture(const Element& element, Model& model) {
  ValueNodes nodes;
  Model::Capture c;
  std::vector<std::u16string_view> geometry;
  // The `Ge` nodes under `Gd` are only checked for their form; the capture's geometries come from
  // `Cg`.
  if (!nodes.Collect(element, {u"In", u"Ac", u"Cl", u"Na", u"Ui", u"Id", u"Vi", u"Cg"}, {u"Cam", u"Gd"}) ||
      !Identity(nodes, c) || !nodes.Int(u"Ac", c.activeView) || !nodes.Int(u"Cl", c.clipping) ||
      !nodes.List(u"Id", c.annotations) || !nodes.List(u"Vi", c.views) || !nodes.List(u"Cg", c.geometries) ||
      !ValueList(nodes.Part(u"Gd"), u"Ge", geometry))
    return false;
  c.hasAnnotations = nodes.Has(u"Id");
  c.hasViews = nodes.Has(u"Vi");
  c.hasGeometries = nodes.Has(u"Cg");
  if (const Element* camera = nodes.Part(u"Cam")) {
    ValueNodes cam;
    if (!cam.Collect(*camera, {u"Po", u"Di", u"Ze", u"Ta", u"Ct"}, {})) return false;
    // A `Cam` with none of the five nodes is accepted as no camera. As soon as one is present all
    // five are read, and each read must succeed.
    const bool any = cam.Has(u"Po") || cam.Has(u"Di") || cam.Has(u"Ze") || cam.Has(u"Ta") || cam.Has(u"Ct");
    if (any) {
      if (!Value::ReadVector(cam.Get(u"Po"), c.origin) || !Value::ReadVector(cam.Get(u"Di"), c.direction) ||
          !Value::ReadVector(cam.Get(u"Ze"), c.zenith) || !Value::ReadVector(cam.Get(u"Ta"), c.target) ||
          !Value::ReadInt(cam.Get(u"Ct"), c.cameraType))
        return false;
      c.hasCamera = c.hasTarget = c.hasCameraType = true;
    }
  }
  model.captures.push_back(std::move(c));
  return true;
}

bool TTRSElement(const Element& element, Model& model) {
  ValueNodes nodes;
  Model::TTRSItem t;
  std::vector<std::u16string_view> paths;
  if (!nodes.Collect(element, {u"Na", u"In", u"Ui"}, {u"Gd"}) || !Identity(nodes, t) ||
      !ValueList(nodes.Part(u"Gd"), u"Ge", paths))
    return false;
  // Each `Ge` node is one path of ids. These are not links between sections, and Resolve leaves
  // them as they are read here.
  for (std::u16string_view text : paths) {
    std::vector<int> path;
    if (!Value::ReadIntList(text, path)) return false;
    // An empty path is skipped, so the builder does not hand an empty id list to the object.
    if (!path.empty()) t.paths.push_back(std::move(path));
  }
  model.ttrs.push_back(std::move(t));
  return true;
}

bool RefFrame(const Element& element, Model& model) {
  ValueNodes nodes;
  Model::RefFrame r;
  if (!nodes.Collect(element, {u"Na", u"In", u"At", u"Ui", u"Da", u"Tr"}, {}) || !Identity(nodes, r) ||
      !nodes.List(u"Da", r.datums) || !nodes.List(u"Tr", r.ttrs))
    return false;
  r.attributes = nodes.Text(u"At");
  model.refFrames.push_back(std::move(r));
  return true;
}

bool Geometry(const Element& element, Model& model) {
  ValueNodes nodes;
  Model::Geometry g;
  // The keys differ from the other items: here `Tt` fills `ttrs` and `Tr` fills `treps`, while in
  // annotations and reference frames `Tr` fills `ttrs`. `At` is accepted but its text is not kept.
  if (!nodes.Collect(element, {u"Ty", u"Na", u"In", u"St", u"At", u"Ui", u"Tt", u"Tr"}, {}) || !Identity(nodes, g) ||
      !nodes.List(u"Tt", g.ttrs) || !nodes.List(u"Tr", g.treps))
    return false;
  model.geometries.push_back(std::move(g));
  return true;
}

template <class Read>
bool Section(const Element& element, std::u16string_view itemName, Model& model, Model::Section section, Read read) {
  // Set before any item is read, so a section with no items still counts as written and the
  // builder opens its list in the set.
  model.hasSection[section] = true;
  return Rules::NoText(element) &&
         Rules::Children(element, {}, [&](const Element& child) { return child.IsNamed(itemName) && read(child); });
}
}  // namespace

bool QORLightModelOldReader::Read(const QORLightXmlParserElement& root, QORLightModelDescription& model) {
  if (!root.IsNamed(kRoot) || !Rules::NoText(root)) return false;
  bool has = false;
  int version = 0;
  // The version may be missing, but if written it must be a number.
  if (!Rules::OptionalInt(root, u"version", has, version)) return false;
  // Each of the six section names may appear once. `AnnotationSet` is not among them, so it may
  // repeat and Set decides which one counts.
  return Rules::Children(
      root, {u"Annotations", u"ViewRoot", u"TTRSRoot", u"ReferenceFrame", u"CaptureRoot", u"QVRoot"},
      [&model](const Element& child) {
        const std::u16string_view name = child.GetName().Native();
        if (name == u"AnnotationSet") return Set(child, model);
        if (name == u"Annotations")
          return Section(child, u"DAK", model, Model::Annotations,
                         [&](const Element& e) { return Annotation(e, model); });
        if (name == u"ViewRoot")
          return Section(child, u"View", model, Model::Views, [&](const Element& e) { return View(e, model); });
        if (name == u"TTRSRoot")
          return Section(child, u"TTRS", model, Model::TTRS, [&](const Element& e) { return TTRSElement(e, model); });
        if (name == u"ReferenceFrame")
          return Section(child, u"RefFrame", model, Model::RefFrames,
                         [&](const Element& e) { return RefFrame(e, model); });
        if (name == u"CaptureRoot")
          return Section(child, u"Capture", model, Model::Captures,
                         [&](const Element& e) { return Capture(e, model); });
        // The last known name is tested here, so an unknown element ends as false and refuses the
        // document.
        return name == u"QVRoot" &&
               Section(child, u"CG", model, Model::Geometries, [&](const Element& e) { return Geometry(e, model); });
      });
}
