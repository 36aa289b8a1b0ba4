// QORDAKLightServices, generation half: the element writers the driver calls section by section.
//
// This is the place the element writers fill. Until each is built, its section stays empty (the
// driver still writes the section and its Size). The set walk already does what the driver relies
// on: one AnnotationSet element per set, and the first set handed back for the display switches;
// the content of the set element comes with the set writer.
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "QORIDAKComponent.h"
#include "QORIDAKList.h"
#include "QORIKOVSet.h"
#include "QORLightXmlElement.h"

HRESULT QORDAKLightServices::GenerateNewXMLAnnotationSet(QORIDAKList* sets, QORLightXmlElement& root,
                                                         QORIKOVSet** firstSet, unsigned int* /*releaseTarget*/) {
  if (!sets || !firstSet) return E_FAIL;
  HRESULT result = E_FAIL;
  QORDAKLightUtil util;
  for (int i = 0; i < sets->Count(); ++i) {
    QORIDAKComponent_var item;
    if (FAILED(sets->Item(i, item.Out())) || !item) continue;
    auto set = QORIKOVSet_var::CastTo(item.get());
    if (!set) continue;
    QORLightXmlElement element;
    util.CreateXMLNode(root, u"AnnotationSet", element);
    if (FAILED(result)) {
      *firstSet = set.Detach();
      result = S_OK;
    }
  }
  return result;
}

HRESULT QORDAKLightServices::GenerateNewXMLAnnotation(QORRawCollPV /*annotations*/, QORRawCollPV /*ttrs*/,
                                                      QORRawCollPV /*referenceFrames*/, QORRawCollPV /*geometries*/,
                                                      QORRepList* /*reps3D*/, QORRepList* /*alternativeReps*/,
                                                      QORRepList* /*sketchReps*/, QORLightXmlElement& /*section*/,
                                                      unsigned int* /*releaseTarget*/) {
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateNewXMLDAKView(QORRawCollPV /*annotations*/, QORRawCollPV /*views*/,
                                                   QORRepList* /*viewReps*/, QORRepList* /*sectionReps*/,
                                                   QORLightXmlElement& /*section*/, unsigned int* /*releaseTarget*/) {
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateNewXMLTTRS(QORRawCollPV /*ttrs*/, QORIKOVSet* /*set*/,
                                                QORLightXmlElement& /*section*/, QORRawCollPV& /*geometries*/,
                                                QORIPavexExportManager* /*exportManager*/) {
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateNewXMLCapture(QORRawCollPV /*annotations*/, QORRawCollPV /*captures*/,
                                                   QORRawCollPV /*views*/, QORRawCollPV /*geometries*/,
                                                   QORRepList* /*firstReps*/, QORRepList* /*secondReps*/,
                                                   QORRepList* /*thirdReps*/, QORLightXmlElement& /*section*/,
                                                   unsigned int* /*releaseTarget*/,
                                                   QORIPavexExportManager* /*exportManager*/) {
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateNewXMLCG(QORRawCollPV /*geometries*/, QORRawCollPV /*ttrs*/,
                                              QORRepList* /*geometryReps*/, QORLightXmlElement& /*section*/,
                                              unsigned int* /*releaseTarget*/) {
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateNewXMLRefFrame(QORRawCollPV /*referenceFrames*/, QORRawCollPV /*annotations*/,
                                                    QORRawCollPV /*ttrs*/, QORLightXmlElement& /*section*/) {
  return S_OK;
}
