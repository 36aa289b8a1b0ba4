#pragma once
// A full model to generate from: two sets with annotations (some without a representation, one
// drawn inside another's bag, a reference frame, a type-33 datum), views with and without a
// representation (one with an annotation sketch), captures that clip and do not, TTRS shared by
// annotations and constructed geometries, and the set thumbnails of the display switches. Also a
// canonical text of everything a generation could change in it, to compare before and after.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKList.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullGeometry.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullProduct.h"
#include "fullmodel/QORFullSketch.h"
#include "fullmodel/QORFullTTRS.h"
#include "fullmodel/QORFullView.h"
#include "objectmodeler/QOROMBBase64Converter.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORReadSceneGraph.h"
#include "visualization/QORVisManager.h"

inline QORRep_ptr QORTestTextRep(const char16_t* text, std::uint32_t word1 = 0x10u) {
  auto rep = std::make_unique<QOR2DCustomRep>();
  rep->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(text), 0.0, 0.0, 5.0));
  rep->SetGraphicAttributeSet({word1, 0x20u});
  return QORRep_ptr(rep.release());
}

// A 3D bag holding one text (the bag owns it).
inline QORRep_ptr QORTestBagRep(const char16_t* text, std::uint32_t word1) {
  auto bag = std::make_unique<QOR3DBagRep>();
  QORRep_ptr child = QORTestTextRep(text, word1 + 1);
  bag->AddOwnedChild(child);
  bag->SetGraphicAttributeSet({word1, 0x30u});
  return QORRep_ptr(bag.release());
}

// A full annotation of `set` as the round trips make them: it answers `answered` and its own type,
// carries its semantic type, its name as alias and node name, and a bag representation of
// `repText` and `tag` (what the gathering takes).
inline QORFullAnnotation* QORTestNamedAnnotation(QORFullAnnotationSet& set, const QORUnicodeString& name,
                                                 const IID& type, const IID& family,
                                                 std::initializer_list<IID> answered, const char16_t* repText,
                                                 std::uint32_t tag) {
  QORFullAnnotation* a = set.CreateAnnotation(answered);
  a->Answer(type);
  a->SetSemanticType(type, family);
  a->SetAlias(name);
  a->SetNodeNames(QORListValQORUnicodeString{name});
  a->SetRepresentation(QORTestBagRep(repText, tag));
  return a;
}

inline QORRep_ptr QORTestTwoDBag(const char16_t* text) {
  auto bag = std::make_unique<QOR2DBagRep>();
  QORRep_ptr child = QORTestTextRep(text);
  bag->AddOwnedChild(child);
  return QORRep_ptr(bag.release());
}

inline _SEQUENCE_octet QORTestOctets(std::initializer_list<std::uint8_t> bytes) {
  _SEQUENCE_octet octets;
  octets.bytes.assign(bytes);
  return octets;
}

// A canonical text of a representation tree: class, attributes, hidden flag, and its children.
inline std::string QORTestDescribeRep(const QORRep* rep) {
  if (!rep) return "-";
  std::string text = std::string(rep->IsA()) + "(" + std::to_string(rep->GetGraphicAttributeSet().word1) + "," +
                     std::to_string(rep->GetGraphicAttributeSet().word2) + (rep->IsHidden() ? ",hidden" : "");
  if (const auto* id = rep->GetIdentificator()) text += ",id" + std::to_string(id->GetIntId());
  if (const auto* bag = dynamic_cast<const QORBagRep*>(rep)) {
    text += "[";
    for (int i = 0; i < bag->GetChildCount(); ++i)
      text +=
          (i ? " " : "") + std::string(bag->IsChildOwned(i) ? "own:" : "ref:") + QORTestDescribeRep(bag->GetChild(i));
    text += "]";
  }
  if (const auto* custom = dynamic_cast<const QOR2DCustomRep*>(rep))
    text += "{" + std::to_string(custom->GetGPCount()) + "}";
  return text + ")";
}

// The representation tree a Buf element holds, described; "-" when it cannot be read back.
inline std::string QORTestRepOfBuf(const QORTestXmlNode* buf) {
  if (!buf || buf->text.empty()) return "-";
  _SEQUENCE_octet bytes;
  if (FAILED(QOROMBBase64Converter::Base64StringToSequence(QORUnicodeString(buf->text), -1, bytes))) return "-";
  QORRep_ptr rep;
  if (FAILED(QORReadSceneGraph(bytes.data(), bytes.length(), rep))) return "-";
  return QORTestDescribeRep(rep.get());
}

// The references held on an object (one is taken and given back to read it).
inline int QORTestRefCount(QORBaseUnknown* object) {
  object->AddRef();
  return static_cast<int>(object->Release());
}

struct QORTestGenerationModel {
  QORFullAnnotationSet_var set1 = QORMake<QORFullAnnotationSet>();
  QORFullAnnotationSet_var set2 = QORMake<QORFullAnnotationSet>();
  // Set 1.
  QORFullAnnotation* tolerance = nullptr;          // own representation, a secondary TTRS
  QORFullAnnotation* bare = nullptr;               // 3D visualisation but no representation
  QORFullAnnotation* framed = nullptr;             // associated visualisation: a bag with `text`
  QORFullAnnotation* text = nullptr;               // drawn inside framed's bag only
  QORFullAnnotation* frame = nullptr;              // reference frame without 3D visualisation
  QORFullAnnotation* datum33 = nullptr;            // type-33 datum with a representation
  QORFullView_var view1 = QORMake<QORFullView>();  // 3D bag, annotation sketch, section maker
  QORFullView_var view2 = QORMake<QORFullView>();  // no representation
  QORFullSketch_var sketch = QORMake<QORFullSketch>();
  QORFullCapture_var capture1 = QORMake<QORFullCapture>();  // clips by view1, representation
  QORFullCapture_var capture2 = QORMake<QORFullCapture>();  // no clipping, no representation
  QORFullTTRS_var ttrs1 = QORMake<QORFullTTRS>();
  QORFullTTRS_var ttrs2 = QORMake<QORFullTTRS>();
  QORFullProduct_var product = QORMake<QORFullProduct>();
  QORFullGeometry_var geometry1 = QORMake<QORFullGeometry>();  // representation, TTRS ttrs1 / ttrs2
  QORFullGeometry_var geometry2 = QORMake<QORFullGeometry>();  // no representation, TTRS ttrs1 again
  QORFullGeometry_var geometry3 = QORMake<QORFullGeometry>();  // no 3D visualisation: not gathered
  // Set 2.
  QORFullAnnotation* second = nullptr;

  QORTestGenerationModel() {
    QORRegisterFullModelComponents();
    tolerance = set1->CreateAnnotation({IID_QORIDAKToleranceZone, IID_QORISpecAttrAccess});
    tolerance->SetRepresentation(QORTestBagRep(u"T1", 0x100u));
    tolerance->SetTwoDRepMaker([] { return QORTestTwoDBag(u"T1"); });
    tolerance->SetObjectAttribute("CtrlRefElem", ttrs1);
    bare = set1->CreateAnnotation();
    bare->Answer(IID_QORI3DGeoVisu);
    framed = set1->CreateAnnotation({IID_QORIDAKAssociatedVisu});
    framed->SetRepresentation(QORTestBagRep(u"F", 0x200u));
    text = set1->CreateAnnotation({IID_QORIDAKText});
    text->SetRepresentation(QORTestTextRep(u"note", 0x300u));
    framed->AddAssociatedVisu(static_cast<QORIDAKComponent*>(text));
    frame = set1->CreateAnnotation({IID_QORIDAKReferenceFrame});
    datum33 = set1->CreateAnnotation({IID_QORIDAKDatumType33});
    datum33->SetRepresentation(QORTestBagRep(u"A", 0x400u));

    view1->SetRepresentation(QORTestBagRep(u"V1", 0x500u));
    sketch->SetRepresentation(QORTestTwoDBag(u"sketch"));
    view1->SetSketch(sketch);
    view1->SetSectionRepMaker([] { return QORTestBagRep(u"S", 0x600u); });
    set1->AddView(static_cast<QORIDAKView*>(view1.get()));
    set1->AddView(static_cast<QORIDAKView*>(view2.get()));

    capture1->SetClippingPlane(1);
    capture1->SetActiveView(view1);
    capture1->SetRepresentation(QORTestBagRep(u"C1", 0x700u));
    set1->AddCapture(static_cast<QORIKOVCapture*>(capture1.get()));
    set1->AddCapture(static_cast<QORIKOVCapture*>(capture2.get()));

    set1->AddTTRS(ttrs2);
    geometry1->SetRepresentation(QORTestBagRep(u"G1", 0x800u));
    geometry1->AddTTRS(ttrs1);
    geometry1->AddTRep(ttrs2);
    geometry2->AddTTRS(ttrs1);
    geometry3->SetAnswers3DGeoVisu(false);
    for (QORFullGeometry* geometry : {geometry1.get(), geometry2.get(), geometry3.get()})
      product->AddConstructedGeometry(static_cast<QORIKOVGeometry*>(geometry));
    set1->SetProduct(product);
    set1->SetThumbnail(2, QORTestOctets({1, 2, 3}));
    set1->SetThumbnail(3, QORTestOctets({4, 5, 6, 7}));
    set1->SetThumbnail(4, QORTestOctets({8}));

    second = set2->CreateAnnotation();
    second->SetRepresentation(QORTestBagRep(u"Z", 0x900u));
    set2->SetThumbnail(2, QORTestOctets({0xF0}));
    set2->SetThumbnail(3, QORTestOctets({0xF1}));
    set2->SetThumbnail(4, QORTestOctets({0xF2}));
  }
  ~QORTestGenerationModel() { QORRegisterFullModelComponents(false); }
  QORTestGenerationModel(const QORTestGenerationModel&) = delete;
  QORTestGenerationModel& operator=(const QORTestGenerationModel&) = delete;

  // A list of the given sets, in order.
  static QORIDAKList_var ListOf(std::initializer_list<QORFullAnnotationSet*> sets) {
    QORIDAKList_var list;
    EXPECT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
    for (QORFullAnnotationSet* set : sets) list->Add(static_cast<QORIDAKComponent*>(set), list->Count());
    return list;
  }
  QORIDAKList_var BothSets() { return ListOf({set1, set2}); }

  // Everything a generation could change: representations (attributes, children), generation
  // modes, references held on each object, and what is attached to viewpoints.
  std::string Describe() {
    std::string out;
    auto object = [&](const char* name, QORBaseUnknown* item, const QORRep* rep) {
      out +=
          std::string(name) + " refs=" + std::to_string(QORTestRefCount(item)) + " " + QORTestDescribeRep(rep) + "\n";
    };
    for (QORFullAnnotationSet* set : {set1.get(), set2.get()}) {
      out += "set mode=" + std::to_string(set->GetGenerationMode()) +
             " refs=" + std::to_string(QORTestRefCount(static_cast<QORIKOVSet*>(set))) + "\n";
      for (int i = 0; i < set->Count(); ++i)
        object("annotation", static_cast<QORIDAKComponent*>(set->Item(i)), set->Item(i)->GetRepresentation());
    }
    object("view1", static_cast<QORIDAKView*>(view1.get()), view1->GetRepresentation());
    object("view2", static_cast<QORIDAKView*>(view2.get()), view2->GetRepresentation());
    object("sketch", static_cast<QORI3DSideCompVisu*>(sketch.get()), sketch->GetRepresentation());
    object("capture1", static_cast<QORIKOVCapture*>(capture1.get()), capture1->GetRepresentation());
    object("capture2", static_cast<QORIKOVCapture*>(capture2.get()), capture2->GetRepresentation());
    for (QORFullGeometry* geometry : {geometry1.get(), geometry2.get(), geometry3.get()})
      object("geometry", static_cast<QORIKOVGeometry*>(geometry), geometry->GetRepresentation());
    for (QORFullTTRS* ttrs : {ttrs1.get(), ttrs2.get()}) object("ttrs", ttrs, nullptr);
    object("product", product, nullptr);
    if (QORVisManager* manager = QORVisManager::GetVisManager())
      out += "attached=" + std::to_string(manager->GetTotalAttachedCount()) + "\n";
    return out;
  }
};
