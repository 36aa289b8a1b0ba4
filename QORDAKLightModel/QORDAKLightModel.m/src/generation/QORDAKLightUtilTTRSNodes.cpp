// QORDAKLightUtil: the TTRS element of one TTRS.
#include <cstdio>
#include <string_view>

#include "QORDAKLightUtil.h"
#include "framework/QORAssert.h"

namespace {
// Positions in the TTRS's value list.
enum TTRSValue : int {
  kAlias = 1,
  kPosition,
  kUuid,
};
constexpr int kNeededValues = kUuid;

void TraceOccId(const QORUnicodeString& piece) {
  if (QORDAKLightUtil::CheckLightUtilTraces())
    std::fprintf(stderr, "QORDAKLightUtil::CreateTTRSNewNode OccId created with value: %s\n",
                 piece.ConvertToUTF8().c_str());
}

// One OccId child of CompXmlId: false (reported) when it cannot be made or given its value.
bool AddOccId(QORDAKLightUtil& util, QORLightXmlElement& components, const QORUnicodeString& piece) {
  QORLightXmlElement occurrence;
  QOR_ENSURE_TRUE(SUCCEEDED(util.CreateXMLNode(components, u"OccId", occurrence)) && occurrence.SetValue(piece), false);
  TraceOccId(piece);
  return true;
}

// One GeomLink: the local path, the component path cut into one OccId per entry, then the
// external path. A link whose component path ends with a blank (or whose last entry cannot be
// written) gets no external path, so that a reader never pairs it with a wrong component.
void AddGeomLink(QORDAKLightUtil& util, QORLightXmlElement& ttrs, const QORUnicodeString& componentPath,
                 const QORUnicodeString& localPath, const QORUnicodeString& externalPath) {
  QORLightXmlElement link;
  if (FAILED(util.CreateXMLNode(ttrs, u"GeomLink", link))) {
    QOR_REPORT_BOOL();
    return;
  }
  QORLightXmlElement local;
  if (FAILED(util.CreateXMLNode(link, u"LocalGeomPath", local)) || !local.SetValue(localPath)) {
    QOR_REPORT_BOOL();
    return;
  }
  QORLightXmlElement components;
  if (FAILED(util.CreateXMLNode(link, u"CompXmlId", components))) {
    QOR_REPORT_BOOL();
    return;
  }
  const std::u16string_view path = componentPath.Native();
  std::size_t start = 0;
  for (std::size_t blank = path.find(u' '); blank != std::u16string_view::npos; blank = path.find(u' ', start)) {
    const std::u16string_view piece = path.substr(start, blank - start);
    start = blank + 1;
    if (piece.empty()) {
      QOR_REPORT_BOOL();
      continue;
    }
    AddOccId(util, components, QORUnicodeString(piece.data(), piece.size()));
  }
  const std::u16string_view last = path.substr(start);
  if (last.empty() || !AddOccId(util, components, QORUnicodeString(last.data(), last.size()))) {
    if (last.empty()) QOR_REPORT_BOOL();
    return;
  }
  QORLightXmlElement external;
  if (FAILED(util.CreateXMLNode(link, u"ExtGeomPath", external)) || !external.SetValue(externalPath)) QOR_REPORT_BOOL();
}
}  // namespace

HRESULT QORDAKLightUtil::CreateTTRSNewNode(QORListValQORUnicodeString values, QORListValQORUnicodeString geometryPaths,
                                           QORListValQORUnicodeString componentPaths,
                                           QORListValQORUnicodeString localPaths,
                                           QORListValQORUnicodeString externalPaths,
                                           QORUnicodeString& referencedGeometries, QORLightXmlElementItf& parent) try {
  // The values are read by position: a short list would shift every later value.
  QOR_ENSURE_TRUE(values.Size() >= kNeededValues, E_UNEXPECTED);
  QORLightXmlElement ttrs;
  if (FAILED(CreateXMLNode(parent, u"TTRS", ttrs))) return S_OK;

  if (QORLightXmlElement id; SUCCEEDED(CreateXMLNode(ttrs, u"DAKId", id))) {
    AddXmlNodeAttribute(id, u"Name", values[kAlias]);
    AddXmlNodeAttribute(id, u"Uuid", values[kUuid]);
  }
  if (QORLightXmlElement loc; SUCCEEDED(CreateXMLNode(ttrs, u"DAKLoc", loc))) {
    AddXmlNodeAttribute(loc, u"Type", u"");
    AddXmlNodeAttribute(loc, u"Id", values[kPosition]);
    AddXmlNodeAttribute(loc, u"Status", u"");
  }
  for (const QORUnicodeString& path : geometryPaths)
    if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(ttrs, u"GeoP", node))) node.SetValue(path);

  if (CheckLightUtilTraces()) std::fputs("QORDAKLightUtil::CreateTTRSNewNode AssyCompLinks\n", stderr);
  // The three link lists are read in parallel: lists of unequal sizes would pair the entries of
  // different links.
  QOR_ENSURE_TRUE(componentPaths.Size() == localPaths.Size() && localPaths.Size() == externalPaths.Size(),
                  E_UNEXPECTED);
  for (int i = 1; i <= localPaths.Size(); ++i) {
    if (componentPaths[i].IsEmpty() || localPaths[i].IsEmpty() || externalPaths[i].IsEmpty()) {
      QOR_REPORT_BOOL();
      continue;
    }
    AddGeomLink(*this, ttrs, componentPaths[i], localPaths[i], externalPaths[i]);
  }

  if (!referencedGeometries.IsEmpty()) {
    QORLightXmlElement node;
    QOR_ENSURE_TRUE(SUCCEEDED(CreateXMLNode(ttrs, u"ReferencedCGs", node)) && node.SetValue(referencedGeometries),
                    E_UNEXPECTED);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}
