// Full TTRS and constructed geometries generated into the plain light-model XML and read back by
// the parser: the light TTRS and light constructed geometries answer what the full ones answer,
// and a light TTRS written again gives the element its full TTRS gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestPartDocument.h"
#include "QORTestRoundTrip.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIRGE.h"
#include "framework/QORUuid.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExportManager.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullGeometry.h"
#include "fullmodel/QORFullMechanicalElement.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullPartInstance.h"
#include "fullmodel/QORFullProduct.h"
#include "fullmodel/QORFullRGE.h"
#include "fullmodel/QORFullTTRS.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORLightRawList.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "ttrs/QORITTRSList.h"
#include "xml/QORLightXmlElement.h"

namespace {
QORBaseUnknown* Base(QORFullTTRS* ttrs) { return &static_cast<QORITTRS&>(*ttrs); }
QORBaseUnknown* Base(QORFullRGE* rge) { return &static_cast<QORIRGE&>(*rge); }
QORBaseUnknown* Base(QORFullGeometry* geometry) { return &static_cast<QORIKOVGeometry&>(*geometry); }
QORIProduct* Product(QORFullPartInstance* instance) { return &static_cast<QORIProduct&>(*instance); }

// A geometric object of the part, found by its tag.
class Face final : public QORBaseUnknown {
 private:
  ~Face() override = default;
};

class QORTTRSCGRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
    set->SetProduct(product);
    set->SetPathInstance(Product(part));

    faces = TTRS(u"Faces.1");
    RGE(faces, 7);
    RGE(faces, 9);
    onGeometry = TTRS(u"OnPoint.2");
    RGE(onGeometry, 8);

    point = Geometry(u"Point.1", IID_QORIDAKGeometryType41, 0x41);
    point->SetRepresentation(QORTestBagRep(u"P", 0x800u));
    point->AddTTRS(Base(faces));
    point->AddTRep(Base(onGeometry));
    line = Geometry(u"Line.1", IID_QORIDAKGeometryType40, 0x40);
    line->SetRepresentation(QORTestBagRep(u"L", 0x810u));
    line->AddTTRS(Base(onGeometry));
    line->AddTTRS(Base(faces));
    // The second TTRS also stands on the line.
    rges.push_back(QORMake<QORFullRGE>());
    rges.back()->SetReferencedGeometry(Base(line));
    onGeometry->AddComponent(Base(rges.back().get()));

    for (int tag : {7, 8, 9}) {
      partFaces.push_back(QORMake<Face>());
      document->container->geometry->AddObject(static_cast<unsigned int>(tag), partFaces.back().get());
    }
  }
  void TearDown() override {
    // A TTRS holds its elements, an element its geometry and the geometry its TTRS: a ring that no
    // full set owns, so it is cut here (the leak gate fails without).
    for (auto& item : ttrs) item->DropComponents();
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }

  QORFullTTRS* TTRS(const char16_t* alias) {
    ttrs.push_back(QORMake<QORFullTTRS>());
    ttrs.back()->SetAlias(QORUnicodeString(alias));
    set->AddTTRS(Base(ttrs.back().get()));
    return ttrs.back().get();
  }
  void RGE(QORFullTTRS* owner, int tag) {
    rges.push_back(QORMake<QORFullRGE>());
    rges.back()->SetGeometryTag(tag);
    owner->AddComponent(Base(rges.back().get()));
  }
  QORFullGeometry* Geometry(const char16_t* name, const IID& type, std::uint8_t uuidByte) {
    geometries.push_back(QORMake<QORFullGeometry>());
    QORFullGeometry* made = geometries.back().get();
    made->SetNodeNames(QORListValQORUnicodeString{name});
    made->SetSemanticType(type, IID_QORIDAKGeometry);
    made->SetStatus(1);
    std::uint8_t bytes[16] = {};
    bytes[0] = uuidByte;
    made->SetUuid(QORUuid(bytes));
    product->AddConstructedGeometry(Base(made));
    return made;
  }

  void GenerateAndRead(QORIPavexExportManager* exportManager = nullptr) {
    ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndLoad(set.get(), text, document_, light, exportManager));
    // The light set stands for the part, whose geometric container holds the faces by tag.
    ASSERT_EQ(light->SetProduct(lightProduct.get()), S_OK);
    const QORLightRawList* list = nullptr;
    ASSERT_EQ(light->GetTTRSList(&list), S_OK);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->Count(); ++i) lightTTRS.push_back(list->Item(i));
    ASSERT_EQ(light->GetCGList(&list), S_OK);
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->Count(); ++i) lightGeometries.push_back(list->Item(i));
  }

  // What an object of either model is: a light object by its name, a full TTRS by its alias, a
  // full geometry by its node name, a face of the part by its tag.
  std::string Identity(QORBaseUnknown* object) const {
    if (!object) return "null";
    if (auto loaded = QORQuery<QORIDAKLightObject>(object)) {
      QORUnicodeString name;
      loaded->GetName(name);
      return name.ConvertToUTF8();
    }
    for (const auto& item : ttrs)
      if (object->IsEqual(Base(item.get()))) return item->GetAlias().ConvertToUTF8();
    for (const auto& geometry : geometries)
      if (object->IsEqual(Base(geometry.get()))) {
        std::unique_ptr<QORListValQORUnicodeString> names;
        geometry->GetIdentificators(names);
        return names && names->Size() > 0 ? (*names)[1].ConvertToUTF8() : "?";
      }
    for (std::size_t i = 0; i < partFaces.size(); ++i)
      if (object == partFaces[i].get()) return "face " + std::to_string(i);
    return "unknown";
  }
  // The referenced geometries of a TTRS's RGEs, as identities.
  std::vector<std::string> ReferencedGeometries(QORBaseUnknown* object) const {
    std::vector<std::string> out;
    auto surfaces = QORQuery<QORITTRS>(object);
    if (!surfaces) return {"no QORITTRS"};
    QORListValQORBaseUnknown_var components;
    if (FAILED(surfaces->GetComponents(components))) return {"no components"};
    for (const QORBaseUnknown_var& component : components) {
      auto rge = QORQuery<QORIRGE>(component.get());
      QORBaseUnknown_var geometry;
      if (!rge || FAILED(rge->GetReferencedGeometry(geometry))) {
        out.push_back("unresolved");
        continue;
      }
      out.push_back(Identity(geometry.get()));
    }
    return out;
  }
  std::vector<std::string> TTRSList(QORBaseUnknown* object, bool second) const {
    auto geometry = QORQuery<QORIKOVGeometry>(object);
    if (!geometry) return {"no QORIKOVGeometry"};
    QORITTRSList_var list;
    if (second)
      geometry->GetTRepList(list.Out());
    else
      geometry->GetTTRSList(list.Out());
    std::vector<std::string> out;
    for (int i = 0; list && i < list->Count(); ++i) {
      QORITTRS_var item;
      list->Item(i, item.Out());
      out.push_back(Identity(item.get()));
    }
    return out;
  }

  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORFullProduct_var product = QORMake<QORFullProduct>();
  QORFullPartInstance_var root = QORMake<QORFullPartInstance>(1);
  QORFullPartInstance_var part = QORMake<QORFullPartInstance>(12, root.get());
  std::vector<QORFullTTRS_var> ttrs;
  std::vector<QORFullRGE_var> rges;
  std::vector<QORFullGeometry_var> geometries;
  QORFullTTRS* faces = nullptr;
  QORFullTTRS* onGeometry = nullptr;
  QORFullGeometry* point = nullptr;
  QORFullGeometry* line = nullptr;
  std::vector<QORVar<Face>> partFaces;
  std::vector<QORFullMechanicalElement_var> elements;
  QORTestPartDocument_var document = QORMake<QORTestPartDocument>();
  QORVar<QORTestDocumentProduct> lightProduct = QORMake<QORTestDocumentProduct>(document.get());

  QORUnicodeString text;
  QORTestXmlNode document_;
  QORIDAKLightSet_var light;
  std::vector<QORBaseUnknown*> lightTTRS;
  std::vector<QORBaseUnknown*> lightGeometries;
};

// The full RGEs stand on the faces of tags 7, 9 and 8 (and the second TTRS on the line too); the
// light RGEs find the same faces in the part the light set stands for. A constructed geometry
// that an RGE stands on is written as a reference, not as a geometry path.
TEST_F(QORTTRSCGRoundTrip, TheLoadedTTRSStandOnTheFullTTRSsFaces) {
  // What the full side answers, through the full model's own ids.
  for (auto& rge : rges)
    if (rge->GetGeometryTag() >= 0)
      rge->SetReferencedGeometry(partFaces[static_cast<std::size_t>(rge->GetGeometryTag() - 7)].get());
  QORTestLogCapture log;
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  ASSERT_EQ(lightTTRS.size(), 2u);
  EXPECT_EQ(Identity(lightTTRS[0]), "Faces.1");
  EXPECT_EQ(Identity(lightTTRS[1]), "OnPoint.2");
  EXPECT_EQ(ReferencedGeometries(Base(faces)), (std::vector<std::string>{"face 0", "face 2"}));
  EXPECT_EQ(ReferencedGeometries(lightTTRS[0]), ReferencedGeometries(Base(faces)));
  // The line is a constructed geometry: the light TTRS refers to it rather than to a face.
  EXPECT_EQ(ReferencedGeometries(Base(onGeometry)), (std::vector<std::string>{"face 1", "Line.1"}));
  EXPECT_EQ(ReferencedGeometries(lightTTRS[1]), (std::vector<std::string>{"face 1"}));
  auto referencing = QORQuery<QORIDAKLightTTRS>(lightTTRS[1]);
  ASSERT_TRUE(referencing);
  QORListValQORBaseUnknown_var referenced;
  ASSERT_EQ(referencing->GetReferencedCGs(referenced), S_OK);
  ASSERT_EQ(referenced.Size(), 1);
  EXPECT_EQ(Identity(referenced[1].get()), "Line.1");
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORTTRSCGRoundTrip, TheLoadedGeometriesAnswerWhatTheFullOnesAnswer) {
  QORTestLogCapture log;
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  ASSERT_EQ(lightGeometries.size(), 2u);
  const QORFullGeometry* full[] = {point, line};
  for (std::size_t i = 0; i < 2; ++i) {
    QORBaseUnknown* fullGeometry = Base(const_cast<QORFullGeometry*>(full[i]));
    EXPECT_EQ(Identity(lightGeometries[i]), Identity(fullGeometry));
    EXPECT_EQ(TTRSList(lightGeometries[i], false), TTRSList(fullGeometry, false)) << i;
    EXPECT_EQ(TTRSList(lightGeometries[i], true), TTRSList(fullGeometry, true)) << i;
    auto object = QORQuery<QORIDAKLightObject>(lightGeometries[i]);
    ASSERT_TRUE(object);
    unsigned short type = 0;
    object->GetType(&type);
    EXPECT_EQ(type, i == 0 ? 41 : 40);
  }
  // The lists are not empty on the full side, so that equal empty answers cannot pass.
  EXPECT_EQ(TTRSList(Base(line), false), (std::vector<std::string>{"OnPoint.2", "Faces.1"}));
  EXPECT_EQ(TTRSList(Base(point), true), (std::vector<std::string>{"OnPoint.2"}));
  EXPECT_TRUE(log.Reports().empty());
}

// A light TTRS written again (as a generation from a loaded model does) gives the same element.
TEST_F(QORTTRSCGRoundTrip, ALoadedTTRSWrittenAgainGivesTheSameElement) {
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead());
  const QORTestXmlNode* written = document_.Child(u"RootTTRSs");
  ASSERT_NE(written, nullptr);
  ASSERT_EQ(written->children.size(), 2u);
  EXPECT_EQ(written->children[0].children.size(), 4u);  // DAKId, DAKLoc and two GeoP
  EXPECT_NE(written->children[1].Child(u"ReferencedCGs"), nullptr);

  QORRawCollPV ttrsCollection;
  for (QORBaseUnknown* item : lightTTRS) ttrsCollection.Append(item);
  QORRawCollPV geometryCollection;
  for (QORBaseUnknown* item : lightGeometries) geometryCollection.Append(item);
  auto lightSet = QORQuery<QORIKOVSet>(light.get());
  ASSERT_TRUE(lightSet);
  QORLightXmlElement section(u"RootTTRSs");
  QORDAKLightServices services;
  ASSERT_EQ(QORDAKLightServicesTestAccess::GenerateNewXMLTTRS(services, ttrsCollection, lightSet, section,
                                                              geometryCollection, nullptr),
            S_OK);
  QORUnicodeString again;
  ASSERT_EQ(QORDAKLightUtil().GenerateStream(section, &again), S_OK);
  QORTestXmlNode reread;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(again.ConvertToUTF8(), &reread, &error)) << error;
  ASSERT_EQ(reread.children.size(), written->children.size());
  for (std::size_t i = 0; i < reread.children.size(); ++i) {
    const QORTestXmlNode& before = written->children[i];
    const QORTestXmlNode& after = reread.children[i];
    ASSERT_EQ(after.children.size(), before.children.size()) << i;
    for (std::size_t c = 0; c < before.children.size(); ++c) {
      EXPECT_EQ(after.children[c].name, before.children[c].name);
      EXPECT_EQ(after.children[c].text, before.children[c].text);
      if (before.children[c].name != u"DAKId") {
        EXPECT_EQ(after.children[c].attributes, before.children[c].attributes);
      }
    }
    EXPECT_EQ(*after.Child(u"DAKId")->Attribute(u"Name"), *before.Child(u"DAKId")->Attribute(u"Name"));
  }
}

// The ids of an assembly link are the export's, written unsigned: ids above the largest int are
// written as they are and the document still loads.
TEST_F(QORTTRSCGRoundTrip, AnAssemblyLinkWithTheLargestIdsIsWrittenAndLoads) {
  for (int i = 0; i < 3; ++i) elements.push_back(QORMake<QORFullMechanicalElement>());
  QORFullMechanicalElement* face = elements[0].get();
  QORFullMechanicalElement* import = elements[1].get();
  QORFullMechanicalElement* connector = elements[2].get();
  connector->SetConnectedObject(Product(part));
  import->SetContextual(1);
  import->SetConnector(static_cast<QORIMfBRep*>(connector));
  face->SetMechanicalImport(static_cast<QORIMfBRep*>(import));
  QORFullRGE* imported = rges[0].get();
  imported->SetReferencedGeometry(static_cast<QORIMfBRep*>(face));
  imported->AddLocalGeomPath(QORRawCollint{-1, 3});
  imported->AddExtGeomPath(QORRawCollint{static_cast<int>(0x80000000u)});
  auto exportManager = QORMake<QORFullExportManager>();
  exportManager->SetFileName(QORUnicodeString(u"/exports/Assy"));
  exportManager->SetObjectId(Product(part), 31);

  QORTestLogCapture log;
  ASSERT_NO_FATAL_FAILURE(GenerateAndRead(exportManager));
  const QORTestXmlNode* section = document_.Child(u"RootTTRSs");
  ASSERT_NE(section, nullptr);
  const QORTestXmlNode* link = section->children[0].Child(u"GeomLink");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->Child(u"LocalGeomPath")->text, u"4294967295 3 ");
  EXPECT_EQ(link->Child(u"ExtGeomPath")->text, u"2147483648 ");
  EXPECT_EQ(link->Child(u"CompXmlId")->Child(u"OccId")->text, u"Assy#31");
  EXPECT_EQ(lightTTRS.size(), 2u);
  EXPECT_TRUE(log.Reports().empty());
}

}  // namespace
