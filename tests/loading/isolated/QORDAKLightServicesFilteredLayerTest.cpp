// The process-wide filtered layer, which every construction of a services object refreshes from
// "QORDX_NOT_EXPORTED_KOV_LAYER": a binary of its own, since the value outlives each test. The value
// is never reset, so one test walks through the states in order (a test runner may run each test
// in a process of its own).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "QORDAKLightServicesTestAccess.h"
#include "visualization/QORIVisProperties.h"

namespace {

using Access = QORDAKLightServicesTestAccess;
constexpr const char* kVariable = "QORDX_NOT_EXPORTED_KOV_LAYER";

// A shown object on a layer (or on none), whose property read can fail.
class QORTestShownObject final : public QORIVisProperties {
 public:
  explicit QORTestShownObject(std::optional<unsigned int> layer, bool readFails = false)
      : m_layer(layer), m_readFails(readFails) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestShownObject, QORIVisProperties>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetPropertiesAtt(QORVisPropertiesValues& values, int kind, int, int, int) override {
    if (m_readFails || kind != QORVisPropertyLayer) return E_FAIL;
    if (m_layer) values.SetLayer(*m_layer);
    return S_OK;
  }

 private:
  std::optional<unsigned int> m_layer;
  bool m_readFails;
  ~QORTestShownObject() override = default;
};

bool InFilteredLayer(QORBaseUnknown* object) {
  QORDAKLightServices services;
  return Access::IsObjectInFilteredLayer(services, object);
}

void NeverSetFiltersNothing() {
  unsetenv(kVariable);
  QORDAKLightServices services;
  EXPECT_EQ(QORDAKLightServices::GetFilteredLayer(), -1.0);
  EXPECT_EQ(Access::RetrieveFilteringLayer(services), E_FAIL);
  for (unsigned int layer : {0u, 1u, 3u, 4294967295u})
    EXPECT_FALSE(InFilteredLayer(QORMake<QORTestShownObject>(layer))) << layer;
  EXPECT_FALSE(InFilteredLayer(QORMake<QORTestShownObject>(std::nullopt)));
}

void SetToThree() {
  setenv(kVariable, "3", 1);
  QORDAKLightServices services;
  EXPECT_EQ(QORDAKLightServices::GetFilteredLayer(), 3.0);
  EXPECT_EQ(Access::RetrieveFilteringLayer(services), S_OK);
  EXPECT_TRUE(InFilteredLayer(QORMake<QORTestShownObject>(3u)));
  EXPECT_FALSE(InFilteredLayer(QORMake<QORTestShownObject>(4u)));
  EXPECT_FALSE(InFilteredLayer(QORMake<QORTestShownObject>(std::nullopt)));
  EXPECT_FALSE(InFilteredLayer(QORMake<QORTestShownObject>(3u, true)));
  EXPECT_FALSE(InFilteredLayer(nullptr));
  EXPECT_FALSE(InFilteredLayer(QORMake<QORBaseUnknown>()));
}

void UnsetKeepsTheLastValue() {
  unsetenv(kVariable);
  QORDAKLightServices services;
  EXPECT_EQ(QORDAKLightServices::GetFilteredLayer(), 3.0);
  EXPECT_TRUE(InFilteredLayer(QORMake<QORTestShownObject>(3u)));
}

void MalformedValues() {
  // A value that starts with no number leaves the layer as it was; a number is read up to the first
  // character that does not belong to it.
  const struct {
    const char* value;
    double layer;
  } cases[] = {{"abc", 3.0},    {"", 3.0},      {" ", 3.0},   {"1e999", 3.0}, {"-", 3.0},
               {"7.5xyz", 7.5}, {"  12", 12.0}, {"4,5", 4.5}, {"-1", -1.0},   {"4294967295", 4294967295.0}};
  for (const auto& c : cases) {
    setenv(kVariable, c.value, 1);
    QORDAKLightServices services;
    EXPECT_EQ(QORDAKLightServices::GetFilteredLayer(), c.layer) << '"' << c.value << '"';
  }
  // -1 filters nothing again; the all-ones layer matches an object without a layer.
  setenv(kVariable, "-1", 1);
  EXPECT_FALSE(InFilteredLayer(QORMake<QORTestShownObject>(std::nullopt)));
  setenv(kVariable, "4294967295", 1);
  EXPECT_TRUE(InFilteredLayer(QORMake<QORTestShownObject>(std::nullopt)));
  EXPECT_TRUE(InFilteredLayer(QORMake<QORTestShownObject>(3u, true)));
  unsetenv(kVariable);
}

}  // namespace

TEST(QORDAKLightServicesFilteredLayer, SetUnsetAndMalformed) {
  {
    SCOPED_TRACE("never set");
    NeverSetFiltersNothing();
  }
  {
    SCOPED_TRACE("set to 3");
    SetToThree();
  }
  {
    SCOPED_TRACE("unset again");
    UnsetKeepsTheLastValue();
  }
  {
    SCOPED_TRACE("malformed values");
    MalformedValues();
  }
}
