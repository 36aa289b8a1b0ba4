#pragma once
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVSet.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "framework/QORVar.h"

// Makes a light set answer the set interfaces of the annotation frameworks. Every answer is read
// from the kernel set at the time of the call; the only state is the active view.
//
// The operations of the same name on QORIKOVSet and QORIDAKSet are one method here. The extension's
// own three operations are QORIKOVSet's positions 16 (unserved), 17 (GetLightweightSaveFlag) and
// 19 (unserved).
class QOREDAKSetLight : public QORExtension, public QORIKOVSet, public QORIDAKComponent, public QORIDAKSet {
  QOR_DECLARE_EXTENSION(QOREDAKSetLight)
 public:
  explicit QOREDAKSetLight(QORBaseUnknown* object);
  ~QOREDAKSetLight() override;

  // Typed lists: a null argument, a list pointer already set (the list is released and the pointer
  // nulled) and a failed kernel read give E_FAIL.
  HRESULT GetDAKs(QORIDAKList** list) override;
  HRESULT GetGeometries(QORIDAKGeometryList** list) override;
  HRESULT GetTTRS(QORITTRSList** list) override;
  HRESULT GetViews(QORIDAKViewList** list) override;
  HRESULT GetCaptures(QORIKOVCaptureList** list) override;
  HRESULT GetCaptures(QORIDAKCaptureList** list) override;
  HRESULT GetAllDAKs(QORIDAKList** list) override;

  HRESULT GetParentStandardName(char16_t** name) override;
  HRESULT GetStandardName(char16_t** name) override;
  HRESULT GetActiveView(QORIDAKView** view) override;
  HRESULT SetActiveView(QORIDAKView* view) override;
  HRESULT GetProduct(QORIProduct** product) override;
  HRESULT GetSetType(unsigned int* type) override;
  HRESULT GetSetKind(unsigned int* kind) override;
  HRESULT GetLightweightSaveFlag(unsigned char* flag) override;
  HRESULT ForwardToSetServices(int request, QORBaseUnknown* input, QORBaseUnknown** output) override;
  HRESULT GetPart(QORIPrtPart** part) override;
  HRESULT GetReferenceStandards(QORListValQORUnicodeString& standards) override;
  HRESULT GetContextType(unsigned int* type) override;
  HRESULT SetContextType(unsigned int type) override;
  HRESULT GetSpecificationType(int* type) override;

  // QORIDAKSet's first operation answers S_OK, its ninth S_QOR_DONE.
  HRESULT DAKSetOperation1() override;
  HRESULT Operation9() override;
  // The extension's own first and third operations (QORIKOVSet's 16 and 19) and QORIDAKSet's 2 and
  // 15 answer E_NOTIMPL: written here, so that the answers are the module's.
  HRESULT Operation2() override { return E_NOTIMPL; }
  HRESULT Operation15() override { return E_NOTIMPL; }
  HRESULT Operation16() override { return E_NOTIMPL; }
  HRESULT Operation19() override { return E_NOTIMPL; }

 private:
  QORIDAKView_var m_activeView;
};
