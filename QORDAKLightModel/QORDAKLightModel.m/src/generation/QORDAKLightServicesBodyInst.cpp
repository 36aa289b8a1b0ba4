// QORDAKLightServices, generation half: the body-instance paths of a capture and the assembly paths
// of its visible components.
#include <memory>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKRGEPathToolbox.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVCaptureCompExtLinks.h"
#include "annotations/QORIUnknownList.h"
#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "product/QORIPavexExportManager.h"
#include "visualization/QORIBuildPath.h"

namespace {
// Each id of the path, "%d" followed by one space.
QORUnicodeString PathText(const QORRawCollint& path) {
  // Ids 3 and 17 give "3 17 ", trailing space included; an empty path gives an empty text.
  QORUnicodeString text;
  for (int id : path) {
    text += QORUnicodeString::FromNum(id);
    text += u' ';
  }
  return text;
}

// Each non-null entry must point to a QORRawCollint, since the cast checks nothing. Null entries
// are skipped, but an empty path still adds an empty text.
void AppendPaths(const QORRawCollPV& paths, QORListValQORUnicodeString& texts) {
  for (void* entry : paths)
    if (entry) texts.Append(PathText(*static_cast<const QORRawCollint*>(entry)));
}

// The path text of an item of the full model: the geometry path id of its path element. False when
// the item gives none.
bool ItemPathText(QORBaseUnknown* item, QORUnicodeString& text) {
  const auto build = QORIBuildPath_var::CastTo(item);
  if (!build) return false;
  QORPathElement* made = nullptr;
  const HRESULT extracted = build->ExtractPathElement(nullptr, &made);
  // Adopted before the result is tested, so that an element handed over along with a failure is
  // held by the handle too.
  const auto element = QORPathElement_var::Adopt(made);
  if (FAILED(extracted) || !element) return false;
  QORRawCollint ids;
  if (FAILED(QORDAKLightModelBuilder().ExtractGeomPathId(element.get(), ids))) return false;
  // Written only once every step has succeeded: on false the caller's text is unchanged.
  text = PathText(ids);
  return true;
}
}  // namespace

// Appends the paths that can be read and answers S_OK only if every item gave one: with three
// items and one unreadable, two texts are added and the result is E_FAIL. An empty list is a
// success.
HRESULT QORDAKLightServices::FillInstBodyValues(QORIUnknownList* list, QORListValQORUnicodeString& values) {
  if (!list) return E_FAIL;
  const int count = list->Count();
  int written = 0;
  for (int i = 0; i < count; ++i) {
    QORBaseUnknown_var item;
    QORUnicodeString text;
    if (FAILED(list->Item(i, item.Out())) || !ItemPathText(item, text)) continue;
    values.Append(text);
    ++written;
  }
  return written == count ? S_OK : E_FAIL;
}

// The three lists are appended to, not cleared. Failed body reads don't change the result; only a
// failed read of the visible components does, and by then hidden and visible may already be
// filled.
HRESULT QORDAKLightServices::BufferizeBodyInst(QORBaseUnknown* capture, QORListValQORUnicodeString& hidden,
                                               QORListValQORUnicodeString& visible,
                                               QORListValQORUnicodeString& visibleComponents,
                                               QORIPavexExportManager* exportManager) {
  if (!capture) return E_FAIL;
  if (const auto light = QORIDAKLightCapture_var::CastTo(capture)) {
    QORRawCollPV paths;
    if (SUCCEEDED(light->GetHiddenPartInstAndBody(paths))) AppendPaths(paths, hidden);
    // The collection serves both reads; emptying it keeps hidden paths from being appended to the
    // visible ones.
    paths.RemoveAll();
    if (SUCCEEDED(light->GetVisiblePartInstAndBody(paths))) AppendPaths(paths, visible);
  }
  // Not an alternative to the branch above: a capture answering both interfaces gets the paths of
  // both.
  if (const auto full = QORIKOVCapture_var::CastTo(capture)) {
    unsigned char manage = 0;
    if (SUCCEEDED(full->GetManagePartInstAndBody(&manage)) && manage != 0) {
      // Items that give no path are skipped; the others keep their order.
      QORIUnknownList_var items;
      if (SUCCEEDED(full->GetHiddenPartInstAndBody(items.Out())) && items) FillInstBodyValues(items, hidden);
      items = nullptr;
      if (SUCCEEDED(full->GetVisiblePartInstAndBody(items.Out())) && items) FillInstBodyValues(items, visible);
    }
  }

  // Component paths need the export manager; without it the body paths alone are a complete
  // result.
  if (!exportManager) return S_OK;
  const auto links = QORIKOVCaptureCompExtLinks_var::CastTo(capture);
  if (!links) return S_OK;
  QORListValQORBaseUnknown_var components;
  QOR_ENSURE_TRUE(SUCCEEDED(links->GetVisibleComponents(components)), E_UNEXPECTED);
  for (const QORBaseUnknown_var& component : components) {
    if (!component) {
      QOR_REPORT_NULL_HANDLER();
      continue;
    }
    QORUnicodeString path;
    if (FAILED(QORDAKRGEPathToolbox::GetOccCompXmlIdPath(component, path, exportManager))) {
      QOR_REPORT_BOOL();
      continue;
    }
    // Skipped components leave no placeholder, so a text's place here is not the component's
    // index.
    visibleComponents.Append(path);
  }
  return S_OK;
}
