/*
 * Turns XML bytes into a tree of nodes and looks up attributes and children in it. QORTestParseXml
 * runs a SAX2 reader with one Builder as both content and error handler. The events grow a local
 * tree, which moves to the caller's root only when no error was recorded, so a failed parse leaves
 * that root as it was. The lookups return pointers into the tree, valid only while it stays
 * unchanged.
 */
#include "QORTestXml.h"

#include <memory>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace {
using namespace xercesc;

std::u16string Text(const XMLCh* text) { return text ? std::u16string(text) : std::u16string(); }

// A null text gives an empty string, and a character stored as a surrogate pair gives two question
// marks.
std::string Narrow(const XMLCh* text) {
  std::string out;
  for (const XMLCh* p = text; p && *p; ++p) out += *p < 0x80 ? static_cast<char>(*p) : '?';
  return out;
}

// Builds the tree from SAX2 events, so attributes keep their document order.
class Builder : public DefaultHandler {
 public:
  explicit Builder(QORTestXmlNode* root) : m_root(root) {}

  // For <a><b/></a>, a fills m_root and b is added to a's children; m_open then holds a and b
  // until b ends.
  void startElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname,
                    const Attributes& attributes) override {
    QORTestXmlNode* node = nullptr;
    if (m_open.empty()) {
      node = m_root;
    } else {
      m_open.back()->children.emplace_back();
      node = &m_open.back()->children.back();
    }
    node->name = Text(qname);
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i)
      node->attributes.emplace_back(Text(attributes.getQName(i)), Text(attributes.getValue(i)));
    m_open.push_back(node);
  }
  void endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) override { m_open.pop_back(); }
  // The parser may deliver one run of text in several calls, hence the append; x<b/>y leaves "xy"
  // in the parent.
  void characters(const XMLCh* const chars, const XMLSize_t length) override {
    if (!m_open.empty()) m_open.back()->text.append(chars, length);
  }
  void error(const SAXParseException& e) override { Add(e); }
  // Recording replaces the default handler's throw, so the message keeps its line and column.
  void fatalError(const SAXParseException& e) override { Add(e); }

  std::string messages;

 private:
  void Add(const SAXParseException& e) {
    messages += "line " + std::to_string(e.getLineNumber()) + " column " + std::to_string(e.getColumnNumber()) + ": " +
                Narrow(e.getMessage()) + "\n";
  }

  QORTestXmlNode* m_root;
  // Children are appended only to the innermost open element, so these pointers stay valid.
  std::vector<QORTestXmlNode*> m_open;
};
}  // namespace

const std::u16string* QORTestXmlNode::Attribute(std::u16string_view attribute) const {
  for (const auto& [key, value] : attributes)
    if (key == attribute) return &value;
  return nullptr;
}

const QORTestXmlNode* QORTestXmlNode::Child(std::u16string_view child) const {
  for (const auto& node : children)
    if (node.name == child) return &node;
  return nullptr;
}

bool QORTestParseXml(std::string_view bytes, QORTestXmlNode* root, std::string* error) {
  XMLPlatformUtils::Initialize();
  bool ok = false;
  {
    // This inner scope destroys the reader and the source before Terminate, which Xerces-C
    // requires.
    QORTestXmlNode parsed;
    Builder builder(&parsed);
    std::unique_ptr<SAX2XMLReader> reader(XMLReaderFactory::createXMLReader());
    // Names therefore keep their prefix, as in "p:a", and lookups must include it.
    reader->setFeature(XMLUni::fgSAX2CoreNameSpaces, false);
    reader->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setContentHandler(&builder);
    reader->setErrorHandler(&builder);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), "test");
    try {
      reader->parse(source);
    } catch (...) {
      builder.messages += "exception while parsing\n";
    }
    if (builder.messages.empty() && reader->getErrorCount() == 0 && !parsed.name.empty()) {
      *root = std::move(parsed);
      ok = true;
    }
    // Written on success too, which clears an earlier message.
    if (error) *error = builder.messages;
  }
  XMLPlatformUtils::Terminate();
  return ok;
}
