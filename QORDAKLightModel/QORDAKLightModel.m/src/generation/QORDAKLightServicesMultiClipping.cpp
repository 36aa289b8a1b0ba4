// QORDAKLightServices, generation half: the multi-clipping values of a view.
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIDAKViewServices.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORIDAKLightView.h"
#include "math/QORMathPlane.h"

namespace {

// A clipping number: the shortest text that reads back to the value, no rounding to 0.
QORUnicodeString Number(double value) { return QORUnicodeString(std::string_view(QORFormatDouble(value))); }

// Three numbers, each followed by one space.
QORUnicodeString SpacedTriple(double x, double y, double z) {
  QORUnicodeString text;
  for (double v : {x, y, z}) {
    text += Number(v);
    text += u' ';
  }
  return text;
}

// Three numbers separated by single spaces, none after the last.
QORUnicodeString Triple(double x, double y, double z) {
  return Number(x) + QORUnicodeString(u" ") + Number(y) + QORUnicodeString(u" ") + Number(z);
}

// The profile points a view service hands out: arrays of three doubles the caller frees.
struct OwnedPoints {
  QORRawCollPV points;
  ~OwnedPoints() {
    for (void* p : points) delete[] static_cast<double*>(p);
  }
};

// The light view's own clipping: flag, origin, normal, one text per point. True when written.
bool LightClipping(QORIDAKLightView& light, QORListValQORUnicodeString& values) {
  unsigned char sketch = 0;
  if (FAILED(light.GetSketchMngt(&sketch)) || sketch == 0) return false;
  int inverted = 0;
  light.GetInverted(&inverted);
  values.Append(QORUnicodeString::FromNum(inverted));
  double x = 0, y = 0, z = 0;
  light.GetSketchOrigin(&x, &y, &z);
  values.Append(Triple(x, y, z));
  x = y = z = 0;
  light.GetSketchNormal(&x, &y, &z);
  values.Append(Triple(x, y, z));
  const QORLightRawDoubleList* points = nullptr;
  if (SUCCEEDED(light.GetPoints(&points)) && points)
    // Three doubles a point; an incomplete last point is not written.
    for (int i = 0; i + 2 < points->Count(); i += 3)
      values.Append(SpacedTriple(points->Item(i), points->Item(i + 1), points->Item(i + 2)));
  return true;
}

// A full view's clipping through the view services. True when written.
bool FullClipping(QORIDAKViewServices& services, QORIDAKExtractionView& view, QORListValQORUnicodeString& values) {
  CATBoolean inverted = 0;
  OwnedPoints owned;
  QORMathPlane plane;
  if (FAILED(services.GetClippingProfile(&view, &inverted, &owned.points, &plane))) return false;
  values.Append(QORUnicodeString(inverted ? u"1" : u"0"));
  const QORMathPoint& o = plane.GetOrigin();
  const QORMathVector n = plane.GetNormal();
  values.Append(SpacedTriple(o.x, o.y, o.z));
  values.Append(SpacedTriple(n.x, n.y, n.z));
  for (void* p : owned.points) {
    if (!p) continue;
    const auto* point = static_cast<const double*>(p);
    values.Append(SpacedTriple(point[0], point[1], point[2]));
  }
  return true;
}
}  // namespace

HRESULT QORDAKLightServices::BufferizeMultiClipping(QORBaseUnknown* view, QORRawCollPV& views,
                                                    QORListValQORUnicodeString& values) {
  if (!view) return E_FAIL;
  bool clipped = false;
  QORRawCollint positions;
  bool compounded = false;

  if (const auto light = QORIDAKLightView_var::CastTo(view)) {
    clipped = LightClipping(*light, values);
    // The compounding views are read from the kernel, so that the text does not depend on whether
    // the view is served as an extraction view.
    const QORLightRawList* compounding = nullptr;
    if (SUCCEEDED(light->GetCompoundingViews(&compounding)) && compounding) {
      for (QORBaseUnknown* item : *compounding) positions.Append(QORDAKLightUtil::PositionOf(views, item));
      compounded = !compounding->IsEmpty();
    }
  } else {
    const auto extraction = QORIDAKExtractionView_var::CastTo(view);
    QORIDAKViewServices_var services;
    QORDAKInstantiateComponent(QORDAKViewServicesComponent, IID_QORIDAKViewServices, services.OutVoid());
    if (!extraction || !services) return E_FAIL;
    clipped = FullClipping(*services, *extraction, values);
    QORIDAKViewList_var list;
    if (SUCCEEDED(extraction->GetCompoundingViews(list.Out())) && list) {
      for (int i = 0; i < list->Count(); ++i) {
        QORIDAKView_var item;
        if (SUCCEEDED(list->Item(i, item.Out())))
          positions.Append(QORDAKLightUtil::PositionOf(views, item));
        else
          positions.Append(0);
      }
      compounded = list->Count() > 0;
    }
  }

  // The sub-view text is always the last one: written whenever clipping values were (empty when
  // there are no compounding views), so a reader taking the last text never takes a point for it.
  if (clipped || compounded) values.Append(QORDAKLightUtil::PositionListText(positions, true));
  return S_OK;
}
