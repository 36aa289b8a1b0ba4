// The registrations of the core, URL-link and hyperlink extensions of light objects: metaclasses
// with their late types in order, one entry per interface with its creation function and kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QOREDAKLightModel.h"
#include "QOREKOVLightHyperlinksCompExtLinks.h"
#include "QORELOQURLLinkLight.h"
#include "QORTestLightObjects.h"
#include "framework/QORFillDictionary.h"

// The adapter creation functions, by the names the host finds them under.
void* CreateTIEQORIDAKQOREDAKLightModel(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKComponentQOREDAKLightModel(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORILOQURLLinkQORELOQURLLinkLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVHyperlinksSetCompExtLinksQOREKOVLightHyperlinksCompExtLinks(QORBaseUnknown*, void*) noexcept;
void* CreateBOAQORIKOVHyperlinksCompExtLinksQOREKOVLightHyperlinksCompExtLinks(QORBaseUnknown*, void*) noexcept;

namespace {

template <class I>
QORBaseUnknown* AsBase(void* adapter) {
  return static_cast<I*>(adapter);
}

// Keeps the order in which the metaclass lists its late types, so comparing the result with a row
// checks order and count as well as the names.
std::vector<std::string> LateTypesOf(const QORMetaClass* extension) {
  std::vector<std::string> names;
  for (const QORMetaClass* lateType : extension->GetExtendedLateTypes()) names.emplace_back(lateType->IsA());
  return names;
}

TEST(QORLightLinksRegistrationTest, EachExtensionHasItsKindBaseAndLateTypesInOrder) {
  struct Row {
    const QORMetaClass* extension;
    const char* name;
    QORTypeOfClass kind;
    const QORMetaClass* base;
    std::vector<std::string> lateTypes;
  };
  // The first two extensions have QORBaseUnknown as base. The hyperlinks extension has the
  // metaclass of QORIKOVHyperlinksCompExtLinks instead, the interface whose creation function is
  // the CreateBOA one.
  const std::vector<Row> rows = {
      {QOREDAKLightModel::MetaObject(),
       "QOREDAKLightModel",
       QORTypeOfClass::CodeExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightDAK"}},
      {QORELOQURLLinkLight::MetaObject(),
       "QORELOQURLLinkLight",
       QORTypeOfClass::DataExtension,
       QORBaseUnknown::MetaObject(),
       {"QORDAKLightDAK"}},
      {QOREKOVLightHyperlinksCompExtLinks::MetaObject(),
       "QOREKOVLightHyperlinksCompExtLinks",
       QORTypeOfClass::DataExtension,
       QORInterfaceMetaObject<QORIKOVHyperlinksCompExtLinks>(),
       {"QORDAKLightDAK", "QORDAKLightCapture", "QORDAKLightView", "QORDAKLightCG", "QORDAKLightSet",
        "QORDAKResultSet"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Compares pointers: the lookup by name must give the very metaclass object that MetaObject()
    // returns.
    EXPECT_EQ(row.extension, fct_FindMetaObject(row.name));
    EXPECT_STREQ(row.extension->IsA(), row.name);
    EXPECT_EQ(row.extension->GetTypeOfClass(), row.kind);
    EXPECT_EQ(row.extension->GetBase(), row.base);
    // One constant serves the three rows because each list starts with QORDAKLightDAK; for the
    // hyperlinks extension it is the first of six.
    EXPECT_STREQ(row.extension->GetLateType(), "QORDAKLightDAK");
    EXPECT_STREQ(row.extension->GetModule(), "QORDAKLightModel");
    EXPECT_EQ(LateTypesOf(row.extension), row.lateTypes);
  }
}

TEST(QORLightLinksRegistrationTest, EachEntryHasItsCreationFunctionAndNoCondition) {
  struct Entry {
    const char* lateType;
    IID iid;
    const QORMetaClass* extension;
    void* (*create)(QORBaseUnknown*, void*);
    // The loop below holds only a void*, so each entry brings the AsBase instantiation of its own
    // interface. Pairing an IID with the wrong one would compile and give a bad pointer.
    QORBaseUnknown* (*asBase)(void*);
  };
  const QORMetaClass* hyperlinks = QOREKOVLightHyperlinksCompExtLinks::MetaObject();
  std::vector<Entry> entries = {
      {"QORDAKLightDAK", IID_QORIDAK, QOREDAKLightModel::MetaObject(), &CreateTIEQORIDAKQOREDAKLightModel,
       &AsBase<QORIDAK>},
      {"QORDAKLightDAK", IID_QORIDAKComponent, QOREDAKLightModel::MetaObject(),
       &CreateTIEQORIDAKComponentQOREDAKLightModel, &AsBase<QORIDAKComponent>},
      {"QORDAKLightDAK", IID_QORILOQURLLink, QORELOQURLLinkLight::MetaObject(),
       &CreateTIEQORILOQURLLinkQORELOQURLLinkLight, &AsBase<QORILOQURLLink>},
  };
  // Adds both hyperlink interfaces for each of the six late types, 12 entries, which with the
  // three above makes 15.
  for (const char* lateType : {"QORDAKLightDAK", "QORDAKLightCapture", "QORDAKLightView", "QORDAKLightCG",
                               "QORDAKLightSet", "QORDAKResultSet"}) {
    entries.push_back({lateType, IID_QORIKOVHyperlinksSetCompExtLinks, hyperlinks,
                       &CreateTIEQORIKOVHyperlinksSetCompExtLinksQOREKOVLightHyperlinksCompExtLinks,
                       &AsBase<QORIKOVHyperlinksSetCompExtLinks>});
    entries.push_back({lateType, IID_QORIKOVHyperlinksCompExtLinks, hyperlinks,
                       &CreateBOAQORIKOVHyperlinksCompExtLinksQOREKOVLightHyperlinksCompExtLinks,
                       &AsBase<QORIKOVHyperlinksCompExtLinks>});
  }
  for (const Entry& e : entries) {
    SCOPED_TRACE(QORIIDToString(e.iid) + " on " + e.lateType);
    auto object = QORMake<QORTestLateTypeObject>(e.lateType);
    const QORDictionary::Entry* found = QORDictionary::Find(fct_FindMetaObject(e.lateType), e.iid, object.get());
    // Fatal, since the next lines read through found; a missing entry therefore ends the whole
    // test and leaves the later entries unchecked.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->extension, e.extension);
    EXPECT_EQ(found->create, e.create);
    EXPECT_EQ(found->condition, nullptr);
    EXPECT_EQ(found->interfaceMeta->GetExtendedClass(), e.extension);

    void* queried = nullptr;
    ASSERT_EQ(object->QueryInterface(e.iid, &queried), S_OK);
    // Takes over the reference that the query handed out, so it is released at the end of this
    // turn. It also keeps the adapter alive across the direct creation below, so that equal
    // addresses mean one live adapter and not reused memory.
    auto held = QORBaseUnknown_var::Adopt(e.asBase(queried));
    void* made = e.create(object.get(), nullptr);
    ASSERT_NE(made, nullptr);
    auto madeHeld = QORBaseUnknown_var::Adopt(e.asBase(made));
    EXPECT_EQ(made, queried) << "one adapter per object";
    EXPECT_EQ(madeHeld->IsEqual(object.get()), 1);
  }
}

TEST(QORLightLinksRegistrationTest, ObjectsOfOtherKindsHaveNoHyperlinksOrURLs) {
  for (const char* lateType : {"QORDAKLightTTRS", "QORDAKLightRefFrame", "QORDAKLightFake", "QORDAKLightRGE"}) {
    SCOPED_TRACE(lateType);
    auto object = QORMake<QORTestLateTypeObject>(lateType);
    EXPECT_FALSE(QORIKOVHyperlinksCompExtLinks_var::CastTo(object.get()));
    EXPECT_FALSE(QORIKOVHyperlinksSetCompExtLinks_var::CastTo(object.get()));
    EXPECT_FALSE(QORILOQURLLink_var::CastTo(object.get()));
  }
  // The hyperlinks extension does cover these three late types, so only interfaces registered on
  // QORDAKLightDAK alone are expected to be absent.
  for (const char* lateType : {"QORDAKLightView", "QORDAKLightSet", "QORDAKResultSet"}) {
    auto object = QORMake<QORTestLateTypeObject>(lateType);
    EXPECT_FALSE(QORILOQURLLink_var::CastTo(object.get())) << lateType;
    EXPECT_FALSE(QORIDAK_var::CastTo(object.get())) << lateType;
  }
}

}  // namespace
