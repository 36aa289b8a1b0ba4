#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKEditorUIKOVInfraSettingAtt = QORNamedIID("QORIDAKEditorUIKOVInfraSettingAtt");

// The display settings of the annotation editor that choose how annotations with several graphic
// representations are shown: three boolean settings, numbered 1 to 3.
class QOR_PLATFORM_API QORIDAKEditorUIKOVInfraSettingAtt : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKEditorUIKOVInfraSettingAtt)
 public:
  // E_INVALIDARG for a number outside 1 to 3 or a null output.
  virtual HRESULT GetSetting(int /*number*/, unsigned char* /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetSetting(int /*number*/, unsigned char /*value*/) { return E_NOTIMPL; }
};
using QORIDAKEditorUIKOVInfraSettingAtt_var = QORVar<QORIDAKEditorUIKOVInfraSettingAtt>;
