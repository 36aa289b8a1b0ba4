#pragma once
#include <vector>

#include "annotations/QORIKOVCaptureCompExtLinks.h"
#include "annotations/QORIUnknownList.h"
#include "fullmodel/QORFullObjectFacts.h"

// What a full capture tells beyond its camera and lists, for QORFullCapture to derive from: the
// facts of every full object, the assembly components it shows (QORIKOVCaptureCompExtLinks,
// answered once one is added), and the part instances and bodies it hides and shows (handed out by
// QORFullCapture through QORIKOVCapture). Every operation fails on request.
class QOR_PLATFORM_API QORFullCaptureFacts : public QORFullObjectFacts, public QORIKOVCaptureCompExtLinks {
 public:
  void SetManagePartInstAndBody(unsigned char manage) { m_manage = manage; }
  void AddHiddenPartInstAndBody(QORBaseUnknown* item) { m_hidden.emplace_back(item); }
  void AddVisiblePartInstAndBody(QORBaseUnknown* item) { m_visible.emplace_back(item); }
  // A visible component (null entries allowed).
  void AddVisibleComponent(QORBaseUnknown* component);
  void DropFactLinks() noexcept;

  // --- Operations QORFullCapture hands out ------------------------------------------------------
  HRESULT FactManagePartInstAndBody(unsigned char* manage);
  HRESULT FactHiddenPartInstAndBody(QORIUnknownList** list);
  HRESULT FactVisiblePartInstAndBody(QORIUnknownList** list);

  // --- QORIKOVCaptureCompExtLinks ---------------------------------------------------------------
  HRESULT GetVisibleComponents(QORListValQORBaseUnknown_var& components) override;

 protected:
  QORFullCaptureFacts() = default;
  ~QORFullCaptureFacts() override = default;

  HRESULT AnswerFacts(const IID& iid, void** out, bool named = false);

 private:
  unsigned char m_manage = 0;
  std::vector<QORBaseUnknown_var> m_hidden;
  std::vector<QORBaseUnknown_var> m_visible;
  std::vector<QORBaseUnknown_var> m_components;
};
