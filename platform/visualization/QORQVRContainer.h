#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "visualization/QORStreamer.h"

// The data of one container of a lightweight graphic document: a public version number, a
// streamer and named child containers, each owned by its parent.
struct QOR_PLATFORM_API QORQVRContainerData {
  std::uint32_t version = 0;
  QORStreamer streamer;
  std::map<std::string, std::shared_ptr<QORQVRContainerData>, std::less<>> children;
};

// A container as the document hands it out: a handle that the caller owns and destroys, over
// data that the document keeps. Child handles belong to the handle they came from.
class QOR_PLATFORM_API QORQVRContainer {
 public:
  QORQVRContainer(std::string name, std::shared_ptr<QORQVRContainerData> data);
  QORQVRContainer(const QORQVRContainer&) = delete;
  QORQVRContainer& operator=(const QORQVRContainer&) = delete;
  virtual ~QORQVRContainer();

  const std::string& GetName() const noexcept { return m_name; }
  std::uint32_t GetVersion() const noexcept { return m_data->version; }
  void SetVersion(std::uint32_t version) noexcept { m_data->version = version; }
  // The container's own streamer (never null while the handle lives).
  QORStreamer* GetStreamer() const noexcept { return &m_data->streamer; }

  // The child of that name, or null; the handle belongs to this one.
  QORQVRContainer* GetChildContainer(const char* name);
  // The child of that name, made when missing; the handle belongs to this one.
  QORQVRContainer* CreateChildContainer(const char* name);
  const std::shared_ptr<QORQVRContainerData>& Data() const noexcept { return m_data; }

 private:
  QORQVRContainer* Handle(const std::string& name, const std::shared_ptr<QORQVRContainerData>& data);

  std::string m_name;
  std::shared_ptr<QORQVRContainerData> m_data;
  std::map<std::string, std::unique_ptr<QORQVRContainer>, std::less<>> m_handles;
};
