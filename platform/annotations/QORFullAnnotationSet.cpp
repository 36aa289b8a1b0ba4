/*
 * Holds its annotations through counted handles and lends out plain pointers to them.
 */
#include "QORFullAnnotationSet.h"

QORFullAnnotationSet::~QORFullAnnotationSet() {
  // Has to come before the vector releases its handles: two annotations linked to each other would
  // keep each other alive.
  for (const QORFullAnnotation_var& annotation : m_annotations) annotation->DropLinks();
}

QORFullAnnotation* QORFullAnnotationSet::CreateAnnotation(std::initializer_list<IID> answered) {
  m_annotations.push_back(QORVar<QORFullAnnotation>::Adopt(new QORFullAnnotation(answered)));
  return m_annotations.back().get();
}

QORFullAnnotation* QORFullAnnotationSet::Item(int index) const noexcept {
  if (index < 0 || index >= Count()) return nullptr;
  return m_annotations[static_cast<std::size_t>(index)].get();
}
