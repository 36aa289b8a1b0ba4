// The DAK nodes with a filtered layer (a process-wide value, hence a binary of its own): an
// annotation on the layer gets no node, and the others keep their positions and representations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QORDAKAnnotationIIDs.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORFullAnnotationSet.h"
#include "QORFullExtractionComponents.h"
#include "QORLightXmlElement.h"
#include "QOROMBBase64Converter.h"
#include "QORReadSceneGraph.h"
#include "QORTestGenerationModel.h"
#include "QORTestXml.h"

namespace {
std::string Utf8(const std::u16string* text) { return text ? QORUnicodeString(*text).ConvertToUTF8() : "<none>"; }

std::string RepOfBuf(const QORTestXmlNode* buf) {
  if (!buf || buf->text.empty()) return "-";
  _SEQUENCE_octet bytes;
  if (FAILED(QOROMBBase64Converter::Base64StringToSequence(QORUnicodeString(buf->text), -1, bytes))) return "-";
  QORRep_ptr rep;
  if (FAILED(QORReadSceneGraph(bytes.data(), bytes.length(), rep))) return "-";
  return QORTestDescribeRep(rep.get());
}

TEST(QORDAKLightServicesFilteredAnnotationNodes, TheOthersKeepTheirPositionsAndRepresentations) {
  setenv("QORDX_NOT_EXPORTED_KOV_LAYER", "5", 1);
  QORDAKLightServices services;
  unsetenv("QORDX_NOT_EXPORTED_KOV_LAYER");
  ASSERT_EQ(QORDAKLightServices::GetFilteredLayer(), 5.0);
  QORRegisterFullModelExtractionComponents();

  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORRawCollPV annotations, none;
  QORRepList reps3D, alternativeReps, sketchReps;
  std::vector<QORRep_ptr> reps;
  const unsigned int layers[] = {3u, 5u, 4u};
  for (int k = 0; k < 3; ++k) {
    QORFullAnnotation* a = set->CreateAnnotation({IID_QORIDAKToleranceZone, IID_QORIVisProperties});
    a->SetSemanticType(IID_QORIDAKFlatness, IID_QORIDAKForm);
    a->SetLayer(layers[k]);
    annotations.Append(static_cast<QORBaseUnknown*>(static_cast<QORIDAKComponent*>(a)));
    const std::uint32_t word = 0x100u * static_cast<std::uint32_t>(k + 1);
    reps.push_back(QORTestBagRep(u"R", word));
    reps3D.push_back(reps.back().get());
    reps.push_back(QORTestTwoDBag(u"A"));
    alternativeReps.push_back(reps.back().get());
    reps.push_back(QORTestTextRep(u"S", word));
    sketchReps.push_back(reps.back().get());
  }
  QORLightXmlElement section(u"RootDAKs");
  EXPECT_EQ(QORDAKLightServicesTestAccess::GenerateNewXMLAnnotation(services, annotations, none, none, none, &reps3D,
                                                                    &alternativeReps, &sketchReps, section, nullptr),
            S_OK);
  QORRegisterFullModelExtractionComponents(false);

  QORDAKLightUtil util;
  QORUnicodeString text;
  ASSERT_EQ(util.GenerateStream(section, &text), S_OK);
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(Utf8(root.children[0].Child(u"DAKLoc")->Attribute(u"Id")), "1");
  EXPECT_EQ(Utf8(root.children[1].Child(u"DAKLoc")->Attribute(u"Id")), "3");
  // The representations of list indexes 0 and 2.
  EXPECT_EQ(RepOfBuf(root.children[0].Child(u"Rep")->Child(u"Buf")),
            "QOR3DBagRep(256,48[own:QOR2DCustomRep(257,32{1})])");
  EXPECT_EQ(RepOfBuf(root.children[1].Child(u"Rep")->Child(u"Buf")),
            "QOR3DBagRep(768,48[own:QOR2DCustomRep(769,32{1})])");
  const std::vector<const QORTestXmlNode*> sketches = [&] {
    std::vector<const QORTestXmlNode*> found;
    for (const auto& dak : root.children)
      for (const auto& child : dak.children)
        if (child.name == u"Rep" && child.Attribute(u"Type") && *child.Attribute(u"Type") == u"2")
          found.push_back(child.Child(u"Buf"));
    return found;
  }();
  ASSERT_EQ(sketches.size(), 2u);
  EXPECT_EQ(RepOfBuf(sketches[0]), "QOR2DCustomRep(256,32{1})");
  EXPECT_EQ(RepOfBuf(sketches[1]), "QOR2DCustomRep(768,32{1})");
}
}  // namespace
