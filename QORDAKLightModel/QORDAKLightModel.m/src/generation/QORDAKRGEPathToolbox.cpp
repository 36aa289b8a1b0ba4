// Occurrence paths of product instances as identifiers of the lightweight 3D exchange format export.
#include "QORDAKRGEPathToolbox.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <deque>

#include "QORAssert.h"
#include "QORDAKLightUtil.h"
#include "QORIAlias.h"
#include "QORIPavexExportManager.h"
#include "QORIProduct.h"
#include "QORISpecObject.h"
#include "QORSplitPath.h"

namespace {
// A product structure deeper than this is taken as damaged (a loop of father products).
constexpr int kMaxProductLevels = 4096;

void Trace(const char* text) { std::fputs(text, stderr); }
}  // namespace

bool QORDAKRGEPathToolbox::CheckPathTraces() { return QORDAKLightUtil::CheckLightUtilTraces(); }

HRESULT QORDAKRGEPathToolbox::GetObjAlias(QORBaseUnknown* object, QORUnicodeString& alias) {
  if (!object) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const auto named = QORIAlias_var::CastTo(object);
  if (!named) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  alias = named->GetAlias();
  return S_OK;
}

HRESULT QORDAKRGEPathToolbox::DumpObjAlias(QORBaseUnknown* object) {
  QORUnicodeString alias;
  if (FAILED(GetObjAlias(object, alias))) return E_UNEXPECTED;
  const auto address = reinterpret_cast<std::uintptr_t>(object->GetImpl());
  std::fprintf(stderr, "QORDAKRGEPathToolbox::DumpObjAlias Obj name = %s with adress = %" PRIxPTR "\n",
               alias.ConvertToUTF8().c_str(), address);
  return S_OK;
}

HRESULT QORDAKRGEPathToolbox::GetOccCompXmlIdPath(QORBaseUnknown_var occurrence, QORUnicodeString& path,
                                                  QORIPavexExportManager* exportManager) {
  if (!occurrence) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!exportManager) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORUnicodeString fileName;
  if (FAILED(exportManager->GetFileName(fileName))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  QORSplitPath(fileName, fileName, fileName);
  const QORUnicodeString entryStart = fileName + QORUnicodeString(u"#");

  const auto product = QORIProduct_var::CastTo(occurrence);
  if (!product) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (CheckPathTraces()) {
    Trace("QORDAKRGEPathToolbox::GetOccCompPathXmlId input occurence: ");
    if (FAILED(DumpObjAlias(occurrence))) return E_UNEXPECTED;
  }

  if (SUCCEEDED(product->IsRootProduct())) {
    unsigned int id = 0;
    // An id the export does not know would name nothing in it: the path is left as it was.
    if (FAILED(exportManager->GetObjectId(occurrence, &id))) {
      QOR_REPORT_BOOL();
      return E_UNEXPECTED;
    }
    path = entryStart + QORUnicodeString::FromNum(id);
    return S_OK;
  }

  // The levels from the first one below the root down to the occurrence.
  std::deque<QORIProduct_var> chain;
  for (QORIProduct_var level = product; level && FAILED(level->IsRootProduct());) {
    if (static_cast<int>(chain.size()) >= kMaxProductLevels) {
      QOR_REPORT_BOOL();
      return E_UNEXPECTED;
    }
    chain.push_front(level);
    QORIProduct_var father;
    if (FAILED(level->GetFatherProduct(father.Out()))) break;
    level = father;
  }
  if (chain.empty()) return S_OK;

  // Built apart and appended once whole, so that the path changes only on success.
  QORUnicodeString entries;
  for (const QORIProduct_var& level : chain) {
    auto spec = QORISpecObject_var::CastTo(level);
    if (!spec) {
      QOR_REPORT_NULL_HANDLER();
      continue;
    }
    QORBaseUnknown_var taken;
    for (int depth = 0; spec && depth < kMaxProductLevels; ++depth) {
      QORBaseUnknown_var behind = spec->GetObjectBehind();
      if (!behind) {
        QOR_REPORT_POINTER();
        break;
      }
      taken = behind;
      if (exportManager->IsKnownObject(taken) == 1) break;
      spec = QORISpecObject_var::CastTo(spec->GetFatherSpec());
    }
    unsigned int id = 0;
    if (!taken || FAILED(exportManager->GetObjectId(taken, &id))) {
      // A level the export cannot name is left out rather than written with an id of nothing.
      QOR_REPORT_BOOL();
      continue;
    }
    const QORUnicodeString idText = QORUnicodeString::FromNum(id);
    if (CheckPathTraces())
      std::fprintf(stderr, "QORDAKRGEPathToolbox::GetOccCompPathXmlId XmlId = %s\n", idText.ConvertToUTF8().c_str());
    if (!entries.IsEmpty()) entries += u' ';
    entries += entryStart + idText;
  }
  path += entries;
  return S_OK;
}
