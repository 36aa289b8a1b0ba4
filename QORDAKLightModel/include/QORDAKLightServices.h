#pragma once
#include "QOR3DViewpoint.h"
#include "QORBaseUnknown.h"
#include "QORDAKLightModelExport.h"
#include "QORUnicodeString.h"
#include "QORVar.h"
// For the generation half.
#include "HyperlinkCompExtLinks.h"
#include "QORLists.h"
#include "QOROctetSequence.h"
#include "QOROmxList.h"

class QORDocument;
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
