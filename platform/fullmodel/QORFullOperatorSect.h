#pragma once
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVOperatorSect.h"

// The section operator over the full model (component "QORKOVOperatorSect"): the section
// representation of a full view, made by the view's maker for the caller.
class QOR_PLATFORM_API QORFullOperatorSect : public QORIKOVOperatorSect {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT SetView(QORIDAKView* view) override;
  HRESULT GetSectionRep(QORRep** rep) override;

 private:
  QORIDAKView_var m_view;

 protected:
  ~QORFullOperatorSect() override = default;
};
