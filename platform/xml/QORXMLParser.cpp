/*
 * Starts Xerces-C on first use through one function-local static and ends it when that static is
 * destroyed. Making a source and serialising a node both ask for that readiness first, and turn an
 * exception into a null pointer or E_FAIL after noting a memory failure.
 */
#include "xml/QORXMLParser.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace {
using namespace XERCES_CPP_NAMESPACE;

class XercesLayer {
 public:
  XercesLayer() {
    try {
      XMLPlatformUtils::Initialize();
      m_ready = true;
    } catch (...) {
      m_ready = false;
    }
  }
  ~XercesLayer() {
    // Xerces counts its initialisations, so only one that succeeded may be matched by a Terminate.
    if (!m_ready) return;
    try {
      XMLPlatformUtils::Terminate();
    } catch (...) {
    }
  }
  XercesLayer(const XercesLayer&) = delete;
  XercesLayer& operator=(const XercesLayer&) = delete;
  bool Ready() const noexcept { return m_ready; }

 private:
  bool m_ready = false;
};

bool Ready() {
  // Built once, even when threads arrive together; a failed start is remembered and not tried
  // again.
  static XercesLayer layer;
  return layer.Ready();
}

}  // namespace

HRESULT QORXMLParser::Initialize() { return Ready() ? S_OK : E_FAIL; }

std::unique_ptr<MemBufInputSource> QORXMLParser::CreateMemBufInputSource(const char* bytes, std::size_t length,
                                                                         const char* bufferName) {
  if (!Ready() || (!bytes && length != 0)) return nullptr;
  try {
    // Stands in for a null pointer with zero length, which is accepted as empty input; static, so
    // it outlives the source.
    static const XMLByte none = 0;
    auto source = std::make_unique<MemBufInputSource>(bytes ? reinterpret_cast<const XMLByte*>(bytes) : &none,
                                                      static_cast<XMLSize_t>(length), bufferName ? bufferName : "XML");
    source->setCopyBufToStream(false);
    return source;
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }
}

HRESULT QORXMLParser::WriteXML(const DOMNode* node, QORUnicodeString& text) {
  if (!node || !Ready()) return E_FAIL;
  try {
    static const XMLCh ls[] = {chLatin_L, chLatin_S, chNull};
    DOMImplementation* implementation = DOMImplementationRegistry::getDOMImplementation(ls);
    if (!implementation) return E_FAIL;
    // A serializer must be given back through release(), hence the deleter instead of a plain
    // delete.
    std::unique_ptr<DOMLSSerializer, void (*)(DOMLSSerializer*)> serializer(implementation->createLSSerializer(),
                                                                            [](DOMLSSerializer* s) { s->release(); });
    if (!serializer) return E_FAIL;
    // No declaration: the text is handed on in other encodings than the UTF-16 one would name.
    DOMConfiguration* configuration = serializer->getDomConfig();
    if (configuration && configuration->canSetParameter(XMLUni::fgDOMXMLDeclaration, false))
      configuration->setParameter(XMLUni::fgDOMXMLDeclaration, false);
    XMLCh* written = serializer->writeToString(node);
    if (!written) return E_FAIL;
    QORUnicodeString result(written);
    XMLString::release(&written);
    // Assigned as the last step, so that an earlier failure leaves the caller's text as it was.
    text = std::move(result);
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
}
