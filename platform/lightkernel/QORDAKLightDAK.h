/*
 * Declares a reference-counted annotation that joins QORDAKLightAdapt with the QORIDAKLightModel
 * interface. Ownership differs by member: the _var and QORLightRawList fields hold references to
 * other objects and are emptied by DetachLinks, while the unique_ptr fields own their objects
 * outright. A QORDAKLightSet files the annotation by its ListKind and later resolves the positions
 * it stores. Several numbers start at values that mark them as not set yet.
 */
#pragma once
#include <memory>

#include "framework/QORLists.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORLightRawList.h"
#include "visualization/QORRep.h"

class QORMetaClass;

// A light annotation.
class QOR_PLATFORM_API QORDAKLightDAK : public QORDAKLightAdapt, public QORIDAKLightModel {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightDAK();

  HRESULT QueryInterface(const IID& iid, void** out) override;
  // QORDAKLightSet::Adopt uses this kind to choose the list that takes the object.
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::DAK; }

  HRESULT GetValue(double* value) override;
  HRESULT SetValue(double value) override;
  HRESULT GetDefAnnot(int* value) override;
  HRESULT SetDefAnnot(int value) override;
  HRESULT GetRefFrameLinkID(int* id) override;
  HRESULT SetRefFrameLinkID(int id) override;
  HRESULT GetReferenceFrame(QORBaseUnknown** frame) override;
  HRESULT GetAttributes(char16_t** attributes) override;
  HRESULT GetAttributes(QORUnicodeString& attributes) override;
  HRESULT SetAttributes(const char16_t* attributes) override;
  HRESULT SetAttributes(const QORUnicodeString& attributes) override;
  HRESULT AddTTRSLinkID(int id) override;
  HRESULT GetTTRSLinkIds(QORRawCollint** ids) override;
  HRESULT GetAssociatedDAK(const QORLightRawList** list) override;
  HRESULT AddAssociatedDAK(QORBaseUnknown* annotation) override;
  // The caller gives the list up, but it is moved from only when the call succeeds.
  HRESULT SetOrderGroup(std::unique_ptr<QORLightMemberList>&& members) override;
  // The list stays owned by the annotation; the caller must not delete it.
  HRESULT GetOrderGroup(const QORLightMemberList** members) override;
  HRESULT SetLightView(QORBaseUnknown* view) override;
  HRESULT GetLightView(QORBaseUnknown** view) override;
  HRESULT GetBehaviorType(QORDAKLightBehaviorType* type) override;
  HRESULT SetBehaviorType(QORDAKLightBehaviorType type) override;
  HRESULT GetFreeStateProperty(int* freeState) override;
  HRESULT SetFreeStateProperty(int freeState) override;
  HRESULT GetConsumableProperty(unsigned char* consumable) override;
  HRESULT SetConsumableProperty(unsigned char consumable) override;
  HRESULT GetPrincipalFeature(QORBaseUnknown_var& feature) override;
  HRESULT SetPrincipalFeature(QORBaseUnknown* feature) override;
  HRESULT GetComplementaryFeatures(QORListValQORBaseUnknown_var& features) override;
  HRESULT AddComplementaryFeature(QORBaseUnknown* feature) override;
  HRESULT SetGDTOrientationPlaneDF(const QORBaseUnknown_var& item) override;
  HRESULT GetGDTOrientationPlaneDF(QORBaseUnknown_var& item) override;
  // Takes a position, while the matching getter returns an object: the number is looked up in the
  // set's CG list at each read. Passing 0 clears the angle.
  HRESULT SetGDTOrientationPlaneAngleCG(int index) override;
  HRESULT GetGDTOrientationPlaneAngleCG(QORBaseUnknown_var& item) override;
  HRESULT SetGDTOrientationPlaneAngleTED(const QORBaseUnknown_var& item) override;
  HRESULT GetGDTOrientationPlaneAngleTED(QORBaseUnknown_var& item) override;
  HRESULT SetGDTIntersectionPlaneDF(const QORBaseUnknown_var& item) override;
  HRESULT GetGDTIntersectionPlaneDF(QORBaseUnknown_var& item) override;
  HRESULT SetGDTCollectionPlaneDF(const QORBaseUnknown_var& item) override;
  HRESULT GetGDTCollectionPlaneDF(QORBaseUnknown_var& item) override;
  HRESULT GetBasicDim(const QORLightRawList** list) override;
  HRESULT AddBasicDim(QORBaseUnknown* dimension) override;
  HRESULT GetTargetTTRSLinkID(int* id) override;
  HRESULT SetTargetTTRSLinkID(int id) override;
  HRESULT GetTargetFlag(unsigned char* flag) override;
  HRESULT SetTargetFlag(unsigned char flag) override;
  HRESULT GetSurfaceNormalRep(QORRep** rep) override;
  HRESULT SetSurfaceNormalRep(std::unique_ptr<QORRep, QORRepDestroyer>&& rep) override;
  HRESULT GetBackgroundColor(float* red, float* green, float* blue) override;
  HRESULT SetBackgroundColor(float red, float green, float blue) override;

 protected:
  // Called by QORDAKLightSet::DetachAll, which is itself noexcept and runs in the set's
  // destructor, so an exception must not leave this method.
  void DetachLinks() noexcept override;

 private:
  double m_value = 0.0;
  int m_defAnnot = 0;
  // 1-based position in the set's reference frame list; 0 leads to no frame.
  int m_refFrameLinkId = 0;
  QORUnicodeString m_attributes;
  QORRawCollint m_ttrsLinkIds;
  QORLightRawList m_associated;
  // The list alone keeps no member alive; m_orderGroupHeld must be changed together with it.
  std::unique_ptr<QORLightMemberList> m_orderGroup;
  // The kernel's own references on the order group's members, beside the caller's plain list.
  QORLightRawList m_orderGroupHeld;
  QORBaseUnknown_var m_lightView;
  QORDAKLightBehaviorType m_behaviorType = QORDAKLightBehaviorUnknown;
  // Starts at -1 and not 0, so a reader can tell an untouched property from one set to 0.
  int m_freeState = -1;
  // Starts at 0xFF, which is 255 in an unsigned char, so an untouched property differs from one
  // set to 0 or 1.
  unsigned char m_consumable = 0xFF;
  QORBaseUnknown_var m_principal;
  QORLightRawList m_complementary;
  QORBaseUnknown_var m_orientationPlaneDF;
  // 0 means no angle and is answered with success; other values are taken as 1-based positions in
  // the set's CG list.
  int m_orientationPlaneAngleCG = 0;
  QORBaseUnknown_var m_orientationPlaneAngleTED;
  QORBaseUnknown_var m_intersectionPlaneDF;
  QORBaseUnknown_var m_collectionPlaneDF;
  QORLightRawList m_basicDims;
  // Starts at -1, unlike m_refFrameLinkId, so 0 does not read as untouched here.
  int m_targetTTRSLinkId = -1;
  unsigned char m_targetFlag = 0;
  // Destroyed by way of QORRepDestroyer; raw pointers from GetSurfaceNormalRep are good only as
  // long as this field keeps the same object.
  std::unique_ptr<QORRep, QORRepDestroyer> m_surfaceNormalRep;
  float m_background[3] = {0.0f, 0.0f, 0.0f};

 protected:
  // Protected, so outside code cannot delete the object or put it on the stack; its life ends
  // through the reference count.
  ~QORDAKLightDAK() override;
};
