// QORDAKLightServices, generation half: the element writers the driver calls section by section.
//
// This is the place the element writers fill. Until each is built, its section stays empty (the
// driver still writes the section and its Size). The set and annotation walks have units of their
// own (QORDAKLightServicesSetNodes.cpp, QORDAKLightServicesAnnotationNodes.cpp).
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "QORIDAKComponent.h"
#include "QORIDAKList.h"
#include "QORIKOVSet.h"
#include "QORLightXmlElement.h"

HRESULT QORDAKLightServices::GenerateNewXMLDAKView(QORRawCollPV /*annotations*/, QORRawCollPV /*views*/,
                                                   QORRepList* /*viewReps*/, QORRepList* /*sectionReps*/,
                                                   QORLightXmlElement& /*section*/, unsigned int* /*releaseTarget*/) {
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
