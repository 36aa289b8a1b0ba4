#pragma once
// A seeded generator of random full models, for the round trip that writes them in every form and
// compares what loads back with what the full model holds. One seed is one model, the same on every
// machine: the generator draws only raw 64-bit outputs of std::mt19937_64 (whose sequence the
// standard fixes) and turns them into choices itself.
//
// A model holds one to three sets, each with its own product. Annotations of every family carry
// random values (tiny, huge, negative, 1e-5 and around it, denormals, negative zero), texts with
// markup characters, non-ASCII, surrogate pairs, tabs and line ends and the separators of the
// attribute string that their place can hold, URLs holding those separators, links to the other
// kinds, hyperlinks; datums and their targets, reference
// frames over datums and basic dimensions, views with and without plane, captures with and without
// camera and clipping, TTRS on faces and on constructed geometry, constructed geometries on TTRS.
// Random objects have no alias, lie on the filtered layer (QORTestRandomModel::kFilteredLayer, which
// the caller makes the process's filtered layer), fail a read the full model lets fail, or are not
// gathered at all; every list kind is empty in some models.
//
// Beside the objects the model keeps what the comparison needs: each gathered object in the order
// the gathering collects it, by kind, with the name and identifier it must load with and whether a
// form of the document leaves it out.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "QORDAKTypeMapping.h"
#include "QORTestGenerationModel.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKConsumable.h"
#include "annotations/QORIDAKList.h"
#include "appframe/QORFrm3DCamera.h"
#include "framework/QORUuid.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullGeometry.h"
#include "fullmodel/QORFullProduct.h"
#include "fullmodel/QORFullRGE.h"
#include "fullmodel/QORFullTTRS.h"
#include "fullmodel/QORFullView.h"
#include "math/QORMathPlane.h"

// Choices drawn from one seed.
class QORTestRandom {
 public:
  explicit QORTestRandom(std::uint64_t seed) : m_engine(seed) {}

  std::uint64_t Next() { return m_engine(); }
  // An integer of [low, high].
  int Int(int low, int high) {
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1));
  }
  bool Chance(int percent) { return Int(0, 99) < percent; }
  template <class T>
  T* Pick(const std::vector<T*>& items) {
    return items.empty() ? nullptr : items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
  }
  // Up to `most` distinct items of a list, in a random order.
  template <class T>
  std::vector<T*> Some(const std::vector<T*>& items, int most) {
    std::vector<T*> pool = items;
    std::vector<T*> chosen;
    const int count = pool.empty() ? 0 : Int(0, std::min(most, static_cast<int>(pool.size())));
    for (int i = 0; i < count; ++i) {
      const auto at = static_cast<std::size_t>(Int(0, static_cast<int>(pool.size()) - 1));
      chosen.push_back(pool[at]);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return chosen;
  }

  // A double of one of the kinds that stress the number texts.
  double Number() {
    switch (Int(0, 15)) {
      case 0:
        return 0.0;
      case 1:
        return -0.0;
      case 2:
        return 1e-5;
      case 3:
        return -1e-5;
      case 4:
        return std::nextafter(1e-5, 1.0);
      case 5:
        return std::nextafter(-1e-5, -1.0);
      case 6:
        return std::nextafter(1e-5, 0.0);
      case 7:
        return 1.0e-300 * Int(1, 9);
      case 8:
        return (Chance(50) ? 1.0 : -1.0) * 1.0e300 * Int(1, 9);
      case 9:
        return std::numeric_limits<double>::denorm_min() * Int(1, 1000);
      case 10:
        // The largest doubles: values read from two of them (a dimension's value is the distance
        // of its limits) overflow to infinity.
        return std::numeric_limits<double>::max() * (Chance(50) ? 1 : -1);
      case 11: {
        // Any finite bit pattern.
        for (;;) {
          const double value = std::bit_cast<double>(Next());
          if (std::isfinite(value)) return value;
        }
      }
      case 12: {
        const int which = Int(0, 2);
        return which == 0 ? std::numeric_limits<double>::quiet_NaN()
                          : (which == 1 ? 1.0 : -1.0) * std::numeric_limits<double>::infinity();
      }
      case 13:
        return Int(-1000000, 1000000) / 1000.0;
      case 14:
        return static_cast<double>(Int(-100, 100));
      default:
        return (static_cast<double>(Next() >> 11) / 9007199254740992.0 - 0.5) * 200.0;
    }
  }
  std::array<double, 3> Vector() { return {Number(), Number(), Number()}; }

  // Where a text goes, and so which separators of the attribute string it can hold and still come
  // back whole.
  enum class TextUse {
    Name,        // names, standards, camera names, hyperlinks: not inside an attribute string
    Note,        // a text's or a flag note's texts: ";", "^", "#", "!" (a "#x&" would end it)
    Roughness,   // a roughness text: "^", "#", "!" (a ";" cuts the texts apart)
    Label,       // a datum or target label: "#", "!" (a ";" ends it, a "^" is read as a value)
    FrameLabel,  // a reference-frame label: "^", "#", "!" (a ";" joins the labels)
  };

  // A text of one to five pieces: letters and digits, markup characters, non-ASCII, a surrogate
  // pair, tabs and line ends, and the separators of the attribute string that its use can hold.
  // Never exactly " " (the writers' form of a missing text).
  QORUnicodeString Text(TextUse use = TextUse::Name) {
    static const char16_t* const kPieces[] = {u"A",          u"bc", u"Datum", u"7",    u".",      u"-", u" ",
                                              u"<",          u">",  u"&",     u"\"",   u"'",      u"é", u"\u20AC",
                                              u"\U0001F600", u"\t", u"\n",    u"\r\n", u"\u00DF", u"Ω"};
    // Separators, and runs of them that look like the values behind them.
    static const char16_t* const kName[] = {u";", u"^", u"#", u"!", u":", u"#x&", u";4", u":4:", u"!3", u"#ISO#2"};
    static const char16_t* const kNote[] = {u";", u"^", u"#", u"!", u";4", u"^1^", u"!3", u"#ISO#2"};
    static const char16_t* const kRoughness[] = {u"^", u"#", u"!", u"^1^", u"!3", u"#ISO#2"};
    static const char16_t* const kLabel[] = {u"#", u"!", u"!3", u"#ISO#2"};
    static const char16_t* const kFrameLabel[] = {u"^", u"#", u"!", u"^1^", u"!3", u"#ISO#2"};
    const auto pick = [this](const auto& pieces) { return pieces[Int(0, static_cast<int>(std::size(pieces)) - 1)]; };
    std::u16string text;
    const int pieces = Int(1, 5);
    for (int i = 0; i < pieces; ++i) {
      if (!Chance(25)) {
        text += pick(kPieces);
        continue;
      }
      switch (use) {
        case TextUse::Name:
          text += pick(kName);
          break;
        case TextUse::Note:
          text += pick(kNote);
          break;
        case TextUse::Roughness:
          text += pick(kRoughness);
          break;
        case TextUse::Label:
          text += pick(kLabel);
          break;
        case TextUse::FrameLabel:
          text += pick(kFrameLabel);
          break;
      }
    }
    if (text == u" ") text = u"x";
    return QORUnicodeString(text);
  }
  // A URL holding the separators of the attribute string.
  QORUnicodeString Url() {
    static const char16_t* const kPieces[] = {
        u"http://a.example", u"/p",     u";", u";3;4", u":", u"#q", u"?x=1", u"&y",
        u"file:///c:/d",     u"\u00E9", u" ", u"!",    u"!2"};
    static const char16_t* const kCarets[] = {u"^", u"^3^"};
    std::u16string url;
    const int pieces = Int(1, 4);
    for (int i = 0; i < pieces; ++i)
      url += Chance(20) ? kCarets[Int(0, 1)] : kPieces[Int(0, static_cast<int>(std::size(kPieces)) - 1)];
    if (url == u" ") url = u"u";
    return QORUnicodeString(url);
  }
  QORUuid Uuid() {
    std::uint8_t bytes[16];
    const std::uint64_t a = Next(), b = Next();
    for (int i = 0; i < 8; ++i) {
      bytes[i] = static_cast<std::uint8_t>(a >> (8 * i));
      bytes[8 + i] = static_cast<std::uint8_t>(b >> (8 * i));
    }
    return QORUuid(bytes);
  }

 private:
  std::mt19937_64 m_engine;
};

// The kinds of gathered objects, in the order of the loaded set's lists that the comparison reads.
enum QORTestModelKind {
  QORTestAnnotationKind,
  QORTestFrameKind,
  QORTestViewKind,
  QORTestTTRSKind,
  QORTestGeometryKind,
  QORTestCaptureKind,
  QORTestKindCount
};

inline const char* QORTestKindName(int kind) {
  static const char* const kNames[] = {"annotation", "frame", "view", "ttrs", "geometry", "capture"};
  return kNames[kind];
}

// The two stored forms: the light-model XML (all three output modes) and the old light-model XML.
enum class QORTestModelForm { Current, Old };

// One gathered object and what it must load as.
struct QORTestModelEntry {
  QORTestModelKind kind = QORTestAnnotationKind;
  QORBaseUnknown* object = nullptr;  // held by the model
  std::string name;                  // the name it loads with
  std::string uuid;                  // the identifier it loads with
  int status = 0;                    // the status it loads with (kinds that carry one)
  unsigned short type = 0;           // the type code it loads with (annotations, geometries)
  // Left out of the current form: on the filtered layer, or a read whose failure skips it.
  bool filtered = false;
  bool unreadable = false;
  // Left out of both forms: a TTRS without alias.
  bool noAlias = false;

  bool WrittenIn(QORTestModelForm form) const {
    if (noAlias) return false;
    return form == QORTestModelForm::Current ? !filtered && !unreadable : true;
  }
};

class QORTestRandomModel {
 public:
  static constexpr unsigned int kFilteredLayer = 9u;

  explicit QORTestRandomModel(std::uint64_t seed) : m_random(seed) {
    const int setCount = m_random.Int(1, 3);
    for (int s = 0; s < setCount; ++s) BuildSet();
  }
  // A TTRS holds its elements, an element its geometry and the geometry its TTRS: a ring that no
  // full set owns, so it is cut here (the leak gate fails without).
  ~QORTestRandomModel() {
    for (auto& item : m_ttrs) item->DropComponents();
  }
  QORTestRandomModel(const QORTestRandomModel&) = delete;
  QORTestRandomModel& operator=(const QORTestRandomModel&) = delete;

  QORIDAKList_var Sets() const {
    QORIDAKList_var list;
    QORCreateQORIDAKList(list.Out());
    for (const QORFullAnnotationSet_var& set : m_sets)
      list->Add(static_cast<QORIDAKComponent*>(set.get()), list->Count());
    return list;
  }
  const std::vector<QORFullAnnotationSet_var>& SetObjects() const { return m_sets; }
  // The gathered objects of a kind, in gathering order.
  const std::vector<QORTestModelEntry>& Gathered(int kind) const { return m_gathered[static_cast<std::size_t>(kind)]; }
  // The entry of a full object, or null for one that is not gathered.
  const QORTestModelEntry* EntryOf(QORBaseUnknown* object) const {
    if (!object) return nullptr;
    for (const auto& entries : m_gathered)
      for (const QORTestModelEntry& entry : entries)
        if (object->IsEqual(entry.object)) return &entry;
    return nullptr;
  }
  // The set whose values the loaded set takes: the first one written.
  QORFullAnnotationSet* FirstSet() const { return m_sets.front().get(); }
  // What the first set must load with.
  const std::string& FirstSetUuid() const { return m_firstSetUuid; }

 private:
  using Annotation = QORFullAnnotation;
  static QORBaseUnknown* Base(Annotation* a) { return static_cast<QORIDAKComponent*>(a); }
  static std::string Utf8(const QORUnicodeString& text) { return text.ConvertToUTF8(); }

  QORTestModelEntry& Gather(QORTestModelKind kind, QORBaseUnknown* object, const QORUnicodeString& name,
                            const QORUuid& uuid) {
    QORTestModelEntry entry;
    entry.kind = kind;
    entry.object = object;
    entry.name = Utf8(name);
    entry.uuid = QORUuid::UUID_to_chaine(uuid);
    m_gathered[static_cast<std::size_t>(kind)].push_back(entry);
    return m_gathered[static_cast<std::size_t>(kind)].back();
  }

  // Names the object both ways (alias and node name), or leaves some without any name, and gives it
  // an identifier. Answers the name (empty for none).
  template <class Facts>
  QORUnicodeString Name(Facts* facts, QORUuid& uuid) {
    uuid = m_random.Uuid();
    facts->SetUuid(uuid);
    if (m_random.Chance(8)) return {};
    const QORUnicodeString name = m_random.Text();
    facts->SetAlias(name);
    facts->SetNodeNames(QORListValQORUnicodeString{name});
    return name;
  }

  void Hyperlinks(QORFullObjectFacts* facts) {
    const int count = m_random.Int(0, 2);
    static const int kTypes[] = {0, 8, 16};
    for (int i = 0; i < count; ++i)
      facts->AddHyperlink(
          {m_random.Chance(70) ? m_random.Text() : QORUnicodeString(), m_random.Url(), kTypes[m_random.Int(0, 2)]});
    if (m_random.Chance(20)) facts->SetHiddenText(m_random.Text());
  }

  struct Family {
    IID type;
    IID family;
    enum Shape { Tolerance, Dimension, Datum, Target, Text, Note, Roughness } shape;
  };

  static const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {IID_QORIDAKTruePosition, IID_QORIDAKPosition, Family::Tolerance},
        {IID_QORIDAKConcentricity, IID_QORIDAKPosition, Family::Tolerance},
        {IID_QORIDAKSymmetry, IID_QORIDAKPosition, Family::Tolerance},
        {IID_QORIDAKParallelism, IID_QORIDAKOrientation, Family::Tolerance},
        {IID_QORIDAKPerpendicularity, IID_QORIDAKOrientation, Family::Tolerance},
        {IID_QORIDAKAngularity, IID_QORIDAKOrientation, Family::Tolerance},
        {IID_QORIDAKFlatness, IID_QORIDAKForm, Family::Tolerance},
        {IID_QORIDAKStraightness, IID_QORIDAKForm, Family::Tolerance},
        {IID_QORIDAKCircularity, IID_QORIDAKForm, Family::Tolerance},
        {IID_QORIDAKCylindricity, IID_QORIDAKForm, Family::Tolerance},
        {IID_QORIDAKProfileOfASurface, IID_QORIDAKForm, Family::Tolerance},
        {IID_QORIDAKTotalRunOut, IID_QORIDAKRunOut, Family::Tolerance},
        {IID_QORIDAKCircularRunOut, IID_QORIDAKRunOut, Family::Tolerance},
        {IID_QORIDAKLinearDimension, IID_QORIDAKDimension, Family::Dimension},
        {IID_QORIDAKAngularDimension, IID_QORIDAKDimension, Family::Dimension},
        {IID_QORIDAKSecondLinearDim, IID_QORIDAKDimension, Family::Dimension},
        {IID_QORIDAKDatumSimple, IID_QORIDAKDatum, Family::Datum},
        {IID_QORIDAKDatumTarget, IID_QORIDAKDatum, Family::Target},
        {IID_QORIDAKText, IID_QORIDAKNonSemantic, Family::Text},
        {IID_QORIDAKFlagNote, IID_QORIDAKNonSemantic, Family::Note},
        {IID_QORIDAKRoughness, IID_QORIDAKNonSemantic, Family::Roughness},
    };
    return families;
  }

  // The annotation of a family, with its own values; links come later.
  Annotation* MakeAnnotation(QORFullAnnotationSet* set, const Family& family, std::vector<Annotation*>& datums) {
    Annotation* a = nullptr;
    switch (family.shape) {
      case Family::Tolerance: {
        a = set->CreateAnnotation({IID_QORIDAKToleranceZone, IID_QORIDAKMaterialCondition});
        a->SetToleranceValue(m_random.Number());
        a->SetZoneType(m_random.Int(0, 4));
        a->SetAnyCrossSection(static_cast<unsigned char>(m_random.Int(0, 1)));
        a->SetMaterialCondition(m_random.Int(0, 3));
        if (m_random.Chance(30)) {
          a->Answer(IID_QORIDAKProjectedToleranceZone);
          const auto p = m_random.Vector(), q = m_random.Vector();
          a->SetProjectedZone(p, q, m_random.Number());
        }
        break;
      }
      case Family::Dimension:
        a = set->CreateAnnotation({IID_QORIDAKDimensionLimits});
        a->SetLimits(m_random.Number(), m_random.Number());
        a->SetDimensionValue(m_random.Number());
        if (m_random.Chance(50)) {
          a->Answer(IID_QORIDAKFreeState);
          a->SetFreeState(m_random.Int(-1, 1));
        }
        break;
      case Family::Datum:
        a = set->CreateAnnotation({IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple});
        a->SetLabel(m_random.Text(QORTestRandom::TextUse::Label));
        datums.push_back(a);
        break;
      case Family::Target:
        a = set->CreateAnnotation({IID_QORIDAKDatumTarget});
        a->SetLabel(m_random.Text(QORTestRandom::TextUse::Label));
        break;
      case Family::Text:
        a = set->CreateAnnotation({IID_QORIDAKText});
        a->SetText(m_random.Text(QORTestRandom::TextUse::Note));
        break;
      case Family::Note:
        a = set->CreateAnnotation({IID_QORIDAKFlagNote});
        a->SetText(m_random.Text(QORTestRandom::TextUse::Note));
        a->SetSecondText(m_random.Text(QORTestRandom::TextUse::Note));
        break;
      case Family::Roughness:
        a = set->CreateAnnotation({IID_QORIDAKRoughness});
        a->SetRoughnessValues(m_random.Int(0, 9), m_random.Int(0, 9));
        for (int k = 1; k <= 9; ++k)
          if (m_random.Chance(30)) a->SetRoughnessText(k, m_random.Text(QORTestRandom::TextUse::Roughness));
        break;
    }
    a->Answer(family.type);
    a->Answer(family.family);
    a->SetSemanticType(family.type, family.family);
    if (m_random.Chance(40)) {
      a->Answer(IID_QORILOQURLLink);
      QORListValQORUnicodeString urls;
      const int count = m_random.Int(0, 3);
      for (int i = 0; i < count; ++i) urls.Append(m_random.Url());
      a->SetURLs(urls);
    }
    return a;
  }

  void BuildSet() {
    QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
    m_sets.push_back(set);
    // Saved with the lightweight document, so that the old form writes it too.
    set->SetLightweightSaveFlag(1);
    QORFullProduct_var product = QORMake<QORFullProduct>();
    m_products.push_back(product);
    set->SetProduct(product);
    QORUuid setUuid;
    Name(set.get(), setUuid);
    if (m_sets.size() == 1) m_firstSetUuid = QORUuid::UUID_to_chaine(setUuid);
    set->SetStandardNames(m_random.Chance(80) ? std::optional<QORUnicodeString>(m_random.Text()) : std::nullopt,
                          m_random.Chance(50) ? std::optional<QORUnicodeString>(m_random.Text()) : std::nullopt);
    {
      // Reference standards: code, year, title each.
      QORListValQORUnicodeString standards;
      const int count = m_random.Int(0, 2);
      for (int i = 0; i < count; ++i) {
        standards.Append(m_random.Text());
        standards.Append(QORUnicodeString(std::to_string(m_random.Int(1950, 2030)).c_str()));
        standards.Append(m_random.Text());
      }
      set->SetReferenceStandardTexts(standards);
    }
    Hyperlinks(set.get());
    set->SetContextType(static_cast<unsigned int>(m_random.Int(0, 3)));
    set->SetSpecificationType(m_random.Int(0, 2));
    if (m_random.Chance(50)) set->AddKindName("QORDAKSet");

    // TTRS of the set, each on faces or on a constructed geometry of the set (below).
    std::vector<QORFullTTRS*> setTTRS;
    const int ttrsCount = m_random.Int(0, 4);
    for (int i = 0; i < ttrsCount; ++i) {
      setTTRS.push_back(MakeTTRS());
      set->AddTTRS(static_cast<QORITTRS*>(setTTRS.back()));
    }
    // TTRS that only constructed geometries stand on: gathered after the set's own.
    std::vector<QORFullTTRS*> geometryTTRS;
    const int geometryTTRSCount = m_random.Int(0, 1);
    for (int i = 0; i < geometryTTRSCount; ++i) geometryTTRS.push_back(MakeTTRS());
    std::vector<QORFullTTRS*> allTTRS = setTTRS;
    allTTRS.insert(allTTRS.end(), geometryTTRS.begin(), geometryTTRS.end());

    // Annotations and reference frames, in the set's order.
    std::vector<Annotation*> annotations, datums, dimensions, frames, targets;
    std::vector<std::uint16_t> codes;
    const int annotationCount = m_random.Int(0, 8);
    for (int i = 0; i < annotationCount; ++i) {
      if (m_random.Chance(12)) {
        Annotation* frame = set->CreateAnnotation({IID_QORIDAKReferenceFrame});
        frame->SetSemanticType(IID_QORIDAKReferenceFrame, IID_QORIDAKDatum);
        using Use = QORTestRandom::TextUse;
        frame->SetDatumLabels(m_random.Text(Use::FrameLabel), m_random.Text(Use::FrameLabel),
                              m_random.Chance(50) ? m_random.Text(Use::FrameLabel) : QORUnicodeString());
        frames.push_back(frame);
        annotations.push_back(nullptr);  // keeps the set's order; filled below
        codes.push_back(32);
        continue;
      }
      const Family& family =
          Families()[static_cast<std::size_t>(m_random.Int(0, static_cast<int>(Families().size()) - 1))];
      Annotation* a = MakeAnnotation(set, family, datums);
      if (family.shape == Family::Dimension) dimensions.push_back(a);
      if (family.shape == Family::Target) targets.push_back(a);
      annotations.push_back(a);
      std::uint16_t code = 0;
      QORDAKTypeMapping::GetTypeMapping(&family.type, &family.family, code);
      codes.push_back(code);
    }
    // Each in its collection, in the set's order: the walk takes the set's list once.
    int frameAt = 0;
    std::vector<Annotation*> gatheredAnnotations;
    for (std::size_t at = 0; at < annotations.size(); ++at) {
      Annotation* slot = annotations[at];
      if (!slot) {
        Annotation* frame = frames[static_cast<std::size_t>(frameAt++)];
        QORUuid uuid;
        const QORUnicodeString name = Name(frame, uuid);
        QORTestModelEntry& entry = Gather(QORTestFrameKind, Base(frame), name, uuid);
        entry.status = m_random.Int(0, 3);
        frame->SetStatus(entry.status);
        entry.type = 32;
        continue;
      }
      Annotation* a = slot;
      QORUuid uuid;
      const QORUnicodeString name = Name(a, uuid);
      a->SetRepresentation(QORTestBagRep(u"A", 0x100u + static_cast<std::uint32_t>(m_random.Int(0, 255))));
      QORTestModelEntry& entry = Gather(QORTestAnnotationKind, Base(a), name, uuid);
      entry.status = m_random.Int(0, 3);
      a->SetStatus(entry.status);
      entry.type = codes[at];
      Hyperlinks(a);
      if (m_random.Chance(30)) a->SetDefaultAnnotation(1, m_random.Int(0, 9));
      if (m_random.Chance(40)) {
        a->Answer(IID_QORIDAKConsumable);
        a->SetConsumable(static_cast<unsigned char>(m_random.Int(0, 1)));
        if (m_random.Chance(15)) {
          a->FailOperation("GetConsumable");
          entry.unreadable = true;
        }
      }
      // Reads whose failure only leaves their value out.
      if (m_random.Chance(5)) a->FailOperation("GetRep");
      if (m_random.Chance(5)) a->FailOperation("GetTTRS");
      if (m_random.Chance(15)) {
        a->Answer(IID_QORIVisProperties);
        a->SetLayer(kFilteredLayer);
        entry.filtered = true;
      } else if (m_random.Chance(20)) {
        a->Answer(IID_QORIVisProperties);
        a->SetLayer(static_cast<unsigned int>(m_random.Int(0, 8)));
      }
      gatheredAnnotations.push_back(a);
    }

    // Links between annotations and to the set's TTRS.
    for (Annotation* a : gatheredAnnotations) {
      for (QORFullTTRS* t : m_random.Some(allTTRS, 3)) a->AddTTRS(static_cast<QORITTRS*>(t));
      if (a->Answers(IID_QORIDAKToleranceZone) && !frames.empty() && m_random.Chance(60)) {
        a->Answer(IID_QORIDAKAssociatedRefFrame);
        a->SetAssociatedRefFrame(Base(m_random.Pick(frames)));
      }
      if (m_random.Chance(20)) {
        std::vector<QORBaseUnknown*> members;
        for (Annotation* member : m_random.Some(gatheredAnnotations, 3)) members.push_back(Base(member));
        a->SetOrderGroup(members);
      }
      if (a->Answers(IID_QORIDAKText) && m_random.Chance(60)) {
        std::vector<QORBaseUnknown*> associated;
        for (Annotation* other : m_random.Some(gatheredAnnotations, 3)) associated.push_back(Base(other));
        a->SetSpecialText(associated);
      }
      if (m_random.Chance(15))
        for (Annotation* other : m_random.Some(gatheredAnnotations, 2)) a->AddComplementaryFeature(Base(other));
    }
    for (Annotation* target : targets) {
      if (!datums.empty() && m_random.Chance(70)) {
        Annotation* datum = m_random.Pick(datums);
        target->SetDatum(datum);
        datum->AddTarget(target);
      }
      target->SetMovable(static_cast<unsigned char>(m_random.Int(0, 1)));
    }
    for (Annotation* frame : frames) {
      for (Annotation* datum : m_random.Some(datums, 3)) frame->AddDatum(Base(datum));
      for (QORFullTTRS* t : m_random.Some(allTTRS, 2)) frame->AddTTRS(static_cast<QORITTRS*>(t));
      if (!allTTRS.empty() && m_random.Chance(50))
        frame->SetAxisSystemTTRS(static_cast<QORITTRS*>(m_random.Pick(allTTRS)));
      for (Annotation* dimension : m_random.Some(dimensions, 2)) frame->AddAssociatedBasicDim(Base(dimension));
    }

    // Views: some with a plane, some with no representation, some not gathered at all.
    std::vector<QORFullView*> views;
    const int viewCount = m_random.Int(0, 3);
    for (int i = 0; i < viewCount; ++i) {
      QORFullView_var view = QORMake<QORFullView>();
      m_views.push_back(view);
      QORUuid uuid;
      if (m_random.Chance(92)) view->SetAlias(m_random.Text());
      uuid = m_random.Uuid();
      view->SetUuid(uuid);
      // The three view types the document knows.
      view->SetViewTypeValue(m_random.Int(0, 2));
      if (m_random.Chance(60)) {
        const auto o = m_random.Vector();
        view->SetPlane(QORMathPlane({o[0], o[1], o[2]}, {1, 0, 0}, {0, m_random.Chance(50) ? 1.0 : 0.5, 0}));
      }
      if (m_random.Chance(70)) view->SetRepresentation(QORTestBagRep(u"V", 0x500u));
      for (Annotation* a : m_random.Some(gatheredAnnotations, 4)) view->AddDAK(Base(a));
      if (m_random.Chance(5)) view->FailOperation("GetDAKs");
      set->AddView(static_cast<QORIDAKView*>(view.get()));
      if (m_random.Chance(10)) {
        view->SetAnswers3DGeoVisu(false);
        continue;
      }
      QORUnicodeString alias = view->GetAlias();
      Gather(QORTestViewKind, static_cast<QORIDAKView*>(view.get()), alias, uuid);
      views.push_back(view.get());
    }

    // The set's TTRS are gathered after its views.
    for (QORFullTTRS* t : setTTRS) GatherTTRS(t);

    // Constructed geometries of the product, on the set's TTRS; some TTRS stand on them.
    std::vector<QORFullGeometry*> geometries;
    const int geometryCount = m_random.Int(0, 3);
    static const IID* const kGeometryTypes[] = {&IID_QORIDAKGeometryType40, &IID_QORIDAKGeometryType41,
                                                &IID_QORIDAKGeometryType43, &IID_QORIDAKGeometryType45,
                                                &IID_QORIDAKGeometryType46};
    for (int i = 0; i < geometryCount; ++i) {
      QORFullGeometry_var geometry = QORMake<QORFullGeometry>();
      m_geometries.push_back(geometry);
      QORUuid uuid;
      const QORUnicodeString name = Name(geometry.get(), uuid);
      const int typeIndex = m_random.Int(0, 4);
      geometry->SetSemanticType(*kGeometryTypes[typeIndex], IID_QORIDAKGeometry);
      const int status = m_random.Int(0, 3);
      geometry->SetStatus(status);
      if (m_random.Chance(60)) geometry->SetRepresentation(QORTestBagRep(u"G", 0x800u));
      std::vector<QORFullTTRS*> stands = m_random.Some(allTTRS, 2);
      for (QORFullTTRS* t : stands) geometry->AddTTRS(static_cast<QORITTRS*>(t));
      const std::vector<QORFullTTRS*> reps = m_random.Some(allTTRS, 2);
      for (QORFullTTRS* t : reps) geometry->AddTRep(static_cast<QORITTRS*>(t));
      stands.insert(stands.end(), reps.begin(), reps.end());
      product->AddConstructedGeometry(static_cast<QORIKOVGeometry*>(geometry.get()));
      geometries.push_back(geometry.get());
      m_pendingGeometries.push_back({geometry.get(), name, uuid, status, typeIndex, stands});
    }
    for (QORFullTTRS* t : setTTRS)
      if (!geometries.empty() && m_random.Chance(30)) {
        m_rges.push_back(QORMake<QORFullRGE>());
        m_rges.back()->SetReferencedGeometry(static_cast<QORIKOVGeometry*>(m_random.Pick(geometries)));
        t->AddComponent(static_cast<QORIRGE*>(m_rges.back().get()));
      }

    // Captures, with and without camera and clipping.
    const int captureCount = m_random.Int(0, 3);
    std::vector<QORFullCapture*> captures;
    for (int i = 0; i < captureCount; ++i) {
      QORFullCapture_var capture = QORMake<QORFullCapture>();
      m_captures.push_back(capture);
      QORUuid uuid;
      QORUnicodeString name = Name(capture.get(), uuid);
      if (m_random.Chance(40)) capture->AddKindName("QORDAKCaptureG1");
      // Named by its camera, or "Capture" without one; a capture of another kind by its node name
      // when it has one.
      QORUnicodeString byCamera(u"Capture");
      if (m_random.Chance(60)) {
        const auto o = m_random.Vector();
        const QORUnicodeString cameraName = m_random.Text();
        auto camera = QORMake<QORFrm3DCamera>(cameraName, QORMathPoint{o[0], o[1], o[2]}, QORMathVector{0, 0, -1},
                                              QORMathVector{0, 1, 0});
        camera->SetViewAngle(m_random.Number());
        camera->SetZoom(m_random.Number());
        camera->SetType(m_random.Int(0, 1));
        const auto t = m_random.Vector();
        camera->SetTarget(QORMathPoint{t[0], t[1], t[2]});
        capture->SetCamera(camera);
        byCamera = cameraName;
      }
      if (capture->IsAKindOf("QORDAKCaptureG1") || name.IsEmpty()) name = byCamera;
      if (!views.empty() && m_random.Chance(60)) capture->SetActiveView(m_random.Pick(views));
      capture->SetClippingPlane(static_cast<CATBoolean>(m_random.Int(0, 1)));
      capture->SetActiveViewState(static_cast<CATBoolean>(m_random.Int(0, 1)));
      if (m_random.Chance(50)) capture->SetViewModeValue(m_random.Int(0, 3));
      capture->SetContextTypeValue(static_cast<unsigned int>(m_random.Int(0, 3)));
      for (Annotation* a : m_random.Some(gatheredAnnotations, 3)) capture->AddDAK(Base(a));
      for (QORFullView* v : m_random.Some(views, 2)) capture->AddView(static_cast<QORIDAKView*>(v));
      for (QORFullGeometry* g : m_random.Some(geometries, 2)) capture->AddGeometry(static_cast<QORIKOVGeometry*>(g));
      set->AddCapture(static_cast<QORIKOVCapture*>(capture.get()));
      QORTestModelEntry& entry = Gather(QORTestCaptureKind, static_cast<QORIKOVCapture*>(capture.get()), name, uuid);
      if (m_random.Chance(8)) {
        // A context type that cannot be read.
        capture->SetContextTypeValue(std::nullopt);
        entry.unreadable = true;
      }
      captures.push_back(capture.get());
    }

    // Then the geometries, each followed by the TTRS it stands on that are not gathered yet (its
    // TTRS, then those of its representation).
    for (const PendingGeometry& g : m_pendingGeometries) {
      QORTestModelEntry& entry = Gather(QORTestGeometryKind, static_cast<QORIKOVGeometry*>(g.geometry), g.name, g.uuid);
      entry.status = g.status;
      entry.type =
          static_cast<unsigned short>(std::array<int, 5>{40, 41, 43, 45, 46}[static_cast<std::size_t>(g.typeIndex)]);
      for (QORFullTTRS* t : g.stands)
        if (!EntryOf(static_cast<QORITTRS*>(t))) GatherTTRS(t);
    }
    m_pendingGeometries.clear();
  }

  QORFullTTRS* MakeTTRS() {
    QORFullTTRS_var ttrs = QORMake<QORFullTTRS>();
    m_ttrs.push_back(ttrs);
    const int faces = m_random.Int(0, 2);
    for (int f = 0; f < faces; ++f) {
      m_rges.push_back(QORMake<QORFullRGE>());
      m_rges.back()->SetGeometryTag(m_random.Int(1, 99));
      ttrs->AddComponent(static_cast<QORIRGE*>(m_rges.back().get()));
    }
    return ttrs.get();
  }

  void GatherTTRS(QORFullTTRS* ttrs) {
    QORUuid uuid = m_random.Uuid();
    ttrs->SetUuid(uuid);
    QORUnicodeString alias;
    if (m_random.Chance(85)) {
      alias = m_random.Text();
      ttrs->SetAlias(alias);
    } else {
      ttrs->RefuseFact(IID_QORIAlias);
    }
    QORTestModelEntry& entry = Gather(QORTestTTRSKind, static_cast<QORITTRS*>(ttrs), alias, uuid);
    entry.noAlias = alias.IsEmpty();
  }

  struct PendingGeometry {
    QORFullGeometry* geometry;
    QORUnicodeString name;
    QORUuid uuid;
    int status;
    int typeIndex;
    std::vector<QORFullTTRS*> stands;
  };

  QORTestRandom m_random;
  std::vector<QORFullAnnotationSet_var> m_sets;
  std::vector<QORFullProduct_var> m_products;
  std::vector<QORFullView_var> m_views;
  std::vector<QORFullCapture_var> m_captures;
  std::vector<QORFullTTRS_var> m_ttrs;
  std::vector<QORFullRGE_var> m_rges;
  std::vector<QORFullGeometry_var> m_geometries;
  std::vector<PendingGeometry> m_pendingGeometries;
  std::array<std::vector<QORTestModelEntry>, QORTestKindCount> m_gathered;
  std::string m_firstSetUuid;
};
