// QORDAKLightServices, generation half: the element writers the driver calls section by section.
//
// This is the place the element writers fill. Until each is built, its section stays empty (the
// driver still writes the section and its Size). The set, annotation, view and capture walks have
// units of their own (QORDAKLightServicesSetNodes.cpp, QORDAKLightServicesAnnotationNodes.cpp,
// QORDAKLightServicesViewNodes.cpp, QORDAKLightServicesCaptureNodes.cpp).
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "QORIDAKComponent.h"
#include "QORIDAKList.h"
#include "QORIKOVSet.h"
#include "QORLightXmlElement.h"

HRESULT QORDAKLightServices::GenerateNewXMLTTRS(QORRawCollPV /*ttrs*/, QORIKOVSet* /*set*/,
                                                QORLightXmlElement& /*section*/, QORRawCollPV& /*geometries*/,
                                                QORIPavexExportManager* /*exportManager*/) {
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateNewXMLCG(QORRawCollPV /*geometries*/, QORRawCollPV /*ttrs*/,
                                              QORRepList* /*geometryReps*/, QORLightXmlElement& /*section*/,
                                              unsigned int* /*releaseTarget*/) {
  return S_OK;
}
