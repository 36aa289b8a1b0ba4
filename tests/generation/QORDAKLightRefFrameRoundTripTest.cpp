// A full reference frame (datum labels, datums, basic dimensions, TTRS, axis system) generated into
// the plain light-model XML and read back by the parser: the light reference frame answers what
// the full one answers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "QORTestGenerationModel.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "QORTestRoundTrip.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "framework/QORUuid.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullProduct.h"
#include "fullmodel/QORFullTTRS.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "ttrs/QORITTRSList.h"
#include "xml/QORLightXmlElement.h"

namespace {
QORBaseUnknown* Base(QORFullAnnotation* annotation) { return static_cast<QORIDAKComponent*>(annotation); }

std::string Failed(HRESULT result) { return "failed " + std::to_string(result); }

std::string Wide(char16_t* text) {
  if (!text) return "-";
  std::string out = QORUnicodeString(text).ConvertToUTF8();
  std::free(text);
  return out;
}

// A full model of one set holding a reference frame and what it links to, generated and read back.
class QORRefFrameRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
    set->SetProduct(product);

    // Two datums and two basic dimensions, drawn, so that they are gathered as annotations; an
    // annotation before them so that positions and indexes are not all alike.
    Annotation({IID_QORIDAKToleranceZone}, u"Flatness.1", IID_QORIDAKFlatness, IID_QORIDAKForm);
    datumA = Annotation({IID_QORIDAKDatumSimple}, u"Datum.A", IID_QORIDAKDatumSimple, IID_QORIDAKDatum);
    datumA->SetLabel(QORUnicodeString(u"A"));
    dimension1 =
        Annotation({IID_QORIDAKDimensionLimits}, u"Distance.1", IID_QORIDAKLinearDimension, IID_QORIDAKDimension);
    datumB = Annotation({IID_QORIDAKDatumSimple}, u"Datum.B", IID_QORIDAKDatumSimple, IID_QORIDAKDatum);
    datumB->SetLabel(QORUnicodeString(u"B"));
    dimension2 =
        Annotation({IID_QORIDAKDimensionLimits}, u"Distance.2", IID_QORIDAKLinearDimension, IID_QORIDAKDimension);

    for (int i = 0; i < 4; ++i) {
      ttrs.push_back(QORMake<QORFullTTRS>());
      set->AddTTRS(ttrs.back());
    }

    // The frame has no 3D visualisation of its own: it is gathered as a reference frame only.
    frame = set->CreateAnnotation({IID_QORIDAKReferenceFrame});
    frame->SetDatumLabels(QORUnicodeString(u"A"), QORUnicodeString(u"B"), QORUnicodeString(u"C"));
    frame->SetNodeNames(QORListValQORUnicodeString{u"Reference Frame.1"});
    const std::uint8_t bytes[16] = {0xF0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    frame->SetUuid(QORUuid(bytes));
    frame->SetSemanticType(IID_QORIDAKReferenceFrame, IID_QORIDAKDatum);
    frame->SetStatus(3);
    frame->AddDatum(Base(datumB));
    frame->AddDatum(Base(datumA));
    frame->AddAssociatedBasicDim(Base(dimension2));
    frame->AddAssociatedBasicDim(Base(dimension1));
    frame->AddTTRS(ttrs[2]);
    frame->AddTTRS(ttrs[0]);
    frame->SetAxisSystemTTRS(ttrs[3]);
  }
  void TearDown() override {
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }

  QORFullAnnotation* Annotation(std::initializer_list<IID> answered, const char16_t* name, const IID& type,
                                const IID& family) {
    QORFullAnnotation* annotation = set->CreateAnnotation(answered);
    annotation->SetRepresentation(QORTestBagRep(name, 0x100u));
    annotation->SetNodeNames(QORListValQORUnicodeString{name});
    annotation->SetSemanticType(type, family);
    return annotation;
  }

  // Generates the set in plain form, checks the document with Xerces-C and reads it back.
  void GenerateAndRead() {
    ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndLoad(set.get(), text, document, light));
    const QORLightRawList* frames = nullptr;
    ASSERT_EQ(light->GetRefFrameList(&frames), S_OK);
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->Count(), 1);
    lightFrame = frames->Item(0);
    ASSERT_TRUE(lightFrame);
  }

 public:
  // What an object of either model is, as the round trip compares it: a light object by the name
  // and index it was loaded with, a full TTRS by its place among the set's TTRS (that is where the
  // writer puts it), any other full object by its node name.
  std::string Identity(QORBaseUnknown* object) const {
    if (!object) return "null";
    if (auto loaded = QORQuery<QORIDAKLightObject>(object)) {
      QORUnicodeString name;
      int index = 0;
      loaded->GetName(name);
      loaded->GetIndex(&index);
      return name.IsEmpty() ? "ttrs " + std::to_string(index) : name.ConvertToUTF8();
    }
    for (std::size_t i = 0; i < ttrs.size(); ++i)
      if (object->IsEqual(static_cast<QORITTRS*>(ttrs[i].get()))) return "ttrs " + std::to_string(i + 1);
    QORUnicodeString name;
    QORDAKLightModelBuilder().ExtractNodeName(object, name);
    return name.ConvertToUTF8();
  }
  template <class List>
  std::string Identities(List* list) const {
    if (!list) return "no list";
    std::string out;
    for (int i = 0; i < list->Count(); ++i) {
      QORVar<typename List::element_type> item;
      list->Item(i, item.Out());
      out += Identity(item.get()) + ";";
    }
    return out;
  }

 protected:
  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORFullProduct_var product = QORMake<QORFullProduct>();
  std::vector<QORFullTTRS_var> ttrs;
  QORFullAnnotation* datumA = nullptr;
  QORFullAnnotation* datumB = nullptr;
  QORFullAnnotation* dimension1 = nullptr;
  QORFullAnnotation* dimension2 = nullptr;
  QORFullAnnotation* frame = nullptr;

  QORUnicodeString text;
  QORTestXmlNode document;
  QORIDAKLightSet_var light;
  QORBaseUnknown* lightFrame = nullptr;
};

// One reading of the frame, made on the full frame and on the light one alike.
struct Reading {
  const char* name;
  std::function<std::string(const QORRefFrameRoundTrip&, QORBaseUnknown*)> read;
};

template <class I, class Read>
Reading On(const char* name, Read read) {
  return {name, [read](const QORRefFrameRoundTrip& test, QORBaseUnknown* object) {
            auto answered = QORQuery<I>(object);
            return answered ? read(test, answered.get()) : std::string("no interface");
          }};
}

// The answers of QORIDAKReferenceFrame, QORIDAK and QORIDAKAssociatedBasicDim that a client asks.
const std::vector<Reading>& Readings() {
  static const std::vector<Reading> readings = {
      On<QORIDAKReferenceFrame>("datum labels",
                                [](const QORRefFrameRoundTrip&, QORIDAKReferenceFrame* frame) {
                                  char16_t* labels[3] = {nullptr, nullptr, nullptr};
                                  const HRESULT r = frame->GetDatumLabels(&labels[0], &labels[1], &labels[2]);
                                  const std::string text =
                                      Wide(labels[0]) + "|" + Wide(labels[1]) + "|" + Wide(labels[2]);
                                  return SUCCEEDED(r) ? text : Failed(r);
                                }),
      On<QORIDAKReferenceFrame>("datums",
                                [](const QORRefFrameRoundTrip& test, QORIDAKReferenceFrame* frame) {
                                  QORIDAKList_var list;
                                  const HRESULT r = frame->GetDatums(list.Out());
                                  return SUCCEEDED(r) ? test.Identities(list.get()) : Failed(r);
                                }),
      On<QORIDAKReferenceFrame>("axis system",
                                [](const QORRefFrameRoundTrip& test, QORIDAKReferenceFrame* frame) {
                                  QORBaseUnknown_var axis;
                                  const HRESULT r = frame->GetAxisSystem(axis);
                                  return SUCCEEDED(r) ? test.Identity(axis.get()) : Failed(r);
                                }),
      On<QORIDAK>("TTRS",
                  [](const QORRefFrameRoundTrip& test, QORIDAK* dak) {
                    QORITTRSList_var list;
                    const HRESULT r = dak->GetTTRS(list.Out());
                    return SUCCEEDED(r) ? test.Identities(list.get()) : Failed(r);
                  }),
      On<QORIDAKAssociatedBasicDim>("basic dimensions",
                                    [](const QORRefFrameRoundTrip& test, QORIDAKAssociatedBasicDim* associated) {
                                      QORIDAKList_var list;
                                      const HRESULT r = associated->GetBasicDims(list.Out());
                                      return SUCCEEDED(r) ? test.Identities(list.get()) : Failed(r);
                                    }),
  };
  return readings;
}

const Reading& ReadingNamed(std::string_view name) {
  for (const Reading& reading : Readings())
    if (reading.name == name) return reading;
  ADD_FAILURE() << "no reading " << name;
  return Readings().front();
}

// The light frame carries what the document's RefFrame element says, and answers what the full
// frame answers: its labels, its datums and its basic dimensions, in the full frame's order.
TEST_F(QORRefFrameRoundTrip, TheLoadedFrameAnswersWhatTheFullFrameAnswers) {
  QORTestLogCapture log;
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  const QORTestXmlNode* refs = document.Child(u"RootRefs");
  ASSERT_NE(refs, nullptr);
  ASSERT_EQ(refs->children.size(), 1u);
  const QORTestXmlNode* loc = refs->children[0].Child(u"DAKLoc");
  ASSERT_NE(loc, nullptr);
  EXPECT_EQ(*loc->Attribute(u"Type"), u"32");
  // The links as the document holds them: positions among the annotations (the flatness, datum A,
  // distance 1, datum B, distance 2) and among the set's TTRS.
  std::vector<std::u16string> links;
  for (const char16_t* child : {u"Datum", u"TTRS", u"AxisSystemTTRS", u"BasicDimDAK"}) {
    const QORTestXmlNode* node = refs->children[0].Child(child);
    links.push_back(node ? node->text : u"none");
  }
  EXPECT_EQ(links, (std::vector<std::u16string>{u"4 2 ", u"3 1 ", u"4", u"5 3"}));

  ASSERT_TRUE(QORQuery<QORIDAKLightObject>(lightFrame));
  const QORTestLightIdentity identity = QORTestIdentityOf(lightFrame);
  EXPECT_EQ(identity.name, "Reference Frame.1");
  QORUnicodeString fullUuid;
  QORDAKLightModelBuilder().ExtractUUID(Base(frame), fullUuid);
  EXPECT_EQ(identity.uuid, fullUuid.ConvertToUTF8());
  EXPECT_EQ(identity.type, 32);
  EXPECT_EQ(identity.status, 3);
  EXPECT_EQ(identity.index, 1);

  // What the full frame answers, so that an empty answer on both sides cannot pass.
  const std::vector<std::string> full = {"A|B|C", "Datum.B;Datum.A;", "ttrs 4", "ttrs 3;ttrs 1;",
                                         "Distance.2;Distance.1;"};
  for (std::size_t i = 0; i < Readings().size(); ++i)
    EXPECT_EQ(Readings()[i].read(*this, Base(frame)), full[i]) << Readings()[i].name;
  for (const char* readingName : {"datum labels", "datums", "basic dimensions"}) {
    const Reading& reading = ReadingNamed(readingName);
    EXPECT_EQ(reading.read(*this, lightFrame), reading.read(*this, Base(frame))) << readingName;
  }
  EXPECT_TRUE(log.Reports().empty());
}

// The TTRS and the axis system of the light frame are the light TTRS loaded from the full frame's.
TEST_F(QORRefFrameRoundTrip, TheLoadedFramesTTRSAreTheFullFramesTTRS) {
  QORTestLogCapture log;
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  for (const char* readingName : {"axis system", "TTRS"}) {
    const Reading& reading = ReadingNamed(readingName);
    EXPECT_EQ(reading.read(*this, lightFrame), reading.read(*this, Base(frame))) << readingName;
  }
  EXPECT_TRUE(log.Reports().empty());
}
// The frame node of the module's writer, in a document whose TTRS section the test writes itself:
// the parser links the light frame to the light TTRS and annotations at the written positions.
TEST(QORRefFrameNodeReadBack, TheFramesLinksLeadToTheObjectsAtTheirPositions) {
  QORDAKLightUtil util;
  QORLightXmlElement root;
  util.GenerateRootNode(u"51700", u"1", root);
  QORLightXmlElement daks, ttrsSection, refs;
  util.CreateXMLNode(root, u"RootDAKs", daks);
  util.AddXmlNodeAttribute(daks, u"Size", u"3");
  for (int k = 1; k <= 3; ++k) {
    QORListValQORUnicodeString values{u"5",
                                      u"0",
                                      QORUnicodeString(std::string_view{"Datum." + std::to_string(k)}),
                                      QORDAKLightUtil::IntText(k),
                                      u"0",
                                      u"0",
                                      u"0",
                                      u" ",
                                      u" "};
    QORUnicodeString movable, validation, complementary, surface, hidden;
    float colour[3] = {0, 0, 0};
    QOROmxList<HyperlinkCompExtLinks> links;
    util.CreateDAKAnnotNewNode(values, u"", u"", u"", movable, u"", u"", validation, daks, 0, 1, colour, 0, 0, -1, u"",
                               links, hidden, -1, complementary, QORListValQORUnicodeString{}, surface);
  }
  util.CreateXMLNode(root, u"RootTTRSs", ttrsSection);
  util.AddXmlNodeAttribute(ttrsSection, u"Size", u"3");
  for (int k = 1; k <= 3; ++k) {
    QORLightXmlElement ttrs, id, loc;
    util.CreateXMLNode(ttrsSection, u"TTRS", ttrs);
    util.CreateXMLNodeWithAttribute(ttrs, u"DAKId", u"Name",
                                    QORUnicodeString(std::string_view{"TTRS." + std::to_string(k)}), id);
    util.CreateXMLNodeWithAttribute(ttrs, u"DAKLoc", u"Type", u"", loc);
    util.AddXmlNodeAttribute(loc, u"Id", QORDAKLightUtil::IntText(k));
  }
  util.CreateXMLNode(root, u"RootRefs", refs);
  util.AddXmlNodeAttribute(refs, u"Size", u"1");
  QORUnicodeString axisSystem(u"2");
  QORUnicodeString basicDimensions(u"1 2");
  QORUnicodeString hidden;
  QOROmxList<HyperlinkCompExtLinks> links;
  ASSERT_EQ(util.CreateDAKRefFrameNewNode({u"Reference Frame.1", u"1", u"A;B;C", u"uuid-f", u"3"}, u"3 1 ", u"3 1 ",
                                          axisSystem, basicDimensions, links, hidden, refs),
            S_OK);
  QORUnicodeString text;
  ASSERT_EQ(util.GenerateStream(root, &text), S_OK);

  QORIDAKLightSet* raw = nullptr;
  ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModelFromBase(text, nullptr, raw, 0, nullptr, 0, 0), S_OK);
  QORIDAKLightSet_var set = QORIDAKLightSet_var::Adopt(raw);
  ASSERT_TRUE(set);
  const QORLightRawList* frames = nullptr;
  ASSERT_EQ(set->GetRefFrameList(&frames), S_OK);
  ASSERT_TRUE(frames && frames->Count() == 1);
  auto kernel = QORQuery<QORIDAKLightRefFrame>(frames->Item(0));
  ASSERT_TRUE(kernel);
  auto names = [](const QORLightRawList* list) {
    std::string out;
    for (int i = 0; list && i < list->Count(); ++i) out += QORTestNameOf(list->Item(i)) + ";";
    return out;
  };
  const QORLightRawList* datums = nullptr;
  const QORLightRawList* dimensions = nullptr;
  ASSERT_EQ(kernel->GetAllDatumsSimple(&datums), S_OK);
  ASSERT_EQ(kernel->GetBasicDim(&dimensions), S_OK);
  EXPECT_EQ(names(datums), "Datum.3;Datum.1;");
  EXPECT_EQ(names(dimensions), "Datum.1;Datum.2;");
  QORRawCollint* ids = nullptr;
  ASSERT_EQ(kernel->GetTTRSLinkIds(&ids), S_OK);
  const std::unique_ptr<QORRawCollint> owned(ids);
  ASSERT_TRUE(owned);
  EXPECT_EQ(std::vector<int>(owned->begin(), owned->end()), (std::vector<int>{3, 1}));

  // Through the frame's interface: the axis system is the light TTRS at the written position.
  auto reference = QORQuery<QORIDAKReferenceFrame>(frames->Item(0));
  ASSERT_TRUE(reference);
  QORBaseUnknown_var axis;
  ASSERT_EQ(reference->GetAxisSystem(axis), S_OK);
  EXPECT_EQ(QORTestNameOf(axis.get()), "TTRS.2");
  char16_t* labels[3] = {nullptr, nullptr, nullptr};
  ASSERT_EQ(reference->GetDatumLabels(&labels[0], &labels[1], &labels[2]), S_OK);
  EXPECT_EQ(Wide(labels[0]) + "|" + Wide(labels[1]) + "|" + Wide(labels[2]), "A|B|C");
}
}  // namespace
