#include "QORDAKLightAttributeReader.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "QORDAKLightServices.h"
#include "framework/QORScanNum.h"

namespace {

constexpr std::u16string_view kURLSeparator = u"#x&";

// The text with the grammar's searches. Positions are 0-based; -1 means not found.
//
// Every search for a separator of the value part stays inside the value part, which ends at the
// first end mark "#x&$)" or, in a text written without one, where the URL part begins (the first
// "#x&"): the URLs behind are outside input and may hold any separator. A token that runs "to the
// end mark" runs to the end of the value part. A flag note or NOA holds its second text behind its
// first "#x&"; its readers do not use these searches.
class QORAttributeText {
 public:
  explicit QORAttributeText(const QORUnicodeString& text)
      : m_text(text.Native()), m_valueEnd(static_cast<int>(std::min(m_text.find(kURLSeparator), m_text.size()))) {}

  int Length() const noexcept { return static_cast<int>(m_text.size()); }
  // Where the value part ends.
  int ValueEnd() const noexcept { return m_valueEnd; }

  // The first occurrence inside the value part at or after `from`; one at position 0 counts as
  // absent.
  int Find(std::u16string_view separator, int from) const noexcept {
    const int at = FindAny(separator, from);
    return at > 0 && at + static_cast<int>(separator.size()) <= m_valueEnd ? at : -1;
  }
  // The first occurrence at or after `from`, wherever it is.
  int FindAny(std::u16string_view separator, int from) const noexcept {
    if (from < 0 || from > Length()) return -1;
    const auto at = m_text.find(separator, static_cast<std::size_t>(from));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
  }
  // The last occurrence of a character inside the value part (position 0 counts as absent).
  int FindLast(char16_t separator) const noexcept {
    if (m_valueEnd <= 0) return -1;
    const auto at = m_text.rfind(separator, static_cast<std::size_t>(m_valueEnd - 1));
    return at == std::u16string::npos || at == 0 ? -1 : static_cast<int>(at);
  }
  // The token [from, to), clamped to the text; empty when `to` is not behind `from`.
  QORUnicodeString Token(int from, int to) const {
    if (from < 0) from = 0;
    if (to > Length()) to = Length();
    if (to <= from) return {};
    return QORUnicodeString(m_text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  }
  // The token from `from` to the end of the value part.
  QORUnicodeString Rest(int from) const { return Token(from, m_valueEnd); }

  const std::u16string& Native() const noexcept { return m_text; }

 private:
  const std::u16string& m_text;
  int m_valueEnd;
};

// Where the pointing part at the very end of a text begins: the run of ":"-ended indexes (":4:9:"),
// each behind a ":" at a position greater than 0; the length of the text when there is none. With
// `unended`, a last index without its ":" may follow the run ("DefaultName:4:9"), and is not part
// of it: `runEnd` tells where the run ends.
int PointingRunStart(const std::u16string& text, bool unended, int* runEnd = nullptr) {
  const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  std::size_t end = text.size();
  if (unended)
    while (end > 0 && digit(text[end - 1])) --end;
  if (runEnd) *runEnd = static_cast<int>(end);
  if (end == 0 || text[end - 1] != u':') {
    if (runEnd) *runEnd = static_cast<int>(text.size());
    return static_cast<int>(text.size());
  }
  std::size_t start = end;  // the run so far is [start, end)
  std::size_t colon = end - 1;
  for (;;) {
    std::size_t first = colon;
    while (first > 0 && digit(text[first - 1])) --first;
    if (first == colon || first < 2 || text[first - 1] != u':') break;
    start = first - 1;
    colon = first - 1;
  }
  if (start == end) {
    if (runEnd) *runEnd = static_cast<int>(text.size());
    return static_cast<int>(text.size());
  }
  return static_cast<int>(start);
}

// Number conversions of the grammar: a token without a number leaves the field as it was; an
// unsigned byte field takes the low byte of the integer read. The (loc) tokens go through the
// localizer first, when there is one.
class QORAttributeNumbers {
 public:
  explicit QORAttributeNumbers(const QORDAKLightAttributeReader::Localizer* localizer) : m_localizer(localizer) {}

  void Int(QORUnicodeString token, int& field) const { QORScanNum(Localized(token).Native(), &field); }
  void Byte(QORUnicodeString token, unsigned char& field) const {
    int value = 0;
    if (QORScanNum(Localized(token).Native(), &value)) field = static_cast<unsigned char>(value & 0xFF);
  }
  void Double(QORUnicodeString token, double& field) const { QORScanNum(Localized(token).Native(), &field); }

 private:
  QORUnicodeString& Localized(QORUnicodeString& token) const {
    if (m_localizer && *m_localizer) (*m_localizer)(token);
    return token;
  }

  const QORDAKLightAttributeReader::Localizer* m_localizer;
};

using QORTokenSink = std::function<void(const QORUnicodeString&)>;

// The "^" tokens from position 0: the first up to the first "^", each next one up to the next
// "^" found; a token without its "^" is not read. Nothing is read when the text starts with "^" or
// holds none. Answers the position behind the last "^" read.
int ReadCaretTokens(const QORAttributeText& text, std::initializer_list<QORTokenSink> sinks) {
  auto sink = sinks.begin();
  if (sink == sinks.end()) return 0;
  const int first = text.Find(u"^", 0);
  if (first < 0) return 0;
  (*sink)(text.Token(0, first));
  int position = first + 1;
  for (++sink; sink != sinks.end(); ++sink) {
    const int next = text.Find(u"^", position);
    if (next < 0) break;
    (*sink)(text.Token(position, next));
    position = next + 1;
  }
  return position;
}

// The token from `position` up to the next `separator`, or to the end of the value part when there
// is none; the position moves behind the separator (or to the end of the value part).
QORUnicodeString NextToken(const QORAttributeText& text, int& position, std::u16string_view separator) {
  const int end = text.Find(separator, position);
  QORUnicodeString token = text.Token(position, end < 0 ? text.ValueEnd() : end);
  position = end < 0 ? std::max(position, text.ValueEnd()) : end + static_cast<int>(separator.size());
  return token;
}

// A whole token that is a number ("%le", or "%d" for an integer), blanks around it allowed.
bool IsNumber(const QORUnicodeString& token) {
  double value = 0.0;
  return token.ConvertToNum(&value) == 1;
}
bool IsInteger(const QORUnicodeString& token) {
  int value = 0;
  return token.ConvertToNum(&value) == 1;
}

// A pattern count behind the last "!" of a token, when what follows that "!" is an integer: the
// token is cut before it. Answers whether one was there.
bool SplitPatternCount(QORUnicodeString& token, QORUnicodeString& count) {
  const std::u16string& t = token.Native();
  const auto bang = t.rfind(u'!');
  if (bang == std::u16string::npos) return false;
  QORUnicodeString after(t.substr(bang + 1));
  if (!IsInteger(after)) return false;
  count = std::move(after);
  token = QORUnicodeString(t.substr(0, bang));
  return true;
}

// A standard "#name#value" at the end of a token, when its name is not empty and its value is a
// number: the token is cut before it and `standard` is "name#value". Answers whether one was there.
bool SplitStandard(QORUnicodeString& token, QORUnicodeString& standard) {
  const std::u16string& t = token.Native();
  const auto second = t.rfind(u'#');
  if (second == std::u16string::npos || second == 0) return false;
  const auto first = t.rfind(u'#', second - 1);
  if (first == std::u16string::npos || first + 1 == second) return false;
  if (!IsNumber(QORUnicodeString(t.substr(second + 1)))) return false;
  standard = QORUnicodeString(t.substr(first + 1));
  token = QORUnicodeString(t.substr(0, first));
  return true;
}

QORDAKLightBehaviorType DecodeTolerance(const QORAttributeText& text, const QORUnicodeString& source,
                                        QORDAKLightAttributeRecord& record, const QORAttributeNumbers& loc) {
  const QORAttributeNumbers plain(nullptr);
  int position =
      ReadCaretTokens(text, {[&](const QORUnicodeString& t) { plain.Int(t, record.ThreadGeometrySpecification); },
                             [&](const QORUnicodeString& t) { plain.Byte(t, record.Reciprocity); },
                             [&](const QORUnicodeString& t) { plain.Byte(t, record.StatisticalTolerancing); },
                             [&](const QORUnicodeString& t) { plain.Byte(t, record.AnyCrossSection); },
                             [&](const QORUnicodeString& t) { plain.Int(t, record.IndividualElementControl); }});
  QORDAKLightAttributeReader::DecodeToleranceZone(source, position, record);

  const int bang = text.Find(u"!", position);
  if (bang < 0) {
    const int colon = text.Find(u":", position);
    loc.Int(text.Token(position, colon < 0 ? text.ValueEnd() : colon), record.FreeState);
    return QORDAKLightBehaviorUnknown;
  }
  loc.Int(text.Token(position, bang), record.FreeState);
  const int semicolon = text.Find(u";", bang + 1);
  if (semicolon < 0) {
    loc.Double(text.Rest(bang + 1), record.UnitBasis1);
  } else {
    loc.Double(text.Token(bang + 1, semicolon), record.UnitBasis1);
    // A ":" that comes before this token cannot end it: look behind the ";".
    const int colon = text.Find(u":", semicolon + 1);
    loc.Double(text.Token(semicolon + 1, colon < 0 ? text.ValueEnd() : colon), record.UnitBasis2);
  }
  return QORDAKLightBehaviorTolerance;
}

QORDAKLightBehaviorType DecodeDimension(const QORAttributeText& text, QORDAKLightAttributeRecord& record,
                                        const QORAttributeNumbers& loc) {
  int position = ReadCaretTokens(text, {[&](const QORUnicodeString& t) { loc.Byte(t, record.Independency); },
                                        [&](const QORUnicodeString& t) { loc.Byte(t, record.StatisticalTolerancing); },
                                        [&](const QORUnicodeString& t) { loc.Int(t, record.ControledRadius); },
                                        [&](const QORUnicodeString& t) { loc.Int(t, record.EnvelopCondition); }});
  loc.Double(NextToken(text, position, u";"), record.Limit1);
  loc.Double(NextToken(text, position, u";"), record.Limit2);
  const int q = position;

  // Written as "V;text#standard#value!count", each piece behind the value only when it exists.
  if (const int i = text.Find(u";", q); i >= 0) {
    loc.Double(text.Token(q, i), record.DimensionValue);
    if (const int j = text.Find(u";", i + 1); j >= 0) {
      // A further ";" ends the text and is followed by the pattern count. Texts of earlier
      // versions of this module hold the standard behind the count ("V;text;count#standard").
      record.DimensionText = text.Token(i + 1, j);
      loc.Int(text.Rest(j + 1), record.PatternCount);
      if (const int h = text.Find(u"#", j + 1); h >= 0) record.DimensionStdText = text.Rest(h + 1);
    } else {
      // The text token holds what follows the text too: a standard and a pattern count are split
      // off when they read as such; a text that itself ends like them cannot be told apart.
      QORUnicodeString token = text.Rest(i + 1);
      QORUnicodeString count;
      if (SplitPatternCount(token, count)) loc.Int(count, record.PatternCount);
      SplitStandard(token, record.DimensionStdText);
      record.DimensionText = std::move(token);
    }
  } else if (const int h = text.Find(u"#", q); h >= 0) {
    loc.Double(text.Token(q, h), record.DimensionValue);
    // The standard token holds the pattern count behind it. Texts of earlier versions of this
    // module hold the count in front of the standard ("V!count#standard").
    QORUnicodeString standard = text.Rest(h + 1);
    QORUnicodeString count;
    if (const int b = text.Find(u"!", q); b >= 0 && b < h)
      loc.Int(text.Token(b + 1, h), record.PatternCount);
    else if (SplitPatternCount(standard, count))
      loc.Int(count, record.PatternCount);
    record.DimensionStdText = std::move(standard);
  } else if (const int b = text.Find(u"!", q); b >= 0) {
    loc.Double(text.Token(q, b), record.DimensionValue);
    loc.Int(text.Rest(b + 1), record.PatternCount);
  } else {
    loc.Double(text.Rest(q), record.DimensionValue);
  }
  return record.PatternCount != 0 ? QORDAKLightBehaviorPatternDimension : QORDAKLightBehaviorUnknown;
}

void DecodeDatum(unsigned short type, const QORAttributeText& text, QORDAKLightAttributeRecord& record) {
  const QORAttributeNumbers plain(nullptr);
  int position = 0;
  if (type == 5) {
    position =
        ReadCaretTokens(text, {[&](const QORUnicodeString& t) { plain.Int(t, record.ThreadGeometrySpecification); },
                               [&](const QORUnicodeString& t) { plain.Int(t, record.DatumType); }});
  } else if (type == 6) {
    position = ReadCaretTokens(text, {[&](const QORUnicodeString& t) { plain.Int(t, record.TargetInt); },
                                      [&](const QORUnicodeString& t) { plain.Double(t, record.TargetDouble1); },
                                      [&](const QORUnicodeString& t) { plain.Double(t, record.TargetDouble2); }});
  }
  // The label ends at the first ";" or where the value part ends.
  const int end = text.Find(u";", position);
  record.Label = text.Token(position, end < 0 ? text.ValueEnd() : end);
}

void DecodeNote(const QORAttributeText& text, QORDAKLightAttributeRecord& record) {
  const int url = text.FindAny(kURLSeparator, 0);
  record.NoteText = text.Token(0, url < 0 ? text.Length() : url);
}

// The tokens of a roughness text: the value part cut at every ";" except one at position 0, the
// last token running to the end of the value part.
std::vector<QORUnicodeString> RoughnessTokens(const QORAttributeText& text) {
  std::vector<QORUnicodeString> tokens;
  int start = 0;
  for (;;) {
    const int end = text.Find(u";", start == 0 ? 1 : start);
    if (end < 0) {
      tokens.push_back(text.Rest(start));
      return tokens;
    }
    tokens.push_back(text.Token(start, end));
    start = end + 1;
  }
}

}  // namespace

QORDAKLightAttributeReader::Group QORDAKLightAttributeReader::GroupOf(unsigned short type) noexcept {
  if ((type >= 7 && type <= 11) || (type >= 17 && type <= 28)) return Group::Tolerance;
  if ((type >= 12 && type <= 16) || type == 34) return Group::Dimension;
  if (type == 5 || type == 6 || type == 33) return Group::Datum;
  if (type == 1 || type == 2 || type == 30) return Group::Note;
  return Group::None;
}

QORDAKLightBehaviorType QORDAKLightAttributeReader::Decode(unsigned short type, const QORUnicodeString& source,
                                                           QORDAKLightAttributeRecord& record,
                                                           QORDAKLightServices* localizer) {
  Localizer local;
  if (localizer) local = [localizer](QORUnicodeString& token) { localizer->ConvertFloatRepFromLocal(&token); };
  return Decode(type, source, record, local);
}

QORDAKLightBehaviorType QORDAKLightAttributeReader::Decode(unsigned short type, const QORUnicodeString& source,
                                                           QORDAKLightAttributeRecord& record,
                                                           const Localizer& localizer) {
  const QORAttributeText text(source);
  const QORAttributeNumbers loc(&localizer);
  switch (GroupOf(type)) {
    case Group::Tolerance:
      return DecodeTolerance(text, source, record, loc);
    case Group::Dimension:
      return DecodeDimension(text, record, loc);
    case Group::Datum:
      DecodeDatum(type, text, record);
      break;
    case Group::Note:
      DecodeNote(text, record);
      break;
    case Group::None:
      break;
  }
  return QORDAKLightBehaviorUnknown;
}

void QORDAKLightAttributeReader::DecodeToleranceZone(const QORUnicodeString& source, int& position,
                                                     QORDAKLightAttributeRecord& record) {
  const QORAttributeText text(source);
  const QORAttributeNumbers plain(nullptr);
  if (position < 0) position = 0;
  if (position > text.Length()) position = text.Length();
  if (text.Find(u"@#", position) < 0) {
    plain.Int(NextToken(text, position, u";"), record.ZoneType);
    return;
  }
  // Twenty tokens ended by "@#", the twenty-first by ";". Reading stops at the first token whose
  // separator is missing.
  std::vector<QORUnicodeString> tokens;
  while (tokens.size() < 21) {
    const std::u16string_view separator = tokens.size() < 20 ? std::u16string_view(u"@#") : std::u16string_view(u";");
    const int end = text.Find(separator, position);
    if (end < 0) break;
    tokens.push_back(text.Token(position, end));
    position = end + static_cast<int>(separator.size());
  }
  const auto read = [&](std::size_t at) { return at < tokens.size(); };
  if (read(0)) plain.Int(tokens[0], record.ZoneType);
  if (read(1)) plain.Int(tokens[1], record.MaterialCondition);
  if (read(2)) plain.Double(tokens[2], record.CompositeValue);
  if (read(3)) plain.Int(tokens[3], record.CompositeInt);
  // A 3-vector is stored only when its three components were all read.
  const auto vector = [&](std::size_t first, double(&field)[3]) {
    if (!read(first + 2)) return;
    for (std::size_t k = 0; k < 3; ++k) plain.Double(tokens[first + k], field[k]);
  };
  vector(4, record.ProjectedPointA);
  vector(7, record.ProjectedPointB);
  if (read(10)) plain.Double(tokens[10], record.ProjectedLength);
  if (read(11)) plain.Double(tokens[11], record.ShiftValue);
  vector(12, record.ShiftVectorA);
  vector(15, record.ShiftVectorB);
  vector(18, record.ShiftVectorC);
}

bool QORDAKLightAttributeReader::ReadRoughnessFirstValue(const QORUnicodeString& source, int* value) {
  const std::vector<QORUnicodeString> tokens = RoughnessTokens(QORAttributeText(source));
  if (tokens.empty() || tokens.front().IsEmpty()) return false;
  if (value) QORScanNum(tokens.front().Native(), value);
  return true;
}

void QORDAKLightAttributeReader::ReadRoughnessSecondValue(const QORUnicodeString& source, int* value) {
  const QORAttributeText text(source);
  // The first ";" that cuts the value part (one at position 0 does not).
  const int first = text.Find(u";", 1);
  if (first < 0 || !value) return;
  QORScanNum(text.Rest(first + 1).Native(), value);
}

bool QORDAKLightAttributeReader::ReadRoughnessText(const QORUnicodeString& source, int index, QORUnicodeString* piece) {
  if (index < 1) return false;
  const std::vector<QORUnicodeString> tokens = RoughnessTokens(QORAttributeText(source));
  const std::size_t at = static_cast<std::size_t>(index) + 1;
  if (at >= tokens.size()) return false;
  if (piece) *piece = tokens[at];
  return true;
}

bool QORDAKLightAttributeReader::ReadSecondText(const QORUnicodeString& source, QORUnicodeString* piece) {
  const QORAttributeText text(source);
  const int first = text.FindAny(kURLSeparator, 0);
  if (first < 0) return false;
  const int start = first + static_cast<int>(kURLSeparator.size());
  // Without a URL part behind it, the text ends where the pointing part at the very end begins.
  const int second = text.FindAny(kURLSeparator, start);
  QORUnicodeString found =
      text.Token(start, second < 0 ? std::max(start, PointingRunStart(source.Native(), false)) : second);
  if (found.IsEmpty()) return false;
  if (piece) *piece = std::move(found);
  return true;
}

int QORDAKLightAttributeReader::ReadTargetDatumIndex(const QORUnicodeString& source) {
  const QORAttributeText text(source);
  // Behind the last ";" of the value part.
  const int last = text.FindLast(u';');
  int index = 0;
  QORScanNum(text.Rest(last < 0 ? 0 : last + 1).Native(), &index);
  return index;
}

std::vector<int> QORDAKLightAttributeReader::ReadDatumTargetIndexes(const QORUnicodeString& source) {
  const QORAttributeText text(source);
  std::vector<int> indexes;
  const int first = text.Find(u";", 0);
  if (first < 0) return indexes;
  for (int position = first + 1;;) {
    const int end = text.Find(u";", position);
    int index = 0;
    QORScanNum(text.Token(position, end < 0 ? text.ValueEnd() : end).Native(), &index);
    if (index != 0) indexes.push_back(index);
    if (end < 0) return indexes;
    position = end + 1;
  }
}

std::vector<int> QORDAKLightAttributeReader::ReadBasicDimLinks(const QORUnicodeString& source) {
  // The pointing part at the very end only: a ":" of the value part or of a URL ("http://h:8080/")
  // is no link.
  const std::u16string& text = source.Native();
  int runEnd = 0;
  const int runStart = PointingRunStart(text, true, &runEnd);
  std::vector<int> indexes;
  for (int position = runStart + 1; position < runEnd;) {
    const auto end = static_cast<int>(text.find(u':', static_cast<std::size_t>(position)));
    int index = 0;
    QORScanNum(
        std::u16string_view(text).substr(static_cast<std::size_t>(position), static_cast<std::size_t>(end - position)),
        &index);
    if (index != 0) indexes.push_back(index);
    position = end + 1;
  }
  return indexes;
}

QORListValQORUnicodeString QORDAKLightAttributeReader::ReadURLs(const QORUnicodeString& source) {
  // The pointing part that follows the URL part is no part of the last URL.
  const QORUnicodeString head(
      source.Native().substr(0, static_cast<std::size_t>(PointingRunStart(source.Native(), false))));
  const QORAttributeText text(head);
  QORListValQORUnicodeString urls;
  std::vector<QORUnicodeString> pieces;
  int start = 0;
  for (;;) {
    const int at = text.FindAny(kURLSeparator, start);
    if (at < 0) {
      pieces.push_back(text.Token(start, text.Length()));
      break;
    }
    pieces.push_back(text.Token(start, at));
    start = at + static_cast<int>(kURLSeparator.size());
  }
  for (std::size_t i = 2; i < pieces.size(); ++i) urls.Append(pieces[i]);
  return urls;
}
