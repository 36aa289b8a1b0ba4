// The services object itself: construction, the owned viewpoint, the process-wide filtered layer
// and the small operations that the loading and generation halves share.
#include "QORDAKLightServices.h"

#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIDAKViewServices.h"
#include "annotations/QORIKOVProductContextServices.h"
#include "annotations/QORIKOVSet.h"
#include "appframe/QORFrmEditor.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORGetEnv.h"
#include "framework/QORScanNum.h"
#include "framework/QORSysGetLocalDecimalChar.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORILinkableObject.h"
#include "product/QORIProduct.h"
#include "visualization/QORIVisProperties.h"

namespace {

// Looked up at each construction of a services object, so a change of the variable takes effect
// with the next object made.
constexpr const char* kFilteredLayerVariable = "QORDX_NOT_EXPORTED_KOV_LAYER";
// Compared with == further down, which holds because -1.0 is stored exactly. A variable set to
// "-1" therefore switches the filter off.
constexpr double kNoFilteredLayer = -1.0;

// The one mutable module-wide value of the loading half: the layer whose objects generation leaves
// out (-1.0: none). Set by constructions while the variable is set, never reset.
double& FilteredLayer() {
  // Made at the first call and shared by all services objects: a later construction can change the
  // layer that earlier ones filter on.
  static double layer = kNoFilteredLayer;
  return layer;
}

// The two answers of GetContextMode that IsSetInPrdProCtx counts as product context.
constexpr int kProductContextMode = 2;
constexpr int kProcessContextMode = 3;

}  // namespace

QORDAKLightServices::QORDAKLightServices() {
  // Nothing leaves the construction: without memory for the viewpoint the object has none, and
  // what needs it fails.
  try {
    // The result is dropped on purpose: an unset variable is an ordinary case and leaves the layer
    // as it was.
    RetrieveFilteringLayer();
    m_viewpoint = QORMake<QOR3DViewpoint>();
  } catch (...) {
    QORNoteMemoryFailure();
    m_viewpoint = nullptr;
  }
}

QORDAKLightServices::~QORDAKLightServices() { m_viewpoint = nullptr; }

double QORDAKLightServices::GetFilteredLayer() { return FilteredLayer(); }

HRESULT QORDAKLightServices::RetrieveFilteringLayer() {
  const char* value = QORGetEnv(kFilteredLayerVariable);
  if (!value) return E_FAIL;
  // Read as "%le": a value that starts with no number leaves the layer as it was.
  const QORUnicodeString copy(value);
  // Scans straight into the shared value. "12" gives 12.0; "12.5" gives 12.5, which no whole layer
  // number equals, so nothing is filtered.
  QORScanNum(copy.Native(), &FilteredLayer());
  return S_OK;
}

bool QORDAKLightServices::IsObjectInFilteredLayer(QORBaseUnknown* object) {
  // With no layer to filter on, the object is not even queried.
  if (!object || FilteredLayer() == kNoFilteredLayer) return false;
  auto properties = QORQuery<QORIVisProperties>(object);
  if (!properties) return false;
  QORVisPropertiesValues values;
  // A missing layer reads as all bits set.
  unsigned int layer = 0xFFFFFFFFu;
  // When the read fails, the layer stays 4294967295, which equals the filter only if the variable
  // holds that very number.
  if (SUCCEEDED(properties->GetPropertiesAtt(values, QORVisPropertyLayer, 0, 0, 0))) values.GetLayer(layer);
  return FilteredLayer() == static_cast<double>(layer);
}

QORDocument* QORDAKLightServices::GetCurrentDocument() try {
  QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  QORDocument* document = editor->GetDocument();
  if (!document) return nullptr;
  // A part or process document is its own answer; any other kind is resolved through the active
  // path below.
  if (document->IsAKindOf("QORPart") || document->IsAKindOf("QORProcess")) return document;
  QORPathElement& path = editor->GetUIActivePath();
  // The path is the editor's own object, held by reference, so it is rewound before the walk.
  path.InitToTopElement();
  while (QORBaseUnknown* element = path.NextChildElement()) {
    auto product = QORQuery<QORIProduct>(element);
    if (!product) continue;
    QORIProduct_var reference;
    // The first product on the path decides: if its reference or document cannot be had, the
    // answer is null and no deeper element is tried.
    if (FAILED(product->GetReferenceProduct(reference.Out())) || !reference) return nullptr;
    auto linkable = QORQuery<QORILinkableObject>(reference.get());
    return linkable ? linkable->GetDocument() : nullptr;
  }
  return nullptr;
} catch (...) {
  QORNoteMemoryFailure();
  return nullptr;
}

QORUnicodeString QORDAKLightServices::GetDocName(const QORDocument* document) try {
  QORUnicodeString name;
  if (!document) return name;
  QORDocId_var id;
  QORIDocEnvironment_var environment;
  if (FAILED(document->GetDocId(id.Out())) || FAILED(document->GetDocEnvironment(environment.Out())) || !id ||
      !environment)
    return name;
  // Read into a separate string, so that a failed call cannot leave a partial name in the answer.
  QORUnicodeString found;
  if (SUCCEEDED(environment->GetDocName(id, found))) name = found;
  return name;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

// Turns each '.' into the local decimal character: with a comma as separator, "1.5" becomes "1,5".
// The text stays untouched when the separator cannot be read.
HRESULT QORDAKLightServices::ConvertFloatRepFromLocal(QORUnicodeString* text) {
  if (!text) return E_FAIL;
  char16_t separator = u'.';
  if (FAILED(QORSysGetLocalDecimalChar(&separator))) return E_FAIL;
  if (separator != u'.')
    for (char16_t& c : text->Native())
      if (c == u'.') c = separator;
  return S_OK;
}

bool QORDAKLightServices::CheckExtractionView(QORIDAKView* view, QORIDAKExtractionView** extractionView) {
  if (!view || !extractionView) return false;
  QORIDAKViewServices_var services;
  if (FAILED(QORDAKInstantiateComponent(QORDAKViewServicesComponent, IID_QORIDAKViewServices, services.OutVoid())) ||
      !services)
    return false;
  // Success without a view counts as false, so true guarantees a non-null *extractionView.
  return SUCCEEDED(services->GetExtractionView(view, extractionView)) && *extractionView;
}

HRESULT QORDAKLightServices::GetFirstViewOfExtView(QORIDAKExtractionView* extractionView, QORIDAKView** view) {
  // S_OK here comes with nothing written, so a caller passing null cannot take the result as proof
  // of a view.
  if (!extractionView || !view) return S_OK;
  QORIDAKViewList* made = nullptr;
  extractionView->GetCompoundingViews(&made);
  // Adopt takes over the reference held by the raw pointer, which releases the list on each return
  // path.
  const auto views = QORIDAKViewList_var::Adopt(made);
  if (!views || views->Count() < 1) return E_FAIL;
  return views->Item(0, view);
}

HRESULT QORDAKLightServices::IsSetInPrdProCtx(QORIKOVSet* set, unsigned char* inProductContext) {
  if (!set || !inProductContext) return E_FAIL;
  *inProductContext = 0;
  QORIProduct_var product;
  if (FAILED(set->GetProduct(product.Out()))) return E_FAIL;
  QORIKOVProductContextServices_var context;
  if (FAILED(QORKOVInstantiateComponent(QORKOVProductContextComponent, IID_QORIKOVProductContextServices,
                                        context.OutVoid())) ||
      !context)
    return E_FAIL;
  int mode = 0;
  const HRESULT result = context->GetContextMode(product, &mode);
  // Modes 2 and 3 give 1. Any other mode leaves 0 with a successful result, so callers need both
  // the result and the flag.
  if (SUCCEEDED(result) && (mode == kProductContextMode || mode == kProcessContextMode)) *inProductContext = 1;
  return result;
}
