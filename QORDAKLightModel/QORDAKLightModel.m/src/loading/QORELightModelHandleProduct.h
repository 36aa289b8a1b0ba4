#pragma once
#include "annotations/QORIDAKLightModelHandler.h"
#include "appframe/QORCallbackManager.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

class QORFrmEditor;
class QORNotification;

// What a product holds of its light model: the light object handed to it (one reference) and the
// light-model stream text a set can be built from. While it holds an object it watches the work
// mode of the products, the model events of the root product and the closing of the editor, and
// unloads the light models that these make stale: their links and set are reset, their providers
// removed, the command headers "DAKMirror" and "DAKVisu2D" updated.
class QORELightModelHandleProduct : public QORExtension, public QORIDAKLightModelHandler {
  QOR_DECLARE_EXTENSION(QORELightModelHandleProduct)
 public:
  using QORExtension::QORExtension;
  QORELightModelHandleProduct(const QORELightModelHandleProduct&) = delete;
  QORELightModelHandleProduct& operator=(const QORELightModelHandleProduct&) = delete;
  ~QORELightModelHandleProduct() override;

  // Holds the object (null: nothing), after ending the current subscriptions; with an object, and
  // when the host has a root event dispatcher, a layout with callbacks and a current document,
  // subscribes to the work mode, the root product's model events and the current editor's closing.
  // Always S_OK.
  HRESULT SetLightModel(QORBaseUnknown* object) override;
  // The held object asked for QORBaseUnknown; E_FAIL for a null out-pointer or when nothing is held.
  HRESULT GetLightModel(QORBaseUnknown** object) override;
  HRESULT SetStream(QORUnicodeString& stream) override;
  HRESULT GetStream(QORUnicodeString& stream) override;
  // The light object held by the source's handler or, when it holds none, a new set built from
  // the source handler's stream on this handler's product and shown in the current document (not
  // held by any handler). E_FAIL for null arguments, a source without handler, an empty stream or
  // a stream that cannot be read (out untouched).
  HRESULT GetOrBuildLightModel(QORBaseUnknown* source, QORBaseUnknown** object) override;

  // Callbacks. A product removal, or a product entering "EditMode" from another mode or leaving
  // every mode, unloads that product's light model; the client data is the document it shows in.
  void OnProductEvent(QORBaseUnknown* publisher, QORNotification& notification, QORBaseUnknown* clientData);
  // The subscribed editor (client data) closing unloads the light models of its document's leaf
  // products and ends the close subscription.
  void OnEditorClosed(QORBaseUnknown* publisher, QORNotification& notification, QORBaseUnknown* clientData);

  // Ends the subscriptions, each on the manager and publisher it was made with.
  void RemoveSubscriptions();
  // E_FAIL for a null editor or one without document; S_OK otherwise.
  HRESULT UnloadLightModelsOfDocument(QORFrmEditor* editor);

 private:
  void RemoveEditorCloseSubscription();

  unsigned int m_workModeCookie = 0;
  unsigned int m_modelEventCookie = 0;
  unsigned int m_editorCloseCookie = 0;
  QORBaseUnknown_var m_held;
  QORUnicodeString m_stream;
  // Where the subscriptions were made, so that they are ended there whatever became current.
  QORCallbackManager_var m_manager;
  QORBaseUnknown_var m_workModePublisher;
  QORBaseUnknown_var m_modelEventPublisher;
};
