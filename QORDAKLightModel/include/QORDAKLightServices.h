#pragma once
#include "QOR3DViewpoint.h"
#include "QORBaseUnknown.h"
#include "QORDAKLightModelExport.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

class QORDocument;
class QORIDAKView;
class QORIDAKExtractionView;
class QORIKOVSet;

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
