#include "QORLightXmlElement.h"

#include "QORLightXmlNode.h"

QORLightXmlElement::QORLightXmlElement() : QORLightXmlElementItf(std::make_shared<QORLightXmlNode>()) {}

QORLightXmlElement::QORLightXmlElement(const QORUnicodeString& name) : QORLightXmlElement() { SetName(name); }
