/*
 * Creates the light objects a model description calls for and fills them through the kernel
 * interfaces. Run creates the objects of all kinds first, then opens the set's lists, fills the
 * objects kind by kind and writes the set's own values last. Links must already be 1-based
 * ordinals, as QORLightModelLinks::Resolve leaves them. Check turns a failing call into an
 * exception, which Build turns into E_FAIL. Representations are moved out of the model on the way,
 * so a description serves for one build.
 */
#include "lightparser/QORLightSetBuilder.h"

#include <memory>
#include <vector>

#include "annotations/QORDAKAnnotSetReferenceStd.h"
#include "annotations/QORIDAKLightDefaultSpecifications.h"
#include "annotations/QORIKOVHyperlinksSetCompExtLinks.h"
#include "lightkernel/QORDAKLightDefaultSpec.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightFake.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"

namespace {
using Model = QORLightModelDescription;

// Thrown by Check on a failing kernel call; caught in Build.
struct KernelFailure {};

// FAILED is true only for negative codes, so S_FALSE and other success codes pass.
void Check(HRESULT hr) {
  if (FAILED(hr)) throw KernelFailure{};
}

template <class T>
using Objects = std::vector<QORVar<T>>;

// The object at a resolved 1-based position.
template <class T>
QORBaseUnknown* At(const Objects<T>& objects, int position) {
  // With three objects, position 3 gives the last one and position 4 throws out_of_range. Position
  // 0 wraps to a huge index and throws too, so callers test single links for 0 first; lists hold
  // no 0 after Resolve. The pointer is borrowed from the list.
  return objects.at(static_cast<std::size_t>(position - 1)).get();
}

// Carries out one build. Each object list runs parallel to the model's list of the same kind:
// object i is filled from item i, and a link with ordinal i + 1 means that object.
class Builder {
 public:
  Builder(Model& model, QORIDAKLightModelFactory* factory, QORIDAKLightSet* set)
      : m_model(model), m_factory(factory), m_set(set) {}

  void Run() {
    // Everything is created before anything is filled because links may point forward: annotation
    // 1 can have annotation 5 in its group, and a view can combine a later view.
    Create(m_model.annotations, m_annotations, &QORIDAKLightModelFactory::CreateLightModel);
    Create(m_model.views, m_views, &QORIDAKLightModelFactory::CreateLightView);
    Create(m_model.ttrs, m_ttrs, &QORIDAKLightModelFactory::CreateLightTTRS);
    Create(m_model.refFrames, m_refFrames, &QORIDAKLightModelFactory::CreateLightRefFrame);
    Create(m_model.geometries, m_geometries, &QORIDAKLightModelFactory::CreateLightCG);
    Create(m_model.captures, m_captures, &QORIDAKLightModelFactory::CreateLightCapture);
    Create(m_model.fakes, m_fakes, &QORIDAKLightModelFactory::CreateLightFake);
    // A section that is written gives the set its list of the kind, even with no object.
    constexpr QORLightListKind kinds[Model::SectionCount] = {
        QORLightListKind::DAK, QORLightListKind::View,    QORLightListKind::TTRS, QORLightListKind::RefFrame,
        QORLightListKind::CG,  QORLightListKind::Capture, QORLightListKind::Fake};
    // The section number indexes `kinds`, so that array must keep the order of the Model::Section
    // values.
    for (int section = 0; section < Model::SectionCount; ++section)
      if (m_model.hasSection[static_cast<std::size_t>(section)])
        Check(m_set->InitList(kinds[static_cast<std::size_t>(section)]));
    // The fill methods work out an item's ordinal from its address, so they must be given the
    // element of the model's own vector and never a copy.
    for (std::size_t i = 0; i < m_annotations.size(); ++i) Annotation(m_model.annotations[i], m_annotations[i]);
    for (std::size_t i = 0; i < m_views.size(); ++i) View(m_model.views[i], m_views[i]);
    for (std::size_t i = 0; i < m_ttrs.size(); ++i) TTRS(m_model.ttrs[i], m_ttrs[i]);
    for (std::size_t i = 0; i < m_refFrames.size(); ++i) RefFrame(m_model.refFrames[i], m_refFrames[i]);
    for (std::size_t i = 0; i < m_geometries.size(); ++i) Geometry(m_model.geometries[i], m_geometries[i]);
    for (std::size_t i = 0; i < m_captures.size(); ++i) Capture(m_model.captures[i], m_captures[i]);
    // Fakes carry nothing beyond the identity, so the ordinal is passed directly.
    for (std::size_t i = 0; i < m_fakes.size(); ++i)
      Identity(m_model.fakes[i], m_fakes[i].get(), static_cast<int>(i) + 1);
    // Last, so that a set given to be filled keeps its own values when a kernel call fails.
    SetValues();
  }

 private:
  template <class Item, class T>
  void Create(const std::vector<Item>& items, Objects<T>& objects,
              HRESULT (QORIDAKLightModelFactory::*create)(T**, QORIDAKLightSet*)) {
    objects.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      QORVar<T> object;
      Check((m_factory->*create)(object.Out(), m_set));
      // A success code without an object also counts as a failure; the fill methods can then use
      // the lists without null tests.
      if (!object) throw KernelFailure{};
      objects.push_back(std::move(object));
    }
  }

  // The identity every object carries, its index, representation and hyperlinks.
  void Identity(Model::Identity& identity, QORBaseUnknown* object, int index) {
    QORIDAKLightObject_var light = QORQuery<QORIDAKLightObject>(object);
    if (!light) throw KernelFailure{};
    // The index is the ordinal in the list and not the position written in the document: items
    // written at 1, 3 and 7 get 1, 2 and 3. Resolved links use the same numbering.
    Check(light->SetIndex(index));
    Check(light->SetName(identity.name));
    Check(light->SetUUId(identity.uuid));
    // Without the flag the call is skipped and the object keeps the value it was created with.
    if (identity.hasType) Check(light->SetType(identity.type));
    if (identity.hasSubType) Check(light->SetSubType(identity.subType));
    if (identity.hasStatus) Check(light->SetStatus(identity.status));
    // Moves the representation out of the model, which is why the identity is taken by non-const
    // reference.
    if (identity.rep) Check(light->SetRep(std::move(identity.rep)));
    Hyperlinks(identity.hyperlinks, object);
  }

  static void Hyperlinks(const QORLightXmlParserElement* element, QORBaseUnknown* object) {
    // The description holds only a pointer to the parsed element, so the XML tree must still exist
    // during the build.
    if (!element) return;
    // Without the module's hyperlink extension the links have nowhere to go.
    QORIKOVHyperlinksSetCompExtLinks_var links = QORQuery<QORIKOVHyperlinksSetCompExtLinks>(object);
    if (links) Check(links->SetHyperlinksFromXml(element));
  }

  void SetValues() {
    const Model::SetValues& values = m_model.set;
    QORIDAKLightObject_var object = QORQuery<QORIDAKLightObject>(m_set);
    // Tested before `hasSet`, so a set without this interface fails the build even when the
    // document gives it no values.
    if (!object) throw KernelFailure{};
    if (!m_model.hasSet) return;
    Check(object->SetName(values.name));
    Check(object->SetUUId(values.uuid));
    if (values.hasType) Check(object->SetType(values.type));
    if (values.hasStatus) Check(object->SetStatus(values.status));
    if (values.hasStandard) Check(m_set->SetStdName(values.standard));
    if (values.hasContextType) Check(m_set->SetContextType(values.contextType));
    if (values.hasSpecificationType) Check(m_set->SetSpecificationType(values.specificationType));
    if (!values.standards.empty()) {
      // The entries are stored as title, year, code, but the object is made with code, year,
      // title; keep the swap when touching this loop.
      QORListValQORBaseUnknown_var standards;
      for (const auto& [title, year, code] : values.standards)
        standards.Append(QORBaseUnknown_var(QORMake<QORDAKAnnotSetReferenceStd>(code, year, title)));
      Check(m_set->SetReferenceStandards(standards));
    }
    if (!m_model.set.defaultSpecs.empty()) {
      QORIDAKLightDefaultSpecifications_var store = QORQuery<QORIDAKLightDefaultSpecifications>(m_set);
      // A set without this interface loses the default specifications, but the build goes on.
      if (store) {
        QORListValQORBaseUnknown_var specs;
        // Goes through m_model and not the const `values`, because each representation is moved
        // out of its entry.
        for (Model::DefaultSpec& defaultSpec : m_model.set.defaultSpecs) {
          QORVar<QORDAKLightDefaultSpec> item = QORMake<QORDAKLightDefaultSpec>();
          Check(item->SetDefaultSpec(defaultSpec.type, defaultSpec.subType, defaultSpec.code, defaultSpec.value,
                                     std::move(defaultSpec.rep)));
          specs.Append(QORBaseUnknown_var(item));
        }
        Check(store->SetDefaultSpecifications(specs));
      }
    }
    Hyperlinks(values.hyperlinks, m_set);
  }

  void Annotation(Model::Annotation& a, const QORVar<QORIDAKLightModel>& object) {
    // The item's offset in the vector gives its ordinal: the third annotation is at offset 2 and
    // gets index 3.
    const int index = static_cast<int>(&a - m_model.annotations.data()) + 1;
    Identity(a, object.get(), index);
    Check(object->SetValue(a.value));
    Check(object->SetDefAnnot(a.defAnnot));
    Check(object->SetRefFrameLinkID(a.refFrame));
    Check(object->SetAttributes(a.attributes));
    // A negative value means there is nothing to set, while 0 is passed on as a value.
    if (a.consumable >= 0) Check(object->SetConsumableProperty(static_cast<unsigned char>(a.consumable)));
    // These links are handed over as ordinals, whereas the groups and associations below need the
    // objects themselves.
    for (int ttrs : a.ttrs) Check(object->AddTTRSLinkID(ttrs));
    if (!a.group.empty()) {
      // The annotation takes ownership of the member list; an empty group makes no call at all.
      auto members = std::make_unique<QORLightMemberList>();
      for (int member : a.group) members->push_back(At(m_annotations, member));
      Check(object->SetOrderGroup(std::move(members)));
    }
    for (int associated : a.associated) Check(object->AddAssociatedDAK(At(m_annotations, associated)));
    // The entries are ordinals by now: Resolve mapped them and dropped those that name no
    // annotation.
    for (int dimension : a.pointing) Check(object->AddBasicDim(At(m_annotations, dimension)));
    if (a.movable) {
      Check(object->SetTargetFlag(1));
      // The kernel gets -1 for no direction, while the model uses 0: Resolve has turned both a
      // written -1 and a link that names nothing into 0. So 0 goes out as -1, and 4 as 4.
      Check(object->SetTargetTTRSLinkID(a.movableDirection > 0 ? a.movableDirection : -1));
    }
    if (a.blanking) Check(object->SetBackgroundColor(a.background[0], a.background[1], a.background[2]));
    if (a.hasFreeState) Check(object->SetFreeStateProperty(a.freeState));
    for (int feature : a.complementary) {
      QORBaseUnknown* complementary = At(m_annotations, feature);
      Check(object->AddComplementaryFeature(complementary));
      QORIDAKLightModel_var other = QORQuery<QORIDAKLightModel>(complementary);
      if (!other) throw KernelFailure{};
      // The link is set from both ends: if annotation 1 lists annotation 2 as complementary,
      // annotation 2 gets annotation 1 as its principal feature.
      Check(other->SetPrincipalFeature(object.get()));
    }
    const auto item = [this](int position) {
      return position > 0 ? QORBaseUnknown_var(At(m_annotations, position)) : QORBaseUnknown_var();
    };
    // The five slots have fixed meanings. Slot 1 is the ordinal of a geometry and goes out as a
    // number; the others name annotations and go out as objects. Resolve makes the same split when
    // it maps the slots, so the two must change together.
    if (a.auxiliary[0] > 0) Check(object->SetGDTOrientationPlaneDF(item(a.auxiliary[0])));
    if (a.auxiliary[1] > 0) Check(object->SetGDTOrientationPlaneAngleCG(a.auxiliary[1]));
    if (a.auxiliary[2] > 0) Check(object->SetGDTOrientationPlaneAngleTED(item(a.auxiliary[2])));
    if (a.auxiliary[3] > 0) Check(object->SetGDTIntersectionPlaneDF(item(a.auxiliary[3])));
    if (a.auxiliary[4] > 0) Check(object->SetGDTCollectionPlaneDF(item(a.auxiliary[4])));
    if (a.surfaceNormal) Check(object->SetSurfaceNormalRep(std::move(a.surfaceNormal)));
  }

  void View(Model::View& v, const QORVar<QORIDAKLightView>& object) {
    const int index = static_cast<int>(&v - m_model.views.data()) + 1;
    Identity(v, object.get(), index);
    if (v.hasVersion) Check(object->SetVersion(v.version));
    if (v.hasPlane) {
      Check(object->SetPlaneOrigin(v.origin[0], v.origin[1], v.origin[2]));
      Check(object->SetPlaneNormal(v.normal[0], v.normal[1], v.normal[2]));
      Check(object->SetSecondPlaneDirect(v.second[0], v.second[1], v.second[2]));
    }
    // A list that is written is a list, even with no item.
    if (v.hasAnnotations) Check(object->InitDAKList());
    // Opens the point list even when there is no clipping; the points themselves are added only in
    // the clipping block below.
    if (v.hasPoints) Check(object->InitPoints());
    if (v.hasCompounding) Check(object->InitCompoundingViews());
    for (int position : v.annotations) {
      QORBaseUnknown* annotation = At(m_annotations, position);
      Check(object->AddDAK(annotation));
      QORIDAKLightModel_var model = QORQuery<QORIDAKLightModel>(annotation);
      // Gives the annotation its link back to the view. If several views list the same annotation,
      // the call is made once for each, in view order, so the last view comes last.
      if (model) Check(model->SetLightView(object.get()));
    }
    if (v.hasClipping) {
      Check(object->SetSketchMngt(1));
      Check(object->SetInverted(v.inverted));
      Check(object->SetSketchOrigin(v.sketchOrigin[0], v.sketchOrigin[1], v.sketchOrigin[2]));
      Check(object->SetSketchNormal(v.sketchNormal[0], v.sketchNormal[1], v.sketchNormal[2]));
      for (const auto& p : v.points) Check(object->AddPoints(p[0], p[1], p[2]));
    }
    // May name a view that is not filled yet; it already exists, which is enough for the link.
    for (int position : v.compounding) Check(object->AddCompoundingView(At(m_views, position)));
    if (v.hasReframe) Check(object->SetReframeArea(v.reframe[0], v.reframe[1], v.reframe[2], v.reframe[3]));
    if (v.hatch) Check(object->SetHatchRep(std::move(v.hatch)));
  }

  void TTRS(Model::TTRSItem& t, const QORVar<QORIDAKLightTTRS>& object) {
    const int index = static_cast<int>(&t - m_model.ttrs.data()) + 1;
    Identity(t, object.get(), index);
    for (const auto& path : t.paths) {
      // Each path gets its own list because ownership passes to the object with the call.
      auto ids = std::make_unique<QORRawCollint>();
      for (int id : path) ids->Append(id);
      Check(object->AddGeomPathId(std::move(ids)));
    }
    if (!t.referencedGeometries.empty()) {
      // Unlike the paths, this is one local list of geometry ordinals, lent to the call and not
      // given away.
      QORRawCollint geometries;
      for (int position : t.referencedGeometries) geometries.Append(position);
      Check(object->SetReferencedCGs(geometries));
    }
  }

  void RefFrame(Model::RefFrame& r, const QORVar<QORIDAKLightRefFrame>& object) {
    const int index = static_cast<int>(&r - m_model.refFrames.data()) + 1;
    Identity(r, object.get(), index);
    Check(object->SetAttributes(r.attributes));
    // Datums are linked as objects, the TTRS links after them as ordinals.
    for (int datum : r.datums) Check(object->AddDatumSimple(At(m_annotations, datum)));
    for (int ttrs : r.ttrs) Check(object->AddTTRSLinkID(ttrs));
    // 0 means no axis system; passing it to At would throw and fail the whole build.
    if (r.axisSystem > 0) Check(object->SetAxisSystemTTRS(At(m_ttrs, r.axisSystem)));
    for (int dimension : r.basicDims) Check(object->AddBasicDim(At(m_annotations, dimension)));
  }

  void Geometry(Model::Geometry& g, const QORVar<QORIDAKLightCG>& object) {
    const int index = static_cast<int>(&g - m_model.geometries.data()) + 1;
    Identity(g, object.get(), index);
    for (int ttrs : g.ttrs) Check(object->AddTTRSLinkID(ttrs));
    // Both lists hold ordinals of the TTRS section, but they go to separate lists of the object,
    // so the two calls must not be merged.
    for (int ttrs : g.treps) Check(object->AddSecondTTRSLinkID(ttrs));
  }

  void Capture(Model::Capture& c, const QORVar<QORIDAKLightCapture>& object) {
    const int index = static_cast<int>(&c - m_model.captures.data()) + 1;
    Identity(c, object.get(), index);
    if (c.activeView > 0) Check(object->SetActiveView(At(m_views, c.activeView)));
    // Clipping and active view state have no flag, so they are set for every capture with whatever
    // the model holds.
    Check(object->SetClippingPlane(c.clipping));
    Check(object->SetActiveViewState(c.activeViewState));
    if (c.hasAttributes) Check(object->SetAttributes(c.attributes));
    if (c.hasContextType) Check(object->SetContextType(c.contextType));
    // The flags record that a list was written, not that it has entries: a list whose links were
    // all dropped by Resolve is still opened and stays empty.
    if (c.hasAnnotations) Check(object->InitDAKs());
    if (c.hasViews) Check(object->InitDAKViews());
    if (c.hasGeometries) Check(object->InitDAKCGs());
    if (c.hasCaptures) Check(object->InitDAKCaptures());
    for (int position : c.annotations) Check(object->AddDAK(At(m_annotations, position)));
    for (int position : c.views) Check(object->AddDAKView(At(m_views, position)));
    for (int position : c.geometries) Check(object->AddDAKCG(At(m_geometries, position)));
    // Captures can name each other, which works because all of them were created before the first
    // one is filled.
    for (int position : c.captures) Check(object->AddDAKCapture(At(m_captures, position)));
    // Target, camera type, angle, zoom and nature reach the object only along with a camera;
    // without one their flags are not looked at.
    if (c.hasCamera) {
      Check(object->SetOrigin(c.origin[0], c.origin[1], c.origin[2]));
      Check(object->SetDirection(c.direction[0], c.direction[1], c.direction[2]));
      Check(object->SetZenith(c.zenith[0], c.zenith[1], c.zenith[2]));
      if (c.hasTarget) Check(object->SetTarget(c.target[0], c.target[1], c.target[2]));
      if (c.hasCameraType) Check(object->SetCameraType(c.cameraType));
      if (c.hasAngle) {
        // The angle comes with a switch that is set to 1 only when an angle was given; the zoom
        // below works the same way.
        Check(object->SetCameraAngle(c.angle));
        Check(object->SetManageCameraAngle(1));
      }
      if (c.hasZoom) {
        Check(object->SetCameraZoom(c.zoom));
        Check(object->SetManageCameraZoom(1));
      }
      if (!c.nature.IsEmpty()) Check(object->SetNature(c.nature));
    }
    // Kept outside the camera block, since a view mode may come without a camera.
    if (c.hasViewMode) Check(object->SetViewMode(c.viewMode));
    // Each path is a run of ids passed on as read, not links to resolve. A new list is made for
    // each because the capture takes ownership.
    for (const auto& path : c.hiddenBodies) {
      auto ids = std::make_unique<QORRawCollint>();
      for (int id : path) ids->Append(id);
      Check(object->AddHiddenPartInstAndBody(std::move(ids)));
    }
    for (const auto& path : c.visibleBodies) {
      auto ids = std::make_unique<QORRawCollint>();
      for (int id : path) ids->Append(id);
      Check(object->AddVisiblePartInstAndBody(std::move(ids)));
    }
    if (c.hasVersion) Check(object->SetVersion(c.version));
  }

  // Not const: filling the objects moves representations out of it.
  Model& m_model;
  // The factory and the set are plain pointers, so the caller must keep both alive during the
  // build.
  QORIDAKLightModelFactory* m_factory;
  QORIDAKLightSet* m_set;
  // These lists hold the objects during the build, and the bare pointers from At depend on them.
  Objects<QORIDAKLightModel> m_annotations;
  Objects<QORIDAKLightView> m_views;
  Objects<QORIDAKLightTTRS> m_ttrs;
  Objects<QORIDAKLightRefFrame> m_refFrames;
  Objects<QORIDAKLightCG> m_geometries;
  Objects<QORIDAKLightCapture> m_captures;
  Objects<QORIDAKLightFake> m_fakes;
};
}  // namespace

HRESULT QORLightSetBuilder::Build(QORLightModelDescription& model, QORIDAKLightModelFactory* factory,
                                  QORIDAKLightSet* set) {
  // Refused before anything is created, so the model and the set are untouched.
  if (!factory || !set) return E_INVALIDARG;
  // No exception leaves this method; the caller sees only the result code. After E_FAIL the set
  // may already hold some of the new objects, and the model may have lost representations, so
  // another try needs a freshly read model.
  try {
    Builder(model, factory, set).Run();
    return S_OK;
  } catch (const KernelFailure&) {
    return E_FAIL;
  } catch (...) {
    QORNoteMemoryFailure();
    // Memory exhaustion, or an index the resolution should have refused.
    return E_FAIL;
  }
}
