/*
 * Keeps one static list of command headers, searched linearly by exact name. Adding removes the
 * entry of the same name first, so a name is listed at most once and a header added again moves to
 * the end.
 */
#include "appframe/QORCommandHeader.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {
std::vector<QORCommandHeader_var>& Headers() {
  static std::vector<QORCommandHeader_var> headers;
  return headers;
}

auto FindHeader(std::string_view name) {
  auto& headers = Headers();
  return std::find_if(headers.begin(), headers.end(),
                      [name](const QORCommandHeader_var& header) { return header->GetName() == name; });
}
}  // namespace

QORCommandHeader* QORCommandHeader::GetHeaderFromList(const char* name, int option) {
  (void)option;
  if (!name) return nullptr;
  auto it = FindHeader(name);
  return it == Headers().end() ? nullptr : it->get();
}

void QORCommandHeader::AddHeaderToList(QORCommandHeader* header) {
  if (!header) return;
  // Held first: the header may be the one already listed, and the removal could otherwise drop its
  // last reference.
  QORCommandHeader_var held(header);
  RemoveHeaderFromList(header->GetName().c_str());
  Headers().push_back(std::move(held));
}

void QORCommandHeader::RemoveHeaderFromList(const char* name) {
  if (!name) return;
  auto it = FindHeader(name);
  if (it == Headers().end()) return;
  // Moved out so that the release comes after the erase, when the list is whole again.
  QORCommandHeader_var gone = std::move(*it);
  Headers().erase(it);
}
