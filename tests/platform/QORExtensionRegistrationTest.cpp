/*
 * Exercises the route from an interface query on an object to the extension that answers it. Late
 * types are described during start-up, macros attach extension classes to them by type name, and a
 * query finds the entry through the object's late type or its parent, then makes or reuses the
 * extension behind it. The plain test object implements no test interface itself, so what it
 * answers comes from that registry. Two global counters watch how many extensions are made and
 * still alive. Component creation by class name, late type or number, and releasing a destroyed
 * object, are tested beside it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/QORComponentNumbers.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORICreateInstance.h"
#include "framework/QORTie.h"
#include "framework/QORVar.h"

// Small late types, interfaces and extensions that exercise the registration mechanism the way
// the module's extensions use it.
namespace {

// Other tests make extensions as well, so a test must compare with the values it saw at its start
// and not with fixed numbers.
int g_extensionsAlive = 0;
int g_extensionsMade = 0;

// An object whose late type is chosen by name at run time. The protected destructor leaves its end
// to the reference count.
class QORTestObject : public QORBaseUnknown {
 public:
  explicit QORTestObject(const char* lateType) : m_meta(fct_FindMetaObject(lateType)) {}
  // This override lets objects of one C++ class behave as different late types: lookups, IsA and
  // IsAKindOf start from here.
  QORMetaClass* GetMetaObject() const override { return m_meta; }

 private:
  QORMetaClass* m_meta;

 protected:
  ~QORTestObject() override = default;
};

// The base must come first because its meta object is passed on as the parent of QORTestDerived.
// QORTestOther hangs directly under QORBaseUnknown, so it inherits nothing registered on the base.
QORMetaClass* DescribeLateTypes() {
  static QORMetaClass* base = fct_RetrieveMetaObject("QORTestBase", QORTypeOfClass::Component,
                                                     QORBaseUnknown::MetaObject(), "QORTestBase", "QORTests", 0);
  fct_RetrieveMetaObject("QORTestDerived", QORTypeOfClass::Component, base, "QORTestDerived", "QORTests", 0);
  fct_RetrieveMetaObject("QORTestOther", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(), "QORTestOther",
                         "QORTests", 0);
  return base;
}
// Exists for its initialiser, which describes the late types during static initialisation, before
// a test makes an object. Nothing reads the value.
[[maybe_unused]] const QORMetaClass* const g_lateTypes = DescribeLateTypes();

inline constexpr IID IID_QORITestName = QORNamedIID("QORITestName");
// Virtual inheritance leaves a single QORBaseUnknown between two interfaces when one class takes
// both, as QORETestShared does.
class QORITestName : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITestName)
 public:
  virtual HRESULT GetName(int* /*name*/) { return E_NOTIMPL; }
  // Left without an override in the extension, so that a call through the adapter must reach this
  // default answer.
  virtual HRESULT Unserved() { return E_NOTIMPL; }
};

inline constexpr IID IID_QORITestCounter = QORNamedIID("QORITestCounter");
class QORITestCounter : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITestCounter)
 public:
  // Returns 0 by default, while the extension counts from 1 and the component answers 100, so the
  // number tells who replied.
  virtual int Next() { return 0; }
};

// An interface known to the module only by its IID.
inline constexpr IID IID_QORITestByIID = QORMakeIID("{F7C2DD1E-D21B-4AF5-9130-E1940BB36D26}");
class QORITestByIID : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITestByIID)
};

inline constexpr IID IID_QORITestUnregistered = QORNamedIID("QORITestUnregistered");
// Has no tie to an extension anywhere, for the checks that expect no answer.
class QORITestUnregistered : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITestUnregistered)
};

// Served on two late types (and, through the chain, on the derived one).
class QORETestShared : public QORExtension, public QORITestName, public QORITestCounter {
  QOR_DECLARE_EXTENSION(QORETestShared)
 public:
  explicit QORETestShared(QORBaseUnknown* object) : QORExtension(object) {
    ++g_extensionsAlive;
    ++g_extensionsMade;
  }
  ~QORETestShared() override { --g_extensionsAlive; }
  HRESULT GetName(int* name) override {
    // A null output is refused with E_FAIL before anything is written.
    if (!name) return E_FAIL;
    *name = 7;
    return S_OK;
  }
  // The count lives in the extension. Two interfaces of one object continue the same series, 1
  // then 2, while another object starts again at 1.
  int Next() override { return ++m_count; }

 private:
  int m_count = 0;
};
// One class is attached to two late types, and the lines below tie each of its interfaces
// separately. The chained tie hands out the same adapter when asked again, which a test further
// down checks by address.
QOR_IMPLEMENT_EXTENSION(QORETestShared, QORTypeOfClass::DataExtension, "QORTestBase", "QORTestOther")
QOR_TIE(QORITestName, QORETestShared)
QOR_TIE_CHAIN(QORITestCounter, QORETestShared)

class QORETestByIID : public QORExtension, public QORITestByIID {
  QOR_DECLARE_EXTENSION(QORETestByIID)
 public:
  using QORExtension::QORExtension;
};
// Attached to QORTestOther alone, so that QORTestBase can show the query failing.
QOR_IMPLEMENT_EXTENSION(QORETestByIID, QORTypeOfClass::CodeExtension, "QORTestOther")
QOR_LTIE(QORITestByIID, QORETestByIID)

// A component made by class name, and one made through the creator of its late type.
class QORTestComponent : public QORITestCounter {
 public:
  int Next() override { return 100; }
  // Implements its interface directly, without the registry. Its own interface is tried first and
  // anything else goes to the base class. A null output is rejected before either.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestComponent, QORITestCounter>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }

 protected:
  ~QORTestComponent() override = default;
};
QORBaseUnknown_var CreateTestComponent() { return QORMake<QORTestComponent>(); }
// Makes the component available under its class name.
QOR_REGISTER_CREATION("QORTestComponent", CreateTestComponent)

class QORETestCreator : public QORExtension, public QORICreateInstance {
  QOR_DECLARE_EXTENSION(QORETestCreator)
 public:
  using QORExtension::QORExtension;
  // Detach passes the reference on to the caller. The cast matters: the caller gets a void pointer
  // and can only read it back as the type that was stored, and with a virtual base the component's
  // address may differ from that of its QORBaseUnknown.
  HRESULT CreateInstance(void** out) override {
    if (!out) return E_FAIL;
    *out = static_cast<QORBaseUnknown*>(QORMake<QORTestComponent>().Detach());
    return S_OK;
  }
};
// Attached to a late type of another name than the component, so asking for that name has to go
// through this creator.
QOR_IMPLEMENT_EXTENSION(QORETestCreator, QORTypeOfClass::CodeExtension, "QORTestMadeByLateType")
QOR_TIE(QORICreateInstance, QORETestCreator)

// Registered only while a test runs, after the dictionary has been asked for it.
inline constexpr IID IID_QORITestLateEntry = QORNamedIID("QORITestLateEntry");
class QORITestLateEntry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITestLateEntry)
};
// The extension is attached to QORTestOther below, but no tie follows. Until the test registers an
// adapter, a query for the interface finds nothing.
class QORETestLateEntry : public QORExtension, public QORITestLateEntry {
  QOR_DECLARE_EXTENSION(QORETestLateEntry)
 public:
  using QORExtension::QORExtension;
};
QOR_IMPLEMENT_EXTENSION(QORETestLateEntry, QORTypeOfClass::CodeExtension, "QORTestOther")
void* CreateLateEntry(QORBaseUnknown* object, void* argument) {
  // Its address is handed to QORRegisterAdapter by the test, which is what completes the entry.
  return QORCreateAdapter<QORITestLateEntry, QORETestLateEntry>(object, argument);
}

TEST(QORExtensionRegistrationTest, AnEntryRegisteredAfterALookupIsFound) {
  // QORTestOther already has working entries, so the test can also see that a late registration
  // leaves them in place.
  auto other = QORMake<QORTestObject>("QORTestOther");
  // Asked for repeatedly before it exists: the dictionary remembers the empty answer.
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(QORQuery<QORITestLateEntry>(other.get()));
  // Must also discard the remembered empty answer, or the next query would still fail.
  QORRegisterAdapter<QORITestLateEntry, QORETestLateEntry>(&CreateLateEntry, QORTypeOfClass::TieAdapter);
  EXPECT_TRUE(QORQuery<QORITestLateEntry>(other.get()));
  // What was answered before the registration still is.
  EXPECT_TRUE(QORQuery<QORITestName>(other.get()));
}

TEST(QORExtensionRegistrationTest, OneExtensionClassAnswersOnEveryLateTypeItExtends) {
  auto base = QORMake<QORTestObject>("QORTestBase");
  auto derived = QORMake<QORTestObject>("QORTestDerived");
  auto other = QORMake<QORTestObject>("QORTestOther");
  // The three handles above keep the objects alive while the loop uses raw pointers.
  // QORTestDerived isn't named in the registration and answers through its parent.
  for (QORBaseUnknown* object : {base.get(), derived.get(), other.get()}) {
    auto name = QORQuery<QORITestName>(object);
    ASSERT_TRUE(name) << object->IsA();
    int value = 0;
    EXPECT_EQ(name->GetName(&value), S_OK);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(name->Unserved(), E_NOTIMPL);
    // The cast finds the extension object behind the object, although QORTestObject isn't related
    // to that class in C++.
    auto* extension = QORSysDynamicCast<QORETestShared>(object);
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetExtensionMetaObject(), QORETestShared::MetaObject());
  }
}

TEST(QORExtensionRegistrationTest, AnInterfaceNotRegisteredOnTheLateTypeIsNotAnswered) {
  auto base = QORMake<QORTestObject>("QORTestBase");
  auto unknownType = QORMake<QORTestObject>("QORTestNobodyExtendsThis");
  // Not null at first, so the check below shows that a refused query clears the output.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(base->QueryInterface(IID_QORITestUnregistered, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_FALSE(QORQuery<QORITestByIID>(base.get()));  // registered on another late type only
  // A late type that no extension names gives an empty handle, not an error.
  EXPECT_FALSE(QORQuery<QORITestName>(unknownType.get()));
}

TEST(QORExtensionRegistrationTest, AnInterfaceKnownOnlyByItsIIDIsFoundByIt) {
  auto other = QORMake<QORTestObject>("QORTestOther");
  void* out = nullptr;
  // The identifier is parsed again from text instead of using the constant, so the entry must be
  // found by value.
  ASSERT_EQ(other->QueryInterface(QORMakeIID("{F7C2DD1E-D21B-4AF5-9130-E1940BB36D26}"), &out), S_OK);
  // The output holds a pointer to the requested interface and must be cast back to just that type.
  // Adopt takes the reference the query added.
  auto adopted = QORVar<QORITestByIID>::Adopt(static_cast<QORITestByIID*>(out));
  EXPECT_TRUE(adopted->IsEqual(other.get()));
}

TEST(QORExtensionRegistrationTest, OneExtensionPerObjectSharedByItsInterfacesAndDestroyedWithIt) {
  // Start values; the checks below look only at the differences.
  const int alive = g_extensionsAlive;
  const int made = g_extensionsMade;
  {
    auto object = QORMake<QORTestObject>("QORTestBase");
    EXPECT_EQ(g_extensionsMade, made) << "an extension is made on first need only";
    auto counter = QORQuery<QORITestCounter>(object.get());
    auto name = QORQuery<QORITestName>(counter.get());  // asked through the adapter itself
    ASSERT_TRUE(counter && name);
    EXPECT_EQ(counter->Next(), 1);
    // 2 and not 1: this query started from the other interface and still reached the same
    // extension. Two interfaces were used, yet only one extension was made.
    EXPECT_EQ(QORQuery<QORITestCounter>(name.get())->Next(), 2);
    EXPECT_EQ(g_extensionsMade, made + 1);
    EXPECT_EQ(g_extensionsAlive, alive + 1);
    auto second = QORMake<QORTestObject>("QORTestBase");
    EXPECT_EQ(QORQuery<QORITestCounter>(second.get())->Next(), 1) << "each object has its own extension";
    EXPECT_EQ(g_extensionsAlive, alive + 2);
  }
  // The handles went at the end of the block, and both extensions must have gone with their
  // objects.
  EXPECT_EQ(g_extensionsAlive, alive);
}

TEST(QORExtensionRegistrationTest, AdaptersKeepTheObjectAliveAndItsIdentity) {
  auto object = QORMake<QORTestObject>("QORTestDerived");
  // The raw pointer stays valid after the handle is cleared only because the adapter holds a
  // reference.
  QORBaseUnknown* raw = object.get();
  auto counter = QORQuery<QORITestCounter>(raw);
  object = nullptr;  // the adapter still holds the object
  ASSERT_TRUE(counter);
  // The adapter answers with the object's late type and parentage, not with its own class.
  EXPECT_STREQ(counter->IsA(), "QORTestDerived");
  EXPECT_TRUE(counter->IsAKindOf("QORTestBase"));
  EXPECT_FALSE(counter->IsAKindOf("QORTestOther"));
  EXPECT_EQ(counter->GetImpl(), raw);
  auto name = QORQuery<QORITestName>(counter.get());
  EXPECT_TRUE(name->IsEqual(counter.get()));
  auto base = QORQuery<QORBaseUnknown>(name.get());
  // A query for QORBaseUnknown leads from the adapter back to the object's own address, which is
  // what makes identity comparable.
  EXPECT_EQ(base.get(), raw);
}

TEST(QORExtensionRegistrationTest, ExtendedAsAnswersTheExtendedObjectsInterfaceOrNull) {
  // An extension of a plain object: the object's own answer, not the extension's.
  auto component = QORMake<QORTestComponent>();
  const auto extension = QORETestByIID::CreateInstance(component.get());  // owned as the object owns it
  const QORVar<QORITestCounter> counter = extension->ExtendedAs<QORITestCounter>();
  ASSERT_TRUE(counter);
  // 100 comes from the component's own method. An answer of 1 would have come from QORETestShared.
  EXPECT_EQ(counter->Next(), 100);
  EXPECT_TRUE(counter->IsEqual(component.get()));
  // The extension is a QORITestByIID, the object is not: ExtendedAs asks the object.
  EXPECT_FALSE(extension->ExtendedAs<QORITestByIID>());
  EXPECT_FALSE(extension->ExtendedAs<QORITestName>());

  // An object of a late type answers through its own extensions too.
  auto other = QORMake<QORTestObject>("QORTestOther");
  const auto onOther = QORETestByIID::CreateInstance(other.get());
  // The extension made by hand belongs to another class. The name is found through QORETestShared,
  // which the registry attaches to the same object.
  const QORVar<QORITestName> name = onOther->ExtendedAs<QORITestName>();
  int answer = 0;
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetName(&answer), S_OK);
  EXPECT_EQ(answer, 7);
  EXPECT_FALSE(onOther->ExtendedAs<QORITestUnregistered>());

  // An extension made by hand without an object answers null.
  EXPECT_FALSE(std::make_unique<QORETestByIID>(nullptr)->ExtendedAs<QORITestCounter>());
}

TEST(QORExtensionRegistrationTest, ChainedEntriesHandOutOneAdapterPerObject) {
  auto object = QORMake<QORTestObject>("QORTestBase");
  auto first = QORQuery<QORITestCounter>(object.get());
  auto second = QORQuery<QORITestCounter>(object.get());
  // Addresses are compared on purpose: IsEqual would also hold for two different adapters of one
  // object.
  EXPECT_EQ(first.get(), second.get());
}

TEST(QORExtensionRegistrationTest, ComponentsAreMadeByClassNameOrThroughTheirLateTypeCreator) {
  QORVar<QORITestCounter> byName;
  // The component is made under its class name and then asked for the interface wanted.
  ASSERT_EQ(QORInstantiateComponent("QORTestComponent", IID_QORITestCounter, byName.OutVoid()), S_OK);
  EXPECT_EQ(byName->Next(), 100);

  QORVar<QORITestCounter> byLateType;
  ASSERT_EQ(QORInstantiateComponent("QORTestMadeByLateType", IID_QORITestCounter, byLateType.OutVoid()), S_OK);
  EXPECT_EQ(byLateType->Next(), 100);

  void* none = reinterpret_cast<void*>(1);
  // Failure is a negative HRESULT. The exact code is left open, but the output must be cleared.
  EXPECT_LT(QORInstantiateComponent("QORNoSuchComponent", IID_QORITestCounter, &none), 0);
  EXPECT_EQ(none, nullptr);
}

TEST(QORExtensionRegistrationTest, NumberedComponentsComeFromTheirRegistration) {
  // Any number: the registry is what is tested, not a component of the frameworks.
  constexpr int kNumber = 12;
  // The number counts within its family: registered for KOV, the same 12 isn't found for DAK
  // below.
  QORRegisterNumberedComponent(QORComponentFamily::KOV, kNumber, [] { return CreateTestComponent(); });
  QORVar<QORITestCounter> component;
  EXPECT_EQ(QORKOVInstantiateComponent(kNumber, IID_QORITestCounter, component.OutVoid()), S_OK);
  EXPECT_TRUE(component);
  EXPECT_LT(QORDAKInstantiateComponent(kNumber, IID_QORITestCounter, component.OutVoid()), 0);
  // The handle still held the first component before the failed call, so this shows that it was
  // emptied.
  EXPECT_FALSE(component);
  // A null creator takes the entry out again, and the next call must fail.
  QORRegisterNumberedComponent(QORComponentFamily::KOV, kNumber, nullptr);
  EXPECT_LT(QORKOVInstantiateComponent(kNumber, IID_QORITestCounter, component.OutVoid()), 0);
}

TEST(QORExtensionRegistrationTest, TypedHandlesCastOnAssignmentAndAreNullWhenTheCastFails) {
  auto object = QORMake<QORTestObject>("QORTestOther");
  // Building the handle from a plain object pointer runs a query for the interface. A refusal
  // leaves the handle empty and isn't an error.
  QORVar<QORITestName> name(object.get());
  EXPECT_TRUE(name);
  QORVar<QORITestUnregistered> none(object.get());
  EXPECT_FALSE(none);
  QORBaseUnknown_var base = name;
  EXPECT_TRUE(base->IsEqual(object.get()));
}

// An object whose storage outlives it, so that a late Release reads the destroyed object's count
// instead of freed memory.
class QORTestKeptStorageObject : public QORTestObject {
 public:
  QORTestKeptStorageObject() : QORTestObject("QORTestBase") {}
  // Gives out the same static block each time, so only one such object may exist at once. The
  // static_assert stops the build if the class outgrows it.
  static void* operator new(std::size_t /*size*/) {
    static_assert(sizeof(QORTestKeptStorageObject) <= sizeof(s_storage));
    return s_storage;
  }
  // Does nothing, so the bytes of the destroyed object remain readable.
  static void operator delete(void*) {}

 private:
  // Aligned for any ordinary type, as memory from the normal operator new would be.
  alignas(std::max_align_t) static inline unsigned char s_storage[256];

 protected:
  ~QORTestKeptStorageObject() override = default;
};

TEST(QORExtensionRegistrationDeathTest, AReleaseOfADestroyedObjectStopsAtOnce) {
  // The statement runs in a child process, so its end doesn't stop the other tests. Detach leaves
  // one reference: the first Release destroys the object and the second must abort. The pattern
  // accepts the module's own message or a sanitizer's report, whichever comes first.
  EXPECT_DEATH(
      {
        QORBaseUnknown* object = QORMake<QORTestKeptStorageObject>().Detach();
        object->Release();
        object->Release();
      },
      "Release of a released object|runtime error|AddressSanitizer");
}

}  // namespace
