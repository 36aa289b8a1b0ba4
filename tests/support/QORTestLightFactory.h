#pragma once
// The light-model factory on a kernel container, with the full-model description of one object
// gathered in a record whose fields default to "not given", and the owners a light set is made for.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QOREDAKLightModelFactoryAdvanced.h"
#include "QORTestLightObjects.h"
#include "annotations/QORIDAKLightModelHandler.h"
#include "annotations/QORIDAKLightSetOwner.h"
#include "framework/QORLists.h"
#include "framework/QORMetaClass.h"
#include "lightkernel/QORIDAKLightModelFactoryAdvanced.h"
#include "math/QORMathPlane.h"
#include "math/QORMathPoint2D.h"
#include "mechanical/QORIPrtPart.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORILinkableObject.h"
#include "product/QORIProduct.h"
#include "visualization/QORRep.h"

// What CreateDAKLightObject is given besides the set and the kind; null pointers where not given.
struct QORTestObjectDescription {
  bool representation = true;  // a new representation, taken over by the factory
  std::optional<std::vector<std::vector<int>>> geometryPaths{};
  const QORLightRawList* linked = nullptr;
  std::optional<QORUnicodeString> alias{};
  std::optional<QORUnicodeString> text{};
  std::optional<QORUnicodeString> noaName{};
  std::optional<double> tolerance{};
  const QORRawCollPV* cameraOrProfile = nullptr;
  std::optional<QORMathPlane> plane{};
  const QORRawCollPV* hidden = nullptr;
  const QORRawCollPV* visible = nullptr;
  const QORLightRawList* geometries = nullptr;
  const QORLightRawList* gdtPlanes = nullptr;
};

// Int lists handed to the factory as the items of a raw collection (the caller keeps them).
class QORTestIntLists {
 public:
  explicit QORTestIntLists(const std::vector<std::vector<int>>& lists, bool nullInMiddle = false) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
      if (nullInMiddle && i == 1) m_collection.Append(nullptr);
      auto& held = m_lists.emplace_back(std::make_unique<QORRawCollint>());
      for (int value : lists[i]) held->Append(value);
      m_collection.Append(held.get());
    }
  }
  const QORRawCollPV* get() const noexcept { return &m_collection; }

 private:
  std::vector<std::unique_ptr<QORRawCollint>> m_lists;
  QORRawCollPV m_collection;
};

class QORTestLightFactoryFixture : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    factory = QORQuery<QORIDAKLightModelFactoryAdvanced>(container.get());
    ASSERT_TRUE(factory);
    extension = QORSysDynamicCast<QOREDAKLightModelFactoryAdvanced>(container.get());
    ASSERT_NE(extension, nullptr);
  }

  // CreateDAKLightObject in the fixture's set (or `in`), the new object in `made`.
  HRESULT Create(const IID& family, const IID& type, const QORTestObjectDescription& d = {},
                 QORBaseUnknown_var* made = nullptr, QORBaseUnknown* in = nullptr) {
    std::optional<QORTestIntLists> paths;
    if (d.geometryPaths) paths.emplace(*d.geometryPaths);
    QORRep_ptr rep = d.representation ? QORRep::CreateRep() : nullptr;
    QORBaseUnknown* out = nullptr;
    const HRESULT hr = factory->CreateDAKLightObject(
        in ? in : set.get(), &out, &family, &type, std::move(rep), paths ? paths->get() : nullptr, d.linked,
        d.alias ? &*d.alias : nullptr, d.text ? &*d.text : nullptr, d.noaName ? &*d.noaName : nullptr,
        d.tolerance ? &*d.tolerance : nullptr, d.cameraOrProfile, d.plane ? &*d.plane : nullptr, d.hidden, d.visible,
        d.geometries, d.gdtPlanes);
    auto held = QORBaseUnknown_var::Adopt(out);
    if (made) *made = held;
    return hr;
  }

  // The number of objects in a list of the set (0 while the kernel holds none).
  int CountOf(HRESULT (QORIDAKLightSet::*list)(const QORLightRawList**)) {
    const QORLightRawList* items = nullptr;
    EXPECT_EQ((set.get()->*list)(&items), S_OK);
    return items ? items->Count() : 0;
  }
  int TotalCount() {
    return CountOf(&QORIDAKLightSet::GetDAKList) + CountOf(&QORIDAKLightSet::GetViewList) +
           CountOf(&QORIDAKLightSet::GetTTRSList) + CountOf(&QORIDAKLightSet::GetCaptureList) +
           CountOf(&QORIDAKLightSet::GetRefFrameList) + CountOf(&QORIDAKLightSet::GetCGList);
  }

  QORIDAKLightModelFactoryAdvanced_var factory;
  QOREDAKLightModelFactoryAdvanced* extension = nullptr;
};

// The attribute text of a light annotation ("<none>" when it cannot be read).
inline std::string QORTestAttributesOf(QORBaseUnknown* object) {
  auto model = QORVar<QORIDAKLightModel>::CastTo(object);
  QORUnicodeString text;
  if (!model || FAILED(model->GetAttributes(text))) return "<none>";
  return text.ConvertToUTF8();
}

// An owner of a light set: answers QORIDAKLightSetOwner and what it is told, with the late type
// given; its document (for QORILinkableObject) is held with a reference.
class QORTestSetOwner final : public QORIDAKLightSetOwner,
                              public QORIDAKLightModelHandler,
                              public QORILinkableObject,
                              public QORIProduct,
                              public QORIPrtPart {
 public:
  struct Answers {
    bool owner = true;
    bool handler = false;
    bool linkable = false;
    bool product = false;
    bool part = false;
  };
  QORTestSetOwner(const char* lateType, Answers answers) : m_meta(fct_FindMetaObject(lateType)), m_answers(answers) {}

  QORMetaClass* GetMetaObject() const override { return m_meta; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    const bool answered = (m_answers.owner && iid == IID_QORIDAKLightSetOwner) ||
                          (m_answers.handler && iid == IID_QORIDAKLightModelHandler) ||
                          (m_answers.linkable && iid == IID_QORILinkableObject) ||
                          (m_answers.product && iid == IID_QORIProduct) || (m_answers.part && iid == IID_QORIPrtPart);
    if (answered)
      return QORAnswerInterfaces<QORTestSetOwner, QORIDAKLightSetOwner, QORIDAKLightModelHandler, QORILinkableObject,
                                 QORIProduct, QORIPrtPart>(this, iid, out);
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORDocument* GetDocument() override { return m_document.get(); }
  QORBaseUnknown_var GetProduct() override { return partProduct; }

  void SetDocument(const char* kind) { m_document = QORMake<QORDocument>(kind); }

  // The product of a part (QORIPrtPart::GetProduct).
  QORBaseUnknown_var partProduct;

 private:
  QORMetaClass* m_meta;
  Answers m_answers;
  QORVar<QORDocument> m_document;
  ~QORTestSetOwner() override = default;
};
