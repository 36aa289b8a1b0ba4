// QORDAKLightServices, generation half: the DAKView nodes of the gathered views.
#include <iterator>
#include <memory>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKView.h"
#include "framework/QORAssert.h"
#include "math/QORMathPlane.h"
#include "objectmodeler/QORIAlias.h"
#include "xml/QORLightXmlElement.h"

namespace {
// The representation of the object at a 0-based index of a gathered list, or null.
QORRep* RepAt(const QORRepList& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return *std::next(list.begin(), index);
}

// "k " for each annotation of the view found in the annotation collection; empty when the
// annotations cannot be read.
QORUnicodeString AnnotationPositions(QORIDAKView& view, const QORRawCollPV& annotations) {
  QORIDAKList_var list;
  if (FAILED(view.GetDAKs(list.Out())) || !list) return {};
  QORRawCollint positions;
  for (int i = 0; i < list->Count(); ++i) {
    QORIDAKComponent_var item;
    if (FAILED(list->Item(i, item.Out())) || !item) continue;
    positions.Append(QORDAKLightUtil::PositionOf(annotations, QORBaseUnknown_var::CastTo(item.get()).get()));
  }
  return QORDAKLightUtil::PositionListText(positions);
}

// Origin, normal (first direction x second direction) and second direction of the view's plane;
// nothing when the plane cannot be read.
void PlaneTexts(QORIDAKView& view, QORListValQORUnicodeString& texts) {
  QORMathPlane* made = nullptr;
  const HRESULT read = view.GetPlane(&made);
  const std::unique_ptr<QORMathPlane> plane(made);
  if (FAILED(read) || !plane) return;
  const QORMathPoint& o = plane->GetOrigin();
  const QORMathVector& d1 = plane->GetFirstDirection();
  const QORMathVector& d2 = plane->GetSecondDirection();
  const double nx = d1.y * d2.z - d1.z * d2.y;
  const double ny = d1.z * d2.x - d1.x * d2.z;
  const double nz = d1.x * d2.y - d1.y * d2.x;
  texts.Append(QORDAKLightUtil::VectorText(o.x, o.y, o.z));
  texts.Append(QORDAKLightUtil::VectorText(nx, ny, nz));
  texts.Append(QORDAKLightUtil::VectorText(d2.x, d2.y, d2.z));
}
}  // namespace

HRESULT QORDAKLightServices::GenerateNewXMLDAKView(QORRawCollPV annotations, QORRawCollPV views, QORRepList* viewReps,
                                                   QORRepList* sectionReps, QORLightXmlElement& section,
                                                   unsigned int* releaseTarget) {
  if (!viewReps || !sectionReps) return E_FAIL;
  const int count = views.Size();
  // A list out of step with the views would give each view another's representation.
  if (static_cast<std::size_t>(count) != viewReps->size() || static_cast<std::size_t>(count) != sectionReps->size())
    return S_OK;

  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  // A view that is skipped keeps its position: every reference to a view is its place in the
  // collection.
  for (int p = 1; p <= count; ++p) {
    auto* item = static_cast<QORBaseUnknown*>(views[p]);
    if (!item) continue;
    const auto view = QORIDAKView_var::CastTo(item);
    if (!view) continue;

    int version = 1;
    builder.ExtractVersion(item, version);
    unsigned short type = 0;
    builder.ExtractViewType(item, type);
    const QORUnicodeString uuid = builder.UuidText(item);
    // Every view gets its four texts, an empty alias for one that has none, so that the
    // position and the identifier stay where the node reads them.
    QORUnicodeString alias;
    if (const auto named = QORIAlias_var::CastTo(item)) alias = named->GetAlias();
    QORListValQORUnicodeString values;
    values.Append(QORDAKLightUtil::IntText(type));
    values.Append(alias);
    values.Append(QORDAKLightUtil::IntText(p));
    values.Append(uuid);

    const QORUnicodeString annotationText = AnnotationPositions(*view, annotations);

    // A section view shows the plane of the first view it is compounded of.
    QORIDAKView_var planeView = view;
    QORVar<QORIDAKExtractionView> extraction;
    if (CheckExtractionView(view, extraction.Out())) {
      QORIDAKView_var first;
      if (SUCCEEDED(GetFirstViewOfExtView(extraction, first.Out())) && first) planeView = first;
    }

    unsigned char reframed = 0;
    double cornerX = 0.0, cornerY = 0.0, width = 0.0, length = 0.0;
    if (FAILED(builder.ExtractReframeArea(item, reframed, cornerX, cornerY, width, length))) {
      QOR_REPORT_BOOL();
      continue;
    }
    QORListValQORUnicodeString reframe;
    if (reframed) {
      for (double value : {cornerX, cornerY, width, length}) reframe.Append(QORDAKLightUtil::DoubleText(value));
    }

    QORListValQORUnicodeString plane;
    PlaneTexts(*planeView, plane);

    QORUnicodeString firstRep;
    if (QORRep* rep = RepAt(*viewReps, p - 1)) BufferizeRep(rep, firstRep, releaseTarget);

    QOROmxList<HyperlinkCompExtLinks> hyperlinks;
    QORUnicodeString hiddenText;
    ExtractHyperlinks(item, hyperlinks, hiddenText);
    QORUnicodeString thumbnail;
    BufferizeDAKThumbnail(item, thumbnail);
    QORListValQORUnicodeString multiClipping;
    BufferizeMultiClipping(item, views, multiClipping);

    QORUnicodeString secondRep;
    if (QORRep* rep = RepAt(*sectionReps, p - 1)) BufferizeRep(rep, secondRep, releaseTarget);

    util.CreateDAKViewNewNode(values, QORDAKLightUtil::IntText(version), annotationText, plane, firstRep, secondRep,
                              thumbnail, multiClipping, reframe, hyperlinks, hiddenText, section);
  }
  return S_OK;
}
