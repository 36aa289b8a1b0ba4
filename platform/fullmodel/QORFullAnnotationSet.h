#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVSetGenerationMode.h"
#include "annotations/QORIKOVThumbnail.h"
#include "framework/QORVar.h"
#include "fullmodel/QORFullAnnotation.h"
#include "fullmodel/QORFullSetFacts.h"
#include "lightkernel/QORLightFailureSwitch.h"

// A set of full annotations, in memory: it holds its annotations and, when it goes, drops the links
// between them so that annotations linked both ways are freed.
//
// As a set of the annotation product it answers QORIKOVSet and QORIDAKSet (its annotations, views,
// TTRS, captures and product, each list made anew for the caller), QORIKOVSetGenerationMode (the
// mode and every change of it are kept), QORIKOVThumbnail (kinds 2 to 4, those of its display
// switches) and QORIDAKComponent. Any of these operations can be made to fail with FailOperation.
class QOR_PLATFORM_API QORFullAnnotationSet : public QORIKOVSet,
                                              public QORIDAKSet,
                                              public QORIKOVSetGenerationMode,
                                              public QORIKOVThumbnail,
                                              public QORIDAKComponent,
                                              public QORFullSetFacts,
                                              public QORLightFailureSwitch {
 public:
  // Every set of the annotation product has an alias (empty until set); RefuseFact(IID_QORIAlias)
  // makes one that has none.
  QORFullAnnotationSet() { AnswerFact(IID_QORIAlias); }
  QORFullAnnotationSet(const QORFullAnnotationSet&) = delete;
  QORFullAnnotationSet& operator=(const QORFullAnnotationSet&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override;

  // A new annotation of the set answering the interfaces given (no new reference: the set holds it).
  QORFullAnnotation* CreateAnnotation(std::initializer_list<IID> answered = {});
  int Count() const noexcept { return static_cast<int>(m_annotations.size()); }
  // The annotation at a 0-based position (no new reference), or null.
  QORFullAnnotation* Item(int index) const noexcept;

  // Further items of the set's lists, in the order added (the annotation list keeps annotations and
  // other items in the order they were made or added). An item that does not answer the list's
  // element interface is left out of the list handed out.
  void AddDAK(QORBaseUnknown* item) { m_daks.emplace_back(item); }
  void AddView(QORBaseUnknown* view) { m_views.emplace_back(view); }
  void AddTTRS(QORBaseUnknown* ttrs) { m_ttrs.emplace_back(ttrs); }
  void AddCapture(QORBaseUnknown* capture) { m_captures.emplace_back(capture); }
  void SetProduct(QORBaseUnknown* product) { m_product = product; }
  // The part instance under which the set's geometry is reached (its path is the set's path
  // element, see QORFullAnnotationServices); none: the empty path.
  void SetPathInstance(QORBaseUnknown* instance) { m_pathInstance = instance; }
  QORBaseUnknown* GetPathInstance() const noexcept { return m_pathInstance.get(); }
  void SetThumbnail(int kind, _SEQUENCE_octet thumbnail) { m_thumbnails[kind] = std::move(thumbnail); }
  void SetLightweightSaveFlag(unsigned char flag) { m_saveFlag = flag; }
  // The specification type (QORIDAKSet; 0 until set). The context type is set through QORIKOVSet.
  void SetSpecificationType(int type) { m_specificationType = type; }
  // Late-type names the set is also a kind of ("QORDAKSet", "QORDAKResultSet", ...).
  void AddKindName(std::string name) { m_kindNames.push_back(std::move(name)); }
  int IsAKindOf(const char* name) const override;
  // The generation mode now, and each value it was set to, in order.
  int GetGenerationMode() const noexcept { return m_mode; }
  const std::vector<int>& GetGenerationModeChanges() const noexcept { return m_modeChanges; }

  // --- QORIKOVSet and QORIDAKSet ----------------------------------------------------------------
  HRESULT GetDAKs(QORIDAKList** list) override;
  HRESULT GetTTRS(QORITTRSList** list) override;
  HRESULT GetViews(QORIDAKViewList** list) override;
  HRESULT GetCaptures(QORIKOVCaptureList** list) override;
  HRESULT GetCaptures(QORIDAKCaptureList** list) override;
  HRESULT GetProduct(QORIProduct** product) override;
  HRESULT GetLightweightSaveFlag(unsigned char* flag) override;
  HRESULT GetContextType(unsigned int* type) override;
  HRESULT SetContextType(unsigned int type) override;
  HRESULT GetSpecificationType(int* type) override;
  // Names and reference standards: kept by the facts (QORFullSetFacts).
  HRESULT GetStandardName(char16_t** name) override { return FactStandardName(name); }
  HRESULT GetParentStandardName(char16_t** name) override { return FactParentStandardName(name); }
  HRESULT GetReferenceStandards(QORListValQORUnicodeString& standards) override {
    return FactReferenceStandards(standards);
  }
  // --- QORIKOVSetGenerationMode, QORIKOVThumbnail -----------------------------------------------
  HRESULT SetGenerationMode(int mode) override;
  HRESULT GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) override;

 private:
  std::vector<QORFullAnnotation_var> m_annotations;
  std::vector<QORBaseUnknown_var> m_daks;
  std::vector<QORBaseUnknown_var> m_views;
  std::vector<QORBaseUnknown_var> m_ttrs;
  std::vector<QORBaseUnknown_var> m_captures;
  QORBaseUnknown_var m_product;
  QORBaseUnknown_var m_pathInstance;
  std::map<int, _SEQUENCE_octet> m_thumbnails;
  unsigned char m_saveFlag = 0;
  int m_mode = 0;
  std::vector<int> m_modeChanges;
  unsigned int m_contextType = 0;
  int m_specificationType = 0;
  std::vector<std::string> m_kindNames;

 protected:
  ~QORFullAnnotationSet() override;
};
using QORFullAnnotationSet_var = QORVar<QORFullAnnotationSet>;
