/*
 * Builds the light XML tree element by element, turns it into text, bytes or a file, and formats
 * the numbers and positions written into it. Child elements are added through CreateXMLNode, so an
 * element is already in the tree when its own children are made. GenerateStream gets its bytes
 * from GenerateUTF8Stream, while GenerateFile asks the parser directly. No member data is read
 * here: the tree passed in is what the calls share. In the functions with a try block, an
 * exception ends as a result code or an empty text.
 */
#include "QORDAKLightUtil.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "QORDAKLightServices.h"
#include "framework/QORAssert.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORGetEnv.h"
#include "framework/QORMallocPtr.h"
#include "xml/QORLightXmlParser.h"

namespace {
// unique_ptr calls this only for a non-null pointer, so fclose never gets null when fopen fails.
struct CloseFile {
  void operator()(std::FILE* f) const noexcept { std::fclose(f); }
};
}  // namespace

QORDAKLightUtil::~QORDAKLightUtil() = default;

HRESULT QORDAKLightUtil::GenerateRootNode(QORUnicodeString version, QORUnicodeString streamVersion,
                                          QORLightXmlElementItf& root) try {
  // The element is filled as a local and handed to root last, so an exception on the way leaves
  // root as the caller gave it.
  QORLightXmlElement element;
  element.SetName(u"Kovad_Annotation");
  element.SetAttributeValue(u"Version", version);
  element.SetAttributeValue(u"StreamVersion", streamVersion);
  root = element;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

HRESULT QORDAKLightUtil::CreateXMLNode(QORLightXmlElementItf& parent, QORUnicodeString name,
                                       QORLightXmlElementItf& child) try {
  // Names the child and adds it in one step, which makes a new child in its parent's document.
  return parent.AddChild(name, child) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightUtil::CreateXMLNodeWithAttribute(QORLightXmlElementItf& parent, QORUnicodeString name,
                                                    QORUnicodeString attribute, QORUnicodeString value,
                                                    QORLightXmlElementItf& child) try {
  // The child is in the parent before its attribute is set. E_FAIL can therefore mean that no
  // child was made, or that the child is there without the attribute.
  if (FAILED(CreateXMLNode(parent, std::move(name), child))) return E_FAIL;
  return child.SetAttributeValue(attribute, value) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightUtil::AddXmlNodeAttribute(QORLightXmlElementItf& element, QORUnicodeString attribute,
                                             QORUnicodeString value) try {
  return element.SetAttributeValue(attribute, value) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightUtil::GenerateStream(QORLightXmlElementItf& root, QORUnicodeString* text) try {
  QOR_ENSURE_POINTER(text, E_UNEXPECTED);
  // The text is converted from the writer's own bytes: a document can be large, and a copy of it
  // would be one more pass over memory.
  QORLightXmlOutputStreamBuffer bytes;
  if (FAILED(GenerateUTF8Stream(root, bytes))) return E_UNEXPECTED;
  QORUnicodeString result(bytes.Bytes());
  // A conversion that gives no characters counts as a failure. The caller's string is assigned
  // only after this check, so the error returns above leave it as it was.
  QOR_ENSURE_TRUE(!result.IsEmpty(), E_UNEXPECTED);
  *text = std::move(result);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}

HRESULT QORDAKLightUtil::GenerateUTF8Stream(QORLightXmlElementItf& root, QORLightXmlOutputStreamBuffer& bytes,
                                            bool endTree) try {
  bytes.Clear();
  QOR_ENSURE_TRUE(SUCCEEDED(endTree ? QORLightXmlParser::TakeXml(root, bytes) : QORLightXmlParser::GetXml(root, bytes)),
                  E_UNEXPECTED);
  // The lengths of a document go out as ints.
  if (bytes.Size() == 0 || bytes.Size() > static_cast<std::size_t>(INT_MAX)) {
    // An empty document is refused as well as one above INT_MAX, which is 2147483647 bytes where
    // int has 32 bits. The buffer is emptied so that the caller cannot take the refused bytes for
    // a result.
    bytes.Clear();
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  // The buffer is a reference parameter, so it can still be used in the handler of a function try
  // block, where the locals are already gone.
  bytes.Clear();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}

HRESULT QORDAKLightUtil::GenerateFile(QORUnicodeString path, QORLightXmlElementItf& root) try {
  if (path.IsEmpty()) return E_FAIL;
  QORLightXmlOutputStreamBuffer output;
  // The document is rendered before the file is opened. Mode wb cuts an existing file to nothing,
  // so a failed rendering has to return first to leave the old content in place.
  if (FAILED(QORLightXmlParser::GetXml(root, output))) return S_OK;
  std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.ConvertToChar().c_str(), "wb"));
  if (!file) return S_OK;
  char* raw = nullptr;
  int length = 0;
  if (output.GetBuffer(&raw, &length) == 1) {
    QORMallocPtr<char> buffer(raw);
    if (buffer && length > 0) std::fwrite(buffer.get(), 1, static_cast<std::size_t>(length), file.get());
  }
  std::fflush(file.get());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

HRESULT QORDAKLightUtil::CreateNodeHyperlinksNode(QORLightXmlElement& parent,
                                                  QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                                  QORUnicodeString& hiddenText) try {
  // The element is made before the inputs are looked at. The annotation, geometry and capture
  // writers call this only with a link or a hidden text in hand; a call with neither would add an
  // empty Hyperlinks.
  QORLightXmlElement node;
  QOR_ENSURE_TRUE(SUCCEEDED(CreateXMLNode(parent, u"Hyperlinks", node)), E_UNEXPECTED);
  for (int k = 1; k <= hyperlinks.Size(); ++k) {
    QORLightXmlElement link;
    // The element is added before the entry is tested, so a null entry leaves an empty Hyperlink
    // in its place and the later links keep their positions.
    QOR_ENSURE_TRUE(SUCCEEDED(CreateXMLNode(node, u"Hyperlink", link)), E_UNEXPECTED);
    const HyperlinkCompExtLinks* item = hyperlinks[k];
    if (!item) {
      QOR_REPORT_POINTER();
      continue;
    }
    // Clients give 8 and 16 where the stored form has 2 and 4: map first, so that the address goes
    // under the name its reader knows and the type reads back the same.
    int type = item->type;
    // The client bit is cleared and the stored bit set, while other bits stay: 8 becomes 2, 16
    // becomes 4 and 9 becomes 3. With both bits, 24 turns into 18 and then 6, and the address goes
    // under AddressRelId because bit 2 is tested first.
    if (type & 8) type = (type & ~8) | 2;
    if (type & 16) type = (type & ~16) | 4;
    if (!item->anchorText.IsEmpty()) link.SetAttributeValue(u"AnchorText", item->anchorText);
    if (!item->address.IsEmpty()) {
      if (type == 0)
        link.SetAttributeValue(u"Address", item->address);
      else if (type & 2)
        link.SetAttributeValue(u"AddressRelId", item->address);
      else if (type & 4)
        link.SetAttributeValue(u"AddressXmlId", item->address);
      else
        // A type with none of the known bits: kept under the plain name, the one a reader always knows.
        link.SetAttributeValue(u"Address", item->address);
    }
    link.SetAttributeValue(u"Type", IntText(type));
  }
  if (!hiddenText.IsEmpty()) {
    QORLightXmlElement hidden;
    QOR_ENSURE_TRUE(SUCCEEDED(CreateXMLNode(node, u"HiddenText", hidden)), E_UNEXPECTED);
    hidden.SetAttributeValue(u"Text", hiddenText);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}

HRESULT QORDAKLightUtil::CreateDAKFakeNewNode(QORListValQORUnicodeString values, QORUnicodeString thumbnail,
                                              QORLightXmlElementItf& parent) try {
  // A missing value is written as the empty text rather than read past the list.
  auto value = [&values](int position) { return position <= values.Size() ? values[position] : QORUnicodeString(); };
  QORLightXmlElement fake;
  if (FAILED(CreateXMLNode(parent, u"DAKFake", fake))) return S_OK;
  QORLightXmlElement id;
  if (SUCCEEDED(CreateXMLNode(fake, u"DAKId", id))) id.SetAttributeValue(u"Name", value(1));
  QORLightXmlElement loc;
  if (SUCCEEDED(CreateXMLNode(fake, u"DAKLoc", loc))) loc.SetAttributeValue(u"Id", value(2));
  QORLightXmlElement picture;
  if (SUCCEEDED(CreateXMLNode(fake, u"Thumbnail", picture))) {
    // A picture whose type cannot be set keeps its Thumbnail element but gets no Buf, so the data
    // does not stand there without its type.
    if (!picture.SetAttributeValue(u"Type", value(3))) return S_OK;
    QORLightXmlElement buf;
    if (SUCCEEDED(CreateXMLNode(picture, u"Buf", buf))) buf.SetValue(thumbnail);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// Only the presence of the variable counts, so a value of 0 turns the traces on too.
bool QORDAKLightUtil::CheckLightUtilTraces() { return QORGetEnv("QOR_KOV_ASSY_COMP_LINKS_TRACES") != nullptr; }

QORUnicodeString QORDAKLightUtil::IntText(int value) try { return QORUnicodeString::FromNum(value); } catch (...) {
  return QORUnicodeString();
}

QORUnicodeString QORDAKLightUtil::UnsignedText(unsigned int value) try {
  return QORUnicodeString::FromNum(value);
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

QORUnicodeString QORDAKLightUtil::DoubleText(double value) try {
  return QORDAKLightServices::QORDoubleToString(value);
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

QORUnicodeString QORDAKLightUtil::VectorText(double x, double y, double z) try {
  QORUnicodeString text = DoubleText(x);
  text += u' ';
  text += DoubleText(y);
  text += u' ';
  text += DoubleText(z);
  return text;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

QORUnicodeString QORDAKLightUtil::FlagText(bool flag) try { return QORUnicodeString(flag ? u"1" : u"0"); } catch (...) {
  return QORUnicodeString();
}

QORUnicodeString QORDAKLightUtil::ColourText(float value) try {
  return QORUnicodeString().BuildFromNum(value);
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

// One space, not the empty text: IsEmpty is false for it, so a writer that leaves out empty values
// still writes this one.
QORUnicodeString QORDAKLightUtil::MissingText() try { return QORUnicodeString(u" "); } catch (...) {
  return QORUnicodeString();
}

int QORDAKLightUtil::PositionOf(const QORRawCollPV& collection, QORBaseUnknown* object) {
  if (!object) return 0;
  // Identity is searched through the whole collection before equality. If the object itself is
  // third and an equal one is first, the answer is 3; a single pass testing both would give 1.
  for (int i = 1; i <= collection.Size(); ++i)
    if (collection[i] == object) return i;
  for (int i = 1; i <= collection.Size(); ++i) {
    auto* item = static_cast<QORBaseUnknown*>(collection[i]);
    if (item && item->IsEqual(object)) return i;
  }
  return 0;
}

QORUnicodeString QORDAKLightUtil::PositionListText(const QORRawCollint& positions, bool keepMissing) try {
  QORUnicodeString text;
  for (int position : positions) {
    // PositionOf answers 0 for an object it does not find. Positions 3, 0 and 5 give "3 5 "
    // without keepMissing and "3 0 5 " with it, which holds every entry in its place. The last
    // number is followed by a space too.
    if (position == 0 && !keepMissing) continue;
    text += IntText(position);
    text += u' ';
  }
  return text;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}
