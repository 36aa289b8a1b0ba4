#include "QORDAKVersioningStreamToolbox.h"

#include <string>
#include <vector>

#include "QORDAKLightUtil.h"
#include "framework/QORAssert.h"
#include "framework/QORSysCompress.h"
#include "ttrs/QORITTRSVersionningServices.h"
#include "visualization/QORStreamer.h"

namespace {
// The fallback set: the eight texts of a set node, in their order.
QORListValQORUnicodeString FallbackSetValues() {
  return {QORUnicodeString(u"Unsupported version of KOV data"),  // name
          QORUnicodeString(u"ISO_3D"),                           // standard
          QORUnicodeString(u"0"),                                // kind
          QORUnicodeString(u"1"),                                // specification flag
          QORUnicodeString(u"1"),                                // identifier
          QORUnicodeString(),                                    // context type
          QORUnicodeString(u"0"),                                // specification type
          QORUnicodeString(u"ISO")};                             // parent standard
}
constexpr int kFallbackLevel = 9;
}  // namespace

HRESULT QORDAKVersioningStreamToolbox::GenerateUnsupportedVersionStream(QORUnicodeString& text) {
  QORITTRSVersionningServices_var services;
  QOR_ENSURE_TRUE(SUCCEEDED(CreateQORITTRSVersionningServices(services.Out())), E_UNEXPECTED);
  QOR_ENSURE_POINTER(services, E_UNEXPECTED);
  int version = 0;
  QOR_ENSURE_TRUE(SUCCEEDED(services->GetCurrentLightModelVersion(version)), E_UNEXPECTED);
  const QORUnicodeString versionText = QORDAKLightUtil::IntText(version);
  QOR_ENSURE_TRUE(!versionText.IsEmpty(), E_UNEXPECTED);
  services = nullptr;

  QORDAKLightUtil util;
  QORLightXmlElementItf root;
  QOR_ENSURE_TRUE(SUCCEEDED(util.GenerateRootNode(versionText, u"1", root)), E_UNEXPECTED);
  QOROmxList<HyperlinkCompExtLinks> hyperlinks;
  QORUnicodeString hiddenText;
  const QORListValQORBaseUnknown_var standards;
  QORLightXmlElement set;
  QOR_ENSURE_TRUE(
      SUCCEEDED(util.CreateDAKSetNewNode(FallbackSetValues(), hyperlinks, hiddenText, root, standards, set)),
      E_UNEXPECTED);
  QORUnicodeString document;
  QOR_ENSURE_TRUE(SUCCEEDED(util.GenerateStream(root, &document)), E_UNEXPECTED);
  QOR_ENSURE_TRUE(!document.IsEmpty(), E_UNEXPECTED);
  text = std::move(document);
  return S_OK;
}

HRESULT QORDAKVersioningStreamToolbox::WriteVersionBlockToStreamer(int version, QORStreamer* streamer) {
  QOR_ENSURE_TRUE(version >= 0, E_UNEXPECTED);
  QOR_ENSURE_POINTER(streamer, E_UNEXPECTED);
  QORUnicodeString text;
  QOR_ENSURE_TRUE(SUCCEEDED(GenerateUnsupportedVersionStream(text)) && !text.IsEmpty(), E_UNEXPECTED);
  // The reader inflates the block into exactly N bytes: N is the byte count of what is compressed.
  const std::string narrow = text.ConvertToChar();
  const unsigned long n = static_cast<unsigned long>(narrow.size());
  unsigned long size = QORSysCompressBound(n);
  std::vector<char> compressed(size);
  QOR_ENSURE_TRUE(QORSysCompress2(narrow.data(), n, kFallbackLevel, compressed.data(), &size) >= 0, E_UNEXPECTED);
  QOR_ENSURE_TRUE(n != 0 && size != 0 && n <= 0x7FFFFFFFul && size <= 0x7FFFFFFFul, E_UNEXPECTED);
  // Every check is behind us: the block goes out whole. A write that memory refuses puts the
  // position back where the block began.
  const std::size_t start = streamer->GetPosition();
  if (FAILED(streamer->WriteInt(static_cast<int>(n), 0)) || FAILED(streamer->WriteInt(static_cast<int>(size), 0)) ||
      FAILED(streamer->WriteChar(compressed.data(), size)) || FAILED(streamer->WriteInt(version, 0))) {
    streamer->SetPosition(start);
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  return S_OK;
}
