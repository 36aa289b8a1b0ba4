#include "QORDAKLightAttributeReader.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "QORDAKLightServices.h"
#include "QORScanNum.h"

namespace {

constexpr std::u16string_view kURLSeparator = u"#x&";
constexpr std::u16string_view kEndMark = u"#x&$)";

// The text with the grammar's searches. Positions are 0-based; -1 means not found.
class QORAttributeText {
 public:
  explicit QORAttributeText(const QORUnicodeString& text) : m_text(text.Native()) {}

  int Length() const noexcept { return static_cast<int>(m_text.size()); }

  // The first occurrence at or after `from`; one at position 0 counts as absent.
  int Find(std::u16string_view separator, int from) const noexcept {
    const int at = FindAny(separator, from);
    return at > 0 ? at : -1;
  }
  // The first occurrence at or after `from`, wherever it is.
  int FindAny(std::u16string_view separator, int from) const noexcept {
    if (from < 0 || from > Length()) return -1;
    const auto at = m_text.find(separator, static_cast<std::size_t>(from));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
  }
  // Where a token that runs to the end mark stops: the first "#x&$)" at or after `from`, or the end.
  int EndMark(int from) const noexcept {
    const int at = FindAny(kEndMark, from);
    return at < 0 ? Length() : at;
  }
  // Where the value part ends: at the first end mark, or the end. The URLs behind an end mark are
  // outside input and may hold any separator, so the searches of the readers afresh stop here.
  int ValueEnd() const noexcept { return EndMark(0); }
  // As Find, for an occurrence that starts before `limit` only.
  int FindBefore(std::u16string_view separator, int from, int limit) const noexcept {
    const int at = Find(separator, from);
    return at >= 0 && at < limit ? at : -1;
  }
  // The token [from, to), clamped to the text; empty when `to` is not behind `from`.
  QORUnicodeString Token(int from, int to) const {
    if (from < 0) from = 0;
    if (to > Length()) to = Length();
    if (to <= from) return {};
    return QORUnicodeString(m_text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
  }

 private:
  const std::u16string& m_text;
};

// Number conversions of the grammar: a token without a number leaves the field as it was; an
// unsigned byte field takes the low byte of the integer read.
class QORAttributeNumbers {
 public:
  explicit QORAttributeNumbers(QORDAKLightServices* localizer) : m_localizer(localizer) {}

  void Int(QORUnicodeString token, int& field) const { QORScanNum(Localized(token).Native(), &field); }
  void Byte(QORUnicodeString token, unsigned char& field) const {
    int value = 0;
    if (QORScanNum(Localized(token).Native(), &value)) field = static_cast<unsigned char>(value & 0xFF);
  }
  void Double(QORUnicodeString token, double& field) const { QORScanNum(Localized(token).Native(), &field); }

 private:
  QORUnicodeString& Localized(QORUnicodeString& token) const {
    if (m_localizer) m_localizer->ConvertFloatRepFromLocal(&token);
    return token;
  }

  QORDAKLightServices* m_localizer;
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

// The token from `position` up to the next `separator`, or to the end of the text when there is
// none; the position moves behind the separator (or to the end).
QORUnicodeString NextToken(const QORAttributeText& text, int& position, std::u16string_view separator) {
  const int end = text.Find(separator, position);
  QORUnicodeString token = text.Token(position, end < 0 ? text.Length() : end);
  position = end < 0 ? text.Length() : end + static_cast<int>(separator.size());
  return token;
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
    loc.Int(text.Token(position, colon < 0 ? text.EndMark(position) : colon), record.FreeState);
    return QORDAKLightBehaviorUnknown;
  }
  loc.Int(text.Token(position, bang), record.FreeState);
  const int semicolon = text.Find(u";", bang + 1);
  if (semicolon < 0) {
    loc.Double(text.Token(bang + 1, text.Length()), record.UnitBasis1);
  } else {
    loc.Double(text.Token(bang + 1, semicolon), record.UnitBasis1);
    // A ":" that comes before this token cannot end it: look behind the ";".
    const int colon = text.Find(u":", semicolon + 1);
    loc.Double(text.Token(semicolon + 1, colon < 0 ? text.EndMark(semicolon + 1) : colon), record.UnitBasis2);
  }
  return QORDAKLightBehaviorTolerance;
}

// A "#" from `from` that opens a standard: found, and not the start of the first "#x&" (the URL part).
int FindStandard(const QORAttributeText& text, int from) {
  const int hash = text.Find(u"#", from);
  if (hash < 0 || hash == text.Find(kURLSeparator, from)) return -1;
  return hash;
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

  if (const int i = text.Find(u";", q); i >= 0) {
    // Value, then text; a further ";" ends the text and is followed by the pattern count, and a
    // standard may follow the count ("V;text;count#standard").
    loc.Double(text.Token(q, i), record.DimensionValue);
    if (const int j = text.Find(u";", i + 1); j >= 0) {
      record.DimensionText = text.Token(i + 1, j);
      loc.Int(text.Token(j + 1, text.EndMark(j + 1)), record.PatternCount);
      if (const int h = FindStandard(text, j + 1); h >= 0)
        record.DimensionStdText = text.Token(h + 1, text.EndMark(h + 1));
    } else {
      record.DimensionText = text.Token(i + 1, text.EndMark(i + 1));
    }
  } else if (const int h = FindStandard(text, q); h >= 0) {
    // Value, then standard; a pattern count may stand between them ("V!count#standard").
    loc.Double(text.Token(q, h), record.DimensionValue);
    if (const int b = text.Find(u"!", q); b >= 0 && b < h) loc.Int(text.Token(b + 1, h), record.PatternCount);
    record.DimensionStdText = text.Token(h + 1, text.EndMark(h + 1));
  } else if (const int b = text.Find(u"!", q); b >= 0) {
    loc.Double(text.Token(q, b), record.DimensionValue);
    loc.Int(text.Token(b + 1, text.EndMark(b + 1)), record.PatternCount);
  } else {
    loc.Double(text.Token(q, text.EndMark(q)), record.DimensionValue);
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
  // The label ends at the first ";" or at the URL part, whichever comes first: a ";" inside a URL
  // behind a label without targets must not pull the URL part into the label.
  int end = text.Find(u";", position);
  const int url = text.Find(kURLSeparator, position);
  if (end < 0 || (url >= 0 && url < end)) end = url;
  record.Label = text.Token(position, end < 0 ? text.Length() : end);
}

void DecodeNote(const QORAttributeText& text, QORDAKLightAttributeRecord& record) {
  const int url = text.FindAny(kURLSeparator, 0);
  record.NoteText = text.Token(0, url < 0 ? text.Length() : url);
}

// The tokens of a roughness text: cut at every ";" except one at position 0, the last token
// running to the end mark.
std::vector<QORUnicodeString> RoughnessTokens(const QORAttributeText& text) {
  std::vector<QORUnicodeString> tokens;
  const int valueEnd = text.ValueEnd();
  int start = 0;
  for (;;) {
    int end = text.FindAny(u";", start == 0 ? 1 : start);
    if (end >= valueEnd) end = -1;
    if (end < 0) {
      tokens.push_back(text.Token(start, text.EndMark(start)));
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
  const QORAttributeText text(source);
  const QORAttributeNumbers loc(localizer);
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
  const int first = text.FindBefore(u";", 1, text.ValueEnd());
  if (first < 0 || !value) return;
  QORScanNum(text.Token(first + 1, text.EndMark(first + 1)).Native(), value);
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
  const int second = text.FindAny(kURLSeparator, start);
  QORUnicodeString found = text.Token(start, second < 0 ? text.Length() : second);
  if (found.IsEmpty()) return false;
  if (piece) *piece = std::move(found);
  return true;
}

int QORDAKLightAttributeReader::ReadTargetDatumIndex(const QORUnicodeString& source) {
  const QORAttributeText text(source);
  // The last ";" of the value part.
  const int valueEnd = text.ValueEnd();
  const auto last =
      valueEnd > 0 ? source.Native().rfind(u';', static_cast<std::size_t>(valueEnd - 1)) : std::u16string::npos;
  const int start = last == std::u16string::npos || last == 0 ? 0 : static_cast<int>(last) + 1;
  int index = 0;
  QORScanNum(text.Token(start, text.EndMark(start)).Native(), &index);
  return index;
}

std::vector<int> QORDAKLightAttributeReader::ReadDatumTargetIndexes(const QORUnicodeString& source) {
  const QORAttributeText text(source);
  std::vector<int> indexes;
  const int valueEnd = text.ValueEnd();
  const int first = text.FindBefore(u";", 0, valueEnd);
  if (first < 0) return indexes;
  for (int position = first + 1;;) {
    const int end = text.FindBefore(u";", position, valueEnd);
    int index = 0;
    QORScanNum(text.Token(position, end < 0 ? text.EndMark(position) : end).Native(), &index);
    if (index != 0) indexes.push_back(index);
    if (end < 0) return indexes;
    position = end + 1;
  }
}

std::vector<int> QORDAKLightAttributeReader::ReadBasicDimLinks(const QORUnicodeString& source) {
  const QORAttributeText text(source);
  std::vector<int> indexes;
  const int first = text.Find(u":", 0);
  if (first < 0) return indexes;
  for (int position = first + 1;;) {
    const int end = text.Find(u":", position);
    if (end < 0) return indexes;
    int index = 0;
    QORScanNum(text.Token(position, end).Native(), &index);
    if (index != 0) indexes.push_back(index);
    position = end + 1;
  }
}

QORListValQORUnicodeString QORDAKLightAttributeReader::ReadURLs(const QORUnicodeString& source) {
  const QORAttributeText text(source);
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
