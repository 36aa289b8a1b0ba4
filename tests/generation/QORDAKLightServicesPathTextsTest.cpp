// Body-instance paths of captures and multi-clipping values of views as number texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightServicesTestAccess.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIDAKViewServices.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightView.h"
#include "math/QORMathPlane.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

std::string Narrow(const QORUnicodeString& text) { return text.ConvertToUTF8(); }

// A light capture with body-instance paths (null entries are skipped).
class PathCapture : public virtual QORIDAKLightCapture {
 public:
  // Interfaces not listed in the QORAnswerInterfaces call fall through to QORBaseUnknown. A result
  // other than E_NOINTERFACE is returned as it is.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    const HRESULT hr = QORAnswerInterfaces<PathCapture, QORIDAKLightCapture>(this, iid, out);
    return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
  }
  // The closing null comes on top of the stored paths, so the caller receives one entry more than
  // `hidden` holds. With two stored paths it gets three entries, and the test expects two texts.
  HRESULT GetHiddenPartInstAndBody(QORRawCollPV& paths) override {
    // Plain pointers are handed out while the unique_ptrs keep ownership, so the paths can be read
    // only as long as the capture lives.
    for (auto& p : hidden) paths.Append(p.get());
    paths.Append(nullptr);
    return S_OK;
  }
  HRESULT GetVisiblePartInstAndBody(QORRawCollPV& paths) override {
    for (auto& p : visible) paths.Append(p.get());
    return S_OK;
  }
  std::vector<std::unique_ptr<QORRawCollint>> hidden;
  std::vector<std::unique_ptr<QORRawCollint>> visible;

 protected:
  ~PathCapture() override = default;
};

TEST(QORDAKLightBufferizeBodyInst, PathsAreIdsEachFollowedByASpace) {
  auto capture = QORMake<PathCapture>();
  capture->hidden.push_back(std::make_unique<QORRawCollint>(QORRawCollint{3, 7, 12}));
  // An empty path is not the same as a null entry: it keeps its place in the list and gives an
  // empty text.
  capture->hidden.push_back(std::make_unique<QORRawCollint>());
  capture->visible.push_back(std::make_unique<QORRawCollint>(QORRawCollint{-1, 0}));
  QORListValQORUnicodeString hidden, visible, components;
  ASSERT_EQ(Access::BufferizeBodyInst(capture.get(), hidden, visible, components, nullptr), S_OK);
  ASSERT_EQ(hidden.Size(), 2);
  // The text lists count from 1, so the first path is at index 1. The space after the last id is
  // part of the expected text.
  EXPECT_EQ(Narrow(hidden[1]), "3 7 12 ");
  EXPECT_EQ(Narrow(hidden[2]), "");
  ASSERT_EQ(visible.Size(), 1);
  EXPECT_EQ(Narrow(visible[1]), "-1 0 ");
  EXPECT_EQ(components.Size(), 0);
  // The lists are still filled from the first call here; this line checks the result code alone.
  EXPECT_EQ(Access::BufferizeBodyInst(nullptr, hidden, visible, components, nullptr), E_FAIL);
}

// A light view with clipping data and compounding views.
class ClipView : public virtual QORIDAKLightView {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    const HRESULT hr = QORAnswerInterfaces<ClipView, QORIDAKLightView>(this, iid, out);
    return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
  }
  HRESULT GetSketchMngt(unsigned char* m) override { return *m = sketch, S_OK; }
  HRESULT GetInverted(int* v) override { return *v = inverted, S_OK; }
  // The y value is small enough to be written with an exponent, so the expected origin text is "1
  // 1e-06 -2.5".
  HRESULT GetSketchOrigin(double* x, double* y, double* z) override { return *x = 1, *y = 0.000001, *z = -2.5, S_OK; }
  HRESULT GetSketchNormal(double* x, double* y, double* z) override { return *x = 0, *y = 0, *z = 1, S_OK; }
  // An empty profile is reported as a null pointer with S_OK, so callers must test the pointer as
  // well as the result. Otherwise the pointer refers to the view's own member and is valid while
  // the view lives.
  HRESULT GetPoints(const QORLightRawDoubleList** p) override {
    *p = points.IsEmpty() ? nullptr : &points;
    return S_OK;
  }
  HRESULT GetCompoundingViews(const QORLightRawList** list) override {
    *list = compounding.IsEmpty() ? nullptr : &compounding;
    return S_OK;
  }
  // With 0 here the flag, origin, normal and points are all expected to be left out, even if
  // points are present.
  unsigned char sketch = 1;
  int inverted = 1;
  QORLightRawDoubleList points;
  QORLightRawList compounding;

 protected:
  ~ClipView() override = default;
};

struct ClippingCase {
  const char* what;
  unsigned char sketch;
  // Three doubles make one point. The values run 0, 0.5, 1, 1.5 and so on, so 6 give two points,
  // while 4 give one point and a leftover 1.5 that must not appear.
  int pointValues;            // doubles in the profile
  // Positions count from 1, in the order in which the sub-views are attached.
  std::vector<int> compound;  // positions of the compounding views in the collection, 0 = outside
  std::vector<std::string> values;
};

class QORDAKLightBufferizeMultiClipping : public ::testing::TestWithParam<ClippingCase> {};

TEST_P(QORDAKLightBufferizeMultiClipping, WritesFlagOriginNormalPointsThenSubViews) {
  const ClippingCase& c = GetParam();
  auto view = QORMake<ClipView>();
  view->sketch = c.sketch;
  for (int i = 0; i < c.pointValues; ++i) view->points.Append(i * 0.5);
  // Holds the references to the views while the collection receives plain pointers to them. Twelve
  // views allow a position of two digits to be tested.
  std::vector<QORVar<ClipView>> others;
  QORRawCollPV collection;
  for (int i = 0; i < 12; ++i) {
    others.push_back(QORMake<ClipView>());
    // The collection accepts unrelated pointer types, and a virtual base may lie at another
    // address than the object. Casting to QORBaseUnknown here and for the sub-views below gives
    // the same view the same address in both lists.
    collection.Append(static_cast<QORBaseUnknown*>(others.back().get()));
  }
  auto outside = QORMake<ClipView>();
  // Position 12 picks others[11], while 0 picks the view that was never put in the collection.
  for (int position : c.compound)
    view->compounding.Append(position
                                 ? static_cast<QORBaseUnknown*>(others[static_cast<std::size_t>(position - 1)].get())
                                 : static_cast<QORBaseUnknown*>(outside.get()));
  QORListValQORUnicodeString values;
  ASSERT_EQ(Access::BufferizeMultiClipping(view.get(), collection, values), S_OK) << c.what;
  std::vector<std::string> got;
  // Converted to plain strings so that one comparison covers the number of texts, their order and
  // their content.
  for (const auto& v : values) got.push_back(Narrow(v));
  EXPECT_EQ(got, c.values) << c.what;
}

// The empty closing text is expected when there is a sketch but no sub-view. With neither, as in
// the last case, the list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORDAKLightBufferizeMultiClipping,
    ::testing::Values(
        // The sub-view text ends the list even when empty, so no point is ever taken for it.
        ClippingCase{"profile of two points", 1, 6, {}, {"1", "1 1e-06 -2.5", "0 0 1", "0 0.5 1 ", "1.5 2 2.5 ", ""}},
        ClippingCase{"incomplete last point left out", 1, 4, {}, {"1", "1 1e-06 -2.5", "0 0 1", "0 0.5 1 ", ""}},
        ClippingCase{"no sketch, still the sub-views", 0, 6, {2, 12}, {"2 12 "}},
        ClippingCase{"a sub-view not gathered is 0", 1, 0, {3, 0}, {"1", "1 1e-06 -2.5", "0 0 1", "3 0 "}},
        ClippingCase{"nothing at all", 0, 0, {}, {}}),
    [](const ::testing::TestParamInfo<ClippingCase>& param) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique. "no sketch, still the sub-views" becomes "no_sketch__still_the_sub_views", so
      // descriptions must still differ after the replacement.
      std::string name;
      // The cast matters because std::isalnum is undefined for negative char values.
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// A full view served as an extraction view, and the view services (component 45) that give its
// clipping.
class FullView : public virtual QORIDAKView, public virtual QORIDAKExtractionView {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    const HRESULT hr = QORAnswerInterfaces<FullView, QORIDAKView, QORIDAKExtractionView>(this, iid, out);
    return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
  }
  // Creates the list when the caller passes an empty pointer; otherwise the views are added to the
  // list given.
  HRESULT GetCompoundingViews(QORIDAKViewList** list) override {
    if (!list) return E_FAIL;
    if (!*list && FAILED(QORCreateQORIDAKViewList(list))) return E_FAIL;
    // Count() is read again for each view, so every one goes to the end and the order is kept.
    for (auto& view : compounding) (*list)->Add(view.get(), (*list)->Count());
    return S_OK;
  }
  std::vector<QORVar<QORIDAKView>> compounding;

 protected:
  ~FullView() override = default;
};

class ViewServices : public virtual QORIDAKViewServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    const HRESULT hr = QORAnswerInterfaces<ViewServices, QORIDAKViewServices>(this, iid, out);
    return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
  }
  // The plane has its origin at 5 6 7 and the x and y axes as directions, so its normal is their
  // cross product, 0 0 1. The test expects both as texts.
  HRESULT GetClippingProfile(QORIDAKExtractionView* view, CATBoolean* inverted, QORRawCollPV* points,
                             QORMathPlane* plane) override {
    // Checked before any output is written, so a failed call leaves the caller's flag, points and
    // plane untouched.
    if (!view || fail) return E_FAIL;
    *inverted = 0;
    // Each point is a heap array of three doubles that passes to the caller through the
    // collection; nothing in this class keeps or frees it.
    points->Append(new double[3]{1, 2, 3});
    points->Append(new double[3]{0.000001, 0, -4});
    *plane = QORMathPlane({5, 6, 7}, {1, 0, 0}, {0, 1, 0});
    return S_OK;
  }
  // Static because the registered factory creates the object, so a test has no instance to set it
  // on. The value outlasts a test, which is why SetUp resets it.
  static inline bool fail = false;

 protected:
  ~ViewServices() override = default;
};

class QORDAKLightBufferizeMultiClippingFullView : public ::testing::Test {
 protected:
  void SetUp() override {
    ViewServices::fail = false;
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent,
                                 [] { return QORVar<QORIDAKViewServices>(QORMake<ViewServices>()); });
  }
  void TearDown() override {
    QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent, nullptr);
  }
};

TEST_F(QORDAKLightBufferizeMultiClippingFullView, GivesFlagPlanePointsAndSubViews) {
  auto view = QORMake<FullView>();
  auto gathered = QORMake<FullView>();
  auto outside = QORMake<FullView>();
  view->compounding = {QORVar<QORIDAKView>(gathered.get()), QORVar<QORIDAKView>(outside.get())};
  QORRawCollPV collection;
  // The view itself takes position 1, which puts `gathered` at 2 and leaves `outside` without a
  // position, hence "2 0 ". The cast goes through QORIDAKView, the interface under which the
  // sub-views are held.
  collection.Append(static_cast<QORBaseUnknown*>(static_cast<QORIDAKView*>(view.get())));
  collection.Append(static_cast<QORBaseUnknown*>(static_cast<QORIDAKView*>(gathered.get())));
  QORListValQORUnicodeString values;
  ASSERT_EQ(Access::BufferizeMultiClipping(static_cast<QORIDAKView*>(view.get()), collection, values), S_OK);
  std::vector<std::string> got;
  for (const auto& v : values) got.push_back(Narrow(v));
  // Unlike for a light view, the origin and normal texts end with a space here.
  EXPECT_EQ(got, (std::vector<std::string>{"0", "5 6 7 ", "0 0 1 ", "1 2 3 ", "1e-06 0 -4 ", "2 0 "}));

  // A clipping that cannot be read leaves only the sub-views.
  ViewServices::fail = true;
  // A new list, so that the size of 1 counts the texts of this call alone.
  QORListValQORUnicodeString subViewsOnly;
  ASSERT_EQ(Access::BufferizeMultiClipping(static_cast<QORIDAKView*>(view.get()), collection, subViewsOnly), S_OK);
  ASSERT_EQ(subViewsOnly.Size(), 1);
  EXPECT_EQ(Narrow(subViewsOnly[1]), "2 0 ");
}

TEST_F(QORDAKLightBufferizeMultiClippingFullView, NeedsTheViewServicesAndAnExtractionView) {
  auto view = QORMake<FullView>();
  QORRawCollPV views;
  QORListValQORUnicodeString values;
  // Undoes the registration made by SetUp, so a valid view now fails for lack of the services.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent, nullptr);
  EXPECT_EQ(Access::BufferizeMultiClipping(static_cast<QORIDAKView*>(view.get()), views, values), E_FAIL);
  EXPECT_EQ(Access::BufferizeMultiClipping(nullptr, views, values), E_FAIL);
  // Registers the services again, so that the next failure comes from the object passed and not
  // from the missing component.
  SetUp();
  auto notAView = QORMake<PathCapture>();
  EXPECT_EQ(Access::BufferizeMultiClipping(notAView.get(), views, values), E_FAIL);
  // None of the three failed calls may leave a text behind.
  EXPECT_EQ(values.Size(), 0);
}
}  // namespace
