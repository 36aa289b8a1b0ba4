/*
 * Gives the geometry list its own IID over the common typed list. Items are typed
 * QORIDAKComponent, which annotations and reference frames share with geometries.
 */
#pragma once
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORITypedList.h"

inline constexpr IID IID_QORIDAKGeometryList = QORNamedIID("QORIDAKGeometryList");

// A list of constructed geometries.
class QOR_PLATFORM_API QORIDAKGeometryList : public QORITypedList<QORIDAKComponent> {
  QOR_INTERFACE(QORIDAKGeometryList)
};
using QORIDAKGeometryList_var = QORVar<QORIDAKGeometryList>;

QOR_PLATFORM_API HRESULT QORCreateQORIDAKGeometryList(QORIDAKGeometryList** list);
