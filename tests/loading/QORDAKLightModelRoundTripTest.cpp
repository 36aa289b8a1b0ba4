// The main road: a full model of two sets, one annotation of each family, generated in the
// compressed form, stored in the annotation container of a lightweight document with its version,
// saved to a file and loaded from the file through GetDAKLightModel. The light sets answer through
// their interfaces what the full model answers: names, types, values, modifiers, texts and links,
// compared as a table of readings, and as many light annotations of each kind as full ones. (No
// interface of a light object hands a thumbnail back, so thumbnails are checked where they are
// written and read: the generation and parser tests.)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QORAnnotationReadings.h"
#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKLightServices.h"
#include "QORDAKTypeMapping.h"
#include "QORTestGenerationModel.h"
#include "QORTestLightObjects.h"
#include "QORTestLoading.h"
#include "QORTestLogCapture.h"
#include "QORTestStoredModel.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKFlagNote.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKMaterialCondition.h"
#include "annotations/QORIDAKProjectedToleranceZone.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKText.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVIDServices.h"
#include "annotations/QORILOQURLLink.h"
#include "framework/QORFillDictionary.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "mechanical/QORPartDocument.h"

namespace {

constexpr const char* kDocumentName = "Assembly.qvr";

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
    QORFullAnnotation* a = QORTestNamedAnnotation(set, QORUnicodeString(name), type, family, answered, u"rep",
                                                  0x100u + static_cast<std::uint32_t>(built.size()));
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
    // Its datum reference frame: not drawn, so written as a frame only.
    frame = set1->CreateAnnotation({IID_QORIDAKReferenceFrame});
    frame->Answer(IID_QORIDAKReferenceFrame);
    frame->SetSemanticType(IID_QORIDAKReferenceFrame, IID_QORIDAKDatum);
    frame->SetAlias(QORUnicodeString(u"Frame.1"));
    frame->SetNodeNames(QORListValQORUnicodeString{QORUnicodeString(u"Frame.1")});
    frame->SetDatumLabels(QORUnicodeString(u"A"), QORUnicodeString(u"B"), QORUnicodeString(u"C"));
    position->Answer(IID_QORIDAKAssociatedRefFrame);
    position->SetAssociatedRefFrame(static_cast<QORIDAKComponent*>(frame));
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
    ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndSave(QORTestGenerationModel::ListOf({set1, set2}), path.string()));
  }

  // Loads the file's light model for one instance of the document in a product structure.
  void LoadFromFile() { ASSERT_NO_FATAL_FAILURE(QORTestLoadFromFile(path.string(), kDocumentName, loaded)); }

  QORFullAnnotationSet_var set1 = QORMake<QORFullAnnotationSet>();
  QORFullAnnotationSet_var set2 = QORMake<QORFullAnnotationSet>();
  std::vector<Built> built;
  QORFullAnnotation* frame = nullptr;
  std::filesystem::path path;
  QORIDAKList_var loaded;
  QORTestLogCapture log;
};

TEST_F(QORLightModelRoundTrip, TheLoadedSetsAnswerWhatTheFullModelAnswers) {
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

  // As many light annotations of each kind as full ones.
  std::map<unsigned short, int> fullKinds, lightKinds;
  for (const Built& b : built) ++fullKinds[b.type];
  for (int i = 0; i < annotations->Count(); ++i) {
    unsigned short type = 0;
    if (auto object = QORVar<QORIDAKLightObject>::CastTo(annotations->Item(i))) object->GetType(&type);
    ++lightKinds[type];
  }
  EXPECT_EQ(lightKinds, fullKinds);

  // The reference frame, read as a frame.
  const QORLightRawList* frames = nullptr;
  ASSERT_EQ(set->GetRefFrameList(&frames), S_OK);
  ASSERT_NE(frames, nullptr);
  ASSERT_EQ(frames->Count(), 1);
  QORBaseUnknown* fullFrame = static_cast<QORIDAKComponent*>(frame);
  EXPECT_EQ(QORReadAnnotation(fullFrame, frames->Item(0)), QORReadAnnotation(fullFrame, fullFrame));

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
    const auto expected = QORReadAnnotation(full, full);
    const auto got = QORReadAnnotation(full, light);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k].second, expected[k].second) << got[k].first;
  }
  EXPECT_TRUE(log.Reports().empty());
}

// The identifier services on a loaded document: the platform's part document lists the set loaded
// for it, and every loaded annotation and reference frame is found again by its identifier.
TEST_F(QORLightModelRoundTrip, EveryLoadedAnnotationIsFoundByItsIdentifierInThePartDocument) {
  // Each full annotation carries a UUID of its own, which the extraction writes through the full
  // model's identifier services and which becomes its light object's identifier.
  struct Extraction {
    Extraction() { QORRegisterFullModelExtractionComponents(); }
    ~Extraction() { QORRegisterFullModelExtractionComponents(false); }
  } extraction;
  BuildModel();
  for (const Built& b : built) b.annotation->SetUuid(QORUuid::Generate());
  frame->SetUuid(QORUuid::Generate());
  GenerateAndSave();
  LoadFromFile();
  ASSERT_EQ(loaded->Count(), 1);
  QORIDAKComponent_var component;
  ASSERT_EQ(loaded->Item(0, component.Out()), S_OK);
  auto set = QORVar<QORIDAKLightSet>::CastTo(component);
  ASSERT_TRUE(set);
  auto part = QORMake<QORPartDocument>();
  ASSERT_EQ(part->AddSet(component.get()), S_OK);
  QORIKOVIDServices_var ids;
  ASSERT_EQ(QORInstantiateComponent("QORLightKOVIDServices", IID_QORIKOVIDServices, ids.OutVoid()), S_OK);

  std::vector<QORBaseUnknown*> objects;
  for (auto list : {&QORIDAKLightSet::GetDAKList, &QORIDAKLightSet::GetRefFrameList}) {
    const QORLightRawList* items = nullptr;
    ASSERT_EQ((set.get()->*list)(&items), S_OK);
    ASSERT_NE(items, nullptr);
    for (const QORBaseUnknown_var& item : *items) objects.push_back(item.get());
  }
  ASSERT_EQ(objects.size(), built.size() + 1);
  for (QORBaseUnknown* object : objects) {
    SCOPED_TRACE(QORTestNameOf(object));
    QORUnicodeString id;
    ASSERT_EQ(ids->GetID(object, id), S_OK);
    ASSERT_FALSE(id.IsEmpty());
    void* found = nullptr;
    ASSERT_EQ(ids->FindObjectFromID(id, static_cast<QORBaseUnknown*>(part.get()), &found), S_OK);
    const auto held = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(found));
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsEqual(object));
  }
  // An identifier that no object has, and a part document that holds no set.
  QORUnicodeString unknown(u"no such identifier");
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(ids->FindObjectFromID(unknown, static_cast<QORBaseUnknown*>(part.get()), &none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  QORUnicodeString first;
  ASSERT_EQ(ids->GetID(objects.front(), first), S_OK);
  auto empty = QORMake<QORPartDocument>();
  EXPECT_EQ(ids->FindObjectFromID(first, static_cast<QORBaseUnknown*>(empty.get()), &none), E_FAIL);
  EXPECT_TRUE(log.Reports().empty());
}

}  // namespace
