// QORDAKLightServices, generation half: the RefFrame nodes of the gathered reference frames.
#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "framework/QORAssert.h"
#include "ttrs/QORITTRSList.h"
#include "xml/QORLightXmlElement.h"

namespace {
// The positions of the frame's datums in the annotation collection; empty when it answers no
// QORIDAKReferenceFrame or its datums cannot be read.
QORUnicodeString DatumsText(QORBaseUnknown* frame, const QORRawCollPV& annotations) {
  const auto referenceFrame = QORIDAKReferenceFrame_var::CastTo(frame);
  if (!referenceFrame) return {};
  QORIDAKList_var datums;
  if (FAILED(referenceFrame->GetDatums(datums.Out())) || !datums) return {};
  return QORDAKLightUtil::FoundPositionsText(datums.get(), annotations);
}

// The positions of the frame's TTRS in the TTRS collection; empty when it answers no QORIDAK or
// its TTRS cannot be read.
QORUnicodeString TTRSText(QORBaseUnknown* frame, const QORRawCollPV& ttrs) {
  const auto dak = QORIDAK_var::CastTo(frame);
  if (!dak) return {};
  QORITTRSList_var list;
  if (FAILED(dak->GetTTRS(list.Out())) || !list) return {};
  return QORDAKLightUtil::FoundPositionsText(list.get(), ttrs);
}

// The basic-dimension positions separated by single spaces, with none at the end (unlike the
// "k " lists of the datums and TTRS).
QORUnicodeString SpacedPositions(const QORRawCollint& positions) {
  QORUnicodeString text;
  for (int position : positions) {
    if (!text.IsEmpty()) text += u' ';
    text += QORDAKLightUtil::IntText(position);
  }
  return text;
}
}  // namespace

HRESULT QORDAKLightServices::GenerateNewXMLRefFrame(QORRawCollPV referenceFrames, QORRawCollPV annotations,
                                                    QORRawCollPV ttrs, QORLightXmlElement& section) {
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  // A frame that is skipped keeps its position: every reference to a frame is its place in the
  // collection.
  for (int k = 1; k <= referenceFrames.Size(); ++k) {
    auto* frame = static_cast<QORBaseUnknown*>(referenceFrames[k]);
    if (!frame) continue;
    const QORBaseUnknown_var handle(frame);

    QORUnicodeString nodeName;
    QORUnicodeString attributes;
    unsigned short status = 0;
    builder.ExtractNodeName(frame, nodeName);
    builder.ExtractAttributes(frame, referenceFrames, attributes);
    const QORUnicodeString uuid = builder.UuidText(frame);
    builder.ExtractStatus(frame, status);
    QORListValQORUnicodeString values;
    values.Append(nodeName);
    values.Append(QORDAKLightUtil::IntText(k));
    values.Append(attributes);
    values.Append(uuid);
    values.Append(QORDAKLightUtil::IntText(status));

    const QORUnicodeString datumsText = DatumsText(frame, annotations);
    const QORUnicodeString ttrsText = TTRSText(frame, ttrs);

    QORUnicodeString axisSystemText;
    builder.ExtractAxisSystem(handle, ttrs, axisSystemText);
    QORRawCollint basicDimensions;
    if (FAILED(builder.ExtractBasicDimFromDAK(handle, annotations, basicDimensions))) {
      QOR_REPORT_BOOL();
      continue;
    }
    QORUnicodeString basicDimensionsText = SpacedPositions(basicDimensions);

    QOROmxList<HyperlinkCompExtLinks> hyperlinks;
    QORUnicodeString hiddenText;
    ExtractHyperlinks(frame, hyperlinks, hiddenText);

    util.CreateDAKRefFrameNewNode(values, datumsText, ttrsText, axisSystemText, basicDimensionsText, hyperlinks,
                                  hiddenText, section);
  }
  return S_OK;
}
