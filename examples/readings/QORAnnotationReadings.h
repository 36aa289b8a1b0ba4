#pragma once
// What an annotation answers through its interfaces, as text: one reading per value, the same
// reading made on a full annotation and on the light annotation loaded from it, so the two can be
// compared value by value. A reading applies to an annotation when the full annotation answers its
// interface (a light annotation answers every type interface whatever its kind).
#include <functional>
#include <string>
#include <vector>

#include "framework/QORBaseUnknown.h"

struct QORAnnotationReading {
  const char* name;
  // Whether an object answers the reading's interface.
  std::function<bool(QORBaseUnknown*)> answers;
  std::function<std::string(QORBaseUnknown*)> read;
};

// Every reading, in a fixed order.
const std::vector<QORAnnotationReading>& QORAnnotationReadings();

// The readings that apply to `full` (those whose interface it answers), each made on `object`:
// pairs of (reading name, value).
std::vector<std::pair<std::string, std::string>> QORReadAnnotation(QORBaseUnknown* full, QORBaseUnknown* object);
