#pragma once
// The record layouts of the legacy light-model document and the typed reads of their values,
// shared by its reader and its record creators.
#include <string>
#include <string_view>

#include "framework/QORCORBAAny.h"
#include "framework/QORUnicodeString.h"

namespace QORLegacyRecords {

// The number of values of one record of each kind. What each position holds is read by the
// record's creator: a value of another type than its position's reads as 0 or the empty text.
struct RecordLayout {
  int size;
};

inline constexpr RecordLayout kSetLayout{5};
inline constexpr RecordLayout kAnnotationLayout{9};
inline constexpr RecordLayout kViewLayout{4};
inline constexpr RecordLayout kTTRSLayout{2};
inline constexpr RecordLayout kRefFrameLayout{4};
inline constexpr RecordLayout kCaptureLayout{5};

inline int IntAt(const _SEQUENCE_CORBAAny& values, int position) {
  long value = 0;
  values[position].Get(value);
  return static_cast<int>(value);
}
// Type codes and status keep the low 16 bits of the stored integer.
inline unsigned short ShortAt(const _SEQUENCE_CORBAAny& values, int position) {
  return static_cast<unsigned short>(static_cast<unsigned int>(IntAt(values, position)) & 0xFFFFu);
}
inline double DoubleAt(const _SEQUENCE_CORBAAny& values, int position) {
  double value = 0.0;
  if (values[position].Get(value)) return value;
  return static_cast<double>(IntAt(values, position));
}
inline QORUnicodeString TextAt(const _SEQUENCE_CORBAAny& values, int position) {
  QORUnicodeString text;
  if (values[position].Get(text)) return text;
  std::string narrow;
  if (values[position].Get(narrow)) return QORUnicodeString(std::string_view(narrow));
  return text;
}

// Calls make(first) for each of the `count` records of `values` (record k starting at value
// k * size + 1) until one is not held whole: a count may name more records than the values hold.
template <class Make>
void ForEachRecord(const _SEQUENCE_CORBAAny& values, int count, const RecordLayout& layout, Make make) {
  for (int k = 0; k < count; ++k) {
    const long long first = static_cast<long long>(k) * layout.size + 1;
    if (first + layout.size - 1 > values.Size()) return;
    make(static_cast<int>(first));
  }
}

}  // namespace QORLegacyRecords
