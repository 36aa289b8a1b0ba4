#pragma once
// Reading back what a generation walk wrote into a section, for the tests of the node writers.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "QORDAKLightUtil.h"
#include "QORTestXml.h"
#include "framework/QORUnicodeString.h"
#include "xml/QORLightXmlElement.h"

inline std::string QORTestUtf8(const std::u16string& text) { return QORUnicodeString(text).ConvertToUTF8(); }
// "<none>" for an attribute or child the element does not have.
inline std::string QORTestUtf8(const std::u16string* text) { return text ? QORTestUtf8(*text) : "<none>"; }

// The text of a child element, "<none>" when there is no such child.
inline std::string QORTestChildText(const QORTestXmlNode& node, std::u16string_view child) {
  const QORTestXmlNode* found = node.Child(child);
  return found ? QORTestUtf8(found->text) : "<none>";
}

// The section streamed as the light model writes it, then read back with Xerces-C; a stream
// failure or a text that is not well-formed fails the test.
inline QORTestXmlNode QORTestReadSection(QORLightXmlElementItf& section) {
  QORUnicodeString text;
  EXPECT_EQ(QORDAKLightUtil().GenerateStream(section, &text), S_OK);
  QORTestXmlNode root;
  std::string error;
  EXPECT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;
  return root;
}
