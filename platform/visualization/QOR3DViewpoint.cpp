/*
 * Keeps a list of borrowed representations, compared by address, with each held at most once.
 */
#include "visualization/QOR3DViewpoint.h"

#include "framework/QORMetaClass.h"

QORMetaClass* QOR3DViewpoint::MetaObject() {
  static QORMetaClass* meta = nullptr;
  // Retrieved on the first call, then reused.
  if (!meta)
    meta = fct_RetrieveMetaObject("QOR3DViewpoint", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QOR3DViewpoint", "QORVisualization", sizeof(QOR3DViewpoint));
  return meta;
}

int QOR3DViewpoint::AddRep(QORRep* rep) {
  if (!rep || HasRep(rep)) return 0;
  m_reps.push_back(rep);
  return 1;
}

int QOR3DViewpoint::RemoveRep(QORRep* rep) {
  for (auto it = m_reps.begin(); it != m_reps.end(); ++it) {
    if (*it == rep) {
      // Erasing invalidates the iterator, so the loop ends here; AddRep lets no second match
      // exist.
      m_reps.erase(it);
      return 1;
    }
  }
  return 0;
}

bool QOR3DViewpoint::HasRep(const QORRep* rep) const noexcept {
  for (const QORRep* attached : m_reps)
    if (attached == rep) return true;
  return false;
}
