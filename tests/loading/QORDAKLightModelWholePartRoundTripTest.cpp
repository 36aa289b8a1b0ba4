// A whole part's annotation model taken the full road: one set holding tolerances, a dimension,
// two datums and a reference frame over them, a view of annotations, a capture of the view and an
// annotation, TTRS that the annotations stand on, and a constructed geometry with its TTRS. It is
// generated in the compressed form, stored with its version in the annotation container of a
// lightweight document, saved to a file and loaded through GetDAKLightModel. Each loaded object
// answers through its full interfaces what its full object answers: values, names, and links to
// objects of other kinds that lead to the loaded objects of the same set, not to copies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "QORAnnotationReadings.h"
#include "QORDAKLightModelBuilder.h"
#include "QORDAKTypeMapping.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestStoredModel.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIRGE.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullGeometry.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullObjectFacts.h"
#include "fullmodel/QORFullProduct.h"
#include "fullmodel/QORFullRGE.h"
#include "fullmodel/QORFullTTRS.h"
#include "fullmodel/QORFullView.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORLightRawList.h"
#include "math/QORMathPlane.h"
#include "ttrs/QORITTRSList.h"

namespace {

constexpr const char* kDocumentName = "Bracket.qvr";

std::string Failed(HRESULT result) { return "failed " + std::to_string(result); }

class QORWholePartRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
    // One file per test and process: the tests of this file may run at the same time.
    path = std::filesystem::path(QOR_TEST_BINARY_DIR) /
           ("whole-part-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()) + ".qvr");
    BuildModel();
  }
  void TearDown() override {
    // A TTRS holds its elements, an element its geometry and the geometry its TTRS: a ring that no
    // full set owns, so it is cut here (the leak gate fails without).
    for (auto& item : ttrs) item->DropComponents();
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }

  // Every full object is known by its kind and name; so is every loaded one, by the list of the
  // loaded set that holds it.
  void Know(const char* kind, QORBaseUnknown* object, const char16_t* name, const QORRep* rep = nullptr) {
    known.push_back({kind, object, QORUnicodeString(name).ConvertToUTF8(), rep});
  }

  QORFullAnnotation* Annotation(const char16_t* name, const IID& type, const IID& family,
                                std::initializer_list<IID> answered) {
    QORFullAnnotation* a = annotations.emplace_back(
        QORTestNamedAnnotation(*set, QORUnicodeString(name), type, family, answered, name,
                               0x100u + 0x10u * static_cast<std::uint32_t>(annotations.size())));
    std::uint16_t code = 0;
    QORDAKTypeMapping::GetTypeMapping(&type, &family, code);
    types["annotation " + QORUnicodeString(name).ConvertToUTF8()] = code;
    Know("annotation", static_cast<QORIDAKComponent*>(a), name, a->GetRepresentation());
    return a;
  }

  QORFullTTRS* TTRS(const char16_t* name) {
    ttrs.push_back(QORMake<QORFullTTRS>());
    QORFullTTRS* made = ttrs.back().get();
    made->SetAlias(QORUnicodeString(name));
    set->AddTTRS(static_cast<QORITTRS*>(made));
    Know("ttrs", static_cast<QORITTRS*>(made), name);
    return made;
  }

  void BuildModel() {
    set->SetAlias(QORUnicodeString(u"Bracket annotations"));
    set->SetProduct(product);

    // The surfaces the annotations stand on; the hole's axis also stands on the constructed axis.
    QORFullTTRS* plane = TTRS(u"Plane.1");
    QORFullTTRS* hole = TTRS(u"Hole.2");
    QORFullTTRS* slot = TTRS(u"Slot.3");
    for (int tag : {7, 8}) {
      rges.push_back(QORMake<QORFullRGE>());
      rges.back()->SetGeometryTag(tag);
      (tag == 7 ? plane : hole)->AddComponent(static_cast<QORIRGE*>(rges.back().get()));
    }

    QORFullAnnotation* flatness =
        Annotation(u"Flatness.1", IID_QORIDAKFlatness, IID_QORIDAKForm, {IID_QORIDAKToleranceZone});
    flatness->SetToleranceValue(0.05);
    flatness->AddTTRS(static_cast<QORITTRS*>(plane));
    datumA = Annotation(u"Datum.A", IID_QORIDAKDatumSimple, IID_QORIDAKDatum,
                        {IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple});
    datumA->SetLabel(QORUnicodeString(u"A"));
    datumA->AddTTRS(static_cast<QORITTRS*>(plane));
    datumB = Annotation(u"Datum.B", IID_QORIDAKDatumSimple, IID_QORIDAKDatum,
                        {IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple});
    datumB->SetLabel(QORUnicodeString(u"B"));
    datumB->AddTTRS(static_cast<QORITTRS*>(slot));
    position = Annotation(u"Position.1", IID_QORIDAKTruePosition, IID_QORIDAKPosition,
                          {IID_QORIDAKToleranceZone, IID_QORIDAKMaterialCondition, IID_QORIDAKAssociatedRefFrame});
    position->SetToleranceValue(0.2);
    position->SetZoneType(2);
    position->SetMaterialCondition(1);
    position->AddTTRS(static_cast<QORITTRS*>(hole));
    distance =
        Annotation(u"Distance.1", IID_QORIDAKLinearDimension, IID_QORIDAKDimension, {IID_QORIDAKDimensionLimits});
    distance->SetLimits(-0.1, 0.1);
    distance->SetDimensionValue(42.5);
    distance->SetStatus(2);
    distance->AddTTRS(static_cast<QORITTRS*>(hole));
    distance->AddTTRS(static_cast<QORITTRS*>(plane));

    // The datum reference frame of the position: not drawn, so it is written as a frame only.
    frame = set->CreateAnnotation({IID_QORIDAKReferenceFrame});
    frame->SetSemanticType(IID_QORIDAKReferenceFrame, IID_QORIDAKDatum);
    frame->SetStatus(3);
    frame->SetAlias(QORUnicodeString(u"Reference Frame.1"));
    frame->SetNodeNames(QORListValQORUnicodeString{u"Reference Frame.1"});
    frame->SetDatumLabels(QORUnicodeString(u"A"), QORUnicodeString(u"B"), QORUnicodeString(u""));
    frame->AddDatum(static_cast<QORIDAKComponent*>(datumA));
    frame->AddDatum(static_cast<QORIDAKComponent*>(datumB));
    frame->AddAssociatedBasicDim(static_cast<QORIDAKComponent*>(distance));
    frame->AddTTRS(static_cast<QORITTRS*>(plane));
    frame->AddTTRS(static_cast<QORITTRS*>(slot));
    frame->SetAxisSystemTTRS(static_cast<QORITTRS*>(hole));
    position->SetAssociatedRefFrame(static_cast<QORIDAKComponent*>(frame));
    Know("frame", static_cast<QORIDAKComponent*>(frame), u"Reference Frame.1");

    // A view holding the flatness and the position.
    view->SetRepresentation(QORTestBagRep(u"Front View", 0x500u));
    view->SetAlias(QORUnicodeString(u"Front View"));
    view->SetViewTypeValue(1);
    view->SetPlane(QORMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}));
    view->AddDAK(static_cast<QORIDAKComponent*>(flatness));
    view->AddDAK(static_cast<QORIDAKComponent*>(position));
    set->AddView(static_cast<QORIDAKView*>(view.get()));
    Know("view", static_cast<QORIDAKView*>(view.get()), u"Front View", view->GetRepresentation());

    // A capture of the view, of the distance and (below) of the constructed axis.
    capture->SetRepresentation(QORTestBagRep(u"Capture.1", 0x600u));
    capture->AddKindName("QORDAKCaptureG1");
    capture->SetAlias(QORUnicodeString(u"Capture.1"));
    auto camera = QORMake<QORFrm3DCamera>(QORUnicodeString(u"Capture.1"), QORMathPoint{0, 0, 10},
                                          QORMathVector{0, 0, -1}, QORMathVector{0, 1, 0});
    camera->SetViewAngle(0.5);
    capture->SetCamera(camera);
    capture->AddDAK(static_cast<QORIDAKComponent*>(distance));
    capture->AddView(static_cast<QORIDAKView*>(view.get()));
    capture->SetActiveView(view);
    capture->SetActiveViewState(1);
    capture->SetViewModeValue(2);
    set->AddCapture(static_cast<QORIKOVCapture*>(capture.get()));
    Know("capture", static_cast<QORIKOVCapture*>(capture.get()), u"Capture.1", capture->GetRepresentation());

    // A constructed axis on the hole's and the slot's surfaces; the slot stands on the axis.
    geometries.push_back(QORMake<QORFullGeometry>());
    QORFullGeometry* axis = geometries.back().get();
    axis->SetNodeNames(QORListValQORUnicodeString{u"Axis.1"});
    axis->SetAlias(QORUnicodeString(u"Axis.1"));
    axis->SetSemanticType(IID_QORIDAKGeometryType40, IID_QORIDAKGeometry);
    axis->SetStatus(1);
    axis->SetRepresentation(QORTestBagRep(u"Axis.1", 0x700u));
    axis->AddTTRS(static_cast<QORITTRS*>(hole));
    axis->AddTRep(static_cast<QORITTRS*>(slot));
    product->AddConstructedGeometry(static_cast<QORIKOVGeometry*>(axis));
    capture->AddGeometry(static_cast<QORIKOVGeometry*>(axis));
    rges.push_back(QORMake<QORFullRGE>());
    rges.back()->SetReferencedGeometry(static_cast<QORIKOVGeometry*>(axis));
    slot->AddComponent(static_cast<QORIRGE*>(rges.back().get()));
    Know("geometry", static_cast<QORIKOVGeometry*>(axis), u"Axis.1", axis->GetRepresentation());

    // Each object its own UUID.
    std::uint8_t byte = 0x10;
    for (const Known& k : known) {
      std::uint8_t bytes[16] = {byte++, 0xA5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
      if (auto* facts = dynamic_cast<QORFullObjectFacts*>(k.object)) facts->SetUuid(QORUuid(bytes));
    }
  }

  // Generates, stores, saves and loads the model; the loaded set is the only one.
  void RoundTrip() {
    auto sets = QORTestGenerationModel::ListOf({set});
    ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndSave(sets, path.string()));
    QORIDAKList_var loaded;
    ASSERT_NO_FATAL_FAILURE(QORTestLoadFromFile(path.string(), kDocumentName, loaded));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Count(), 1);
    QORIDAKComponent_var component;
    ASSERT_EQ(loaded->Item(0, component.Out()), S_OK);
    light = QORVar<QORIDAKLightSet>::CastTo(component);
    ASSERT_TRUE(light);
    using Read = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);
    const std::pair<const char*, Read> lists[] = {
        {"annotation", &QORIDAKLightSet::GetDAKList}, {"frame", &QORIDAKLightSet::GetRefFrameList},
        {"view", &QORIDAKLightSet::GetViewList},      {"capture", &QORIDAKLightSet::GetCaptureList},
        {"ttrs", &QORIDAKLightSet::GetTTRSList},      {"geometry", &QORIDAKLightSet::GetCGList}};
    for (const auto& [kind, read] : lists) {
      const QORLightRawList* list = nullptr;
      ASSERT_EQ(((*light).*read)(&list), S_OK) << kind;
      ASSERT_NE(list, nullptr) << kind;
      for (QORBaseUnknown* item : *list) loadedObjects[kind].push_back(item);
    }
  }

 public:
  // What an object is, on either side: its kind and name. A loaded object is of the kind of the
  // loaded set's list that holds it (by identity), a full one of the kind it was made as; an
  // object that is neither is a stray (a copy, or something of another model).
  std::string Identity(QORBaseUnknown* object) const {
    if (!object) return "null";
    for (const Known& k : known)
      if (object->IsEqual(k.object)) return std::string(k.kind) + " " + k.name;
    for (const auto& [kind, items] : loadedObjects)
      for (QORBaseUnknown* item : items)
        if (object->IsEqual(item)) return kind + " " + QORTestNameOfLoaded(item);
    return "stray " + QORTestNameOfLoaded(object);
  }
  static std::string QORTestNameOfLoaded(QORBaseUnknown* object) {
    auto loaded = QORQuery<QORIDAKLightObject>(object);
    QORUnicodeString name;
    if (!loaded || FAILED(loaded->GetName(name))) return "?";
    return name.ConvertToUTF8();
  }
  template <class List>
  std::string Identities(HRESULT read, List* list) const {
    if (FAILED(read)) return Failed(read);
    if (!list) return "no list";
    std::string out;
    for (int i = 0; i < list->Count(); ++i) {
      QORVar<typename List::element_type> item;
      list->Item(i, item.Out());
      out += Identity(item.get()) + "; ";
    }
    return out;
  }

 protected:
  struct Known {
    const char* kind;
    QORBaseUnknown* object;
    std::string name;
    const QORRep* rep;
  };
  std::vector<Known> known;
  std::map<std::string, unsigned short> types;

  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORFullProduct_var product = QORMake<QORFullProduct>();
  std::vector<QORFullAnnotation*> annotations;
  QORFullAnnotation* datumA = nullptr;
  QORFullAnnotation* datumB = nullptr;
  QORFullAnnotation* position = nullptr;
  QORFullAnnotation* distance = nullptr;
  QORFullAnnotation* frame = nullptr;
  QORFullView_var view = QORMake<QORFullView>();
  QORFullCapture_var capture = QORMake<QORFullCapture>();
  std::vector<QORFullTTRS_var> ttrs;
  std::vector<QORFullRGE_var> rges;
  std::vector<QORFullGeometry_var> geometries;

  std::filesystem::path path;
  QORIDAKLightSet_var light;
  std::map<std::string, std::vector<QORBaseUnknown*>> loadedObjects;
  QORTestLogCapture log;
};

// A reading of links, made on a full object and on a loaded one alike.
struct LinkReading {
  const char* name;
  std::function<std::string(const QORWholePartRoundTrip&, QORBaseUnknown*)> read;
};

template <class I, class Read>
LinkReading On(const char* name, Read read) {
  return {name, [read](const QORWholePartRoundTrip& test, QORBaseUnknown* object) {
            auto answered = QORQuery<I>(object);
            return answered ? read(test, answered.get()) : std::string("no interface");
          }};
}

std::string PlaneText(HRESULT read, QORMathPlane* made) {
  const std::unique_ptr<QORMathPlane> plane(made);
  if (FAILED(read) || !plane) return Failed(read);
  std::string out;
  for (const double v : {plane->GetOrigin().x, plane->GetOrigin().y, plane->GetOrigin().z, plane->GetNormal().x,
                         plane->GetNormal().y, plane->GetNormal().z})
    out += QORFormatDouble(v == 0.0 ? 0.0 : v) + " ";
  return out;
}

// The links and values of each kind that a client reads.
const std::vector<LinkReading>& LinkReadings() {
  using T = const QORWholePartRoundTrip&;
  static const std::vector<LinkReading> readings = {
      On<QORIDAK>("TTRS",
                  [](T test, QORIDAK* dak) {
                    QORITTRSList_var list;
                    const HRESULT r = dak->GetTTRS(list.Out());
                    return test.Identities(r, list.get());
                  }),
      On<QORIDAKAssociatedRefFrame>("reference frame",
                                    [](T test, QORIDAKAssociatedRefFrame* associated) {
                                      QORVar<QORIDAKReferenceFrame> frame;
                                      const HRESULT r = associated->GetReferenceFrame(frame.Out());
                                      return SUCCEEDED(r) ? test.Identity(frame.get()) : Failed(r);
                                    }),
      On<QORIDAKReferenceFrame>("datums",
                                [](T test, QORIDAKReferenceFrame* frame) {
                                  QORIDAKList_var list;
                                  const HRESULT r = frame->GetDatums(list.Out());
                                  return test.Identities(r, list.get());
                                }),
      On<QORIDAKReferenceFrame>("axis system",
                                [](T test, QORIDAKReferenceFrame* frame) {
                                  QORBaseUnknown_var axis;
                                  const HRESULT r = frame->GetAxisSystem(axis);
                                  return SUCCEEDED(r) ? test.Identity(axis.get()) : Failed(r);
                                }),
      On<QORIDAKAssociatedBasicDim>("basic dimensions",
                                    [](T test, QORIDAKAssociatedBasicDim* associated) {
                                      QORIDAKList_var list;
                                      const HRESULT r = associated->GetBasicDims(list.Out());
                                      return test.Identities(r, list.get());
                                    }),
      On<QORIDAKView>("view annotations",
                      [](T test, QORIDAKView* view) {
                        QORIDAKList_var list;
                        const HRESULT r = view->GetDAKs(list.Out());
                        return test.Identities(r, list.get());
                      }),
      On<QORIDAKView>("view type and plane",
                      [](T, QORIDAKView* view) {
                        int type = -1;
                        const HRESULT r = view->GetViewType(&type);
                        QORMathPlane* plane = nullptr;
                        const HRESULT p = view->GetPlane(&plane);
                        return (SUCCEEDED(r) ? std::to_string(type) : Failed(r)) + " " + PlaneText(p, plane);
                      }),
      On<QORIKOVCapture>("capture annotations",
                         [](T test, QORIKOVCapture* capture) {
                           QORIDAKList_var list;
                           const HRESULT r = capture->GetDAKs(list.Out());
                           return test.Identities(r, list.get());
                         }),
      On<QORIKOVCapture>("capture views",
                         [](T test, QORIKOVCapture* capture) {
                           QORIDAKViewList_var list;
                           const HRESULT r = capture->GetViews(list.Out());
                           return test.Identities(r, list.get());
                         }),
      On<QORIKOVCapture>("capture geometries",
                         [](T test, QORIKOVCapture* capture) {
                           QORIUnknownList_var list;
                           const HRESULT r = capture->GetGeometries(list.Out());
                           return test.Identities(r, list.get());
                         }),
      On<QORIKOVCapture>("active view",
                         [](T test, QORIKOVCapture* capture) {
                           QORIDAKView_var active;
                           const HRESULT r = capture->GetActiveView(active.Out());
                           CATBoolean state = 0;
                           capture->GetActiveViewState(&state);
                           int mode = -1;
                           capture->GetViewMode(&mode);
                           return (SUCCEEDED(r) ? test.Identity(active.get()) : Failed(r)) + " " +
                                  std::to_string(state) + " " + std::to_string(mode);
                         }),
      // What a TTRS stands on: faces of the part (resolved in the part the set stands for, which the
      // TTRS tests cover) and constructed geometries of the same set. A light TTRS keeps the
      // constructed geometries apart from its surfaces, as the references the document gives it.
      On<QORITTRS>("TTRS surfaces",
                   [](T test, QORITTRS* surfaces) {
                     QORListValQORBaseUnknown_var components;
                     const HRESULT r = surfaces->GetComponents(components);
                     if (FAILED(r)) return Failed(r);
                     int faces = 0;
                     std::string geometries;
                     for (const QORBaseUnknown_var& component : components) {
                       auto rge = QORQuery<QORIRGE>(component.get());
                       QORBaseUnknown_var geometry;
                       const std::string on = rge && SUCCEEDED(rge->GetReferencedGeometry(geometry)) && geometry
                                                  ? test.Identity(geometry.get())
                                                  : "face";
                       if (on.rfind("geometry ", 0) == 0)
                         geometries += on + "; ";
                       else
                         ++faces;
                     }
                     if (auto light = QORQuery<QORIDAKLightTTRS>(surfaces)) {
                       QORListValQORBaseUnknown_var referenced;
                       if (SUCCEEDED(light->GetReferencedCGs(referenced)))
                         for (const QORBaseUnknown_var& geometry : referenced)
                           geometries += test.Identity(geometry.get()) + "; ";
                     }
                     return std::to_string(faces) + " faces; " + geometries;
                   }),
      On<QORIKOVCapture>("camera",
                         [](T, QORIKOVCapture* capture) {
                           QORI3DCamera_var camera;
                           const HRESULT r = capture->GetCamera(camera.Out());
                           const auto* frame = dynamic_cast<const QORFrm3DCamera*>(camera.get());
                           if (FAILED(r) || !frame) return Failed(r);
                           std::string out = frame->GetName().ConvertToUTF8();
                           for (const double v : {frame->GetOrigin().x, frame->GetOrigin().y, frame->GetOrigin().z,
                                                  frame->GetDirection().x, frame->GetDirection().y,
                                                  frame->GetDirection().z, frame->GetZenith().x, frame->GetZenith().y,
                                                  frame->GetZenith().z, frame->GetViewAngle(), frame->GetZoom()})
                             out += " " + QORFormatDouble(v == 0.0 ? 0.0 : v);
                           return out;
                         }),
      On<QORIKOVGeometry>("geometry TTRS",
                          [](T test, QORIKOVGeometry* geometry) {
                            QORITTRSList_var list;
                            const HRESULT r = geometry->GetTTRSList(list.Out());
                            QORITTRSList_var second;
                            const HRESULT r2 = geometry->GetTRepList(second.Out());
                            return test.Identities(r, list.get()) + "/ " + test.Identities(r2, second.get());
                          }),
  };
  return readings;
}

TEST_F(QORWholePartRoundTrip, EveryLoadedObjectAnswersWhatItsFullObjectAnswers) {
  ASSERT_NO_FATAL_FAILURE(RoundTrip());

  // As many objects of each kind as the full model has, under the same names.
  std::map<std::string, std::vector<std::string>> fullNames, loadedNames;
  for (const Known& k : known) fullNames[k.kind].push_back(k.name);
  for (const auto& [kind, items] : loadedObjects)
    for (QORBaseUnknown* item : items) loadedNames[kind].push_back(QORTestNameOfLoaded(item));
  for (auto& [kind, names] : fullNames) EXPECT_EQ(loadedNames[kind], names) << kind;

  // What the full model answers for the links between kinds, so that a link lost on both sides
  // cannot pass.
  const std::map<std::pair<std::string, std::string>, std::string> fullLinks = {
      {{"annotation Position.1", "reference frame"}, "frame Reference Frame.1"},
      {{"annotation Distance.1", "TTRS"}, "ttrs Hole.2; ttrs Plane.1; "},
      {{"frame Reference Frame.1", "datums"}, "annotation Datum.A; annotation Datum.B; "},
      {{"frame Reference Frame.1", "axis system"}, "ttrs Hole.2"},
      {{"frame Reference Frame.1", "basic dimensions"}, "annotation Distance.1; "},
      {{"view Front View", "view annotations"}, "annotation Flatness.1; annotation Position.1; "},
      {{"capture Capture.1", "capture annotations"}, "annotation Distance.1; "},
      {{"capture Capture.1", "capture views"}, "view Front View; "},
      {{"capture Capture.1", "capture geometries"}, "geometry Axis.1; "},
      {{"capture Capture.1", "active view"}, "view Front View 1 2"},
      {{"capture Capture.1", "camera"}, "Capture.1 0 0 10 0 0 -1 0 1 0 0.5 1"},
      {{"ttrs Slot.3", "TTRS surfaces"}, "0 faces; geometry Axis.1; "},
      {{"ttrs Hole.2", "TTRS surfaces"}, "1 faces; "},
      {{"geometry Axis.1", "geometry TTRS"}, "ttrs Hole.2; / ttrs Slot.3; "},
  };
  for (const auto& [where, answer] : fullLinks) {
    const Known* full = nullptr;
    for (const Known& k : known)
      if (std::string(k.kind) + " " + k.name == where.first) full = &k;
    ASSERT_NE(full, nullptr) << where.first;
    for (const LinkReading& reading : LinkReadings())
      if (reading.name == where.second) {
        EXPECT_EQ(reading.read(*this, full->object), answer) << where.first;
      }
  }

  for (const auto& [kind, items] : loadedObjects)
    for (QORBaseUnknown* item : items) {
      const std::string identity = Identity(item);
      SCOPED_TRACE(identity);
      QORBaseUnknown* full = nullptr;
      for (const Known& k : known)
        if (std::string(k.kind) + " " + k.name == identity) full = k.object;
      ASSERT_NE(full, nullptr);
      // The annotation values (and the frame's labels).
      const auto expected = QORReadAnnotation(full, full);
      const auto got = QORReadAnnotation(full, item);
      ASSERT_EQ(got.size(), expected.size());
      for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k].second, expected[k].second) << got[k].first;
      // The links to the other kinds, wherever the full object answers them.
      for (const LinkReading& reading : LinkReadings()) {
        const std::string fullAnswer = reading.read(*this, full);
        if (fullAnswer == "no interface") continue;
        EXPECT_EQ(reading.read(*this, item), fullAnswer) << reading.name;
      }
      // Its UUID and status, as the generation reads them from the full object.
      auto object = QORQuery<QORIDAKLightObject>(item);
      ASSERT_TRUE(object);
      QORUnicodeString uuid, fullUuid;
      object->GetUUId(uuid);
      QORDAKLightModelBuilder().ExtractUUID(full, fullUuid);
      EXPECT_FALSE(fullUuid.IsEmpty());
      EXPECT_EQ(uuid.ConvertToUTF8(), fullUuid.ConvertToUTF8());
      // The status, for the kinds whose elements carry one; views, captures and TTRS are written
      // with an empty status and read back as 0.
      unsigned short status = 99, fullStatus = 0;
      object->GetStatus(&status);
      if (kind == "annotation" || kind == "frame" || kind == "geometry")
        QORDAKLightModelBuilder().ExtractStatus(full, fullStatus);
      EXPECT_EQ(status, fullStatus);
      // Its place in its list, which the other kinds' references count by.
      int index = 0;
      object->GetIndex(&index);
      EXPECT_EQ(index, static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()) + 1);
      // The type the generation wrote for it.
      if (kind == "annotation") {
        unsigned short type = 0;
        object->GetType(&type);
        EXPECT_EQ(type, types.at(identity));
      }
    }
  EXPECT_TRUE(log.Reports().empty());
}

// The set keeps its name; each drawn object comes back with its own representation, and the TTRS
// that stands on the constructed axis refers to the loaded axis.
TEST_F(QORWholePartRoundTrip, EachLoadedObjectCarriesItsRepresentationAndItsSet) {
  ASSERT_NO_FATAL_FAILURE(RoundTrip());
  auto named = QORQuery<QORIDAKLightObject>(light.get());
  ASSERT_TRUE(named);
  QORUnicodeString name;
  named->GetName(name);
  EXPECT_EQ(name.ConvertToUTF8(), "Bracket annotations");

  // The identificators the model gives representations are its own; the rest is compared.
  const auto withoutId = [](const QORRep* rep) {
    return std::regex_replace(QORTestDescribeRep(rep), std::regex(",id[0-9]+"), "");
  };
  int drawn = 0;
  for (const Known& k : known) {
    if (!k.rep) continue;
    ++drawn;
    SCOPED_TRACE(std::string(k.kind) + " " + k.name);
    QORBaseUnknown* loaded = nullptr;
    for (QORBaseUnknown* item : loadedObjects[k.kind])
      if (QORTestNameOfLoaded(item) == k.name) loaded = item;
    ASSERT_NE(loaded, nullptr);
    auto object = QORQuery<QORIDAKLightObject>(loaded);
    ASSERT_TRUE(object);
    QORRep* rep = nullptr;
    object->GetRep(&rep);
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(withoutId(rep), withoutId(k.rep));
    // The set it belongs to is the loaded set.
    QORIDAKLightSet* owner = nullptr;
    ASSERT_EQ(object->GetLightSet(&owner), S_OK);
    const auto held = QORIDAKLightSet_var::Adopt(owner);
    EXPECT_TRUE(held && held->IsEqual(light.get()));
  }
  EXPECT_EQ(drawn, 8);

  QORBaseUnknown* slot = nullptr;
  for (QORBaseUnknown* item : loadedObjects["ttrs"])
    if (QORTestNameOfLoaded(item) == "Slot.3") slot = item;
  auto referencing = QORQuery<QORIDAKLightTTRS>(slot);
  ASSERT_TRUE(referencing);
  QORListValQORBaseUnknown_var referenced;
  ASSERT_EQ(referencing->GetReferencedCGs(referenced), S_OK);
  ASSERT_EQ(referenced.Size(), 1);
  EXPECT_EQ(Identity(referenced[1].get()), "geometry Axis.1");
  EXPECT_TRUE(log.Reports().empty());
}

}  // namespace
