/*
 * Checks insertion, copying and interface queries of the typed lists, with one small
 * reference-counted component as the item. The component answers both a component and a capture
 * interface, so it fits either list, and its id lets IdAt tell which object sits at a position.
 * Lists and items come back through out-parameters into _var holders.
 */
#include <gtest/gtest.h>

#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIKOVCaptureList.h"
#include "framework/QORVar.h"

namespace {

class QORTestComponent : public QORIDAKComponent, public QORIKOVCapture {
 public:
  explicit QORTestComponent(int value) : id(value) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    // The two interfaces of this class are tried first; other requests go on to the base.
    if (QORAnswerInterfaces<QORTestComponent, QORIDAKComponent, QORIKOVCapture>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  int id;

 protected:
  ~QORTestComponent() override = default;
};

// Gives -1 when there is no item at the index, so test ids must not be -1.
int IdAt(QORIDAKList* list, int index) {
  QORIDAKComponent_var item;
  if (FAILED(list->Item(index, item.Out()))) return -1;
  return dynamic_cast<QORTestComponent*>(item.get())->id;
}

TEST(QORTypedListTest, AddInsertsAtTheZeroBasedPosition) {
  QORIDAKList_var list;
  ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  auto a1 = QORMake<QORTestComponent>(1), a2 = QORMake<QORTestComponent>(2);
  auto r1 = QORMake<QORTestComponent>(11), r2 = QORMake<QORTestComponent>(12);
  // Two walks that each count their positions from 0: the second walk's items end up first.
  list->Add(a1.get(), 0);
  list->Add(a2.get(), 1);
  // Position 0 pushes the earlier items back: 1, 2 becomes 11, 1, 2 and then 11, 12, 1, 2.
  list->Add(r1.get(), 0);
  list->Add(r2.get(), 1);
  ASSERT_EQ(list->Count(), 4);
  EXPECT_EQ(IdAt(list, 0), 11);
  EXPECT_EQ(IdAt(list, 1), 12);
  EXPECT_EQ(IdAt(list, 2), 1);
  EXPECT_EQ(IdAt(list, 3), 2);
  list->Add(a1.get(), 99);  // past the end appends
  EXPECT_EQ(IdAt(list, 4), 1);
  EXPECT_EQ(IdAt(list, 5), -1);
  EXPECT_EQ(IdAt(list, -1), -1);

  QORIDAKList_var copy;
  ASSERT_EQ(QORCreateQORIDAKList(list, copy.Out()), S_OK);
  EXPECT_EQ(copy->Count(), 5);
  // The item is in the copy twice, at 2 and 4, and one call removes one of them.
  EXPECT_EQ(copy->Remove(a1.get()), S_OK);
  EXPECT_EQ(copy->Count(), 4);
  EXPECT_EQ(list->Count(), 5) << "the copy is a list of its own";
  EXPECT_EQ(QORCreateQORIDAKList(nullptr), E_FAIL);
}

TEST(QORTypedListTest, TheCaptureListAnswersBothCaptureListInterfacesOverTheSameItems) {
  QORIKOVCaptureList_var captures;
  ASSERT_EQ(QORCreateQORIKOVCaptureList(captures.Out()), S_OK);
  auto c = QORMake<QORTestComponent>(5);
  captures->Add(c.get(), 0);
  auto plain = QORQuery<QORIDAKCaptureList>(captures.get());
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Count(), 1);
  QORBaseUnknown_var item;
  ASSERT_EQ(plain->Item(0, item.Out()), S_OK);
  // Compared through IsEqual because pointers to different interfaces of one object can differ in
  // address.
  EXPECT_TRUE(item->IsEqual(c.get()));
  // The same object may be added again, and the capture list sees the new count.
  EXPECT_EQ(plain->Add(item, 0), S_OK);
  EXPECT_EQ(captures->Count(), 2);
}

}  // namespace
