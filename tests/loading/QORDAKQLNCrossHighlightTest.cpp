// Cross-highlighting of light objects: what a picked annotation, TTRS or geometry brings out (the
// geometry its TTRS stand on in the product's lightweight representation, the constructed
// geometries they reference, the special texts that list it, the annotations on a geometry).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKQLNCrossHighlight.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "QORTestPartDocument.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIKOVResultSet.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVSetServices.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORFillDictionary.h"
#include "mechanical/QORIPrtPart.h"
#include "product/QORIProductRep.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORLightweightDocument.h"

namespace {

// What the product's representation comes from: the lightweight document (no reference, as the
// host's representations know their document).
class QORTestRepresentation final : public QORILinkableObject {
 public:
  explicit QORTestRepresentation(QORDocument* document) : m_document(document) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestRepresentation, QORILinkableObject>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORDocument* GetDocument() override { return m_document; }

 private:
  QORDocument* m_document;
  ~QORTestRepresentation() override = default;
};

// The product a light set stands for: its part document lists the sets, its representation shows
// it from a lightweight document.
class QORTestShownProduct final : public QORIProduct, public QORILinkableObject, public QORIProductRep {
 public:
  QORTestShownProduct(QORDocument* part, QORDocument* lightweight)
      : m_part(part), m_representation(QORMake<QORTestRepresentation>(lightweight)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestShownProduct, QORIProduct, QORILinkableObject, QORIProductRep>(this, iid, out) ==
        S_OK)
      return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORDocument* GetDocument() override { return m_part; }
  HRESULT GetRepresentation(QORBaseUnknown** representation) override {
    if (!representation) return E_FAIL;
    *representation = withRepresentation ? QORBaseUnknown_var(m_representation).Detach() : nullptr;
    return *representation ? S_OK : E_FAIL;
  }
  bool withRepresentation = true;

 private:
  QORDocument* m_part;
  QORVar<QORTestRepresentation> m_representation;
  ~QORTestShownProduct() override = default;
};

// A result set as a picked path holds it: an annotation set, a light set of the product, a result set.
class QORTestResultSet final : public QORIKOVSet, public QORIDAKLightSet, public QORIKOVResultSet {
 public:
  explicit QORTestResultSet(QORBaseUnknown* product) : m_product(product) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestResultSet, QORIKOVSet, QORIDAKLightSet, QORIKOVResultSet>(this, iid, out) == S_OK)
      return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetProduct(QORBaseUnknown** product) override {
    if (!product) return E_FAIL;
    *product = QORBaseUnknown_var(m_product).Detach();
    return S_OK;
  }
  using QORIKOVSet::GetProduct;

 private:
  QORBaseUnknown_var m_product;
  ~QORTestResultSet() override = default;
};

// A part in a picked path, with the product of its own that it is given (none by default).
class QORTestPickedPart final : public QORIPrtPart {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestPickedPart, QORIPrtPart>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORBaseUnknown_var GetProduct() override { return product; }
  QORBaseUnknown_var product;

 private:
  ~QORTestPickedPart() override = default;
};

// A product instance in a picked path, or the reference product of a part.
class QORTestPickedProduct final : public QORIProduct {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestPickedProduct, QORIProduct>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }

 private:
  ~QORTestPickedProduct() override = default;
};

// The annotation product's set services: the pick path of a geometry path is the context, the
// path's ids as representations are not known to it.
class QORTestSetServices final : public QORIKOVSetServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestSetServices, QORIKOVSetServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT MakePickPathFromIds(const QORRawCollint& subElementIds, const QORRawCollint& pathIds, QORBaseUnknown* context,
                              QORPickPath& pick) override {
    if (subElementIds.Size() != 1 || pathIds.IsEmpty() || subElementIds[1] != pathIds[pathIds.Size()]) return E_FAIL;
    pick.AddObject(context);
    pick.LoadPrimitiveIndex(subElementIds[1]);
    return S_OK;
  }

 private:
  ~QORTestSetServices() override = default;
};

// A representation carrying a model id; a bag when it is to have children.
QORRep* AddShown(QORBagRep& bag, int id, std::vector<QORRep_ptr>& keep, bool asBag) {
  QORRep_ptr rep(asBag ? static_cast<QORRep*>(new QOR3DBagRep()) : QORRep::CreateRep().release());
  rep->SetIdentificator(QORModelIdentificator(id));
  bag.AddChild(rep.get());
  keep.push_back(std::move(rep));
  return keep.back().get();
}

class QORDAKQLNCrossHighlightTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    ASSERT_EQ(QORInstantiateComponent("QORDAKQLNCrossHighlight", IID_QORIKOVCrossHighlightMngt, mngt.OutVoid()), S_OK);
    component = dynamic_cast<QORDAKQLNCrossHighlight*>(mngt.get());
    ASSERT_NE(component, nullptr);

    // The lightweight representation knows 10 and, below it, 20; nothing of 30, 40 or 50.
    part = QORMake<QORTestPartDocument>();
    lightweight = QORMake<QORLightweightDocument>();
    auto root = std::make_unique<QOR3DBagRep>();
    auto* ten = static_cast<QORBagRep*>(AddShown(*root, 10, shown, true));
    AddShown(*ten, 20, shown, false);
    lightweight->SetRep(QORRep_ptr(root.release()));
    product = QORMake<QORTestShownProduct>(part.get(), lightweight.get());
    ASSERT_EQ(set->SetProduct(static_cast<QORIProduct*>(product.get())), S_OK);
    QORVar<QORIDAKLightObject>::CastTo(set)->SetName(QORUnicodeString("Set"));
    part->sets.emplace_back(set.get());

    t1 = Make<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, "T1");
    t2 = Make<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, "T2");
    g1 = Make<QORIDAKLightCG>(&QORDAKLightContainer::CreateLightCG, "G1");
    g2 = Make<QORIDAKLightCG>(&QORDAKLightContainer::CreateLightCG, "G2");
    t1->AddGeomPathId(std::make_unique<QORRawCollint>(QORRawCollint{10, 20}));
    t1->AddGeomPathId(std::make_unique<QORRawCollint>(QORRawCollint{40, 50}));
    t2->AddGeomPathId(std::make_unique<QORRawCollint>(QORRawCollint{10, 30}));
    ASSERT_EQ(t1->SetReferencedCGs(QORRawCollint{1}), S_OK);
    ASSERT_EQ(g1->AddSecondTTRSLinkID(2), S_OK);  // the TRep of G1 is T2

    a1 = Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "A1");
    a2 = Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "A2");
    a3 = Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, "A3");
    ASSERT_EQ(a1->AddTTRSLinkID(1), S_OK);
    auto s1 = Special("S1");
    auto s2 = Special("S2");
    ASSERT_EQ(s1->AddAssociatedDAK(a2), S_OK);
    ASSERT_EQ(s1->AddAssociatedDAK(a1), S_OK);
    ASSERT_EQ(s2->AddAssociatedDAK(a2), S_OK);
  }
  void TearDown() override {
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVSetServicesComponent, nullptr);
  }

  template <class Object, class Create>
  QORVar<Object> Make(Create create, const char* name) {
    QORVar<Object> object;
    EXPECT_EQ((container.get()->*create)(object.Out(), set), S_OK);
    QORVar<QORIDAKLightObject>::CastTo(object)->SetName(QORUnicodeString(name));
    return object;
  }
  QORIDAKLightModel_var Special(const char* name) {
    auto text = Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, name);
    QORVar<QORIDAKLightObject>::CastTo(text)->SetType(1);
    text->SetAttributes(QORUnicodeString(u"S"));
    return text;
  }

  // [product, set, object].
  QORVar<QORPathElement> Picked(QORBaseUnknown* object) {
    auto path = QORMake<QORPathElement>();
    path->AddChildElement(static_cast<QORIProduct*>(product.get()));
    path->AddChildElement(set);
    if (object) path->AddChildElement(object);
    return path;
  }

  // Each related element as text: its elements' names ("P" for the product) and, when it designates
  // representations, their ids and the picked primitive.
  static std::vector<std::string> Texts(QORListValQORBaseUnknown_var& related) {
    std::vector<std::string> texts;
    for (const QORBaseUnknown_var& item : related) {
      auto* path = dynamic_cast<QORPathElement*>(item ? item->GetImpl() : nullptr);
      if (!path) {
        texts.push_back("<not a path>");
        continue;
      }
      std::string text;
      path->InitToTopElement();
      while (QORBaseUnknown* element = path->NextChildElement()) {
        const std::string name = QORTestNameOf(element);
        text += (text.empty() ? "" : "/") + (name.empty() ? std::string("P") : name);
      }
      if (!path->GetPickedReps().empty()) {
        text += " |";
        for (const QORRep* rep : path->GetPickedReps())
          text += " " + std::to_string(rep->GetIdentificator() ? rep->GetIdentificator()->GetIntId() : -1);
        text += " #" + std::to_string(path->GetPickedPrimitive());
      }
      texts.push_back(text);
    }
    return texts;
  }

  QORIKOVCrossHighlightMngt_var mngt;
  QORDAKQLNCrossHighlight* component = nullptr;
  QORTestPartDocument_var part;
  QORLightweightDocument_var lightweight;
  std::vector<QORRep_ptr> shown;
  QORVar<QORTestShownProduct> product;
  QORIDAKLightTTRS_var t1, t2;
  QORIDAKLightCG_var g1, g2;
  QORIDAKLightModel_var a1, a2, a3;
};

using Texts_t = std::vector<std::string>;

TEST_F(QORDAKQLNCrossHighlightTest, APickedObjectBringsOutItsRelatedElements) {
  struct Case {
    const char* name;
    QORBaseUnknown* picked;
    Texts_t related;
  };
  const Case cases[] = {
      // T1's first path with its sub-element; its second path is unknown to the representation;
      // G1, which T1 references; through G1's TRep T2, the element of T2's ids without the
      // sub-element the representation lacks; the special text S1 that lists A1.
      {"annotation on T1", a1.get(), {"P | 10 20 #20", "P/Set/G1", "P | 10 #-1", "P/Set/S1"}},
      {"annotation without TTRS, listed by two special texts", a2.get(), {"P/Set/S1", "P/Set/S2"}},
      {"annotation without TTRS, listed by no special text", a3.get(), {}},
      {"TTRS T1", t1.get(), {"P | 10 20 #20", "P/Set/G1", "P | 10 #-1"}},
      {"TTRS T2", t2.get(), {"P | 10 #-1"}},
      {"geometry G1, referenced by T1 that A1 uses", g1.get(), {"P/Set/A1"}},
      {"geometry G2, used by no annotation", g2.get(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto path = Picked(c.picked);
    QORListValQORBaseUnknown_var related;
    unsigned char flag = 7;
    EXPECT_EQ(mngt->GetRelatedEltFromElt(related, path, 0.0, flag, nullptr), S_OK);
    EXPECT_EQ(Texts(related), c.related);
    EXPECT_EQ(flag, c.related.empty() ? 0 : 1);
  }
}

TEST_F(QORDAKQLNCrossHighlightTest, TheWalkRefusesAPathWithoutLeaf) {
  QORListValQORBaseUnknown_var related;
  unsigned char flag = 7;
  EXPECT_EQ(mngt->GetRelatedEltFromElt(related, nullptr, 0.0, flag, nullptr), E_FAIL);
  auto empty = QORMake<QORPathElement>();
  EXPECT_EQ(mngt->GetRelatedEltFromElt(related, empty, 0.0, flag, nullptr), E_FAIL);
  EXPECT_EQ(related.Size(), 0);
}

TEST_F(QORDAKQLNCrossHighlightTest, TTRSGeometryResultTellsWhetherEveryPathCouldBeBuiltOn) {
  auto path = Picked(t1);
  struct Case {
    const char* name;
    std::function<void()> arrange;
    QORBaseUnknown* ttrs;
    HRESULT result;
    Texts_t related;
  };
  auto empty = Make<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, "T3");
  empty->AddGeomPathId(std::make_unique<QORRawCollint>());
  empty->AddGeomPathId(std::make_unique<QORRawCollint>(QORRawCollint{10, 20}));
  auto notLight = QORMake<QORTestLateTypeObject>("QORFullTTRS");
  const Case cases[] = {
      {"one path unknown to the representation still counts as built on",
       [] {},
       t1.get(),
       S_OK,
       {"P | 10 20 #20", "P/Set/G1"}},
      {"a path without ids", [] {}, empty.get(), E_FAIL, {"P | 10 20 #20"}},
      {"no lightweight representation",
       [this] { product->withRepresentation = false; },
       t1.get(),
       E_FAIL,
       {"P/Set/G1"}},
      {"no light TTRS", [] {}, notLight.get(), E_FAIL, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    QORListValQORBaseUnknown_var related;
    EXPECT_EQ(component->AddTTRSRelatedGeometry(c.ttrs, path, related), c.result);
    EXPECT_EQ(Texts(related), c.related);
    product->withRepresentation = true;
  }
  QORListValQORBaseUnknown_var related;
  EXPECT_EQ(component->AddTTRSRelatedGeometry(nullptr, path, related), E_FAIL);
  EXPECT_EQ(component->AddTTRSRelatedGeometry(t1, nullptr, related), E_FAIL);
  EXPECT_EQ(related.Size(), 0);
}

TEST_F(QORDAKQLNCrossHighlightTest, ATTRSPickedInAResultSetFailsThoughItsGeometryIsAdded) {
  auto resultSet = QORMake<QORTestResultSet>(static_cast<QORIProduct*>(product.get()));
  auto path = QORMake<QORPathElement>();
  path->AddChildElement(static_cast<QORIProduct*>(product.get()));
  path->AddChildElement(static_cast<QORIKOVSet*>(resultSet.get()));
  path->AddChildElement(t1);
  QORListValQORBaseUnknown_var related;
  EXPECT_EQ(component->AddTTRSRelatedGeometry(t1, path, related), E_FAIL);
  EXPECT_EQ(Texts(related), (Texts_t{"P | 10 20 #20", "P/P/G1"}));
}

TEST_F(QORDAKQLNCrossHighlightTest, NullHandlesAreReportedAndOtherObjectsGiveNothing) {
  QORTestLogCapture log;
  auto path = Picked(a1);
  QORListValQORBaseUnknown_var related;
  QORBaseUnknown_var none;
  EXPECT_EQ(component->AddDAKRelatedSpecialTexts(none, path, related), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER : NULL handler"));
  log.Clear();
  QORBaseUnknown_var annotation(a1);
  EXPECT_EQ(component->AddDAKRelatedSpecialTexts(annotation, nullptr, related), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER"));
  log.Clear();
  EXPECT_EQ(component->AddTTRSReferencedCGs(none, path, related), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("NULL handler"));
  QORBaseUnknown_var ttrsHandle(t1);
  EXPECT_EQ(component->AddTTRSReferencedCGPaths(ttrsHandle, nullptr, related), E_INVALIDARG);
  EXPECT_EQ(component->AddTTRSReferencedCGPaths(none, path, related), E_UNEXPECTED);

  // A TTRS is no annotation, an annotation no light TTRS: nothing, and success.
  EXPECT_EQ(component->AddDAKRelatedSpecialTexts(ttrsHandle, path, related), S_OK);
  EXPECT_EQ(component->AddTTRSReferencedCGs(annotation, path, related), S_OK);
  EXPECT_EQ(related.Size(), 0);
}

TEST_F(QORDAKQLNCrossHighlightTest, AnIncompleteSetAddsNoSpecialText) {
  // The set's annotation list cannot be read: nothing is added, and that is no failure.
  QORTestFail(set, "GetDAKList");
  auto path = Picked(a1);
  QORListValQORBaseUnknown_var related;
  QORBaseUnknown_var annotation(a1);
  EXPECT_EQ(component->AddDAKRelatedSpecialTexts(annotation, path, related), S_OK);
  EXPECT_EQ(related.Size(), 0);
}

TEST_F(QORDAKQLNCrossHighlightTest, TheAnnotationsOfAGeometryGoInTheCallersList) {
  QORTestLogCapture log;
  QORIDAKList* list = nullptr;
  EXPECT_EQ(component->GetGeometryRelatedDAK(nullptr, list), E_FAIL);
  EXPECT_EQ(list, nullptr);
  auto empty = QORMake<QORPathElement>();
  EXPECT_EQ(component->GetGeometryRelatedDAK(empty, list), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER"));
  auto made = QORIDAKList_var::Adopt(list);

  QORIDAKList_var mine;
  ASSERT_EQ(QORCreateQORIDAKList(mine.Out()), S_OK);
  mine->Add(QORVar<QORIDAKComponent>::CastTo(a2), 0);
  QORIDAKList* given = mine.get();
  EXPECT_EQ(component->GetGeometryRelatedDAK(Picked(g1), given), S_OK);
  EXPECT_EQ(given, mine.get());
  ASSERT_EQ(mine->Count(), 2);
  QORIDAKComponent_var second;
  mine->Item(1, second.Out());
  EXPECT_EQ(QORTestNameOf(second), "A1");
}

TEST_F(QORDAKQLNCrossHighlightTest, AResultSetTTRSIsShownThroughThePickedPartAndAlwaysFails) {
  auto pickedPart = QORMake<QORTestPickedPart>();
  auto path = QORMake<QORPathElement>();
  path->AddChildElement(pickedPart);
  path->AddChildElement(set);
  path->AddChildElement(t1);
  QORListValQORBaseUnknown_var related;

  // Without the set services: each path is reported and skipped.
  QORTestLogCapture log;
  EXPECT_EQ(component->AddResultSetTTRSRelatedGeometry(t1, path, related), E_FAIL);
  EXPECT_TRUE(log.Reported("ON POINTER"));
  EXPECT_EQ(related.Size(), 0);

  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVSetServicesComponent,
                               [] { return QORBaseUnknown_var(QORMake<QORTestSetServices>()); });
  EXPECT_EQ(component->AddResultSetTTRSRelatedGeometry(t1, path, related), E_FAIL);
  // Each path of T1 below the picked path, the part as what the pick designates.
  ASSERT_EQ(related.Size(), 2);
  for (const QORBaseUnknown_var& item : related) {
    auto* element = dynamic_cast<QORPathElement*>(item->GetImpl());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetSize(), 4);
  }
  // No part in the path, or a TTRS that is no light TTRS: nothing.
  related.RemoveAll();
  EXPECT_EQ(component->AddResultSetTTRSRelatedGeometry(t1, Picked(t1), related), E_FAIL);
  EXPECT_EQ(component->AddResultSetTTRSRelatedGeometry(a1, path, related), E_FAIL);
  EXPECT_EQ(component->AddResultSetTTRSRelatedGeometry(nullptr, path, related), E_FAIL);
  EXPECT_EQ(related.Size(), 0);
}

// In an assembly one part stands in several instances: the pick of a result-set TTRS designates
// the geometry through the instance the path goes through, never through the part's own product,
// which all instances share. A path without product goes through the part itself.
TEST_F(QORDAKQLNCrossHighlightTest, AResultSetTTRSIsShownInTheInstanceOfThePickedPath) {
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVSetServicesComponent,
                               [] { return QORBaseUnknown_var(QORMake<QORTestSetServices>()); });
  auto pickedPart = QORMake<QORTestPickedPart>();
  auto reference = QORMake<QORTestPickedProduct>();
  pickedPart->product = QORBaseUnknown_var(static_cast<QORIProduct*>(reference.get()));
  auto first = QORMake<QORTestPickedProduct>();
  auto second = QORMake<QORTestPickedProduct>();
  struct Case {
    const char* what;
    QORBaseUnknown* instance;  // null: no product on the path
    QORBaseUnknown* context;
  };
  const Case cases[] = {
      {"first instance", static_cast<QORIProduct*>(first.get()), static_cast<QORIProduct*>(first.get())},
      {"second instance", static_cast<QORIProduct*>(second.get()), static_cast<QORIProduct*>(second.get())},
      {"no instance", nullptr, static_cast<QORIPrtPart*>(pickedPart.get())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto path = QORMake<QORPathElement>();
    if (c.instance) path->AddChildElement(c.instance);
    path->AddChildElement(pickedPart);
    path->AddChildElement(t1);
    QORListValQORBaseUnknown_var related;
    EXPECT_EQ(component->AddResultSetTTRSRelatedGeometry(t1, path, related), E_FAIL);
    ASSERT_EQ(related.Size(), 2);
    for (const QORBaseUnknown_var& item : related) {
      auto* element = dynamic_cast<QORPathElement*>(item->GetImpl());
      ASSERT_NE(element, nullptr);
      // The picked path, then what the pick designates: the context.
      element->InitToLeafElement();
      QORBaseUnknown* leaf = element->NextFatherElement();
      ASSERT_NE(leaf, nullptr);
      EXPECT_TRUE(leaf->IsEqual(c.context));
      EXPECT_FALSE(leaf->IsEqual(static_cast<QORIProduct*>(reference.get())));
      EXPECT_EQ(element->GetSize(), path->GetSize() + 1);
    }
  }
}

}  // namespace
