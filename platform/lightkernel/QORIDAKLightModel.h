#pragma once
#include <list>
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "lightkernel/QORDAKLightBehaviorType.h"
#include "lightkernel/QORLightRawList.h"
#include "visualization/QORRep.h"

inline constexpr IID IID_QORIDAKLightModel = QORNamedIID("QORIDAKLightModel");

// The members of an order group, as the legacy reader builds them: plain pointers, no reference
// of the list's own.
using QORLightMemberList = std::list<QORBaseUnknown*>;

// A light annotation's data. The rules of QORIDAKLightObject hold. Initial values that differ from
// 0 or empty: behaviour type QORDAKLightBehaviorUnknown (-1), free-state property -1, consumable
// property 0xFF (all ones: not known), target TTRS link id -1 (none). Links to other light objects
// are kept with references until the object's set goes (then they are dropped).
// Collections that the caller frees are handed out as `new` objects that the caller deletes.
class QOR_PLATFORM_API QORIDAKLightModel : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightModel)
 public:
  // The tolerance value.
  virtual HRESULT GetValue(double* /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetValue(double /*value*/) { return E_NOTIMPL; }
  // The default-annotation value: 10 + k for default annotation k, 0 for none.
  virtual HRESULT GetDefAnnot(int* /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetDefAnnot(int /*value*/) { return E_NOTIMPL; }

  // The reference frame, as the 1-based position of a reference frame of the set.
  virtual HRESULT GetRefFrameLinkID(int* /*id*/) { return E_NOTIMPL; }
  virtual HRESULT SetRefFrameLinkID(int /*id*/) { return E_NOTIMPL; }
  // That reference frame, with a reference for the caller; fails (output nulled) when the link
  // names no reference frame of the set (or there is no set).
  virtual HRESULT GetReferenceFrame(QORBaseUnknown** /*frame*/) { return E_NOTIMPL; }

  // The attribute string.
  virtual HRESULT GetAttributes(char16_t** /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT GetAttributes(QORUnicodeString& /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const char16_t* /*attributes*/) { return E_NOTIMPL; }
  virtual HRESULT SetAttributes(const QORUnicodeString& /*attributes*/) { return E_NOTIMPL; }

  // The TTRS links (1-based positions of TTRS of the set), in the order added.
  virtual HRESULT AddTTRSLinkID(int /*id*/) { return E_NOTIMPL; }
  // A new collection (possibly empty) that the caller deletes.
  virtual HRESULT GetTTRSLinkIds(QORRawCollint** /*ids*/) { return E_NOTIMPL; }

  // The associated annotations of a special text: the kernel's own list, null while empty.
  virtual HRESULT GetAssociatedDAK(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT AddAssociatedDAK(QORBaseUnknown* /*annotation*/) { return E_NOTIMPL; }

  // The order group: the annotation takes the list over (on failure the caller keeps it). The
  // kernel keeps its own references on the members beside it, so none of them goes while listed.
  virtual HRESULT SetOrderGroup(std::unique_ptr<QORLightMemberList>&& /*members*/) { return E_NOTIMPL; }
  // The kernel's own member list, read in place and never freed by the caller; null when none.
  virtual HRESULT GetOrderGroup(const QORLightMemberList** /*members*/) { return E_NOTIMPL; }

  // The light view the annotation stands in. GetLightView fails (output nulled) when none.
  virtual HRESULT SetLightView(QORBaseUnknown* /*view*/) { return E_NOTIMPL; }
  virtual HRESULT GetLightView(QORBaseUnknown** /*view*/) { return E_NOTIMPL; }

  virtual HRESULT GetBehaviorType(QORDAKLightBehaviorType* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT SetBehaviorType(QORDAKLightBehaviorType /*type*/) { return E_NOTIMPL; }
  virtual HRESULT GetFreeStateProperty(int* /*freeState*/) { return E_NOTIMPL; }
  virtual HRESULT SetFreeStateProperty(int /*freeState*/) { return E_NOTIMPL; }
  virtual HRESULT GetConsumableProperty(unsigned char* /*consumable*/) { return E_NOTIMPL; }
  virtual HRESULT SetConsumableProperty(unsigned char /*consumable*/) { return E_NOTIMPL; }

  // The principal feature that this annotation complements: assigned to the handle, null when none.
  virtual HRESULT GetPrincipalFeature(QORBaseUnknown_var& /*feature*/) { return E_NOTIMPL; }
  virtual HRESULT SetPrincipalFeature(QORBaseUnknown* /*feature*/) { return E_NOTIMPL; }
  // The complementary features, appended in the kernel's order to the caller's list.
  virtual HRESULT GetComplementaryFeatures(QORListValQORBaseUnknown_var& /*features*/) { return E_NOTIMPL; }
  virtual HRESULT AddComplementaryFeature(QORBaseUnknown* /*feature*/) { return E_NOTIMPL; }

  // The auxiliary feature indicator items. Getters assign the item to the handle (null when none).
  virtual HRESULT SetGDTOrientationPlaneDF(const QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }
  virtual HRESULT GetGDTOrientationPlaneDF(QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }
  // Stored as the 1-based position of a constructed geometry of the set (0: none); the getter
  // resolves it and fails (handle nulled) when the position names no constructed geometry.
  virtual HRESULT SetGDTOrientationPlaneAngleCG(int /*index*/) { return E_NOTIMPL; }
  virtual HRESULT GetGDTOrientationPlaneAngleCG(QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }
  virtual HRESULT SetGDTOrientationPlaneAngleTED(const QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }
  virtual HRESULT GetGDTOrientationPlaneAngleTED(QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }
  virtual HRESULT SetGDTIntersectionPlaneDF(const QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }
  virtual HRESULT GetGDTIntersectionPlaneDF(QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }
  virtual HRESULT SetGDTCollectionPlaneDF(const QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }
  virtual HRESULT GetGDTCollectionPlaneDF(QORBaseUnknown_var& /*item*/) { return E_NOTIMPL; }

  // The basic dimensions of a tolerance: the kernel's own list, null while empty.
  virtual HRESULT GetBasicDim(const QORLightRawList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT AddBasicDim(QORBaseUnknown* /*dimension*/) { return E_NOTIMPL; }

  // The TTRS of a datum target (1-based position; below 1: none).
  virtual HRESULT GetTargetTTRSLinkID(int* /*id*/) { return E_NOTIMPL; }
  virtual HRESULT SetTargetTTRSLinkID(int /*id*/) { return E_NOTIMPL; }
  virtual HRESULT GetTargetFlag(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT SetTargetFlag(unsigned char /*flag*/) { return E_NOTIMPL; }

  // The surface-normal representation, owned like the object's representation (see
  // QORIDAKLightObject::GetRep): the pointer handed out is the kernel's own, null when none.
  virtual HRESULT GetSurfaceNormalRep(QORRep** /*rep*/) { return E_NOTIMPL; }
  virtual HRESULT SetSurfaceNormalRep(std::unique_ptr<QORRep, QORRepDestroyer>&& /*rep*/) { return E_NOTIMPL; }

  // The blanking background colour, three components.
  virtual HRESULT GetBackgroundColor(float* /*red*/, float* /*green*/, float* /*blue*/) { return E_NOTIMPL; }
  virtual HRESULT SetBackgroundColor(float /*red*/, float /*green*/, float /*blue*/) { return E_NOTIMPL; }
};
using QORIDAKLightModel_var = QORVar<QORIDAKLightModel>;
