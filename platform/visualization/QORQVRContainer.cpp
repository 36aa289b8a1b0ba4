/*
 * Hands out child containers as cached handles over shared data, so asking one handle twice for
 * the same child gives the same pointer, and a child made through one handle is seen by others
 * over the same data.
 */
#include "visualization/QORQVRContainer.h"

QORQVRContainer::QORQVRContainer(std::string name, std::shared_ptr<QORQVRContainerData> data)
    : m_name(std::move(name)), m_data(data ? std::move(data) : std::make_shared<QORQVRContainerData>()) {}

QORQVRContainer::~QORQVRContainer() = default;

QORQVRContainer* QORQVRContainer::Handle(const std::string& name, const std::shared_ptr<QORQVRContainerData>& data) {
  auto it = m_handles.find(name);
  // A cached handle counts only while it wraps the same data; otherwise it is replaced below,
  // which ends it and the child handles it owns.
  if (it != m_handles.end() && it->second->Data() == data) return it->second.get();
  auto handle = std::make_unique<QORQVRContainer>(name, data);
  QORQVRContainer* result = handle.get();
  m_handles[name] = std::move(handle);
  return result;
}

QORQVRContainer* QORQVRContainer::GetChildContainer(const char* name) {
  if (!name) return nullptr;
  auto it = m_data->children.find(std::string_view(name));
  if (it == m_data->children.end()) return nullptr;
  return Handle(name, it->second);
}

QORQVRContainer* QORQVRContainer::CreateChildContainer(const char* name) {
  if (!name || !*name) return nullptr;
  auto& child = m_data->children[name];
  if (!child) child = std::make_shared<QORQVRContainerData>();
  return Handle(name, child);
}
