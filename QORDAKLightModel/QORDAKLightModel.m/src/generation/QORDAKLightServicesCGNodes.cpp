// QORDAKLightServices, generation half: the DAKCG nodes of the gathered constructed geometries.
#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIKOVGeometry.h"
#include "ttrs/QORITTRSList.h"
#include "xml/QORLightXmlElement.h"

namespace {
using TTRSListGetter = HRESULT (QORIKOVGeometry::*)(QORITTRSList**);

// The positions of one of the geometry's TTRS lists in the TTRS collection; empty when the
// geometry answers no QORIKOVGeometry or the list cannot be had.
QORUnicodeString TTRSPositions(QORBaseUnknown* object, TTRSListGetter get, const QORRawCollPV& ttrs) {
  const auto geometry = QORIKOVGeometry_var::CastTo(object);
  if (!geometry) return {};
  QORITTRSList_var list;
  if (FAILED((geometry.get()->*get)(list.Out())) || !list) return {};
  return QORDAKLightUtil::FoundPositionsText(list.get(), ttrs);
}
}  // namespace

HRESULT QORDAKLightServices::GenerateNewXMLCG(QORRawCollPV geometries, QORRawCollPV ttrs, QORRepList* geometryReps,
                                              QORLightXmlElement& section, unsigned int* releaseTarget) {
  if (!geometryReps) return E_FAIL;
  // The representation list is read by position: one that does not match the collection would
  // give a geometry another one's representation.
  if (static_cast<std::size_t>(geometries.Size()) != geometryReps->size()) return S_OK;

  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  auto rep = geometryReps->begin();
  // A skipped geometry keeps its position: every reference to a geometry is its place in the
  // collection.
  for (int i = 1; i <= geometries.Size(); ++i, ++rep) {
    auto* object = static_cast<QORBaseUnknown*>(geometries[i]);
    if (!object) continue;
    const QORBaseUnknown_var handle(object);

    unsigned short type = 0;
    unsigned short status = 0;
    QORUnicodeString nodeName;
    QORUnicodeString attributes;
    QORUnicodeString uuid;
    builder.ExtractType(object, type);
    builder.ExtractNodeName(object, nodeName);
    builder.ExtractStatus(object, status);
    builder.ExtractAttributes(object, geometries, attributes);
    builder.ExtractUUID(object, uuid);
    QORListValQORUnicodeString values;
    values.Append(QORDAKLightUtil::IntText(type));
    values.Append(nodeName);
    values.Append(QORDAKLightUtil::IntText(i));
    values.Append(QORDAKLightUtil::IntText(status));
    values.Append(attributes);
    values.Append(uuid);
    values.Append(TTRSPositions(object, &QORIKOVGeometry::GetTTRSList, ttrs));
    values.Append(TTRSPositions(object, &QORIKOVGeometry::GetTRepList, ttrs));

    QOROmxList<HyperlinkCompExtLinks> hyperlinks;
    QORUnicodeString hiddenText;
    ExtractHyperlinks(object, hyperlinks, hiddenText);

    QORUnicodeString repText;
    if (*rep) BufferizeRep(*rep, repText, releaseTarget);

    util.CreateDAKCGNewNode(values, repText, hyperlinks, hiddenText, section);
  }
  return S_OK;
}
