// The registration rows of the loading subsystem: the product light-model handler, a data
// extension of every "ASMPRODUCT", and the cross-highlighting component made by its name.
#include <gtest/gtest.h>

#include "QORDAKQLNCrossHighlight.h"
#include "QORELightModelHandleProduct.h"
#include "QORTestRegistration.h"
#include "annotations/QORIKOVCrossHighlightMngt.h"
#include "framework/QORFillDictionary.h"

// Checks the registration of two classes against what the loading expects: one handler attached to
// a late type, one component created from a string. Both creation functions are declared by hand
// so that their addresses can be compared with those the dictionary holds. The second test goes
// further and runs the stored function on a live object.
void* CreateTIEQORIDAKLightModelHandlerQORELightModelHandleProduct(QORBaseUnknown* object, void* argument) noexcept;
void* CreateTIEQORIKOVCrossHighlightMngtQORDAKQLNCrossHighlight(QORBaseUnknown* object, void* argument) noexcept;

namespace {

TEST(QORLoadingRegistration, TheHandlerIsADataExtensionOfAssemblyProducts) {
  QORTestExpectExtensionRow({QORELightModelHandleProduct::MetaObject(),
                             "QORELightModelHandleProduct",
                             QORTypeOfClass::DataExtension,
                             QORBaseUnknown::MetaObject(),
                             {"ASMPRODUCT"}});
  // The interface identifier is written out as a literal, so an entry registered under another
  // identifier fails here.
  QORTestExpectAdapterEntry({"ASMPRODUCT", QORMakeIID("{521F72BF-CF73-4052-AB99-C4D8AD97ED7C}"),
                             QORELightModelHandleProduct::MetaObject(),
                             &CreateTIEQORIDAKLightModelHandlerQORELightModelHandleProduct, QORTypeOfClass::TieAdapter,
                             nullptr, &QORTestAsBase<QORIDAKLightModelHandler>});
}

TEST(QORLoadingRegistration, CrossHighlightingIsAComponentMadeByItsName) {
  QORIKOVCrossHighlightMngt_var first, second;
  // Fatal checks, because both pointers are dereferenced below.
  ASSERT_EQ(QORInstantiateComponent("QORDAKQLNCrossHighlight", IID_QORIKOVCrossHighlightMngt, first.OutVoid()), S_OK);
  ASSERT_EQ(QORInstantiateComponent("QORDAKQLNCrossHighlight", IID_QORIKOVCrossHighlightMngt, second.OutVoid()), S_OK);
  // Both instances are still held here, so the second cannot have reused the memory of the first.
  EXPECT_FALSE(first->IsEqual(second)) << "a new instance per creation";
  EXPECT_STREQ(first->IsA(), "QORDAKQLNCrossHighlight");
  EXPECT_EQ(QORDAKQLNCrossHighlight::MetaObject()->GetTypeOfClass(), QORTypeOfClass::Component);
  EXPECT_STREQ(QORDAKQLNCrossHighlight::MetaObject()->GetModule(), "QORDAKLightModel");

  const QORDictionary::Entry* entry =
      QORDictionary::Find(QORDAKQLNCrossHighlight::MetaObject(), IID_QORIKOVCrossHighlightMngt, first.get());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->create, &CreateTIEQORIKOVCrossHighlightMngtQORDAKQLNCrossHighlight);
  EXPECT_EQ(entry->condition, nullptr);
  EXPECT_EQ(entry->interfaceMeta->GetTypeOfClass(), QORTypeOfClass::TieAdapter);
  // Calling through the entry, not the declared function, exercises the path a lookup takes.
  void* made = entry->create(first.get(), nullptr);
  ASSERT_NE(made, nullptr);
  // A void pointer carries no type, so this cast is right only if the function returned exactly
  // this interface.
  auto adapter = QORIKOVCrossHighlightMngt_var::Adopt(static_cast<QORIKOVCrossHighlightMngt*>(made));
  // The adapter must compare equal to the component it was made for.
  EXPECT_TRUE(adapter->IsEqual(first));
}

}  // namespace
