// Full views and captures generated into the plain light-model XML and read back by the parser:
// the light views and captures answer what the full ones answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestRoundTrip.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullProduct.h"
#include "fullmodel/QORFullSpecFeature.h"
#include "fullmodel/QORFullView.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "math/QORMathPlane.h"
#include "objectmodeler/QORIAlias.h"
#include "xml/QORLightXmlElement.h"

namespace {
// Turns a failure into text that holds its code, so two sides that fail with different codes do
// not compare equal.
std::string Failed(HRESULT result) { return "failed " + std::to_string(result); }

std::string Number(double value) {
  // Negative zero compares equal to zero, so it enters this branch and leaves it as positive zero.
  // Without this, "-0" and "0" would be different texts.
  if (value == 0.0) value = 0.0;  // the sign of a zero is not compared
  char text[32];
  // Nine significant digits are compared, so a difference beyond them does not count.
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}
std::string Triple(double x, double y, double z) { return Number(x) + "," + Number(y) + "," + Number(z); }

// What an object of either model is, as the round trip compares it: a light object by the name it
// was loaded with, a full one by its alias.
std::string Identity(QORBaseUnknown* object) {
  if (!object) return "null";
  // The light interface is asked first, so an object that answers both interfaces is named by what
  // it was loaded with.
  if (auto loaded = QORQuery<QORIDAKLightObject>(object)) {
    QORUnicodeString name;
    loaded->GetName(name);
    return name.ConvertToUTF8();
  }
  if (auto named = QORQuery<QORIAlias>(object)) return named->GetAlias().ConvertToUTF8();
  // An object with neither interface still yields a text, which keeps it visible in a joined list.
  return "unnamed";
}

// Joins the identities in list order, each followed by a semicolon, as in
// "Distance.1;Flatness.1;". A changed order therefore fails a comparison just as a lost item does.
// It works for a list type with Count, Item and element_type.
template <class List>
std::string Identities(HRESULT read, List* list) {
  if (FAILED(read)) return Failed(read);
  // A read that succeeds without handing out a list must differ from an empty list, which gives an
  // empty text.
  if (!list) return "no list";
  std::string out;
  for (int i = 0; i < list->Count(); ++i) {
    QORVar<typename List::element_type> item;
    list->Item(i, item.Out());
    out += Identity(item.get()) + ";";
  }
  return out;
}

// Gives the origin and both directions but not the normal, which the two directions determine.
std::string PlaneText(const QORMathPlane& plane) {
  const QORMathPoint& o = plane.GetOrigin();
  const QORMathVector& f = plane.GetFirstDirection();
  const QORMathVector& s = plane.GetSecondDirection();
  return Triple(o.x, o.y, o.z) + " " + Triple(f.x, f.y, f.z) + " " + Triple(s.x, s.y, s.z);
}

std::string CameraText(HRESULT read, QORI3DCamera* camera) {
  if (FAILED(read)) return Failed(read);
  // A dynamic_cast of a null pointer gives null, so a null camera and a camera of another class
  // both end as "no camera".
  const auto* frame = dynamic_cast<const QORFrm3DCamera*>(camera);
  if (!frame) return "no camera";
  const QORMathPoint& o = frame->GetOrigin();
  const QORMathVector& d = frame->GetDirection();
  const QORMathVector& z = frame->GetZenith();
  const QORMathPoint& t = frame->GetTarget();
  // The texts expected for cameras follow this order: name, origin, direction, zenith, target,
  // view angle, zoom, type.
  return frame->GetName().ConvertToUTF8() + " " + Triple(o.x, o.y, o.z) + " " + Triple(d.x, d.y, d.z) + " " +
         Triple(z.x, z.y, z.z) + " " + Triple(t.x, t.y, t.z) + " " + Number(frame->GetViewAngle()) + " " +
         Number(frame->GetZoom()) + " " + std::to_string(frame->GetType());
}

// One reading, made on a full object and on the light one alike.
struct Reading {
  const char* name;
  std::function<std::string(QORBaseUnknown*)> read;
};

// Wraps a reading that needs interface I. The interface is queried at each call and held while the
// reading runs. An object without it gives "no interface", so its absence can be compared like any
// other answer.
template <class I, class Read>
Reading On(const char* name, Read read) {
  return {name, [read](QORBaseUnknown* object) {
            auto answered = QORQuery<I>(object);
            return answered ? read(answered.get()) : std::string("no interface");
          }};
}

// The version, as generation reads it from a full object and from a light one (starting at 1).
Reading VersionReading() {
  return {"version", [](QORBaseUnknown* object) {
            // Starting at 1 means that an object which supplies no version reads as 1, as the
            // section view of the fixture does.
            int version = 1;
            const HRESULT r = QORDAKLightModelBuilder().ExtractVersion(object, version);
            return SUCCEEDED(r) ? std::to_string(version) : Failed(r);
          }};
}

const std::vector<Reading>& ViewReadings() {
  // The tests match their expected texts to these entries by index, and the view test skips the
  // entries from index 4 on for the front view. A new or moved entry needs the same change there.
  static const std::vector<Reading> readings = {
      VersionReading(),
      {"reframe area",
       [](QORBaseUnknown* object) {
         // The start values are none that the tests expect, so an output left untouched shows up.
         // A view without a reframe area has to give "0 0,0,0,0".
         unsigned char valid = 9;
         double x = -1, y = -1, w = -1, l = -1;
         const HRESULT r = QORDAKLightModelBuilder().ExtractReframeArea(object, valid, x, y, w, l);
         return SUCCEEDED(r)
                    ? std::to_string(valid) + " " + Number(x) + "," + Number(y) + "," + Number(w) + "," + Number(l)
                    : Failed(r);
       }},
      On<QORIDAKView>("annotations",
                      [](QORIDAKView* view) {
                        QORIDAKList_var list;
                        const HRESULT r = view->GetDAKs(list.Out());
                        return Identities(r, list.get());
                      }),
      On<QORIDAKView>("view type",
                      [](QORIDAKView* view) {
                        int type = -1;
                        const HRESULT r = view->GetViewType(&type);
                        return SUCCEEDED(r) ? std::to_string(type) : Failed(r);
                      }),
      On<QORIDAKExtractionView>("compounding views",
                                [](QORIDAKExtractionView* view) {
                                  QORIDAKViewList_var list;
                                  const HRESULT r = view->GetCompoundingViews(list.Out());
                                  return Identities(r, list.get());
                                }),
      On<QORIDAKExtractionView>("clipping",
                                [](QORIDAKExtractionView* view) {
                                  CATBoolean inverted = 0;
                                  QORRawCollPV points;
                                  QORMathPlane plane;
                                  const HRESULT r = view->GetClippingProfile(&inverted, &points, &plane);
                                  // Only the origin and the normal of the clipping plane are
                                  // compared, not its two directions.
                                  std::string text =
                                      std::to_string(inverted) + " " +
                                      Triple(plane.GetOrigin().x, plane.GetOrigin().y, plane.GetOrigin().z) + " " +
                                      Triple(plane.GetNormal().x, plane.GetNormal().y, plane.GetNormal().z);
                                  // The points come back as arrays of three doubles that the
                                  // caller has to free. Each is put into a unique_ptr at once, and
                                  // the loop runs before the result is looked at, so the arrays
                                  // are released on a failure too.
                                  for (void* p : points) {
                                    const std::unique_ptr<double[]> point(static_cast<double*>(p));
                                    text += " " + Triple(point[0], point[1], point[2]);
                                  }
                                  return SUCCEEDED(r) ? text : Failed(r);
                                }),
  };
  return readings;
}

// Kept out of ViewReadings because a loaded section view answers the plane of its first
// compounding view and not the one set on the full section view. A comparison of both sides would
// not hold there.
std::string Plane(QORBaseUnknown* object) {
  auto view = QORQuery<QORIDAKView>(object);
  if (!view) return "no interface";
  QORMathPlane* made = nullptr;
  const HRESULT r = view->GetPlane(&made);
  // The caller owns the plane, so it is taken over before the result is checked.
  const std::unique_ptr<QORMathPlane> plane(made);
  // A success that gives no plane also ends in Failed, which then reads "failed 0".
  return SUCCEEDED(r) && plane ? PlaneText(*plane) : Failed(r);
}

const std::vector<Reading>& CaptureReadings() {
  // The order is the column order of the expected table in the capture test.
  static const std::vector<Reading> readings = {
      VersionReading(),
      On<QORIKOVCapture>("annotations",
                         [](QORIKOVCapture* capture) {
                           QORIDAKList_var list;
                           const HRESULT r = capture->GetDAKs(list.Out());
                           return Identities(r, list.get());
                         }),
      On<QORIKOVCapture>("views",
                         [](QORIKOVCapture* capture) {
                           QORIDAKViewList_var list;
                           const HRESULT r = capture->GetViews(list.Out());
                           return Identities(r, list.get());
                         }),
      On<QORIKOVCapture>("sub-captures",
                         [](QORIKOVCapture* capture) {
                           QORIDAKCaptureList_var list;
                           const HRESULT r = capture->GetSubCaptures(list.Out());
                           return Identities(r, list.get());
                         }),
      On<QORIKOVCapture>("active view",
                         [](QORIKOVCapture* capture) {
                           QORIDAKView_var view;
                           const HRESULT r = capture->GetActiveView(view.Out());
                           // A capture without an active view fails this read, so the table
                           // expects the failure text and not "null".
                           return SUCCEEDED(r) ? Identity(view.get()) : Failed(r);
                         }),
      On<QORIKOVCapture>("flags",
                         [](QORIKOVCapture* capture) {
                           // The results of these two calls are not looked at. Both flags start at
                           // 0, so a read that sets nothing looks the same as a flag that is off.
                           CATBoolean state = 0, clipping = 0;
                           capture->GetActiveViewState(&state);
                           capture->GetClippingPlane(&clipping);
                           return std::to_string(state) + " " + std::to_string(clipping);
                         }),
      On<QORIKOVCapture>("view mode",
                         [](QORIKOVCapture* capture) {
                           int mode = -1;
                           const HRESULT r = capture->GetViewMode(&mode);
                           return SUCCEEDED(r) ? std::to_string(mode) : Failed(r);
                         }),
      On<QORIKOVCapture>("context type",
                         [](QORIKOVCapture* capture) {
                           // The start value 99 is one that no capture of the fixture holds, so a
                           // read that sets nothing is noticed.
                           unsigned int type = 99;
                           const HRESULT r = capture->GetContextType(&type);
                           return SUCCEEDED(r) ? std::to_string(type) : Failed(r);
                         }),
      On<QORIKOVCapture>("attributes",
                         [](QORIKOVCapture* capture) {
                           char16_t* text = nullptr;
                           const HRESULT r = capture->GetAttributes(&text);
                           // A null text is shown as "-", which keeps it apart from an empty one.
                           const std::string out = text ? QORUnicodeString(text).ConvertToUTF8() : "-";
                           // The caller receives the buffer and releases it with free, not delete.
                           // A null pointer is allowed here.
                           std::free(text);
                           return SUCCEEDED(r) ? out : Failed(r);
                         }),
      On<QORIKOVCapture>("camera",
                         [](QORIKOVCapture* capture) {
                           QORI3DCamera_var camera;
                           const HRESULT r = capture->GetCamera(camera.Out());
                           return CameraText(r, camera.get());
                         }),
      On<QORIKOVCapture>("equivalent camera",
                         [](QORIKOVCapture* capture) {
                           QORI3DCamera_var camera;
                           const HRESULT r = capture->GetEquivalentCamera(camera.Out());
                           return CameraText(r, camera.get());
                         }),
  };
  return readings;
}

// Both cameras share all values but the name and the origin. The one named Camera.1 at 0,0,10
// reads as "Camera.1 0,0,10 0,0,-1 0,1,0 1,2,0 0.75 1.5 1".
QORFrm3DCamera_var Camera(const char16_t* name, QORMathPoint origin) {
  auto camera =
      QORMake<QORFrm3DCamera>(QORUnicodeString(name), origin, QORMathVector{0, 0, -1}, QORMathVector{0, 1, 0});
  camera->SetTarget({1, 2, 0});
  camera->SetType(1);
  camera->SetViewAngle(0.75);
  camera->SetZoom(1.5);
  return camera;
}

// A full model of one set with annotations, a view, a section view compounded of it and two
// captures, generated and read back.
class QORViewCaptureRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    // The components are registered before the model is filled, and TearDown takes the
    // registrations back so that later tests do not inherit them.
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
    set->SetProduct(product);
    // Later steps refer to these by index: 0 is Flatness.1, 1 is Datum.A and 2 is Distance.1.
    for (const char16_t* name : {u"Flatness.1", u"Datum.A", u"Distance.1"}) {
      QORFullAnnotation* annotation = set->CreateAnnotation({IID_QORIDAKToleranceZone});
      annotation->SetRepresentation(QORTestBagRep(name, 0x100u));
      annotation->SetNodeNames(QORListValQORUnicodeString{name});
      annotation->SetAlias(name);
      annotation->SetSemanticType(IID_QORIDAKFlatness, IID_QORIDAKForm);
      // The vector keeps plain pointers next to the set that created the annotations.
      annotations.push_back(annotation);
    }

    front->SetRepresentation(QORTestBagRep(u"front", 0x200u));
    front->SetAlias(u"Front View");
    front->SetViewTypeValue(1);
    // This version is read back as 5. The section view is given none and reads as 1.
    front->SetFeatureVersion(0, 5);
    // The four values all differ, so a mix-up between corner and size would show in the expected
    // "1 10,-20,30.5,40".
    reframe->SetDoubleAttribute("CornerX", 10.0);
    reframe->SetDoubleAttribute("CornerY", -20.0);
    reframe->SetDoubleAttribute("Width", 30.5);
    reframe->SetDoubleAttribute("Length", 40.0);
    front->SetReframeAreaFeature(reframe);
    front->SetPlane(QORMathPlane({1, 2, 3}, {1, 0, 0}, {0, 1, 0}));
    // The annotations are added against their order in the set. The answer has to be
    // "Distance.1;Flatness.1;", which shows that the view's own order survives.
    front->AddDAK(static_cast<QORIDAKComponent*>(annotations[2]));
    front->AddDAK(static_cast<QORIDAKComponent*>(annotations[0]));
    set->AddView(static_cast<QORIDAKView*>(front.get()));

    section->SetRepresentation(QORTestBagRep(u"section", 0x300u));
    section->SetAlias(u"Section View");
    // This plane differs from the front view's in each part. That makes it visible that the loaded
    // section view answers with the front view's plane and not with this one.
    section->SetPlane(QORMathPlane({9, 9, 9}, {0, 1, 0}, {0, 0, 1}));
    section->AddDAK(static_cast<QORIDAKComponent*>(annotations[1]));
    section->AddCompoundingView(static_cast<QORIDAKView*>(front.get()));
    // The directions 1,0,0 and 0,1,0 give the normal 0,0,1. With the inverted flag set and two
    // points, the clipping reads "1 0,0,5 0,0,1 1,2,3 4,5,6.5".
    section->SetClipping(true, QORMathPlane({0, 0, 5}, {1, 0, 0}, {0, 1, 0}), {{1, 2, 3}, {4, 5, 6.5}});
    set->AddView(static_cast<QORIDAKView*>(section.get()));

    shot->SetRepresentation(QORTestBagRep(u"shot", 0x400u));
    shot->AddKindName("QORDAKCaptureG1");
    shot->SetAlias(u"Camera.1");
    shot->SetFeatureVersion(0, 2);
    shot->SetCamera(Camera(u"Camera.1", {0, 0, 10}));
    shot->AddDAK(static_cast<QORIDAKComponent*>(annotations[1]));
    // The section view comes first here but second in the set, so the order of the capture is told
    // apart from that of the set.
    shot->AddView(static_cast<QORIDAKView*>(section.get()));
    shot->AddView(static_cast<QORIDAKView*>(front.get()));
    // The active view is the second in the capture's list, so taking the first entry would give
    // the wrong name.
    shot->SetActiveView(front);
    // Only this flag is set. The clipping plane flag is left alone, which gives "1 0" for the two.
    shot->SetActiveViewState(1);
    shot->SetViewModeValue(3);
    shot->SetContextTypeValue(4u);
    shot->SetAttributeText(QORUnicodeString(u"shot attributes"));
    // The sub-capture is attached before it gets its name and content below. That works because
    // the capture is read later, when the set is generated.
    shot->AddSubCapture(static_cast<QORIKOVCapture*>(close.get()));
    set->AddCapture(static_cast<QORIKOVCapture*>(shot.get()));

    close->SetRepresentation(QORTestBagRep(u"close", 0x500u));
    close->AddKindName("QORDAKCaptureG1");
    close->SetAlias(u"Close.1");
    // This capture has an equivalent camera but no camera, and the other one has it the other way
    // round. Each thus checks one successful read and one failing read.
    close->SetEquivalentCamera(Camera(u"Close.1", {5, 5, 5}));
    close->SetViewModeValue(0);
    close->SetAttributeText(QORUnicodeString(u"close attributes"));
    set->AddCapture(static_cast<QORIKOVCapture*>(close.get()));
  }
  void TearDown() override {
    // The registrations are undone in the reverse order of SetUp. The members of the fixture are
    // still alive at this point, since they are destroyed after TearDown.
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }

  // Generates the set in plain form, checks the document with Xerces-C and reads it back.
  void GenerateAndRead() {
    // Fills the text, the parsed document and the light set together. An ASSERT in a helper
    // returns only from that helper, so the tests wrap this method in ASSERT_NO_FATAL_FAILURE as
    // well.
    ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndLoad(set.get(), text, document, light));
    const QORLightRawList* views = nullptr;
    ASSERT_EQ(light->GetViewList(&views), S_OK);
    ASSERT_NE(views, nullptr);
    // The vectors hold plain pointers in list order; the fixture keeps the light set as a member,
    // so it stays alive during the test.
    for (QORBaseUnknown* view : *views) lightViews.push_back(view);
    const QORLightRawList* captures = nullptr;
    ASSERT_EQ(light->GetCaptureList(&captures), S_OK);
    ASSERT_NE(captures, nullptr);
    for (QORBaseUnknown* capture : *captures) lightCaptures.push_back(capture);
  }

  // The model objects are created with the fixture, before SetUp runs, so SetUp can link them in
  // whatever order it needs.
  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORFullProduct_var product = QORMake<QORFullProduct>();
  std::vector<QORFullAnnotation*> annotations;
  QORFullView_var front = QORMake<QORFullView>();
  QORVar<QORFullSpecFeature> reframe = QORMake<QORFullSpecFeature>();
  QORFullView_var section = QORMake<QORFullView>();
  QORFullCapture_var shot = QORMake<QORFullCapture>();
  QORFullCapture_var close = QORMake<QORFullCapture>();

  QORUnicodeString text;
  QORTestXmlNode document;
  QORIDAKLightSet_var light;
  std::vector<QORBaseUnknown*> lightViews;
  std::vector<QORBaseUnknown*> lightCaptures;
};

TEST_F(QORViewCaptureRoundTrip, TheLoadedViewsAnswerWhatTheFullViewsAnswer) {
  // The capture starts before generation, so the check at the end covers writing, loading and all
  // the readings.
  QORTestLogCapture log;
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  const QORTestXmlNode* root = document.Child(u"RootViews");
  ASSERT_NE(root, nullptr);
  // The section states its number of items, which has to agree with the lists that were loaded.
  EXPECT_EQ(*root->Attribute(u"Size"), u"2");
  ASSERT_EQ(lightViews.size(), 2u);
  EXPECT_EQ(Identity(lightViews[0]), "Front View");
  EXPECT_EQ(Identity(lightViews[1]), "Section View");

  QORBaseUnknown* full[2] = {static_cast<QORIDAKView*>(front.get()), static_cast<QORIDAKView*>(section.get())};
  // What the full views answer, so that an empty answer on both sides cannot pass.
  const std::vector<std::vector<std::string>> expected = {
      {"5", "1 10,-20,30.5,40", "Distance.1;Flatness.1;", "1", "no interface", "no interface"},
      {"1", "0 0,0,0,0", "Datum.A;", "0", "Front View;", "1 0,0,5 0,0,1 1,2,3 4,5,6.5"}};
  for (int v = 0; v < 2; ++v)
    for (std::size_t i = 0; i < ViewReadings().size(); ++i) {
      const Reading& reading = ViewReadings()[i];
      // The full view is first held against the fixed text, then the loaded view against the full
      // one. A wrong answer that both sides share would pass the second check alone.
      EXPECT_EQ(reading.read(full[v]), expected[v][i]) << v << " " << reading.name;
      // A loaded view answers the extraction interface even without clipping; the others match.
      if (v == 0 && i >= 4) continue;
      EXPECT_EQ(reading.read(lightViews[v]), reading.read(full[v])) << v << " " << reading.name;
    }
  // The plane: its own for the view, its first compounding view's for the section view.
  EXPECT_EQ(Plane(full[0]), "1,2,3 1,0,0 0,1,0");
  // The front view gets its own plane back, while the section view set at 9,9,9 is also expected
  // to answer the front view's plane.
  EXPECT_EQ(Plane(lightViews[0]), Plane(full[0]));
  EXPECT_EQ(Plane(lightViews[1]), Plane(full[0]));
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORViewCaptureRoundTrip, TheLoadedCapturesAnswerWhatTheFullCapturesAnswer) {
  QORTestLogCapture log;
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  const QORTestXmlNode* root = document.Child(u"RootCaps");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(*root->Attribute(u"Size"), u"2");
  ASSERT_EQ(lightCaptures.size(), 2u);

  QORBaseUnknown* full[2] = {static_cast<QORIKOVCapture*>(shot.get()), static_cast<QORIKOVCapture*>(close.get())};
  // One row for each capture, with the columns in the order of CaptureReadings. The second row
  // holds the empty case of each list, and E_FAIL where there is no active view or no camera.
  const std::vector<std::vector<std::string>> expected = {
      {"2", "Datum.A;", "Section View;Front View;", "Close.1;", "Front View", "1 0", "3", "4", "shot attributes",
       "Camera.1 0,0,10 0,0,-1 0,1,0 1,2,0 0.75 1.5 1", Failed(E_FAIL)},
      {"1", "", "", "", Failed(E_FAIL), "0 0", "0", "0", "close attributes", Failed(E_FAIL),
       "Close.1 5,5,5 0,0,-1 0,1,0 1,2,0 0.75 1.5 1"}};
  for (int c = 0; c < 2; ++c)
    for (std::size_t i = 0; i < CaptureReadings().size(); ++i) {
      const Reading& reading = CaptureReadings()[i];
      EXPECT_EQ(reading.read(full[c]), expected[c][i]) << c << " " << reading.name;
      // Also a capture that shows nothing of a kind: its lists are written empty and loaded as
      // empty lists, as the full capture gives them.
      EXPECT_EQ(reading.read(lightCaptures[c]), reading.read(full[c])) << c << " " << reading.name;
    }
  EXPECT_TRUE(log.Reports().empty());
}

// A capture's URLs are stored behind its attribute text, which the loaded capture hands out as it
// stands: the text and the URLs, with no end mark between them.
TEST_F(QORViewCaptureRoundTrip, ALoadedCapturesAttributesAreItsTextAndItsURLs) {
  // The URLs have to be set before the generation below. They contain characters such as ; ^ and
  // !, which must come back unchanged.
  shot->SetURLs(QORListValQORUnicodeString{u"http://h/p;s=1", u"file:///a^b!c"});
  // Passing nullopt is not the same as leaving the URLs alone: the loaded text then ends in the
  // mark "#x&" with nothing after it, whereas a capture never given URLs has no mark.
  close->SetURLs(std::nullopt);
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  ASSERT_EQ(lightCaptures.size(), 2u);
  std::vector<std::string> texts;
  for (QORBaseUnknown* capture : lightCaptures) {
    char16_t* attributes = nullptr;
    EXPECT_EQ(QORQuery<QORIKOVCapture>(capture)->GetAttributes(&attributes), S_OK);
    texts.push_back(attributes ? QORUnicodeString(attributes).ConvertToUTF8() : "-");
    std::free(attributes);
  }
  // Each URL is preceded by its own "#x&" and simply runs on to the next mark or to the end of the
  // text.
  EXPECT_EQ(texts,
            (std::vector<std::string>{"shot attributes#x&http://h/p;s=1#x&file:///a^b!c", "close attributes#x&"}));
}

// The representations of the views and captures go with their own objects.
TEST_F(QORViewCaptureRoundTrip, EachLoadedObjectCarriesItsOwnRepresentation) {
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  ASSERT_EQ(lightViews.size(), 2u);
  ASSERT_EQ(lightCaptures.size(), 2u);
  std::vector<std::string> reps;
  // The order, views and then captures, has to match the order in which the expected descriptions
  // are collected below.
  for (QORBaseUnknown* object : {lightViews[0], lightViews[1], lightCaptures[0], lightCaptures[1]}) {
    auto loaded = QORQuery<QORIDAKLightObject>(object);
    ASSERT_TRUE(loaded);
    // Starts as null, so an object that supplies no representation does not leave the pointer
    // undefined.
    QORRep* rep = nullptr;
    loaded->GetRep(&rep);
    reps.push_back(QORTestDescribeRep(rep));
  }
  // The identificators the model gives its representations are its own; the rest is compared.
  const auto withoutId = [](const QORRep* rep) {
    // The ",id" part with its digits is removed from the expected side only. The loaded
    // descriptions are compared as they are, so they must not carry such a part.
    return std::regex_replace(QORTestDescribeRep(rep), std::regex(",id[0-9]+"), "");
  };
  std::vector<std::string> expected;
  for (QORFullView* view : {front.get(), section.get()}) expected.push_back(withoutId(view->GetRepresentation()));
  for (QORFullCapture* capture : {shot.get(), close.get()}) expected.push_back(withoutId(capture->GetRepresentation()));
  EXPECT_EQ(reps, expected);
}
}  // namespace

namespace {
// The loaded views and captures given to the walks again (as when a light set is written again):
// their nodes carry what the first document said.
TEST_F(QORViewCaptureRoundTrip, TheWalksWriteLoadedViewsAndCapturesAsTheyWereWritten) {
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  const QORLightRawList* daks = nullptr;
  ASSERT_EQ(light->GetDAKList(&daks), S_OK);
  ASSERT_NE(daks, nullptr);
  QORRawCollPV annotationColl, viewColl, captureColl, geometryColl;
  // References between these objects are written as positions in the collections. They are filled
  // in the order of the loaded lists so that the positions agree with those in the first document.
  for (QORBaseUnknown* item : *daks) annotationColl.Append(item);
  for (QORBaseUnknown* item : lightViews) viewColl.Append(item);
  for (QORBaseUnknown* item : lightCaptures) captureColl.Append(item);
  // One list for each representation argument of the two walks, two for the views and three for
  // the captures. Each has two null entries, one for each view or capture.
  QORRepList none2(2, nullptr), none2b(2, nullptr), none2c(2, nullptr), none2d(2, nullptr), none2e(2, nullptr);

  // The capture starts after the loading, so the check at the end concerns the second writing
  // alone.
  QORTestLogCapture log;
  QORDAKLightServices services;
  QORLightXmlElement root(u"Kovad_Annotation");
  QORLightXmlElement viewSection(u"RootViews"), captureSection(u"RootCaps");
  // The sections are attached while still empty and filled by the walks afterwards. What is added
  // through these handles later appears under the root, because a handle refers to the node and
  // does not copy it.
  root.AddChild(viewSection);
  root.AddChild(captureSection);
  EXPECT_EQ(QORDAKLightServicesTestAccess::GenerateNewXMLDAKView(services, annotationColl, viewColl, &none2, &none2b,
                                                                 viewSection, nullptr),
            S_OK);
  // The views are passed as well, since a capture names its views and its active view by their
  // position among them.
  EXPECT_EQ(QORDAKLightServicesTestAccess::GenerateNewXMLCapture(services, annotationColl, captureColl, viewColl,
                                                                 geometryColl, &none2c, &none2d, &none2e,
                                                                 captureSection, nullptr, nullptr),
            S_OK);
  QORUnicodeString written;
  ASSERT_EQ(QORDAKLightUtil().GenerateStream(root, &written), S_OK);
  QORTestXmlNode again;
  std::string error;
  // Both documents are compared in parsed form, so differences in how the text is laid out do not
  // matter.
  ASSERT_TRUE(QORTestParseXml(written.ConvertToUTF8(), &again, &error)) << error;

  // Every element and attribute the first document has for them, but the representations (none
  // are given here) and the thumbnails (a light object keeps none). The capture names are kept:
  // a light capture has no node name of its own.
  const std::function<std::string(const QORTestXmlNode&)> describe = [&](const QORTestXmlNode& node) {
    // These nodes vanish from the description of both documents, together with all they contain.
    if (node.name == u"Rep" || node.name == u"Thumbnail") return std::string();
    std::string out = QORUnicodeString(node.name).ConvertToUTF8();
    for (const auto& [name, value] : node.attributes)
      out += " " + QORUnicodeString(name).ConvertToUTF8() + "=" + QORUnicodeString(value).ConvertToUTF8();
    // A vector is read the same with or without a space after it.
    std::string value = QORUnicodeString(node.text).ConvertToUTF8();
    // One blank at the end is removed, so "0 0 1 " and "0 0 1" are equal. This is done for the two
    // vector elements only; the blank that ends a list of positions is still compared.
    if ((node.name == u"SketchOrigin" || node.name == u"SketchNormal") && !value.empty() && value.back() == ' ')
      value.pop_back();
    // The quotes and brackets are written even when there is nothing between them, so an empty
    // element remains visible in the comparison.
    out += " '" + value + "' [";
    for (const QORTestXmlNode& child : node.children) out += describe(child);
    return out + "]";
  };
  for (const char16_t* name : {u"RootViews", u"RootCaps"}) {
    const QORTestXmlNode* first = document.Child(name);
    const QORTestXmlNode* second = again.Child(name);
    ASSERT_TRUE(first && second);
    // Copies are taken so that the parsed documents stay unchanged when an attribute is removed.
    QORTestXmlNode firstItems = *first, secondItems = *second;
    // The first document has a Size on its sections, while the sections here were made by the test
    // without one. The second side keeps its attributes, so a walk that added one to its section
    // would be noticed.
    firstItems.attributes.clear();
    EXPECT_EQ(describe(secondItems), describe(firstItems)) << QORUnicodeString(name).ConvertToUTF8();
  }
  EXPECT_TRUE(log.Reports().empty());
}
}  // namespace
