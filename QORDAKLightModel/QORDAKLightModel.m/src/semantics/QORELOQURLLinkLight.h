#pragma once
#include "annotations/QORILOQURLLink.h"
#include "framework/QORExtension.h"
#include "framework/QORLists.h"
#include "framework/QORTie.h"

// The URLs of a light annotation (late type QORDAKLightDAK): the URL part of its attribute string,
// read once when the extension is made. A light annotation is a stored result, so its URLs are
// fixed: adding and removing leave them as they are.
class QORELOQURLLinkLight : public QORExtension, public QORILOQURLLink {
  QOR_DECLARE_EXTENSION(QORELOQURLLinkLight)
 public:
  // Reads the URL list; an object without attribute string holds none.
  explicit QORELOQURLLinkLight(QORBaseUnknown* object);

  // Both leave the list unchanged and answer S_OK.
  HRESULT AddURL(const QORUnicodeString& url) override;
  HRESULT RemoveURL(const QORUnicodeString& url) override;
  // A new copy of the list for the caller; S_OK, or E_FAIL (and a null list) when it cannot be made.
  HRESULT GetURLList(std::unique_ptr<QORListValQORUnicodeString>& list) override;
  // E_FAIL for a null output.
  HRESULT GetURLCount(int* count) override;
  HRESULT Operation6() override;
  // The alias of the light annotation, empty when it has none.
  QORUnicodeString GetLinkName() override;
  // The annotation's QORILinkableObject with a reference for the caller; E_FAIL (and a null
  // output) when it answers none or the output is null.
  HRESULT GetLinkableObject(QORILinkableObject** object) override;

 private:
  int m_count = 0;
  QORListValQORUnicodeString m_urls;
};
