// The old light-model XML ("TolerancingData"): the document written into the lightweight document
// for a model with one object of each kind, read back element by element with Xerces-C and loaded
// through the parser's old reader; the value forms; the failures of the generator, with nothing
// written; and the representations it hands out.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestGenerationModel.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"
#include "annotations/QORIDAKGeomPathServices.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCameraServices.h"
#include "annotations/QORIRGE.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "framework/QORComponentNumbers.h"
#include "fullmodel/QORFullAnnotationServices.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"
#include "math/QORMathPlane.h"
#include "ttrs/QORITTRSList.h"
#include "ttrs/QORITTRSVersionningServices.h"
#include "visualization/QORPathElement.h"
#include "visualization/QORQVRContainer.h"
#include "xml/QORLightXmlElement.h"
#include "xml/QORLightXmlParser.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

std::string U8(const std::u16string& text) { return QORUnicodeString(text).ConvertToUTF8(); }

// --- Objects the in-memory full model does not express --------------------------------------------

// An RGE whose geometry paths are the id lists it is given (answered by the path services below).
class TestRGE : public QORIRGE {
 public:
  // The id lists are moved in, so the object has its own copy and the caller need not keep the
  // argument.
  explicit TestRGE(std::vector<std::vector<int>> paths) : m_paths(std::move(paths)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // A null result pointer is refused first. The interfaces this class lists are tried next, and
    // other identifiers go to the base class, so its own interfaces are still found.
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<TestRGE, QORIRGE>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  const std::vector<std::vector<int>>& Paths() const noexcept { return m_paths; }

 private:
  std::vector<std::vector<int>> m_paths;

 protected:
  // With a protected destructor the object cannot live on the stack or be ended by a plain delete;
  // it is made with QORMake and ends through its reference count.
  ~TestRGE() override = default;
};

// Geometry-path services (component 1): the paths of a TestRGE, each a new list for the caller.
class TestGeomPaths : public QORIDAKGeomPathServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<TestGeomPaths, QORIDAKGeomPathServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetRGEGeomPathId(QORIRGE* rge, QORPathElement* path, QORRawCollPV* paths) override {
    // Works on the implementation behind the interface, because the paths exist on TestRGE alone.
    // Another kind of RGE, or a null one, gives a null cast and then E_FAIL.
    const auto* test = rge ? dynamic_cast<const TestRGE*>(rge->GetImpl()) : nullptr;
    // An empty path element is refused, so paths come out only when the caller has first filled
    // it, as TestAnnotationServices::GetSetPathElement does with the set.
    if (!test || !path || path->GetSize() == 0 || !paths) return E_FAIL;
    for (const std::vector<int>& ids : test->Paths()) {
      auto list = std::make_unique<QORRawCollint>();
      for (int id : ids) list->Append(id);
      // release() passes each list to the collection as a bare pointer; from here the unique_ptr
      // no longer ends it and the caller must.
      paths->Append(list.release());
    }
    return S_OK;
  }

 protected:
  ~TestGeomPaths() override = default;
};

// The annotation services of the full model that also give a set's path element (the set itself).
class TestAnnotationServices : public QORFullAnnotationServices {
 public:
  HRESULT GetSetPathElement(QORIDAKSet* set, QORPathElement& path) override {
    if (!set) return E_FAIL;
    // Adding the set makes the path element non-empty, which is the condition TestGeomPaths checks
    // before it answers.
    path.AddChildElement(QORBaseUnknown_var::CastTo(set));
    return S_OK;
  }

 protected:
  ~TestAnnotationServices() override = default;
};

// Camera services (component 64): the definition of a frame camera.
class TestCameraServices : public QORIKOVCameraServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<TestCameraServices, QORIKOVCameraServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetCameraGeometry(QORI3DCamera* camera, double origin[3], double direction[3], double zenith[3],
                            double target[3], double* viewAngle, double* zoom) override {
    // Reads the definition from the concrete frame camera, since the camera interface passed in is
    // not asked for it. A camera of another class fails before an output is touched.
    const auto* frame = camera ? dynamic_cast<const QORFrm3DCamera*>(camera->GetImpl()) : nullptr;
    if (!frame) return E_FAIL;
    // A generic lambda, because it is called with points and with vectors; both offer x, y and z.
    // The output arrays are written without a null check, so the caller must pass all of them.
    auto copy = [](const auto& from, double* to) { to[0] = from.x, to[1] = from.y, to[2] = from.z; };
    copy(frame->GetOrigin(), origin);
    copy(frame->GetDirection(), direction);
    copy(frame->GetZenith(), zenith);
    copy(frame->GetTarget(), target);
    *viewAngle = frame->GetViewAngle();
    *zoom = frame->GetZoom();
    return S_OK;
  }

 protected:
  ~TestCameraServices() override = default;
};

// A TTRS with an alias.
class TestTTRS : public QORFullTTRS {
 public:
  explicit TestTTRS(const char16_t* alias) { SetAlias(alias); }

 protected:
  ~TestTTRS() override = default;
};

// A view that lists its annotations and has a plane (when given one).
class TestView : public QORFullView {
 public:
  // Bare pointers without a reference count: the annotations must outlive their use here. In
  // OldModel the set that created them is a member too.
  std::vector<QORIDAKComponent*> annotations;
  // When false, GetDAKs fails instead of giving an empty list, so a test can tell "could not be
  // read" from "has none".
  bool listsAnnotations = true;
  std::unique_ptr<QORMathPlane> plane;

  HRESULT GetDAKs(QORIDAKList** list) override {
    if (!list || !listsAnnotations) return E_FAIL;
    // Makes a list only when the caller brings none; a list that is already there is kept and
    // added to.
    if (!*list && FAILED(QORCreateQORIDAKList(list))) return E_FAIL;
    // Inserting at the current count puts each item at the end, so the list keeps the order of the
    // vector.
    for (QORIDAKComponent* item : annotations) (*list)->Add(item, (*list)->Count());
    return S_OK;
  }
  HRESULT GetPlane(QORMathPlane** out) override {
    // Without a plane the call fails and leaves the result alone. Otherwise the caller receives a
    // new copy that it owns, and the view keeps its own.
    if (!out || !plane) return E_FAIL;
    *out = std::make_unique<QORMathPlane>(*plane).release();
    return S_OK;
  }

 protected:
  ~TestView() override = default;
};
using TestView_var = QORVar<TestView>;

// A capture with its lists and camera.
class TestCapture : public QORFullCapture {
 public:
  // The three vectors hold bare pointers; what they list is kept alive by OldModel. Their order
  // matters, since the capture's position lists are written in it.
  std::vector<QORIDAKComponent*> annotations;
  std::vector<QORIDAKView*> views;
  std::vector<QORBaseUnknown*> geometries;
  QORI3DCamera_var camera;

  HRESULT GetDAKs(QORIDAKList** list) override {
    // Same contract in all three list getters: a null result pointer fails, a missing list is
    // made, an existing one is extended at its end.
    if (!list || (!*list && FAILED(QORCreateQORIDAKList(list)))) return E_FAIL;
    for (QORIDAKComponent* item : annotations) (*list)->Add(item, (*list)->Count());
    return S_OK;
  }
  HRESULT GetViews(QORIDAKViewList** list) override {
    if (!list || (!*list && FAILED(QORCreateQORIDAKViewList(list)))) return E_FAIL;
    for (QORIDAKView* item : views) (*list)->Add(item, (*list)->Count());
    return S_OK;
  }
  HRESULT GetGeometries(QORIUnknownList** list) override {
    if (!list || (!*list && FAILED(QORCreateQORIUnknownList(list)))) return E_FAIL;
    for (QORBaseUnknown* item : geometries) (*list)->Add(item, (*list)->Count());
    return S_OK;
  }
  HRESULT GetCamera(QORI3DCamera** out) override {
    if (!out || !camera) return E_FAIL;
    *out = camera.get();
    // The caller gets its own reference, so giving it back does not end the camera held by the
    // capture.
    camera->AddRef();
    return S_OK;
  }

 protected:
  ~TestCapture() override = default;
};
using TestCapture_var = QORVar<TestCapture>;

constexpr std::uint8_t kUuid[16] = {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0xde, 0xf0,
                                    0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};
// The text expected for kUuid: the sixteen bytes in the order they stand, in groups of 4, 2, 2, 2
// and 6 bytes.
constexpr const char* kUuidText = "12345678-9abc-def0-0123-456789abcdef";

// One object of each kind in one set to save, with the components the writers call.
struct OldModel {
  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  // Bare pointers to objects created by the set. The document counts from 1, so annotations[0] is
  // position 1 and annotations[3] is position 4 in the expected texts.
  std::vector<QORFullAnnotation*> annotations;  // positions 1 to 5
  QORFullAnnotation* frame = nullptr;           // a reference frame without 3D visualisation
  TestView_var view = QORMake<TestView>();
  TestView_var bareView = QORMake<TestView>();  // no plane, no alias
  TestCapture_var capture = QORMake<TestCapture>();
  QORFullCapture_var bareCapture = QORMake<QORFullCapture>();  // no camera, no lists
  QORVar<TestTTRS> ttrs1 = QORMake<TestTTRS>(u"TTRS.1");
  QORVar<TestTTRS> ttrs2 = QORMake<TestTTRS>(u"TTRS.2");
  // Two paths, so the TTRS holding this RGE writes two Ge nodes: ";12;5;7" and ";3".
  QORVar<TestRGE> rge = QORMake<TestRGE>(std::vector<std::vector<int>>{{12, 5, 7}, {3}});
  QORFullProduct_var product = QORMake<QORFullProduct>();
  QORFullGeometry_var geometry = QORMake<QORFullGeometry>();      // TTRS 1, representation TTRS 2
  QORFullGeometry_var bareGeometry = QORMake<QORFullGeometry>();  // no TTRS

  // The members above are made before this body runs; the body then registers the components and
  // links the objects. Links are added in a deliberate order, because positions in the document
  // follow it.
  OldModel() {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
    // The test classes are registered after the full model's own components, so that they are the
    // ones standing under these numbers when the writers ask.
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKAnnotationServicesComponent,
                                 [] { return QORMake<TestAnnotationServices>(); });
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKGeomPathServicesComponent,
                                 [] { return QORMake<TestGeomPaths>(); });
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVCameraServicesComponent,
                                 [] { return QORMake<TestCameraServices>(); });

    // Marks the set as one to save. WithNoSetToSaveTheDocumentIsEmpty turns the flag to 0 and then
    // no AnnotationSet element is written.
    set->SetLightweightSaveFlag(1);
    set->SetAlias(u"Set.1");
    set->SetStandardNames(QORUnicodeString(u"ISO"), std::nullopt);
    // The kind decides the written type: this name gives Ty=0, while a set without a matching kind
    // name gives Ty=1.
    set->AddKindName("QORDAKSet");
    set->SetUuid(QORUuid(kUuid));

    for (int k = 1; k <= 5; ++k) {
      QORFullAnnotation* a = set->CreateAnnotation();
      // Each annotation gets its own value, 0x100 to 0x500 for k = 1 to 5, and the view below
      // takes 0x600, so the representations stay distinct.
      a->SetRepresentation(QORTestBagRep(u"A", 0x100u * static_cast<unsigned>(k)));
      annotations.push_back(a);
    }
    QORFullAnnotation* first = annotations[0];
    first->SetNodeNames(QORListValQORUnicodeString{u"Flatness.1"});
    // The same identifier as the set's; the tests expect kUuidText under Ui for both, while
    // objects without one write a single space.
    first->SetUuid(QORUuid(kUuid));
    first->AddTTRS(ttrs1);
    first->AddTTRS(ttrs2);
    // Pointed at by the annotations at positions 2 and 5.
    first->AddAssociatedBasicDim(annotations[1]);
    first->AddAssociatedBasicDim(annotations[4]);
    // Makes reading the TTRS list fail for the third annotation. It is then written as an empty
    // "Tr=", unlike "Tr= " with a space, which stands for a list that was read and is empty.
    annotations[2]->FailOperation("GetTTRS");
    // The group is written as positions: annotations[0] and annotations[3] become "Gr= 1;4;".
    annotations[2]->SetOrderGroup(std::vector<QORBaseUnknown*>{annotations[0], annotations[3]});

    // Left out of the annotations vector on purpose: the document lists it under ReferenceFrame,
    // counted from 1 there, and the Annotations section still has five entries.
    frame = set->CreateAnnotation({IID_QORIDAKReferenceFrame});
    frame->SetNodeNames(QORListValQORUnicodeString{u"Frame.1"});
    // The datum is the second annotation, hence "Da= 2;"; the TTRS on the next line is the second
    // of the set, hence "Tr= 2;".
    frame->AddDatum(static_cast<QORIDAKComponent*>(annotations[1]));
    frame->AddTTRS(ttrs2);

    view->SetAlias(u"Front");
    view->SetRepresentation(QORTestBagRep(u"V", 0x600u));
    view->annotations = {annotations[0], annotations[3]};
    // The third origin coordinate, 1e-7, lies close enough to 0 to be written as 0, and the loaded
    // view must give exactly 0 back. The two vectors are written together as "1;0;0;0;0.5;-2".
    view->plane =
        std::make_unique<QORMathPlane>(QORMathPoint{5, 6, 1e-7}, QORMathVector{1, 0, 0}, QORMathVector{0, 0.5, -2});
    bareView->listsAnnotations = false;
    // A type value of 2 is written as Ty=3.
    bareView->SetViewTypeValue(2);
    set->AddView(static_cast<QORIDAKView*>(view.get()));
    set->AddView(static_cast<QORIDAKView*>(bareView.get()));

    // The active view is written as its position in the set's views, so Ac=1 here; a capture
    // without one, or whose view is not found, writes Ac=0.
    capture->SetActiveView(view);
    capture->SetClippingPlane(1);
    capture->annotations = {annotations[0], annotations[3], annotations[4]};
    // The reverse of the order in which the set holds the views. "Vi=2 1 " therefore shows that
    // the capture's own order is kept while the numbers come from the set.
    capture->views = {bareView, view};
    // The geometry without TTRS is the second one of the product, so the capture writes "Cg=2 ".
    capture->geometries = {static_cast<QORIKOVGeometry*>(bareGeometry.get())};
    // The capture itself gets no node name, so the camera's name is the one expected under Na.
    auto camera = QORMake<QORFrm3DCamera>(QORUnicodeString(u"Camera.7"), QORMathPoint{1, 2, 3}, QORMathVector{0, 0, -1},
                                          QORMathVector{0, 1, 0});
    camera->SetTarget(QORMathPoint{4, 5, 6});
    camera->SetType(1);
    capture->camera = camera;
    set->AddCapture(static_cast<QORIKOVCapture*>(capture.get()));
    set->AddCapture(static_cast<QORIKOVCapture*>(bareCapture.get()));

    // Only the first TTRS has a component; the second shows how a TTRS without paths is written,
    // with an empty Gd.
    ttrs1->AddComponent(rge);
    set->AddTTRS(ttrs1);
    set->AddTTRS(ttrs2);

    // The two links must stay apart: the TTRS goes to "Tt= 1;" and the representation's TTRS to
    // "Tr= 2;". Using different TTRS would expose a swap.
    geometry->AddTTRS(ttrs1);
    geometry->AddTRep(ttrs2);
    // The order of these two calls fixes the geometry positions, 1 for the linked one and 2 for
    // the bare one.
    product->AddConstructedGeometry(static_cast<QORIKOVGeometry*>(geometry.get()));
    product->AddConstructedGeometry(static_cast<QORIKOVGeometry*>(bareGeometry.get()));
    set->SetProduct(product);
  }
  // Takes the registrations back in the reverse of their order. The registry outlives the model,
  // so without this a later test would still find these components. Tests that withdraw a
  // component need not restore it, since the next OldModel registers again.
  ~OldModel() {
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVCameraServicesComponent, nullptr);
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }
  // A copy would withdraw the components in its destructor while the first model still uses them,
  // so copying is ruled out.
  OldModel(const OldModel&) = delete;
  OldModel& operator=(const OldModel&) = delete;

  // Builds a new list at each call around the same set.
  QORIDAKList_var Sets() { return QORTestGenerationModel::ListOf({set}); }
};

// The eight lists handed to the generator, and their ending.
struct HandedLists {
  // The owners of the lists. The raw array beside them is what the generator sees and may
  // overwrite; Adopt brings the two together again.
  std::array<std::unique_ptr<QORRepList>, 8> lists;
  std::array<QORRepList*, 8> raw{};
  HandedLists() {
    // The assignment yields the unique_ptr, whose get() then fills the raw entry, so owner and raw
    // pointer start out equal.
    for (std::size_t k = 0; k < 8; ++k) raw[k] = (lists[k] = std::make_unique<QORRepList>()).get();
  }
  // May run after TearDown has already called End. The first run clears the lists, so the second
  // finds no entries left to release.
  ~HandedLists() { End(); }
  HandedLists(const HandedLists&) = delete;
  HandedLists& operator=(const HandedLists&) = delete;
  // Adopts lists the generator made for the caller.
  void Adopt() {
    // A raw pointer that differs from its owner is one the generator stored, and ownership moves
    // to the unique_ptr. Equal pointers, including two nulls, are skipped, so no list is taken
    // twice.
    for (std::size_t k = 0; k < 8; ++k)
      if (raw[k] != lists[k].get()) lists[k].reset(raw[k]);
  }
  // Ends what was made for the generation: the lists that hold it (never those that only repeat
  // the model's own or another list's entries).
  void End() {
    // Must come first: lists made by the generator have no owner until then and would be missed by
    // both loops below.
    Adopt();
    // Indexes 2, 6 and 7 are left out, because releasing entries they share with the model or
    // another list would release them a second time. They are just cleared in the next loop.
    for (std::size_t k : {0u, 1u, 3u, 4u, 5u})
      if (lists[k]) Access::ReleaseList(raw[k]);
    for (auto& list : lists)
      if (list) list->clear();
  }
};

HRESULT GenerateOld(QORDAKLightServices& services, QORIDAKList* sets, QORQVRContainer* container, HandedLists& handed,
                    QORBaseUnknown* object) {
  // The address of each raw pointer is passed, not the list itself, so the generator can put a new
  // list where a null stands.
  auto& r = handed.raw;
  return services.GenerateKOVLightModel(sets, container, object, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6],
                                        &r[7]);
}

// The string the generator wrote into the model container, or "<none>".
std::string StoredText(QORQVRContainer& container) {
  QORQVRContainer* child = container.GetChildContainer("QORDAKModelCont");
  // A missing child and an empty one give the same answer, which lets the failure tests ask in one
  // call whether anything was written.
  if (!child || child->GetStreamer()->GetSize() == 0) return "<none>";
  QORStreamer* streamer = child->GetStreamer();
  // Rewinds before reading, since a write or an earlier read leaves the position elsewhere; the
  // read below ends at the end of the stream.
  EXPECT_EQ(streamer->SetPosition(0), S_OK);
  char* raw = nullptr;
  std::size_t length = 0;
  EXPECT_EQ(streamer->ReadString(&raw, &length), S_OK);
  // The bytes are copied with their given length before the buffer is freed; a null buffer becomes
  // an empty string.
  std::string text(raw ? raw : "", raw ? length : 0);
  std::free(raw);
  EXPECT_EQ(streamer->GetPosition(), streamer->GetSize()) << "one string, nothing after it";
  return text;
}

QORTestXmlNode Parse(const std::string& bytes) {
  QORTestXmlNode root;
  std::string error;
  // EXPECT instead of ASSERT, because ASSERT needs a function returning void. After a failed parse
  // the test goes on with whatever the root holds.
  EXPECT_TRUE(QORTestParseXml(bytes, &root, &error)) << error;
  return root;
}

// An element's value nodes as "key=value" in document order; a child that is no value node
// (element children, text, or other attributes than V) shows as "key{...}" with its own.
std::string Values(const QORTestXmlNode& node) {
  // For example, a Gd element with one child Ge whose V is ";3" gives "Gd{Ge=;3}", an element with
  // nothing inside gives "Gd{}", and an empty V gives "Na=".
  std::string out;
  for (const QORTestXmlNode& child : node.children) {
    if (!out.empty()) out += "|";
    const std::u16string* value = child.Attribute(u"V");
    // The check is strict so that stray text or a second attribute changes the result to the brace
    // form and the comparison fails, instead of going unnoticed.
    if (value && child.attributes.size() == 1 && child.children.empty() && child.text.empty())
      out += U8(child.name) + "=" + U8(*value);
    else
      out += U8(child.name) + "{" + Values(child) + "}";
  }
  return out;
}

std::vector<std::string> Names(const QORTestXmlNode& node) {
  std::vector<std::string> names;
  for (const QORTestXmlNode& child : node.children) names.push_back(U8(child.name));
  return names;
}

// Each test gets a fresh model, container and set of lists. The model is declared first and so
// destroyed last, after the lists that point at its representations.
class OldLightModel : public testing::Test {
 protected:
  OldModel model;
  QORQVRContainer container{"G1G2_HBQ", std::make_shared<QORQVRContainerData>()};
  QORDAKLightServices services;
  HandedLists handed;

  // The child container has to exist before generating; without it the generator fails, as the
  // failure test shows.
  void SetUp() override { container.CreateChildContainer("QORDAKModelCont"); }
  void TearDown() override { handed.End(); }

  // Runs the generator over the model's one set and returns the stored text. The gathered lists
  // stay in handed; tests that generate twice call handed.End() in between so that the second run
  // starts with empty lists.
  std::string Generate() {
    QORIDAKList_var sets = model.Sets();
    EXPECT_EQ(GenerateOld(services, sets, &container, handed, model.set.get()), S_OK);
    return StoredText(container);
  }
};

TEST_F(OldLightModel, TheDocumentHoldsEveryObjectAsValueNodes) {
  const QORTestXmlNode root = Parse(Generate());
  EXPECT_EQ(U8(root.name), "TolerancingData");
  ASSERT_EQ(root.attributes.size(), 1u);
  EXPECT_EQ(U8(root.attributes[0].first), "version");
  EXPECT_EQ(U8(root.attributes[0].second), std::to_string(QOR_LIGHT_MODEL_CURRENT_VERSION));
  EXPECT_EQ(container.GetVersion(), static_cast<std::uint32_t>(QOR_LIGHT_MODEL_CURRENT_VERSION));
  // The order of the seven sections is fixed, and the indexes into root.children below depend on
  // it.
  EXPECT_EQ(Names(root), (std::vector<std::string>{"AnnotationSet", "Annotations", "ViewRoot", "TTRSRoot",
                                                   "ReferenceFrame", "CaptureRoot", "QVRoot"}));
  for (const QORTestXmlNode& section : root.children) EXPECT_TRUE(section.attributes.empty()) << U8(section.name);

  EXPECT_EQ(Values(root.children[0]), std::string("Na=Set.1|Sd=ISO|Ty=0|St=1|Ui=") + kUuidText);

  const QORTestXmlNode& annotations = root.children[1];
  ASSERT_EQ(annotations.children.size(), 5u);
  for (const QORTestXmlNode& dak : annotations.children) EXPECT_EQ(U8(dak.name), "DAK");
  // The At value is not compared as a whole. The text is cut around it: everything before "|At="
  // and everything from "|Tr=" on are checked exactly, and At itself just for its ending.
  const std::string first = Values(annotations.children[0]);
  // The attribute string, then the positions of the annotations pointing at it.
  EXPECT_EQ(first.substr(0, first.find("|At=")),
            std::string("Ty=0|Va=0|Na=Flatness.1|In=1|De=0|Re=0|St=0|Ui=") + kUuidText);
  // Skips the four characters of "|At=" and takes what lies before "|Tr=", so the length is the
  // distance between the two marks less four.
  const std::string at = first.substr(first.find("|At=") + 4, first.find("|Tr=") - first.find("|At=") - 4);
  EXPECT_NE(at, " ");
  // The second and fifth annotations were added as associated basic dimensions of the first, hence
  // the positions 2 and 5 at the end.
  EXPECT_EQ(at.substr(at.size() - 5), ":2:5:");
  // "Gr= " with one space is the form of an empty semicolon list; this annotation has no group.
  EXPECT_EQ(first.substr(first.find("|Tr=")), "|Tr= 1;2;|Gr= ");
  const std::string third = Values(annotations.children[2]);
  EXPECT_EQ(third.substr(third.find("|Tr=")), "|Tr=|Gr= 1;4;") << "no TTRS list; a group";
  // An annotation without a node name writes one space under Na, while a view without alias writes
  // nothing there, as the next section shows.
  EXPECT_NE(third.find("|Na= |In=3|"), std::string::npos) << third;
  EXPECT_NE(third.find("|Ui= |"), std::string::npos) << third;

  const QORTestXmlNode& views = root.children[2];
  ASSERT_EQ(views.children.size(), 2u);
  // The axes come first in Mt and the origin second. The origin's 1e-7 has become 0.
  EXPECT_EQ(Values(views.children[0]), "Ty=1|Na=Front|In=1|Ui= |Id= 1;4;|Mt{Ma=1;0;0;0;0.5;-2|Ma=5;6;0}");
  EXPECT_EQ(Values(views.children[1]), "Ty=3|Na=|In=2|Ui= |Id=|Mt{}") << "no alias, no list, no plane";

  const QORTestXmlNode& ttrs = root.children[3];
  ASSERT_EQ(ttrs.children.size(), 2u);
  // The path form puts the separator before each id, and each path gets its own Ge node.
  EXPECT_EQ(Values(ttrs.children[0]), "Na=TTRS.1|In=1|Ui= |Gd{Ge=;12;5;7|Ge=;3}");
  EXPECT_EQ(Values(ttrs.children[1]), "Na=TTRS.2|In=2|Ui= |Gd{}");

  const QORTestXmlNode& frames = root.children[4];
  ASSERT_EQ(frames.children.size(), 1u);
  const std::string frame = Values(frames.children[0]);
  // The frame's In is 1, its place among the reference frames, not its place among the annotations
  // the set created.
  EXPECT_EQ(frame.substr(0, frame.find("|At=")), "Na=Frame.1|In=1");
  EXPECT_EQ(frame.substr(frame.find("|Ui=")), "|Ui= |Da= 2;|Tr= 2;");

  const QORTestXmlNode& captures = root.children[5];
  ASSERT_EQ(captures.children.size(), 2u);
  // Capture lists use the space form, each position followed by a space, so "Id=1 4 5 " ends in
  // one. The semicolon lists of the other sections begin with a space instead.
  EXPECT_EQ(Values(captures.children[0]),
            "In=1|Ac=1|Cl=1|Na=Camera.7|Ui= |Id=1 4 5 |Vi=2 1 |Cg=2 |"
            "Cam{Po=1 2 3|Di=0 0 -1|Ze=0 1 0|Ta=4 5 6|Ct=1}|Gd{}");
  EXPECT_EQ(Values(captures.children[1]), "In=2|Ac=0|Cl=0|Na=Capture|Ui= |Id=|Vi=|Cg=|Cam{}|Gd{}")
      << "no camera: the name stays, Cam is empty";

  const QORTestXmlNode& geometries = root.children[6];
  ASSERT_EQ(geometries.children.size(), 2u);
  const std::string cg = Values(geometries.children[0]);
  EXPECT_EQ(cg.substr(0, cg.find("|At=")), "Ty=0|Na= |In=1|St=0");
  EXPECT_EQ(cg.substr(cg.find("|Ui=")), "|Ui= |Tt= 1;|Tr= 2;");
  const std::string bare = Values(geometries.children[1]);
  // With no TTRS both link lists are present but empty, each a single space.
  EXPECT_EQ(bare.substr(bare.find("|Ui=")), "|Ui= |Tt= |Tr= ") << "a geometry without TTRS";
}

TEST_F(OldLightModel, WithoutVersioningServicesTheVersionIsEmptyAndTheContainerKeepsItsOwn) {
  // An arbitrary version put in beforehand; finding it unchanged shows that the generator did not
  // set one.
  container.SetVersion(7);
  SetTTRSVersionningServicesAvailable(false);
  const std::string text = Generate();
  // The switch is global, so it goes back on at once, before an ASSERT can leave the test and
  // carry the setting into the next one.
  SetTTRSVersionningServicesAvailable(true);
  const QORTestXmlNode root = Parse(text);
  ASSERT_NE(root.Attribute(u"version"), nullptr);
  EXPECT_EQ(U8(*root.Attribute(u"version")), "");
  EXPECT_EQ(container.GetVersion(), 7u);
  EXPECT_EQ(root.children.size(), 7u) << "the document is written all the same";
  // It loads: the parser reads the empty version as none.
  QORIDAKLightSet* raw = nullptr;
  ASSERT_EQ(Access::GenerateWithNewParser(services, nullptr, nullptr, &container, &raw), S_OK);
  // Adopt takes over the reference the call returned, so the set is given back when the test ends,
  // also after a failed ASSERT.
  const QORIDAKLightSet_var loaded = QORIDAKLightSet_var::Adopt(raw);
  ASSERT_TRUE(loaded);
  const QORLightRawList* annotations = nullptr;
  ASSERT_EQ(loaded->GetDAKList(&annotations), S_OK);
  EXPECT_NE(annotations, nullptr);
}

TEST_F(OldLightModel, TheStoredDocumentLoadsThroughTheParser) {
  Generate();
  QORIDAKLightSet* raw = nullptr;
  ASSERT_EQ(Access::GenerateWithNewParser(services, nullptr, nullptr, &container, &raw), S_OK);
  const QORIDAKLightSet_var set = QORIDAKLightSet_var::Adopt(raw);
  ASSERT_TRUE(set);

  // Takes one of the list getters by member pointer and a position counted from 1, as in the
  // document. A missing list or a position past its end gives an empty pointer, which the
  // following ASSERT_TRUE reports.
  auto item = [&](HRESULT (QORIDAKLightSet::*get)(const QORLightRawList**), int position) {
    const QORLightRawList* list = nullptr;
    (set.get()->*get)(&list);
    return list && position <= list->Count() ? QORBaseUnknown_var(list->Item(position - 1)) : QORBaseUnknown_var();
  };
  auto count = [&](HRESULT (QORIDAKLightSet::*get)(const QORLightRawList**)) {
    const QORLightRawList* list = nullptr;
    (set.get()->*get)(&list);
    return list ? list->Count() : 0;
  };
  EXPECT_EQ(count(&QORIDAKLightSet::GetDAKList), 5);
  EXPECT_EQ(count(&QORIDAKLightSet::GetViewList), 2);
  EXPECT_EQ(count(&QORIDAKLightSet::GetTTRSList), 2);
  EXPECT_EQ(count(&QORIDAKLightSet::GetRefFrameList), 1);
  EXPECT_EQ(count(&QORIDAKLightSet::GetCaptureList), 2);
  EXPECT_EQ(count(&QORIDAKLightSet::GetCGList), 2);

  QORUnicodeString text;
  QORQuery<QORIDAKLightObject>(set.get())->GetName(text);
  EXPECT_EQ(text.ConvertToUTF8(), "Set.1");
  set->GetStdName(text);
  EXPECT_EQ(text.ConvertToUTF8(), "ISO");

  const auto tolerance = QORQuery<QORIDAKLightModel>(item(&QORIDAKLightSet::GetDAKList, 1).get());
  ASSERT_TRUE(tolerance);
  QORQuery<QORIDAKLightObject>(tolerance.get())->GetName(text);
  EXPECT_EQ(text.ConvertToUTF8(), "Flatness.1");
  QORQuery<QORIDAKLightObject>(tolerance.get())->GetUUId(text);
  EXPECT_EQ(text.ConvertToUTF8(), kUuidText);
  QORRawCollint* ids = nullptr;
  tolerance->GetTTRSLinkIds(&ids);
  // The id list belongs to the caller. It is put under an owner before the assertion, so a failing
  // test still frees it.
  const std::unique_ptr<QORRawCollint> held(ids);
  ASSERT_TRUE(ids);
  EXPECT_EQ(ids->Size(), 2);
  const QORLightRawList* pointing = nullptr;
  tolerance->GetBasicDim(&pointing);
  ASSERT_NE(pointing, nullptr);
  // The two come from the ":2:5:" at the end of the attribute string: the reader has turned the
  // positions back into links.
  EXPECT_EQ(pointing->Count(), 2);

  const auto front = QORQuery<QORIDAKLightView>(item(&QORIDAKLightSet::GetViewList, 1).get());
  ASSERT_TRUE(front);
  // Starting at 9, a value that appears nowhere in the plane, shows up a getter that writes
  // nothing.
  double x = 9, y = 9, z = 9;
  front->GetPlaneOrigin(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{5, 6, 0}));
  front->GetSecondPlaneDirect(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{0, 0.5, -2}));

  const auto ttrs = QORQuery<QORIDAKLightTTRS>(item(&QORIDAKLightSet::GetTTRSList, 1).get());
  ASSERT_TRUE(ttrs);
  QORRawCollPV paths;
  ttrs->GetGeomPathId(paths);
  ASSERT_EQ(paths.Size(), 2);
  EXPECT_EQ(QORTestPathIds(paths, 1), (std::vector<int>{12, 5, 7}));

  const auto capture = QORQuery<QORIDAKLightCapture>(item(&QORIDAKLightSet::GetCaptureList, 1).get());
  ASSERT_TRUE(capture);
  int clipping = 0;
  capture->GetClippingPlane(&clipping);
  EXPECT_EQ(clipping, 1);
  QORQuery<QORIDAKLightObject>(capture.get())->GetName(text);
  // The capture has no node name of its own, so the camera's name went into the document and comes
  // back as the capture's name.
  EXPECT_EQ(text.ConvertToUTF8(), "Camera.7");
  const QORLightRawList* list = nullptr;
  capture->GetDAKs(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1, 4, 5}));
  // Set back to null before each getter, so that a call leaving the pointer alone cannot pass with
  // the list of the previous one.
  list = nullptr;
  capture->GetDAKCGs(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{2}));
  capture->GetTarget(&x, &y, &z);
  EXPECT_EQ((std::array<double, 3>{x, y, z}), (std::array<double, 3>{4, 5, 6}));

  list = nullptr;
  front->GetDAKList(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{1, 4}));

  const auto frame = QORQuery<QORIDAKLightRefFrame>(item(&QORIDAKLightSet::GetRefFrameList, 1).get());
  ASSERT_TRUE(frame);
  list = nullptr;
  frame->GetAllDatumsSimple(&list);
  EXPECT_EQ(QORTestIndexes(list), (std::vector<int>{2}));
  ids = nullptr;
  frame->GetTTRSLinkIds(&ids);
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{2}));

  const auto cg = QORQuery<QORIDAKLightCG>(item(&QORIDAKLightSet::GetCGList, 1).get());
  ASSERT_TRUE(cg);
  ids = nullptr;
  cg->GetTTRSLinkIds(&ids);
  // The two link lists have separate getters: Tt is read into the first and Tr into the second,
  // and the different values 1 and 2 would reveal a mix-up.
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{1}));
  ids = nullptr;
  cg->GetSecondTTRSLinkIds(&ids);
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{2}));
}

// The last TTRS of the collection has no alias, so the TTRS writer skips it; the constructed
// geometry, the reference frame and an annotation still stand on its position, past the last TTRS
// written. The stored document loads, with the other objects and links.
TEST_F(OldLightModel, AGeometryOnASkippedLastTTRSLoadsWithoutThatLink) {
  // From here ttrs2 no longer answers the alias interface, though it stays in the collection at
  // position 2. The links to 2 are still written, but the reader has only one TTRS to resolve them
  // against.
  model.ttrs2->RefuseFact(IID_QORIAlias);
  const QORTestXmlNode root = Parse(Generate());
  ASSERT_EQ(root.children[3].children.size(), 1u) << "one TTRS written";
  QORIDAKLightSet* raw = nullptr;
  ASSERT_EQ(Access::GenerateWithNewParser(services, nullptr, nullptr, &container, &raw), S_OK);
  const QORIDAKLightSet_var set = QORIDAKLightSet_var::Adopt(raw);
  ASSERT_TRUE(set);
  // The same getter-by-member-pointer idea as in the previous test, for the first entry alone; an
  // empty or missing list gives an empty pointer.
  const auto first = [&](HRESULT (QORIDAKLightSet::*get)(const QORLightRawList**)) {
    const QORLightRawList* list = nullptr;
    (set.get()->*get)(&list);
    return list && list->Count() > 0 ? QORBaseUnknown_var(list->Item(0)) : QORBaseUnknown_var();
  };
  const QORLightRawList* all = nullptr;
  set->GetTTRSList(&all);
  EXPECT_EQ(QORTestIndexes(all), (std::vector<int>{1}));
  all = nullptr;
  set->GetDAKList(&all);
  EXPECT_EQ(QORTestIndexes(all), (std::vector<int>{1, 2, 3, 4, 5}));

  const auto cg = QORQuery<QORIDAKLightCG>(first(&QORIDAKLightSet::GetCGList).get());
  ASSERT_TRUE(cg);
  QORRawCollint* ids = nullptr;
  cg->GetTTRSLinkIds(&ids);
  // The geometry's link to TTRS 1 survives; its second link pointed at position 2 and is dropped,
  // so that list comes back empty.
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{1}));
  ids = nullptr;
  cg->GetSecondTTRSLinkIds(&ids);
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{}));
  const auto frame = QORQuery<QORIDAKLightRefFrame>(first(&QORIDAKLightSet::GetRefFrameList).get());
  ASSERT_TRUE(frame);
  ids = nullptr;
  frame->GetTTRSLinkIds(&ids);
  // The frame stood on TTRS 2 alone and so loses its one link, while its datum, an annotation, is
  // kept.
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{}));
  const QORLightRawList* datums = nullptr;
  frame->GetAllDatumsSimple(&datums);
  EXPECT_EQ(QORTestIndexes(datums), (std::vector<int>{2}));
  const auto tolerance = QORQuery<QORIDAKLightModel>(first(&QORIDAKLightSet::GetDAKList).get());
  ASSERT_TRUE(tolerance);
  ids = nullptr;
  tolerance->GetTTRSLinkIds(&ids);
  // Written as " 1;2;", loaded as just 1: one unresolved link does not take the others with it.
  EXPECT_EQ(QORTestOwnedInts(ids), (std::vector<int>{1}));
}

TEST_F(OldLightModel, ASecondGenerationReplacesTheFirstDocument) {
  const std::string first = Generate();
  // Releases the first run's entries and empties the lists before they are handed over again.
  handed.End();
  model.set->SetAlias(u"Renamed");
  // StoredText also checks that nothing follows the string, so a document added after the old one,
  // or a leftover tail of it, would fail here.
  const std::string second = Generate();
  EXPECT_NE(second, first);
  EXPECT_NE(second.find("<Na V=\"Renamed\"/>"), std::string::npos);
}

TEST_F(OldLightModel, TheListsHoldTheGatheredRepresentationsAndNoneLeaks) {
  Generate();
  // List 1: the annotations' own representations, which stay the model's.
  QORRepList own;
  for (QORFullAnnotation* a : model.annotations) own.push_back(a->GetRepresentation());
  // Compares pointers and their order: the list must repeat the model's representations
  // themselves, not copies.
  EXPECT_EQ(*handed.raw[0], own);
  // Lists 3 (views) and 6 (2D annotations) follow their collections; list 7 holds one section
  // bag per capture (the clipping capture's section, an empty bag for the other).
  EXPECT_EQ(handed.raw[1]->size(), 2u);
  EXPECT_EQ(handed.raw[1]->front(), model.view->GetRepresentation());
  EXPECT_EQ(handed.raw[4]->size(), 5u);
  EXPECT_EQ(handed.raw[5]->size(), 2u);
  // Geometries and captures without a representation keep their places with a null entry.
  EXPECT_EQ(*handed.raw[6], (QORRepList{nullptr, nullptr}));
  EXPECT_EQ(*handed.raw[7], (QORRepList{nullptr, nullptr}));

  // Ending what was made for the generation leaves the model whole (the sanitizer build also
  // checks that nothing made is left), and the model generates again the same way.
  const std::string first = StoredText(container);
  handed.End();
  // The list at index 0 also went through ReleaseList, although its entries are the model's own;
  // they must still be there afterwards.
  for (QORFullAnnotation* a : model.annotations) EXPECT_NE(a->GetRepresentation(), nullptr);
  EXPECT_EQ(Generate(), first);
}

TEST_F(OldLightModel, MissingListsAreMadeForTheCaller) {
  QORIDAKList_var sets = model.Sets();
  for (std::size_t k = 5; k < 8; ++k) handed.raw[k] = nullptr;
  // The owners are emptied together with the raw pointers. Adopt can then see by the difference
  // that the generator made new lists, and the fixture frees them.
  for (std::size_t k = 5; k < 8; ++k) handed.lists[k].reset();
  ASSERT_EQ(GenerateOld(services, sets, &container, handed, model.set.get()), S_OK);
  for (std::size_t k = 5; k < 8; ++k) EXPECT_NE(handed.raw[k], nullptr) << k;
  EXPECT_EQ(handed.raw[5]->size(), 2u);
}

// --- Section writers on their own ------------------------------------------------------------------

// The tree of an element as "key=value" value nodes (see Values), read back with Xerces-C.
std::string Written(const QORLightXmlElement& element) {
  QORLightXmlOutputStreamBuffer output;
  // Serialises and parses again, so the comparison covers the bytes actually written. The
  // element's own name does not appear in the result, just its children.
  EXPECT_EQ(QORLightXmlParser::GetXml(element, output), S_OK);
  char* raw = nullptr;
  int length = 0;
  EXPECT_EQ(output.GetBuffer(&raw, &length), 1);
  const std::string bytes(raw ? raw : "", raw ? static_cast<std::size_t>(length) : 0);
  std::free(raw);
  return Values(Parse(bytes));
}

TEST_F(OldLightModel, EachSetWritesItsKindItsFlagAndItsNames) {
  struct Row {
    const char* name;
    // Applied after the alias "A" and the standard name "S" are set, so a row can override or
    // disable what every row starts with.
    std::function<void(QORFullAnnotationSet&)> prepare;
    const char* expected;
  };
  const Row rows[] = {
      {"a set of the light model", [](QORFullAnnotationSet& s) { s.AddKindName("QORDAKLightSet"); },
       "AnnotationSet{Na=A|Sd=S|Ty=0|St=1|Ui= }"},
      {"a result set", [](QORFullAnnotationSet& s) { s.AddKindName("QORDAKResultSet"); },
       "AnnotationSet{Na=A|Sd=S|Ty=0|St=1|Ui= }"},
      {"a set of another kind", [](QORFullAnnotationSet&) {}, "AnnotationSet{Na=A|Sd=S|Ty=1|St=1|Ui= }"},
      {"a specification whose flag is off", [](QORFullAnnotationSet& s) { s.SetStatusFlag(false); },
       "AnnotationSet{Na=A|Sd=S|Ty=1|St=0|Ui= }"},
      {"a specification whose flag is on", [](QORFullAnnotationSet& s) { s.SetStatusFlag(true); },
       "AnnotationSet{Na=A|Sd=S|Ty=1|St=1|Ui= }"},
      // The standard name keeps its place, so the kind never lands under Sd.
      {"a standard name that cannot be read", [](QORFullAnnotationSet& s) { s.FailOperation("GetStandardName"); },
       "AnnotationSet{Na=A|Sd=|Ty=1|St=1|Ui= }"},
      {"a set with an identifier", [](QORFullAnnotationSet& s) { s.SetUuid(QORUuid(kUuid)); },
       "AnnotationSet{Na=A|Sd=S|Ty=1|St=1|Ui=12345678-9abc-def0-0123-456789abcdef}"},
      {"a set without alias", [](QORFullAnnotationSet& s) { s.RefuseFact(IID_QORIAlias); }, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new set for each row, because flags, kinds and refused interfaces set by one row would
    // otherwise carry over to the next.
    auto set = QORMake<QORFullAnnotationSet>();
    set->SetAlias(u"A");
    set->SetStandardNames(QORUnicodeString(u"S"), std::nullopt);
    row.prepare(*set);
    QORIDAKList_var list = QORTestGenerationModel::ListOf({set});
    QORLightXmlElement root(u"TolerancingData");
    QORIKOVSet* first = nullptr;
    EXPECT_EQ(Access::GenerateXMLAnnotationSet(services, list, root, &first), S_OK);
    // The call returns a reference in first, taken over here so that it is given back even when an
    // expectation fails.
    const QORIKOVSet_var held = QORIKOVSet_var::Adopt(first);
    EXPECT_TRUE(held) << "the first set answering QORIKOVSet, with or without alias";
    EXPECT_EQ(Written(root), row.expected);
  }
}

TEST_F(OldLightModel, WritersSkipNullEntriesAndKeepThePositionsOfTheCollection) {
  QORRawCollPV geometries;
  // The null takes position 1, so the geometry after it must be written with In=2, not renumbered.
  geometries.Append(nullptr);
  // The collection stores pointers without their type, so what goes in has to be the
  // QORBaseUnknown address. The inner cast names one interface as the way to that base.
  geometries.Append(static_cast<QORBaseUnknown*>(static_cast<QORIKOVGeometry*>(model.geometry.get())));
  QORRawCollPV ttrs;
  // The TTRS go in swapped, ttrs2 first. The geometry's TTRS 1 is then at position 2 and its
  // representation's TTRS at 1, which proves that links are looked up in the collection passed in.
  ttrs.Append(static_cast<QORBaseUnknown*>(static_cast<QORITTRS*>(model.ttrs2.get())));
  ttrs.Append(static_cast<QORBaseUnknown*>(static_cast<QORITTRS*>(model.ttrs1.get())));
  QORLightXmlElement section(u"QVRoot");
  EXPECT_EQ(Access::GenerateXMLCG(services, geometries, ttrs, section), S_OK);
  const std::string cg = Written(section);
  EXPECT_NE(cg.find("|In=2|"), std::string::npos) << cg;
  EXPECT_EQ(cg.substr(cg.find("|Ui=")), "|Ui= |Tt= 2;|Tr= 1;}");

  // An object that is no capture writes its position only, and the capture parts stay empty.
  QORRawCollPV captures;
  captures.Append(nullptr);
  captures.Append(static_cast<QORBaseUnknown*>(static_cast<QORITTRS*>(model.ttrs1.get())));
  QORLightXmlElement captureRoot(u"CaptureRoot");
  EXPECT_EQ(Access::GenerateXMLCapture(services, {}, captures, {}, {}, captureRoot), S_OK);
  // Neither Ac, Cl, Na, Ui nor Cg is written for such an object, and the null before it leaves no
  // element but still takes position 1.
  EXPECT_EQ(Written(captureRoot), "Capture{In=2|Id=|Vi=|Cam{}|Gd{}}");

  // Objects that are no views are skipped, their positions stay taken.
  QORRawCollPV views;
  views.Append(static_cast<QORBaseUnknown*>(static_cast<QORITTRS*>(model.ttrs1.get())));
  views.Append(static_cast<QORBaseUnknown*>(static_cast<QORIDAKView*>(model.bareView.get())));
  QORLightXmlElement viewRoot(u"ViewRoot");
  EXPECT_EQ(Access::GenerateXMLDAKView(services, {}, views, viewRoot), S_OK);
  EXPECT_EQ(Written(viewRoot), "View{Ty=3|Na=|In=2|Ui= |Id=|Mt{}}");
}

TEST_F(OldLightModel, ACaptureWithANodeNameWritesItInsteadOfTheCameraName) {
  model.capture->SetNodeNames(QORListValQORUnicodeString{u"Capture.3"});
  QORRawCollPV captures;
  captures.Append(static_cast<QORBaseUnknown*>(static_cast<QORIKOVCapture*>(model.capture.get())));
  QORLightXmlElement root(u"CaptureRoot");
  // The empty arguments stand for annotations, views and geometries not gathered, so no reference
  // of the capture can be turned into a position.
  EXPECT_EQ(Access::GenerateXMLCapture(services, {}, captures, {}, {}, root), S_OK);
  const std::string capture = Written(root);
  EXPECT_NE(capture.find("|Na=Capture.3|"), std::string::npos) << capture;
  // Nothing gathered: the lists are empty, the active view not found, the camera still written.
  EXPECT_NE(capture.find("In=1|Ac=0|Cl=1|"), std::string::npos) << capture;
  EXPECT_NE(capture.find("|Id=|Vi=|Cg=|Cam{Po=1 2 3|"), std::string::npos) << capture;

  // Without camera services the camera list stays empty and the name is the node name still.
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVCameraServicesComponent, nullptr);
  QORLightXmlElement again(u"CaptureRoot");
  EXPECT_EQ(Access::GenerateXMLCapture(services, {}, captures, {}, {}, again), S_OK);
  EXPECT_NE(Written(again).find("|Na=Capture.3|Ui= |Id=|Vi=|Cg=|Cam{}|Gd{}"), std::string::npos) << Written(again);
}

TEST_F(OldLightModel, TheTTRSOfAComposedTTRSWriteThePathsOfTheirRGEs) {
  auto inner = QORMake<TestTTRS>(u"inner");
  // Two RGEs inside the inner TTRS, which itself sits inside the composed one. The expected paths
  // follow that order: 8;9 first, then the two of the model's RGE.
  inner->AddComponent(QORMake<TestRGE>(std::vector<std::vector<int>>{{8, 9}}));
  inner->AddComponent(model.rge);
  auto composed = QORMake<TestTTRS>(u"composed");
  // Marks the outer TTRS as composed, since its component is another TTRS and the paths must be
  // gathered one level further down.
  composed->SetComposed(true);
  composed->AddComponent(static_cast<QORITTRS*>(inner.get()));
  auto plain = QORMake<QORFullTTRS>();  // no alias: skipped
  plain->RefuseFact(IID_QORIAlias);
  QORRawCollPV ttrs;
  ttrs.Append(static_cast<QORBaseUnknown*>(static_cast<QORITTRS*>(plain.get())));
  ttrs.Append(static_cast<QORBaseUnknown*>(static_cast<QORITTRS*>(composed.get())));
  QORLightXmlElement section(u"TTRSRoot");
  EXPECT_EQ(Access::GenerateXMLTTRS(services, ttrs, model.set, section), S_OK);
  // The skipped TTRS without alias keeps position 1, so the composed one is written with In=2.
  EXPECT_EQ(Written(section), "TTRS{Na=composed|In=2|Ui= |Gd{Ge=;8;9|Ge=;12;5;7|Ge=;3}}");

  // Without the set's path element no path is written.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKAnnotationServicesComponent, nullptr);
  QORLightXmlElement again(u"TTRSRoot");
  EXPECT_EQ(Access::GenerateXMLTTRS(services, ttrs, model.set, again), S_OK);
  EXPECT_EQ(Written(again), "TTRS{Na=composed|In=2|Ui= |Gd{}}");
}

// --- Value forms ---------------------------------------------------------------------------------

std::string Text(const QORUnicodeString& text) { return text.ConvertToUTF8(); }

// Builds a list from the values in braces for the tables below; it takes plain numbers, unlike the
// calls of the same name above that pass a list pointer.
QORRawCollint QORTestOwnedInts(std::initializer_list<int> values) {
  QORRawCollint list;
  for (int value : values) list.Append(value);
  return list;
}

// In the position lists 0 stands for an object that was not found and is left out. In a geometry
// path 0 is an ordinary id and stays, so {0} gives ";0".
TEST(OldLightModelValueForms, EachFormAsWritten) {
  struct Row {
    const char* name;
    std::string written;
    const char* expected;
  };
  // Numbers at most 1e-5 away from 0 are written as "0", the limit included, so -1e-6 and -0.0
  // leave no minus sign behind. 2e-5 lies outside and stays "2e-05".
  const Row rows[] = {
      {"semicolon list", Text(QORDAKLightUtil::SemicolonListText(QORTestOwnedInts({1, 4, 9}))), " 1;4;9;"},
      {"semicolon list leaves out objects not found",
       Text(QORDAKLightUtil::SemicolonListText(QORTestOwnedInts({0, 3, 0}))), " 3;"},
      {"empty semicolon list", Text(QORDAKLightUtil::SemicolonListText(QORTestOwnedInts({}))), " "},
      {"space list", Text(QORDAKLightUtil::PositionListText(QORTestOwnedInts({1, 4, 9}))), "1 4 9 "},
      {"space list leaves out objects not found", Text(QORDAKLightUtil::PositionListText(QORTestOwnedInts({0, 2}))),
       "2 "},
      {"geometry path", Text(QORDAKLightUtil::GeometryPathText(QORTestOwnedInts({12, 5, 7}))), ";12;5;7"},
      {"geometry path of one id", Text(QORDAKLightUtil::GeometryPathText(QORTestOwnedInts({0}))), ";0"},
      {"vector", Text(QORDAKLightUtil::VectorText(1.5, -2, 1e-5)), "1.5 -2 0"},
      {"vector rounds small coordinates to 0", Text(QORDAKLightUtil::VectorText(-1e-6, 2e-5, -0.0)), "0 2e-05 0"},
      {"point", Text(QORDAKLightUtil::CoordinatesText({5, 6, 0.1}, u';')), "5;6;0.1"},
      {"plane axes", Text(QORDAKLightUtil::CoordinatesText({1, 0, 0, 0, 0.5, -2}, u';')), "1;0;0;0;0.5;-2"},
      {"value", Text(QORDAKLightUtil::DoubleText(0.1)), "0.1"},
      {"value within 1e-5 of 0", Text(QORDAKLightUtil::DoubleText(1e-5)), "0"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.written, row.expected) << row.name;
}

// The value-node writers: one element named by the key with the single attribute V.
TEST(OldLightModelValueForms, ValueNodeWritersNameTheirKey) {
  QORDAKLightUtil util;
  QORLightXmlElement parent(u"P");
  using Writer = HRESULT (QORDAKLightUtil::*)(QORUnicodeString, QORLightXmlElementItf&);
  // Table of member functions with the key each must write. The key also serves as the value, so a
  // writer that used another's key would give a visible mismatch such as "St=Ty".
  const std::pair<Writer, const char*> writers[] = {{&QORDAKLightUtil::CreateIndexNode, "In"},
                                                    {&QORDAKLightUtil::CreateNameNode, "Na"},
                                                    {&QORDAKLightUtil::CreateStatusNode, "St"},
                                                    {&QORDAKLightUtil::CreateTypeNode, "Ty"},
                                                    {&QORDAKLightUtil::CreateUUINode, "Ui"}};
  for (const auto& [writer, key] : writers) EXPECT_EQ((util.*writer)(QORUnicodeString(key), parent), S_OK);
  // The value comes first and the key second. Its markup characters must come back unchanged from
  // the parser, which shows that they were escaped when written.
  EXPECT_EQ(util.CreateNode(u"a<&\"b", u"Xy", parent), S_OK);
  QORLightXmlOutputStreamBuffer output;
  ASSERT_EQ(QORLightXmlParser::GetXml(parent, output), S_OK);
  char* raw = nullptr;
  int length = 0;
  ASSERT_EQ(output.GetBuffer(&raw, &length), 1);
  const std::string bytes(raw, static_cast<std::size_t>(length));
  std::free(raw);
  EXPECT_EQ(Values(Parse(bytes)), "In=In|Na=Na|St=St|Ty=Ty|Ui=Ui|Xy=a<&\"b");
}

// The node builders read their values by position and never past the list.
TEST(OldLightModelValueForms, ShortValueListsWriteOnlyWhatTheyHold) {
  QORDAKLightUtil util;
  QORLightXmlElement parent(u"P");
  // One value for node builders that expect several. It lands under the first key of each: Na for
  // a set or a frame, Ty for an annotation or a view, In for a capture.
  const QORListValQORUnicodeString one{u"1"};
  EXPECT_EQ(util.CreateDAKSetNode(one, parent), S_OK);
  EXPECT_EQ(util.CreateDAKAnnotNode(one, u"", u" ", parent), S_OK);
  EXPECT_EQ(util.CreateDAKViewNode(one, u"", {}, parent), S_OK);
  // The camera list holds a single text, too short for a camera, so Cam stays empty; the geometry
  // list has no fixed length and its one entry is written as Ge.
  EXPECT_EQ(util.CreateDAKCaptureNode(one, u"", u"", {u"1 2 3"}, {u"g"}, parent), S_OK);
  EXPECT_EQ(util.CreateTTRSNode({}, {}, parent), S_OK);
  EXPECT_EQ(util.CreateDAKRefFrameNode(one, u"", u"", parent), S_OK);
  EXPECT_EQ(util.CreateDAKCGNode({}, parent), S_OK);
  QORLightXmlOutputStreamBuffer output;
  ASSERT_EQ(QORLightXmlParser::GetXml(parent, output), S_OK);
  char* raw = nullptr;
  int length = 0;
  ASSERT_EQ(output.GetBuffer(&raw, &length), 1);
  const std::string bytes(raw, static_cast<std::size_t>(length));
  std::free(raw);
  EXPECT_EQ(Values(Parse(bytes)),
            "AnnotationSet{Na=1}|DAK{Ty=1|Tr=|Gr= }|View{Ty=1|Id=|Mt{}}|"
            "Capture{In=1|Id=|Vi=|Cam{}|Gd{Ge=g}}|TTRS{Gd{}}|RefFrame{Na=1|Da=|Tr=}|CG{}");
}

// --- Failures ----------------------------------------------------------------------------------

TEST_F(OldLightModel, FailuresAnswerEFailAndWriteNothing) {
  enum class Case { NoSets, NoContainer, NoObject, NoListPointer, NoFirstList, NoModelContainer };
  struct Row {
    const char* name;
    Case which;
    // Whether the failure must leave a report in the log. A missing model container fails without
    // one.
    bool reported;
  };
  const Row rows[] = {
      {"no set list", Case::NoSets, true},
      {"no container", Case::NoContainer, true},
      {"no object", Case::NoObject, true},
      {"a null list pointer", Case::NoListPointer, true},
      {"a first list that does not exist", Case::NoFirstList, true},
      {"a container without the model child", Case::NoModelContainer, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row has its own container, lists and service, so nothing written or gathered for one
    // row can hide in the next.
    QORQVRContainer target("G1G2_HBQ", std::make_shared<QORQVRContainerData>());
    if (row.which != Case::NoModelContainer) target.CreateChildContainer("QORDAKModelCont");
    QORIDAKList_var sets = model.Sets();
    HandedLists lists;
    auto& r = lists.raw;
    // Stands for a list that does not exist: its address is valid but the pointer in it is null,
    // unlike NoListPointer, where the address itself is null.
    QORRepList* missing = nullptr;
    // Started after the row's objects are set up, so just the reports of the generator call are
    // counted.
    QORTestLogCapture log;
    HRESULT result = S_OK;
    QORDAKLightServices local;
    switch (row.which) {
      case Case::NoListPointer:
        result = local.GenerateKOVLightModel(sets, &target, model.set.get(), &r[0], &r[1], &r[2], nullptr, &r[4], &r[5],
                                             &r[6], &r[7]);
        break;
      case Case::NoFirstList:
        // The null list goes in at index 1. The lists at indexes 5 to 7 may be null and are then
        // made, as MissingListsAreMadeForTheCaller shows, but this one may not.
        result = local.GenerateKOVLightModel(sets, &target, model.set.get(), &r[0], &missing, &r[2], &r[3], &r[4],
                                             &r[5], &r[6], &r[7]);
        break;
      default:
        result = GenerateOld(local, row.which == Case::NoSets ? nullptr : sets.get(),
                             row.which == Case::NoContainer ? nullptr : &target, lists,
                             row.which == Case::NoObject ? nullptr : model.set.get());
    }
    EXPECT_EQ(result, E_FAIL);
    EXPECT_EQ(StoredText(target), "<none>");
    EXPECT_EQ(!log.Reports().empty(), row.reported);
    // This failure comes late, after the gathering, so the lists already hold entries and the
    // destructor of lists ends them. The bad arguments of the other rows are caught before
    // anything is gathered.
    if (row.which == Case::NoModelContainer) {
      EXPECT_EQ(r[0]->size(), 5u) << "the lists are filled all the same";
    } else {
      for (QORRepList* list : r) EXPECT_TRUE(!list || list->empty());
    }
  }
}

TEST_F(OldLightModel, WithNoSetToSaveTheDocumentIsEmpty) {
  model.set->SetLightweightSaveFlag(0);
  const QORTestXmlNode root = Parse(Generate());
  EXPECT_EQ(Names(root), (std::vector<std::string>{"Annotations", "ViewRoot", "TTRSRoot", "ReferenceFrame",
                                                   "CaptureRoot", "QVRoot"}));
  // The six other sections are still written, each as an empty element; just AnnotationSet
  // disappears altogether.
  for (const QORTestXmlNode& section : root.children) EXPECT_TRUE(section.children.empty()) << U8(section.name);
}

TEST_F(OldLightModel, AFailedGatheringWritesNothing) {
  // Takes away the services for the constructed geometries, one of the collections to be gathered.
  // The whole generation then fails instead of storing a document without them.
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeometryServicesComponent, nullptr);
  QORIDAKList_var sets = model.Sets();
  EXPECT_EQ(GenerateOld(services, sets, &container, handed, model.set.get()), E_FAIL);
  EXPECT_EQ(StoredText(container), "<none>");
}

TEST_F(OldLightModel, WithoutASetAnsweringTheSetInterfaceThereIsNoSetAndNoTTRS) {
  QORLightXmlElement root(u"TolerancingData");
  QORIDAKList_var list;
  ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  // An annotation is a valid list entry but does not answer QORIKOVSet, so the search for the
  // first set runs through the list and finds none.
  list->Add(static_cast<QORIDAKComponent*>(model.annotations[0]), 0);
  // A non-null start value that is compared but never followed: the null expected below then
  // proves that the call reset the pointer.
  QORIKOVSet* first = reinterpret_cast<QORIKOVSet*>(&root);
  EXPECT_EQ(Access::GenerateXMLAnnotationSet(services, list, root, &first), S_OK);
  EXPECT_EQ(first, nullptr);
  // Finding no set is not an error; nothing is written and the call succeeds. A null list or a
  // null result pointer, in the next two calls, does fail.
  EXPECT_EQ(root.GetChildCount(), 0);
  EXPECT_EQ(Access::GenerateXMLAnnotationSet(services, nullptr, root, &first), E_FAIL);
  EXPECT_EQ(Access::GenerateXMLAnnotationSet(services, list, root, nullptr), E_FAIL);

  QORRawCollPV ttrs;
  ttrs.Append(static_cast<QORBaseUnknown*>(static_cast<QORITTRS*>(model.ttrs1.get())));
  QORLightXmlElement section(u"TTRSRoot");
  // The set is needed for the path element of the geometry paths. With a null set the writer fails
  // before the first TTRS, although the collection holds a usable one.
  EXPECT_EQ(Access::GenerateXMLTTRS(services, ttrs, nullptr, section), E_FAIL);
  EXPECT_EQ(section.GetChildCount(), 0) << "nothing written for a null set";
}

}  // namespace
