// The attribute string of a full object: its value part, by the kind of the object, then its URL
// part. The reader takes every token by its position, so each positional slot is always written
// (with its preset value when the object does not answer it or its read fails).
#include "QORDAKLightModelBuilder.h"

#include <cstdlib>
#include <memory>

#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKDimensionPattern.h"
#include "annotations/QORIDAKDimensionStandard.h"
#include "annotations/QORIDAKEnvelopCondition.h"
#include "annotations/QORIDAKFlagNote.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKIndependency.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKNoa.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKText.h"
#include "annotations/QORIDAKToleranceUnitBasisValue.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVDatumSimple.h"
#include "annotations/QORILOQURLLink.h"
#include "framework/QORMallocPtr.h"

namespace {

const QORUnicodeString kCaret(u"^");
const QORUnicodeString kSemicolon(u";");
const QORUnicodeString kURLSeparator(u"#x&");
const QORUnicodeString kEndMark(u"#x&$)");
const QORUnicodeString kUndefinedStandard(u"Standard Undefined");

QORUnicodeString Num(int value) { return QORUnicodeString::FromNum(value); }
QORUnicodeString Num(double value) { return QORUnicodeString::FromNum(value); }

// A wide text read through a getter of the form (char16_t**): the text when the read succeeded
// and gave one.
template <class Read>
QORMallocPtr<char16_t> ReadText(Read read) {
  char16_t* text = nullptr;
  if (FAILED(read(&text))) {
    std::free(text);
    return nullptr;
  }
  return QORMallocPtr<char16_t>(text);
}

// The 1-based position of an object in the gathered collection, 0 when it is not there.
int PositionOf(QORBaseUnknown* object, const QORRawCollPV& collection) {
  if (!object) return 0;
  auto base = QORQuery<QORBaseUnknown>(object);
  return base ? collection.Locate(static_cast<void*>(base.get())) : 0;
}

// A flag of an optional modifier interface: its value as read, 0 when not answered or not read.
template <class I, class T>
int Flag(QORBaseUnknown* object, HRESULT (I::*read)(T*)) {
  T value{};
  if (auto itf = QORQuery<I>(object))
    if (SUCCEEDED((itf.get()->*read)(&value))) return static_cast<int>(value);
  return 0;
}

// The slots that are single pieces come from the builder's piece members, which write each slot
// also when the object does not answer it.
void WriteTolerance(QORDAKLightModelBuilder& pieces, QORBaseUnknown* object, QORIDAKToleranceZone* zone,
                    QORUnicodeString& text) {
  pieces.ExtractThreadGeomSpec(object, text);
  pieces.ExtractReciprocity(object, text);
  pieces.ExtractStatisticalTolerancing(object, text);
  pieces.ExtractAnyCrossSection(object, text);
  pieces.ExtractIndividualControl(object, text);
  int zoneType = 0;
  if (FAILED(zone->GetZoneType(&zoneType))) zoneType = 0;
  text += kCaret + Num(zoneType);

  pieces.ExtractMaterialCondition(object, text);
  pieces.ExtractCompositeTolerance(object, text);
  pieces.ExtractProjectedToleranceZone(object, text);
  pieces.ExtractShiftedProfileTolerance(object, text);

  // The free-state slot ends the zone section, so it is always written: the value read (preset
  // 1), or -1, the reader's "none", for an object without free state.
  int freeState = -1;
  if (auto state = QORQuery<QORIDAKFreeState>(object)) {
    freeState = 1;
    if (FAILED(state->GetFreeState(&freeState))) freeState = 1;
  }
  text += kSemicolon + Num(freeState);

  if (auto basis = QORQuery<QORIDAKToleranceUnitBasisValue>(object)) {
    double value1 = 0.0;
    double value2 = 0.0;
    if (FAILED(basis->GetUnitBasisValues(&value1, &value2))) value1 = value2 = 0.0;
    text += QORUnicodeString(u"!") + Num(value1) + kSemicolon + Num(value2);
  }
}

void WriteDimension(QORDAKLightModelBuilder& pieces, QORBaseUnknown* object, QORIDAKDimensionLimits* limits,
                    QORUnicodeString& text) {
  text = Num(Flag(object, &QORIDAKIndependency::GetIndependency));
  pieces.ExtractStatisticalTolerancing(object, text);
  pieces.ExtractControledRadius(object, text);
  text += kCaret + Num(Flag(object, &QORIDAKEnvelopCondition::GetEnvelopCondition));

  double limit1 = 0.0;
  double limit2 = 0.0;
  if (FAILED(limits->GetLimits(&limit1, &limit2))) limit1 = limit2 = 0.0;
  double value = 0.0;
  if (FAILED(limits->GetDimensionValue(&value))) value = 0.0;
  text += kCaret + Num(limit1) + kSemicolon + Num(limit2) + kSemicolon + Num(value);

  const QORMallocPtr<char16_t> dimensionText = ReadText([&](char16_t** t) { return limits->GetDimensionText(t); });
  QORUnicodeString standard;
  if (QORUnicodeString name; SUCCEEDED(limits->GetStandardName(&name)) && !name.IsEmpty() && name != kUndefinedStandard)
    if (auto dimensionStandard = QORQuery<QORIDAKDimensionStandard>(object))
      if (QORUnicodeString standardValue; SUCCEEDED(dimensionStandard->GetStandardValue(&standardValue)))
        standard = QORUnicodeString(u"#") + name + QORUnicodeString(u"#") + standardValue;
  auto pattern = QORQuery<QORIDAKDimensionPattern>(object);
  int count = 0;
  if (pattern && FAILED(pattern->GetPatternCount(&count))) count = 0;

  // "V;text#standard#value!count", each piece only when there is one.
  if (dimensionText) text += kSemicolon + QORUnicodeString(dimensionText.get());
  text += standard;
  if (pattern) text += QORUnicodeString(u"!") + Num(count);
}

void WriteDatumSimple(QORDAKLightModelBuilder& pieces, QORBaseUnknown* object, QORIDAKDatumSimple* datum,
                      const QORRawCollPV& annotations, QORUnicodeString& text) {
  pieces.ExtractThreadGeomSpec(object, text);
  pieces.ExtractDatumType(object, text);
  auto kovDatum = QORQuery<QORIKOVDatumSimple>(object);
  // The label slot is always written, so that the datum type keeps its place.
  const QORMallocPtr<char16_t> label = ReadText([&](char16_t** t) { return datum->GetLabel(t); });
  text += kCaret + (label ? QORUnicodeString(label.get()) : QORUnicodeString());

  QORIDAKList* read = nullptr;
  if (kovDatum)
    kovDatum->GetTargetList(&read);
  else
    datum->GetTargets(&read);
  const auto targets = QORIDAKList_var::Adopt(read);
  if (!targets) return;
  for (int i = 0; i < targets->Count(); ++i) {
    QORIDAKComponent_var target;
    if (FAILED(targets->Item(i, target.Out()))) continue;
    if (const int position = PositionOf(target, annotations); position != 0) text += kSemicolon + Num(position);
  }
}

void WriteDatumTarget(QORIDAKDatumTarget* target, const QORRawCollPV& annotations, QORUnicodeString& text) {
  if (const QORMallocPtr<char16_t> label = ReadText([&](char16_t** t) { return target->GetLabel(t); }))
    text = QORUnicodeString(label.get());
  // The datum slot is always written ("0" for none): without it a label that starts with digits
  // would be read back as the datum's position.
  QORIDAKDatumSimple_var datum;
  int position = 0;
  if (SUCCEEDED(target->GetDatum(datum.Out())) && datum) position = PositionOf(datum, annotations);
  text += kSemicolon + Num(position);
}

void WriteReferenceFrame(QORIDAKReferenceFrame* frame, QORUnicodeString& text) {
  char16_t* labels[3] = {nullptr, nullptr, nullptr};
  if (FAILED(frame->GetDatumLabels(&labels[0], &labels[1], &labels[2])))
    for (char16_t*& label : labels) std::free(label), label = nullptr;
  text.Clear();
  for (int k = 0; k < 3; ++k) {
    const QORMallocPtr<char16_t> label(labels[k]);
    if (k > 0) text += kSemicolon;
    if (label) text += QORUnicodeString(label.get());
  }
}

void WriteRoughness(QORIDAKRoughness* roughness, QORUnicodeString& text) {
  int first = 0;
  if (FAILED(roughness->GetFirstValue(&first))) first = 0;
  int second = -1;
  if (FAILED(roughness->GetSecondValue(&second))) second = -1;
  text = Num(first) + kSemicolon + Num(second);
  // Texts are numbered by their place: a missing text before a later one keeps its (empty) slot.
  QORMallocPtr<char16_t> texts[9];
  int last = 0;
  for (int i = 1; i <= 9; ++i) {
    texts[i - 1] = ReadText([&](char16_t** t) { return roughness->GetRoughnessText(i, t); });
    if (texts[i - 1]) last = i;
  }
  for (int i = 1; i <= last; ++i)
    text += kSemicolon + (texts[i - 1] ? QORUnicodeString(texts[i - 1].get()) : QORUnicodeString());
}

// The first text of a flag note or NOA, then always "#x&" and its second text (empty when it
// cannot be read), so that the URL part behind keeps its place.
template <class Note>
void WriteNote(Note* note, QORUnicodeString& text) {
  if (const QORMallocPtr<char16_t> first = ReadText([&](char16_t** t) { return note->GetText(t); }))
    text = QORUnicodeString(first.get());
  const QORMallocPtr<char16_t> second = ReadText([&](char16_t** t) { return note->GetSecondText(t); });
  text += kURLSeparator + (second ? QORUnicodeString(second.get()) : QORUnicodeString());
}

}  // namespace

QORDAKLightModelBuilder::~QORDAKLightModelBuilder() = default;

HRESULT QORDAKLightModelBuilder::ExtractAttributes(QORBaseUnknown* object, const QORRawCollPV& annotations,
                                                   QORUnicodeString& text) try {
  if (!object) return E_FAIL;
  text = QORUnicodeString(u" ");
  const auto capture = QORQuery<QORIDAKCapture>(object);
  if (capture)
    if (const QORMallocPtr<char16_t> attributes = ReadText([&](char16_t** t) { return capture->GetAttributes(t); }))
      text = QORUnicodeString(attributes.get());
  if (auto plainText = QORQuery<QORIDAKText>(object))
    if (const QORMallocPtr<char16_t> read = ReadText([&](char16_t** t) { return plainText->GetText(t); }))
      text = QORUnicodeString(read.get());

  if (auto zone = QORQuery<QORIDAKToleranceZone>(object)) WriteTolerance(*this, object, zone, text);

  // The URL reader skips the first two "#x&" pieces: a flag note or NOA fills them with its two
  // texts; any other annotation puts the end mark "#x&$)" in front of its first URL, which both
  // ends the last token of the value part (so the URLs do not run into it) and fills the second
  // piece. A URL link without a list gets its lone "#x&" only: behind an end mark it would read as
  // one empty URL. A capture's text is handed to its clients as it stands and no reader takes
  // values out of it: it gets its URLs without an end mark.
  bool endMarkBeforeURLs = !capture;
  if (auto flagNote = QORQuery<QORIDAKFlagNote>(object)) {
    WriteNote(flagNote.get(), text);
    endMarkBeforeURLs = false;
  } else if (auto noa = QORQuery<QORIDAKNoa>(object)) {
    WriteNote(noa.get(), text);
    endMarkBeforeURLs = false;
  } else if (auto limits = QORQuery<QORIDAKDimensionLimits>(object)) {
    WriteDimension(*this, object, limits, text);
  } else if (auto datum = QORQuery<QORIDAKDatumSimple>(object)) {
    WriteDatumSimple(*this, object, datum, annotations, text);
  } else if (auto target = QORQuery<QORIDAKDatumTarget>(object)) {
    WriteDatumTarget(target, annotations, text);
  } else if (auto frame = QORQuery<QORIDAKReferenceFrame>(object)) {
    WriteReferenceFrame(frame, text);
  } else if (auto roughness = QORQuery<QORIDAKRoughness>(object)) {
    WriteRoughness(roughness, text);
  }

  if (auto link = QORQuery<QORILOQURLLink>(object)) {
    std::unique_ptr<QORListValQORUnicodeString> urls;
    link->GetURLList(urls);
    if (urls) {
      if (endMarkBeforeURLs && !urls->IsEmpty()) text += kEndMark;
      for (const QORUnicodeString& url : *urls) text += kURLSeparator + url;
    } else {
      text += kURLSeparator;
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

void QORDAKLightModelBuilder::AppendPointingPart(const QORRawCollint& pointing, QORUnicodeString& text) try {
  if (pointing.IsEmpty()) return;
  // The end mark keeps the last token of the value part from running into the pointing part. A
  // text that holds a "#x&" already has what ends it: the end mark, the URL part, or the "#x&" of a
  // flag note or NOA (which cannot take an end mark: the URL reader would take it for a URL).
  if (text.SearchSubString(kURLSeparator) < 0) text += kEndMark;
  text += u':';
  for (int position : pointing) {
    if (position <= 0) continue;
    text += Num(position);
    text += u':';
  }
} catch (...) {
  QORNoteMemoryFailure();
  // Memory ran out: the text keeps what was appended before.
}
