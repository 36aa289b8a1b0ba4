#pragma once
#include <memory>
#include <vector>

#include "annotations/HyperlinkCompExtLinks.h"
#include "annotations/QORIKOVHyperlinksCompExtLinks.h"
#include "annotations/QORIKOVHyperlinksSetCompExtLinks.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// The hyperlinks of a light object (annotation, view, capture, constructed geometry, light set or
// result set): filled from the stored "Hyperlinks" element while a light model is loaded, handed
// out with the types that clients of full objects use.
//
// Types: the stored form (the XML and the records kept here) uses 0 (plain address), 2 (address by
// relation id) and 4 (address by XML id) as bits; clients see 0, 8 and 16.
class QOREKOVLightHyperlinksCompExtLinks : public QORExtension,
                                           public QORIKOVHyperlinksCompExtLinks,
                                           public QORIKOVHyperlinksSetCompExtLinks {
  QOR_DECLARE_EXTENSION(QOREKOVLightHyperlinksCompExtLinks)
 public:
  using QORExtension::QORExtension;

  // Appends a new record per stored hyperlink to the caller's list (which owns them), in order,
  // with the client type: stored 0 gives 0, a stored type with bit 4 gives 16, else one with bit 2
  // gives 8; any other type is reported ("Unknown hyperlink type") and given as 0. S_FALSE when
  // there is none (nothing appended), else S_OK.
  HRESULT GetHyperlinks(QOROmxList<HyperlinkCompExtLinks>& hyperlinks) override;
  // Appends one record per "Hyperlink" child of the element (other children are skipped; records
  // stored before stay): anchor text "AnchorText"; address "Address", else "AddressRelId", else
  // "AddressXmlId"; type "Type" read as an integer, 0 when missing or not a number. S_OK; an
  // element not named "Hyperlinks", or none, is reported and answers E_UNEXPECTED with nothing
  // stored.
  HRESULT SetHyperlinksFromXml(const QORLightXmlParserElement* hyperlinks) override;

 private:
  std::vector<std::unique_ptr<HyperlinkCompExtLinks>> m_hyperlinks;
};
