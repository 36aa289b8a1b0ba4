#pragma once
#include "xml/QORLightXmlElementItf.h"

// A new element of a light XML tree, unnamed until SetName; copies share it like any handle.
class QOR_PLATFORM_API QORLightXmlElement : public QORLightXmlElementItf {
 public:
  QORLightXmlElement();
  // A new element with the given name (unnamed when the name is refused).
  explicit QORLightXmlElement(const QORUnicodeString& name);
};
