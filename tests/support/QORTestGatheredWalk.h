#pragma once
// A fixture for the tests of one generation walk over collections gathered by hand: the full model
// registered, and annotations made in a set of its own, gathered or not.
#include <gtest/gtest.h>

#include "annotations/QORDAKAnnotationIIDs.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"

class QORTestGatheredWalk : public testing::Test {
 protected:
  void SetUp() override {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
  }
  void TearDown() override {
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }

  // A simple datum; appended to the annotation collection unless told otherwise.
  QORFullAnnotation* Annotation(bool gathered = true) {
    QORFullAnnotation* annotation = m_set->CreateAnnotation({IID_QORIDAKDatumSimple});
    if (gathered) annotations.Append(static_cast<QORBaseUnknown*>(static_cast<QORIDAKComponent*>(annotation)));
    return annotation;
  }

  QORRawCollPV annotations;

 private:
  QORFullAnnotationSet_var m_set = QORMake<QORFullAnnotationSet>();
};
