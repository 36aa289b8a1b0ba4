#pragma once
#include <vector>

#include "drafting/QORIDrwConnector.h"
#include "framework/QORVar.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "mechanical/QORIExternalLink.h"
#include "mechanical/QORIFeatureGeometry.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMfBRep.h"
#include "product/QORIConnector.h"

// An element of the full model's mechanical structure that a referenced geometry leads through: a
// B-rep element (QORIMfBRep), a mechanical import or external link (QORIMechanicalImportInternal,
// QORIExternalLink), a feature (QORIFeatureGeometry), or a connector (QORIConnector, and
// QORIDrwConnector for a drafting one). It answers exactly the interfaces it is told to answer
// (Answer); each setter also answers its interface. "GetConnectedObject" of the drafting connector
// can be made to fail.
class QOR_PLATFORM_API QORFullMechanicalElement : public QORIMfBRep,
                                                  public QORIMechanicalImportInternal,
                                                  public QORIExternalLink,
                                                  public QORIFeatureGeometry,
                                                  public QORIConnector,
                                                  public QORIDrwConnector,
                                                  public QORLightFailureSwitch {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;

  void Answer(const IID& iid);
  void SetMechanicalImport(QORBaseUnknown* import);
  void SetContextual(unsigned char contextual);
  void SetConnector(QORBaseUnknown* connector);
  void SetConnectedObject(QORBaseUnknown* object);
  void SetDrwConnectedObject(QORBaseUnknown* object);
  // Drops the references to other objects (so objects that refer to each other are freed).
  void DropLinks() noexcept;

  QORBaseUnknown_var GetMechanicalImport() override { return m_import; }
  unsigned char IsContextual() override { return m_contextual; }
  QORBaseUnknown_var GetConnector() override { return m_connector; }
  QORBaseUnknown_var GetConnectedObject() override { return m_connected; }
  HRESULT GetConnectedObject(QORBaseUnknown_var& object) override;

 private:
  bool Answers(const IID& iid) const;

  std::vector<IID> m_answered;
  QORBaseUnknown_var m_import;
  unsigned char m_contextual = 0;
  QORBaseUnknown_var m_connector;
  QORBaseUnknown_var m_connected;
  QORBaseUnknown_var m_drwConnected;

 protected:
  ~QORFullMechanicalElement() override = default;
};
using QORFullMechanicalElement_var = QORVar<QORFullMechanicalElement>;
