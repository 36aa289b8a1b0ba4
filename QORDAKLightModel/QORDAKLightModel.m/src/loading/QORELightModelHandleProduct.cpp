/*
 * Keeps a light object and its stream text for a product, and lets go of the object when the
 * product or its editor goes away. SetLightModel is the centre: it ends the old subscriptions,
 * swaps the object and subscribes anew, storing the manager, publishers and cookies needed to
 * unsubscribe. The callbacks find the handler of the product concerned, reset its light set, and
 * hand null to that handler's SetLightModel, which ends its subscriptions in turn.
 * GetOrBuildLightModel stands apart: it passes on an object already held, or parses the stream
 * into a new set and shows it.
 */
#include "QORELightModelHandleProduct.h"

#include <utility>

#include "QORDAKLightServices.h"
#include "appframe/QORCommandHeader.h"
#include "appframe/QORFrmEditor.h"
#include "appframe/QORFrmEditorCloseNotification.h"
#include "appframe/QORFrmLayout.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLinks.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "objectmodeler/QORCreate.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORI3DVisuProvider.h"
#include "objectmodeler/QORIModelEvents.h"
#include "objectmodeler/QORINavigateProvider.h"
#include "objectmodeler/QORIProviders.h"
#include "objectmodeler/QORIRedrawEvent.h"
#include "objectmodeler/QORNotificationDispatcher.h"
#include "product/GetBagOfReps.h"
#include "product/PrdGiveDocRootProduct.h"
#include "product/QORIProduct.h"
#include "product/QORPrdGetRootEventDispatcher.h"
#include "product/QORPrdProductRemovedNotification.h"
#include "product/QORPrdSetWorkModeNotification.h"

QOR_IMPLEMENT_EXTENSION(QORELightModelHandleProduct, QORTypeOfClass::DataExtension, "ASMPRODUCT")
QOR_TIE(QORIDAKLightModelHandler, QORELightModelHandleProduct)

namespace {

constexpr const char* kEditMode = "EditMode";
// The command headers whose state follows the light models shown.
constexpr const char* kUpdatedHeaders[] = {"DAKMirror", "DAKVisu2D"};
constexpr const char* kProductInterface = "QORIProduct";

// Null when there is no current layout; SetLightModel then holds its object without watching
// anything.
QORCallbackManager* CurrentCallbackManager() {
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  return layout ? layout->GetCallbackManager() : nullptr;
}

// Takes the object out of the document's navigation and 3D visualisation providers.
void RemoveProviders(QORIProviders* providers, QORBaseUnknown* object) {
  if (!providers || !object) return;
  // Undoes the two AddProvider calls of GetOrBuildLightModel, so the interfaces named in both
  // places must stay the same.
  providers->RemoveProvider(IID_QORINavigateProvider, object);
  providers->RemoveProvider(IID_QORI3DVisuProvider, object);
}

}  // namespace

// The callbacks point at this object, so they have to be gone before it is.
QORELightModelHandleProduct::~QORELightModelHandleProduct() { RemoveSubscriptions(); }

HRESULT QORELightModelHandleProduct::SetLightModel(QORBaseUnknown* object) try {
  // Done first, while m_manager and the publishers still describe the old subscriptions; the code
  // below overwrites them.
  RemoveSubscriptions();
  // Released after the new one is held: the old object may be the last hold on the new one.
  QORBaseUnknown_var previous = std::exchange(m_held, QORBaseUnknown_var(object));
  previous = nullptr;
  if (!object) return S_OK;

  QORBaseUnknown* rootDispatcher = QORPrdGetRootEventDispatcher();
  QORCallbackManager* manager = CurrentCallbackManager();
  // The object is already held at this point. A missing dispatcher, manager or document only means
  // that it is not watched, and the call still succeeds.
  if (!rootDispatcher || !manager) return S_OK;
  QORDAKLightServices services;
  QORDocument* document = services.GetCurrentDocument();
  if (!document) return S_OK;

  // The manager and publisher are stored before the callback is added, so RemoveSubscriptions can
  // end whatever was made even if a later step throws.
  m_manager = manager;
  m_workModePublisher = rootDispatcher;
  // The document travels as client data and comes back in OnProductEvent, which takes the
  // providers out of that document rather than out of the one current by then.
  m_workModeCookie = manager->AddCallback(rootDispatcher, QORPrdSetWorkModeNotification::ClassName(), this,
                                          &QORELightModelHandleProduct::OnProductEvent, document);

  if (QORIProduct_var root = PrdGiveDocRootProduct(document)) {
    auto events = QORQuery<QORIModelEvents>(root.get());
    // Without a dispatcher the cookie stays 0, which stands for no subscription in
    // RemoveSubscriptions.
    if (QORNotificationDispatcher* dispatcher = events ? events->GetEventDispatcher() : nullptr) {
      m_modelEventPublisher = dispatcher;
      m_modelEventCookie = manager->AddCallback(dispatcher, QORNotificationDispatcher::GetConnexion(), this,
                                                &QORELightModelHandleProduct::OnProductEvent, document);
    }
  }

  // Here the manager is itself the publisher. The editor goes along as client data so that
  // OnEditorClosed can tell it from other editors.
  if (QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor())
    m_editorCloseCookie = manager->AddCallback(manager, QORFrmEditor::EDITOR_CLOSE_ENDED, this,
                                               &QORELightModelHandleProduct::OnEditorClosed, editor);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORELightModelHandleProduct::GetLightModel(QORBaseUnknown** object) {
  if (!object || !m_held) return E_FAIL;
  return m_held->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(object));
}

HRESULT QORELightModelHandleProduct::SetStream(QORUnicodeString& stream) try {
  m_stream = stream;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORELightModelHandleProduct::GetStream(QORUnicodeString& stream) try {
  stream = m_stream;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORELightModelHandleProduct::GetOrBuildLightModel(QORBaseUnknown* source, QORBaseUnknown** object) try {
  if (!source || !object) return E_FAIL;
  auto sourceHandler = QORQuery<QORIDAKLightModelHandler>(source);
  if (!sourceHandler) return E_FAIL;

  QORBaseUnknown_var held;
  // A held object takes precedence over the stream: nothing is parsed and nothing new is shown.
  if (SUCCEEDED(sourceHandler->GetLightModel(held.Out())) && held)
    return held->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(object));

  QORUnicodeString stream;
  if (FAILED(sourceHandler->GetStream(stream)) || stream.IsEmpty()) return E_FAIL;
  // The set is built on the product this handler extends, not on the source, which supplies only
  // the text.
  auto base = QORQuery<QORBaseUnknown>(GetExtendedObject());
  if (!base) return E_FAIL;

  QORDAKLightParserUtil parser;
  QORIDAKLightSet* parsed = nullptr;
  HRESULT result = parser.GenerateLightModelFromBase(stream, base, parsed, 1, nullptr, 0, 0);
  // The exchange makes parsed null again before the second attempt, so the pointer from the first
  // cannot be mistaken for its result. The dropped set is released at the end of this block.
  if (FAILED(result)) {
    // The retry reads the text as XML from nothing: what the first attempt left is dropped.
    auto dropped = QORIDAKLightSet_var::Adopt(std::exchange(parsed, nullptr));
    result = parser.GenerateLightModelFromBase(stream, base, parsed, 0, nullptr, 0, 0);
  }
  // Adopted before the checks, so that a set returned along with a failure is released on the way
  // out.
  auto set = QORIDAKLightSet_var::Adopt(parsed);
  if (FAILED(result) || !set) return E_FAIL;
  auto setBase = QORQuery<QORBaseUnknown>(set.get());
  if (!setBase) return E_FAIL;

  // Shown as a loaded set is: providers of the current document, a redraw and a creation event.
  QORDAKLightServices services;
  // The providers are added before the redraw and the creation event, so the set is already
  // registered when these go out. Where one of the interfaces is missing, that step is skipped and
  // the set is still returned.
  if (auto providers = QORQuery<QORIProviders>(static_cast<QORBaseUnknown*>(services.GetCurrentDocument()))) {
    providers->AddProvider(IID_QORINavigateProvider, setBase);
    providers->AddProvider(IID_QORI3DVisuProvider, setBase);
  }
  if (auto redraw = QORQuery<QORIRedrawEvent>(base.get())) redraw->Redraw();
  if (auto events = QORQuery<QORIModelEvents>(base.get())) {
    QORCreate created(setBase, events->GetImpl(), 0);
    events->Dispatch(created);
  }
  // The local handles end with this function; this query gives the caller a pointer of its own.
  return setBase->QueryInterface(IID_QORBaseUnknown, reinterpret_cast<void**>(object));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

void QORELightModelHandleProduct::OnProductEvent(QORBaseUnknown* /*publisher*/, QORNotification& notification,
                                                 QORBaseUnknown* clientData) try {
  QORBaseUnknown_var product;
  if (auto* removed = dynamic_cast<QORPrdProductRemovedNotification*>(&notification)) {
    product = QORBaseUnknown_var(QORQuery<QORIProduct>(removed->GetDeletedObject()));
  } else if (auto* workMode = dynamic_cast<QORPrdSetWorkModeNotification*>(&notification)) {
    const QORUnicodeString& newMode = workMode->GetNewMode();
    // Going from another mode to "EditMode" counts, while "EditMode" to "EditMode" does not. An
    // empty new mode selects the product whatever the old mode was.
    const bool entersEdit = !(newMode == workMode->GetOldMode()) && newMode == QORUnicodeString(kEditMode);
    if (entersEdit || newMode.IsEmpty()) product = workMode->GetModifiedProduct();
  }
  // Other notifications, and mode changes of no interest, leave product null and end here.
  if (!product) return;

  // The handler is that of the product in the event, which may be another one than this object.
  auto handler = QORQuery<QORIDAKLightModelHandler>(product.get());
  QORBaseUnknown_var object;
  if (!handler || FAILED(handler->GetLightModel(object.Out())) || !object) return;

  // The links are cleared before the set is reset, while the object is still held by both the
  // handler and the local handle.
  if (auto links = QORQuery<QORIDAKLightSetLinks>(object.get())) {
    links->SetProductLink(nullptr);
    links->SetDocumentLink(nullptr);
    links->ResetLinks();
  }
  if (auto set = QORQuery<QORIDAKLightSet>(object.get())) set->Reset();
  // If the handler is this object, this call also ends the subscription being served. The local
  // handle keeps the light object alive for the removal of its providers below.
  handler->SetLightModel(nullptr);
  if (clientData) RemoveProviders(QORQuery<QORIProviders>(clientData), object);
  for (const char* name : kUpdatedHeaders)
    if (QORCommandHeader_var header = QORCommandHeader::GetHeaderFromList(name, 0)) header->Update();
} catch (...) {
  QORNoteMemoryFailure();
  // Memory ran out: the event is left as it came; the next one is handled anew.
}

void QORELightModelHandleProduct::OnEditorClosed(QORBaseUnknown* /*publisher*/, QORNotification& notification,
                                                 QORBaseUnknown* clientData) try {
  auto* closed = dynamic_cast<QORFrmEditorCloseNotification*>(&notification);
  // Closing notifications of other editors are ignored: the editor must equal the one given as
  // client data when subscribing.
  if (!closed || !clientData || !closed->GetEditor() || !clientData->IsEqual(closed->GetEditor())) return;
  // Held through the unload: it may end the subscription that holds the editor.
  QORFrmEditor_var editor(dynamic_cast<QORFrmEditor*>(clientData->GetImpl()));
  UnloadLightModelsOfDocument(editor);
  // Has no effect when the unload already went through this handler's SetLightModel, since the
  // cookie is then 0.
  RemoveEditorCloseSubscription();
} catch (...) {
  QORNoteMemoryFailure();
  // Memory ran out: the event is left as it came; the next one is handled anew.
}

HRESULT QORELightModelHandleProduct::UnloadLightModelsOfDocument(QORFrmEditor* editor) {
  QORDocument* document = editor ? editor->GetDocument() : nullptr;
  if (!document) return E_FAIL;
  // Keeps the document alive while its models are reset and handlers let go of their objects.
  QORDocument_var heldDocument(document);
  QORIProduct_var root = PrdGiveDocRootProduct(document);
  if (!root) return S_OK;
  QORListValQORBaseUnknown_var products;
  if (FAILED(root->GetChildren(kProductInterface, products))) return S_OK;
  auto providers = QORQuery<QORIProviders>(static_cast<QORBaseUnknown*>(document));
  if (!providers) return S_OK;

  for (const QORBaseUnknown_var& item : products) {
    auto product = QORQuery<QORIProduct>(item.get());
    if (!product) continue;
    QORListValQORBaseUnknown_var below;
    // Products with children are skipped. One whose children cannot be read is treated as a leaf.
    if (SUCCEEDED(product->GetChildren(kProductInterface, below)) && !below.IsEmpty()) continue;

    // The handler is looked up on the product's bag of representations here, whereas
    // OnProductEvent asks the product itself.
    QORBaseUnknown_var bag = GetBagOfReps(product.get(), 0, 1, 0);
    auto handler = QORQuery<QORIDAKLightModelHandler>(bag.get());
    QORBaseUnknown_var object;
    if (!handler || FAILED(handler->GetLightModel(object.Out())) || !object) continue;
    if (auto set = QORQuery<QORIDAKLightSet>(object.get())) set->Reset();
    RemoveProviders(providers, object);
    // The local hold is dropped first, so that it does not outlast the handler's own release on
    // the next line.
    object = nullptr;
    handler->SetLightModel(nullptr);
  }
  return S_OK;
}

void QORELightModelHandleProduct::RemoveSubscriptions() {
  // Moved into a local handle, which keeps the manager alive until all the removals are done.
  QORCallbackManager_var manager = std::move(m_manager);
  if (manager) {
    // A cookie of 0 means that the subscription was not made or has already ended.
    if (m_workModeCookie) manager->RemoveCallback(m_workModePublisher, m_workModeCookie);
    if (m_modelEventCookie) manager->RemoveCallback(m_modelEventPublisher, m_modelEventCookie);
    if (m_editorCloseCookie) manager->RemoveCallback(manager, m_editorCloseCookie);
  }
  // Clearing the cookies makes a repeated call harmless, as when the destructor runs after
  // SetLightModel(nullptr).
  m_workModeCookie = m_modelEventCookie = m_editorCloseCookie = 0;
  m_workModePublisher = nullptr;
  m_modelEventPublisher = nullptr;
}

void QORELightModelHandleProduct::RemoveEditorCloseSubscription() {
  // The manager and the other two cookies are left alone, so the product subscriptions stay in
  // force after the editor has closed.
  if (m_manager && m_editorCloseCookie) m_manager->RemoveCallback(m_manager, m_editorCloseCookie);
  m_editorCloseCookie = 0;
}
