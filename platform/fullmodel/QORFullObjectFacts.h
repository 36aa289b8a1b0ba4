#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "annotations/QORIKOVHyperlinksCompExtLinks.h"
#include "annotations/QORIKOVHyperlinksManager.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORUuid.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORINavigateObject.h"
#include "objectmodeler/QORISpecObject.h"
#include "objectmodeler/QORIUuid.h"
#include "objectmodeler/QORImplementationQuorvan.h"
#include "ttrs/QORIFeatureVersion.h"

class QORLightFailureSwitch;

// What every object of the in-memory full model can tell about itself, for the classes of the
// full model to derive from beside their own interfaces: its alias (QORIAlias), the names it shows
// under (QORINavigateObject), its UUID (QORIUuid), its specification container and the object it
// stands for (QORISpecObject), its implementation number (QORImplementationQuorvan) and its feature
// version (QORIFeatureVersion).
//
// Each interface is answered once its value is set (or once AnswerFact names it): the class that
// derives asks AnswerFacts in its QueryInterface. Any operation can be made to fail through the
// object's own FailOperation (the class must also derive from QORLightFailureSwitch): it then
// answers E_FAIL and writes nothing (GetAlias an empty text, the other getters of values null or 0).
class QOR_PLATFORM_API QORFullObjectFacts : public QORIAlias,
                                            public QORINavigateObject,
                                            public QORIUuid,
                                            public QORISpecObject,
                                            public QORImplementationQuorvan,
                                            public QORIFeatureVersion,
                                            public QORIKOVHyperlinksCompExtLinks,
                                            public QORIKOVHyperlinksManager {
 public:
  QORFullObjectFacts() = default;
  QORFullObjectFacts(const QORFullObjectFacts&) = delete;
  QORFullObjectFacts& operator=(const QORFullObjectFacts&) = delete;

  // Answers `iid` from now on (for interfaces whose values all have defaults).
  void AnswerFact(const IID& iid);
  void RefuseFact(const IID& iid);
  bool AnswersFact(const IID& iid) const;

  // --- Setters ----------------------------------------------------------------------------------
  void SetAlias(const QORUnicodeString& alias) override;
  // The names under which it shows (the first is its node name); null: none at all.
  void SetNodeNames(std::optional<QORListValQORUnicodeString> names);
  void SetUuid(const QORUuid& uuid);
  // Its specification container (asked for QORIUuid by its readers), the object behind it and
  // the specification above it; each answers QORISpecObject.
  void SetFeatContainer(QORBaseUnknown* container);
  void SetObjectBehind(QORBaseUnknown* object);
  void SetFatherSpec(QORBaseUnknown* father);
  void SetImplementationNumber(int number);
  void SetFeatureVersion(int level, int version);
  // The status flag of the specification (QORISpecObject; true until set).
  void SetStatusFlag(bool active);
  // Its hyperlinks (QORIKOVHyperlinksCompExtLinks), in order, and its hidden text
  // (QORIKOVHyperlinksManager).
  void AddHyperlink(const HyperlinkCompExtLinks& hyperlink);
  void SetHiddenText(const QORUnicodeString& text);
  // Drops the references to other objects (so objects that refer to each other are freed).
  void DropFactLinks() noexcept;

  // --- Interfaces -------------------------------------------------------------------------------
  QORUnicodeString GetAlias() override;
  HRESULT GetIdentificators(std::unique_ptr<QORListValQORUnicodeString>& names) override;
  HRESULT GetUuid(QORUuid& uuid) override;
  QORBaseUnknown_var GetFeatContainer() override;
  QORBaseUnknown_var GetObjectBehind() override;
  QORBaseUnknown_var GetFatherSpec() override;
  int GetImplementationNumber() override;
  HRESULT GetFeatureVersion(int* level, int* version) override;
  bool GetStatusFlag(void* context) override;
  HRESULT GetHyperlinks(QOROmxList<HyperlinkCompExtLinks>& hyperlinks) override;
  HRESULT GetHiddenText(QORUnicodeString& text) override;

 protected:
  ~QORFullObjectFacts() override = default;

  // The interfaces of this class answered into a QueryInterface out-parameter; E_NOINTERFACE when
  // `iid` is none of them or is not answered (`named`: answered in any case, for a class that keeps
  // its own list of the interfaces it was told to answer).
  HRESULT AnswerFacts(const IID& iid, void** out, bool named = false);
  // True while the object's failure switch makes `operation` fail.
  bool FactFails(const char* operation);

 private:
  std::vector<IID> m_answered;
  QORUnicodeString m_alias;
  std::optional<QORListValQORUnicodeString> m_names;
  QORUuid m_uuid;
  QORBaseUnknown_var m_container;
  QORBaseUnknown_var m_behind;
  QORBaseUnknown_var m_father;
  int m_number = 0;
  int m_level = 0;
  int m_version = 0;
  bool m_status = true;
  std::vector<HyperlinkCompExtLinks> m_hyperlinks;
  QORUnicodeString m_hiddenText;
  // The object's failure switch, found on the first check: every operation checks, and a cross
  // cast each time would cost more than most operations themselves.
  const QORLightFailureSwitch* m_failures = nullptr;
  bool m_failuresFound = false;
};

// First statement of an operation of the facts: E_FAIL, writing nothing, when told to fail.
#define QOR_FACT_FAILPOINT()                \
  do {                                      \
    if (FactFails(__func__)) return E_FAIL; \
  } while (false)
