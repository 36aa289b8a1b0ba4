#include "QORDAKParser.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "framework/QORAssert.h"
#include "framework/QORFile.h"
#include "framework/QORScanNum.h"
#include "xml/QORXMLParser.h"

namespace {
using namespace XERCES_CPP_NAMESPACE;

constexpr const char* kBufferName = "XML";

const char16_t kValueTag[] = u"A";
const char16_t kTypeAttribute[] = u"T";
const char16_t kValueAttribute[] = u"V";
const char16_t kVersionAttribute[] = u"Ver";

// Thrown from the parser's callbacks to end a parse at once; caught where the parse runs.
struct StopParse {};

// Every parser error ends the parse at once.
class StopOnError final : public ErrorHandler {
 public:
  void warning(const SAXParseException&) override {}
  void error(const SAXParseException&) override { throw StopParse{}; }
  void fatalError(const SAXParseException&) override { throw StopParse{}; }
  void resetErrors() override {}
};

// A DOM parser for stored bytes: no document type declaration at all (so no entity can be
// declared, and none but the predefined ones expanded), no external DTD or entity, no
// validation, no namespaces, entity expansion bounded as a second guard, and every error fatal.
class SafeDOMParser final : public XercesDOMParser {
 public:
  SafeDOMParser() {
    setValidationScheme(Val_Never);
    setDoNamespaces(false);
    setDoSchema(false);
    setLoadExternalDTD(false);
    setSkipDTDValidation(true);
    setDisableDefaultEntityResolution(true);
    setCreateEntityReferenceNodes(false);
    setCreateCommentNodes(true);
    m_security.setEntityExpansionLimit(16);
    setSecurityManager(&m_security);
    setErrorHandler(&m_errors);
  }

  void doctypeDecl(const DTDElementDecl&, const XMLCh* const, const XMLCh* const, const bool, const bool) override {
    throw StopParse{};
  }
  void startEntityReference(const XMLEntityDecl&) override { throw StopParse{}; }
  InputSource* resolveEntity(XMLResourceIdentifier*) override { throw StopParse{}; }

  // The depth is bounded while the document is parsed, before its DOM holds more than that: a node
  // deeper than QORDAKParser::kMaxDepth (the root element is at depth 1) ends the parse.
  void startElement(const XMLElementDecl& decl, const unsigned int urlId, const XMLCh* const prefix,
                    const RefVectorOf<XMLAttr>& attributes, const XMLSize_t count, const bool isEmpty,
                    const bool isRoot) override {
    Below();
    // An empty element gets no end event.
    if (!isEmpty) ++m_depth;
    XercesDOMParser::startElement(decl, urlId, prefix, attributes, count, isEmpty, isRoot);
  }
  void endElement(const XMLElementDecl& decl, const unsigned int urlId, const bool isRoot,
                  const XMLCh* const prefix) override {
    XercesDOMParser::endElement(decl, urlId, isRoot, prefix);
    if (m_depth > 0) --m_depth;
  }
  void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool cdata) override {
    Below();
    XercesDOMParser::docCharacters(chars, length, cdata);
  }
  void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length, const bool cdata) override {
    Below();
    XercesDOMParser::ignorableWhitespace(chars, length, cdata);
  }
  void docComment(const XMLCh* const comment) override {
    Below();
    XercesDOMParser::docComment(comment);
  }
  void docPI(const XMLCh* const target, const XMLCh* const data) override {
    Below();
    XercesDOMParser::docPI(target, data);
  }

 private:
  // A node is made one level below the elements open.
  void Below() const {
    if (m_depth + 1 > QORDAKParser::kMaxDepth) throw StopParse{};
  }

  SecurityManager m_security;
  StopOnError m_errors;
  int m_depth = 0;
};

DOM_Document Own(DOMDocument* document) {
  return DOM_Document(document, [](DOMDocument* d) {
    try {
      d->release();
    } catch (...) {
      QORNoteMemoryFailure();
    }
  });
}

// A handle on a node of the document, sharing the document's ownership.
template <class T>
std::shared_ptr<T> Handle(const DOM_Document& document, T* node) {
  if (!node) return nullptr;
  return std::shared_ptr<T>(document, node);
}

QORUnicodeString Text(const XMLCh* text) { return text ? QORUnicodeString(text) : QORUnicodeString(); }

bool IsNamed(const DOMNode* node, const char16_t* name) {
  return node->getNodeType() == DOMNode::ELEMENT_NODE && std::u16string_view(node->getNodeName()) == name;
}

// The "T" letter and "V" text of a value; false for a kind that no record holds.
bool ValueText(const CORBAAny& value, const char16_t*& letter, QORUnicodeString& text) {
  long integer = 0;
  double number = 0.0;
  bool flag = false;
  std::string narrow;
  QORUnicodeString wide;
  if (value.Get(integer)) {
    letter = u"I";
    text = QORUnicodeString::FromNum(static_cast<int>(integer));
  } else if (value.Get(number)) {
    letter = u"D";
    text = QORDAKParser::Double2DOM(number);
  } else if (value.Get(flag)) {
    letter = u"B";
    text = QORDAKParser::Bool2DOM(flag);
  } else if (value.Get(narrow)) {
    letter = u"S";
    text = QORUnicodeString(std::string_view(narrow));
  } else if (value.Get(wide)) {
    letter = u"S";
    text = wide;
  } else {
    return false;
  }
  return true;
}

}  // namespace

QORDAKParser::QORDAKParser() {
  // Without the XML layer every parse and every new document fails; that is reported once here.
  try {
    if (FAILED(QORXMLParser::Initialize())) QOR_REPORT(QOR_ASSERT_BOOL, "XML layer");
  } catch (...) {
    QORNoteMemoryFailure();
    QOR_REPORT(QOR_ASSERT_BOOL, "XML layer");
  }
}

QORDAKParser::~QORDAKParser() = default;

HRESULT QORDAKParser::Init(const QORUnicodeString& rootName, const QORUnicodeString& version) try {
  if (rootName.IsEmpty() || FAILED(QORXMLParser::Initialize())) return E_FAIL;
  try {
    static const XMLCh core[] = {chLatin_C, chLatin_o, chLatin_r, chLatin_e, chNull};
    DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(core);
    if (!implementation) return E_FAIL;
    DOM_Document document = Own(implementation->createDocument());
    DOMElement* root = document->createElement(rootName.c_str());
    root->setAttribute(kVersionAttribute, version.c_str());
    document->appendChild(root);
    m_root = Handle(document, root);
    m_document = std::move(document);
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    // An invalid element name, or no memory: the document stays as it was.
    return E_FAIL;
  }
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKParser::LoadFile(const QORUnicodeString& text) try {
  const std::string bytes = text.ConvertToUTF8();
  // The text is handed on up to its first zero, as a stream's would be.
  return Parse(bytes.c_str(), std::strlen(bytes.c_str()), true);
} catch (...) {
  QORNoteMemoryFailure();
  m_root.reset();
  m_document.reset();
  return E_FAIL;
}

HRESULT QORDAKParser::LoadStream(const _SEQUENCE_octet& octets) try {
  if (octets.empty()) return E_FAIL;
  const auto* first = octets.data();
  const void* zero = std::memchr(first, 0, octets.length());
  const std::size_t length =
      zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - first) : octets.length();
  return Parse(reinterpret_cast<const char*>(first), length, false);
} catch (...) {
  QORNoteMemoryFailure();
  m_root.reset();
  m_document.reset();
  return E_FAIL;
}

HRESULT QORDAKParser::Parse(const char* bytes, std::size_t length, bool forceUtf8) {
  // A load replaces the document; one that fails leaves none, never a part of one.
  m_root.reset();
  m_document.reset();
  if (length == 0) return E_FAIL;
  auto source = QORXMLParser::CreateMemBufInputSource(bytes, length, kBufferName);
  if (!source) {
    QOR_REPORT(QOR_ASSERT_POINTER, "XML input");
    return E_FAIL;
  }
  try {
    if (forceUtf8) source->setEncoding(XMLUni::fgUTF8EncodingString);
    SafeDOMParser parser;
    parser.parse(*source);
    if (parser.getErrorCount() != 0) return E_FAIL;
    DOM_Document document = Own(parser.adoptDocument());
    if (!document) return E_FAIL;
    m_document = std::move(document);
  } catch (...) {
    QORNoteMemoryFailure();
    // StopParse, XMLException, DOMException, OutOfMemoryException, std::bad_alloc.
    m_document.reset();
    return E_FAIL;
  }
  const HRESULT result = SetAppropriateRoot();
  if (!m_root) m_document.reset();
  return result;
}

HRESULT QORDAKParser::SetAppropriateRoot() {
  m_root.reset();
  if (!m_document) return E_FAIL;
  bool commentFirst = false;
  for (DOMNode* child = m_document->getFirstChild(); child; child = child->getNextSibling()) {
    if (child->getNodeType() == DOMNode::COMMENT_NODE) commentFirst = true;
    if (child->getNodeType() == DOMNode::ELEMENT_NODE) {
      m_root = Handle(m_document, static_cast<DOMElement*>(child));
      return commentFirst ? E_FAIL : S_OK;
    }
  }
  return E_FAIL;
}

DOM_Document QORDAKParser::GetDocument() {
  if (!m_document) QOR_REPORT(QOR_ASSERT_POINTER, "no document");
  return m_document;
}

DOM_Element QORDAKParser::GetRoot() {
  if (!m_root) QOR_REPORT(QOR_ASSERT_POINTER, "no root");
  return m_root;
}

HRESULT QORDAKParser::GetUniqueNodeByName(const DOMString& tag, DOM_Node& node) {
  if (!m_document) return E_FAIL;
  try {
    DOMNodeList* found = m_document->getElementsByTagName(tag.c_str());
    const XMLSize_t count = found ? found->getLength() : 0;
    if (count == 0) return S_FALSE;
    if (count > 1) return E_FAIL;
    node = Handle(m_document, found->item(0));
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
}

HRESULT QORDAKParser::ExtractAttributes(const DOM_Node& node, QORListValQORUnicodeString& /*names*/,
                                        _SEQUENCE_CORBAAny& values) try {
  if (!node) return E_FAIL;
  for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
    if (!IsNamed(child, kValueTag)) continue;
    const auto* element = static_cast<const DOMElement*>(child);
    const DOMAttr* value = element->getAttributeNode(kValueAttribute);
    if (!value) continue;
    const QORUnicodeString letter = Text(element->getAttribute(kTypeAttribute));
    const QORUnicodeString text = Text(value->getValue());
    if (letter == QORUnicodeString(u"B")) {
      values.Append(CORBAAny(DOM2Bool(text)));
    } else if (letter == QORUnicodeString(u"I")) {
      // Read as "%d" reads it: a text that does not start with a number gives 0, like an empty one.
      int number = 0;
      QORScanNum(text.Native(), &number);
      values.Append(CORBAAny(number));
    } else if (letter == QORUnicodeString(u"D")) {
      // Read as "%le" reads it: 0.0 for a text that does not start with a number.
      double number = 0.0;
      QORScanNum(text.Native(), &number);
      values.Append(CORBAAny(number));
    } else if (letter == QORUnicodeString(u"S")) {
      values.Append(CORBAAny(text));
    } else {
      QOR_REPORT(QOR_ASSERT_BOOL, "value type");
      return E_FAIL;
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKParser::StoreAttribute(const DOM_Node& node, const QORUnicodeString& /*name*/,
                                     const CORBAAny& value) try {
  if (!m_document || !node) return E_FAIL;
  const char16_t* letter = nullptr;
  QORUnicodeString text;
  if (!ValueText(value, letter, text)) return E_FAIL;
  if (text.IsEmpty()) return S_OK;
  if (node->getOwnerDocument() != m_document.get() && node.get() != m_document.get()) return E_FAIL;
  try {
    DOMElement* element = m_document->createElement(kValueTag);
    element->setAttribute(kTypeAttribute, letter);
    element->setAttribute(kValueAttribute, text.c_str());
    node->appendChild(element);
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    // A node that takes no element child (the document's second root, a text node).
    return E_FAIL;
  }
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKParser::StoreAttributes(const DOM_Node& node, const QORListValQORUnicodeString& names,
                                      const _SEQUENCE_CORBAAny& values) {
  if (values.Size() < names.Size()) {
    QOR_REPORT(QOR_ASSERT_BOOL, "values missing");
    return E_FAIL;
  }
  HRESULT result = S_OK;
  for (int k = 1; k <= names.Size(); ++k) {
    result = StoreAttribute(node, names[k], values[k]);
    if (FAILED(result)) break;
  }
  return result;
}

HRESULT QORDAKParser::GenerateXMLData(QORUnicodeString* text) try {
  if (!m_document || !text) return E_FAIL;
  return QORXMLParser::WriteXML(m_document.get(), *text);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKParser::GenerateStream(_SEQUENCE_octet* octets) try {
  if (!m_document || !octets) return E_FAIL;
  QORUnicodeString text;
  if (FAILED(QORXMLParser::WriteXML(m_document.get(), text))) return E_FAIL;
  const std::string bytes = text.ConvertToUTF8();
  if (bytes.empty()) return E_FAIL;
  octets->bytes.assign(bytes.begin(), bytes.end());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKParser::GenerateFile(const QORUnicodeString& path) try {
  if (!m_document) return E_FAIL;
  QORUnicodeString text;
  HRESULT result = QORXMLParser::WriteXML(m_document.get(), text);
  if (FAILED(result)) return result;
  // The bytes first: nothing that can run out of memory comes between the file's opening and closing.
  const std::string bytes = text.ConvertToChar();
  unsigned int handle = 0;
  result = QORFOpen(path, "w+", &handle);
  if (FAILED(result)) return result;
  std::size_t written = 0;
  result = QORFWrite(handle, bytes.c_str(), bytes.size() + 1, &written);
  const HRESULT closed = QORFClose(handle);
  if (FAILED(result)) return result;
  if (written != bytes.size() + 1) return E_FAIL;
  return FAILED(closed) ? closed : S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKParser::Dump() try {
  if (!m_document) return E_FAIL;
  QORUnicodeString text;
  if (FAILED(QORXMLParser::WriteXML(m_document.get(), text))) return E_FAIL;
  std::fputs(text.ConvertToChar().c_str(), stdout);
  std::fputc('\n', stdout);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKParser::DumpCORBAAny(const CORBAAny& value) try {
  const char16_t* letter = nullptr;
  QORUnicodeString text;
  QOROctetSequence octets;
  if (ValueText(value, letter, text) || value.Get(octets)) return S_OK;
  return E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

DOM_Element QORDAKParser::NodeToElement(const DOM_Node& node) {
  if (!node || node->getNodeType() != DOMNode::ELEMENT_NODE) return nullptr;
  return std::static_pointer_cast<DOMElement>(node);
}
