/*
 * Prints a path by moving the path's own cursor, so a caller's position in it is lost: both the
 * normal and the exception exit leave the cursor at the top.
 */
#include "annotations/QORDAKDumpPath.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "framework/QORMemoryFailure.h"
#include "objectmodeler/QORIAlias.h"
#include "visualization/QORPathElement.h"

HRESULT QORDAKDumpPath(QORPathElement* path, int /*options*/) try {
  if (!path) return E_FAIL;
  path->InitToTopElement();
  while (QORBaseUnknown* element = path->NextChildElement()) {
    const auto named = QORIAlias_var::CastTo(element);
    const std::string alias = named ? named->GetAlias().ConvertToUTF8() : std::string("?");
    std::fprintf(stderr, "  %s (%" PRIxPTR ")\n", alias.c_str(), reinterpret_cast<std::uintptr_t>(element->GetImpl()));
  }
  path->InitToTopElement();
  return S_OK;
} catch (...) {
  // The path cannot be null here, since that case returned before anything could throw.
  QORNoteMemoryFailure();
  path->InitToTopElement();
  return E_FAIL;
}
