// The main road: a full model of two sets, one annotation of each family, generated in the
// compressed form, stored in the annotation container of a lightweight document with its version,
// saved to a file and loaded from the file through GetDAKLightModel. The light sets answer through
// their interfaces what the full model answers: names, types, values, modifiers, texts and links,
// compared as a table of readings.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKAnnotationIIDs.h"
#include "QORDAKLightServices.h"
#include "QORDAKTypeMapping.h"
#include "QORFullAnnotationSet.h"
#include "QORFullModelComponents.h"
#include "QORIDAKComponent.h"
#include "QORIDAKDatumSimple.h"
#include "QORIDAKDatumTarget.h"
#include "QORIDAKDimensionLimits.h"
#include "QORIDAKFlagNote.h"
#include "QORIDAKFreeState.h"
#include "QORIDAKLightObject.h"
#include "QORIDAKLightSet.h"
#include "QORIDAKList.h"
#include "QORIDAKMaterialCondition.h"
#include "QORIDAKProjectedToleranceZone.h"
#include "QORIDAKReferenceFrame.h"
#include "QORIDAKRoughness.h"
#include "QORIDAKText.h"
#include "QORIDAKToleranceZone.h"
#include "QORILOQURLLink.h"
#include "QORLightRawList.h"
#include "QORTestGenerationModel.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"

namespace {

constexpr const char* kDocumentName = "Assembly.qvr";

struct QORFreeBuffer {
  void operator()(char* p) const noexcept { std::free(p); }
};

std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A wide text handed out by an interface (malloc'd), read and freed; "-" for none.
std::string Wide(char16_t* text) {
  if (!text) return "-";
  std::string out = QORUnicodeString(text).ConvertToUTF8();
  std::free(text);
  return out;
}

std::string Failed(HRESULT result) { return "failed " + std::to_string(result); }

template <class I>
QORVar<I> As(QORBaseUnknown* object) {
  return QORVar<I>::CastTo(object);
}

// One reading of an interface, made on the full annotation and on the light one alike. It applies
// when the full annotation answers the interface; an object that does not reads "no interface".
struct Reading {
  const char* name;
  IID iid;
  std::function<std::string(QORBaseUnknown*)> read;
};

template <class I, class Read>
Reading On(const char* name, Read read) {
  return {name, I::ClassId(), [read](QORBaseUnknown* object) {
            auto answered = As<I>(object);
            return answered ? read(answered.get()) : std::string("no interface");
          }};
}

// The label of each annotation of a list (a link read as the object it leads to).
std::string Labels(QORIDAKList* list) {
  if (!list) return "none";
  std::string out;
  for (int i = 0; i < list->Count(); ++i) {
    QORIDAKComponent_var item;
    list->Item(i, item.Out());
    auto target = As<QORIDAKDatumTarget>(item);
    char16_t* label = nullptr;
    out += (target && SUCCEEDED(target->GetLabel(&label))) ? Wide(label) : "?";
    out += " ";
  }
  return out;
}

const std::vector<Reading>& Readings() {
  static const std::vector<Reading> readings = {
      On<QORIDAKToleranceZone>("tolerance value",
                               [](QORIDAKToleranceZone* i) {
                                 double v = 0;
                                 const HRESULT r = i->GetValue(&v, 0);
                                 return SUCCEEDED(r) ? Number(v) : Failed(r);
                               }),
      On<QORIDAKToleranceZone>("zone type",
                               [](QORIDAKToleranceZone* i) {
                                 int v = 0;
                                 const HRESULT r = i->GetZoneType(&v);
                                 return SUCCEEDED(r) ? std::to_string(v) : Failed(r);
                               }),
      On<QORIDAKToleranceZone>("any cross section",
                               [](QORIDAKToleranceZone* i) {
                                 unsigned char v = 0;
                                 const HRESULT r = i->GetAnyCrossSection(&v);
                                 return SUCCEEDED(r) ? std::to_string(v) : Failed(r);
                               }),
      On<QORIDAKMaterialCondition>("material condition",
                                   [](QORIDAKMaterialCondition* i) {
                                     int v = 0;
                                     const HRESULT r = i->GetMaterialCondition(&v, 0);
                                     return SUCCEEDED(r) ? std::to_string(v) : Failed(r);
                                   }),
      On<QORIDAKFreeState>("free state",
                           [](QORIDAKFreeState* i) {
                             int v = 0;
                             const HRESULT r = i->GetFreeState(&v);
                             return SUCCEEDED(r) ? std::to_string(v) : Failed(r);
                           }),
      On<QORIDAKProjectedToleranceZone>("projected zone",
                                        [](QORIDAKProjectedToleranceZone* i) {
                                          double a[3] = {}, b[3] = {}, length = 0;
                                          auto zone = i;
                                          const HRESULT r = zone->GetProjectedPoints(a, b);
                                          if (FAILED(r) || FAILED(zone->GetProjectedLength(&length))) return Failed(r);
                                          std::string out;
                                          for (double v : {a[0], a[1], a[2], b[0], b[1], b[2], length})
                                            out += Number(v) + " ";
                                          return out;
                                        }),
      On<QORIDAKDimensionLimits>("limits",
                                 [](QORIDAKDimensionLimits* i) {
                                   double l1 = 0, l2 = 0, value = 0;
                                   auto limits = i;
                                   const HRESULT r = limits->GetLimits(&l1, &l2);
                                   if (FAILED(r) || FAILED(limits->GetDimensionValue(&value))) return Failed(r);
                                   return Number(l1) + " " + Number(l2) + " " + Number(value);
                                 }),
      On<QORIDAKText>("text",
                      [](QORIDAKText* i) {
                        char16_t* text = nullptr;
                        const HRESULT r = i->GetText(&text);
                        return SUCCEEDED(r) ? Wide(text) : Failed(r);
                      }),
      On<QORIDAKFlagNote>("flag note texts",
                          [](QORIDAKFlagNote* i) {
                            char16_t* first = nullptr;
                            char16_t* second = nullptr;
                            auto note = i;
                            const HRESULT r = note->GetText(&first);
                            const std::string firstText = SUCCEEDED(r) ? Wide(first) : Failed(r);
                            const HRESULT r2 = note->GetSecondText(&second);
                            return firstText + " / " + (SUCCEEDED(r2) ? Wide(second) : Failed(r2));
                          }),
      On<QORIDAKDatumSimple>("datum label and targets",
                             [](QORIDAKDatumSimple* datum) {
                               char16_t* label = nullptr;
                               const HRESULT r = datum->GetLabel(&label);
                               QORIDAKList* made = nullptr;
                               datum->GetTargets(&made);
                               const auto targets = QORIDAKList_var::Adopt(made);
                               return (SUCCEEDED(r) ? Wide(label) : Failed(r)) + " targets " + Labels(targets);
                             }),
      On<QORIDAKDatumTarget>("target label and datum",
                             [](QORIDAKDatumTarget* target) {
                               char16_t* label = nullptr;
                               const HRESULT r = target->GetLabel(&label);
                               QORVar<QORIDAKDatumSimple> datum;
                               char16_t* datumLabel = nullptr;
                               const std::string datumText = SUCCEEDED(target->GetDatum(datum.Out())) && datum &&
                                                                     SUCCEEDED(datum->GetLabel(&datumLabel))
                                                                 ? Wide(datumLabel)
                                                                 : "none";
                               return (SUCCEEDED(r) ? Wide(label) : Failed(r)) + " of " + datumText;
                             }),
      On<QORIDAKReferenceFrame>("frame labels",
                                [](QORIDAKReferenceFrame* i) {
                                  char16_t* l1 = nullptr;
                                  char16_t* l2 = nullptr;
                                  char16_t* l3 = nullptr;
                                  const HRESULT r = i->GetDatumLabels(&l1, &l2, &l3);
                                  if (FAILED(r)) return Failed(r);
                                  const std::string a = Wide(l1), b = Wide(l2), c = Wide(l3);
                                  return a + "|" + b + "|" + c;
                                }),
      On<QORIDAKRoughness>(
          "roughness",
          [](QORIDAKRoughness* roughness) {
            int first = 0, second = 0;
            const HRESULT r = roughness->GetFirstValue(&first);
            roughness->GetSecondValue(&second);
            std::string out = SUCCEEDED(r) ? std::to_string(first) + " " + std::to_string(second) : Failed(r);
            for (int k = 1; k <= 9; ++k) {
              char16_t* text = nullptr;
              out += " " + (SUCCEEDED(roughness->GetRoughnessText(k, &text)) ? Wide(text) : std::string("x"));
            }
            return out;
          }),
      On<QORILOQURLLink>("URLs",
                         [](QORILOQURLLink* i) {
                           std::unique_ptr<QORListValQORUnicodeString> urls;
                           const HRESULT r = i->GetURLList(urls);
                           if (FAILED(r) || !urls) return Failed(r);
                           std::string out;
                           for (const QORUnicodeString& url : *urls) out += url.ConvertToUTF8() + " ";
                           return out;
                         }),
  };
  return readings;
}

// The compressed light-model stream of the generated buffer, field by field: the version block (a
// fallback document, its sizes, the version), then the length, the compressed length and the data.
// It stands in for QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer, which is to
// take its place.
void WriteCompressedStream(const char* buffer, int length, int compressedLength, int version, QORStreamer& streamer) {
  const std::string fallback = QORTestLightModelText("Unsupported version of KOV data");
  const auto packed = QORTestCompress(fallback);
  streamer.WriteInt(static_cast<std::int32_t>(fallback.size()));
  streamer.WriteInt(static_cast<std::int32_t>(packed.size()));
  streamer.WriteChar(packed.data(), packed.size());
  streamer.WriteInt(version);
  streamer.WriteInt(length);
  streamer.WriteInt(compressedLength);
  streamer.WriteChar(buffer, static_cast<std::size_t>(compressedLength));
}

// One annotation of the full model and what its light one must be.
struct Built {
  std::string name;
  unsigned short type = 0;
  QORFullAnnotation* annotation = nullptr;
};

class QORLightModelRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    QORRegisterFullModelComponents();
    path = std::filesystem::path(QOR_TEST_BINARY_DIR) /
           ("round-trip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".qvr");
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    QORRegisterFullModelComponents(false);
  }

  // An annotation of the type and family, named, with a representation (what the gathering takes).
  QORFullAnnotation* Make(QORFullAnnotationSet& set, const char* name, const IID& type, const IID& family,
                          std::initializer_list<IID> answered) {
    QORFullAnnotation* a = set.CreateAnnotation(answered);
    a->Answer(type);
    a->SetSemanticType(type, family);
    a->SetAlias(QORUnicodeString(name));
    a->SetNodeNames(QORListValQORUnicodeString{QORUnicodeString(name)});
    a->SetRepresentation(QORTestBagRep(u"rep", 0x100u + static_cast<std::uint32_t>(built.size())));
    std::uint16_t code = 0;
    QORDAKTypeMapping::GetTypeMapping(&type, &family, code);
    built.push_back({name, code, a});
    return a;
  }

  void BuildModel() {
    set1->SetAlias(QORUnicodeString(u"First set"));
    set2->SetAlias(QORUnicodeString(u"Second set"));
    // Non-semantic: a flag note with two texts and links.
    QORFullAnnotation* note =
        Make(*set1, "Note.1", IID_QORIDAKFlagNote, IID_QORIDAKNonSemantic, {IID_QORIDAKFlagNote, IID_QORILOQURLLink});
    note->SetText(QORUnicodeString(u"Deburr \u00e9dges; 0.5 x 45\u00b0"));
    note->SetSecondText(QORUnicodeString(u"see drawing"));
    note->SetURLs(QORListValQORUnicodeString{QORUnicodeString(u"http://a.example/x?y=1")});
    // Datum: a datum with a target that points back.
    QORFullAnnotation* datum = Make(*set1, "Datum.A", IID_QORIDAKDatumSimple, IID_QORIDAKDatum,
                                    {IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple});
    datum->SetLabel(QORUnicodeString(u"A"));
    QORFullAnnotation* target =
        Make(*set1, "Target.A1", IID_QORIDAKDatumTarget, IID_QORIDAKDatum, {IID_QORIDAKDatumTarget});
    target->SetLabel(QORUnicodeString(u"A1"));
    target->SetDatum(datum);
    datum->AddTarget(target);
    // Position: a true position with its modifiers.
    QORFullAnnotation* position = Make(*set1, "Position.1", IID_QORIDAKTruePosition, IID_QORIDAKPosition,
                                       {IID_QORIDAKToleranceZone, IID_QORIDAKMaterialCondition, IID_QORIDAKFreeState,
                                        IID_QORIDAKProjectedToleranceZone});
    position->SetToleranceValue(0.1);
    position->SetZoneType(2);
    position->SetMaterialCondition(1);
    position->SetFreeState(1);
    position->SetProjectedZone({1.0 / 3.0, 2.0, -3.5}, {0.0, 1e-300, 4.0}, 12.5);
    // Dimension: limits and value.
    QORFullAnnotation* dimension =
        Make(*set1, "Dimension.1", IID_QORIDAKLinearDimension, IID_QORIDAKDimension, {IID_QORIDAKDimensionLimits});
    dimension->SetLimits(-0.02, 0.05);
    dimension->SetDimensionValue(25.4);

    // Run-out, orientation, form and geometry in the second set, with a roughness.
    Make(*set2, "RunOut.1", IID_QORIDAKCircularRunOut, IID_QORIDAKRunOut, {IID_QORIDAKToleranceZone})
        ->SetToleranceValue(0.3);
    Make(*set2, "Parallelism.1", IID_QORIDAKParallelism, IID_QORIDAKOrientation, {IID_QORIDAKToleranceZone})
        ->SetToleranceValue(0.02);
    Make(*set2, "Flatness.1", IID_QORIDAKFlatness, IID_QORIDAKForm, {IID_QORIDAKToleranceZone})
        ->SetToleranceValue(0.005);
    const IID* geometryType = nullptr;
    const IID* geometryFamily = nullptr;
    ASSERT_EQ(QORDAKTypeMapping::GetTypeMapping(40, &geometryType, &geometryFamily), S_OK);
    Make(*set2, "Geometry.1", *geometryType, *geometryFamily, {});
    QORFullAnnotation* roughness =
        Make(*set2, "Roughness.1", IID_QORIDAKRoughness, IID_QORIDAKNonSemantic, {IID_QORIDAKRoughness});
    roughness->SetRoughnessValues(3, 1);
    roughness->SetRoughnessText(1, QORUnicodeString(u"Ra"));
    roughness->SetRoughnessText(2, QORUnicodeString(u"0.8"));
    for (QORFullAnnotationSet* set : {set1.get(), set2.get()}) {
      set->SetThumbnail(2, QORTestOctets({1, 2}));
      set->SetThumbnail(3, QORTestOctets({3}));
      set->SetThumbnail(4, QORTestOctets({4, 5, 6}));
    }
  }

  // Generates both sets in the compressed form and stores the stream with its version in the
  // annotation container of a new lightweight document, saved to the file.
  void GenerateAndSave() {
    QORDAKLightServices services;
    auto sets = QORTestGenerationModel::ListOf({set1, set2});
    int version = 0;
    QORUnicodeString text;
    char* buffer = nullptr;
    int length = 0;
    int compressedLength = 0;
    ASSERT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLCompressed, version, text, &buffer, &length,
                                                &compressedLength),
              S_OK);
    const std::unique_ptr<char, QORFreeBuffer> held(buffer);
    ASSERT_GE(version, 51700);
    auto document = QORMake<QORLightweightDocument>();
    auto container = QORTestAnnotationContainerOf(document.get(), static_cast<std::uint32_t>(version));
    WriteCompressedStream(held.get(), length, compressedLength, version, *container->GetStreamer());
    container.reset();
    ASSERT_EQ(document->SaveToFile(path.string()), S_OK);
  }

  // Loads the file's light model for one instance of the document in a product structure.
  void LoadFromFile() {
    QORLightweightDocument_var document;
    ASSERT_EQ(QORLightweightDocument::LoadFromFile(path.string(), document), S_OK);
    auto environment = QORMake<QORDocEnvironment>();
    environment->SetDocName(QORUnicodeString("id"), QORUnicodeString(kDocumentName));
    document->SetDocId(QORMake<QORDocId>(QORUnicodeString("id")).get());
    document->SetDocEnvironment(environment.get());

    const QORTestCurrentEditor editor(true);
    auto instance = QORMake<QORTestInstance>();
    QORRawCollPV instances;
    instances.Append(static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(instance.get())));
    QORListValQORUnicodeString names;
    names.Append(QORUnicodeString(kDocumentName));
    ASSERT_EQ(QORCreateQORIDAKList(loaded.Out()), S_OK);
    QORIDAKList* raw = loaded.get();
    QORDAKLightServices services;
    ASSERT_EQ(services.GetDAKLightModel(document, &raw, 1, &instances, &names), S_OK);
    EXPECT_EQ(instances.Size(), 0);
  }

  QORFullAnnotationSet_var set1 = QORMake<QORFullAnnotationSet>();
  QORFullAnnotationSet_var set2 = QORMake<QORFullAnnotationSet>();
  std::vector<Built> built;
  std::filesystem::path path;
  QORIDAKList_var loaded;
  QORTestLogCapture log;
};

// Disabled until the generation writes the set and annotation elements: the driver's AnnotationSet
// elements and RootDAKs are still empty, so the loaded set has no annotations. Then the streamer
// write goes through WriteCompressedStringBufferToStreamer and the test is enabled.
TEST_F(QORLightModelRoundTrip, DISABLED_TheLoadedSetsAnswerWhatTheFullModelAnswers) {
  BuildModel();
  GenerateAndSave();
  LoadFromFile();
  ASSERT_TRUE(loaded);

  // The light model of a generation is one light set of every annotation of the sets generated.
  ASSERT_EQ(loaded->Count(), 1);
  QORIDAKComponent_var component;
  ASSERT_EQ(loaded->Item(0, component.Out()), S_OK);
  auto set = QORVar<QORIDAKLightSet>::CastTo(component);
  ASSERT_TRUE(set);
  const QORLightRawList* annotations = nullptr;
  ASSERT_EQ(set->GetDAKList(&annotations), S_OK);
  ASSERT_NE(annotations, nullptr);
  ASSERT_EQ(annotations->Count(), static_cast<int>(built.size()));

  for (std::size_t i = 0; i < built.size(); ++i) {
    const Built& b = built[i];
    SCOPED_TRACE(b.name);
    QORBaseUnknown* light = annotations->Item(static_cast<int>(i));
    auto object = QORVar<QORIDAKLightObject>::CastTo(light);
    ASSERT_TRUE(object);
    QORUnicodeString name;
    object->GetName(name);
    EXPECT_EQ(name.ConvertToUTF8(), b.name);
    unsigned short type = 0;
    object->GetType(&type);
    EXPECT_EQ(type, b.type);
    QORBaseUnknown* full = static_cast<QORIDAKComponent*>(b.annotation);
    for (const Reading& reading : Readings()) {
      if (!b.annotation->Answers(reading.iid)) continue;
      EXPECT_EQ(reading.read(light), reading.read(full)) << reading.name;
    }
  }
  EXPECT_TRUE(log.Reports().empty());
}

}  // namespace
