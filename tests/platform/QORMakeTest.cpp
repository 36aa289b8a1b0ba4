// Reference-counted objects are destroyed by their last Release only: none may be destroyed from
// outside (no stack instance, no member by value, no delete, no std::unique_ptr owner), so their
// destructors are not public, and QORMake refuses a class whose destructor is. These checks fail to
// compile when a destructor of one of the main classes turns public again.
#include <type_traits>

#include "annotations/QORIKOVSet.h"
#include "appframe/QORCallbackManager.h"
#include "appframe/QORFrmEditor.h"
#include "appframe/QORFrmLayout.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORExtension.h"
#include "fullmodel/QORFullAnnotation.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullPartInstance.h"
#include "fullmodel/QORFullProduct.h"
#include "fullmodel/QORFullRGE.h"
#include "fullmodel/QORFullTTRS.h"
#include "fullmodel/QORFullView.h"
#include "lightkernel/QORDAKLightCG.h"
#include "lightkernel/QORDAKLightCapture.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "lightkernel/QORDAKLightDefaultSpec.h"
#include "lightkernel/QORDAKLightFake.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORDAKLightRefFrame.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORDAKLightTTRS.h"
#include "lightkernel/QORDAKLightView.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "objectmodeler/QORDocument.h"
#include "visualization/QORLightweightDocument.h"
#include "visualization/QORPathElement.h"

namespace {

template <class... T>
constexpr bool kNoneDestructibleFromOutside = (!std::is_destructible_v<T> && ...);

// The root and the interfaces: a client holding an interface pointer cannot delete the object.
static_assert(kNoneDestructibleFromOutside<QORBaseUnknown, QORIKOVSet, QORIDAKLightSet, QORIDAKLightModelFactory>);

// The light objects and their container.
static_assert(kNoneDestructibleFromOutside<QORDAKLightContainer, QORDAKLightSet, QORDAKLightCapture, QORDAKLightView,
                                           QORDAKLightDAK, QORDAKLightRGE, QORDAKLightTTRS, QORDAKLightCG,
                                           QORDAKLightRefFrame, QORDAKLightFake, QORDAKLightDefaultSpec>);

// The full model that generation reads.
static_assert(kNoneDestructibleFromOutside<QORFullAnnotationSet, QORFullAnnotation, QORFullView, QORFullCapture,
                                           QORFullTTRS, QORFullRGE, QORFullProduct, QORFullPartInstance>);

// Documents, paths and the application frame.
static_assert(kNoneDestructibleFromOutside<QORDocument, QORLightweightDocument, QORPathElement, QORFrmEditor,
                                           QORFrmLayout, QORCallbackManager>);

// Extensions are the exception: not counted on their own, they are owned by the object they extend
// through a std::unique_ptr, which needs their destructor.
static_assert(std::is_destructible_v<QORExtension>);

}  // namespace
