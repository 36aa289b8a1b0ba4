#pragma once
// The registration rows of extensions and components, checked the way the host finds them: the
// metaclass (name, kind, base, module, late types in order) and, per interface, the dictionary
// entry (extension, creation function, adapter kind, chained or not) with the adapter it hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORTestLightObjects.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORMetaClass.h"
#include "framework/QORVar.h"

// An adapter handed out as void* points at its interface.
template <class I>
QORBaseUnknown* QORTestAsBase(void* adapter) {
  return static_cast<I*>(adapter);
}

// The late types an extension extends, its main one first.
inline std::vector<std::string> QORTestLateTypesOf(const QORMetaClass* extension) {
  std::vector<std::string> names;
  for (const QORMetaClass* lateType : extension->GetExtendedLateTypes()) names.emplace_back(lateType->IsA());
  return names;
}

struct QORTestExtensionRow {
  const QORMetaClass* extension;
  const char* name;
  QORTypeOfClass kind;
  const QORMetaClass* base;
  std::vector<std::string> lateTypes;  // the main one first
};

inline void QORTestExpectExtensionRow(const QORTestExtensionRow& row) {
  SCOPED_TRACE(row.name);
  ASSERT_NE(row.extension, nullptr);
  EXPECT_EQ(row.extension, fct_FindMetaObject(row.name));
  EXPECT_STREQ(row.extension->IsA(), row.name);
  EXPECT_EQ(row.extension->GetTypeOfClass(), row.kind);
  EXPECT_EQ(row.extension->GetBase(), row.base);
  EXPECT_STREQ(row.extension->GetLateType(), row.lateTypes.front().c_str());
  EXPECT_STREQ(row.extension->GetModule(), "QORDAKLightModel");
  EXPECT_EQ(QORTestLateTypesOf(row.extension), row.lateTypes);
}

struct QORTestAdapterEntry {
  const char* lateType;
  IID iid;
  const QORMetaClass* extension;
  void* (*create)(QORBaseUnknown*, void*);
  QORTypeOfClass adapterKind;
  const QORMetaClass* interfaceMeta;  // the interface's own metaclass, where the module declares it
  QORBaseUnknown* (*asBase)(void*);
};

// The entry found for (late type, IID), and the adapter it makes on `object` (an object of that
// late type; one that answers nothing of its own when null): the one the framework hands out, one
// per object, with the object's identity.
inline void QORTestExpectAdapterEntry(const QORTestAdapterEntry& e, QORBaseUnknown* object = nullptr) {
  SCOPED_TRACE(QORIIDToString(e.iid) + " on " + e.lateType);
  QORBaseUnknown_var held(object);
  if (!held) held = QORMake<QORTestLateTypeObject>(e.lateType);
  const QORDictionary::Entry* found = QORDictionary::Find(fct_FindMetaObject(e.lateType), e.iid, held.get());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->extension, e.extension);
  EXPECT_EQ(found->create, e.create);
  EXPECT_EQ(found->condition, nullptr);
  EXPECT_EQ(found->interfaceMeta->GetTypeOfClass(), e.adapterKind);
  EXPECT_EQ(found->interfaceMeta->GetExtendedClass(), e.extension);
  if (e.interfaceMeta) {
    EXPECT_EQ(found->interfaceMeta->GetBase(), e.interfaceMeta);
  }

  void* queried = nullptr;
  ASSERT_EQ(held->QueryInterface(e.iid, &queried), S_OK);
  auto adapter = QORBaseUnknown_var::Adopt(e.asBase(queried));
  void* made = e.create(held.get(), nullptr);
  ASSERT_NE(made, nullptr);
  auto madeHeld = QORBaseUnknown_var::Adopt(e.asBase(made));
  EXPECT_EQ(made, queried) << "one adapter per object";
  EXPECT_TRUE(madeHeld->IsEqual(held.get()));
}
