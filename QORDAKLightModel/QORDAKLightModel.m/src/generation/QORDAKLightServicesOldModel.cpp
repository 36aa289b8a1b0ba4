// QORDAKLightServices, generation half: the old light-model XML ("TolerancingData"), written
// straight into the lightweight document, with its AnnotationSet and DAK elements.
//
// The document carries the same objects as the current format, each datum a value node, and no
// representations: those gathered with it are handed to the caller, who stores them beside it.
// What the gathering changed in the model for those representations (attributes of the model's
// representations drawn in a bag, sketches in a view's bag) stays until the services object goes
// or its next generation ends, so that the caller stores them as they were gathered.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "QORAtScopeEnd.h"
#include "QORDAKGatheringJournal.h"
#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIKOVSet.h"
#include "framework/QORAssert.h"
#include "framework/QORMallocPtr.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORISpecObject.h"
#include "ttrs/QORITTRSList.h"
#include "ttrs/QORITTRSVersionningServices.h"
#include "visualization/QORQVRContainer.h"
#include "visualization/QORRep.h"
#include "xml/QORLightXmlElement.h"
#include "xml/QORLightXmlParser.h"

namespace {
constexpr const char* kModelContainer = "QORDAKModelCont";

// The set's standard name; the empty text when it cannot be read, so that the values after it
// keep their places.
QORUnicodeString StandardName(QORIKOVSet* set) {
  char16_t* raw = nullptr;
  const HRESULT read = set->GetStandardName(&raw);
  const QORMallocPtr<char16_t> owned(raw);
  return SUCCEEDED(read) && owned ? QORUnicodeString(owned.get()) : QORUnicodeString();
}

QORUnicodeString TextOrMissing(const QORUnicodeString& text) {
  return text.IsEmpty() ? QORDAKLightUtil::MissingText() : text;
}

// The TTRS positions of an annotation, " k;" form; the empty text when it gives no TTRS list.
QORUnicodeString TTRSText(QORBaseUnknown* annotation, const QORRawCollPV& ttrs) {
  const QORIDAK_var dak = QORIDAK_var::CastTo(annotation);
  QORITTRSList_var list;
  if (!dak || FAILED(dak->GetTTRS(list.Out())) || !list) return {};
  QORRawCollint positions;
  for (int i = 0; i < list->Count(); ++i) {
    QORVar<QORITTRS> item;
    if (SUCCEEDED(list->Item(i, item.Out())) && item)
      positions.Append(QORDAKLightUtil::PositionOf(ttrs, QORBaseUnknown_var::CastTo(item.get()).get()));
  }
  return QORDAKLightUtil::SemicolonListText(positions);
}
}  // namespace

HRESULT QORDAKLightServices::GenerateXMLAnnotationSet(QORIDAKList* sets, QORLightXmlElement& parent,
                                                      QORIKOVSet** first) {
  if (!sets || !first) return E_FAIL;
  *first = nullptr;
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  QORIKOVSet_var firstSet;
  for (int i = 0; i < sets->Count(); ++i) {
    QORIDAKComponent_var item;
    if (FAILED(sets->Item(i, item.Out())) || !item) continue;
    const QORIKOVSet_var set = QORIKOVSet_var::CastTo(item.get());
    if (!set) continue;
    if (!firstSet) firstSet = set;
    const QORIAlias_var alias = QORIAlias_var::CastTo(set.get());
    if (!alias) continue;
    QORListValQORUnicodeString values;
    values.Append(alias->GetAlias());
    values.Append(StandardName(set));
    values.Append(QORDAKLightModelBuilder::SetKindText(set.get()));
    values.Append(QORDAKLightModelBuilder::SetStatusFlagText(set.get()));
    values.Append(builder.UuidText(set.get()));
    util.CreateDAKSetNode(values, parent);
  }
  *first = firstSet.Detach();
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateXMLAnnotation(QORRawCollPV annotations, QORRawCollPV ttrs,
                                                   QORRawCollPV referenceFrames, QORLightXmlElement& section) {
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  for (int k = 1; k <= annotations.Size(); ++k) {
    auto* object = static_cast<QORBaseUnknown*>(annotations[k]);
    if (!object) continue;
    unsigned short type = 0;
    double value = 0.0;
    QORUnicodeString nodeName;
    int defAnnot = 0;
    int refFrame = 0;
    unsigned short status = 0;
    QORUnicodeString attributes;
    builder.ExtractType(object, type);
    builder.ExtractValue(object, &value);
    builder.ExtractNodeName(object, nodeName);
    builder.ExtractDefAnnot(object, &defAnnot);
    builder.ExtractRefFrame(object, referenceFrames, &refFrame);
    builder.ExtractStatus(object, status);
    builder.ExtractAttributes(object, annotations, attributes);

    QORUnicodeString attributeText = TextOrMissing(attributes);
    QORRawCollint pointing;
    if (SUCCEEDED(builder.ExtractPointingDAK(object, annotations, pointing)))
      QORDAKLightModelBuilder::AppendPointingPart(pointing, attributeText);
    QORRawCollint group;
    builder.ExtractGroup(object, annotations, group);

    QORListValQORUnicodeString values;
    values.Append(QORDAKLightUtil::IntText(type));
    values.Append(QORDAKLightUtil::DoubleText(value));
    values.Append(TextOrMissing(nodeName));
    values.Append(QORDAKLightUtil::IntText(k));
    values.Append(QORDAKLightUtil::IntText(defAnnot));
    values.Append(QORDAKLightUtil::IntText(refFrame));
    values.Append(QORDAKLightUtil::IntText(status));
    values.Append(builder.UuidText(object));
    values.Append(attributeText);
    util.CreateDAKAnnotNode(values, TTRSText(object, ttrs), QORDAKLightUtil::SemicolonListText(group), section);
  }
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateKOVLightModel(QORIDAKList* sets, QORQVRContainer* container,
                                                   QORBaseUnknown* object, QORRepList** reps1, QORRepList** reps2,
                                                   QORRepList** reps3, QORRepList** reps4, QORRepList** reps5,
                                                   QORRepList** reps6, QORRepList** reps7, QORRepList** reps8) try {
  QORRepList** handed[] = {reps1, reps2, reps3, reps4, reps5, reps6, reps7, reps8};
  bool given = sets && container && object;
  for (QORRepList** list : handed) given = given && list;
  // The first five lists are the caller's own; the last three are made for it when missing.
  for (QORRepList** list : {reps1, reps2, reps3, reps4, reps5}) given = given && *list;
  QOR_ENSURE_POINTER(given, E_FAIL);
  // The walks go on past what fails in them; memory that ran out on the way would leave a document
  // that lacks what it was given, which is then not written.
  const QORMemoryFailureWatch watch;
  QORIDAKList_var saved;
  if (FAILED(GetSaveQVRSetList(sets, saved.Out())) || !saved) return E_FAIL;
  for (QORRepList** list : {reps6, reps7, reps8})
    if (!*list) *list = std::make_unique<QORRepList>().release();

  QORDAKLightUtil util;
  QORLightXmlElement root(u"TolerancingData");
  {
    QORITTRSVersionningServices_var versioning;
    int version = 0;
    QORUnicodeString versionText;
    if (SUCCEEDED(CreateQORITTRSVersionningServices(versioning.Out())) && versioning &&
        SUCCEEDED(versioning->GetCurrentLightModelVersion(version))) {
      versionText = QORDAKLightUtil::IntText(version);
      container->SetVersion(static_cast<std::uint32_t>(version));
    }
    util.AddXmlNodeAttribute(root, u"version", versionText);
  }

  // The redrawn forms are the generation's own; the other lists go to the caller.
  QORRepList redrawn;
  QORRepList captureRedrawn;
  Gathered gathered;
  gathered.reps[kAnnotationReps] = *reps1;
  gathered.reps[kAnnotationRedrawnReps] = &redrawn;
  gathered.reps[kViewReps] = *reps2;
  gathered.reps[kViewSectionReps] = *reps3;
  gathered.reps[kMadeSectionReps] = *reps4;
  gathered.reps[kAnnotation2DReps] = *reps5;
  gathered.reps[kCaptureSectionReps] = *reps6;
  gathered.reps[kCaptureRedrawnReps] = &captureRedrawn;
  gathered.reps[kGeometryReps] = *reps7;
  gathered.reps[kCaptureReps] = *reps8;
  // The caller's representations are the caller's once gathered: the journal forgets that it made
  // them, so that an object later made at the same address is never taken for one of them.
  const auto forgetHandedReps = [&]() noexcept {
    if (m_journal)
      for (QORRepList** list : handed)
        if (*list)
          for (QORRep* rep : **list) m_journal->made.erase(rep);
  };
  // Whatever way the call leaves, memory running out included, the redrawn forms are ended and
  // what was gathered is released.
  const QORAtScopeEnd cleanUp{[&]() noexcept {
    EndGatheredList(redrawn);
    EndGatheredList(captureRedrawn);
    forgetHandedReps();
    if (m_journal) m_journal->EndUnhandedMade();
    for (QORRawCollPV* collection : gathered.Collections()) ReleaseList(*collection);
  }};
  const HRESULT grabbed = GrabListOfHBQReps(saved, gathered);
  EndGatheredList(redrawn);
  EndGatheredList(captureRedrawn);
  forgetHandedReps();

  HRESULT result = E_FAIL;
  if (SUCCEEDED(grabbed)) {
    QORIKOVSet* first = nullptr;
    GenerateXMLAnnotationSet(saved, root, &first);
    const QORIKOVSet_var firstSet = QORIKOVSet_var::Adopt(first);

    QORLightXmlElement annotationRoot, viewRoot, ttrsRoot, frameRoot, captureRoot, geometryRoot;
    util.CreateXMLNode(root, u"Annotations", annotationRoot);
    util.CreateXMLNode(root, u"ViewRoot", viewRoot);
    util.CreateXMLNode(root, u"TTRSRoot", ttrsRoot);
    util.CreateXMLNode(root, u"ReferenceFrame", frameRoot);
    util.CreateXMLNode(root, u"CaptureRoot", captureRoot);
    util.CreateXMLNode(root, u"QVRoot", geometryRoot);

    GenerateXMLDAKView(gathered.annotations, gathered.views, viewRoot);
    if (firstSet) GenerateXMLTTRS(gathered.ttrs, firstSet, ttrsRoot);
    GenerateXMLCapture(gathered.annotations, gathered.captures, gathered.views, gathered.geometries, captureRoot);
    GenerateXMLCG(gathered.geometries, gathered.ttrs, geometryRoot);
    GenerateXMLAnnotation(gathered.annotations, gathered.ttrs, gathered.referenceFrames, annotationRoot);
    GenerateXMLRefFrame(gathered.referenceFrames, gathered.annotations, gathered.ttrs, frameRoot);

    if (QORQVRContainer* child = container->GetChildContainer(kModelContainer)) {
      QORLightXmlOutputStreamBuffer output;
      char* raw = nullptr;
      int length = 0;
      const bool made = SUCCEEDED(QORLightXmlParser::GetXml(root, output)) && output.GetBuffer(&raw, &length) == 1;
      const QORMallocPtr<char> buffer(raw);
      QORStreamer* streamer = child->GetStreamer();
      if (made && buffer && length > 0 && streamer && !watch.Seen()) {
        // The container holds one light model: an earlier one is replaced, not followed.
        streamer->Clear();
        if (SUCCEEDED(streamer->WriteString(buffer.get(), static_cast<std::size_t>(length)))) result = S_OK;
      }
      // A document that could not be written is a failure, not an empty success.
      if (FAILED(result)) QOR_REPORT_BOOL();
    }
  }

  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
