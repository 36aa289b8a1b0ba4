#pragma once
// The one friend through which tests reach the private operations of QORDAKLightServices. Each
// half of the class adds its forwarders here (one definition for every test binary).
#include "QORDAKLightServices.h"

struct QORDAKLightServicesTestAccess {
  // Object, filtered layer and small operations.
  static HRESULT RetrieveFilteringLayer(QORDAKLightServices& services) { return services.RetrieveFilteringLayer(); }
  static bool IsObjectInFilteredLayer(QORDAKLightServices& services, QORBaseUnknown* object) {
    return services.IsObjectInFilteredLayer(object);
  }
  static bool CheckExtractionView(QORDAKLightServices& services, QORIDAKView* view,
                                  QORIDAKExtractionView** extractionView) {
    return services.CheckExtractionView(view, extractionView);
  }
  static HRESULT GetFirstViewOfExtView(QORDAKLightServices& services, QORIDAKExtractionView* extractionView,
                                       QORIDAKView** view) {
    return services.GetFirstViewOfExtView(extractionView, view);
  }
  static HRESULT IsSetInPrdProCtx(QORDAKLightServices& services, QORIKOVSet* set, unsigned char* inProductContext) {
    return services.IsSetInPrdProCtx(set, inProductContext);
  }
  static QOR3DViewpoint* Viewpoint(const QORDAKLightServices& services) { return services.GetViewpoint(); }

  // Generation half.
  static HRESULT BufferizeRep(QORRep* rep, QORUnicodeString& text, unsigned int* releaseTarget) {
    return QORDAKLightServices::BufferizeRep(rep, text, releaseTarget);
  }
  static HRESULT BufferizeThumbnail(_SEQUENCE_octet* octets, QORUnicodeString& text) {
    return QORDAKLightServices::BufferizeThumbnail(octets, text);
  }
  static HRESULT BufferizeDAKThumbnail(QORBaseUnknown* object, QORUnicodeString& text) {
    return QORDAKLightServices::BufferizeDAKThumbnail(object, text);
  }
  static HRESULT BufferizeSetThumbnails(QORIKOVSet* set, QORUnicodeString& hideAll, QORUnicodeString& showAnnotations,
                                        QORUnicodeString& showAll) {
    return QORDAKLightServices::BufferizeSetThumbnails(set, hideAll, showAnnotations, showAll);
  }
  static HRESULT BufferizeBodyInst(QORBaseUnknown* capture, QORListValQORUnicodeString& hidden,
                                   QORListValQORUnicodeString& visible, QORListValQORUnicodeString& visibleComponents,
                                   QORIPavexExportManager* exportManager) {
    return QORDAKLightServices::BufferizeBodyInst(capture, hidden, visible, visibleComponents, exportManager);
  }
  static HRESULT BufferizeMultiClipping(QORBaseUnknown* view, QORRawCollPV& views,
                                        QORListValQORUnicodeString& values) {
    return QORDAKLightServices::BufferizeMultiClipping(view, views, values);
  }
  static HRESULT ExtractHyperlinks(QORBaseUnknown* object, QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                   QORUnicodeString& hiddenText) {
    return QORDAKLightServices::ExtractHyperlinks(object, hyperlinks, hiddenText);
  }
};
