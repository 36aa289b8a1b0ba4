// QORDAKLightServices, generation half: the multi-clipping values of a view.
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "QORIDAKLightView.h"

namespace {
// A clipping number: the shortest text that reads back to the value, no rounding to 0.
QORUnicodeString Number(double value) { return QORUnicodeString(std::string_view(QORFormatDouble(value))); }

// Three numbers separated by single spaces, none after the last.
QORUnicodeString Triple(double x, double y, double z) {
  return Number(x) + QORUnicodeString(u" ") + Number(y) + QORUnicodeString(u" ") + Number(z);
}
}  // namespace

HRESULT QORDAKLightServices::BufferizeMultiClipping(QORBaseUnknown* view, QORRawCollPV& views,
                                                    QORListValQORUnicodeString& values) {
  if (!view) return E_FAIL;
  const auto light = QORIDAKLightView_var::CastTo(view);
  // A full view's clipping comes through the annotation framework's extraction-view services,
  // which this module does not reach yet.
  if (!light) return E_FAIL;

  unsigned char sketch = 0;
  if (SUCCEEDED(light->GetSketchMngt(&sketch)) && sketch != 0) {
    int inverted = 0;
    light->GetInverted(&inverted);
    values.Append(QORUnicodeString::FromNum(inverted));
    double x = 0, y = 0, z = 0;
    light->GetSketchOrigin(&x, &y, &z);
    values.Append(Triple(x, y, z));
    x = y = z = 0;
    light->GetSketchNormal(&x, &y, &z);
    values.Append(Triple(x, y, z));
    const QORLightRawDoubleList* points = nullptr;
    if (SUCCEEDED(light->GetPoints(&points)) && points) {
      // Three doubles a point; an incomplete last point is not written.
      for (int i = 0; i + 2 < points->Count(); i += 3) {
        QORUnicodeString point;
        for (int k = 0; k < 3; ++k) {
          point += Number(points->Item(i + k));
          point += u' ';
        }
        values.Append(point);
      }
    }
  }

  // The compounding views, read from the kernel so that the text does not depend on whether the
  // view is served as an extraction view: each position "%d ", 0 for a view not gathered.
  const QORLightRawList* compounding = nullptr;
  if (SUCCEEDED(light->GetCompoundingViews(&compounding)) && compounding && !compounding->IsEmpty()) {
    QORRawCollint positions;
    for (QORBaseUnknown* item : *compounding) positions.Append(QORDAKLightUtil::PositionOf(views, item));
    values.Append(QORDAKLightUtil::PositionListText(positions, true));
  }
  return S_OK;
}
