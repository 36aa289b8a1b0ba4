#include "lightparser/QORLightXmlDocumentReader.h"

#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace {
using namespace xercesc;

// Xerces-C is initialised once for the process and terminated at its end. Its initialisation is
// reference counted, so other users in the process (which pair their own Initialize and Terminate)
// are not disturbed.
class XercesRuntime {
 public:
  XercesRuntime() {
    try {
      XMLPlatformUtils::Initialize();
      m_ready = true;
    } catch (...) {
      m_ready = false;
    }
  }
  ~XercesRuntime() {
    if (m_ready) {
      try {
        XMLPlatformUtils::Terminate();
      } catch (...) {
      }
    }
  }
  XercesRuntime(const XercesRuntime&) = delete;
  XercesRuntime& operator=(const XercesRuntime&) = delete;
  bool Ready() const noexcept { return m_ready; }

 private:
  bool m_ready = false;
};

bool XercesReady() {
  static XercesRuntime runtime;
  return runtime.Ready();
}

// Thrown from the handler to end the parse at once; caught in Read.
struct StopParse {};

std::u16string_view View(const XMLCh* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

// Builds the tree from SAX2 events, refusing what a light-model document never holds.
class TreeBuilder : public DefaultHandler {
 public:
  TreeBuilder(int maxDepth, int maxElements) : m_maxDepth(maxDepth), m_maxElements(maxElements) {}

  std::unique_ptr<QORLightXmlParserElement> root;

  void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname,
                    const Attributes& attributes) override {
    if (static_cast<int>(m_open.size()) >= m_maxDepth || ++m_elements > m_maxElements) throw StopParse{};
    QORUnicodeString name(std::u16string(View(qname)));
    QORLightXmlParserElement* element = nullptr;
    if (m_open.empty()) {
      if (root) throw StopParse{};
      root = std::make_unique<QORLightXmlParserElement>(std::move(name));
      element = root.get();
    } else {
      element = m_open.back()->AddChild(std::move(name));
    }
    element->ReserveAttributes(attributes.getLength());
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
      element->AddAttribute(QORUnicodeString(std::u16string(View(attributes.getQName(i)))),
                            QORUnicodeString(std::u16string(View(attributes.getValue(i)))));
    m_open.push_back(element);
  }
  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override {
    if (m_open.empty()) throw StopParse{};
    m_open.pop_back();
  }
  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    if (!m_open.empty() && chars) m_open.back()->AppendValue(std::u16string_view(chars, length));
  }

  // A light-model document has no document type declaration; refusing it refuses every entity
  // declaration with it (internal, external, parameter) before any can be expanded.
  void startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { throw StopParse{}; }
  // Only the predefined entities and character references may appear; nothing else is resolved.
  void startEntity(const XMLCh* const) override { throw StopParse{}; }
  InputSource* resolveEntity(const XMLCh* const, const XMLCh* const) override { throw StopParse{}; }

  void warning(const SAXParseException&) override {}
  void error(const SAXParseException&) override { throw StopParse{}; }
  void fatalError(const SAXParseException&) override { throw StopParse{}; }

  bool Complete() const noexcept { return root && m_open.empty(); }

 private:
  int m_maxDepth;
  int m_maxElements;
  int m_elements = 0;
  std::vector<QORLightXmlParserElement*> m_open;
};

HRESULT Read(const XMLByte* bytes, XMLSize_t size, const XMLCh* encoding, int maxDepth,
             std::unique_ptr<QORLightXmlParserElement>& root) {
  root.reset();
  if (maxDepth < 1 || !XercesReady()) return E_FAIL;
  try {
    TreeBuilder builder(maxDepth, QORLightXmlDocumentReader::kMaxElements);
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, false);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesSchema, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    SecurityManager security;
    security.setEntityExpansionLimit(16);
    reader->setProperty(XMLUni::fgXercesSecurityManager, &security);
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    reader->setLexicalHandler(&builder);
    reader->setEntityResolver(&builder);
    reader->setDTDHandler(&builder);
    MemBufInputSource source(bytes, size, "light-model");
    // The bytes outlive the parse: the parser reads them where they are instead of copying them.
    source.setCopyBufToStream(false);
    if (encoding) source.setEncoding(encoding);
    reader->parse(source);
    if (reader->getErrorCount() != 0 || !builder.Complete()) return E_FAIL;
    root = std::move(builder.root);
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    // StopParse, XMLException, SAXException, OutOfMemoryException, std::bad_alloc: all end the read.
    root.reset();
    return E_FAIL;
  }
}
}  // namespace

HRESULT QORLightXmlDocumentReader::ReadBytes(std::string_view bytes, int maxDepth,
                                             std::unique_ptr<QORLightXmlParserElement>& root) {
  return Read(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), nullptr, maxDepth, root);
}

HRESULT QORLightXmlDocumentReader::ReadText(std::u16string_view text, int maxDepth,
                                            std::unique_ptr<QORLightXmlParserElement>& root) {
  static_assert(sizeof(XMLCh) == sizeof(char16_t));
  return Read(reinterpret_cast<const XMLByte*>(text.data()), text.size() * sizeof(char16_t),
              XMLUni::fgXMLChEncodingString, maxDepth, root);
}
