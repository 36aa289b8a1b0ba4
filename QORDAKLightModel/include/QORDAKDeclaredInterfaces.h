#pragma once
// The interfaces that this module declares to the framework. Their classes live with the
// platform libraries that use them; the module owns their metaclasses (MetaObject, with their
// framework names) and enters them in the dictionary when it is loaded.
#include "QORIDAKEdgeOfUndefinedShape.h"
#include "QORIDAKLightDefaultSpecifications.h"
#include "QORIDAKLightFailureComponent.h"
#include "QORIDAKLightFailurePublisher.h"
#include "QORIDAKLightRGE.h"
#include "QORIDAKLightSet.h"
#include "QORIDAKSetISODefaultSpecifications.h"
#include "QORIDAKSetTextContent.h"
#include "QORIDAKToleranceZone.h"
#include "QORIDAKView.h"
#include "QORIKOVHyperlinksManager.h"
#include "QORIKOVHyperlinksSetCompExtLinks.h"
#include "QORIKOVResultSet.h"
#include "QORIKOVServicesContainers.h"
