#pragma once
// Handles over the nodes of a Xerces-C DOM document, in the manner of the platform's DOM library:
// each handle keeps its document alive, so a node taken out of a document stays valid for as long
// as someone holds it, whoever made the document. A null handle stands for no node.
#include <memory>
#include <xercesc/util/XercesDefs.hpp>

#include "framework/QORListVal.h"
#include "framework/QORUnicodeString.h"

XERCES_CPP_NAMESPACE_BEGIN
class DOMDocument;
class DOMElement;
class DOMNode;
XERCES_CPP_NAMESPACE_END

// The document handle owns the document (released with the last handle of any node of it); node
// and element handles share that ownership (std::shared_ptr's aliasing form).
using DOM_Document = std::shared_ptr<XERCES_CPP_NAMESPACE::DOMDocument>;
using DOM_Node = std::shared_ptr<XERCES_CPP_NAMESPACE::DOMNode>;
using DOM_Element = std::shared_ptr<XERCES_CPP_NAMESPACE::DOMElement>;
// DOM text: UTF-16, like Xerces' own XMLCh.
using DOMString = QORUnicodeString;

using QORListValDOM_Node = QORListVal<DOM_Node>;
