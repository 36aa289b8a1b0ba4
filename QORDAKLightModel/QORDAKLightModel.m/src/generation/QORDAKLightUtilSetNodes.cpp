// QORDAKLightUtil: the AnnotationSet element of one set and its StandardNorms.
#include "QORDAKLightUtil.h"
#include "QORDAKReferenceStandards.h"
#include "framework/QORAssert.h"
#include "framework/QORExtension.h"

namespace {
// Positions in the set's value list.
enum SetValue : int {
  // QORListValQORUnicodeString counts from 1, so the first name is set to 1 and the others follow
  // in list order. Callers must fill the list in this order.
  kAlias = 1,
  kStandard,
  kKind,
  kStatusFlag,
  kUuid,
  kContextType,
  kSpecificationType,
  kParentStandard,
};
// Tied to the last name, which makes eight values the least that is accepted. A new position added
// after kParentStandard has to be taken over here too, or a list too short for it would pass the
// check.
constexpr int kNeededValues = kParentStandard;
}  // namespace

// Fewer than eight values, a Standards list that cannot be made, or an exception give
// E_UNEXPECTED, and setElement is then not assigned. Missing DAKId or DAKLoc nodes are left out
// without an error.
HRESULT QORDAKLightUtil::CreateDAKSetNewNode(QORListValQORUnicodeString values,
                                             QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                             QORUnicodeString& hiddenText, QORLightXmlElementItf& parent,
                                             const QORListValQORBaseUnknown_var& standards,
                                             QORLightXmlElement& setElement) try {
  // The values are read by position: a short list would shift every later value.
  QOR_ENSURE_TRUE(values.Size() >= kNeededValues, E_UNEXPECTED);
  QORLightXmlElement set;
  const bool created =
      SUCCEEDED(CreateXMLNodeWithAttribute(parent, u"AnnotationSet", u"Standard", values[kStandard], set));
  AddXmlNodeAttribute(set, u"ContextType", values[kContextType]);
  AddXmlNodeAttribute(set, u"SpecificationType", values[kSpecificationType]);
  AddXmlNodeAttribute(set, u"ParentStandard", values[kParentStandard]);
  if (created) {
    if (QORLightXmlElement id; SUCCEEDED(CreateXMLNode(set, u"DAKId", id))) {
      AddXmlNodeAttribute(id, u"Name", values[kAlias]);
      AddXmlNodeAttribute(id, u"Uuid", values[kUuid]);
    }
    if (QORLightXmlElement loc; SUCCEEDED(CreateXMLNode(set, u"DAKLoc", loc))) {
      AddXmlNodeAttribute(loc, u"Type", values[kKind]);
      AddXmlNodeAttribute(loc, u"Id", u"");
      AddXmlNodeAttribute(loc, u"Status", values[kStatusFlag]);
    }
  }

  // The Standards element exists only for a set that has reference standards. Failing to make it
  // ends the call, whereas a single Standard that fails is passed over in the callback.
  if (standards.Size() > 0) {
    QORLightXmlElement list;
    QOR_ENSURE_TRUE(SUCCEEDED(CreateXMLNode(set, u"Standards", list)), E_UNEXPECTED);
    // The callback holds the list element by reference, so it may run only while this block is
    // active.
    QORDAKReferenceStandards::ForEach(
        standards,
        [this, &list](const QORUnicodeString& code, const QORUnicodeString& year, const QORUnicodeString& title) {
          // The callback returns nothing, so a failure in it is reported but does not change the
          // method's result, and the remaining standards are still handled. The attribute tests
          // stop at the first failure: without Title, neither Year nor Code is tried.
          QORLightXmlElement node;
          if (FAILED(CreateXMLNode(list, u"Standard", node))) {
            QOR_REPORT_BOOL();
            return;
          }
          // The standard gives code, year, title; the element takes them as Title, Year, Code.
          if (FAILED(AddXmlNodeAttribute(node, u"Title", title)) || FAILED(AddXmlNodeAttribute(node, u"Year", year)) ||
              FAILED(AddXmlNodeAttribute(node, u"Code", code)))
            QOR_REPORT_BOOL();
        });
    // A set's hyperlinks go with its reference standards: a set without standards has none written.
    if (hyperlinks.Size() > 0 || !hiddenText.IsEmpty()) CreateNodeHyperlinksNode(set, hyperlinks, hiddenText);
  }

  // Handed back so that the caller can go on filling the same set, for instance with the norms
  // that CreateDAKStandardNormsNode puts under a set element.
  setElement = set;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}

// StandardNorms receives the linear and angular size operators, the form association and then the
// feature filterings, in that order. An E_UNEXPECTED halfway takes nothing back: nodes made before
// the failing step are not removed here.
HRESULT QORDAKLightUtil::CreateDAKStandardNormsNode(
    QORLightXmlElement setElement, QORUnicodeString& linearBuf, QORUnicodeString& linearAlternativeText,
    QORUnicodeString& angularBuf, QORUnicodeString& angularAlternativeText,
    const QORListValQORBaseUnknown_var& linearSymbols, const QORListValQORBaseUnknown_var& angularSymbols,
    QORUnicodeString& formAssociation, const unsigned char& allFeatures, QORUnicodeString& allFeaturesText,
    const unsigned char& form, QORUnicodeString& formText, const unsigned char& orientation,
    QORUnicodeString& orientationText, const unsigned char& location, QORUnicodeString& locationText) try {
  QORLightXmlElement norms;
  QOR_ENSURE_TRUE(SUCCEEDED(CreateXMLNode(setElement, u"StandardNorms", norms)), E_UNEXPECTED);
  // The helper returns S_OK when its DefaultSpec cannot be made, so what ends the call here is a
  // failed SubType or Type attribute. After a failed Linear node, Angular is not tried.
  if (FAILED(CreateSizeOperatorTypeNode(norms, u"Linear", linearBuf, linearAlternativeText, linearSymbols)) ||
      FAILED(CreateSizeOperatorTypeNode(norms, u"Angular", angularBuf, angularAlternativeText, angularSymbols))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }

  // The form association: a node that cannot be made is left out, the filterings still follow.
  if (QORLightXmlElement defaultSpec;
      SUCCEEDED(CreateXMLNodeWithAttribute(norms, u"DefaultSpec", u"Code", u"ISO 1101 FC", defaultSpec))) {
    // Once the DefaultSpec exists it must carry both SubType and Type, because these tell it apart
    // from its sibling DefaultSpec elements. A missing one is therefore an error, while a missing
    // Value below is not.
    if (FAILED(AddXmlNodeAttribute(defaultSpec, u"SubType", u"General")) ||
        FAILED(AddXmlNodeAttribute(defaultSpec, u"Type", u"FormAssociation"))) {
      QOR_REPORT_BOOL();
      return E_UNEXPECTED;
    }
    if (QORLightXmlElement value; SUCCEEDED(CreateXMLNode(defaultSpec, u"Value", value)))
      value.SetValue(formAssociation);
  }

  // All features stand for the three others.
  struct Filtering {
    // The flag and the text refer to the caller's arguments, so these entries hold only during
    // this call. Any flag value other than zero counts as set.
    const unsigned char& flag;
    const char16_t* code;
    const char16_t* subType;
    QORUnicodeString& text;
  };
  const Filtering all{allFeatures, u"ISO 1101 TF", u"All", allFeaturesText};
  const Filtering each[] = {{form, u"ISO 1101 TFF", u"Form", formText},
                            {orientation, u"ISO 1101 TFO", u"Orientation", orientationText},
                            {location, u"ISO 1101 TFL", u"Location", locationText}};
  auto write = [&](const Filtering& filtering) {
    return CreateTolFeatFilteringTypeNode(norms, filtering.code, filtering.subType, filtering.text);
  };
  // This flag wins over the other three: with allFeatures and form both 1, one filtering with code
  // ISO 1101 TF is written and none with TFF.
  if (allFeatures) {
    QOR_ENSURE_TRUE(SUCCEEDED(write(all)), E_UNEXPECTED);
    return S_OK;
  }
  // The table order is the output order: form 1, orientation 0, location 1 gives TFF and then TFL.
  // With no flag set nothing is added and the result is still S_OK.
  for (const Filtering& filtering : each) {
    if (!filtering.flag) continue;
    QOR_ENSURE_TRUE(SUCCEEDED(write(filtering)), E_UNEXPECTED);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}

// A DefaultSpec, Value or Spec that cannot be made ends the work with S_OK, while a missing
// SubType or Type gives E_UNEXPECTED. There is no handler here, so exceptions pass to the caller;
// CreateDAKStandardNormsNode turns them into E_UNEXPECTED.
HRESULT QORDAKLightUtil::CreateSizeOperatorTypeNode(QORLightXmlElement parent, QORUnicodeString subType,
                                                    QORUnicodeString buf, QORUnicodeString alternativeText,
                                                    const QORListValQORBaseUnknown_var& symbols) {
  QORLightXmlElement defaultSpec;
  if (FAILED(CreateXMLNodeWithAttribute(parent, u"DefaultSpec", u"Code", u"ISO 14405", defaultSpec))) return S_OK;
  if (FAILED(AddXmlNodeAttribute(defaultSpec, u"SubType", subType)) ||
      FAILED(AddXmlNodeAttribute(defaultSpec, u"Type", u"SizeOperator"))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  QORLightXmlElement value;
  if (FAILED(CreateXMLNode(defaultSpec, u"Value", value))) return S_OK;
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(value, u"Buf", node))) node.SetValue(buf);
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(value, u"AlternativeTextBuf", node)))
    node.SetValue(alternativeText);
  // Without symbols there is no Spec element at all, whereas Buf and AlternativeTextBuf are
  // written without a test for empty text.
  if (symbols.IsEmpty()) return S_OK;
  QORLightXmlElement symbolList;
  if (FAILED(CreateXMLNode(value, u"Spec", symbolList))) return S_OK;
  for (const QORBaseUnknown_var& symbol : symbols) {
    // One bad symbol does not cost the others: a null entry, or one whose names cannot be read, is
    // reported and skipped, and the rest keep their order.
    if (!symbol) {
      QOR_REPORT_NULL_HANDLER();
      continue;
    }
    QORUnicodeString font;
    QORUnicodeString name;
    if (FAILED(GetFontNameAndSymbolName(symbol, font, name))) {
      QOR_REPORT_BOOL();
      continue;
    }
    QORLightXmlElement node;
    if (FAILED(CreateXMLNodeWithAttribute(symbolList, u"Symbol", u"Name", name, node))) continue;
    // The Symbol already has its Name at this point, so it stays in the list even when the font
    // cannot be added.
    if (FAILED(AddXmlNodeAttribute(node, u"Font", font))) QOR_REPORT_BOOL();
  }
  return S_OK;
}

// Works like CreateSizeOperatorTypeNode, but with the code given by the caller and one plain text
// as Value. A DefaultSpec that cannot be made gives S_OK, so the loop over the filterings goes on
// to the next one.
HRESULT QORDAKLightUtil::CreateTolFeatFilteringTypeNode(QORLightXmlElement parent, QORUnicodeString code,
                                                        QORUnicodeString subType, QORUnicodeString value) {
  QORLightXmlElement defaultSpec;
  if (FAILED(CreateXMLNodeWithAttribute(parent, u"DefaultSpec", u"Code", code, defaultSpec))) return S_OK;
  if (FAILED(AddXmlNodeAttribute(defaultSpec, u"SubType", subType)) ||
      FAILED(AddXmlNodeAttribute(defaultSpec, u"Type", u"ToleranceFeatureFiltering"))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (QORLightXmlElement node; SUCCEEDED(CreateXMLNode(defaultSpec, u"Value", node))) node.SetValue(value);
  return S_OK;
}
