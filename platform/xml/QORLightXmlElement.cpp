#include "xml/QORLightXmlElement.h"

#include "xml/QORLightXmlNode.h"

QORLightXmlElement::QORLightXmlElement() : QORLightXmlElementItf(std::make_shared<QORLightXmlNode>()) {}

QORLightXmlElement::QORLightXmlElement(const QORUnicodeString& name) : QORLightXmlElement() { SetName(name); }
