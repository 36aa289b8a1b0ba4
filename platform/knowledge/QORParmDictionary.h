#pragma once
#include "framework/QORPlatformExport.h"
#include "knowledge/QORICkeParmFactory.h"

// The knowledge dictionary's factories.
class QOR_PLATFORM_API QORParmDictionary {
 public:
  // The factory of volatile parameters (parameters that belong to no document), or null.
  static QORICkeParmFactory_var GetVolatileFactory();
  // Replaces the volatile factory (null: none), so that tests can take it away; answers the one
  // it replaces.
  static QORICkeParmFactory_var SetVolatileFactory(QORICkeParmFactory* factory);
};
