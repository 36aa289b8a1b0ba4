#pragma once
#include <functional>
#include <vector>

#include "QORDAKLightAttributeRecord.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "lightkernel/QORDAKLightBehaviorType.h"

class QORDAKLightServices;

// The reading side of the attribute string of a light annotation: the value part decoded into a
// record by type-code group, and the pieces that operations read afresh at each call.
//
// The text is value part, then URL part ("#x&" and a URL, per URL), then pointing part (":" and an
// index and ":" per pointing annotation). The writer puts the end mark "#x&$)" behind the value part
// whenever a URL part or a pointing part follows (but for a flag note or NOA, whose second text
// takes the place the end mark would). A separator counts as found only at a position greater than
// 0, and only inside the value part, which ends at the first "#x&" (the end mark, or the URL part of
// a text written without it): URLs may hold any separator. Numbers are read as the framework reads
// "%d" / "%le" (a leading number; a token without one leaves its field as it was); nothing here
// depends on the C locale but the (loc) tokens' conversion.
class QORDAKLightAttributeReader {
 public:
  enum class Group { None, Tolerance, Dimension, Datum, Note };
  // Tolerance 7-11 and 17-28, dimension 12-16 and 34, datum 5, 6 and 33, note 1, 2 and 30.
  static Group GroupOf(unsigned short type) noexcept;

  // Puts the local decimal character into a (loc) token before it is read.
  using Localizer = std::function<void(QORUnicodeString&)>;

  // Decodes the value part of an annotation of type code `type` into `record`. The (loc) tokens
  // (every number of a dimension, the free state and the unit basis of a tolerance) go through
  // `localizer`'s ConvertFloatRepFromLocal first when it is given. Answers the behaviour type the
  // text tells: tolerance for a tolerance whose value part holds "!", pattern dimension for a
  // dimension with a pattern count other than 0, unknown otherwise.
  //
  // A dimension is written "L1;L2;V;text#standard#value!count", the text, the standard and the
  // count each only when there is one. The text token runs to the end of the value part: a trailing
  // "!count" whose count is an integer and a trailing "#standard#value" whose value is a number are
  // split off it (a text that itself ends like that cannot be told from them). Without a text, a
  // trailing "!count" is split off the standard likewise.
  static QORDAKLightBehaviorType Decode(unsigned short type, const QORUnicodeString& text,
                                        QORDAKLightAttributeRecord& record, QORDAKLightServices* localizer);
  // The same with any localizer (none when empty).
  static QORDAKLightBehaviorType Decode(unsigned short type, const QORUnicodeString& text,
                                        QORDAKLightAttributeRecord& record, const Localizer& localizer);
  // The tolerance zone section, read from `position`, which moves behind what was read.
  static void DecodeToleranceZone(const QORUnicodeString& text, int& position, QORDAKLightAttributeRecord& record);

  // Readers of the text afresh (no local decimal character), their searches inside the value part.
  // Roughness: the first value ("%d" of the token before the first ";"). False for an empty token;
  // true otherwise, with *value left as it was when the token holds no number.
  static bool ReadRoughnessFirstValue(const QORUnicodeString& text, int* value);
  // Roughness: the second value (from behind the first ";"); *value is left as it was when there
  // is no such token or it holds no number.
  static void ReadRoughnessSecondValue(const QORUnicodeString& text, int* value);
  // Roughness: text `index` (1 to 9), the (index + 2)-th ";"-separated token. False when the text
  // has no such token.
  static bool ReadRoughnessText(const QORUnicodeString& text, int index, QORUnicodeString* piece);
  // Flag note or NOA: the piece between the first and the second "#x&" (without a second one, up to
  // the pointing part at the very end). False when there is none or it is empty.
  static bool ReadSecondText(const QORUnicodeString& text, QORUnicodeString* piece);
  // Datum target: the 1-based index of its datum in the light set (behind the last ";"); 0 for none.
  static int ReadTargetDatumIndex(const QORUnicodeString& text);
  // Simple datum: the 1-based indexes of its targets (behind the first ";"), zeros left out.
  static std::vector<int> ReadDatumTargetIndexes(const QORUnicodeString& text);
  // Basic dimension: the 1-based indexes of its linked annotations, the ":"-ended indexes of the
  // pointing part at the very end of the text (a last index without its ":" is not read), zeros
  // left out. A ":" elsewhere (a URL's port) makes no link.
  static std::vector<int> ReadBasicDimLinks(const QORUnicodeString& text);
  // The URLs: every piece behind the second "#x&" when the text is cut at each "#x&", the pointing
  // part at the very end left out.
  static QORListValQORUnicodeString ReadURLs(const QORUnicodeString& text);
};
