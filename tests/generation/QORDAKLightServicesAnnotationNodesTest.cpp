// The DAK nodes that the annotation walk writes from gathered full annotations: positions,
// representation lists, links, pictures, and what a failing read leaves out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestSection.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullTTRS.h"
#include "objectmodeler/QOROMBBase64Converter.h"
#include "visualization/QORReadSceneGraph.h"
#include "xml/QORLightXmlElement.h"

namespace {

// The cast names the one interface through which an annotation becomes a QORBaseUnknown, so
// gathering and linking the same annotation hand over the same pointer.
QORBaseUnknown* Base(QORFullAnnotation* annotation) { return static_cast<QORIDAKComponent*>(annotation); }

// The gathered collections and representation lists of one walk, built by hand.
class AnnotationWalk {
 public:
  // Registration lasts exactly as long as the walk object: the destructor takes it back with
  // false. A test must therefore keep its AnnotationWalk alive until its last Run.
  AnnotationWalk() { QORRegisterFullModelExtractionComponents(); }
  ~AnnotationWalk() { QORRegisterFullModelExtractionComponents(false); }
  // A copy would end the registration a second time from its own destructor and would carry raw
  // pointers into the representations that the first object owns.
  AnnotationWalk(const AnnotationWalk&) = delete;
  AnnotationWalk& operator=(const AnnotationWalk&) = delete;

  // The first argument lists the interfaces the annotation answers to; type and family are set
  // apart from it, so a test can make an annotation whose type is set but which answers none of
  // them, as with {}. The raw pointer is meant for use while the walk, which holds the set, is
  // alive.
  QORFullAnnotation* Make(std::initializer_list<IID> answered, const IID& type, const IID& family) {
    QORFullAnnotation* a = m_set->CreateAnnotation(answered);
    a->SetSemanticType(type, family);
    return a;
  }
  // Serves as the plain annotation where the kind does not matter; differing values help to tell
  // the nodes apart.
  QORFullAnnotation* Tolerance(double value) {
    QORFullAnnotation* a = Make({IID_QORIDAKToleranceZone}, IID_QORIDAKFlatness, IID_QORIDAKForm);
    a->SetToleranceValue(value);
    return a;
  }
  // Appends a position: an annotation (or null) with its three representations (or none).
  void Gather(QORFullAnnotation* annotation, const char16_t* repText = nullptr) {
    // A null is appended too, because it has to take up a position: the one gathered after it gets
    // the next number.
    annotations.Append(annotation ? Base(annotation) : nullptr);
    QORRep* rep = nullptr;
    QORRep* alternative = nullptr;
    QORRep* sketch = nullptr;
    if (repText) {
      // The second argument shows up again in the dumped tree: 0x10 gives 16 for the outer bag and
      // 17 for the representation inside it.
      rep = Keep(QORTestBagRep(repText, 0x10));
      alternative = Keep(QORTestTwoDBag(repText));
      sketch = Keep(QORTestTextRep(repText));
    }
    // Each list gets an entry on each call, null included. This keeps all three as long as the
    // annotations; with unequal lengths the walk writes no node.
    reps3D.push_back(rep);
    alternativeReps.push_back(alternative);
    sketchReps.push_back(sketch);
  }
  // Makes the item without gathering it, so that a test can also link to one that has no position.
  // The walk keeps it alive in m_ttrs.
  QORFullTTRS* TTRS() {
    m_ttrs.push_back(QORMake<QORFullTTRS>());
    return m_ttrs.back().get();
  }
  // The order of these calls gives the positions that links are written with: the first item
  // gathered is 1, the second 2.
  void GatherTTRS(QORFullTTRS* item) { ttrs.Append(static_cast<QORBaseUnknown*>(item)); }

  // Runs the walk into a fresh RootDAKs; the section read back with Xerces-C.
  QORTestXmlNode Run(QORDAKLightServices& services, HRESULT expected = S_OK) {
    QORLightXmlElement section(u"RootDAKs");
    EXPECT_EQ(
        QORDAKLightServicesTestAccess::GenerateNewXMLAnnotation(
            services, annotations, ttrs, frames, geometries, &reps3D, &alternativeReps, &sketchReps, section, nullptr),
        expected);
    QORTestXmlNode root = QORTestReadSection(section);
    return root;
  }
  QORTestXmlNode Run(HRESULT expected = S_OK) {
    QORDAKLightServices services;
    return Run(services, expected);
  }

  // Public so that a test can shorten a list or pass the collections itself, past what Gather
  // keeps in step.
  QORRawCollPV annotations, ttrs, frames, geometries;
  QORRepList reps3D, alternativeReps, sketchReps;

 private:
  // Takes ownership and returns the bare pointer that the lists need. The pointer stays valid when
  // m_reps grows, since only the owning handles move, not the representations.
  QORRep* Keep(QORRep_ptr rep) {
    m_reps.push_back(std::move(rep));
    return m_reps.back().get();
  }
  QORFullAnnotationSet_var m_set = QORMake<QORFullAnnotationSet>();
  std::vector<QORFullTTRS_var> m_ttrs;
  std::vector<QORRep_ptr> m_reps;
};

// Gives the written positions in document order. Each child must have a DAKLoc with an Id, as
// neither pointer is checked before use.
std::vector<std::string> Ids(const QORTestXmlNode& section) {
  std::vector<std::string> ids;
  for (const auto& dak : section.children) ids.push_back(QORTestUtf8(dak.Child(u"DAKLoc")->Attribute(u"Id")));
  return ids;
}

TEST(QORDAKLightServicesAnnotationNodes, ANullRepresentationListFailsAndWritesNothing) {
  AnnotationWalk walk;
  walk.Gather(walk.Tolerance(1.0), u"R");
  QORDAKLightServices services;
  QORLightXmlElement section(u"RootDAKs");
  // Each round leaves out one list: 0 the 3D ones, 1 the alternatives, 2 the sketches. The other
  // two stay valid, so each null is shown to be enough for E_FAIL by itself.
  for (int missing = 0; missing < 3; ++missing) {
    EXPECT_EQ(QORDAKLightServicesTestAccess::GenerateNewXMLAnnotation(
                  services, walk.annotations, walk.ttrs, walk.frames, walk.geometries,
                  missing == 0 ? nullptr : &walk.reps3D, missing == 1 ? nullptr : &walk.alternativeReps,
                  missing == 2 ? nullptr : &walk.sketchReps, section, nullptr),
              E_FAIL);
  }
  // One section went through all three calls, so a single count covers them all.
  EXPECT_EQ(section.GetChildCount(), 0);
}

TEST(QORDAKLightServicesAnnotationNodes, ListsOfAnotherLengthWriteNoNodeAtAll) {
  AnnotationWalk walk;
  for (int k = 0; k < 3; ++k) walk.Gather(walk.Tolerance(1.0 + k), u"R");
  // Three annotations now stand against two sketches. Unlike a null list this is answered with
  // S_OK, and even the two positions that still have all their entries are not written.
  walk.sketchReps.pop_back();
  EXPECT_TRUE(walk.Run(S_OK).children.empty());
  // A null entry is enough to bring the sketches back to three, which leaves the alternatives as
  // the one list that is too short in the second run.
  walk.sketchReps.push_back(nullptr);
  walk.alternativeReps.pop_back();
  EXPECT_TRUE(walk.Run(S_OK).children.empty());
}

TEST(QORDAKLightServicesAnnotationNodes, PositionsKeepTheirGapsAndEachTakesItsOwnRepresentations) {
  AnnotationWalk walk;
  // Positions 1 and 4 have representations, 2 has no annotation, and 3 has an annotation without
  // representations. The expected Ids are thus 1, 3 and 4.
  walk.Gather(walk.Tolerance(2.5), u"first");
  walk.Gather(nullptr);  // a position that no annotation fills still counts
  // The value is so small that its Val comes out as a plain "0", with neither an exponent nor
  // trailing digits.
  walk.Gather(walk.Tolerance(0.000003));
  walk.Gather(walk.Tolerance(1.0), u"fourth");
  const QORTestXmlNode section = walk.Run();
  EXPECT_EQ(Ids(section), (std::vector<std::string>{"1", "3", "4"}));
  ASSERT_EQ(section.children.size(), 3u);
  EXPECT_EQ(QORTestUtf8(section.children[0].Attribute(u"Val")), "2.5");
  EXPECT_EQ(QORTestUtf8(section.children[1].Attribute(u"Val")), "0");
  // Collects the Buf texts below the Rep nodes in document order, which is 3D, alternative,
  // sketch. A Buf without text is dumped as "-".
  const auto repsOf = [](const QORTestXmlNode& dak) {
    std::vector<std::string> out;
    for (const auto& child : dak.children)
      if (child.name == u"Rep")
        for (const auto& buf : child.children) out.push_back(QORTestRepOfBuf(&buf));
    return out;
  };
  EXPECT_EQ(repsOf(section.children[0]),
            (std::vector<std::string>{"QOR3DBagRep(16,48[own:QOR2DCustomRep(17,32{1})])",
                                      "QOR2DBagRep(0,0[own:QOR2DCustomRep(16,32{1})])", "QOR2DCustomRep(16,32{1})"}));
  // No representation at its position: the Rep nodes are there, their texts empty.
  EXPECT_EQ(repsOf(section.children[1]), (std::vector<std::string>{"-", "-", "-"}));
  // The dump shows classes and numbers but not the texts "first" and "fourth", so the trees at
  // positions 1 and 4 compare equal. Had position 4 taken the entries of position 3, three "-"
  // would stand here.
  EXPECT_EQ(repsOf(section.children[2]), repsOf(section.children[0]));
  // Identity and texts nothing was read for.
  const QORTestXmlNode& dak = section.children[1];
  // What was not read is written as one blank, not as an empty attribute.
  EXPECT_EQ(QORTestUtf8(dak.Child(u"DAKId")->Attribute(u"Name")), " ");
  EXPECT_EQ(QORTestUtf8(dak.Child(u"DAKId")->Attribute(u"Uuid")), " ");
  EXPECT_EQ(QORTestUtf8(dak.Child(u"DAKLoc")->Attribute(u"Type")), "23");
  // Here the attribute itself is absent, so the lookup gives a null pointer, in contrast to the
  // blank Name and Uuid.
  EXPECT_EQ(dak.Child(u"DAKLoc")->Attribute(u"SubType"), nullptr);
  EXPECT_EQ(QORTestUtf8(dak.Attribute(u"Def")), "0");
  EXPECT_EQ(QORTestUtf8(dak.Attribute(u"Ref")), "0");
  // The annotation was never given a consumable value, and "-1" keeps that apart from a flag that
  // was read as 0.
  EXPECT_EQ(QORTestUtf8(dak.Attribute(u"Consumable")), "-1");
}

TEST(QORDAKLightServicesAnnotationNodes, ThePointingPartFollowsTheAttributeString) {
  AnnotationWalk walk;
  QORFullAnnotation* basic = walk.Make({}, IID_QORIDAKBasicDim, IID_QORIDAKDimension);
  QORFullAnnotation* outside = walk.Tolerance(1.0);  // not gathered: its position is 0
  QORFullAnnotation* seventh = walk.Tolerance(2.0);
  QORFullAnnotation* lonely = walk.Make({}, IID_QORIDAKLinearDimension, IID_QORIDAKDimension);
  lonely->AnswerFact(IID_QORIDAKAssociatedBasicDim);  // answers, with nothing pointing to it
  // The ungathered annotation is linked first, so the test also shows that a link without a
  // position is passed over and does not stop the ones behind it.
  basic->AddLinkedAnnotation(Base(outside));
  basic->AddLinkedAnnotation(Base(seventh));
  walk.Gather(basic);
  walk.Gather(lonely);
  // Basic is 1 and lonely is 2; four nulls fill 3 to 6, so the next annotation lands at 7, the
  // number expected in the pointing part.
  for (int k = 3; k <= 6; ++k) walk.Gather(nullptr);
  walk.Gather(seventh);
  const QORTestXmlNode section = walk.Run();
  // Only positions 1, 2 and 7 hold an annotation.
  ASSERT_EQ(section.children.size(), 3u);
  QORUnicodeString plain;
  // The model builder's string for the same annotation serves as the reference, so the test pins
  // down just what the walk adds behind it and does not depend on how the value part is built.
  QORDAKLightModelBuilder().ExtractAttributes(Base(basic), walk.annotations, plain);
  // Nothing else ends the value part, so the end mark stands in front of the pointing part.
  EXPECT_EQ(QORTestUtf8(section.children[0].Attribute(u"Att")), plain.ConvertToUTF8() + "#x&$):7:");
  QORUnicodeString lonelyPlain;
  QORDAKLightModelBuilder().ExtractAttributes(Base(lonely), walk.annotations, lonelyPlain);
  // With no annotation linked, the string equals the reference: neither an end mark nor an empty
  // pointing part is added.
  EXPECT_EQ(QORTestUtf8(section.children[1].Attribute(u"Att")), lonelyPlain.ConvertToUTF8());
}

TEST(QORDAKLightServicesAnnotationNodes, LinksArePositionsInTheirCollections) {
  AnnotationWalk walk;
  QORFullTTRS* t1 = walk.TTRS();
  QORFullTTRS* t2 = walk.TTRS();
  QORFullTTRS* notGathered = walk.TTRS();
  walk.GatherTTRS(t1);
  walk.GatherTTRS(t2);
  QORFullAnnotation* a = walk.Tolerance(1.0);
  QORFullAnnotation* b = walk.Tolerance(2.0);
  QORFullAnnotation* special = walk.Make({IID_QORIDAKText}, IID_QORIDAKText, IID_QORIDAKNonSemantic);
  QORFullAnnotation* target = walk.Make({IID_QORIDAKDatumTarget}, IID_QORIDAKDatumTarget, IID_QORIDAKDatum);
  // The order of linking differs from the order of gathering on purpose. Positions are 2, none and
  // 1, and the expected text "2 1 " keeps the linking order and drops the item that was not
  // gathered.
  a->AddTTRS(t2);
  a->AddTTRS(notGathered);
  a->AddTTRS(t1);
  // The null in the middle is skipped: b is at 2 and a at 1, which gives "2 1 ". The annotation
  // may name itself.
  a->SetOrderGroup(std::vector<QORBaseUnknown*>{Base(b), nullptr, Base(a)});
  a->AddComplementaryFeature(Base(b));
  special->SetSpecialText({Base(a), Base(b)});
  target->SetMovable(1);
  target->SetMovableDirection(static_cast<QORBaseUnknown*>(t2));
  walk.Gather(a);
  walk.Gather(b);
  walk.Gather(special);
  walk.Gather(target);
  const QORTestXmlNode section = walk.Run();
  ASSERT_EQ(section.children.size(), 4u);
  const QORTestXmlNode& first = section.children[0];
  // Each number is followed by a blank, the last one too, so the trailing blank belongs to the
  // expected text.
  EXPECT_EQ(QORTestUtf8(first.Child(u"TTRS")->text), "2 1 ");
  EXPECT_EQ(QORTestUtf8(first.Child(u"Grou")->text), "2 1 ");
  ASSERT_NE(first.Child(u"ComplementaryFeatures"), nullptr);
  EXPECT_EQ(QORTestUtf8(first.Child(u"ComplementaryFeatures")->text), "2 ");
  // The annotation was not made movable, so the whole node is missing instead of holding a
  // default.
  EXPECT_EQ(first.Child(u"Movable"), nullptr);
  ASSERT_NE(section.children[2].Child(u"AssociatedDAKs"), nullptr);
  EXPECT_EQ(QORTestUtf8(section.children[2].Child(u"AssociatedDAKs")->text), "1 2 ");
  ASSERT_NE(section.children[3].Child(u"Movable"), nullptr);
  // The direction is a position among the gathered TTRS, not among the annotations: t2 was the
  // second one gathered.
  EXPECT_EQ(QORTestUtf8(section.children[3].Child(u"Movable")->Attribute(u"Direction")), "2");
}

TEST(QORDAKLightServicesAnnotationNodes, AMovableTargetWhoseDirectionIsNotGatheredIsLeftOutAlone) {
  // The capture starts before the walk runs, so that the report checked at the end falls within
  // it.
  QORTestLogCapture log;
  AnnotationWalk walk;
  QORFullTTRS* direction = walk.TTRS();  // not in the TTRS collection
  QORFullAnnotation* target = walk.Make({IID_QORIDAKDatumTarget}, IID_QORIDAKDatumTarget, IID_QORIDAKDatum);
  target->SetMovable(1);
  target->SetMovableDirection(static_cast<QORBaseUnknown*>(direction));
  walk.Gather(walk.Tolerance(1.0));
  walk.Gather(target);
  walk.Gather(walk.Tolerance(3.0));
  // An ungathered item in a TTRS list is just skipped, but here the missing position costs the
  // whole annotation its node. Run still expects S_OK, and the third annotation keeps its Id 3.
  EXPECT_EQ(Ids(walk.Run()), (std::vector<std::string>{"1", "3"}));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

// A consumable flag that cannot be read is not written as "-1" (an annotation that does not answer
// the interface): that annotation gets no node, the others keep their positions. Departs from the
// walk's stop at the first such annotation: one unreadable object does not drop the rest (the walk
// still answers the failure).
TEST(QORDAKLightServicesAnnotationNodes, AConsumablePropertyThatCannotBeReadLeavesThatAnnotationOut) {
  QORTestLogCapture log;
  AnnotationWalk walk;
  QORFullAnnotation* consumable = walk.Tolerance(1.0);
  consumable->SetConsumable(1);
  QORFullAnnotation* failing = walk.Tolerance(2.0);
  failing->SetConsumable(1);
  // The flag was set to 1 before, so it is the failing read, not a missing value, that keeps this
  // annotation out.
  failing->FailOperation("GetConsumable");
  QORFullAnnotation* notConsumable = walk.Tolerance(3.0);
  notConsumable->SetConsumable(0);
  walk.Gather(consumable);
  walk.Gather(failing);
  walk.Gather(notConsumable);
  // This one has no consumable value set and is expected as "-1", beside the "0" of the annotation
  // whose flag was set to 0.
  walk.Gather(walk.Tolerance(4.0));
  // The walk goes on past it and answers the failure.
  const QORTestXmlNode section = walk.Run(E_UNEXPECTED);
  std::vector<std::string> values;
  for (const auto& dak : section.children) values.push_back(QORTestUtf8(dak.Attribute(u"Consumable")));
  EXPECT_EQ(values, (std::vector<std::string>{"1", "0", "-1"}));
  EXPECT_EQ(Ids(section), (std::vector<std::string>{"1", "3", "4"}));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST(QORDAKLightServicesAnnotationNodes, ShiftedZonePictureAndSurfaceNormal) {
  AnnotationWalk walk;
  // The annotation has to answer both interfaces here, the tolerance zone and the shifted profile.
  QORFullAnnotation* shifted = walk.Make({IID_QORIDAKToleranceZone, IID_QORIDAKShiftedProfileTolerance},
                                         IID_QORIDAKProfileOfASurface, IID_QORIDAKForm);
  shifted->SetAnnotationStandard(1, 4);
  // The representation comes from a function instead of being handed over ready made. Its 0x77 is
  // the 119 in the dump below, and the representation inside has 120.
  shifted->SetSurfaceNormalRepMaker([] { return QORTestBagRep(u"N", 0x77); });
  walk.Gather(shifted);
  const QORTestXmlNode section = walk.Run();
  ASSERT_EQ(section.children.size(), 1u);
  const QORTestXmlNode& dak = section.children[0];
  ASSERT_NE(dak.Child(u"ShiftTolZoneThumbnail"), nullptr);
  const std::u16string& picture = dak.Child(u"ShiftTolZoneThumbnail")->Child(u"Buf")->text;
  _SEQUENCE_octet bytes;
  ASSERT_EQ(QOROMBBase64Converter::Base64StringToSequence(QORUnicodeString(picture), -1, bytes), S_OK);
  // Base64 of exactly its bytes, no terminator inside.
  EXPECT_EQ(picture.size(), 4 * ((bytes.length() + 2) / 3));
  // Stops the test before the first two bytes are read from a shorter sequence.
  ASSERT_GE(bytes.length(), 2u);
  // A BMP picture begins with the letters BM.
  EXPECT_EQ(bytes.bytes[0], 'B');
  EXPECT_EQ(bytes.bytes[1], 'M');
  ASSERT_NE(dak.Child(u"SurfaceNormalRep"), nullptr);
  EXPECT_EQ(QORTestRepOfBuf(dak.Child(u"SurfaceNormalRep")->Child(u"Buf")),
            "QOR3DBagRep(119,48[own:QOR2DCustomRep(120,32{1})])");
}
TEST(QORDAKLightServicesAnnotationNodes, BlankingOfAFullAnnotationWithoutViewer) {
  AnnotationWalk walk;
  QORFullAnnotation* blanked = walk.Tolerance(1.0);
  blanked->SetBlanking(2);
  blanked->SetParallelToScreen(1, 0);
  QORFullAnnotation* notBlanked = walk.Tolerance(1.0);
  // Mode 2 is the same as for the first annotation; the false alone makes the difference between
  // the two nodes.
  notBlanked->SetBlanking(2, false);
  // Both flags are set, yet the checks at the end expect no ParallelOnScreen: without blanking,
  // this node is left out together with BlankingProperties.
  notBlanked->SetParallelToScreen(1, 1);
  walk.Gather(blanked);
  walk.Gather(notBlanked);
  const QORTestXmlNode section = walk.Run();
  ASSERT_EQ(section.children.size(), 2u);
  const QORTestXmlNode* blanking = section.children[0].Child(u"BlankingProperties");
  ASSERT_NE(blanking, nullptr);
  EXPECT_EQ(QORTestUtf8(blanking->Attribute(u"BlankMode")), "2");
  // No viewer open: the default background colour.
  ASSERT_NE(blanking->Child(u"BackGroundColor"), nullptr);
  // The attributes are compared as a list, so their order R, G, B is checked along with the
  // values.
  EXPECT_EQ(blanking->Child(u"BackGroundColor")->attributes,
            (std::vector<std::pair<std::u16string, std::u16string>>{{u"R", u"34"}, {u"G", u"29"}, {u"B", u"96"}}));
  ASSERT_NE(section.children[0].Child(u"ParallelOnScreen"), nullptr);
  EXPECT_EQ(QORTestUtf8(section.children[0].Child(u"ParallelOnScreen")->Attribute(u"IsParallel")), "1");
  EXPECT_EQ(QORTestUtf8(section.children[0].Child(u"ParallelOnScreen")->Attribute(u"IsZoomable")), "0");
  EXPECT_EQ(section.children[1].Child(u"BlankingProperties"), nullptr);
  EXPECT_EQ(section.children[1].Child(u"ParallelOnScreen"), nullptr);
}

}  // namespace
