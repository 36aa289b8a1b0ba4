#pragma once
// Light objects for the tests of the extensions: a kernel set with one object of each kind made
// through the container, and items of our own that a test puts in a set's lists and that answer
// exactly the interfaces it chooses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/QORMetaClass.h"
#include "framework/QORRawColl.h"
#include "framework/QORVar.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightFake.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "lightkernel/QORLightRawList.h"
#include "ttrs/QORITTRS.h"

// An object of a kernel list kind that answers QORIDAKLightObject and the interfaces listed, and
// nothing the module registers (its late type is the kernel's common base).
template <QORLightListKind Kind, class... Answers>
class QORTestLightItem final : public QORDAKLightAdapt, public Answers... {
 public:
  QORLightListKind ListKind() const noexcept override { return Kind; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if constexpr (sizeof...(Answers) > 0) {
      if (QORAnswerInterfaces<QORTestLightItem, Answers...>(this, iid, out) == S_OK) return S_OK;
    }
    return QORDAKLightAdapt::QueryInterface(iid, out);
  }

 private:
  ~QORTestLightItem() override = default;
};

// A TTRS of our own for a set's TTRS list: an object of the kernel's TTRS kind that answers
// QORITTRS (composed of no TTRS) and nothing the module registers.
class QORTestTTRSItem final : public QORDAKLightAdapt, public QORITTRS {
 public:
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::TTRS; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestTTRSItem, QORITTRS>(this, iid, out) == S_OK) return S_OK;
    return QORDAKLightAdapt::QueryInterface(iid, out);
  }
  int IsComposedOfTTRS() override { return 0; }

 private:
  ~QORTestTTRSItem() override = default;
};

// An object of any late type, answering nothing of its own.
class QORTestLateTypeObject : public QORBaseUnknown {
 public:
  explicit QORTestLateTypeObject(const char* lateType) : m_meta(fct_FindMetaObject(lateType)) {}
  QORMetaClass* GetMetaObject() const override { return m_meta; }

 private:
  QORMetaClass* m_meta;

 protected:
  ~QORTestLateTypeObject() override = default;
};

// The name a light object was given, read back (empty when it cannot be read).
inline std::string QORTestNameOf(QORBaseUnknown* object) {
  auto light = QORVar<QORIDAKLightObject>::CastTo(object);
  QORUnicodeString name;
  if (!light || FAILED(light->GetName(name))) return {};
  return name.ConvertToUTF8();
}

// What a light object says of itself through QORIDAKLightObject; 9 (-1 for the index, empty texts)
// where it does not answer.
struct QORTestLightIdentity {
  std::string name, uuid;
  unsigned short type = 9, subType = 9, status = 9;
  int index = -1;
};
inline QORTestLightIdentity QORTestIdentityOf(QORBaseUnknown* object) {
  QORTestLightIdentity identity;
  const auto light = QORQuery<QORIDAKLightObject>(object);
  if (!light) return identity;
  QORUnicodeString name, uuid;
  if (SUCCEEDED(light->GetName(name))) identity.name = name.ConvertToUTF8();
  if (SUCCEEDED(light->GetUUId(uuid))) identity.uuid = uuid.ConvertToUTF8();
  light->GetType(&identity.type);
  light->GetSubType(&identity.subType);
  light->GetStatus(&identity.status);
  light->GetIndex(&identity.index);
  return identity;
}

// The ids of the path at a 1-based position of a collection of paths (QORRawCollint items, not
// owned here).
inline std::vector<int> QORTestPathIds(const QORRawCollPV& paths, int position) {
  std::vector<int> ids;
  if (const auto* path = static_cast<const QORRawCollint*>(paths[position]))
    for (int id : *path) ids.push_back(id);
  return ids;
}

// The index a light object was given (0 when it cannot say).
inline int QORTestIndexOf(QORBaseUnknown* object) {
  int index = 0;
  if (const auto light = QORQuery<QORIDAKLightObject>(object)) light->GetIndex(&index);
  return index;
}

// The indexes of the light objects of a kernel list, in list order; none for a null list.
inline std::vector<int> QORTestIndexes(const QORLightRawList* list) {
  std::vector<int> indexes;
  if (list)
    for (const auto& item : *list) indexes.push_back(QORTestIndexOf(item.get()));
  return indexes;
}

// The ids of a list the kernel hands out (the caller's, deleted here); none for a null list.
inline std::vector<int> QORTestOwnedInts(QORRawCollint* ids) {
  const std::unique_ptr<QORRawCollint> held(ids);
  std::vector<int> values;
  if (held)
    for (int id : *held) values.push_back(id);
  return values;
}

// The object at a 1-based position of a kernel list (or of the set's list that `get` reads) as
// interface T; null when there is none or it does not answer T.
template <class T>
QORVar<T> QORTestItem(const QORLightRawList* list, int position) {
  return list ? QORVar<T>::CastTo(list->Item(position - 1)) : QORVar<T>();
}
template <class T>
QORVar<T> QORTestItem(QORIDAKLightSet* set, HRESULT (QORIDAKLightSet::*get)(const QORLightRawList**), int position) {
  const QORLightRawList* list = nullptr;
  (set->*get)(&list);
  return QORTestItem<T>(list, position);
}

// The names of a typed list's items (QORIDAKList, QORITTRSList, ...), in list order; none for a
// null list. Every item must be readable.
template <class List>
std::vector<std::string> QORTestNames(List* list) {
  std::vector<std::string> names;
  if (!list) return names;
  for (int i = 0; i < list->Count(); ++i) {
    QORVar<typename List::element_type> item;
    EXPECT_EQ(list->Item(i, item.Out()), S_OK);
    names.push_back(QORTestNameOf(item.get()));
  }
  return names;
}

// Makes the named operation of the kernel object behind `object` fail.
inline void QORTestFail(QORBaseUnknown* object, const char* operation) {
  QORLightFailureSwitch* failures = QORLightFailureSwitch::Of(object);
  ASSERT_NE(failures, nullptr);
  failures->FailOperation(operation);
}

class QORTestLightObjectsFixture : public testing::Test {
 protected:
  void SetUp() override {
    container = QORMake<QORDAKLightContainer>();
    ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
    kernelSet = QORDAKLightSet::FromObject(set);
    ASSERT_NE(kernelSet, nullptr);
  }

  // A new object of each kind in the fixture's set, by late type.
  std::vector<std::pair<std::string, QORBaseUnknown_var>> OneOfEachKind() {
    std::vector<std::pair<std::string, QORBaseUnknown_var>> objects;
    QORIDAKLightModel_var annotation;
    QORIDAKLightView_var view;
    QORIDAKLightTTRS_var ttrs;
    QORIDAKLightRefFrame_var frame;
    QORIDAKLightCapture_var capture;
    QORIDAKLightCG_var geometry;
    QORIDAKLightFake_var fake;
    EXPECT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
    EXPECT_EQ(container->CreateLightView(view.Out(), set), S_OK);
    EXPECT_EQ(container->CreateLightTTRS(ttrs.Out(), set), S_OK);
    EXPECT_EQ(container->CreateLightRefFrame(frame.Out(), set), S_OK);
    EXPECT_EQ(container->CreateLightCapture(capture.Out(), set), S_OK);
    EXPECT_EQ(container->CreateLightCG(geometry.Out(), set), S_OK);
    EXPECT_EQ(container->CreateLightFake(fake.Out(), set), S_OK);
    objects.emplace_back("QORDAKLightDAK", QORBaseUnknown_var(annotation.get()));
    objects.emplace_back("QORDAKLightSet", QORBaseUnknown_var(set.get()));
    objects.emplace_back("QORDAKLightView", QORBaseUnknown_var(view.get()));
    objects.emplace_back("QORDAKLightTTRS", QORBaseUnknown_var(ttrs.get()));
    objects.emplace_back("QORDAKLightRefFrame", QORBaseUnknown_var(frame.get()));
    objects.emplace_back("QORDAKLightCapture", QORBaseUnknown_var(capture.get()));
    objects.emplace_back("QORDAKLightCG", QORBaseUnknown_var(geometry.get()));
    objects.emplace_back("QORDAKLightFake", QORBaseUnknown_var(fake.get()));
    return objects;
  }

  // Puts a test item in the set's list of its kind, named.
  template <class Item>
  QORVar<Item> AddItem(const char* name) {
    auto item = QORMake<Item>();
    EXPECT_GT(kernelSet->Adopt(item.get()), 0);
    EXPECT_EQ(item->SetName(QORUnicodeString(name)), S_OK);
    return item;
  }

  QORVar<QORDAKLightContainer> container;
  QORIDAKLightSet_var set;
  QORDAKLightSet* kernelSet = nullptr;
};
