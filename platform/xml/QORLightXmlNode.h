#pragma once
#include <memory>
#include <vector>

#include "QORUnicodeString.h"

// The element behind the handles: kept alive by its handles and by its parent. Internal to the
// light XML writer.
class QORLightXmlNode {
 public:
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
