// The Size of RootDAKs with a filtered layer (a process-wide value, hence a binary of its own):
// annotations on the layer are not counted, the others and null entries are.
#include <gtest/gtest.h>

#include <cstdlib>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORTestGenerationModel.h"
#include "QORTestXml.h"
#include "xml/QORLightXmlElement.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

std::string SizeOf(const QORLightXmlElementItf& section) {
  QORUnicodeString size;
  return section.GetAttributeValue(u"Size", size) ? size.ConvertToUTF8() : "<none>";
}

TEST(QORGenerationFilteredLayer, AnnotationsOnTheLayerLowerTheSizeOfRootDAKsOnly) {
  setenv("QORDX_NOT_EXPORTED_KOV_LAYER", "5", 1);
  QORTestGenerationModel model;
  QORDAKLightServices services;
  unsetenv("QORDX_NOT_EXPORTED_KOV_LAYER");
  ASSERT_EQ(QORDAKLightServices::GetFilteredLayer(), 5.0);

  // On the layer, on another layer, without readable properties, and a null entry.
  model.tolerance->Answer(IID_QORIVisProperties);
  model.tolerance->SetLayer(5u);
  model.bare->Answer(IID_QORIVisProperties);
  model.bare->SetLayer(3u);
  model.framed->Answer(IID_QORIVisProperties);
  model.framed->FailOperation("GetPropertiesAtt");
  QORRawCollPV annotations;
  for (QORFullAnnotation* annotation : {model.tolerance, model.bare, model.framed})
    annotations.Append(static_cast<QORBaseUnknown*>(static_cast<QORIDAKComponent*>(annotation)));
  annotations.Append(nullptr);
  QORLightXmlElement section(u"RootDAKs");
  EXPECT_EQ(Access::GenerateNewXMLAnnotationSize(services, annotations, section), S_OK);
  EXPECT_EQ(SizeOf(section), "3");

  // In a generation: four annotations gathered, one on the layer.
  QORIDAKList_var sets = model.BothSets();
  int version = 0;
  QORUnicodeString text;
  ASSERT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, version, text, nullptr, nullptr, nullptr), S_OK);
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;
  const QORTestXmlNode* daks = root.Child(u"RootDAKs");
  ASSERT_NE(daks, nullptr);
  EXPECT_EQ(QORUnicodeString(*daks->Attribute(u"Size")).ConvertToUTF8(), "3");
  // The other sections are not filtered.
  EXPECT_EQ(QORUnicodeString(*root.Child(u"RootViews")->Attribute(u"Size")).ConvertToUTF8(), "2");
}
}  // namespace
