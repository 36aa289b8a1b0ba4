#pragma once
// Shared by the light kernel tests: a set made through the container with one object of each
// kind, and probes that count their own ends, so that a test sees whether an object (or a set)
// really went.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightFake.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"
#include "visualization/QORRep.h"

// A representation that counts its ends.
class QORTestProbeRep : public QORRep {
 public:
  explicit QORTestProbeRep(int* ends) : m_ends(ends) {}
  ~QORTestProbeRep() override { ++*m_ends; }

  static std::unique_ptr<QORRep, QORRepDestroyer> Make(int* ends) {
    return std::unique_ptr<QORRep, QORRepDestroyer>(new QORTestProbeRep(ends));
  }

 private:
  int* m_ends;
};

// A plain object (standing for a product or a document) that counts its ends.
class QORTestProbeObject : public QORBaseUnknown {
 public:
  explicit QORTestProbeObject(int* ends) : m_ends(ends) {}

 private:
  int* m_ends;

 protected:
  ~QORTestProbeObject() override { ++*m_ends; }
};

// Gives each object of a model a probe representation, so that the ends of the objects can be counted.
inline void QORTestGiveProbe(QORBaseUnknown* object, int* ends) {
  auto light = QORVar<QORIDAKLightObject>::CastTo(object);
  ASSERT_TRUE(light);
  ASSERT_EQ(light->SetRep(QORTestProbeRep::Make(ends)), S_OK);
}

class QORLightKernelFixture : public testing::Test {
 protected:
  void SetUp() override {
    container = QORMake<QORDAKLightContainer>();
    factory = container.get();
    ASSERT_EQ(factory->CreateLightSet(set.Out(), nullptr), S_OK);
    ASSERT_TRUE(set);
    lookup = QORVar<QORIDAKLightSetLookup>::CastTo(set);
    ASSERT_TRUE(lookup);
    ASSERT_EQ(factory->CreateLightModel(annotation.Out(), set), S_OK);
    ASSERT_EQ(factory->CreateLightView(view.Out(), set), S_OK);
    ASSERT_EQ(factory->CreateLightCapture(capture.Out(), set), S_OK);
    ASSERT_EQ(factory->CreateLightRefFrame(frame.Out(), set), S_OK);
    ASSERT_EQ(factory->CreateLightTTRS(ttrs.Out(), set), S_OK);
    ASSERT_EQ(factory->CreateLightCG(geometry.Out(), set), S_OK);
    ASSERT_EQ(factory->CreateLightFake(fake.Out(), set), S_OK);
  }

  // Every object of the fixture that answers QORIDAKLightObject, the set included, with its name.
  std::vector<std::pair<std::string, QORBaseUnknown*>> AllObjects() const {
    return {{"annotation", annotation.get()}, {"view", view.get()}, {"capture", capture.get()},
            {"reference frame", frame.get()}, {"TTRS", ttrs.get()}, {"constructed geometry", geometry.get()},
            {"display switch", fake.get()},   {"set", set.get()}};
  }

  QORVar<QORDAKLightContainer> container;
  QORVar<QORIDAKLightModelFactory> factory;
  QORIDAKLightSet_var set;
  QORIDAKLightSetLookup_var lookup;
  QORIDAKLightModel_var annotation;
  QORIDAKLightView_var view;
  QORIDAKLightCapture_var capture;
  QORIDAKLightRefFrame_var frame;
  QORIDAKLightTTRS_var ttrs;
  QORIDAKLightCG_var geometry;
  QORIDAKLightFake_var fake;
};
