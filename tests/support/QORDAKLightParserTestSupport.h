#pragma once
// Helpers of the parser tests: Base64 scene-graph texts of representations that carry a marker
// (their inheritance mode), reading the marker back, and the parse of a UTF-8 document.
#include <zlib.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/QORCodePage.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKEncodingUnStreamToolbox.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORWriteSceneGraph.h"

// The Base64 scene-graph text of an empty 3D bag whose inheritance mode is `marker`.
inline std::string QORTestRepText(unsigned int marker) {
  QOR3DBagRep bag;
  bag.SetInheritanceMode(marker);
  char* bytes = nullptr;
  int size = 0;
  if (QORWriteSceneGraph(&bag, &bytes, &size, 40) != S_OK) return {};
  std::string text = QORCodePage::EncodeBase64(bytes, static_cast<std::size_t>(size));
  std::free(bytes);
  return text;
}

// The marker of a representation read back (0 for none).
inline unsigned int QORTestRepMarker(const QORRep* rep) { return rep ? rep->GetInheritanceMode() : 0u; }

// Parses a document given as UTF-8 through the current-format entry (flag 0).
inline HRESULT QORTestParse(const std::string& xml, QORIDAKLightSet_var& set, QORBaseUnknown* base = nullptr) {
  QORUnicodeString text(std::string_view{xml});
  QORIDAKLightSet* out = nullptr;
  const HRESULT hr = QORDAKLightParserUtil().GenerateLightModelFromBase(text, base, out, 0, nullptr, 0, 0);
  set = QORIDAKLightSet_var::Adopt(out);
  return hr;
}

// The same bytes as a stored stream is loaded: compressed, inflated into the UTF-16 text by the
// unstream toolbox, and that text parsed. A text the toolbox refuses gives E_FAIL.
inline HRESULT QORTestParseCompressed(const std::string& xml, QORIDAKLightSet_var& set) {
  set = nullptr;
  uLongf size = compressBound(static_cast<uLong>(xml.size()));
  std::vector<Bytef> packed(size);
  if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(xml.data()), xml.size(), 6) != Z_OK)
    return E_UNEXPECTED;
  QORUnicodeString text;
  if (FAILED(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(
          reinterpret_cast<const char*>(packed.data()), static_cast<int>(xml.size()), static_cast<int>(size), 0, text)))
    return E_FAIL;
  QORIDAKLightSet* out = nullptr;
  const HRESULT hr = QORDAKLightParserUtil().GenerateLightModelFromBase(text, nullptr, out, 0, nullptr, 0, 0);
  set = QORIDAKLightSet_var::Adopt(out);
  return hr;
}

// The document with the first `from` replaced by `to`; none when `from` is not in it.
inline std::optional<std::string> QORTestReplaced(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return std::nullopt;
  return text.replace(at, from.size(), to);
}

// Replaces every "{REP:n}" of a document by the representation text of marker n.
inline std::string QORTestWithReps(std::string xml) {
  for (std::size_t at = xml.find("{REP:"); at != std::string::npos; at = xml.find("{REP:")) {
    const std::size_t end = xml.find('}', at);
    const unsigned int marker = static_cast<unsigned int>(std::stoul(xml.substr(at + 5, end - at - 5)));
    xml.replace(at, end - at + 1, QORTestRepText(marker));
  }
  return xml;
}
