#pragma once
#include "failures/QORIDAKLightFailureComponent.h"
#include "failures/QORIKRMFailureComponent.h"
#include "framework/QORTie.h"

class QORMetaClass;

// A failure of a light annotation: one integer and one text, 0 and empty at first. A component of
// its own (late type "QORNull"), made by its class name "QOREKRMLightFailureComponent". The
// operations of the same name on both interfaces are one method here.
class QOREKRMLightFailureComponent : public QORIKRMFailureComponent, public QORIDAKLightFailureComponent {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // Store or copy the field; S_OK.
  HRESULT SetFailureInt(const int& value) override;
  HRESULT GetFailureInt(int& value) override;
  HRESULT SetFailureText(const QORUnicodeString& text) override;
  HRESULT GetFailureText(QORUnicodeString& text) override;
  // Light failures are never compared: reported, and false, whatever the other failure is.
  CATBoolean IsSameFailure(QORIKRMFailureComponent* other) override;

 private:
  int m_value = 0;
  QORUnicodeString m_text;

 protected:
  ~QOREKRMLightFailureComponent() override = default;
};
