/*
 * Makes handles whose element is created on first use or by SetName.
 */
#include "xml/QORLightXmlElement.h"

QORLightXmlElement::QORLightXmlElement() : QORLightXmlElementItf(NewElement::Made) {}

QORLightXmlElement::QORLightXmlElement(const QORUnicodeString& name) : QORLightXmlElement() { SetName(name); }
