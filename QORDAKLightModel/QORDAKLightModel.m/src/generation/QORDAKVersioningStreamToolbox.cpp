#include "QORDAKVersioningStreamToolbox.h"

#include <string>
#include <vector>

#include "framework/QORAssert.h"
#include "QORDAKLightUtil.h"
#include "ttrs/QORITTRSVersionningServices.h"
#include "visualization/QORStreamer.h"
#include "framework/QORSysCompress.h"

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
  if (FAILED(CreateQORITTRSVersionningServices(services.Out()))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (!services) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  int version = 0;
  if (FAILED(services->GetCurrentLightModelVersion(version))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  const QORUnicodeString versionText = QORDAKLightUtil::IntText(version);
  if (versionText.IsEmpty()) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  services = nullptr;

  QORDAKLightUtil util;
  QORLightXmlElementItf root;
  if (FAILED(util.GenerateRootNode(versionText, u"1", root))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  QOROmxList<HyperlinkCompExtLinks> hyperlinks;
  QORUnicodeString hiddenText;
  const QORListValQORBaseUnknown_var standards;
  QORLightXmlElement set;
  if (FAILED(util.CreateDAKSetNewNode(FallbackSetValues(), hyperlinks, hiddenText, root, standards, set))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  QORUnicodeString document;
  if (FAILED(util.GenerateStream(root, &document))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (document.IsEmpty()) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  text = std::move(document);
  return S_OK;
}

HRESULT QORDAKVersioningStreamToolbox::WriteVersionBlockToStreamer(int version, QORStreamer* streamer) {
  if (version < 0) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (!streamer) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORUnicodeString text;
  if (FAILED(GenerateUnsupportedVersionStream(text)) || text.IsEmpty()) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  // The reader inflates the block into exactly N bytes: N is the byte count of what is compressed.
  const std::string narrow = text.ConvertToChar();
  const unsigned long n = static_cast<unsigned long>(narrow.size());
  unsigned long size = QORSysCompressBound(n);
  std::vector<char> compressed(size);
  if (QORSysCompress2(narrow.data(), n, kFallbackLevel, compressed.data(), &size) < 0) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (n == 0 || size == 0 || n > 0x7FFFFFFFul || size > 0x7FFFFFFFul) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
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
