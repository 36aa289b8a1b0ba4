// What the creators and the TTRS extension do when memory runs out: the process-wide allocation
// functions are replaced here so that a test can make the allocations of one size fail.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "lightkernel/QORDAKLightCapture.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORDAKLightRefFrame.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORDAKLightTTRS.h"
#include "QORDAKLightTTRSServicesImpl.h"
#include "lightkernel/QORDAKLightView.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORICreateInstance.h"
#include "annotations/QORIKOVIDServices.h"
#include "ttrs/QORIKOVTTRSServices.h"
#include "ttrs/QORITTRS.h"
#include "QORLightKOVIDServices.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"

namespace {

std::size_t g_failingSize = 0;
int g_failuresLeft = 0;
long g_allocations = 0;

bool FailsNow(std::size_t size) noexcept {
  ++g_allocations;
  if (g_failuresLeft <= 0 || size != g_failingSize) return false;
  --g_failuresLeft;
  return true;
}

// Kept out of line: the compiler would otherwise pair an inlined `new` with the `free` below and
// report a mismatch that these replacements make sound.
[[gnu::noinline]] void* Allocate(std::size_t size) noexcept { return std::malloc(size ? size : 1); }
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

// The next `count` allocations of `size` bytes fail.
void FailAllocations(std::size_t size, int count = 1) {
  g_failingSize = size;
  g_failuresLeft = count;
}

}  // namespace

#define QOR_TEST_ALLOCATION __attribute__((visibility("default")))

QOR_TEST_ALLOCATION void* operator new(std::size_t size) {
  void* p = FailsNow(size) ? nullptr : Allocate(size);
  if (!p) throw std::bad_alloc();
  return p;
}
QOR_TEST_ALLOCATION void* operator new[](std::size_t size) {
  void* p = FailsNow(size) ? nullptr : Allocate(size);
  if (!p) throw std::bad_alloc();
  return p;
}
QOR_TEST_ALLOCATION void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return FailsNow(size) ? nullptr : Allocate(size);
}
QOR_TEST_ALLOCATION void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return FailsNow(size) ? nullptr : Allocate(size);
}
QOR_TEST_ALLOCATION void operator delete(void* p) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete[](void* p) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete(void* p, std::size_t) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete[](void* p, std::size_t) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace {

struct CreatorCase {
  const char* lateType;
  std::size_t size;
};

void PrintTo(const CreatorCase& c, std::ostream* os) { *os << c.lateType; }

class QORLightAllocationFailureCreators : public testing::TestWithParam<CreatorCase> {};

TEST_P(QORLightAllocationFailureCreators, AFailedAllocationGivesSuccessAndNoObject) {
  auto classObject = QORMake<QORTestLateTypeObject>(GetParam().lateType);
  auto creator = QORQuery<QORICreateInstance>(classObject.get());
  ASSERT_TRUE(creator);
  const long before = g_allocations;
  EXPECT_EQ(creator->CreateInstance(nullptr), E_FAIL);
  EXPECT_EQ(g_allocations, before) << "a null out pointer makes nothing";
  void* made = reinterpret_cast<void*>(1);
  FailAllocations(GetParam().size);
  EXPECT_EQ(creator->CreateInstance(&made), S_OK);
  EXPECT_EQ(g_failuresLeft, 0) << "the object's allocation was the one refused";
  EXPECT_EQ(made, nullptr);
  // The next one is made.
  ASSERT_EQ(creator->CreateInstance(&made), S_OK);
  ASSERT_NE(made, nullptr);
  QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(made)).reset();
}

INSTANTIATE_TEST_SUITE_P(EveryCreator, QORLightAllocationFailureCreators,
                         testing::Values(CreatorCase{"QORDAKLightCapture", sizeof(QORDAKLightCapture)},
                                         CreatorCase{"QORDAKLightContainer", sizeof(QORDAKLightContainer)},
                                         CreatorCase{"QORDAKLightDAK", sizeof(QORDAKLightDAK)},
                                         CreatorCase{"QORDAKLightRefFrame", sizeof(QORDAKLightRefFrame)},
                                         CreatorCase{"QORDAKLightSet", sizeof(QORDAKLightSet)},
                                         CreatorCase{"QORDAKLightTTRS", sizeof(QORDAKLightTTRS)},
                                         CreatorCase{"QORDAKLightView", sizeof(QORDAKLightView)},
                                         CreatorCase{"QORLightKOVIDServices", sizeof(QORLightKOVIDServices)}));

TEST(QORLightAllocationFailureTest, ServiceComponentsThatCannotBeMadeAreNotHandedOut) {
  void* out = reinterpret_cast<void*>(1);
  FailAllocations(sizeof(QORLightKOVIDServices));
  EXPECT_EQ(QORInstantiateComponent("QORLightKOVIDServices", IID_QORIKOVIDServices, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(g_failuresLeft, 0);
  FailAllocations(sizeof(QORDAKLightTTRSServicesImpl));
  out = reinterpret_cast<void*>(1);
  EXPECT_EQ(QORInstantiateComponent("QORDAKLightTTRSServicesImpl", IID_QORIKOVTTRSServices, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(g_failuresLeft, 0);
  g_failuresLeft = 0;
}

TEST(QORLightAllocationFailureTest, AnRGEThatCannotBeMadeIsReportedAndItsPathSkipped) {
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  QORIDAKLightTTRS_var ttrs;
  ASSERT_EQ(container->CreateLightTTRS(ttrs.Out(), set), S_OK);
  for (int id : {1, 2, 3}) {
    auto path = std::make_unique<QORRawCollint>();
    path->Append(id);
    ASSERT_EQ(ttrs->AddGeomPathId(std::move(path)), S_OK);
  }
  auto asTTRS = QORQuery<QORITTRS>(ttrs.get());
  ASSERT_TRUE(asTTRS);
  QORTestLogCapture log;
  QORListValQORBaseUnknown_var components;
  FailAllocations(sizeof(QORDAKLightRGE));
  EXPECT_EQ(asTTRS->GetComponents(components), S_OK);
  EXPECT_EQ(g_failuresLeft, 0);
  ASSERT_EQ(components.Size(), 2);
  QORRawCollPV paths;
  ASSERT_EQ(QORQuery<QORIDAKLightRGE>(components[1].get())->GetGeomPathId(paths), S_OK);
  EXPECT_EQ((*static_cast<QORRawCollint*>(paths[1]))[1], 2) << "the first path was the one skipped";
  ASSERT_EQ(log.Reports().size(), 1u);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  set->Reset();
}

}  // namespace
