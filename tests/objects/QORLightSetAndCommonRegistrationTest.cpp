/*
 * Checks how the extensions of the light set and those shared by the light objects are registered,
 * and which interfaces a light set must refuse. Two tests are tables: one row per extension gives
 * its kind, base and the late types it extends, and one entry per creation function ties a late
 * type and an interface to the adapter that serves them. Shared helpers check each row, so a
 * changed registration calls for a changed row and no new test code. The last test works on a live
 * set from a container and confirms that interfaces registered for other light types do not reach
 * it.
 */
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
#include "QORTestLightObjects.h"
#include "QORTestRegistration.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKSetGlobalCopy.h"
#include "annotations/QORIDAKTextContent.h"
#include "annotations/QORIKOVGenerateId.h"
#include "annotations/QORIKOVSet.h"
#include "framework/QORFillDictionary.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORICCPable.h"
#include "objectmodeler/QORICutAndPastable.h"

// The adapter creation functions, by the names the host finds them under.
void* CreateTIEQORIKOVSetQOREDAKSetLight(QORBaseUnknown*, void*) noexcept;
// These declarations stay outside the unnamed namespace below. Inside it they would name new
// functions local to this file, with no definition, and the table of entries could not be built.
void* CreateTIEQORIDAKComponentQOREDAKSetLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKSetQOREDAKSetLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKSetGlobalCopyQOREDAKSetLightGlobalCopy(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVGenerateIdQOREKOVLightSetGenerateId(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKLightDefaultSpecificationsQOREDAKLightDefaultSpecifications(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIAliasQOREAliasDAKLight(QORBaseUnknown*, void*) noexcept;
// The two BOA functions go with the two cache extensions, whose base is the interface itself and
// not QORBaseUnknown. Their adapters are still expected to be of the plain TieAdapter kind.
void* CreateBOAQORICCPableQORECCPableDAKLight(QORBaseUnknown*, void*) noexcept;
void* CreateBOAQORICutAndPastableQORECutAndPastableDAKLight(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVGenerateIdQOREKOVLightGenerateId(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKSetTextContentQOREDAKLightTextContent(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIDAKTextContentQOREDAKLightTextContent(QORBaseUnknown*, void*) noexcept;

namespace {

// The list of late types is ordered and must not be sorted or copied between rows.
// QOREKOVLightGenerateId and QORECCPableDAKLight extend the same five types, but the first starts
// with QORDAKLightView and the second with QORDAKLightDAK. A late type added to an extension has
// to be added here at the same position.
TEST(QORLightSetAndCommonRegistrationTest, EachExtensionHasItsKindBaseAndLateTypesInOrder) {
  const std::vector<QORTestExtensionRow> rows = {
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
  for (const QORTestExtensionRow& row : rows) QORTestExpectExtensionRow(row);
}

// Each creation function declared above appears once. Where an extension serves several late
// types, one of them is enough to reach its function: the alias extension has eight and is tried
// through QORDAKLightFake.
TEST(QORLightSetAndCommonRegistrationTest, EachEntryHasItsCreationFunctionAndAdapterKind) {
  // The adapter kind has to be stated per entry because it does not follow from the extension
  // kind. QOREDAKSetLightGlobalCopy and QOREKOVLightSetGenerateId are both code extensions of
  // QORDAKLightSet, yet the first is chained and the second is not. The interface's meta object is
  // given in two entries, for the default specifications and for setting text content, and is null
  // in the others. The last field is instantiated on the same interface as the identifier, so the
  // two must be changed together.
  const std::vector<QORTestAdapterEntry> entries = {
      {"QORDAKLightSet", IID_QORIKOVSet, QOREDAKSetLight::MetaObject(), &CreateTIEQORIKOVSetQOREDAKSetLight,
       QORTypeOfClass::ChainedTieAdapter, nullptr, &QORTestAsBase<QORIKOVSet>},
      {"QORDAKLightSet", IID_QORIDAKComponent, QOREDAKSetLight::MetaObject(), &CreateTIEQORIDAKComponentQOREDAKSetLight,
       QORTypeOfClass::ChainedTieAdapter, nullptr, &QORTestAsBase<QORIDAKComponent>},
      {"QORDAKLightSet", IID_QORIDAKSet, QOREDAKSetLight::MetaObject(), &CreateTIEQORIDAKSetQOREDAKSetLight,
       QORTypeOfClass::ChainedTieAdapter, nullptr, &QORTestAsBase<QORIDAKSet>},
      {"QORDAKLightSet", IID_QORIDAKSetGlobalCopy, QOREDAKSetLightGlobalCopy::MetaObject(),
       &CreateTIEQORIDAKSetGlobalCopyQOREDAKSetLightGlobalCopy, QORTypeOfClass::ChainedTieAdapter, nullptr,
       &QORTestAsBase<QORIDAKSetGlobalCopy>},
      {"QORDAKLightSet", IID_QORIKOVGenerateId, QOREKOVLightSetGenerateId::MetaObject(),
       &CreateTIEQORIKOVGenerateIdQOREKOVLightSetGenerateId, QORTypeOfClass::TieAdapter, nullptr,
       &QORTestAsBase<QORIKOVGenerateId>},
      {"QORDAKResultSet", IID_QORIDAKLightDefaultSpecifications, QOREDAKLightDefaultSpecifications::MetaObject(),
       &CreateTIEQORIDAKLightDefaultSpecificationsQOREDAKLightDefaultSpecifications, QORTypeOfClass::ChainedTieAdapter,
       QORIDAKLightDefaultSpecifications::MetaObject(), &QORTestAsBase<QORIDAKLightDefaultSpecifications>},
      {"QORDAKLightFake", IID_QORIAlias, QOREAliasDAKLight::MetaObject(), &CreateTIEQORIAliasQOREAliasDAKLight,
       QORTypeOfClass::TieAdapter, nullptr, &QORTestAsBase<QORIAlias>},
      {"QORDAKLightCG", IID_QORICCPable, QORECCPableDAKLight::MetaObject(), &CreateBOAQORICCPableQORECCPableDAKLight,
       QORTypeOfClass::TieAdapter, nullptr, &QORTestAsBase<QORICCPable>},
      {"QORDAKLightCapture", IID_QORICutAndPastable, QORECutAndPastableDAKLight::MetaObject(),
       &CreateBOAQORICutAndPastableQORECutAndPastableDAKLight, QORTypeOfClass::TieAdapter, nullptr,
       &QORTestAsBase<QORICutAndPastable>},
      {"QORDAKLightRefFrame", IID_QORIKOVGenerateId, QOREKOVLightGenerateId::MetaObject(),
       &CreateTIEQORIKOVGenerateIdQOREKOVLightGenerateId, QORTypeOfClass::TieAdapter, nullptr,
       &QORTestAsBase<QORIKOVGenerateId>},
      {"QORDAKLightDAK", IID_QORIDAKSetTextContent, QOREDAKLightTextContent::MetaObject(),
       &CreateTIEQORIDAKSetTextContentQOREDAKLightTextContent, QORTypeOfClass::ChainedTieAdapter,
       QORIDAKSetTextContent::MetaObject(), &QORTestAsBase<QORIDAKSetTextContent>},
      {"QORDAKLightDAK", IID_QORIDAKTextContent, QOREDAKLightTextContent::MetaObject(),
       &CreateTIEQORIDAKTextContentQOREDAKLightTextContent, QORTypeOfClass::ChainedTieAdapter, nullptr,
       &QORTestAsBase<QORIDAKTextContent>},
  };
  for (const QORTestAdapterEntry& e : entries) QORTestExpectAdapterEntry(e);
}

// The set is the one main light type left out of the copy and paste rows above, and the text
// content row names QORDAKLightDAK alone. Adding QORDAKLightSet to one of those extensions would
// break this test.
TEST(QORLightSetAndCommonRegistrationTest, ALightSetAnswersNoCopyPasteInterfaceAndNoTextContent) {
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  // Starting from a non-null value shows that a refused query really clears the output; with a
  // null start the check below would pass even if nothing were written.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(set->QueryInterface(IID_QORICCPable, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  // The same refusal is checked in the dictionary, by class name and interface, so the result does
  // not rest on QueryInterface alone.
  EXPECT_FALSE(QORDictionary::Find(fct_FindMetaObject("QORDAKLightSet"), IID_QORICCPable, set.get()));
  // CastTo reports a missing interface as an empty pointer and not as an error code, so these two
  // checks test for emptiness.
  EXPECT_FALSE(QORICutAndPastable_var::CastTo(set.get()));
  EXPECT_FALSE(QORIDAKTextContent_var::CastTo(set.get()));
}

}  // namespace
