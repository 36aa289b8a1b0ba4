#pragma once
// The round trip of one full set: generated in plain form, checked with Xerces-C and loaded back
// as a light set, for the tests that compare the two models.
#include <gtest/gtest.h>

#include <string>

#include "QORDAKLightServices.h"
#include "QORTestXml.h"
#include "annotations/QORIDAKList.h"
#include "framework/QORUnicodeString.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKLightParserUtil.h"

// Writes the set's light model into `text`, reads it with Xerces-C into `document` and loads it
// into `light`. A fatal failure leaves the rest unset: call it through ASSERT_NO_FATAL_FAILURE.
inline void QORTestGenerateAndLoad(QORFullAnnotationSet* set, QORUnicodeString& text, QORTestXmlNode& document,
                                   QORIDAKLightSet_var& light, QORIPavexExportManager* exportManager = nullptr) {
  QORIDAKList_var sets;
  ASSERT_EQ(QORCreateQORIDAKList(sets.Out()), S_OK);
  sets->Add(static_cast<QORIDAKComponent*>(set), 0);
  QORDAKLightServices services;
  int version = 0;
  ASSERT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, version, text, nullptr, nullptr, nullptr, nullptr,
                                              exportManager),
            S_OK);
  std::string error;
  ASSERT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &document, &error)) << error;
  QORIDAKLightSet* raw = nullptr;
  ASSERT_EQ(QORDAKLightParserUtil().GenerateLightModelFromBase(text, nullptr, raw, 0, nullptr, 0, 0), S_OK);
  light = QORIDAKLightSet_var::Adopt(raw);
  ASSERT_TRUE(light);
}
