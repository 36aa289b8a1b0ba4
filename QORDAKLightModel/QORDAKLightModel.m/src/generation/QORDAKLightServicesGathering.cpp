// QORDAKLightServices, generation half: the gathering of the objects and representations that one
// generation writes.
//
// The gathering walks the sets once, in a fixed order, and fills six collections (annotations,
// views, TTRS, reference frames, captures, constructed geometries; an object's 1-based position is
// its Id in the document) and ten representation lists, each aligned with the collection it goes
// with: an object without a representation gets a null entry, so that no writer pairs an object
// with another one's representation.
//
// It reads the live full model and must leave it as it was. What it has to change for the time of
// the generation (graphic attributes of the model's representations drawn inside a bag, sketches
// added to a view's bag, sketches attached to the own viewpoint) is recorded in the journal and put
// back by RestoreGatheredModel. The journal also knows which representations the gathering made:
// only those are ended with the lists, never one that belongs to the model.
//
// What the walk takes of each object is decided by the operations beside it, in
// QORDAKLightServicesGatheringChoices.cpp.
#include <cstring>
#include <functional>

#include "QORDAKGatheredSets.h"
#include "QORDAKGatheringJournal.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightServicesGatheringReads.h"
#include "QORDAKLightUtil.h"
#include "QORKOVDrawRender.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAnnotationServices.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKDatumType33.h"
#include "annotations/QORIDAKDimVisu.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKGeometryList.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKTextVisu.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIDAKViewServices.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVCaptureList.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIKOVGeometryServices.h"
#include "annotations/QORIKOVOperatorSect.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVSetGenerationMode.h"
#include "annotations/QORIKOVView.h"
#include "drafting/QOR2DAnnotationRep.h"
#include "drafting/QORDrwClassifyGraphicPrimitive.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORFillDictionary.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightView.h"
#include "objectmodeler/QORISpecAttrAccess.h"
#include "product/QORIProduct.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DPolygonGP.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORI3DGeoVisu.h"
#include "visualization/QORSupport.h"

using namespace QORGatheringReads;

namespace {
constexpr const char* kSectionOperator = "QORKOVOperatorSect";

// The redrawing support: the size the recording render draws for.
constexpr int kRenderSupportSize = 100;

bool Holds(const QORRawCollPV& collection, QORBaseUnknown* object) {
  return QORDAKLightUtil::PositionOf(collection, object) > 0;
}

bool InList(const QORListValQORBaseUnknown_var& list, QORBaseUnknown* object) {
  for (const QORBaseUnknown_var& item : list)
    if (item && item->IsEqual(object)) return true;
  return false;
}

// The representation redrawn as a standalone tree (texts as outlines), or null.
QORRep* Redraw(QORRep* rep) {
  if (!rep) return nullptr;
  QORSupport support(kRenderSupportSize, kRenderSupportSize);
  QORKOVDrawRender render(support, rep->IsHidden() ? 0 : 1);
  rep->Draw(render, 1);
  return render.GetResultRep().release();
}

// Switches a set's generation mode on for the time of its walk.
class GenerationModeScope {
 public:
  explicit GenerationModeScope(QORIKOVSetGenerationMode* mode) : m_mode(mode) {
    if (m_mode) m_mode->SetGenerationMode(1);
  }
  ~GenerationModeScope() {
    if (m_mode) m_mode->SetGenerationMode(0);
  }
  GenerationModeScope(const GenerationModeScope&) = delete;
  GenerationModeScope& operator=(const GenerationModeScope&) = delete;

 private:
  QORIKOVSetGenerationMode_var m_mode;
};

// Calls `walk` for each set of the list that answers QORIKOVSet and QORIKOVSetGenerationMode, with
// the mode switched on for the call.
void ForEachSet(QORIDAKList* sets, const std::function<void(QORIKOVSet*)>& walk) {
  const int count = sets->Count();
  for (int i = 0; i < count; ++i) {
    QORIDAKComponent_var item;
    if (FAILED(sets->Item(i, item.Out())) || !item) continue;
    if (!QORDAKGatheredSets::CanBeGathered(item.get())) continue;
    auto set = QORIKOVSet_var::CastTo(item.get());
    auto mode = QORIKOVSetGenerationMode_var::CastTo(item.get());
    GenerationModeScope scope(mode);
    walk(set);
  }
}

// The constructed geometries of a set's product, through the geometry services.
QORIDAKGeometryList_var ConstructedGeometries(QORIKOVSet* set, QORIKOVGeometryServices* services) {
  QORIProduct_var product;
  if (FAILED(set->GetProduct(product.Out())) || !product) return nullptr;
  QORIDAKGeometryList_var geometries;
  if (FAILED(services->GetConstructedGeometries(product, geometries.Out()))) return nullptr;
  return geometries;
}

QORIKOVGeometryServices_var MakeGeometryServices() {
  QORIKOVGeometryServices_var services;
  QORKOVInstantiateComponent(QORKOVGeometryServicesComponent, IID_QORIKOVGeometryServices, services.OutVoid());
  return services;
}

QORIKOVOperatorSect_var MakeSectionOperator() {
  QORIKOVOperatorSect_var section;
  QORInstantiateComponent(kSectionOperator, IID_QORIKOVOperatorSect, section.OutVoid());
  return section;
}

// A new section representation of a full view, or null.
QORRep* SectionRepOf(QORIDAKView* view) {
  QORIKOVOperatorSect_var section = MakeSectionOperator();
  if (!section || FAILED(section->SetView(view))) return nullptr;
  QORRep* rep = nullptr;
  if (FAILED(section->GetSectionRep(&rep))) return nullptr;
  return rep;
}

// The stored section representation of a light view (the light view's own), or null.
QORRep* HatchRepOf(QORBaseUnknown* view) {
  auto light = QORVar<QORIDAKLightView>::CastTo(view);
  QORRep* rep = nullptr;
  if (!light || FAILED(light->GetHatchRep(&rep))) return nullptr;
  return rep;
}

}  // namespace

bool QORDAKLightServices::ApplyFilter(int kind) {
  int inDrawing = 1;
  int in3D = 1;
  int inLightModel = 1;
  int selectable = 1;
  int reserved1 = 0;
  int reserved2 = 0;
  int reserved3 = 0;
  QORDrwClassifyGraphicPrimitive(inDrawing, in3D, kind, inLightModel, selectable, reserved1, reserved2, reserved3);
  return inLightModel == 1;
}

namespace {
// Takes the last polygon primitive (a drafting annotation's pick zone) out of a custom
// representation and ends it.
void RemoveLastPolygon(QOR2DCustomRep& rep) {
  for (int k = rep.GetGPCount() - 1; k >= 0; --k) {
    QORGraphicPrimitive* primitive = rep.GetGP(k);
    if (primitive && std::strcmp(primitive->IsA(), "QOR2DPolygonGP") == 0) {
      (void)rep.RemoveGP(primitive);
      return;
    }
  }
}

bool IsLeftAsItIs(const QORRep& rep) {
  return rep.IsAKindOf("QORDrwComplexTextRep") || rep.IsAKindOf("QORDrwAnnFrameRep") ||
         rep.IsAKindOf("QORDrwColoringRep");
}
}  // namespace

HRESULT QORDAKLightServices::RemoveGP(QORRep* rep) {
  if (!rep) return E_FAIL;
  if (IsLeftAsItIs(*rep)) return S_OK;
  if (!rep->IsAKindOf("QOR2DAnnotationRep")) return E_FAIL;
  auto* annotation = dynamic_cast<QOR2DAnnotationRep*>(rep);
  if (!annotation) return E_FAIL;
  QORRawCollPV lists[4];
  QORRawCollint kinds[4];
  annotation->GetAllGraphicPrimitives(lists[0], lists[1], lists[2], lists[3]);
  annotation->GetkgraLists(kinds[0], kinds[1], kinds[2], kinds[3]);
  for (int which : {4, 1, 3, 2}) {
    const QORRawCollPV& primitives = lists[which - 1];
    const QORRawCollint& kindsOf = kinds[which - 1];
    // A kind list shorter than its primitive list leaves the primitives without a kind alone.
    const int count = std::min(primitives.Size(), kindsOf.Size());
    for (int k = 1; k <= count; ++k) {
      auto* primitive = static_cast<QORGraphicPrimitive*>(primitives[k]);
      if (primitive && !ApplyFilter(kindsOf[k])) (void)annotation->RemoveGP(primitive);
    }
  }
  RemoveLastPolygon(*annotation);
  return S_OK;
}

HRESULT QORDAKLightServices::GrabListOfHBQReps(QORIDAKList* sets, Gathered& gathered) {
  if (!sets) return E_FAIL;
  for (QORRepList* list : gathered.reps)
    if (!list) return E_FAIL;
  QORRepList& annotationReps = gathered[kAnnotationReps];
  QORRepList& alternativeReps = gathered[kAnnotationRedrawnReps];
  QORRepList& viewReps = gathered[kViewReps];
  QORRepList& sectionReps = gathered[kViewSectionReps];
  QORRepList& madeSectionReps = gathered[kMadeSectionReps];
  QORRepList& sketchReps = gathered[kAnnotation2DReps];
  QORRepList& captureSectionReps = gathered[kCaptureSectionReps];
  QORRepList& captureAlternativeReps = gathered[kCaptureRedrawnReps];
  QORRepList& geometryReps = gathered[kGeometryReps];
  QORRepList& captureReps = gathered[kCaptureReps];

  // Without the annotation or geometry services the document would silently miss representations
  // or constructed geometries: the generation fails instead.
  QORIDAKAnnotationServices_var annotationServices;
  QORDAKInstantiateComponent(QORDAKAnnotationServicesComponent, IID_QORIDAKAnnotationServices,
                             annotationServices.OutVoid());
  QORIKOVGeometryServices_var geometryServices = MakeGeometryServices();
  if (!annotationServices || !geometryServices) {
    QOR_REPORT_NULL_HANDLER();
    return E_FAIL;
  }
  QORIDAKViewServices_var viewServices;
  QORDAKInstantiateComponent(QORDAKViewServicesComponent, IID_QORIDAKViewServices, viewServices.OutVoid());

  if (!m_journal) m_journal = std::make_shared<QORDAKGatheringJournal>();
  QORDAKGatheringJournal& journal = *m_journal;

  // The 2D representation of an annotation, made for the generation: the one the annotation
  // services give, or an empty 2D bag.
  auto twoDRepOf = [&](QORIDAK* annotation) -> QORRep* {
    QORRep* rep = nullptr;
    if (FAILED(annotationServices->Get2DRepresentation(annotation, &rep))) rep = nullptr;
    return journal.Made(rep ? rep : new QOR2DBagRep);
  };
  // The same, with the primitives a light model does not show taken out.
  auto filteredTwoDRepOf = [&](QORIDAK* annotation) -> QORRep* {
    QORRep* rep = twoDRepOf(annotation);
    if (rep->IsAKindOf("QOR2DAnnotationRep")) {
      RemoveGP(rep);
    } else if (IsLeftAsItIs(*rep)) {
    } else if (auto* custom = dynamic_cast<QOR2DCustomRep*>(rep); custom && rep->IsAKindOf("QOR2DCustomRep")) {
      RemoveLastPolygon(*custom);
    } else if (auto* bag = dynamic_cast<QORBagRep*>(rep)) {
      for (int k = 0; k < bag->GetChildCount(); ++k) RemoveGP(bag->GetChild(k));
    }
    return rep;
  };
  auto redrawn = [&](QORRep* rep) { return journal.Made(Redraw(rep)); };

  // The objects drawn inside the bags of annotations already walked.
  QORListValQORBaseUnknown_var associated;

  ForEachSet(sets, [&](QORIKOVSet* set) {
    // Annotations.
    QORIDAKList_var daks;
    if (SUCCEEDED(set->GetDAKs(daks.Out())) && daks) {
      for (int k = 0; k < daks->Count(); ++k) {
        QORIDAKComponent_var item;
        if (FAILED(daks->Item(k, item.Out())) || !item) continue;
        auto annotation = QORIDAK_var::CastTo(item.get());
        if (!annotation) continue;
        // The secondary TTRS, as GetSecondaryTTRSFromDAK reads each, through one query of the
        // attribute access for all of them.
        if (auto access = QORISpecAttrAccess_var::CastTo(annotation.get())) {
          for (const char* name : kSecondaryTTRSNames) {
            QORITTRS_var secondary;
            if (SUCCEEDED(SecondaryTTRS(access, name, secondary.Out())) && secondary) Hold(gathered.ttrs, secondary);
          }
        }
        QOR3DBagRep* bag = nullptr;
        if (SUCCEEDED(CasAssociatedVisu(item, &bag, associated)) && bag) {
          annotationReps.push_back(bag);
          alternativeReps.push_back(redrawn(bag));
          sketchReps.push_back(filteredTwoDRepOf(annotation));
          Hold(gathered.annotations, annotation);
          continue;
        }
        if (Answers<QORIDAKDimVisu>(annotation) || Answers<QORIDAKTextVisu>(annotation) ||
            InList(associated, annotation))
          continue;
        const bool referenceFrame = Answers<QORIDAKReferenceFrame>(annotation);
        if (!Answers<QORI3DGeoVisu>(annotation)) {
          if (referenceFrame) Hold(gathered.referenceFrames, annotation);
          continue;
        }
        if (Answers<QORIDAKDatumType33>(annotation)) {
          Hold(gathered.referenceFrames, annotation);
          continue;
        }
        QORRep* own = OwnRep(annotation);
        annotationReps.push_back(own);
        alternativeReps.push_back(redrawn(own));
        sketchReps.push_back(twoDRepOf(annotation));
        Hold(gathered.annotations, annotation);
        if (referenceFrame) Hold(gathered.referenceFrames, annotation);
      }
    }

    // Views.
    QORIDAKViewList_var viewList;
    if (SUCCEEDED(set->GetViews(viewList.Out())) && viewList) {
      for (int k = 0; k < viewList->Count(); ++k) {
        QORIDAKView_var view;
        if (FAILED(viewList->Item(k, view.Out())) || !view || !Answers<QORI3DGeoVisu>(view)) continue;
        const bool lightView = Answers<QORIDAKLightView>(view);
        QORRep* viewRep = OwnRep(view);
        if (!viewRep) {
          viewRep = journal.Made(new QOR2DBagRep);
        } else if (!lightView && viewRep->IsAKindOf("QOR3DBagRep")) {
          QORRep* sketchRep = nullptr;
          if (SUCCEEDED(CasAnnotationSketch(view, &sketchRep)) && sketchRep) {
            QORBaseUnknown_var sketch;
            if (auto kovView = QORIKOVView_var::CastTo(view.get())) kovView->GetAnnotationSketch(sketch.Out());
            journal.AddChild(view, static_cast<QORBagRep*>(viewRep), sketch, sketchRep);
          }
        }
        viewReps.push_back(viewRep);
        QORRep* section = nullptr;
        if (lightView) {
          section = HatchRepOf(view);
        } else if ((section = SectionRepOf(view))) {
          madeSectionReps.push_back(journal.Made(section));
        }
        if (!section) madeSectionReps.push_back(section = journal.Made(new QOR3DBagRep));
        sectionReps.push_back(section);
        Hold(gathered.views, view);
      }
    }

    // TTRS of the set.
    QORITTRSList_var ttrsList;
    if (SUCCEEDED(set->GetTTRS(ttrsList.Out())) && ttrsList) {
      for (int k = 0; k < ttrsList->Count(); ++k) {
        QORITTRS_var item;
        if (SUCCEEDED(ttrsList->Item(k, item.Out())) && item) Hold(gathered.ttrs, item);
      }
    }

    // Captures.
    QORIKOVCaptureList_var captureList;
    if (SUCCEEDED(set->GetCaptures(captureList.Out())) && captureList) {
      for (int k = 0; k < captureList->Count(); ++k) {
        QORIKOVCapture_var capture;
        if (FAILED(captureList->Item(k, capture.Out())) || !capture) continue;
        CATBoolean clipping = 0;
        QORRep* section = nullptr;
        if (SUCCEEDED(capture->GetClippingPlane(&clipping)) && clipping == 1) {
          QORIDAKView_var active;
          capture->GetActiveView(active.Out());
          QORVar<QORIDAKExtractionView> extraction;
          if (active && viewServices && SUCCEEDED(viewServices->GetExtractionView(active, extraction.Out()))) {
            if (auto replaced = QORIDAKView_var::CastTo(extraction.get())) active = replaced;
          }
          if (auto light = QORVar<QORIDAKLightCapture>::CastTo(capture.get())) {
            QORBaseUnknown_var kernelView;
            if (SUCCEEDED(light->GetActiveView(kernelView.Out()))) section = HatchRepOf(kernelView);
          } else if (active) {
            section = journal.Made(SectionRepOf(active));
          }
        }
        captureSectionReps.push_back(section ? section : journal.Made(new QOR3DBagRep));
        QORRep* own = OwnRep(capture);
        captureReps.push_back(own);
        captureAlternativeReps.push_back(redrawn(own));
        Hold(gathered.captures, capture);
      }
    }

    // Constructed geometries of the set's product.
    if (QORIDAKGeometryList_var geometryList = ConstructedGeometries(set, geometryServices)) {
      for (int k = 0; k < geometryList->Count(); ++k) {
        QORIDAKComponent_var geometry;
        if (FAILED(geometryList->Item(k, geometry.Out())) || !geometry || !Answers<QORI3DGeoVisu>(geometry)) continue;
        geometryReps.push_back(OwnRep(geometry));
        Hold(gathered.geometries, geometry);
        auto kovGeometry = QORIKOVGeometry_var::CastTo(geometry.get());
        if (!kovGeometry) continue;
        for (auto get : {&QORIKOVGeometry::GetTTRSList, &QORIKOVGeometry::GetTRepList}) {
          QORITTRSList_var list;
          if (FAILED((kovGeometry.get()->*get)(list.Out())) || !list) continue;
          for (int j = 0; j < list->Count(); ++j) {
            QORITTRS_var item;
            if (SUCCEEDED(list->Item(j, item.Out())) && item && !Holds(gathered.ttrs, item)) Hold(gathered.ttrs, item);
          }
        }
      }
    }
  });
  return S_OK;
}

HRESULT QORDAKLightServices::GrabListOfQVReps(QORIDAKList* sets, QORRepList** geometryReps) {
  if (!sets || !geometryReps || !*geometryReps) return E_FAIL;
  QORIKOVGeometryServices_var geometryServices = MakeGeometryServices();
  if (!geometryServices) {
    QOR_REPORT_NULL_HANDLER();
    return E_FAIL;
  }
  ForEachSet(sets, [&](QORIKOVSet* set) {
    if (QORIDAKGeometryList_var geometryList = ConstructedGeometries(set, geometryServices)) {
      for (int k = 0; k < geometryList->Count(); ++k) {
        QORIDAKComponent_var geometry;
        if (FAILED(geometryList->Item(k, geometry.Out())) || !geometry || !Answers<QORI3DGeoVisu>(geometry)) continue;
        (*geometryReps)->push_back(OwnRep(geometry));
      }
    }
  });
  return S_OK;
}

void QORDAKLightServices::RestoreGatheredModel() {
  if (m_journal) m_journal->Restore();
}

void QORDAKLightServices::EndGatheredList(QORRepList& list) {
  // Only what the gathering made is ended; the model's own representations are left out first.
  for (QORRep*& rep : list) {
    if (rep && !(m_journal && m_journal->IsMade(rep))) rep = nullptr;
    if (rep) m_journal->made.erase(rep);
  }
  QORRepList* ended = &list;
  ReleaseList(ended);
  list.clear();
}

void QORDAKLightServices::EndGatheredRep(QORRep*& rep) {
  if (!rep) return;
  if (m_journal && m_journal->IsMade(rep)) {
    QORRepList one{rep};
    EndGatheredList(one);
  }
  rep = nullptr;
}
