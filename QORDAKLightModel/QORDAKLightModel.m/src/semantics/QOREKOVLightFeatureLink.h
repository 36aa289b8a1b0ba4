#pragma once
#include "framework/QORAssert.h"
#include "framework/QORExtension.h"
#include "framework/QORLists.h"
#include "framework/QORMemoryFailure.h"
#include "lightkernel/QORIDAKLightModel.h"

// What the principal and complementary feature extensions share: each answers one link between
// light annotations (the complementary features that refer to one, or the principal feature one
// complements) by asking the kernel through `Read`, and keeps nothing. The registered classes only
// name their interface's operations.
template <class Link, HRESULT (QORIDAKLightModel::*Read)(Link&)>
class QOREKOVLightFeatureLink : public QORExtension {
 public:
  explicit QOREKOVLightFeatureLink(QORBaseUnknown* object) : QORExtension(object) {}

 protected:
  // The kernel's link read into `link` (appended to a list, assigned to a handle), and S_OK. S_OK
  // with `link` untouched for an object that is no light annotation; E_UNEXPECTED, reported, when
  // the annotation is missing or the kernel cannot read the link.
  HRESULT ReadLink(Link& link) try {
    // Kept although a registered extension always has its object: one made by hand may have none.
    QOR_ENSURE_POINTER(GetExtendedObject(), E_UNEXPECTED);
    const auto model = ExtendedAs<QORIDAKLightModel>();
    if (!model) return S_OK;
    QOR_ENSURE_TRUE(SUCCEEDED(((*model).*Read)(link)), E_UNEXPECTED);
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }

  // True when the kernel links at least one annotation; false on any failure.
  CATBoolean HasLink() try {
    Link link;
    return SUCCEEDED(ReadLink(link)) && Holds(link) ? 1 : 0;
  } catch (...) {
    QORNoteMemoryFailure();
    return 0;
  }

 private:
  static bool Holds(const QORBaseUnknown_var& feature) noexcept { return static_cast<bool>(feature); }
  static bool Holds(const QORListValQORBaseUnknown_var& features) noexcept { return !features.IsEmpty(); }
};
