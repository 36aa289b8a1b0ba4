#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "framework/QORUnicodeString.h"
#include "visualization/QORRep.h"

// Reads the value forms of the light-model documents, strictly: a number must fill its whole text
// (blanks around it allowed) and fit its type ("nan", "inf" and "-inf", as the writers write NaN and
// infinities, are numbers; "1e999" is not); "." and "," are both decimal points; the C locale is
// never consulted. Lists are numbers separated by blanks or ";", empty pieces skipped.
// Every reader answers false on anything else and then leaves its output in an unspecified state.
class QORLightValueText {
 public:
  // A text that holds only blanks (the writers' " " for a missing text) counts as empty.
  static bool IsBlank(std::u16string_view text) noexcept;
  // The text a missing value stands for: exactly " " becomes the empty text, anything else stays.
  static QORUnicodeString Text(const QORUnicodeString& text);

  static bool ReadInt(std::u16string_view text, int& value);
  static bool ReadInt(std::u16string_view text, int minimum, int maximum, int& value);
  static bool ReadUnsigned(std::u16string_view text, unsigned int& value);
  static bool ReadShort(std::u16string_view text, unsigned short& value);
  static bool ReadDouble(std::u16string_view text, double& value);
  static bool ReadFloat(std::u16string_view text, float& value);
  // "1" or "0".
  static bool ReadFlag(std::u16string_view text, int& value);

  static bool ReadIntList(std::u16string_view text, std::vector<int>& values);
  // The same for unsigned ids (the export's identifiers in assembly links are written "%u").
  static bool ReadUnsignedList(std::u16string_view text, std::vector<unsigned int>& values);
  static bool ReadDoubleList(std::u16string_view text, std::vector<double>& values);
  // Exactly three numbers.
  static bool ReadVector(std::u16string_view text, std::array<double, 3>& vector);

  // The 1-based indexes of the pointing part that the writers append to an annotation's attribute
  // string: the run of ":"-ended numbers at its very end, each behind a ":" (":4:9:" gives 4, 9).
  static std::vector<int> PointingPart(const std::u16string& attributes);

  // A Base64 text (the empty text gives no bytes).
  static bool ReadBase64(std::u16string_view text, std::vector<unsigned char>& bytes);
  // A representation serialised as Base64 scene-graph bytes; the empty text gives no representation.
  static bool ReadRep(std::u16string_view text, QORRep_ptr& rep);
};
