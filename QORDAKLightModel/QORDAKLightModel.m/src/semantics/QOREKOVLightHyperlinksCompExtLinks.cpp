/*
 * Keeps the hyperlinks of a light object between loading and use. SetHyperlinksFromXml appends
 * records with the type number as stored, and GetHyperlinks copies them out, translating the type
 * on the way. The stored records are never changed or handed over, so repeated reads give the same
 * answer.
 */
#include "QOREKOVLightHyperlinksCompExtLinks.h"

#include "framework/QORAssert.h"
#include "framework/QORScanNum.h"
#include "lightparser/QORLightXmlParserElement.h"

QOR_IMPLEMENT_EXTENSION_FROM(QOREKOVLightHyperlinksCompExtLinks, QORTypeOfClass::DataExtension,
                             QORInterfaceMetaObject<QORIKOVHyperlinksCompExtLinks>(), "QORDAKLightDAK",
                             "QORDAKLightCapture", "QORDAKLightView", "QORDAKLightCG", "QORDAKLightSet",
                             "QORDAKResultSet")
QOR_TIE(QORIKOVHyperlinksSetCompExtLinks, QOREKOVLightHyperlinksCompExtLinks)
QOR_BOA(QORIKOVHyperlinksCompExtLinks, QOREKOVLightHyperlinksCompExtLinks)

namespace {

// Bits of the stored type.
constexpr int kStoredRelId = 2;
// Tested before the relation bit, so a stored 6, which has both, becomes 16.
constexpr int kStoredXmlId = 4;
// The types clients see.
constexpr int kClientRelId = 8;
constexpr int kClientXmlId = 16;

// The value of an attribute of the element, empty when it has none.
QORUnicodeString Attribute(const QORLightXmlParserElement& element, std::u16string_view name) {
  // A missing attribute and an empty one give the same result, which the address fallbacks rely
  // on.
  const auto value = element.FindAttribute(name);
  return value ? QORUnicodeString(*value) : QORUnicodeString();
}

}  // namespace

HRESULT QOREKOVLightHyperlinksCompExtLinks::GetHyperlinks(QOROmxList<HyperlinkCompExtLinks>& hyperlinks) try {
  for (const std::unique_ptr<HyperlinkCompExtLinks>& stored : m_hyperlinks) {
    if (!stored) {
      QOR_REPORT_POINTER();
      continue;
    }
    // A copy is made because the caller's list owns what it receives, while the stored record must
    // stay for later calls.
    auto record = std::make_unique<HyperlinkCompExtLinks>();
    record->anchorText = stored->anchorText;
    record->address = stored->address;
    // Zero has no bit to test, so it is compared first; otherwise a plain address would be
    // reported as unknown. A stored 2 gives 8, and a stored 8 has neither bit and ends in the last
    // branch.
    if (stored->type == 0) {
      record->type = 0;
    } else if (stored->type & kStoredXmlId) {
      record->type = kClientXmlId;
    } else if (stored->type & kStoredRelId) {
      record->type = kClientRelId;
    } else {
      QOR_REPORT("", "Unknown hyperlink type");
      record->type = 0;
    }
    hyperlinks.Append(std::move(record));
  }
  // Judged by the stored records, not by what was appended.
  return m_hyperlinks.empty() ? S_FALSE : S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREKOVLightHyperlinksCompExtLinks::SetHyperlinksFromXml(const QORLightXmlParserElement* hyperlinks) try {
  QOR_ENSURE_POINTER(hyperlinks, E_UNEXPECTED);
  QOR_ENSURE_TRUE(hyperlinks->IsNamed(u"Hyperlinks"), E_UNEXPECTED);
  QORLightXmlParserElement::Position position = hyperlinks->GetFirstChildPosition();
  while (position) {
    // This call moves the position on, so skipping a child with `continue` still advances the
    // loop.
    const QORLightXmlParserElement* child = hyperlinks->GetNextChild(position);
    if (!child || !child->IsNamed(u"Hyperlink")) continue;
    auto record = std::make_unique<HyperlinkCompExtLinks>();
    record->anchorText = Attribute(*child, u"AnchorText");
    record->address = Attribute(*child, u"Address");
    // Each fallback runs only while the address is empty, so the first non-empty attribute wins.
    // The type is read separately and does not depend on which one that was.
    if (record->address.IsEmpty()) record->address = Attribute(*child, u"AddressRelId");
    if (record->address.IsEmpty()) record->address = Attribute(*child, u"AddressXmlId");
    int type = 0;
    if (const auto text = child->FindAttribute(u"Type")) QORScanNum(text->Native(), &type);
    record->type = type;
    // Stored one by one: if a later child throws, the records before it remain although the answer
    // is E_FAIL.
    m_hyperlinks.push_back(std::move(record));
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
