/*
 * Keeps one object per tag in a map, so entering a tag again replaces its object.
 */
#include "mechanical/QORGeoFactory.h"

void QORGeoFactory::AddObject(unsigned int tag, QORBaseUnknown* object) {
  if (object)
    m_objects[tag] = object;
  else
    m_objects.erase(tag);
}

QORBaseUnknown_var QORGeoFactory::FindObjectFromTag(unsigned int tag, int flag) {
  // Stored before the search, so a failed lookup changes it too; it has no influence on the
  // result.
  m_lastFlag = flag;
  auto it = m_objects.find(tag);
  return it == m_objects.end() ? QORBaseUnknown_var() : it->second;
}
