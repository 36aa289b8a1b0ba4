/*
 * Turns a representation into one streamer string and back, by way of the scene-graph writer and
 * reader. GetExt picks the extension by class name, and that name then guards both directions: a
 * representation or a tree read back must report exactly that class.
 */
#include "visualization/QORVizBaseCodeExtension.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "visualization/QORProtocolLoqStream.h"
#include "visualization/QORReadSceneGraph.h"
#include "visualization/QORWriteSceneGraph.h"

namespace {
constexpr const char* kStreamedClasses[] = {"QOR3DBagRep", "QOR2DBagRep", "QOR2DCustomRep"};
// The scene-graph setting of streamed representations.
constexpr int kStreamSetting = 0;

struct FreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};
}  // namespace

QORVizBaseCodeExtension* QORVizBaseCodeExtension::GetExt(const IID& protocol, const char* className) {
  if (protocol != QORProtocolLoqStream::ClassID() || !className) return nullptr;
  // The extension gets the table's own string, not the caller's, because it keeps just the pointer
  // and may outlive the caller's buffer.
  for (const char* name : kStreamedClasses)
    if (std::strcmp(name, className) == 0) return QORMake<QORVizBaseCodeExtension>(name).Detach();
  return nullptr;
}

HRESULT QORVizBaseCodeExtension::Stream(QORRep* rep, QORStreamer& streamer) const {
  if (!rep || std::strcmp(rep->IsA(), m_className) != 0) return E_FAIL;
  char* raw = nullptr;
  int size = 0;
  if (FAILED(QORWriteSceneGraph(rep, &raw, &size, kStreamSetting))) return E_FAIL;
  // Takes over the writer's malloc buffer, so it is freed whether or not WriteString succeeds.
  std::unique_ptr<char, FreeBuffer> bytes(raw);
  return streamer.WriteString(bytes.get(), static_cast<std::size_t>(size));
}

HRESULT QORVizBaseCodeExtension::Unstream(QORStreamer& streamer, QORRep** rep) const {
  if (!rep) return E_FAIL;
  *rep = nullptr;
  const std::size_t start = streamer.GetPosition();
  char* raw = nullptr;
  std::size_t size = 0;
  if (FAILED(streamer.ReadString(&raw, &size))) return E_FAIL;
  std::unique_ptr<char, FreeBuffer> bytes(raw);
  QORRep_ptr tree;
  if (FAILED(QORReadSceneGraph(bytes.get(), size, tree)) || std::strcmp(tree->IsA(), m_className) != 0) {
    // ReadString has moved past the string by now, so the position must be put back here; when
    // ReadString itself fails, it restores the position.
    streamer.SetPosition(start);
    return E_FAIL;
  }
  *rep = tree.release();
  return S_OK;
}
