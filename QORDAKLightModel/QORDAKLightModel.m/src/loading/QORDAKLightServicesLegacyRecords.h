#pragma once
// The record layouts of the legacy light-model document and the typed reads of their values,
// shared by its reader and its record creators.
#include <array>
#include <string>
#include <string_view>

#include "QORAssert.h"
#include "QORCORBAAny.h"
#include "QORUnicodeString.h"

namespace QORLegacyRecords {

enum class Slot { Int, Double, Text };

// The values of one record, by position.
struct RecordLayout {
  int size;
  std::array<Slot, 9> slots;
};

inline constexpr RecordLayout kSetLayout{5, {Slot::Text, Slot::Text, Slot::Int, Slot::Int, Slot::Text}};
inline constexpr RecordLayout kAnnotationLayout{
    9, {Slot::Int, Slot::Double, Slot::Text, Slot::Int, Slot::Int, Slot::Int, Slot::Int, Slot::Text, Slot::Text}};
inline constexpr RecordLayout kViewLayout{4, {Slot::Int, Slot::Text, Slot::Int, Slot::Text}};
inline constexpr RecordLayout kTTRSLayout{2, {Slot::Text, Slot::Int}};
inline constexpr RecordLayout kRefFrameLayout{4, {Slot::Text, Slot::Int, Slot::Text, Slot::Text}};
inline constexpr RecordLayout kCaptureLayout{5, {Slot::Int, Slot::Int, Slot::Int, Slot::Text, Slot::Text}};

// A double may have been stored as an integer; nothing else stands in for another type.
inline bool Fits(const QORCORBAAny& value, Slot slot) {
  switch (value.GetKind()) {
    case QORCORBAAny::Kind::Integer:
      return slot == Slot::Int || slot == Slot::Double;
    case QORCORBAAny::Kind::Double:
      return slot == Slot::Double;
    case QORCORBAAny::Kind::WideText:
    case QORCORBAAny::Kind::NarrowText:
      return slot == Slot::Text;
    default:
      return false;
  }
}

// True when values first .. first + size - 1 exist and each is of its slot's type.
inline bool MatchesLayout(const _SEQUENCE_CORBAAny& values, int first, const RecordLayout& layout) {
  if (first < 1 || values.Size() - first + 1 < layout.size) return false;
  for (int i = 0; i < layout.size; ++i)
    if (!Fits(values[first + i], layout.slots[static_cast<std::size_t>(i)])) return false;
  return true;
}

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
// k * size + 1) until one is not held whole. A record of the wrong types is reported and skipped,
// so that no setter ever reads a value of another kind.
template <class Make>
void ForEachRecord(const _SEQUENCE_CORBAAny& values, int count, const RecordLayout& layout, Make make) {
  for (int k = 0; k < count; ++k) {
    const long long first = static_cast<long long>(k) * layout.size + 1;
    if (first + layout.size - 1 > values.Size()) return;
    if (!MatchesLayout(values, static_cast<int>(first), layout)) {
      QOR_REPORT(QOR_ASSERT_BOOL, "legacy record of other types");
      continue;
    }
    make(static_cast<int>(first));
  }
}

}  // namespace QORLegacyRecords
