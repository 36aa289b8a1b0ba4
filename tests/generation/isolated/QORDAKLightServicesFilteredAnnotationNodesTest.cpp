// The DAK nodes with a filtered layer (a process-wide value, hence a binary of its own): an
// annotation on the layer gets no node, and the others keep their positions and representations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestStoredModel.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullView.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightView.h"
#include "lightkernel/QORLightRawList.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QOROMBBase64Converter.h"
#include "visualization/QORReadSceneGraph.h"
#include "xml/QORLightXmlElement.h"

namespace {
// Generates annotations on and off the filtered layer and follows what remains of them. The first
// test calls the node writer directly with representation lists that run parallel to the
// annotations, then parses the section it filled. The second builds a set with an order group, a
// view and a capture, saves it, loads it and reads the links of the loaded objects. In both, the
// layer's environment variable is set before any generation starts, and the extraction components
// are registered for the generation and unregistered afterwards.
std::string Utf8(const std::u16string* text) { return text ? QORUnicodeString(*text).ConvertToUTF8() : "<none>"; }

TEST(QORDAKLightServicesFilteredAnnotationNodes, TheOthersKeepTheirPositionsAndRepresentations) {
  // The variable is set just around the constructor. The check of GetFilteredLayer after unsetenv
  // shows that the value 5 stays in force without it.
  setenv("QORDX_NOT_EXPORTED_KOV_LAYER", "5", 1);
  QORDAKLightServices services;
  unsetenv("QORDX_NOT_EXPORTED_KOV_LAYER");
  ASSERT_EQ(QORDAKLightServices::GetFilteredLayer(), 5.0);
  QORRegisterFullModelExtractionComponents();

  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  // The list called none stays empty and is passed for the three other gathered lists, so the
  // section holds nodes for annotations alone.
  QORRawCollPV annotations, none;
  QORRepList reps3D, alternativeReps, sketchReps;
  // Holds the representations, while the three lists above receive plain pointers to them. It has
  // to live until the generation is done.
  std::vector<QORRep_ptr> reps;
  // The filtered annotation stands in the middle, so positions or representations that closed up
  // over the gap would show on the one after it.
  const unsigned int layers[] = {3u, 5u, 4u};
  for (int k = 0; k < 3; ++k) {
    QORFullAnnotation* a = set->CreateAnnotation({IID_QORIDAKToleranceZone, IID_QORIVisProperties});
    a->SetSemanticType(IID_QORIDAKFlatness, IID_QORIDAKForm);
    a->SetLayer(layers[k]);
    annotations.Append(static_cast<QORBaseUnknown*>(static_cast<QORIDAKComponent*>(a)));
    // Gives 256, 512 and 768 for k = 0, 1 and 2, which makes the representation of each annotation
    // recognisable in the output. The 512 belongs to the filtered one.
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
  // Done before the next ASSERT, because a fatal failure returns from the test and would leave the
  // components registered for the one that follows.
  QORRegisterFullModelExtractionComponents(false);

  QORDAKLightUtil util;
  QORUnicodeString text;
  ASSERT_EQ(util.GenerateStream(section, &text), S_OK);
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;
  ASSERT_EQ(root.children.size(), 2u);
  // Id is the index in the gathered list plus one: indexes 0 and 2 give 1 and 3, and the 2 of the
  // filtered annotation stays unused.
  EXPECT_EQ(Utf8(root.children[0].Child(u"DAKLoc")->Attribute(u"Id")), "1");
  EXPECT_EQ(Utf8(root.children[1].Child(u"DAKLoc")->Attribute(u"Id")), "3");
  // The representations of list indexes 0 and 2.
  EXPECT_EQ(QORTestRepOfBuf(root.children[0].Child(u"Rep")->Child(u"Buf")),
            "QOR3DBagRep(256,48[own:QOR2DCustomRep(257,32{1})])");
  // 768 is the word made for k = 2. Had the representation been picked by the number of nodes
  // written so far, it would be 512.
  EXPECT_EQ(QORTestRepOfBuf(root.children[1].Child(u"Rep")->Child(u"Buf")),
            "QOR3DBagRep(768,48[own:QOR2DCustomRep(769,32{1})])");
  // Collects the Rep children whose Type is 2, in document order. Type is tested for presence
  // before it is read, since a Rep may lack it. The pointers lead into root, which outlives them.
  const std::vector<const QORTestXmlNode*> sketches = [&] {
    std::vector<const QORTestXmlNode*> found;
    for (const auto& dak : root.children)
      for (const auto& child : dak.children)
        if (child.name == u"Rep" && child.Attribute(u"Type") && *child.Attribute(u"Type") == u"2")
          found.push_back(child.Child(u"Buf"));
    return found;
  }();
  ASSERT_EQ(sketches.size(), 2u);
  EXPECT_EQ(QORTestRepOfBuf(sketches[0]), "QOR2DCustomRep(256,32{1})");
  EXPECT_EQ(QORTestRepOfBuf(sketches[1]), "QOR2DCustomRep(768,32{1})");
}

// The aliases of the items of a kernel list, in order.
std::string Aliases(const QORLightRawList* list) {
  // A blank follows each alias, the last one too, which is why the expected texts below end in
  // one. An item without QORIAlias becomes a question mark instead of vanishing, and a null list
  // gives an empty text.
  std::string out;
  if (list)
    for (QORBaseUnknown* item : *list) {
      auto alias = QORQuery<QORIAlias>(item);
      out += (alias ? alias->GetAlias().ConvertToUTF8() : std::string("?")) + " ";
    }
  return out;
}

// The last annotation gathered lies on the filtered layer: it gets no node and RootDAKs counts one
// less, while a view, a capture and an order group still point to its position, past the last DAK
// written. The stored document loads through the document road, with the other objects and links.
TEST(QORDAKLightServicesFilteredAnnotationNodes, ALastAnnotationOnTheLayerStillLinkedToLoadsWithoutIt) {
  // Kept set until the end of the test, because the services are not constructed here but behind
  // the helper that generates and saves.
  setenv("QORDX_NOT_EXPORTED_KOV_LAYER", "5", 1);
  QORRegisterFullModelComponents();
  QORRegisterFullModelExtractionComponents();
  QORTestLogCapture log;
  {
    // The inner block releases the full model and the loaded objects before the components are
    // unregistered at the end.
    QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
    set->SetAlias(u"Set");
    // The loop assigns these two through a conditional that picks the variable: filtered for layer
    // 5, shown otherwise.
    QORFullAnnotation* shown = nullptr;
    QORFullAnnotation* filtered = nullptr;
    for (const unsigned int layer : {3u, 5u}) {
      QORFullAnnotation* a = set->CreateAnnotation({IID_QORIDAKToleranceZone, IID_QORIVisProperties});
      a->SetSemanticType(IID_QORIDAKFlatness, IID_QORIDAKForm);
      a->SetLayer(layer);
      a->SetNodeNames(QORListValQORUnicodeString{layer == 5u ? u"Filtered" : u"Shown"});
      a->SetRepresentation(QORTestBagRep(u"R", 0x100u * layer));
      (layer == 5u ? filtered : shown) = a;
    }
    const auto base = [](QORFullAnnotation* a) {
      return static_cast<QORBaseUnknown*>(static_cast<QORIDAKComponent*>(a));
    };
    shown->SetOrderGroup(std::vector<QORBaseUnknown*>{base(shown), base(filtered)});
    QORFullView_var view = QORMake<QORFullView>();
    view->SetAlias(u"View");
    view->SetRepresentation(QORTestBagRep(u"V", 0x500u));
    // The filtered annotation is added ahead of the shown one, here and in the capture. A loader
    // that gave up at the link without a target would lose the good link behind it. In the order
    // group the two stand the other way round.
    view->AddDAK(base(filtered));
    view->AddDAK(base(shown));
    set->AddView(static_cast<QORIDAKView*>(view.get()));
    QORFullCapture_var capture = QORMake<QORFullCapture>();
    capture->SetAlias(u"Capture");
    capture->AddDAK(base(filtered));
    capture->AddDAK(base(shown));
    capture->AddView(static_cast<QORIDAKView*>(view.get()));
    set->AddCapture(static_cast<QORIKOVCapture*>(capture.get()));

    // The process id keeps runs that share the directory from writing the same file.
    const std::filesystem::path path =
        std::filesystem::path(QOR_TEST_BINARY_DIR) / ("filtered-last-" + std::to_string(::getpid()) + ".qvr");
    ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndSave(QORTestGenerationModel::ListOf({set}), path.string()));
    QORIDAKList_var loaded;
    ASSERT_NO_FATAL_FAILURE(QORTestLoadFromFile(path.string(), "Filtered.qvr", loaded));
    std::filesystem::remove(path);
    ASSERT_EQ(loaded->Count(), 1);
    QORIDAKComponent_var item;
    ASSERT_EQ(loaded->Item(0, item.Out()), S_OK);
    const auto light = QORQuery<QORIDAKLightSet>(item.get());
    ASSERT_TRUE(light);

    const QORLightRawList* list = nullptr;
    ASSERT_EQ(light->GetDAKList(&list), S_OK);
    EXPECT_EQ(Aliases(list), "Shown ");
    const auto annotation = QORQuery<QORIDAKLightModel>(list->Item(0));
    const QORLightMemberList* group = nullptr;
    ASSERT_EQ(annotation->GetOrderGroup(&group), S_OK);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 1u);
    // Of the two members stored, one is left, and it is the very annotation of the loaded list,
    // not a second object with its alias.
    EXPECT_TRUE(group->front()->IsEqual(list->Item(0)));
    // Cleared before reuse, so that a read that wrote nothing could not leave the annotations
    // standing in for the views.
    list = nullptr;
    ASSERT_EQ(light->GetViewList(&list), S_OK);
    ASSERT_EQ(Aliases(list), "View ");
    const QORLightRawList* shownInView = nullptr;
    // The answer is not looked at. If nothing were written, shownInView would stay null and the
    // comparison below would fail on an empty text.
    QORQuery<QORIDAKLightView>(list->Item(0))->GetDAKList(&shownInView);
    EXPECT_EQ(Aliases(shownInView), "Shown ");
    list = nullptr;
    ASSERT_EQ(light->GetCaptureList(&list), S_OK);
    ASSERT_NE(list, nullptr);
    const auto loadedCapture = QORQuery<QORIDAKLightCapture>(list->Item(0));
    const QORLightRawList* captured = nullptr;
    loadedCapture->GetDAKs(&captured);
    EXPECT_EQ(Aliases(captured), "Shown ");
    const QORLightRawList* views = nullptr;
    loadedCapture->GetDAKViews(&views);
    EXPECT_EQ(Aliases(views), "View ");
  }
  // The message is evaluated when the expectation fails, that is, when there is at least one
  // report, so front is not called on an empty list.
  EXPECT_TRUE(log.Reports().empty()) << log.Reports().front();
  QORRegisterFullModelExtractionComponents(false);
  QORRegisterFullModelComponents(false);
  unsetenv("QORDX_NOT_EXPORTED_KOV_LAYER");
}
}  // namespace
