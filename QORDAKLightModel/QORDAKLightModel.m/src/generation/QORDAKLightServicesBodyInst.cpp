// QORDAKLightServices, generation half: the body-instance paths of a capture.
#include "QORDAKLightServices.h"
#include "QORIDAKLightCapture.h"

namespace {
// Each id of the path, "%d" followed by one space.
QORUnicodeString PathText(const QORRawCollint& path) {
  QORUnicodeString text;
  for (int id : path) {
    text += QORUnicodeString::FromNum(id);
    text += u' ';
  }
  return text;
}

void AppendPaths(const QORRawCollPV& paths, QORListValQORUnicodeString& texts) {
  for (void* entry : paths)
    if (entry) texts.Append(PathText(*static_cast<const QORRawCollint*>(entry)));
}
}  // namespace

HRESULT QORDAKLightServices::BufferizeBodyInst(QORBaseUnknown* capture, QORListValQORUnicodeString& hidden,
                                               QORListValQORUnicodeString& visible,
                                               QORListValQORUnicodeString& /*visibleComponents*/,
                                               QORIPavexExportManager* /*exportManager*/) {
  if (!capture) return E_FAIL;
  if (const auto light = QORIDAKLightCapture_var::CastTo(capture)) {
    QORRawCollPV paths;
    if (SUCCEEDED(light->GetHiddenPartInstAndBody(paths))) AppendPaths(paths, hidden);
    paths.RemoveAll();
    if (SUCCEEDED(light->GetVisiblePartInstAndBody(paths))) AppendPaths(paths, visible);
  }
  // The paths of a full capture's items and of its visible components come from the full-model
  // extraction and the assembly path toolbox; until those are built they are not written.
  return S_OK;
}
