// QORDAKLightServices, generation half: the operations that decide which objects and which
// representations a gathering takes: the secondary TTRS and the projected-zone dimensions of an
// annotation, its associated-visualisation bag, the sketch of a view, the RGE of a TTRS and the
// sets to save.
#include "QORDAKGatheringJournal.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightServicesGatheringReads.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAssociatedTextVisu.h"
#include "annotations/QORIDAKAssociatedVisu.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKProjectedToleranceZone.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVView.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "objectmodeler/QORISpecAttrAccess.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORI2DGeoVisu.h"
#include "visualization/QORI3DSideCompVisu.h"
#include "visualization/QORI3DSideVisu.h"
#include "visualization/QORPathElement.h"
#include "visualization/QORVisManager.h"

using namespace QORGatheringReads;

namespace {
// The order here is the order of the dimensions in the list GetProjTolZoneDims fills.
constexpr const char* kProjectedZoneDimensionNames[] = {"Dimension1", "Dimension2"};

// The attributes a representation takes inside an associated-visualisation bag.
constexpr QORGraphicAttributeSet kDefaultAttributes{0xFD040400u, 0x000000FFu};
}  // namespace

// Gives the TTRS held by one named attribute. An annotation without attribute access, an attribute
// that is absent or unset, and an attribute holding no object all give E_FAIL with a null output,
// so callers looping over names treat failure as "nothing there" and go on.
HRESULT QORDAKLightServices::GetSecondaryTTRSFromDAK(QORIDAK* annotation, QORUnicodeString name, QORITTRS** ttrs) {
  if (!annotation || !ttrs) return E_INVALIDARG;
  *ttrs = nullptr;
  auto access = QORISpecAttrAccess_var::CastTo(annotation);
  if (!access) return E_FAIL;
  return SecondaryTTRS(access, name.ConvertToUTF8().c_str(), ttrs);
}

// Appends to the list passed in, or makes one when *list is null. Names without a TTRS are
// skipped, so a position in the list does not tell which attribute a TTRS came from, and S_OK may
// come with nothing added.
HRESULT QORDAKLightServices::CasSecondaryTTRS(QORIDAK* annotation, QORITTRSList** list) {
  if (!annotation || !list) return E_INVALIDARG;
  if (!*list && FAILED(QORCreateQORITTRSList(list))) return E_INVALIDARG;
  for (const char* name : kSecondaryTTRSNames) {
    QORITTRS_var ttrs;
    if (FAILED(GetSecondaryTTRSFromDAK(annotation, name, ttrs.Out())) || !ttrs) continue;
    if (FAILED((*list)->Add(ttrs, (*list)->Count()))) return E_FAIL;  // memory ran out
  }
  return S_OK;
}

// Goes through a temporary list made by the overload above, so the collection grows only once that
// list is complete. Hold gives the collection a reference of its own for each TTRS, which outlives
// the list and has to be released with the collection.
HRESULT QORDAKLightServices::CasSecondaryTTRS(QORIDAK* annotation, QORRawCollPV& collection) {
  if (!annotation) return E_INVALIDARG;
  QORITTRSList_var list;
  if (FAILED(CasSecondaryTTRS(annotation, list.Out())) || !list) return S_OK;
  for (int i = 0; i < list->Count(); ++i) {
    QORITTRS_var ttrs;
    if (SUCCEEDED(list->Item(i, ttrs.Out()))) Hold(collection, ttrs);
  }
  return S_OK;
}

HRESULT QORDAKLightServices::GetProjTolZoneDims(QORIDAKComponent* annotation, QORIDAKList** dimensions) {
  if (!annotation || !dimensions) return E_FAIL;
  // A list made here gives the creation's result; a list passed in is filled and gives E_FAIL, as
  // callers expect.
  HRESULT result = E_FAIL;
  if (!*dimensions) {
    result = QORCreateQORIDAKList(dimensions);
    if (FAILED(result) || !*dimensions) return E_FAIL;
  }
  auto access = QORISpecAttrAccess_var::CastTo(annotation);
  if (!access) return result;
  // Advances only when a dimension is added, so the list has no gaps: with "Dimension1" unset and
  // "Dimension2" set, the second one goes in at position 0.
  int position = 0;
  for (const char* name : kProjectedZoneDimensionNames) {
    QORISpecAttrKey_var key = access->GetAttrKey(name);
    if (!key || !access->TestAttributeValue(key)) continue;
    auto dimension = QORIDAKComponent_var::CastTo(access->GetSpecObject(key).get());
    if (!dimension) continue;
    if (FAILED((*dimensions)->Add(dimension, position))) return E_FAIL;  // memory ran out
    ++position;
  }
  return result;
}

// Builds one bag that draws an annotation together with its associated objects. On E_FAIL the bag
// is null and GrabListOfHBQReps goes on to consider the annotation by itself. The bag is
// registered in the journal, so it is ended through EndGatheredList and not by the caller
// directly.
HRESULT QORDAKLightServices::CasAssociatedVisu(QORIDAKComponent* annotation, QOR3DBagRep** bag,
                                               QORListValQORBaseUnknown_var& associated) {
  if (!annotation || !bag) return E_FAIL;
  *bag = nullptr;
  auto visu = QORIDAKAssociatedVisu_var::CastTo(annotation);
  auto textVisu = QORIDAKAssociatedTextVisu_var::CastTo(annotation);
  if (!visu && !textVisu) return E_FAIL;
  QORListValQORBaseUnknown_var drawn;
  if (textVisu) {
    QORBaseUnknown_var text;
    QORBaseUnknown_var second;
    if (SUCCEEDED(textVisu->GetAssociatedText(text)) && text) drawn.Append(text);
    if (SUCCEEDED(textVisu->GetSecondAssociatedObject(second)) && second) drawn.Append(second);
  }
  if (visu) {
    QORListValQORBaseUnknown_var objects;
    if (SUCCEEDED(visu->GetAssociatedVisu(objects)))
      for (const QORBaseUnknown_var& object : objects)
        if (object) drawn.Append(object);
  }
  // Tested before the journal or the bag is touched, so an annotation with nothing associated
  // leaves no trace in either.
  if (drawn.IsEmpty()) return E_FAIL;

  if (!m_journal) m_journal = std::make_shared<QORDAKGatheringJournal>();
  QORDAKGatheringJournal& journal = *m_journal;
  auto* made = new QOR3DBagRep;
  journal.Made(made);
  // A model representation drawn in the bag takes the default attributes for the time of the
  // generation; the journal keeps what it had.
  auto addDrawn = [&](QORBaseUnknown* owner, QORRep* rep) {
    // The order matters: attributes are recorded only for a representation the bag accepted, and
    // before they are overwritten, since recording afterwards would keep the defaults as the
    // model's own.
    if (!rep || !made->AddChild(rep)) return;
    journal.RecordAttributes(owner, rep);
    rep->SetGraphicAttributeSet(kDefaultAttributes);
  };
  // The annotation's own look moves up to the bag while its representation takes the defaults.
  if (QORRep* own = OwnRep(annotation)) {
    if (made->AddChild(own)) {
      journal.RecordAttributes(annotation, own);
      // The attributes the model gives it, also when an earlier bag already drew it.
      made->SetGraphicAttributeSet(journal.OriginalAttributes(own));
      own->SetGraphicAttributeSet(kDefaultAttributes);
    }
  }
  for (const QORBaseUnknown_var& object : drawn) {
    // Noted even when the object has no representation to draw. The walk passes over a later
    // annotation found in this list, unless that annotation gets a bag of its own.
    associated.Append(object);
    addDrawn(object, OwnRep(object));
  }
  if (Answers<QORIDAKProjectedToleranceZone>(annotation)) {
    QORIDAKList_var dimensions;
    // The result is not needed: the handle starts null, so a list is made here, and the loop copes
    // with a null or empty one. These dimensions are drawn in the bag but not added to
    // `associated`.
    GetProjTolZoneDims(annotation, dimensions.Out());
    for (int i = 0; dimensions && i < dimensions->Count(); ++i) {
      QORIDAKComponent_var dimension;
      if (SUCCEEDED(dimensions->Item(i, dimension.Out()))) addDrawn(dimension, OwnRep(dimension));
    }
  }
  *bag = made;
  return S_OK;
}

// Attaches the view's sketch to the services' own viewpoint, then reads its representation. S_OK
// can still come with a null representation, so callers must test both, as GrabListOfHBQReps does
// before adding the sketch to the view's bag.
HRESULT QORDAKLightServices::CasAnnotationSketch(QORIDAKView* view, QORRep** rep) {
  if (!view || !rep) return E_FAIL;
  *rep = nullptr;
  auto kovView = QORIKOVView_var::CastTo(view);
  QORBaseUnknown_var sketch;
  if (!kovView || FAILED(kovView->GetAnnotationSketch(sketch.Out())) || !sketch) return E_FAIL;
  if (QORVisManager* manager = QORVisManager::GetVisManager()) {
    // Recorded before it is made: memory that runs out never leaves an attachment that nothing
    // undoes (undoing one that was not made does nothing).
    if (!m_journal) m_journal = std::make_shared<QORDAKGatheringJournal>();
    m_journal->RecordAttached(m_viewpoint);
    const QORPathElement_var path = QORMake<QORPathElement>();
    path->AddChildElement(sketch);
    manager->AttachTo(path, m_viewpoint, {IID_QORI3DSideCompVisu, IID_QORI3DSideVisu, IID_QORI2DGeoVisu}, nullptr, 0, 0,
                      0, 0, 1);
  }
  auto side = QORI3DSideCompVisu_var::CastTo(sketch.get());
  if (!side) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  *rep = side->GetRep();
  if (!*rep) QOR_REPORT("", "no visualization for annotation sketch");
  return S_OK;
}

// Flattens a TTRS into its elementary components, depth first. For a TTRS composed of one with two
// components and another with one, three entries are appended in that order.
HRESULT QORDAKLightServices::GetRGE(QORITTRS* ttrs, QORListValQORBaseUnknown_var& rges) {
  if (ttrs) {
    QORListValQORBaseUnknown_var components;
    if (SUCCEEDED(ttrs->GetComponents(components))) {
      const bool composed = ttrs->IsComposedOfTTRS() == 1;
      for (const QORBaseUnknown_var& component : components) {
        if (!component) continue;
        if (composed) {
          // The inner result is ignored because success is judged once, on the list, at the end. A
          // component that is not itself a TTRS is left out here.
          if (auto inner = QORITTRS_var::CastTo(component.get())) GetRGE(inner, rges);
        } else {
          rges.Append(component);
        }
      }
    }
  }
  // Judges the whole list, not just what this call added: a list that already held entries gives
  // S_OK even for a null TTRS. Pass an empty list to learn whether this TTRS has any.
  return rges.IsEmpty() ? E_FAIL : S_OK;
}

// Makes a new list of the sets whose lightweight save flag is exactly 1, in their original order
// and without gaps: flags 1, 0, 1 put the first and third sets at positions 0 and 1. An empty
// input fails, but an input with no flagged set succeeds with an empty list.
HRESULT QORDAKLightServices::GetSaveQVRSetList(QORIDAKList* sets, QORIDAKList** saved) {
  if (!sets || !saved || sets->Count() == 0) return E_FAIL;
  const HRESULT created = QORCreateQORIDAKList(saved);
  if (FAILED(created) || !*saved) return E_FAIL;
  int position = 0;
  for (int i = 0; i < sets->Count(); ++i) {
    QORIDAKComponent_var item;
    if (FAILED(sets->Item(i, item.Out())) || !item) continue;
    auto set = QORIKOVSet_var::CastTo(item.get());
    unsigned char flag = 0;
    if (!set || FAILED(set->GetLightweightSaveFlag(&flag)) || flag != 1) continue;
    if (FAILED((*saved)->Add(item, position))) return E_FAIL;  // memory ran out
    ++position;
  }
  return created;
}
