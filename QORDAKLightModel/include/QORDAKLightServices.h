#pragma once
#include "QOR3DViewpoint.h"
#include "QORBaseUnknown.h"
#include "QORDAKLightModelExport.h"
#include "QORIProduct.h"
#include "QORIProductRep.h"
#include "QORUnicodeString.h"
#include "QORVar.h"
// For the generation half.
#include "HyperlinkCompExtLinks.h"
#include "QORLists.h"
#include "QOROctetSequence.h"
#include "QOROmxList.h"

class QORDocument;
class QORIDAKLightSet;
class QORIDAKList;
class QORQVRContainer;
class QORIDAKView;
class QORIDAKExtractionView;
class QORIKOVSet;
class QORIPavexExportManager;
class QORRep;

// The exported service class through which the host loads, shows and generates light models. A
// caller makes one object for one task, calls its operations and destroys it.
//
// The class spans the module: its object, filtered layer and small shared operations are defined in
// loading/QORDAKLightServices.cpp; its loading, representation and generation halves in units of
// their own in loading/ and generation/, named after the part of the class they hold.
class QOR_DAK_API QORDAKLightServices {
 public:
  // Refreshes the filtered layer from "QORDX_NOT_EXPORTED_KOV_LAYER" and makes the owned viewpoint.
  QORDAKLightServices();
  QORDAKLightServices(const QORDAKLightServices&) = delete;
  QORDAKLightServices& operator=(const QORDAKLightServices&) = delete;
  virtual ~QORDAKLightServices();

  // --- Object, filtered layer and small shared operations ---------------------------------------
  // The document of the current editor (a part or process, or the reference document of the first
  // product of the UI-active path), or null.
  QORDocument* GetCurrentDocument();
  // The document's name in its environment; empty when it has none.
  QORUnicodeString GetDocName(const QORDocument* document);
  // Replaces every "." of the text by the local decimal separator (when it is another one).
  HRESULT ConvertFloatRepFromLocal(QORUnicodeString* text);

  // The process-wide filtered layer (-1.0: no layer filtered).
  static double GetFilteredLayer();

  // --- Loading (document loading, current streams) ----------------------------------------------
  // The light sets of a lightweight document for the host. With no current document, or one
  // without root product, the document's own light model is loaded when `load` is set. Otherwise
  // each instance whose document name (the parallel entry of `names`, both 1-based) is the
  // document's gives the set its light-model handler holds or, with `load`, a freshly loaded and
  // shown one (only the first instance of the document is loaded in a call). The instances are
  // QORBaseUnknown pointers. Each set is appended to *list; the instances that got one are removed
  // from both lists. 0; E_UNEXPECTED (reported) for a null argument or lists of different sizes.
  // Failures of single instances are reported, never returned.
  HRESULT GetDAKLightModel(QORDocument* document, QORIDAKList** list, unsigned char load, QORRawCollPV* instances,
                           QORListValQORUnicodeString* names);
  // Shows the hidden representations of the set's annotations, views and constructed geometries.
  // 0, or E_FAIL for a null set.
  HRESULT SetVisProperties(QORIDAKLightSet* set);

 private:
  // The document's own light model appended to *list (the list's add result), or E_FAIL when the
  // document has no annotation container or no set came of it.
  HRESULT CreateDAKLightModel(QORDocument* document, QORIDAKList** list);
  // The set held by the instance's light-model handler (found = 1), or none (found = 0, result 0).
  // E_UNEXPECTED (reported) for null arguments and for a held object that is not a light set.
  HRESULT GetLightSetHandleFromPrdInst(QORBaseUnknown_var& instance, QORIDAKLightSet** set, unsigned char& found);
  // Loads the light model of one instance: from the lightweight document's annotation container
  // by its version, else from the stream held by the reference product's handler; a set that came
  // is shown in the current document (loaded = 1). 0, with *set null and loaded 0 when nothing
  // came; E_UNEXPECTED (reported) for null arguments or when the set cannot be shown (no set is
  // handed out then).
  HRESULT LoadLightSetHandleFromPrdInst(QORIProduct_var& product, QORIProductRep_var& representation,
                                        QORDocument* current, QORDocument* document, QORIDAKLightSet** set,
                                        QORUnicodeString& stream, unsigned char& loaded);
  // Registers the set as navigation and 3D visualisation provider of the document, redraws the
  // representation and notifies its model events of the set's creation. 0; E_UNEXPECTED
  // (reported) when any of it cannot be done (the providers registered are then taken out).
  HRESULT AddRepVisuProvider(QORBaseUnknown_var& representation, QORDocument* document, QORIDAKLightSet* set);
  // Shows the hidden representations of one list of the set: 1 annotations, 2 views, 3 constructed
  // geometries. 0 (also for another kind), or E_FAIL for a null set.
  HRESULT AssocAllRepWithModel(QORIDAKLightSet* set, int kind);

  // The readers of the stored streams. *set is nulled at entry and holds a new set for the caller
  // only when the reader succeeded.
  // The plain stream of the container's child "QORDAKModelCont" through the parser. The parser's
  // result, or E_FAIL (nothing reported) when there is no container, child, stream or text.
  HRESULT GenerateWithNewParser(QORIProductRep_var representation, QORDocument* document, QORQVRContainer* container,
                                QORIDAKLightSet** set);
  // GetLightSetFromQVRCont: 0, or E_UNEXPECTED (reported).
  HRESULT NewGenerateWithNewParser(QORBaseUnknown_var representation, QORDocument* document,
                                   QORQVRContainer* container, QORIDAKLightSet** set, QORUnicodeString& stream);
  // A set from `stream` when it is not empty, else from the container's compressed stream; the
  // caller's text is never written. 0, or E_UNEXPECTED (reported).
  HRESULT GetLightSetFromQVRCont(QORBaseUnknown_var& representation, QORDocument* document, QORQVRContainer* container,
                                 QORIDAKLightSet** set, const QORUnicodeString& stream);
  // The light-model text of the container's compressed stream into `text`. 0 (the text untouched
  // when the container's streamer is empty), or E_UNEXPECTED (reported) for a null container, a
  // stream that cannot be read or uncompressed, or an empty text. The streamer is left where it was.
  HRESULT ReadStringStreamFromQVRCont(QORQVRContainer* container, QORUnicodeString& text);
  // A set from a light-model text, its document set to `document`. 0, or E_UNEXPECTED (reported)
  // for an empty text, a null out-pointer, a representation that is not an object, or a text the
  // parser refuses.
  HRESULT CreateLightSetFromStringStream(QORBaseUnknown_var& representation, QORDocument* document,
                                         QORUnicodeString& text, QORIDAKLightSet** set);

 public:

  // --- Stored representations and display settings ---------------------------------------------

  // --- Generation --------------------------------------------------------------------------------
  // The double form of the light-model XML: the shortest text that reads back to the value, with a
  // value within 1e-5 of 0 (bounds included, negative zero too) written "0".
  static QORUnicodeString QORDoubleToString(const double& value);

 private:
  // Base64 of the representation's scene-graph bytes (with the target release when one is given).
  // 0; E_FAIL ("DAK Abend" reported) for a null representation or a writer failure, the text then
  // left as it was; an encoder failure leaves the text empty.
  static HRESULT BufferizeRep(QORRep* rep, QORUnicodeString& text, unsigned int* releaseTarget);
  // Base64 of the octets: 0, or E_FAIL (no text) for a null or empty sequence.
  static HRESULT BufferizeThumbnail(_SEQUENCE_octet* octets, QORUnicodeString& text);
  // The object's own thumbnail (kind 1) as Base64: 0, or E_FAIL when there is none.
  static HRESULT BufferizeDAKThumbnail(QORBaseUnknown* object, QORUnicodeString& text);
  // The set's display-switch thumbnails (kinds 2, 3, 4) as Base64: 0 only when all three were
  // written, else E_FAIL.
  static HRESULT BufferizeSetThumbnails(QORIKOVSet* set, QORUnicodeString& hideAll, QORUnicodeString& showAnnotations,
                                        QORUnicodeString& showAll);
  // Body-instance path texts of a capture ("%d " per id).
  static HRESULT BufferizeBodyInst(QORBaseUnknown* capture, QORListValQORUnicodeString& hidden,
                                   QORListValQORUnicodeString& visible, QORListValQORUnicodeString& visibleComponents,
                                   QORIPavexExportManager* exportManager);
  // The multi-clipping values of a view: inverted flag, origin, normal, one text per profile point,
  // then the positions of its compounding views in `views`.
  static HRESULT BufferizeMultiClipping(QORBaseUnknown* view, QORRawCollPV& views, QORListValQORUnicodeString& values);
  // What the Hyperlinks node of an object needs: its hyperlinks and its hidden text. Always 0.
  static HRESULT ExtractHyperlinks(QORBaseUnknown* object, QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                   QORUnicodeString& hiddenText);

 public:

 protected:
  QOR3DViewpoint* GetViewpoint() const noexcept { return m_viewpoint.get(); }

 private:
  // Tests reach the private operations through this one friend.
  friend struct QORDAKLightServicesTestAccess;

  HRESULT RetrieveFilteringLayer();
  bool IsObjectInFilteredLayer(QORBaseUnknown* object);
  bool CheckExtractionView(QORIDAKView* view, QORIDAKExtractionView** extractionView);
  HRESULT GetFirstViewOfExtView(QORIDAKExtractionView* extractionView, QORIDAKView** view);
  HRESULT IsSetInPrdProCtx(QORIKOVSet* set, unsigned char* inProductContext);

  QOR3DViewpoint_var m_viewpoint;
};
