// Full-model extraction: links of an annotation to other gathered objects, as 1-based positions in
// the gathered collections (0: not gathered).
#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKBasicDim.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKOrderGroup.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKSpecialText.h"
#include "annotations/QORIDAKToleranceAuxFeatIndicator.h"
#include "annotations/QORIKOVPrincipalFeature.h"
#include "framework/QORAssert.h"

namespace {
// The position of an object in a collection, after asking it for QORBaseUnknown; 0 when it is
// not there (or is null).
int PositionOf(QORBaseUnknown* object, const QORRawCollPV& collection) {
  // The search compares QORBaseUnknown handles, so an object that arrives through some other
  // annotation interface is cast first and its own interface pointer is not used for the lookup.
  if (!object) return 0;
  const auto base = QORBaseUnknown_var::CastTo(object);
  return base ? QORDAKLightUtil::PositionOf(collection, base) : 0;
}

// Every item of a list of annotation components, 0 to count - 1, with its position (0 included).
void AppendPositions(QORIDAKList* list, const QORRawCollPV& collection, QORRawCollint& positions) {
  // An item that is read but not gathered still adds a 0, while an item that cannot be read adds
  // nothing. Three items at position 4, not gathered and at position 2 give 4, 0, 2; if the middle
  // one cannot be read, the result is 4, 2. The index in positions therefore matches the list
  // index only while no read fails.
  for (int i = 0; i < list->Count(); ++i) {
    QORIDAKComponent_var item;
    if (FAILED(list->Item(i, item.Out())) || !item) continue;
    positions.Append(PositionOf(item, collection));
  }
}

// The text of one auxiliary plane: "%d" of its position when the plane is there, else empty.
template <class Plane>
QORUnicodeString PlaneText(HRESULT read, Plane* plane, const QORRawCollPV& collection) {
  // Two cases must stay apart here: an empty text says there is no plane, while a plane that
  // exists but was not gathered gives the text of position 0.
  if (FAILED(read) || !plane) return QORUnicodeString();
  const auto base = QORBaseUnknown_var::CastTo(plane);
  if (!base) return QORUnicodeString();
  return QORDAKLightUtil::IntText(QORDAKLightUtil::PositionOf(collection, base));
}
}  // namespace

// The result code carries no information, so the caller has to set *position beforehand: it stays
// untouched when the object has no associated frame or the read fails. A frame that is found but
// is not in frames sets it to 0.
HRESULT QORDAKLightModelBuilder::ExtractRefFrame(QORBaseUnknown* object, const QORRawCollPV& frames,
                                                 int* position) try {
  if (!object || !position) return E_FAIL;
  if (const auto associated = QORIDAKAssociatedRefFrame_var::CastTo(object)) {
    QORIDAKReferenceFrame_var frame;
    if (SUCCEEDED(associated->GetReferenceFrame(frame.Out())) && frame) *position = PositionOf(frame, frames);
  }
  // Callers read only the position: the answer is the same whether one was found or not.
  return E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Positions are appended to text, each followed by a space, and linked annotations that were not
// gathered are left out: positions 3, 0 and 7 add "3 7 ". Having no links is not an error, so each
// path answers S_OK, even the one after an exception, when text may already hold the first
// positions.
HRESULT QORDAKLightModelBuilder::ExtractAssociated(QORBaseUnknown* object, const QORRawCollPV& annotations,
                                                   QORUnicodeString& text) try {
  const auto special = QORIDAKSpecialText_var::CastTo(object);
  if (!special || !special->SpecialTextOperation4()) return S_OK;
  QORIDAKList_var associated;
  if (FAILED(special->GetAssociatedAnnotations(associated.Out())) || !associated) return S_OK;
  for (int i = 0; i < associated->Count(); ++i) {
    QORIDAKComponent_var item;
    // A null item after a successful read needs no test of its own: PositionOf turns it into 0 and
    // the test for a positive position drops it.
    if (FAILED(associated->Item(i, item.Out()))) continue;
    if (const int position = PositionOf(item, annotations); position > 0)
      text += QORDAKLightUtil::IntText(position) + QORUnicodeString(u" ");
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// Follows the link from whichever end the object is: an associated annotation gives its basic
// dimensions, a basic dimension gives the annotations linked to it. The associated interface is
// asked first, so an object that answers both is treated as the first case. An object that answers
// neither gives E_FAIL and leaves positions alone.
HRESULT QORDAKLightModelBuilder::ExtractPointingDAK(QORBaseUnknown* object, const QORRawCollPV& annotations,
                                                    QORRawCollint& positions) try {
  if (!object) return E_FAIL;
  QORIDAKList_var list;
  if (const auto associated = QORIDAKAssociatedBasicDim_var::CastTo(object)) {
    // The result codes of both list reads are dropped; the null test on list below decides whether
    // there is something to append.
    associated->GetBasicDims(list.Out());
  } else if (const auto basic = QORIDAKBasicDim_var::CastTo(object)) {
    basic->GetLinkedAnnotations(list.Out());
  } else {
    return E_FAIL;
  }
  if (!list) return E_FAIL;
  AppendPositions(list, annotations, positions);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Reads the same list as the first case of ExtractPointingDAK but filters it: items that are
// unreadable or not gathered are reported and skipped, so each position appended is 1 or more.
// Dimensions at position 5, not gathered and at position 2 give 5, 2 here, and 5, 0, 2 there.
HRESULT QORDAKLightModelBuilder::ExtractBasicDimFromDAK(const QORBaseUnknown_var& object,
                                                        const QORRawCollPV& annotations, QORRawCollint& positions) try {
  const auto associated = QORIDAKAssociatedBasicDim_var::CastTo(object);
  // An object that cannot carry basic dimensions is a normal case, answered with S_OK and no
  // positions. Failing to read the list of one that can is an error.
  if (!associated) return S_OK;
  QORIDAKList_var list;
  QOR_ENSURE_TRUE(SUCCEEDED(associated->GetBasicDims(list.Out())), E_UNEXPECTED);
  if (!list) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const int count = list->Count();
  // A negative count is refused before the loop, which would otherwise pass over it silently as an
  // empty list. A count of 0 is valid and ends in S_OK with nothing appended.
  QOR_ENSURE_TRUE(count >= 0, E_UNEXPECTED);
  for (int i = 0; i < count; ++i) {
    QORIDAKComponent_var item;
    if (FAILED(list->Item(i, item.Out())) || !item) {
      QOR_REPORT_BOOL();
      continue;
    }
    const auto base = QORBaseUnknown_var::CastTo(item);
    if (!base) {
      QOR_REPORT_BOOL();
      continue;
    }
    const int position = QORDAKLightUtil::PositionOf(annotations, base);
    if (position <= 0) {
      QOR_REPORT_BOOL();
      continue;
    }
    positions.Append(position);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Uses AppendPositions, so members that were not gathered keep a 0 in the result. An object that
// is no order group gives E_FAIL, unlike ExtractBasicDimFromDAK, where an object of the wrong kind
// gives S_OK.
HRESULT QORDAKLightModelBuilder::ExtractGroup(QORBaseUnknown* object, const QORRawCollPV& annotations,
                                              QORRawCollint& positions) try {
  const auto group = QORIDAKOrderGroup_var::CastTo(object);
  if (!group) return E_FAIL;
  QORIDAKList_var members;
  group->GetMembers(members.Out());
  if (!members) return E_FAIL;
  AppendPositions(members, annotations, positions);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The annotations must be gathered before this call: an empty collection gives E_UNEXPECTED even
// for an object that is no principal feature. Features that are null or not gathered are reported
// and skipped, and the remaining ones are still appended in list order.
HRESULT QORDAKLightModelBuilder::ExtractComplementaryFeatures(const QORBaseUnknown_var& object,
                                                              const QORRawCollPV& annotations,
                                                              QORRawCollint& positions) try {
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  QOR_ENSURE_TRUE(!annotations.IsEmpty(), E_UNEXPECTED);
  const auto principal = QORIKOVPrincipalFeature_var::CastTo(object);
  if (!principal) return S_OK;
  QORListValQORBaseUnknown_var features;
  principal->GetComplementaryFeatures(features);
  for (const QORBaseUnknown_var& feature : features) {
    if (!feature) {
      QOR_REPORT_NULL_HANDLER();
      continue;
    }
    const int position = PositionOf(feature, annotations);
    if (position < 1) {
      QOR_REPORT_BOOL();
      continue;
    }
    positions.Append(position);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The value of position tells the cases apart: -1 with S_OK means no movable direction (or no
// datum target), 1 or more is the place of the direction in collection. A direction that exists
// but was not gathered ends in E_UNEXPECTED, with the failed lookup's value already stored in
// position. A null object leaves position as it was.
HRESULT QORDAKLightModelBuilder::ExtractMovableDirection(QORBaseUnknown* object, const QORRawCollPV& collection,
                                                         int& position) try {
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  position = -1;
  const auto target = QORIDAKDatumTarget_var::CastTo(object);
  if (!target) return S_OK;
  QORBaseUnknown_var direction;
  if (FAILED(target->GetMovableDirection(direction)) || !direction) return S_OK;
  const auto base = QORBaseUnknown_var::CastTo(direction);
  QOR_ENSURE_POINTER(base, E_UNEXPECTED);
  position = QORDAKLightUtil::PositionOf(collection, base);
  QOR_ENSURE_TRUE(position > 0, E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// On success text is replaced, not extended. In the S_OK cases without an axis system it keeps
// what the caller put there, so the caller's initial value serves as the "none" text.
HRESULT QORDAKLightModelBuilder::ExtractAxisSystem(const QORBaseUnknown_var& frame, const QORRawCollPV& ttrs,
                                                   QORUnicodeString& text) try {
  if (!frame) return E_INVALIDARG;
  // With nothing gathered no lookup can succeed, so this leaves with S_OK before an existing axis
  // system would fail the position check below and turn into E_UNEXPECTED.
  if (ttrs.IsEmpty()) return S_OK;
  const auto referenceFrame = QORIDAKReferenceFrame_var::CastTo(frame);
  if (!referenceFrame) return S_OK;
  QORBaseUnknown_var axisSystem;
  if (FAILED(referenceFrame->GetAxisSystem(axisSystem)) || !axisSystem) return S_OK;
  const auto base = QORBaseUnknown_var::CastTo(axisSystem);
  QOR_ENSURE_POINTER(base, E_UNEXPECTED);
  const int position = QORDAKLightUtil::PositionOf(ttrs, base);
  QOR_ENSURE_TRUE(position >= 1, E_UNEXPECTED);
  text = QORDAKLightUtil::IntText(position);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Each block below fills one slot through PlaneText, which gives an empty text for a missing part
// so that later slots do not move. With just a collection plane at position 7 the texts added are
// four empty ones and then "7". An object that is no indicator adds none and answers S_OK.
HRESULT QORDAKLightModelBuilder::ExtractAuxiliaryFeatures(const QORBaseUnknown_var& object,
                                                          const QORRawCollPV& annotations,
                                                          const QORRawCollPV& geometries,
                                                          QORListValQORUnicodeString& texts) try {
  if (!object) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // One filled collection is enough to go on; the part looked up in the empty one then gets the
  // text of position 0 if it exists.
  if (annotations.IsEmpty() && geometries.IsEmpty()) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  const auto indicator = QORIDAKToleranceAuxFeatIndicator_var::CastTo(object);
  if (!indicator) return S_OK;
  // Always five texts, in the order of the writer's children.
  {
    QORIDAKDatumSimple_var plane;
    const HRESULT read = indicator->GetOrientationPlaneDF(plane.Out());
    texts.Append(PlaneText(read, plane.get(), annotations));
  }
  {
    // This angle is a geometry, so its position counts in geometries, while the other four count
    // in annotations. The same number in two slots can therefore mean different objects.
    QORVar<QORIDAKGeometry> angle;
    const HRESULT read = indicator->GetOrientationPlaneAngleCG(angle.Out());
    texts.Append(PlaneText(read, angle.get(), geometries));
  }
  {
    QORIDAKBasicDim_var angle;
    const HRESULT read = indicator->GetOrientationPlaneAngleTED(angle.Out());
    texts.Append(PlaneText(read, angle.get(), annotations));
  }
  {
    QORIDAKDatumSimple_var plane;
    const HRESULT read = indicator->GetIntersectionPlaneDF(plane.Out());
    texts.Append(PlaneText(read, plane.get(), annotations));
  }
  {
    QORIDAKDatumSimple_var plane;
    const HRESULT read = indicator->GetCollectionPlaneDF(plane.Out());
    texts.Append(PlaneText(read, plane.get(), annotations));
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
