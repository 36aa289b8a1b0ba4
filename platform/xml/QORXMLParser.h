#pragma once
#include <cstddef>
#include <memory>
#include <xercesc/util/XercesDefs.hpp>

#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"
#include "xml/QORDOM.h"

XERCES_CPP_NAMESPACE_BEGIN
class MemBufInputSource;
XERCES_CPP_NAMESPACE_END

// The platform's XML layer over Xerces-C: its initialisation, memory input sources and the
// serialisation of DOM nodes. No exception leaves these operations.
class QOR_PLATFORM_API QORXMLParser {
 public:
  // Initialises Xerces-C once for the process (terminated at its end; Xerces counts its
  // initialisations, so other users in the process are not disturbed). S_OK, or E_FAIL when the
  // library cannot be initialised (then every later call answers E_FAIL too).
  static HRESULT Initialize();

  // An input source over `length` bytes that the caller keeps alive for the source's life (they
  // are read in place, not copied). Null when the XML layer is not ready or the source cannot be
  // made.
  static std::unique_ptr<XERCES_CPP_NAMESPACE::MemBufInputSource> CreateMemBufInputSource(const char* bytes,
                                                                                          std::size_t length,
                                                                                          const char* bufferName);

  // The node (a document, or any node with its subtree) as XML text, without XML declaration (the
  // text is UTF-16 here but is handed on as UTF-8 octets too). S_OK; E_FAIL for a null node
  // or when the serialiser fails (text untouched).
  static HRESULT WriteXML(const XERCES_CPP_NAMESPACE::DOMNode* node, QORUnicodeString& text);
};
