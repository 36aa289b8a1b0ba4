#pragma once
// Full models in memory for the demonstration and the benchmarks: annotation sets built through the
// in-memory full model of the platform, ready for a generation.
#include <memory>
#include <string>
#include <vector>

#include "annotations/QORIDAKList.h"
#include "fullmodel/QORFullAnnotationSet.h"

class QORSampleModel {
 public:
  // A part's annotations in two sets: datums A, B and C, a flatness, a position tolerance with the
  // datum reference frame A|B|C and a linear dimension with limits in the first set; a note and a
  // roughness symbol in the second.
  static std::unique_ptr<QORSampleModel> MakeDemonstration();
  // `count` annotations of mixed families (tolerances of every group, dimensions, datums, notes,
  // texts, roughness), each with a small representation, spread over two sets.
  static std::unique_ptr<QORSampleModel> MakeMixed(int count);

  QORSampleModel();
  ~QORSampleModel();
  QORSampleModel(const QORSampleModel&) = delete;
  QORSampleModel& operator=(const QORSampleModel&) = delete;

  // The sets, in order, as the generation takes them.
  QORIDAKList_var Sets() const;
  // Every annotation, set by set in creation order: the order of the loaded light annotations.
  const std::vector<QORFullAnnotation*>& Annotations() const noexcept { return m_annotations; }
  // The reference frames, which load as light reference frames.
  const std::vector<QORFullAnnotation*>& Frames() const noexcept { return m_frames; }
  // The name given to an annotation.
  const std::string& NameOf(std::size_t index) const { return m_names[index]; }

 private:
  QORFullAnnotation* Add(QORFullAnnotationSet& set, const std::string& name, unsigned short type,
                         std::initializer_list<IID> answered);

  QORFullAnnotationSet_var m_first;
  QORFullAnnotationSet_var m_second;
  std::vector<QORFullAnnotation*> m_annotations;
  std::vector<QORFullAnnotation*> m_frames;
  std::vector<std::string> m_names;
};
