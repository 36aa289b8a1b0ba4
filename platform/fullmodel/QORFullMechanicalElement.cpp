/*
 * Holds links to other objects together with a list of interface ids, and hands out one of its own
 * interfaces only while its id is on that list. The link setters add an id along with the value;
 * QORIExternalLink and QORIFeatureGeometry have no setter here, so they need a call to Answer.
 */
#include "fullmodel/QORFullMechanicalElement.h"

#include <algorithm>

HRESULT QORFullMechanicalElement::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // An id that was told to Answer but is none of these six also goes on to the base class.
  if (Answers(iid) &&
      QORAnswerInterfaces<QORFullMechanicalElement, QORIMfBRep, QORIMechanicalImportInternal, QORIExternalLink,
                          QORIFeatureGeometry, QORIConnector, QORIDrwConnector>(this, iid, out) == S_OK)
    return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

bool QORFullMechanicalElement::Answers(const IID& iid) const {
  return std::find(m_answered.begin(), m_answered.end(), iid) != m_answered.end();
}

void QORFullMechanicalElement::Answer(const IID& iid) {
  if (!Answers(iid)) m_answered.push_back(iid);
}

void QORFullMechanicalElement::SetMechanicalImport(QORBaseUnknown* import) {
  m_import = import;
  Answer(IID_QORIMfBRep);
}

void QORFullMechanicalElement::SetContextual(unsigned char contextual) {
  m_contextual = contextual;
  Answer(IID_QORIMechanicalImportInternal);
}

void QORFullMechanicalElement::SetConnector(QORBaseUnknown* connector) {
  m_connector = connector;
  Answer(IID_QORIMechanicalImportInternal);
}

void QORFullMechanicalElement::SetConnectedObject(QORBaseUnknown* object) {
  m_connected = object;
  Answer(IID_QORIConnector);
}

void QORFullMechanicalElement::SetDrwConnectedObject(QORBaseUnknown* object) {
  m_drwConnected = object;
  Answer(IID_QORIDrwConnector);
}

// The answered ids stay, so the interfaces are still handed out afterwards and their getters give
// null.
void QORFullMechanicalElement::DropLinks() noexcept {
  m_import = nullptr;
  m_connector = nullptr;
  m_connected = nullptr;
  m_drwConnected = nullptr;
}

// Gives the drafting object, unlike the overload without arguments, which gives m_connected. With
// none set it still succeeds, with null.
HRESULT QORFullMechanicalElement::GetConnectedObject(QORBaseUnknown_var& object) {
  QOR_LIGHT_FAILPOINT();
  object = m_drwConnected;
  return S_OK;
}
