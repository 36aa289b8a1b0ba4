#pragma once
#include "QOREDAKLightModelItf.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"

// What the link readers reach from a light annotation: its data interfaces, its set's lookup and
// its attribute string as it is now. Shared by the units of QOREDAKLightModelItf that follow links.
struct QOREDAKLightModelItf::Links {
  QORIDAKLightModel_var model;
  QORIDAKLightObject_var object;
  QORIDAKLightSet_var set;
  QORIDAKLightSetLookup_var lookup;
  WideText attributes;

  explicit Links(const QOREDAKLightModelItf& itf) {
    model = itf.ExtendedAs<QORIDAKLightModel>();
    if (!model) return;
    object = QORQuery<QORIDAKLightObject>(model.get());
    if (!object || FAILED(object->GetLightSet(set.Out())) || !set) return;
    lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
    if (lookup) attributes = ReadAttributes(model);
  }
  bool Reached() const noexcept { return lookup && attributes; }
  QORUnicodeString Text() const { return QORUnicodeString(attributes.get()); }
  // The annotation at a 1-based index of the set, or null.
  QORBaseUnknown_var Annotation(int index) const {
    QORBaseUnknown_var found;
    if (FAILED(lookup->GetLightObject(index, QORIDAKLightSetLookup::KindAnnotation, found.Out()))) return nullptr;
    return found;
  }
};
