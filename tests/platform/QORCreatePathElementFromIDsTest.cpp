// Path elements completed from the ids of a geometry path: the representations the ids name in a
// representation tree, with or without the sub-element.
#include <gtest/gtest.h>

#include <vector>

#include "visualization/QOR3DBagRep.h"
#include "visualization/QORCreatePathElementFromIDs.h"

namespace {

TEST(QORCreatePathElementFromIDs, FindsTheRepresentationsOfTheIdsAndTheirSubElement) {
  // The tree is a single branch, root over 10 over 20. The ids in the cases start below the root,
  // which is never part of an expected result.
  QOR3DBagRep root;
  QOR3DBagRep ten;
  ten.SetIdentificator(QORModelIdentificator(10));
  QORRep_ptr twenty = QORRep::CreateRep();
  twenty->SetIdentificator(QORModelIdentificator(20));
  root.AddChild(&ten);
  ten.AddChild(twenty.get());

  struct Case {
    const char* name;
    std::vector<int> ids;
    std::vector<int> sub;
    HRESULT result;
    // Expected only on success, from the outermost representation to the innermost. The primitive
    // is the sub-element's id, or -1 when none was asked for.
    std::vector<const QORRep*> picked;
    int primitive;
  };
  // For the ids 10 and 30 the walk finds 10 and stops at 30. Without a sub-element that partial
  // path is a success with just ten; with sub-element 30 it fails. If even the first id is
  // unknown, nothing is picked and the call fails.
  const Case cases[] = {
      {"every id, with its sub-element", {10, 20}, {20}, S_OK, {&ten, twenty.get()}, 20},
      {"every id, without sub-element", {10, 20}, {}, S_OK, {&ten, twenty.get()}, -1},
      {"a sub-element not shown", {10, 30}, {30}, E_FAIL, {}, -1},
      {"without it, the ids as far as they go", {10, 30}, {}, S_OK, {&ten}, -1},
      {"a sub-element that is not the path's last id", {10, 20}, {10}, E_FAIL, {}, -1},
      {"an unknown first id", {40, 20}, {}, E_FAIL, {}, -1},
      {"no ids", {}, {}, E_FAIL, {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto element = QORMake<QORPathElement>();
    // Root and 99 match no expected result, so both a success that writes nothing and a failure
    // that writes something would show.
    element->SetPicked({&root}, 99);
    const HRESULT result =
        QORCreatePathElementFromIDs(element, &root, c.ids.data(), static_cast<int>(c.ids.size()),
                                    c.sub.empty() ? nullptr : c.sub.data(), static_cast<int>(c.sub.size()));
    EXPECT_EQ(result, c.result);
    if (SUCCEEDED(result)) {
      EXPECT_EQ(element->GetPickedReps(), c.picked);
      EXPECT_EQ(element->GetPickedPrimitive(), c.primitive);
    } else {
      EXPECT_EQ(element->GetPickedReps(), std::vector<const QORRep*>{&root}) << "a failure leaves the element alone";
      EXPECT_EQ(element->GetPickedPrimitive(), 99);
    }
  }
  const int ids[] = {10};
  EXPECT_EQ(QORCreatePathElementFromIDs(nullptr, &root, ids, 1, nullptr, 0), E_FAIL);
  const auto element = QORMake<QORPathElement>();
  EXPECT_EQ(QORCreatePathElementFromIDs(element, nullptr, ids, 1, nullptr, 0), E_FAIL);
  // A negative count is refused, and so is a null sub-element pointer with a count of 1; null is
  // accepted above only with a count of 0.
  EXPECT_EQ(QORCreatePathElementFromIDs(element, &root, ids, -1, nullptr, 0), E_FAIL);
  EXPECT_EQ(QORCreatePathElementFromIDs(element, &root, ids, 1, nullptr, 1), E_FAIL);
  // Unlinked from the leaf upwards while all three still exist, since ten and root are locals that
  // end with this scope.
  ten.RemoveChild(twenty.get());
  root.RemoveChild(&ten);
}

}  // namespace
