#pragma once
#include <map>

#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORVar.h"

// The geometric container of a part: its geometric objects by tag. The objects are held with a
// reference while the factory lives.
class QOR_PLATFORM_API QORGeoFactory : public QORBaseUnknown {
 public:
  // Enters (or replaces) the object of a tag; a null object removes the tag.
  void AddObject(unsigned int tag, QORBaseUnknown* object);
  // The object of that tag with a reference for the caller, or null. `flag` is the modeler's (1:
  // the object itself); it is kept as the last flag asked with.
  QORBaseUnknown_var FindObjectFromTag(unsigned int tag, int flag);
  int GetLastFlag() const noexcept { return m_lastFlag; }

 private:
  std::map<unsigned int, QORBaseUnknown_var> m_objects;
  int m_lastFlag = 0;

 protected:
  ~QORGeoFactory() override = default;
};
using QORGeoFactory_var = QORVar<QORGeoFactory>;
