// What the framework, the creators and the extensions do when memory runs out: the process-wide
// allocation functions are replaced (QORTestAllocationHooks.h) so that a test can make the
// allocations of one size, or the n-th allocation from now, fail, and count the allocations still
// live.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "QORDAKLightTTRSServicesImpl.h"
#include "QORLightKOVIDServices.h"
#include "QORTestAllocationHooks.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORDAKResultSet.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVGenerateId.h"
#include "annotations/QORIKOVIDServices.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORTypedList.h"
#include "appframe/QORI3DCamera.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORFile.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORICreateInstance.h"
#include "framework/QORScanNum.h"
#include "framework/QORSplitPath.h"
#include "fullmodel/QORFullAnnotation.h"
#include "knowledge/QORICkeParmFactory.h"
#include "knowledge/QORParmDictionary.h"
#include "lightkernel/QORDAKLightCapture.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORDAKLightRefFrame.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORDAKLightTTRS.h"
#include "lightkernel/QORDAKLightView.h"
#include "math/QORMathPlane.h"
#include "objectmodeler/QORISpecAttrKey.h"
#include "ttrs/QORIKOVTTRSServices.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"
#include "ttrs/QORITTRSVersionningServices.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR3DBagRep.h"
#include "visualization/QORCreatePathElementFromIDs.h"
#include "visualization/QORGetImagePathName.h"
#include "visualization/QORModelIdentificator.h"
#include "visualization/QORPathElement.h"
#include "visualization/QORReadSceneGraph.h"
#include "visualization/QORWriteSceneGraph.h"

namespace {

// --- Every query of every registered row ------------------------------------------------------

// An object of a late type, made before any allocation is refused: a kernel object in a set of its
// own for the light classes, the component itself for a class the framework can make by name,
// else an object that only carries the late type.
class QORTestObjectOfLateType {
 public:
  explicit QORTestObjectOfLateType(const std::string& lateType) {
    m_container = QORMake<QORDAKLightContainer>();
    if (lateType == "QORDAKLightContainer") {
      m_object = QORBaseUnknown_var(m_container.get());
      return;
    }
    if (lateType == "QORDAKLightRGE") {
      m_object = QORBaseUnknown_var(QORMake<QORDAKLightRGE>().get());
      return;
    }
    if (lateType == "QORDAKResultSet") {
      m_object = QORBaseUnknown_var(QORMake<QORDAKResultSet>().get());
      return;
    }
    EXPECT_EQ(m_container->CreateLightSet(m_set.Out(), nullptr), S_OK);
    using Make = HRESULT (*)(QORDAKLightContainer&, QORIDAKLightSet*, QORBaseUnknown_var&);
    const std::vector<std::pair<const char*, Make>> kernel = {
        {"QORDAKLightSet",
         [](QORDAKLightContainer&, QORIDAKLightSet* set, QORBaseUnknown_var& made) {
           made = QORBaseUnknown_var(set);
           return S_OK;
         }},
        {"QORDAKLightDAK", &Light<QORIDAKLightModel, &QORDAKLightContainer::CreateLightModel>},
        {"QORDAKLightView", &Light<QORIDAKLightView, &QORDAKLightContainer::CreateLightView>},
        {"QORDAKLightTTRS", &Light<QORIDAKLightTTRS, &QORDAKLightContainer::CreateLightTTRS>},
        {"QORDAKLightRefFrame", &Light<QORIDAKLightRefFrame, &QORDAKLightContainer::CreateLightRefFrame>},
        {"QORDAKLightCapture", &Light<QORIDAKLightCapture, &QORDAKLightContainer::CreateLightCapture>},
        {"QORDAKLightCG", &Light<QORIDAKLightCG, &QORDAKLightContainer::CreateLightCG>},
        {"QORDAKLightFake", &Light<QORIDAKLightFake, &QORDAKLightContainer::CreateLightFake>},
    };
    for (const auto& [name, make] : kernel)
      if (lateType == name) {
        EXPECT_EQ(make(*m_container, m_set, m_object), S_OK);
        return;
      }
    void* component = nullptr;
    if (SUCCEEDED(QORInstantiateComponent(lateType.c_str(), IID_QORBaseUnknown, &component)) && component) {
      m_object = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(component));
      return;
    }
    m_object = QORBaseUnknown_var(QORMake<QORTestLateTypeObject>(lateType.c_str()).get());
  }

  QORBaseUnknown* get() const { return m_object.get(); }

 private:
  template <class I, HRESULT (QORDAKLightContainer::*Create)(I**, QORIDAKLightSet*)>
  static HRESULT Light(QORDAKLightContainer& container, QORIDAKLightSet* set, QORBaseUnknown_var& made) {
    QORVar<I> object;
    const HRESULT hr = (container.*Create)(object.Out(), set);
    made = QORBaseUnknown_var(object.get());
    return hr;
  }

  QORVar<QORDAKLightContainer> m_container;
  QORIDAKLightSet_var m_set;
  QORBaseUnknown_var m_object;
};

// The references an object holds now.
ULONG References(QORBaseUnknown* object) {
  object->AddRef();
  return object->Release();
}

// One query of `iid` on a new object of `lateType` whose n-th allocation fails. A refused
// allocation gives a failed query with a null output; else the query answers as it does with all
// the memory it wants, its one new reference held by the object (the adapters are the object's
// extensions). Nothing leaves the query, and once a query has run whole (the dictionary's answers
// for the row kept), nothing made during a failed one outlives the object. Answers whether the
// n-th allocation came.
bool QueryWithAllocationNumberFailing(const std::string& lateType, const IID& iid, long n, bool wholeRunBefore) {
  const long liveBefore = g_live;
  bool refused = false;
  {
    QORTestObjectOfLateType object(lateType);
    // The class's metaclass is made on the class's first need, not by this query.
    EXPECT_NE(object.get()->GetMetaObject(), nullptr);
    QORBaseUnknown* target = object.get()->GetImpl();
    const ULONG references = References(target);
    void* out = reinterpret_cast<void*>(1);
    HRESULT hr = E_UNEXPECTED;
    bool escaped = false;
    FailAllocationNumber(n);
    try {
      hr = object.get()->QueryInterface(iid, &out);
    } catch (...) {
      escaped = true;
    }
    refused = AllocationFailed();
    StopFailing();
    EXPECT_FALSE(escaped) << "an exception left the query";
    if (refused) {
      EXPECT_TRUE(FAILED(hr)) << "allocation " << n;
      EXPECT_EQ(out, nullptr) << "allocation " << n;
    }
    if (SUCCEEDED(hr) && out) {
      EXPECT_EQ(References(target), references + 1) << "the adapter's reference is the object's";
      target->Release();
    }
  }
  if (wholeRunBefore && refused) {
    EXPECT_EQ(g_live, liveBefore) << "allocation " << n << " refused";
  }
  return refused;
}

TEST(QORLightAllocationFailureTest, EveryQueryOfEveryRowFailsWhenAnyOfItsAllocationsIsRefused) {
  const std::vector<QORDictionary::Entry> entries = QORDictionary::Entries();
  ASSERT_FALSE(entries.empty());
  int rows = 0;
  for (const QORDictionary::Entry& entry : entries) {
    for (const QORMetaClass* lateTypeMeta : entry.extension->GetExtendedLateTypes()) {
      const std::string lateType = lateTypeMeta->IsA();
      SCOPED_TRACE(lateType + " / " + entry.interfaceMeta->IsA() + " / " + entry.extension->IsA());
      ++rows;
      // First with the dictionary's answers for the row still to be kept, then once more after a
      // whole query, counting what stays allocated.
      for (bool wholeRunBefore : {false, true}) {
        long n = 1;
        while (QueryWithAllocationNumberFailing(lateType, entry.iid, n, wholeRunBefore) && !HasFailure()) ++n;
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_GT(rows, 0);
}

// --- The light objects' operations ------------------------------------------------------------

// A set with a long (Base64) UUId and one object of each kind the operations below read, made
// before any allocation is refused.
struct QORTestOperationModel {
  QORTestOperationModel() {
    container = QORMake<QORDAKLightContainer>();
    EXPECT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
    QORQuery<QORIDAKLightObject>(set.get())->SetUUId(QORUnicodeString("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="));
    for (QORIDAKLightModel_var* made : {&first, &second}) {
      EXPECT_EQ(container->CreateLightModel(made->Out(), set), S_OK);
      QORQuery<QORIDAKLightObject>(made->get())->SetUUId(QORUnicodeString(made == &first ? "1" : "2"));
    }
    EXPECT_EQ(container->CreateLightRefFrame(frame.Out(), set), S_OK);
    frame->AddDatumSimple(first.get());
    frame->AddDatumSimple(second.get());
    EXPECT_EQ(container->CreateLightView(view.Out(), set), S_OK);
    view->SetPlaneNormal(0, 0, 1);
    view->SetSecondPlaneDirect(0, 1, 0);
    EXPECT_EQ(container->CreateLightCapture(capture.Out(), set), S_OK);
    capture->SetDirection(0, 0, 1);
    capture->SetZenith(0, 1, 0);
    EXPECT_EQ(container->CreateLightTTRS(ttrs.Out(), set), S_OK);
    for (int id : {1, 2, 3}) {
      auto path = std::make_unique<QORRawCollint>();
      path->Append(id);
      ttrs->AddGeomPathId(std::move(path));
    }
  }

  QORVar<QORDAKLightContainer> container;
  QORIDAKLightSet_var set;
  QORIDAKLightModel_var first, second;
  QORIDAKLightRefFrame_var frame;
  QORIDAKLightView_var view;
  QORIDAKLightCapture_var capture;
  QORIDAKLightTTRS_var ttrs;
};

// Runs one operation on a model with the n-th allocation of the operation refused (the interface is
// asked for before): its answer, whether its output came out as a failure leaves it (nothing
// handed out), and whether the refused allocation came.
struct QORTestOperationRun {
  HRESULT hr = E_UNEXPECTED;
  bool outputEmpty = false;
  bool refused = false;
};

template <class I, class Call>
QORTestOperationRun RunRefusing(QORBaseUnknown* object, long n, Call call) {
  QORTestOperationRun run;
  auto itf = QORQuery<I>(object);
  EXPECT_TRUE(itf);
  if (!itf) return run;
  FailAllocationNumber(n);
  try {
    run = call(itf.get());
  } catch (...) {
    ADD_FAILURE() << "an exception left the operation";
  }
  run.refused = AllocationFailed();
  StopFailing();
  return run;
}

struct OperationCase {
  const char* name;
  QORTestOperationRun (*run)(QORTestOperationModel& m, long n);
  // S_OK with nothing handed out is an answer of its own (a list that cannot be made).
  bool emptySuccess = false;
  // The answer is S_OK whatever happens.
  bool alwaysSucceeds = false;
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

template <class List>
bool Empty(List* list) {
  QORVar<List>::Adopt(list).reset();
  return list == nullptr;
}

const OperationCase kOperationCases[] = {
    {"SetGetDAKs",
     [](QORTestOperationModel& m, long n) {
       return RunRefusing<QORIKOVSet>(m.set.get(), n, [](QORIKOVSet* set) {
         QORIDAKList* list = nullptr;
         const HRESULT hr = set->GetDAKs(&list);
         return QORTestOperationRun{hr, Empty(list)};
       });
     },
     false},
    // A list that cannot take an item: E_FAIL; no list made at all: S_OK (and no list).
    {"SetGetTTRS",
     [](QORTestOperationModel& m, long n) {
       return RunRefusing<QORIKOVSet>(m.set.get(), n, [](QORIKOVSet* set) {
         QORITTRSList* list = nullptr;
         const HRESULT hr = set->GetTTRS(&list);
         return QORTestOperationRun{hr, Empty(list)};
       });
     },
     true},
    {"ViewGetPlane",
     [](QORTestOperationModel& m, long n) {
       return RunRefusing<QORIDAKView>(m.view.get(), n, [](QORIDAKView* view) {
         QORMathPlane* plane = nullptr;
         const HRESULT hr = view->GetPlane(&plane);
         const bool empty = plane == nullptr;
         delete plane;
         return QORTestOperationRun{hr, empty};
       });
     },
     false},
    {"AnnotationGenerateId",
     [](QORTestOperationModel& m, long n) {
       return RunRefusing<QORIKOVGenerateId>(m.first.get(), n, [](QORIKOVGenerateId* generate) {
         QORBaseUnknown* id = nullptr;
         const HRESULT hr = generate->GenerateId(&id);
         const bool empty = id == nullptr;
         QORBaseUnknown_var::Adopt(id).reset();
         return QORTestOperationRun{hr, empty};
       });
     },
     false},
    {"FrameGetDatums",
     [](QORTestOperationModel& m, long n) {
       return RunRefusing<QORIDAKReferenceFrame>(m.frame.get(), n, [](QORIDAKReferenceFrame* frame) {
         QORIDAKList* list = nullptr;
         const HRESULT hr = frame->GetDatums(&list);
         return QORTestOperationRun{hr, Empty(list)};
       });
     },
     false},
    {"CaptureGetCamera",
     [](QORTestOperationModel& m, long n) {
       return RunRefusing<QORIKOVCapture>(m.capture.get(), n, [](QORIKOVCapture* capture) {
         QORI3DCamera* camera = nullptr;
         const HRESULT hr = capture->GetCamera(&camera);
         return QORTestOperationRun{hr, Empty(camera)};
       });
     },
     false},
    // Its answer is S_OK whatever happens; an RGE that cannot be made is reported and skipped.
    {"TTRSGetComponents",
     [](QORTestOperationModel& m, long n) {
       return RunRefusing<QORITTRS>(m.ttrs.get(), n, [](QORITTRS* ttrs) {
         QORListValQORBaseUnknown_var components;
         const HRESULT hr = ttrs->GetComponents(components);
         return QORTestOperationRun{hr, components.Size() < 3};
       });
     },
     false, true},
};

class QORLightAllocationFailureOperations : public testing::TestWithParam<OperationCase> {};

TEST_P(QORLightAllocationFailureOperations, AnyRefusedAllocationGivesTheFailureAndLeavesNothingBehind) {
  const OperationCase& c = GetParam();
  {
    QORTestLogCapture reports;
    // A whole run first (allocation 0: none refused), and one report: what is made once for good
    // (catalogs, the dictionary's answers, the last report's text) is made.
    QOR_REPORT_POINTER();
    QORTestOperationModel m;
    const QORTestOperationRun whole = c.run(m, 0);
    EXPECT_TRUE(SUCCEEDED(whole.hr));
    EXPECT_FALSE(whole.outputEmpty);
  }
  // A refused allocation makes the operation fail with nothing handed out, or, where it was an
  // item's query that was refused, leaves that item out as one that does not answer.
  int failures = 0;
  for (long n = 1;; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n));
    const long liveBefore = g_live;
    QORTestOperationRun run;
    {
      QORTestLogCapture reports;  // an RGE that cannot be made is reported
      QORTestOperationModel m;
      run = c.run(m, n);
    }
    const long liveAfter = g_live;
    if (!run.refused) {
      EXPECT_EQ(run.hr, S_OK);
      break;
    }
    EXPECT_EQ(liveAfter, liveBefore) << "what the operation made went with it";
    if (c.alwaysSucceeds) {
      EXPECT_EQ(run.hr, S_OK);
    } else if (FAILED(run.hr)) {
      ++failures;
      EXPECT_EQ(run.hr, E_FAIL);
      EXPECT_TRUE(run.outputEmpty) << "nothing is handed out";
    } else {
      EXPECT_EQ(run.hr, S_OK);
      if (!c.emptySuccess) {
        EXPECT_FALSE(run.outputEmpty);
      }
    }
    if (HasFailure()) break;
  }
  if (!c.alwaysSucceeds && !c.emptySuccess) {
    EXPECT_GT(failures, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(LightObjects, QORLightAllocationFailureOperations, testing::ValuesIn(kOperationCases),
                         [](const testing::TestParamInfo<OperationCase>& param) {
                           return std::string(param.param.name);
                         });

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

TEST(QORLightAllocationFailureTest, WhenNoTTRSListCanBeMadeASetAnswersSuccessAndAFrameAFailure) {
  QORTestOperationModel m;
  ASSERT_EQ(m.frame->AddTTRSLinkID(1), S_OK);
  auto kov = QORQuery<QORIKOVSet>(m.set.get());
  auto frame = QORQuery<QORIDAK>(m.frame.get());
  ASSERT_TRUE(kov && frame);
  QORITTRSList* list = nullptr;
  FailAllocations(sizeof(QORTypedList<QORITTRSList>));
  EXPECT_EQ(kov->GetTTRS(&list), S_OK) << "the set's answer for a list that cannot be made";
  EXPECT_EQ(g_failuresLeft, 0);
  EXPECT_EQ(list, nullptr);
  // A departure kept on purpose: the frame answers a failure, so that no caller takes the missing
  // list for a frame without TTRS.
  FailAllocations(sizeof(QORTypedList<QORITTRSList>));
  EXPECT_EQ(frame->GetTTRS(&list), E_FAIL);
  EXPECT_EQ(g_failuresLeft, 0);
  EXPECT_EQ(list, nullptr);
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
}

// --- The platform's exported functions and interface operations ----------------------------------

// What one call answered: whether it succeeded (else it gave its failure), whether an exception
// left it, whether the refused allocation came.
struct QORTestPlatformRun {
  bool succeeded = false;
  bool escaped = false;
  bool refused = false;
};

// `call` (true for its success) with the n-th allocation from now refused (none for 0).
template <class Call>
QORTestPlatformRun CallRefusing(long n, Call call) {
  QORTestPlatformRun run;
  if (n > 0) FailAllocationNumber(n);
  try {
    run.succeeded = call();
  } catch (...) {
    run.escaped = true;
  }
  run.refused = AllocationFailed();
  StopFailing();
  return run;
}

// A small tree of representations: a bag, a bag in it with a model identificator, and in that one
// a text of a length that takes an allocation.
struct QORTestRepTree {
  QORTestRepTree() {
    auto custom = std::unique_ptr<QOR2DCustomRep, QORRepDestroyer>(new QOR2DCustomRep);
    custom->AddGP(std::make_unique<QOR2DTextGP>(QORUnicodeString(u"A text longer than a short one"), 1, 2, 3, false));
    custom->SetIdentificator(QORModelIdentificator(7));
    auto inner = std::unique_ptr<QOR3DBagRep, QORRepDestroyer>(new QOR3DBagRep);
    inner->SetIdentificator(QORModelIdentificator(5));
    QORRep_ptr leaf(custom.release());
    EXPECT_TRUE(inner->AddOwnedChild(leaf));
    auto top = std::unique_ptr<QOR3DBagRep, QORRepDestroyer>(new QOR3DBagRep);
    QORRep_ptr child(inner.release());
    EXPECT_TRUE(top->AddOwnedChild(child));
    root.reset(top.release());
  }
  QORRep_ptr root;
};

std::vector<unsigned char> SceneGraphBytes(QORRep* rep) {
  char* buffer = nullptr;
  int size = 0;
  EXPECT_EQ(QORWriteSceneGraph(rep, &buffer, &size, 40), S_OK);
  std::vector<unsigned char> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

const QORUnicodeString& ScratchPath() {
  static const QORUnicodeString path(std::string(QOR_TEST_BINARY_DIR) + "/a-file-of-the-allocation-failure-test.txt");
  return path;
}

struct PlatformCase {
  const char* name;
  QORTestPlatformRun (*run)(long n);
  // False where the call takes its memory from malloc alone (a failed malloc is its failure, which
  // these hooks do not refuse): then no refusal comes and none may escape.
  bool allocates = true;
};

void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

const PlatformCase kPlatformCases[] = {
    {"SpecAttrKeyGetName",
     [](long n) {
       auto key = QORMake<QORSpecAttrKey>(QORUnicodeString(u"ToleranceValueOfALongerName"));
       return CallRefusing(n, [&] { return !key->GetName().IsEmpty(); });
     }},
    {"CkeLengthParmGetName",
     [](long n) {
       const QORICkeParm_var parm =
           QORParmDictionary::GetVolatileFactory()->CreateLength(QORUnicodeString(u"ALengthOfALongerName"), 2.5);
       return CallRefusing(n, [&] { return !parm->GetName().IsEmpty(); });
     }},
    {"FullAnnotationGetSpecObject",
     [](long n) {
       auto annotation = QORMake<QORFullAnnotation>();
       annotation->SetObjectAttribute("AnObjectOfALongerName", QORMake<QORBaseUnknown>().get());
       auto key = QORMake<QORSpecAttrKey>(QORUnicodeString(u"AnObjectOfALongerName"));
       return CallRefusing(n, [&] { return static_cast<bool>(annotation->GetSpecObject(key.get())); });
     }},
    {"CreateTTRSVersionningServices",
     [](long n) {
       SetTTRSVersionningServicesAvailable(true);
       QORITTRSVersionningServices* made = reinterpret_cast<QORITTRSVersionningServices*>(1);
       QORTestPlatformRun run = CallRefusing(n, [&] { return CreateQORITTRSVersionningServices(&made) == S_OK; });
       if (run.succeeded != (made != nullptr)) ADD_FAILURE() << "services are handed out exactly on success";
       if (made) made->Release();
       return run;
     }},
    {"FOpen",
     [](long n) {
       unsigned int handle = 0;
       QORTestPlatformRun run = CallRefusing(n, [&] { return QORFOpen(ScratchPath(), "w", &handle) == 0; });
       if (run.succeeded) {
         EXPECT_EQ(QORFClose(handle), 0);
       }
       std::remove(ScratchPath().ConvertToUTF8().c_str());
       return run;
     }},
    {"GetImagePathName",
     [](long n) {
       // An image in a directory of its own, made once, on the whole run.
       static const bool made = [] {
         const std::string directory = std::string(QOR_TEST_BINARY_DIR) + "/allocation-failure-images";
         std::filesystem::create_directories(directory);
         std::FILE* image = std::fopen((directory + "/an-image-of-a-longer-name.bmp").c_str(), "w");
         if (image) std::fclose(image);
         QORAddImageDirectory(directory);
         return image != nullptr;
       }();
       EXPECT_TRUE(made);
       return CallRefusing(n, [] { return !QORGetImagePathName("an-image-of-a-longer-name.bmp").IsEmpty(); });
     }},
    {"CreatePathElementFromIDs",
     [](long n) {
       QORTestRepTree tree;
       auto element = QORMake<QORPathElement>();
       const int ids[] = {5, 7};
       return CallRefusing(n, [&] {
         return QORCreatePathElementFromIDs(element.get(), tree.root.get(), ids, 2, nullptr, 0) == S_OK &&
                element->GetPickedReps().size() == 2;
       });
     }},
    {"ReadSceneGraph",
     [](long n) {
       QORTestRepTree tree;
       const std::vector<unsigned char> bytes = SceneGraphBytes(tree.root.get());
       QORRep_ptr read;
       QORTestPlatformRun run =
           CallRefusing(n, [&] { return QORReadSceneGraph(bytes.data(), bytes.size(), read, nullptr) == S_OK; });
       if (run.succeeded != static_cast<bool>(read)) ADD_FAILURE() << "a tree is handed out exactly on success";
       return run;
     }},
    {"WriteSceneGraph",
     [](long n) {
       QORTestRepTree tree;
       char* buffer = nullptr;
       int size = 0;
       QORTestPlatformRun run =
           CallRefusing(n, [&] { return QORWriteSceneGraph(tree.root.get(), &buffer, &size, 40) == S_OK; });
       if (run.succeeded != (buffer != nullptr)) ADD_FAILURE() << "bytes are handed out exactly on success";
       std::free(buffer);
       return run;
     },
     false},
    {"ScanNum",
     [](long n) {
       return CallRefusing(n, [] {
         double value = 0;
         return QORScanNum(u"  1234567.890123456789", &value) == 1 && value > 1234567.0;
       });
     }},
    {"ParseDouble",
     [](long n) {
       return CallRefusing(n, [] {
         double value = 0;
         return QORParseDouble("1234567,890123456789", &value) && value > 1234567.0;
       });
     }},
    {"SplitPath",
     [](long n) {
       const QORUnicodeString path(u"/a/directory/of/a/longer/name/and/a-file.txt");
       QORUnicodeString directory, file;
       QORTestPlatformRun run = CallRefusing(n, [&] {
         QORSplitPath(path, directory, file);
         return !directory.IsEmpty() && !file.IsEmpty();
       });
       if (!run.succeeded) {
         EXPECT_TRUE(directory.IsEmpty() && file.IsEmpty()) << "no half of a split";
       }
       return run;
     }},
    {"RegisterNumberedComponent",
     [](long n) {
       constexpr int kNumber = 987654;
       QORTestPlatformRun run = CallRefusing(n, [] {
         QORRegisterNumberedComponent(QORComponentFamily::DAK, kNumber, [] { return QORMake<QORBaseUnknown>(); });
         return true;
       });
       void* made = nullptr;
       run.succeeded = SUCCEEDED(QORDAKInstantiateComponent(kNumber, IID_QORBaseUnknown, &made)) && made;
       QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(made)).reset();
       QORRegisterNumberedComponent(QORComponentFamily::DAK, kNumber, nullptr);
       return run;
     }},
};

class QORPlatformAllocationFailure : public testing::TestWithParam<PlatformCase> {};

// Each allocation of the call refused in turn: the call gives its failure (or still succeeds), no
// exception leaves it, and nothing it made outlives it.
TEST_P(QORPlatformAllocationFailure, EachRefusedAllocationGivesTheFailureAndNoException) {
  const PlatformCase& c = GetParam();
  {
    // A whole run first: what is made once for good is made.
    const QORTestPlatformRun whole = c.run(0);
    ASSERT_TRUE(whole.succeeded);
    ASSERT_FALSE(whole.escaped);
  }
  int failures = 0;
  for (long n = 1;; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n));
    const long liveBefore = g_live;
    const QORTestPlatformRun run = c.run(n);
    EXPECT_FALSE(run.escaped) << "an exception left the call";
    if (!run.refused) {
      EXPECT_TRUE(run.succeeded);
      break;
    }
    EXPECT_EQ(g_live, liveBefore) << "what the call made went with it";
    if (!run.succeeded) ++failures;
    if (HasFailure()) break;
  }
  if (c.allocates) {
    EXPECT_GT(failures, 0) << "memory that runs out fails the call";
  }
}

INSTANTIATE_TEST_SUITE_P(Platform, QORPlatformAllocationFailure, testing::ValuesIn(kPlatformCases),
                         [](const testing::TestParamInfo<PlatformCase>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
