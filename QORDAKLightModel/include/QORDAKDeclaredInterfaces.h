#pragma once
// The interfaces that this module declares to the framework. Their classes live with the
// platform libraries that use them; the module owns their metaclasses (MetaObject, with their
// framework names) and enters them in the dictionary when it is loaded.
#include "annotations/QORIDAKEdgeOfUndefinedShape.h"
#include "annotations/QORIDAKLightDefaultSpecifications.h"
#include "annotations/QORIDAKSetISODefaultSpecifications.h"
#include "annotations/QORIDAKSetTextContent.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVHyperlinksManager.h"
#include "annotations/QORIKOVHyperlinksSetCompExtLinks.h"
#include "annotations/QORIKOVResultSet.h"
#include "annotations/QORIKOVServicesContainers.h"
#include "failures/QORIDAKLightFailureComponent.h"
#include "failures/QORIDAKLightFailurePublisher.h"
#include "lightkernel/QORIDAKLightRGE.h"
#include "lightkernel/QORIDAKLightSet.h"
