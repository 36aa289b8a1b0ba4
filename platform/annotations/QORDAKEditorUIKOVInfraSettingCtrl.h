#pragma once
#include <array>

#include "annotations/QORIDAKEditorUIKOVInfraSettingAtt.h"

// The settings controller of the annotation editor, made by name ("QORDAKEditorUIKOVInfraSettingCtrl").
// Every instance reads and writes the same settings, as the host's settings repository does; all
// three start false.
//
// Tests reset the settings, and can make "GetSetting" or "SetSetting" fail (E_FAIL, nothing read or
// written) for every instance until ClearFailures().
class QOR_PLATFORM_API QORDAKEditorUIKOVInfraSettingCtrl : public QORIDAKEditorUIKOVInfraSettingAtt {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetSetting(int number, unsigned char* value) override;
  HRESULT SetSetting(int number, unsigned char value) override;

  // The settings as stored, and a count of the writes made (for tests).
  static std::array<unsigned char, 3> Settings();
  static int WriteCount();
  static void ResetSettings(std::array<unsigned char, 3> values = {0, 0, 0});
  static void FailOperation(const char* operation);
  static void ClearFailures();

 protected:
  ~QORDAKEditorUIKOVInfraSettingCtrl() override = default;
};
