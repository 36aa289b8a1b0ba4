#pragma once
#include <string>
#include <utility>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// A command header of the application frame (what a menu item or button starts), known by its
// name in the frame's list of headers. Updating it makes it read again the state it shows.
class QOR_PLATFORM_API QORCommandHeader : public QORBaseUnknown {
 public:
  explicit QORCommandHeader(std::string name) : m_name(std::move(name)) {}

  // The header of that name in the frame's list (no new reference), or null. `option` is the
  // framework's.
  static QORCommandHeader* GetHeaderFromList(const char* name, int option);
  // Enters a header in the list (held with a reference; a header of the same name is replaced);
  // null is ignored.
  static void AddHeaderToList(QORCommandHeader* header);
  // Takes the header of that name out of the list.
  static void RemoveHeaderFromList(const char* name);

  const std::string& GetName() const noexcept { return m_name; }
  // Makes the header read its state again.
  virtual void Update() { ++m_updates; }
  int GetUpdateCount() const noexcept { return m_updates; }

 private:
  std::string m_name;
  int m_updates = 0;

 protected:
  ~QORCommandHeader() override = default;
};
using QORCommandHeader_var = QORVar<QORCommandHeader>;
