#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKBasicDim.h"
#include "annotations/QORIDAKConsumable.h"
#include "annotations/QORIDAKDefaultAnnotation.h"
#include "annotations/QORIDAKDimension.h"
#include "annotations/QORIDAKOrderGroup.h"
#include "annotations/QORIDAKParallelToScreen.h"
#include "annotations/QORIDAKSemanticValidity.h"
#include "annotations/QORIDAKSpecialText.h"
#include "annotations/QORIDAKToleranceAuxFeatIndicator.h"
#include "annotations/QORIKOVAnnotationTextProperties.h"
#include "annotations/QORIKOVDimensionValues.h"
#include "annotations/QORIKOVPrincipalFeature.h"
#include "fullmodel/QORFullObjectFacts.h"
#include "visualization/QORRep.h"

// What a full annotation tells beyond its values, for QORFullAnnotation to derive from: its kind
// and status (QORIDAKSemanticValidity), its default-annotation number, its display (parallel to
// the screen, text blanking), its links to other annotations (reference frame, special-text
// associations, basic dimensions, order group, complementary features, auxiliary feature planes),
// its dimension kind and family marker, its consumable flag, and the facts that the annotation
// services read (its standard, its surface-normal representation). The datum-target direction and
// movable flag and the reference-frame axis system are kept here and handed out by
// QORFullAnnotation, which owns those interfaces.
//
// As in QORFullObjectFacts, an interface is answered once one of its values is set (or once
// AnswerFact names it), and every operation fails on request. Links hold references:
// DropFactLinks ends them (the annotation set does, through QORFullAnnotation::DropLinks).
class QOR_PLATFORM_API QORFullAnnotationFacts : public QORFullObjectFacts,
                                                public QORIDAKSemanticValidity,
                                                public QORIDAKDefaultAnnotation,
                                                public QORIDAKParallelToScreen,
                                                public QORIKOVAnnotationTextProperties,
                                                public QORIDAKAssociatedRefFrame,
                                                public QORIDAKSpecialText,
                                                public QORIDAKAssociatedBasicDim,
                                                public QORIDAKBasicDim,
                                                public QORIDAKOrderGroup,
                                                public QORIKOVPrincipalFeature,
                                                public QORIDAKToleranceAuxFeatIndicator,
                                                public QORIKOVDimensionValues,
                                                public QORIDAKDimension,
                                                public QORIDAKConsumable {
 public:
  // The five planes of the auxiliary feature indicators, in the order of their operations.
  enum class AuxPlane { OrientationDF, OrientationAngleCG, OrientationAngleTED, IntersectionDF, CollectionDF };

  // --- Setters ----------------------------------------------------------------------------------
  // The (type, family) pair of interfaces (IIDs kept here) and the status.
  void SetSemanticType(const IID& type, const IID& family);
  void SetStatus(int status);
  // The default-annotation flag and number; nullopt: the read writes nothing.
  void SetDefaultAnnotation(std::optional<int> flag, std::optional<int> number);
  void SetParallelToScreen(unsigned char parallel, unsigned char zoomable);
  // The blanking mode; `blanked` false makes the read answer S_FALSE (no blanking).
  void SetBlanking(int mode, bool blanked = true);
  void SetAssociatedRefFrame(QORBaseUnknown* frame);
  // The annotations a special text stands for, and whether it lists them.
  void SetSpecialText(std::vector<QORBaseUnknown*> associated, bool lists = true);
  void AddAssociatedBasicDim(QORBaseUnknown* dimension);
  void AddLinkedAnnotation(QORBaseUnknown* annotation);
  // The members of its order group (null entries allowed); a group without a list answers none.
  void SetOrderGroup(std::optional<std::vector<QORBaseUnknown*>> members);
  void AddComplementaryFeature(QORBaseUnknown* feature);
  void SetAuxPlane(AuxPlane plane, QORBaseUnknown* object);
  void SetDimensionKind(int kind);
  void SetConsumable(unsigned char consumable);
  // Datum target: its direction and movable flag; reference frame: its axis system.
  void SetMovable(unsigned char movable) { m_movable = movable; }
  void SetMovableDirection(QORBaseUnknown* direction) { m_direction = direction; }
  void SetAxisSystemTTRS(QORBaseUnknown* axisSystem) { m_axisSystem = axisSystem; }
  // What the annotation services read: the standard the annotation follows (a flag set for the ISO
  // family, and the standard's number), and a maker of its surface-normal representation.
  void SetAnnotationStandard(unsigned char isoFamily, int number);
  HRESULT GetAnnotationStandard(unsigned char* isoFamily, int* number);
  void SetSurfaceNormalRepMaker(std::function<QORRep_ptr()> maker) { m_surfaceNormalMaker = std::move(maker); }
  // A new surface-normal representation, or null.
  QORRep_ptr MakeSurfaceNormalRep();
  void DropFactLinks() noexcept;

  // --- Operations QORFullAnnotation hands out ---------------------------------------------------
  HRESULT FactMovable(unsigned char* movable);
  HRESULT FactMovableDirection(QORBaseUnknown_var& direction);
  HRESULT FactAxisSystem(QORBaseUnknown_var& axisSystem);

  // --- Interfaces -------------------------------------------------------------------------------
  HRESULT GetType(const IID** type) override;
  HRESULT GetSuperType(const IID** family) override;
  HRESULT GetStatus(int* status) override;
  HRESULT IsDefaultAnnotation(int* flag) override;
  HRESULT GetDefaultAnnotationNumber(int* number, int mode) override;
  HRESULT IsParallelToScreen(unsigned char* parallel) override;
  HRESULT IsZoomable(unsigned char* zoomable) override;
  HRESULT GetBlankingMode(int* mode) override;
  HRESULT GetReferenceFrame(QORIDAKReferenceFrame** frame) override;
  HRESULT GetAssociatedAnnotations(QORIDAKList** list) override;
  CATBoolean SpecialTextOperation4() override;
  HRESULT GetBasicDims(QORIDAKList** list) override;
  HRESULT GetLinkedAnnotations(QORIDAKList** list) override;
  HRESULT GetMembers(QORIDAKList** members) override;
  HRESULT GetComplementaryFeatures(QORListValQORBaseUnknown_var& features) override;
  CATBoolean IsPrincipalFeature() override;
  CATBoolean PrincipalFeatureOperation3() override { return 0; }
  CATBoolean PrincipalFeatureOperation4() override { return 0; }
  HRESULT GetOrientationPlaneDF(QORIDAKDatumSimple** plane) override;
  HRESULT GetOrientationPlaneAngleCG(QORIDAKGeometry** angle) override;
  HRESULT GetOrientationPlaneAngleTED(QORIDAKBasicDim** angle) override;
  HRESULT GetIntersectionPlaneDF(QORIDAKDatumSimple** plane) override;
  HRESULT GetCollectionPlaneDF(QORIDAKDatumSimple** plane) override;
  HRESULT GetDimensionKind(int* kind) override;
  HRESULT GetConsumable(unsigned char* consumable) override;

 protected:
  QORFullAnnotationFacts() = default;
  ~QORFullAnnotationFacts() override = default;

  HRESULT AnswerFacts(const IID& iid, void** out, bool named = false);

 private:
  HRESULT PlaneAs(AuxPlane plane, const IID& iid, void** out);
  HRESULT ListOut(const std::vector<QORBaseUnknown_var>& items, QORIDAKList** list);

  IID m_type{};
  IID m_family{};
  bool m_typed = false;
  int m_status = 0;
  std::optional<int> m_defaultFlag;
  std::optional<int> m_defaultNumber;
  unsigned char m_parallel = 0;
  unsigned char m_zoomable = 0;
  int m_blankingMode = 0;
  bool m_blanked = false;
  QORBaseUnknown_var m_refFrame;
  std::vector<QORBaseUnknown_var> m_associated;
  bool m_listsAssociated = false;
  std::vector<QORBaseUnknown_var> m_basicDims;
  std::vector<QORBaseUnknown_var> m_linked;
  std::optional<std::vector<QORBaseUnknown_var>> m_group;
  std::vector<QORBaseUnknown_var> m_complementary;
  QORBaseUnknown_var m_planes[5];
  int m_dimensionKind = 1;
  unsigned char m_consumable = 0;
  unsigned char m_movable = 0;
  QORBaseUnknown_var m_direction;
  QORBaseUnknown_var m_axisSystem;
  unsigned char m_isoFamily = 0;
  int m_standardNumber = 0;
  std::function<QORRep_ptr()> m_surfaceNormalMaker;
};
