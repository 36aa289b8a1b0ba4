// The loading half of the services object: the showing of a loaded light set, as providers of the
// current document with a redraw and a creation notification, and its hidden representations.
#include "QORDAKLightServices.h"
#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "objectmodeler/QORCreate.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORI3DVisuProvider.h"
#include "objectmodeler/QORIModelEvents.h"
#include "objectmodeler/QORINavigateProvider.h"
#include "objectmodeler/QORIProviders.h"
#include "objectmodeler/QORIRedrawEvent.h"
#include "visualization/QORIVisProperties.h"
#include "visualization/QORRep.h"

namespace {

// These values select the list that AssocAllRepWithModel walks; any other value makes it return
// S_OK without touching anything.
constexpr int kAnnotationList = 1;
constexpr int kViewList = 2;
constexpr int kGeometryList = 3;

// The providers registered for one set, taken out again unless the showing completes.
class QORProviderRegistration {
 public:
  // Both pointers are kept as given, with no reference taken here, so the providers object and the
  // set must outlive the registration.
  QORProviderRegistration(QORIProviders* providers, QORBaseUnknown* set) : m_providers(providers), m_set(set) {}
  QORProviderRegistration(const QORProviderRegistration&) = delete;
  QORProviderRegistration& operator=(const QORProviderRegistration&) = delete;
  ~QORProviderRegistration() {
    if (m_kept) return;
    // Each flag records one successful AddProvider, so only what this object added is removed, in
    // the reverse order of adding. If the visualisation provider was refused, only the navigation
    // one is taken out.
    if (m_visualisation) m_providers->RemoveProvider(IID_QORI3DVisuProvider, m_set);
    if (m_navigation) m_providers->RemoveProvider(IID_QORINavigateProvider, m_set);
  }

  // Stops at the first refusal and leaves the cleanup to the destructor: a false return can still
  // leave the navigation provider registered until the object goes out of scope.
  bool Register() {
    m_navigation = SUCCEEDED(m_providers->AddProvider(IID_QORINavigateProvider, m_set));
    if (!m_navigation) return false;
    m_visualisation = SUCCEEDED(m_providers->AddProvider(IID_QORI3DVisuProvider, m_set));
    return m_visualisation;
  }
  void Keep() noexcept { m_kept = true; }

 private:
  QORIProviders* m_providers;
  QORBaseUnknown* m_set;
  bool m_navigation = false;
  bool m_visualisation = false;
  bool m_kept = false;
};

}  // namespace

// Checks its arguments, registers the set with the document's providers, redraws through the
// representation, then dispatches the creation notification. A failure at any step returns
// E_UNEXPECTED.
HRESULT QORDAKLightServices::AddRepVisuProvider(QORBaseUnknown_var& representation, QORDocument* document,
                                                QORIDAKLightSet* set) {
  QOR_ENSURE_POINTER(document, E_UNEXPECTED);
  if (!representation) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_POINTER(set, E_UNEXPECTED);
  // A refused query reports "BOOL IS FALSE", one that succeeded with nothing "ON POINTER ".
  HRESULT queried = S_OK;
  auto providers = QORQuery<QORIProviders>(document, &queried);
  QOR_ENSURE_TRUE(SUCCEEDED(queried), E_UNEXPECTED);
  QOR_ENSURE_POINTER(providers, E_UNEXPECTED);
  auto base = QORQuery<QORBaseUnknown>(set, &queried);
  QOR_ENSURE_TRUE(SUCCEEDED(queried), E_UNEXPECTED);
  QOR_ENSURE_POINTER(base, E_UNEXPECTED);

  // Declared after providers and base, so it is destroyed before them and its raw pointers are
  // still valid during the removal. From here on, leaving the function before Keep takes the
  // providers out again.
  QORProviderRegistration registration(providers, base);
  QOR_ENSURE_TRUE(registration.Register(), E_UNEXPECTED);

  auto redraw = QORQuery<QORIRedrawEvent>(representation.get(), &queried);
  QOR_ENSURE_TRUE(SUCCEEDED(queried), E_UNEXPECTED);
  QOR_ENSURE_POINTER(redraw, E_UNEXPECTED);
  redraw->Redraw();

  auto events = QORQuery<QORIModelEvents>(representation.get(), &queried);
  QOR_ENSURE_TRUE(SUCCEEDED(queried), E_UNEXPECTED);
  QOR_ENSURE_POINTER(events, E_UNEXPECTED);
  QORBaseUnknown* father = events->GetImpl();
  QOR_ENSURE_POINTER(father, E_UNEXPECTED);
  // The set is announced as created under the implementation object behind the representation's
  // events interface, not under the document.
  QORCreate notification(base, father, 0);
  events->Dispatch(notification);
  // Must stay last: an earlier call would leave the providers registered when a later step fails.
  registration.Keep();
  return S_OK;
}

// The results of the three passes are not looked at, so E_FAIL means a null set or an exception.
// An exception skips the remaining lists, and elements already changed stay changed.
HRESULT QORDAKLightServices::SetVisProperties(QORIDAKLightSet* set) try {
  if (!set) return E_FAIL;
  AssocAllRepWithModel(set, kAnnotationList);
  AssocAllRepWithModel(set, kViewList);
  AssocAllRepWithModel(set, kGeometryList);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightServices::AssocAllRepWithModel(QORIDAKLightSet* set, int kind) {
  if (!set) return E_FAIL;
  const QORLightRawList* list = nullptr;
  HRESULT result = E_FAIL;
  switch (kind) {
    case kAnnotationList:
      result = set->GetDAKList(&list);
      break;
    case kViewList:
      result = set->GetViewList(&list);
      break;
    case kGeometryList:
      result = set->GetCGList(&list);
      break;
    default:
      return S_OK;
  }
  if (FAILED(result) || !list || list->IsEmpty()) return S_OK;
  for (int i = 0; i < list->Count(); ++i) {
    QORBaseUnknown* element = list->Item(i);
    if (!element) continue;
    auto object = QORQuery<QORIDAKLightObject>(element);
    QORRep* rep = nullptr;
    // Only an element whose representation carries the hidden flag is changed; the others keep
    // their display settings.
    if (!object || FAILED(object->GetRep(&rep)) || !rep || !(rep->GetRepFlags() & QORRepFlagHidden)) continue;
    rep->SetShowMode(0, 0);
    rep->SetInheritanceMode(0);
    // The properties are asked of the element, not of its representation. An element without them
    // still keeps the two mode changes made above.
    if (auto properties = QORQuery<QORIVisProperties>(element)) {
      QORVisPropertiesValues values;
      values.SetShow(1);
      properties->SetPropertiesAtt(values, QORVisPropertyShow, 0, 0, 0);
    }
  }
  return S_OK;
}
