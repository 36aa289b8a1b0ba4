// QORDAKLightServices, generation half: the DAK nodes of the gathered annotations.
#include <utility>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKConsumable.h"
#include "framework/QORAssert.h"
#include "ttrs/QORITTRSList.h"
#include "visualization/QORRep.h"
#include "xml/QORLightXmlElement.h"

namespace {
// The positions (in the TTRS collection) of the TTRS an annotation stands on, each "%d " ; empty
// when it answers no QORIDAK or its TTRS cannot be read.
QORUnicodeString TTRSText(QORBaseUnknown* annotation, const QORRawCollPV& ttrs) {
  const QORIDAK_var dak = QORIDAK_var::CastTo(annotation);
  if (!dak) return {};
  QORITTRSList_var list;
  if (FAILED(dak->GetTTRS(list.Out())) || !list) return {};
  QORRawCollint positions;
  for (int i = 0; i < list->Count(); ++i) {
    QORVar<QORITTRS> item;
    if (FAILED(list->Item(i, item.Out())) || !item) continue;
    positions.Append(QORDAKLightUtil::PositionOf(ttrs, item.get()));
  }
  return QORDAKLightUtil::PositionListText(positions);
}

// The one value of an annotation that the consumable interface gives: -1 without it, else 1 or 0.
// False (reported) when it answers the interface but the value cannot be read: "-1" would say that
// it does not answer.
bool ConsumableValue(QORBaseUnknown* annotation, int& value) {
  value = -1;
  const QORIDAKConsumable_var consumable = QORIDAKConsumable_var::CastTo(annotation);
  if (!consumable) return true;
  unsigned char flag = 0;
  QOR_ENSURE_TRUE(SUCCEEDED(consumable->GetConsumable(&flag)), false);
  value = flag ? 1 : 0;
  return true;
}

QORUnicodeString TextOr(QORUnicodeString text, const QORUnicodeString& fallback) {
  return text.IsEmpty() ? fallback : text;
}
}  // namespace

HRESULT QORDAKLightServices::GenerateNewXMLAnnotation(QORRawCollPV annotations, QORRawCollPV ttrs,
                                                      QORRawCollPV referenceFrames, QORRawCollPV geometries,
                                                      QORRepList* reps3D, QORRepList* alternativeReps,
                                                      QORRepList* sketchReps, QORLightXmlElement& section,
                                                      unsigned int* releaseTarget) {
  if (!reps3D || !alternativeReps || !sketchReps) return E_FAIL;
  const auto count = static_cast<std::size_t>(annotations.Size());
  if (count != reps3D->size() || reps3D->size() != sketchReps->size() || count != alternativeReps->size()) return S_OK;

  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  HRESULT result = S_OK;
  auto rep3D = reps3D->begin();
  auto alternativeRep = alternativeReps->begin();
  auto sketchRep = sketchReps->begin();
  // The representation lists are indexed by position, skipped annotations included.
  for (int p = 1; p <= annotations.Size(); ++p, ++rep3D, ++alternativeRep, ++sketchRep) {
    auto* object = static_cast<QORBaseUnknown*>(annotations[p]);
    if (!object || IsObjectInFilteredLayer(object)) continue;
    const QORBaseUnknown_var handle(object);

    unsigned short type = 0;
    unsigned short subType = 0;
    unsigned short status = 0;
    double value = 0.0;
    QORUnicodeString nodeName;
    int defAnnot = 0;
    int refFrame = 0;
    QORUnicodeString attributes;
    QORUnicodeString associated;
    QORRawCollint pointing;
    QORUnicodeString uuid;
    unsigned char blanking = 0;
    int blankMode = 1;
    float colour[3] = {0.0f, 0.0f, 0.0f};
    unsigned char parallel = 0;
    unsigned char zoomable = 0;
    QORUnicodeString validation;
    builder.ExtractType(object, type);
    builder.ExtractSubType(object, subType);
    builder.ExtractStatus(object, status);
    builder.ExtractValue(object, &value);
    builder.ExtractNodeName(object, nodeName);
    builder.ExtractDefAnnot(object, &defAnnot);
    builder.ExtractRefFrame(object, referenceFrames, &refFrame);
    builder.ExtractAttributes(object, annotations, attributes);
    builder.ExtractAssociated(object, annotations, associated);
    builder.ExtractPointingDAK(object, annotations, pointing);
    builder.ExtractUUID(object, uuid);
    builder.ExtractAnnotBlankingData(object, blanking, blankMode, colour);
    builder.ExtractParallelOnScreen(object, parallel, zoomable);
    builder.GetValidationString(object, validation);
    QORDAKLightModelBuilder::AppendPointingPart(pointing, attributes);

    const QORUnicodeString missing = QORDAKLightUtil::MissingText();
    QORListValQORUnicodeString values;
    values.Append(QORDAKLightUtil::IntText(type));
    values.Append(QORDAKLightUtil::DoubleText(value));
    values.Append(TextOr(nodeName, missing));
    values.Append(QORDAKLightUtil::IntText(p));
    values.Append(QORDAKLightUtil::IntText(defAnnot));
    values.Append(QORDAKLightUtil::IntText(refFrame));
    values.Append(QORDAKLightUtil::IntText(status));
    values.Append(TextOr(uuid, missing));
    values.Append(TextOr(attributes, missing));
    values.Append(associated);
    values.Append(subType ? QORDAKLightUtil::IntText(subType) : QORUnicodeString());

    // The reads whose failure leaves the annotation out (the section goes on).
    unsigned char movable = 0;
    if (FAILED(builder.ExtractMovable(object, movable))) {
      QOR_REPORT_BOOL();
      continue;
    }
    QORUnicodeString movableDirection;
    if (movable) {
      int direction = -1;
      if (FAILED(builder.ExtractMovableDirection(object, ttrs, direction))) {
        QOR_REPORT_BOOL();
        continue;
      }
      movableDirection = QORDAKLightUtil::IntText(direction);
    }

    const QORUnicodeString ttrsText = TTRSText(object, ttrs);
    QORRawCollint members;
    builder.ExtractGroup(object, annotations, members);
    const QORUnicodeString groupText = QORDAKLightUtil::PositionListText(members);

    QORUnicodeString text3D;
    QORUnicodeString alternativeText;
    QORUnicodeString sketchText;
    if (*rep3D) BufferizeRep(*rep3D, text3D, releaseTarget);
    if (*alternativeRep) BufferizeRep(*alternativeRep, alternativeText, releaseTarget);
    if (*sketchRep) BufferizeRep(*sketchRep, sketchText, releaseTarget);
    // Their texts made, the representations made for this annotation are done with: they go now
    // rather than with the lists, so that they are not held beside the whole tree.
    EndGatheredRep(*rep3D);
    EndGatheredRep(*alternativeRep);
    EndGatheredRep(*sketchRep);

    int freeState = -1;
    if (FAILED(builder.ExtractFreeState(object, freeState))) {
      QOR_REPORT_BOOL();
      continue;
    }
    _SEQUENCE_octet thumbnail;
    QORUnicodeString thumbnailText;
    builder.ExtractShiftTolZoneThumbnail(object, thumbnail);
    if (!thumbnail.empty()) BufferizeThumbnail(&thumbnail, thumbnailText);
    QOROmxList<HyperlinkCompExtLinks> hyperlinks;
    QORUnicodeString hiddenText;
    ExtractHyperlinks(object, hyperlinks, hiddenText);
    // An annotation whose consumable flag cannot be read gets no node (its position stays taken);
    // the walk goes on and answers the failure at its end.
    int consumable = -1;
    if (!ConsumableValue(object, consumable)) {
      result = E_UNEXPECTED;
      continue;
    }
    QORRawCollint complementary;
    if (FAILED(builder.ExtractComplementaryFeatures(handle, annotations, complementary))) {
      QOR_REPORT_BOOL();
      continue;
    }
    QORUnicodeString complementaryText = QORDAKLightUtil::PositionListText(complementary);
    QORListValQORUnicodeString auxiliary;
    if (FAILED(builder.ExtractAuxiliaryFeatures(handle, annotations, geometries, auxiliary))) {
      QOR_REPORT_BOOL();
      continue;
    }
    QORUnicodeString surfaceText;
    QORRep* surface = nullptr;
    builder.ExtractSurfaceNormalRep(handle, &surface);
    if (const QORRep_ptr owned(surface); owned) BufferizeRep(owned.get(), surfaceText, releaseTarget);

    // The texts go over as they are: the buffers are most of the document.
    util.CreateDAKAnnotNewNode(std::move(values), ttrsText, groupText, std::move(text3D), movableDirection,
                               std::move(alternativeText), std::move(sketchText), validation, section, blanking,
                               blankMode, colour, parallel, zoomable, freeState, std::move(thumbnailText), hyperlinks,
                               hiddenText, consumable, complementaryText, auxiliary, surfaceText);
  }
  return result;
}
