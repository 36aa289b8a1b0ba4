#pragma once
#include "QORDAKLightModelExport.h"
#include "framework/QORCORBAAny.h"
#include "framework/QORLists.h"
#include "framework/QOROctetSequence.h"
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"
#include "xml/QORDOM.h"

// One DOM document of the legacy light-model document format: a root element and, below it,
// records of positional values, each value an "A" element with a type letter "T" ("I" integer,
// "D" double, "B" boolean, "S" text) and a value text "V". The wrapper parses a document from
// octets or text, finds elements by tag, reads and writes value records, serialises the
// document, and converts octets to and from their hexadecimal text (two uppercase digits an
// octet, high nibble first).
//
// Parsing refuses what such a document never holds and a reader of stored bytes must not follow:
// a document type declaration (and with it every entity but the predefined ones), external
// entities, documents nested deeper than kMaxDepth. A document that is not well-formed gives
// E_FAIL and leaves the wrapper without document. No exception leaves the class.
class QOR_DAK_API QORDAKParser {
 public:
  static constexpr int kMaxDepth = 64;

  QORDAKParser();
  QORDAKParser(const QORDAKParser&) = delete;
  QORDAKParser& operator=(const QORDAKParser&) = delete;
  virtual ~QORDAKParser();

  // A new document with one root element of that name, its "Ver" attribute the version text.
  // E_FAIL for an empty or invalid name (the document is then left as it was).
  HRESULT Init(const QORUnicodeString& rootName, const QORUnicodeString& version);
  // Parses a document held as text (it opens no file). The result is that of the root's choice
  // (see LoadStream); E_FAIL, without document, when the text cannot be parsed.
  HRESULT LoadFile(const QORUnicodeString& text);
  // Parses the octets, up to the first zero octet, as a document in its own encoding (UTF-8
  // unless declared). The first element child of the document becomes the root: S_OK, or E_FAIL
  // when a comment comes before it (the root is still taken). E_FAIL, without document, for empty
  // octets, octets that cannot be parsed, or a document without element.
  HRESULT LoadStream(const _SEQUENCE_octet& octets);

  // The document and its root; null handles (with an assertion report) while there is none.
  DOM_Document GetDocument();
  DOM_Element GetRoot();

  // The one element of the document with that tag name: S_OK with `node` set; S_FALSE when there
  // is none (node untouched); E_FAIL when there are several or there is no document.
  HRESULT GetUniqueNodeByName(const DOMString& tag, DOM_Node& node);

  // Appends the values of the node's "A" children, in order, to `values`: an "A" without "V" gives
  // no value; "I" is read as "%d" and "D" as "%le" (a text that is empty or does not start with a
  // number that fits gives 0), "B" is true only for "T", "S" is the text. S_OK (also for a node
  // without "A" child); E_FAIL for a null node, and (reported) for a type letter of another kind,
  // which ends the reading (the values appended before stay). The names are not used.
  static HRESULT ExtractAttributes(const DOM_Node& node, QORListValQORUnicodeString& names, _SEQUENCE_CORBAAny& values);
  // Appends to the node an "A" element for the value (the name is not used): integers "I" as
  // "%d", doubles "D" in the shortest form that reads back the same, booleans "B" as "T" or "F",
  // narrow and wide texts "S". A value whose text is empty stores nothing (S_OK). E_FAIL without
  // document, for a null node or one of another document, or a value of another kind.
  HRESULT StoreAttribute(const DOM_Node& node, const QORUnicodeString& name, const CORBAAny& value);
  // StoreAttribute for each name with the value at the same position, stopping at the first
  // failure; the last result (S_OK for no names). E_FAIL (reported), with nothing stored, when
  // there are fewer values than names.
  HRESULT StoreAttributes(const DOM_Node& node, const QORListValQORUnicodeString& names,
                          const _SEQUENCE_CORBAAny& values);

  // The document as XML text. E_FAIL without document or out-pointer, or when it cannot be written.
  HRESULT GenerateXMLData(QORUnicodeString* text);
  // The document as UTF-8 octets (exactly the bytes of the text). E_FAIL without document or
  // out-pointer, or when the text gives no bytes.
  HRESULT GenerateStream(_SEQUENCE_octet* octets);
  // Writes the document text, then one zero byte, to the file (created or emptied). E_FAIL
  // without document; the failure of the serialiser or of the file layer otherwise.
  HRESULT GenerateFile(const QORUnicodeString& path);
  // Prints the document text on standard output. E_FAIL without document.
  HRESULT Dump();
  // Reads the value by its kind; prints nothing. S_OK, or E_FAIL for an empty value.
  static HRESULT DumpCORBAAny(const CORBAAny& value);

  // Values to DOM text, and back.
  static DOMString Bool2DOM(bool value);
  static DOMString Int2DOM(int value);
  static DOMString Double2DOM(double value);
  static DOMString Unicode2DOM(const QORUnicodeString& value);
  static DOMString SEQUENCEoctet2DOM(const _SEQUENCE_octet& octets);
  static bool DOM2Bool(const DOMString& text);
  // "%d": the number at the start of the text; 0 for an empty text or one that does not start
  // with a number that fits (reported).
  static int DOM2Int(const DOMString& text);
  static double DOM2Double(const DOMString& text);
  static QORUnicodeString DOM2Unicode(const DOMString& text);
  static _SEQUENCE_octet DOM2SEQUENCEoctet(const DOMString& text);
  static QORUnicodeString BuildUnicodeFromDOMString(const DOMString& text);
  // The node as element; null for a null node or one of another kind.
  static DOM_Element NodeToElement(const DOM_Node& node);

  // A new zero-terminated uppercase hexadecimal text of the octets, freed by the caller with
  // free(); null when it cannot be allocated.
  static char* SequenceOctetToHexa(const _SEQUENCE_octet& octets);
  static HRESULT SequenceToUnicode(const _SEQUENCE_octet& octets, QORUnicodeString& text);
  // The octets of a hexadecimal text: length / 2 octets (a trailing odd character ignored), each
  // from two characters of "0123456789ABCDEF"; any other character (lowercase letters included)
  // reads as the digit 0. Such a character or an odd length is reported. A null text gives none.
  static _SEQUENCE_octet HexaToSequenceOctet(const char* text);
  // The same octets into a new zero-filled buffer of length / 2 + 1 bytes (C calloc; the caller
  // frees it). S_OK, or E_FAIL for a null argument or when the buffer cannot be allocated.
  static HRESULT HexaToChar(const char* text, unsigned char** bytes);
  static HRESULT UnicodeToSequence(const QORUnicodeString& text, _SEQUENCE_octet& octets);
  // True when the text is a whole hexadecimal text of this format: an even number of characters,
  // each of "0123456789ABCDEF".
  static bool IsHexaText(const char* text);

 private:
  // Parses UTF-8 (or self-declared) bytes into the document; then chooses the root.
  HRESULT Parse(const char* bytes, std::size_t length, bool forceUtf8);
  HRESULT SetAppropriateRoot();

  DOM_Document m_document;
  DOM_Element m_root;
};
