#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKDeclaredInterfaces.h"
#include "QOREAliasDAKLight.h"
#include "QORECCPableDAKLight.h"
#include "QORECutAndPastableDAKLight.h"
#include "QOREDAKLightDefaultSpecifications.h"
#include "QOREDAKLightTextContent.h"
#include "QOREDAKSetLight.h"
#include "QOREDAKSetLightGlobalCopy.h"
#include "QOREKOVLightGenerateId.h"
#include "QOREKOVLightSetGenerateId.h"
#include "QORFillDictionary.h"
#include "QORIAlias.h"
#include "QORICCPable.h"
#include "QORICutAndPastable.h"
#include "QORIDAKComponent.h"
#include "QORIDAKSet.h"
#include "QORIDAKSetGlobalCopy.h"
#include "QORIDAKTextContent.h"
#include "QORIKOVGenerateId.h"
#include "QORIKOVSet.h"
#include "QORTestLightObjects.h"

// The adapter creation functions, by the names the host finds them under.
void* CreateTIEQORIKOVSetQOREDAKSetLight(QORBaseUnknown*, void*);
void* CreateTIEQORIDAKComponentQOREDAKSetLight(QORBaseUnknown*, void*);
void* CreateTIEQORIDAKSetQOREDAKSetLight(QORBaseUnknown*, void*);
void* CreateTIEQORIDAKSetGlobalCopyQOREDAKSetLightGlobalCopy(QORBaseUnknown*, void*);
void* CreateTIEQORIKOVGenerateIdQOREKOVLightSetGenerateId(QORBaseUnknown*, void*);
void* CreateTIEQORIDAKLightDefaultSpecificationsQOREDAKLightDefaultSpecifications(QORBaseUnknown*, void*);
void* CreateTIEQORIAliasQOREAliasDAKLight(QORBaseUnknown*, void*);
void* CreateBOAQORICCPableQORECCPableDAKLight(QORBaseUnknown*, void*);
void* CreateBOAQORICutAndPastableQORECutAndPastableDAKLight(QORBaseUnknown*, void*);
void* CreateTIEQORIKOVGenerateIdQOREKOVLightGenerateId(QORBaseUnknown*, void*);
void* CreateTIEQORIDAKSetTextContentQOREDAKLightTextContent(QORBaseUnknown*, void*);
void* CreateTIEQORIDAKTextContentQOREDAKLightTextContent(QORBaseUnknown*, void*);

namespace {

// An adapter handed out as void* points at its interface.
template <class I>
QORBaseUnknown* AsBase(void* adapter) {
  return static_cast<I*>(adapter);
}

std::vector<std::string> LateTypesOf(const QORMetaClass* extension) {
  std::vector<std::string> names;
  for (const QORMetaClass* lateType : extension->GetExtendedLateTypes()) names.emplace_back(lateType->IsA());
  return names;
}

TEST(QORLightSetAndCommonRegistrationTest, EachExtensionHasItsKindBaseAndLateTypesInOrder) {
  struct Row {
    const QORMetaClass* extension;
    const char* name;
    QORTypeOfClass kind;
    const QORMetaClass* base;
    std::vector<std::string> lateTypes;
  };
  const std::vector<Row> rows = {
      {QOREAliasDAKLight::MetaObject(),
       "QOREAliasDAKLight",
       QORTypeOfClass::CodeExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightDAK", "QORDAKLightSet", "QORDAKLightView", "QORDAKLightTTRS", "QORDAKLightRefFrame",
        "QORDAKLightCapture", "QORDAKLightCG", "QORDAKLightFake"}},
      {QORECCPableDAKLight::MetaObject(),
       "QORECCPableDAKLight",
       QORTypeOfClass::CacheExtension,
       QORInterfaceMetaObject<QORICCPable>(),
       {"QORDAKLightDAK", "QORDAKLightView", "QORDAKLightRefFrame", "QORDAKLightCapture", "QORDAKLightCG"}},
      {QORECutAndPastableDAKLight::MetaObject(),
       "QORECutAndPastableDAKLight",
       QORTypeOfClass::CacheExtension,
       QORInterfaceMetaObject<QORICutAndPastable>(),
       {"QORDAKLightDAK", "QORDAKLightView", "QORDAKLightRefFrame", "QORDAKLightCapture", "QORDAKLightCG"}},
      {QOREKOVLightGenerateId::MetaObject(),
       "QOREKOVLightGenerateId",
       QORTypeOfClass::CodeExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightView", "QORDAKLightCapture", "QORDAKLightCG", "QORDAKLightRefFrame", "QORDAKLightDAK"}},
      {QOREKOVLightSetGenerateId::MetaObject(),
       "QOREKOVLightSetGenerateId",
       QORTypeOfClass::CodeExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightSet"}},
      {QOREDAKLightDefaultSpecifications::MetaObject(),
       "QOREDAKLightDefaultSpecifications",
       QORTypeOfClass::DataExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightSet", "QORDAKResultSet"}},
      {QOREDAKLightTextContent::MetaObject(),
       "QOREDAKLightTextContent",
       QORTypeOfClass::DataExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightDAK"}},
      {QOREDAKSetLight::MetaObject(),
       "QOREDAKSetLight",
       QORTypeOfClass::DataExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightSet"}},
      {QOREDAKSetLightGlobalCopy::MetaObject(),
       "QOREDAKSetLightGlobalCopy",
       QORTypeOfClass::CodeExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightSet"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.extension, nullptr);
    EXPECT_STREQ(row.extension->IsA(), row.name);
    EXPECT_EQ(row.extension->GetTypeOfClass(), row.kind);
    EXPECT_EQ(row.extension->GetBase(), row.base);
    EXPECT_STREQ(row.extension->GetLateType(), row.lateTypes.front().c_str());
    EXPECT_STREQ(row.extension->GetModule(), "QORDAKLightModel");
    EXPECT_EQ(LateTypesOf(row.extension), row.lateTypes);
  }
}

TEST(QORLightSetAndCommonRegistrationTest, EachEntryHasItsCreationFunctionAndAdapterKind) {
  struct Entry {
    const char* lateType;
    IID iid;
    const QORMetaClass* extension;
    void* (*create)(QORBaseUnknown*, void*);
    QORTypeOfClass adapterKind;
    const QORMetaClass* interfaceMeta;  // the interface's own metaclass, where the module declares it
    QORBaseUnknown* (*asBase)(void*);
  };
  const std::vector<Entry> entries = {
      {"QORDAKLightSet", IID_QORIKOVSet, QOREDAKSetLight::MetaObject(), &CreateTIEQORIKOVSetQOREDAKSetLight,
       QORTypeOfClass::ChainedTieAdapter, nullptr, &AsBase<QORIKOVSet>},
      {"QORDAKLightSet", IID_QORIDAKComponent, QOREDAKSetLight::MetaObject(), &CreateTIEQORIDAKComponentQOREDAKSetLight,
       QORTypeOfClass::ChainedTieAdapter, nullptr, &AsBase<QORIDAKComponent>},
      {"QORDAKLightSet", IID_QORIDAKSet, QOREDAKSetLight::MetaObject(), &CreateTIEQORIDAKSetQOREDAKSetLight,
       QORTypeOfClass::ChainedTieAdapter, nullptr, &AsBase<QORIDAKSet>},
      {"QORDAKLightSet", IID_QORIDAKSetGlobalCopy, QOREDAKSetLightGlobalCopy::MetaObject(),
       &CreateTIEQORIDAKSetGlobalCopyQOREDAKSetLightGlobalCopy, QORTypeOfClass::ChainedTieAdapter, nullptr,
       &AsBase<QORIDAKSetGlobalCopy>},
      {"QORDAKLightSet", IID_QORIKOVGenerateId, QOREKOVLightSetGenerateId::MetaObject(),
       &CreateTIEQORIKOVGenerateIdQOREKOVLightSetGenerateId, QORTypeOfClass::TieAdapter, nullptr,
       &AsBase<QORIKOVGenerateId>},
      {"QORDAKResultSet", IID_QORIDAKLightDefaultSpecifications, QOREDAKLightDefaultSpecifications::MetaObject(),
       &CreateTIEQORIDAKLightDefaultSpecificationsQOREDAKLightDefaultSpecifications, QORTypeOfClass::ChainedTieAdapter,
       QORIDAKLightDefaultSpecifications::MetaObject(), &AsBase<QORIDAKLightDefaultSpecifications>},
      {"QORDAKLightFake", IID_QORIAlias, QOREAliasDAKLight::MetaObject(), &CreateTIEQORIAliasQOREAliasDAKLight,
       QORTypeOfClass::TieAdapter, nullptr, &AsBase<QORIAlias>},
      {"QORDAKLightCG", IID_QORICCPable, QORECCPableDAKLight::MetaObject(), &CreateBOAQORICCPableQORECCPableDAKLight,
       QORTypeOfClass::TieAdapter, nullptr, &AsBase<QORICCPable>},
      {"QORDAKLightCapture", IID_QORICutAndPastable, QORECutAndPastableDAKLight::MetaObject(),
       &CreateBOAQORICutAndPastableQORECutAndPastableDAKLight, QORTypeOfClass::TieAdapter, nullptr,
       &AsBase<QORICutAndPastable>},
      {"QORDAKLightRefFrame", IID_QORIKOVGenerateId, QOREKOVLightGenerateId::MetaObject(),
       &CreateTIEQORIKOVGenerateIdQOREKOVLightGenerateId, QORTypeOfClass::TieAdapter, nullptr,
       &AsBase<QORIKOVGenerateId>},
      {"QORDAKLightDAK", IID_QORIDAKSetTextContent, QOREDAKLightTextContent::MetaObject(),
       &CreateTIEQORIDAKSetTextContentQOREDAKLightTextContent, QORTypeOfClass::ChainedTieAdapter,
       QORIDAKSetTextContent::MetaObject(), &AsBase<QORIDAKSetTextContent>},
      {"QORDAKLightDAK", IID_QORIDAKTextContent, QOREDAKLightTextContent::MetaObject(),
       &CreateTIEQORIDAKTextContentQOREDAKLightTextContent, QORTypeOfClass::ChainedTieAdapter, nullptr,
       &AsBase<QORIDAKTextContent>},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(QORIIDToString(e.iid) + " on " + e.lateType);
    auto object = QORMake<QORTestLateTypeObject>(e.lateType);
    const QORDictionary::Entry* found = QORDictionary::Find(fct_FindMetaObject(e.lateType), e.iid, object.get());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->extension, e.extension);
    EXPECT_EQ(found->create, e.create);
    EXPECT_EQ(found->interfaceMeta->GetTypeOfClass(), e.adapterKind);
    EXPECT_EQ(found->interfaceMeta->GetExtendedClass(), e.extension);
    if (e.interfaceMeta) {
      EXPECT_EQ(found->interfaceMeta->GetBase(), e.interfaceMeta);
    }

    // The creation function hands out the adapter the framework gives the client.
    void* queried = nullptr;
    ASSERT_EQ(object->QueryInterface(e.iid, &queried), S_OK);
    auto held = QORBaseUnknown_var::Adopt(e.asBase(queried));
    void* made = e.create(object.get(), nullptr);
    ASSERT_NE(made, nullptr);
    auto madeHeld = QORBaseUnknown_var::Adopt(e.asBase(made));
    EXPECT_EQ(made, queried) << "one adapter per object";
    EXPECT_TRUE(madeHeld->IsEqual(object.get()));
  }
}

TEST(QORLightSetAndCommonRegistrationTest, ALightSetAnswersNoCopyPasteInterfaceAndNoTextContent) {
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(set->QueryInterface(IID_QORICCPable, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_FALSE(QORDictionary::Find(fct_FindMetaObject("QORDAKLightSet"), IID_QORICCPable, set.get()));
  EXPECT_FALSE(QORICutAndPastable_var::CastTo(set.get()));
  EXPECT_FALSE(QORIDAKTextContent_var::CastTo(set.get()));
}

}  // namespace
