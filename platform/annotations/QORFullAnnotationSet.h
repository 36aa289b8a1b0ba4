#pragma once
#include <initializer_list>
#include <vector>

#include "QORBaseUnknown.h"
#include "QORFullAnnotation.h"
#include "QORVar.h"

// A set of full annotations, in memory: it holds its annotations and, when it goes, drops the links
// between them so that annotations linked both ways are freed.
class QOR_PLATFORM_API QORFullAnnotationSet : public QORBaseUnknown {
 public:
  QORFullAnnotationSet() = default;
  QORFullAnnotationSet(const QORFullAnnotationSet&) = delete;
  QORFullAnnotationSet& operator=(const QORFullAnnotationSet&) = delete;
  ~QORFullAnnotationSet() override;

  // A new annotation of the set answering the interfaces given (no new reference: the set holds it).
  QORFullAnnotation* CreateAnnotation(std::initializer_list<IID> answered = {});
  int Count() const noexcept { return static_cast<int>(m_annotations.size()); }
  // The annotation at a 0-based position (no new reference), or null.
  QORFullAnnotation* Item(int index) const noexcept;

 private:
  std::vector<QORFullAnnotation_var> m_annotations;
};
using QORFullAnnotationSet_var = QORVar<QORFullAnnotationSet>;
