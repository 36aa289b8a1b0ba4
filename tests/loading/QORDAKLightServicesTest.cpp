// The services object and its small shared operations.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "QORDAKLightServicesTestAccess.h"
#include "QORTestLocale.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIDAKViewServices.h"
#include "annotations/QORIKOVProductContextServices.h"
#include "annotations/QORIKOVSet.h"
#include "appframe/QORFrmEditor.h"
#include "framework/QORComponentNumbers.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORILinkableObject.h"
#include "product/QORIProduct.h"

namespace {

using Access = QORDAKLightServicesTestAccess;

// Drives the services object against small fakes and checks what it answers for good, missing and
// failing input. Each fake answers QueryInterface for its own interfaces and leaves the rest to
// its base, so the services reach it through the interface alone. Two fakes stand behind component
// numbers: a test registers a factory, makes its calls, then registers null again, because the
// registration is not tied to the services object. The document tests depend on another shared
// state, the current editor, which their fixture resets. Results handed out with a reference are
// adopted by a handle that releases them.
class QORTestView : public QORIDAKView {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestView, QORIDAKView>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }

 protected:
  // Protected where the other fakes have it private: QORTestExtractionView derives from this class
  // and its destructor must be able to call this one.
  ~QORTestView() override = default;
};

// An extraction view compounded of the views it is given (or whose read fails).
class QORTestExtractionView final : public QORTestView, public QORIDAKExtractionView {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestExtractionView, QORIDAKExtractionView>(this, iid, out) == S_OK) return S_OK;
    return QORTestView::QueryInterface(iid, out);
  }
  // Fills the list the caller passes in, or creates one when the pointer comes in null; a list
  // created here is left for the caller to release.
  HRESULT GetCompoundingViews(QORIDAKViewList** list) override {
    if (!list) return E_FAIL;
    // Fails before the list is touched, so a caller's null pointer stays null.
    if (m_noList) return E_FAIL;
    if (!*list && FAILED(QORCreateQORIDAKViewList(list))) return E_FAIL;
    // Count() as the position appends: two views land at 0 and 1, so the order of the vector is
    // the order the services see.
    for (const QORIDAKView_var& view : views) (*list)->Add(view, (*list)->Count());
    return S_OK;
  }
  std::vector<QORIDAKView_var> views;
  bool m_noList = false;

 private:
  ~QORTestExtractionView() override = default;
};

// Component 45: gives a view as an extraction view when it is one.
class QORTestViewServices final : public QORIDAKViewServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestViewServices, QORIDAKViewServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // The view itself decides: its QueryInterface result is the answer, so a plain view gives a
  // failure, and a success carries a reference the caller must release.
  HRESULT GetExtractionView(QORIDAKView* view, QORIDAKExtractionView** extractionView) override {
    if (!view || !extractionView) return E_FAIL;
    return view->QueryInterface(IID_QORIDAKExtractionView, reinterpret_cast<void**>(extractionView));
  }

 private:
  ~QORTestViewServices() override = default;
};

// A product with a context mode, an instance of a reference product that lives in a document.
class QORTestProduct final : public QORIProduct, public QORILinkableObject {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestProduct, QORIProduct, QORILinkableObject>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // A product without m_reference is its own reference. Either way the reference count is raised,
  // so the caller owns what it gets.
  HRESULT GetReferenceProduct(QORIProduct** reference) override {
    if (!reference) return E_FAIL;
    *reference = m_reference ? m_reference.get() : this;
    (*reference)->AddRef();
    return S_OK;
  }
  // Lends the pointer without adding a reference, unlike GetReferenceProduct.
  QORDocument* GetDocument() override { return document.get(); }

  // Read by QORTestProductContext::GetContextMode, which finds it by casting back to this class.
  int mode = 0;
  // Null makes the product its own reference.
  QORVar<QORTestProduct> m_reference;
  QORDocument_var document;

 private:
  ~QORTestProduct() override = default;
};

// Component 46: the context mode of a test product.
class QORTestProductContext final : public QORIKOVProductContextServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestProductContext, QORIKOVProductContextServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // Goes from the interface to the implementation object to read the mode. A null product, or one
  // that is no QORTestProduct, ends in a null cast and E_FAIL, with the output left as it was.
  HRESULT GetContextMode(QORIProduct* product, int* mode) override {
    auto* test = dynamic_cast<QORTestProduct*>(product ? product->GetImpl() : nullptr);
    if (!test || !mode) return E_FAIL;
    *mode = test->mode;
    return S_OK;
  }

 private:
  ~QORTestProductContext() override = default;
};

class QORTestKOVSet final : public QORIKOVSet {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestKOVSet, QORIKOVSet>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // Fails while no product is set, which is how a test gets a set without product. On success the
  // caller owns a reference.
  HRESULT GetProduct(QORIProduct** out) override {
    if (!out || !product) return E_FAIL;
    *out = product.get();
    product->AddRef();
    return S_OK;
  }
  QORVar<QORTestProduct> product;

 private:
  ~QORTestKOVSet() override = default;
};

TEST(QORDAKLightServices, OwnsOneViewpointForItsLifetime) {
  QORDAKLightServices first;
  QORDAKLightServices second;
  // Fatal on failure because the pointer is dereferenced below.
  ASSERT_NE(Access::Viewpoint(first), nullptr);
  EXPECT_NE(Access::Viewpoint(first), Access::Viewpoint(second));
  EXPECT_TRUE(Access::Viewpoint(first)->IsAKindOf("QOR3DViewpoint"));
}

// The point is replaced in place by the decimal sign of the current locale, so the expected text
// depends on the locale in force at the call.
TEST(QORDAKLightServices, ConvertFloatRepFromLocal) {
  QORDAKLightServices services;
  EXPECT_EQ(services.ConvertFloatRepFromLocal(nullptr), E_FAIL);
  QORUnicodeString text(u"1.5");
  EXPECT_EQ(services.ConvertFloatRepFromLocal(&text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), "1.5");
  QORTestCommaLocale comma;
  // The comma half needs a locale the machine may lack; it is then skipped and the checks above
  // still count.
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  // The first call left "1.5" unchanged, so the same text can be converted again, now to "1,5".
  EXPECT_EQ(services.ConvertFloatRepFromLocal(&text), S_OK);
  EXPECT_EQ(text.ConvertToUTF8(), "1,5");
  // Replacement is by character and does not ask for a number: all three points of "a.b..c"
  // change.
  QORUnicodeString many(u"a.b..c");
  EXPECT_EQ(services.ConvertFloatRepFromLocal(&many), S_OK);
  EXPECT_EQ(many.ConvertToUTF8(), "a,b,,c");
}

TEST(QORDAKLightServices, FirstViewOfAnExtractionView) {
  QORDAKLightServices services;
  auto extraction = QORMake<QORTestExtractionView>();
  QORIDAKView* view = nullptr;
  // Nothing is done for a null argument.
  EXPECT_EQ(Access::GetFirstViewOfExtView(services, nullptr, &view), S_OK);
  EXPECT_EQ(Access::GetFirstViewOfExtView(services, extraction, nullptr), S_OK);
  // No compounding views.
  EXPECT_EQ(Access::GetFirstViewOfExtView(services, extraction, &view), E_FAIL);
  // The failure must leave the output null; no reference is handed out that would need releasing.
  EXPECT_EQ(view, nullptr);
  // Now the list itself cannot be read, a different failure from the empty list above with the
  // same answer.
  extraction->m_noList = true;
  EXPECT_EQ(Access::GetFirstViewOfExtView(services, extraction, &view), E_FAIL);
  extraction->m_noList = false;
  auto first = QORMake<QORTestView>();
  auto second = QORMake<QORTestView>();
  // Two views, so that returning the last one or an arbitrary one would be noticed.
  extraction->views = {QORIDAKView_var(first.get()), QORIDAKView_var(second.get())};
  EXPECT_EQ(Access::GetFirstViewOfExtView(services, extraction, &view), S_OK);
  // The view comes with a reference; adopting it releases that reference at the end of the test
  // without adding another.
  auto held = QORIDAKView_var::Adopt(view);
  EXPECT_EQ(held->IsEqual(first), 1);
}

TEST(QORDAKLightServices, CheckExtractionViewAsksComponent45) {
  QORDAKLightServices services;
  auto plain = QORMake<QORTestView>();
  auto extraction = QORMake<QORTestExtractionView>();
  QORIDAKExtractionView* out = nullptr;
  // A null factory takes the component away. Even a real extraction view is then answered with
  // false, since the services rely on the component to recognise it.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent, nullptr);
  EXPECT_FALSE(Access::CheckExtractionView(services, extraction, &out));
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent,
                               [] { return QORBaseUnknown_var(QORMake<QORTestViewServices>().get()); });
  EXPECT_FALSE(Access::CheckExtractionView(services, nullptr, &out));
  EXPECT_FALSE(Access::CheckExtractionView(services, extraction, nullptr));
  EXPECT_FALSE(Access::CheckExtractionView(services, plain, &out));
  // Still null after four refusals, so a caller may test the pointer as well as the result.
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(Access::CheckExtractionView(services, extraction, &out));
  auto held = QORIDAKExtractionView_var::Adopt(out);
  EXPECT_EQ(held->IsEqual(extraction.get()), 1);
  // Leaves the number without a factory, so that later tests do not find this fake.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent, nullptr);
}

TEST(QORDAKLightServices, ProductOrProcessContextOfASet) {
  QORDAKLightServices services;
  auto set = QORMake<QORTestKOVSet>();
  // 7 is neither of the two answers, 0 and 1, so an output that was never written shows up.
  unsigned char inContext = 7;
  EXPECT_EQ(Access::IsSetInPrdProCtx(services, nullptr, &inContext), E_FAIL);
  EXPECT_EQ(Access::IsSetInPrdProCtx(services, set, nullptr), E_FAIL);
  // No product.
  EXPECT_EQ(Access::IsSetInPrdProCtx(services, set, &inContext), E_FAIL);
  // The output is cleared even though the call fails: it went in as 7.
  EXPECT_EQ(inContext, 0);
  set->product = QORMake<QORTestProduct>();
  // The set has its product now, so the failure below comes from the missing component.
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVProductContextComponent, nullptr);
  inContext = 7;
  EXPECT_EQ(Access::IsSetInPrdProCtx(services, set, &inContext), E_FAIL);
  EXPECT_EQ(inContext, 0);
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVProductContextComponent,
                               [] { return QORBaseUnknown_var(QORMake<QORTestProductContext>().get()); });
  // Only modes 2 and 3 of the five tried count as being in context. The first pair is spelled out
  // to give the list its type; the braced ones convert to it.
  for (auto [mode, expected] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}}) {
    set->product->mode = mode;
    inContext = 7;
    EXPECT_EQ(Access::IsSetInPrdProCtx(services, set, &inContext), S_OK);
    EXPECT_EQ(inContext, expected) << mode;
  }
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVProductContextComponent, nullptr);
}

class QORDAKLightServicesDocumentTest : public testing::Test {
 protected:
  // The current editor is static and would carry over into the next test. TearDown also runs when
  // a fatal assertion ends a test early.
  void TearDown() override { QORFrmEditor::SetCurrentEditor(nullptr); }
  QORDAKLightServices services;
};

TEST_F(QORDAKLightServicesDocumentTest, CurrentDocument) {
  EXPECT_EQ(services.GetCurrentDocument(), nullptr);
  auto editor = QORMake<QORFrmEditor>();
  QORFrmEditor::SetCurrentEditor(editor);
  // An editor without a document gives null, like no editor at all.
  EXPECT_EQ(services.GetCurrentDocument(), nullptr);

  auto part = QORMake<QORDocument>("QORPart");
  editor->SetDocument(part);
  EXPECT_EQ(services.GetCurrentDocument(), part.get());
  auto process = QORMake<QORDocument>("QORProcess");
  editor->SetDocument(process);
  EXPECT_EQ(services.GetCurrentDocument(), process.get());

  // A product document: the document of the reference of the first product on the UI-active path.
  auto assembly = QORMake<QORDocument>("QORProduct");
  editor->SetDocument(assembly);
  // With an empty path there is no product to follow, and the assembly itself is not offered
  // instead.
  EXPECT_EQ(services.GetCurrentDocument(), nullptr);
  auto referenced = QORMake<QORDocument>("QORPart");
  auto reference = QORMake<QORTestProduct>();
  reference->document = referenced.get();
  auto instance = QORMake<QORTestProduct>();
  instance->m_reference = reference;
  instance->document = assembly.get();
  auto later = QORMake<QORTestProduct>();
  // A document of its own for the second product: if the walk went past the first product, this
  // one would come back and the check would fail.
  later->document = QORMake<QORDocument>("QORPart").get();
  // A non-product at the head of the path, which the search has to step over.
  editor->GetUIActivePath().AddChildElement(QORMake<QORDocument>().get());
  editor->GetUIActivePath().AddChildElement(static_cast<QORIProduct*>(instance.get()));
  editor->GetUIActivePath().AddChildElement(static_cast<QORIProduct*>(later.get()));
  // The path is document, instance, later. The instance leads to its reference, whose document is
  // the result; the instance's own document, the assembly, is passed over.
  EXPECT_EQ(services.GetCurrentDocument(), referenced.get());
  reference->document = nullptr;
  // The first product decides alone: when its reference has no document the answer is null,
  // although the later product has one.
  EXPECT_EQ(services.GetCurrentDocument(), nullptr);
  reference->document = referenced.get();
  instance->m_reference = nullptr;
  instance->document = nullptr;
  later->m_reference = nullptr;
}

// The name is looked up in the document's environment by the document's identifier. Environment,
// identifier and a match between them are all needed; the steps add them one at a time, and a gap
// gives an empty name.
TEST_F(QORDAKLightServicesDocumentTest, DocumentName) {
  EXPECT_TRUE(services.GetDocName(nullptr).IsEmpty());
  auto document = QORMake<QORDocument>("QORPart");
  EXPECT_TRUE(services.GetDocName(document).IsEmpty());
  auto environment = QORMake<QORDocEnvironment>();
  environment->SetDocName(QORUnicodeString(u"id-1"), QORUnicodeString(u"Bracket.QORPart"));
  document->SetDocEnvironment(environment);
  EXPECT_TRUE(services.GetDocName(document).IsEmpty());  // no identifier
  document->SetDocId(QORMake<QORDocId>(QORUnicodeString(u"id-2")));
  EXPECT_TRUE(services.GetDocName(document).IsEmpty());  // an identifier the environment does not know
  document->SetDocId(QORMake<QORDocId>(QORUnicodeString(u"id-1")));
  EXPECT_EQ(services.GetDocName(document).ConvertToUTF8(), "Bracket.QORPart");
  // The identifier still matches, but without the environment there is nowhere to look it up.
  document->SetDocEnvironment(nullptr);
  EXPECT_TRUE(services.GetDocName(document).IsEmpty());
}

}  // namespace
