#pragma once
// A product structure of the host for the tests of the product light-model handler: products of
// late type "ASMPRODUCT" (their handler is the module's extension), each its own representation,
// with children, model events that go out through a dispatcher, and a redraw count; the frame's
// layout, editor and document around them; the command headers the unload updates.
#include <algorithm>
#include <string>
#include <vector>

#include "annotations/QORIDAKLightModelHandler.h"
#include "appframe/QORCommandHeader.h"
#include "appframe/QORFrmEditor.h"
#include "appframe/QORFrmLayout.h"
#include "framework/QORMetaClass.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORCreate.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORIModelEvents.h"
#include "objectmodeler/QORIRedrawEvent.h"
#include "objectmodeler/QORNotificationDispatcher.h"
#include "product/QORIProduct.h"
#include "product/QORIProductRep.h"

class QORTestProduct final : public QORIProduct, public QORIProductRep, public QORIModelEvents, public QORIRedrawEvent {
 public:
  QORTestProduct() : m_meta(fct_FindMetaObject("ASMPRODUCT")), m_dispatcher(QORMake<QORNotificationDispatcher>()) {}

  QORMetaClass* GetMetaObject() const override { return m_meta; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (QORAnswerInterfaces<QORTestProduct, QORIProduct, QORIProductRep, QORIModelEvents, QORIRedrawEvent>(this, iid,
                                                                                                           out) == S_OK)
      return S_OK;
    // The handler comes from the dictionary: the extension registered for "ASMPRODUCT".
    return QORBaseUnknown::QueryInterface(iid, out);
  }

  // QORIProduct
  HRESULT GetReferenceProduct(QORIProduct** out) override {
    if (!out) return E_FAIL;
    *out = reference ? static_cast<QORIProduct*>(reference.get()) : this;
    (*out)->AddRef();
    return S_OK;
  }
  HRESULT GetChildren(const char* interfaceName, QORListValQORBaseUnknown_var& list) override {
    if (!givesChildren || !interfaceName || std::string(interfaceName) != "QORIProduct") return E_FAIL;
    for (const auto& child : children) list.Append(child);
    return S_OK;
  }

  // QORIModelEvents: what is dispatched is recorded (the created object by address only, so no
  // reference cycle), then sent to the subscribers of the dispatcher.
  HRESULT Dispatch(QORNotification& notification) override {
    dispatched.push_back(notification.GetClassName());
    if (auto* create = dynamic_cast<QORCreate*>(&notification)) {
      createdObject = create->GetObject();
      createdFather = create->GetFather();
      createdMode = create->GetMode();
    }
    m_dispatcher->Send(notification);
    return S_OK;
  }
  QORNotificationDispatcher* GetEventDispatcher() override { return withDispatcher ? m_dispatcher.get() : nullptr; }

  // QORIRedrawEvent
  HRESULT Redraw() override {
    ++redraws;
    return S_OK;
  }

  QORIDAKLightModelHandler_var Handler() { return QORQuery<QORIDAKLightModelHandler>(static_cast<QORIProduct*>(this)); }
  QORNotificationDispatcher* Dispatcher() const noexcept { return m_dispatcher.get(); }
  void AddChild(QORTestProduct* child) { children.emplace_back(static_cast<QORIProduct*>(child)); }

  QORVar<QORTestProduct> reference;
  std::vector<QORBaseUnknown_var> children;
  bool givesChildren = true;
  bool withDispatcher = true;
  int redraws = 0;
  std::vector<std::string> dispatched;
  const QORBaseUnknown* createdObject = nullptr;
  const QORBaseUnknown* createdFather = nullptr;
  int createdMode = -1;

 private:
  QORMetaClass* m_meta;
  QORNotificationDispatcher_var m_dispatcher;
  ~QORTestProduct() override = default;
};
using QORTestProduct_var = QORVar<QORTestProduct>;

// The frame for the life of the object: a current layout (with its callback manager), a current
// editor of a part document whose root product is `root`, and the two command headers. Everything
// is put back to none after.
class QORTestProductFrame {
 public:
  QORTestProductFrame()
      : layout(QORMake<QORFrmLayout>()),
        editor(QORMake<QORFrmEditor>()),
        document(QORMake<QORDocument>("QORPart")),
        root(QORMake<QORTestProduct>()),
        mirror(QORMake<QORCommandHeader>("DAKMirror")),
        visu2D(QORMake<QORCommandHeader>("DAKVisu2D")) {
    document->SetRootProduct(static_cast<QORIProduct*>(root.get()));
    editor->SetDocument(document.get());
    QORFrmLayout::SetCurrentLayout(layout.get());
    QORFrmEditor::SetCurrentEditor(editor.get());
    QORCommandHeader::AddHeaderToList(mirror.get());
    QORCommandHeader::AddHeaderToList(visu2D.get());
  }
  QORTestProductFrame(const QORTestProductFrame&) = delete;
  QORTestProductFrame& operator=(const QORTestProductFrame&) = delete;
  ~QORTestProductFrame() {
    QORCommandHeader::RemoveHeaderFromList("DAKMirror");
    QORCommandHeader::RemoveHeaderFromList("DAKVisu2D");
    QORFrmEditor::SetCurrentEditor(nullptr);
    QORFrmLayout::SetCurrentLayout(nullptr);
  }

  QORCallbackManager* Callbacks() const { return layout->GetCallbackManager(); }
  int ProviderCount(const IID& kind) const {
    QORListValQORBaseUnknown_var providers;
    document->ListProviders(kind, providers);
    return providers.Size();
  }

  QORFrmLayout_var layout;
  QORFrmEditor_var editor;
  QORDocument_var document;
  QORTestProduct_var root;
  QORCommandHeader_var mirror;
  QORCommandHeader_var visu2D;
};
