#pragma once
#include <memory>
#include <vector>

#include "QORUnicodeString.h"

// The element behind the handles: kept alive by its handles and by its parent. Internal to the
// light XML writer.
class QORLightXmlNode {
 public:
  QORLightXmlNode() = default;
  QORLightXmlNode(const QORLightXmlNode&) = delete;
  QORLightXmlNode& operator=(const QORLightXmlNode&) = delete;
  // Ends the subtree that only this node keeps, with a list of its own instead of recursion, so
  // no depth of tree can exhaust the call stack.
  ~QORLightXmlNode() {
    std::vector<std::shared_ptr<QORLightXmlNode>> pending = std::move(children);
    while (!pending.empty()) {
      std::shared_ptr<QORLightXmlNode> node = std::move(pending.back());
      pending.pop_back();
      if (node && node.use_count() == 1) {
        for (auto& child : node->children) pending.push_back(std::move(child));
        node->children.clear();
      }
    }
  }

  struct Attribute {
    QORUnicodeString name;
    QORUnicodeString value;
  };

  QORUnicodeString name;
  std::vector<Attribute> attributes;
  QORUnicodeString value;
  std::vector<std::shared_ptr<QORLightXmlNode>> children;
  std::weak_ptr<QORLightXmlNode> parent;
};
