// QORDAKLightServices, generation half: what the Hyperlinks node of an object needs.
#include "QORDAKLightServices.h"
#include "annotations/QORIKOVHyperlinksCompExtLinks.h"
#include "annotations/QORIKOVHyperlinksManager.h"

// Fills the link list and the hidden text through two separate interface casts on the object, so
// either output can be filled without the other.
HRESULT QORDAKLightServices::ExtractHyperlinks(QORBaseUnknown* object, QOROmxList<HyperlinkCompExtLinks>& hyperlinks,
                                               QORUnicodeString& hiddenText) {
  if (const auto links = QORIKOVHyperlinksCompExtLinks_var::CastTo(object)) links->GetHyperlinks(hyperlinks);
  if (const auto manager = QORIKOVHyperlinksManager_var::CastTo(object)) manager->GetHiddenText(hiddenText);
  // An object with neither interface also ends here, both outputs left as passed in.
  return S_OK;
}
