/*
 * Keeps one list of attachments, each tying a viewpoint to an object and its interfaces, and
 * answers queries by scanning it. AttachTo adds an entry; DetachFrom drops the entries of a
 * viewpoint and with them the references they hold. Turning a pick into a path element is
 * independent of that list.
 */
#include "visualization/QORVisManager.h"

#include <algorithm>

namespace {
bool& Available() {
  static bool available = true;
  return available;
}
}  // namespace

QORVisManager* QORVisManager::GetVisManager() {
  static QORVisManager manager;
  // Being unavailable hides the manager without clearing it: its attachments are still there once
  // it is available again.
  return Available() ? &manager : nullptr;
}

void QORVisManager::SetAvailable(bool available) { Available() = available; }

HRESULT QORVisManager::AttachTo(QORPathElement* path, QOR3DViewpoint* viewpoint, const std::vector<IID>& interfaces,
                                QORBaseUnknown* /*command*/, int, int, int, int, int) {
  if (!path || !viewpoint || interfaces.empty()) return E_FAIL;
  path->InitToTopElement();
  QORBaseUnknown* top = path->NextChildElement();
  if (!top) return E_FAIL;
  // Duplicates are not merged: an object attached twice to a viewpoint is counted twice by
  // GetAttachedCount, and one DetachFrom removes both entries.
  m_attachments.push_back({QOR3DViewpoint_var(viewpoint), QORBaseUnknown_var(top), interfaces});
  return S_OK;
}

HRESULT QORVisManager::DetachFrom(QOR3DViewpoint* viewpoint, int /*mode*/) {
  if (!viewpoint) return E_FAIL;
  std::erase_if(m_attachments, [viewpoint](const Attachment& a) { return a.viewpoint.get() == viewpoint; });
  return S_OK;
}

int QORVisManager::GetAttachedCount(const QOR3DViewpoint* viewpoint) const noexcept {
  return static_cast<int>(std::count_if(m_attachments.begin(), m_attachments.end(),
                                        [viewpoint](const Attachment& a) { return a.viewpoint.get() == viewpoint; }));
}

bool QORVisManager::IsAttached(const QOR3DViewpoint* viewpoint, QORBaseUnknown* object) const {
  return std::any_of(m_attachments.begin(), m_attachments.end(), [&](const Attachment& a) {
    return a.viewpoint.get() == viewpoint && object && a.object->IsEqual(object);
  });
}

HRESULT QORVisManager::GeneratePathElementFromPickPath(const QORPickPath& pick, QORPathElement_var& path,
                                                       int /*mode*/) {
  // Reset before the check, so a failed call does not leave an earlier path in the caller's
  // handle.
  path.reset();
  if (pick.GetObjects().empty()) return E_FAIL;
  auto made = QORMake<QORPathElement>();
  for (const QORBaseUnknown_var& object : pick.GetObjects()) made->AddChildElement(object.get());
  made->SetPicked(pick.GetReps(), pick.GetPrimitiveIndex());
  path = std::move(made);
  return S_OK;
}
