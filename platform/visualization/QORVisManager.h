#pragma once
#include <memory>
#include <vector>

#include "framework/QORIID.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "visualization/QOR3DViewpoint.h"
#include "visualization/QORPathElement.h"
#include "visualization/QORPickPath.h"

// The visualisation manager: it attaches objects to viewpoints, for given visualisation interfaces,
// so that their representations exist while attached. It keeps a reference on what it attaches
// until the viewpoint is detached.
class QOR_PLATFORM_API QORVisManager {
 public:
  // The process's manager, or null while tests have made it unavailable.
  static QORVisManager* GetVisManager();
  static void SetAvailable(bool available);

  // Attaches the top element of the path to the viewpoint for the listed interfaces. `command` and
  // the five numbers are the framework's and kept as given. E_FAIL for a null or empty path, a null
  // viewpoint or an empty interface list.
  HRESULT AttachTo(QORPathElement* path, QOR3DViewpoint* viewpoint, const std::vector<IID>& interfaces,
                   QORBaseUnknown* command, int mode1, int mode2, int mode3, int mode4, int mode5);
  // Detaches everything attached to the viewpoint. `mode` is the framework's.
  HRESULT DetachFrom(QOR3DViewpoint* viewpoint, int mode);

  // A new path element (the caller's) of what the pick designates: its objects as the elements,
  // its representations and primitive as what was picked. `mode` is the framework's. E_FAIL (and
  // `path` null) for a pick without objects.
  HRESULT GeneratePathElementFromPickPath(const QORPickPath& pick, QORPathElement_var& path, int mode);

  // What is attached (for tests and diagnostics).
  int GetAttachedCount(const QOR3DViewpoint* viewpoint) const noexcept;
  bool IsAttached(const QOR3DViewpoint* viewpoint, QORBaseUnknown* object) const;
  int GetTotalAttachedCount() const noexcept { return static_cast<int>(m_attachments.size()); }

 private:
  struct Attachment {
    QOR3DViewpoint_var viewpoint;
    QORBaseUnknown_var object;
    std::vector<IID> interfaces;
  };
  std::vector<Attachment> m_attachments;
};
