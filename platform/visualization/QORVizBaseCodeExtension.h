#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORIID.h"
#include "framework/QORVar.h"
#include "visualization/QORRep.h"
#include "visualization/QORStreamer.h"

// The code extension of a representation class for a protocol. Under QORProtocolLoqStream the
// classes "QOR3DBagRep", "QOR2DBagRep" and "QOR2DCustomRep" have one, which streams a
// representation of its class into a streamer and unstreams it back.
//
// Stream form of a representation (after the class name, which the caller writes): one streamer
// string holding the representation's scene-graph bytes (QORWriteSceneGraph). Unstreaming checks
// what the scene-graph reader checks, and that the tree read is of the extension's class.
class QOR_PLATFORM_API QORVizBaseCodeExtension : public QORBaseUnknown {
 public:
  // The extension of `protocol` for the class named `className`, with a reference for the caller,
  // or null when there is none.
  static QORVizBaseCodeExtension* GetExt(const IID& protocol, const char* className);

  const char* GetClassName() const noexcept { return m_className; }

  // Writes the representation at the streamer's position. E_FAIL for a null representation, one of
  // another class, or a tree the scene-graph form cannot hold.
  HRESULT Stream(QORRep* rep, QORStreamer& streamer) const;
  // Reads one representation at the streamer's position into a new tree for the caller (*rep). On
  // failure *rep is null and the position is where it was.
  HRESULT Unstream(QORStreamer& streamer, QORRep** rep) const;

 private:
  // Made only for the class names it streams.
  template <class T, class... Args>
  friend QORVar<T> QORMake(Args&&... args);
  explicit QORVizBaseCodeExtension(const char* className) noexcept : m_className(className) {}
  const char* m_className;

 protected:
  ~QORVizBaseCodeExtension() override = default;
};
using QORVizBaseCodeExtension_var = QORVar<QORVizBaseCodeExtension>;
