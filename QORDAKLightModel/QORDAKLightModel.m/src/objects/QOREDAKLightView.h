#pragma once
#include "annotations/QORIDAKView.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// Makes a light view answer the view interface of a full view: its owning set, its annotations,
// whether it is its set's active view, its plane and its type. Stateless: every answer is read
// from the kernel view at the time of the call.
class QOREDAKLightView : public QORExtension, public QORIDAKView {
  QOR_DECLARE_EXTENSION(QOREDAKLightView)
 public:
  using QORExtension::QORExtension;

  // The owning set, with a reference for the caller. E_FAIL (and *set null) when the view has none.
  HRESULT GetSet(QORIDAKSet** set) override;
  // The view's annotations, inserted at positions 0, 1, 2, ... of the caller's list (made when
  // *list is null). S_OK also when the view has none; E_FAIL for a null argument or when no list
  // can be made.
  HRESULT GetDAKs(QORIDAKList** list) override;
  // Sets *active to true when the view is its set's active view; never writes false (the caller
  // presets it). Always S_OK.
  HRESULT IsActiveView(CATBoolean* active) override;
  // A new plane for the caller, who deletes it: through the stored origin, with the stored second
  // direction and, as first direction, second direction x normal; through the origin with the
  // stored normal when the second direction is null. E_FAIL (and *plane null) when the view
  // cannot be read.
  HRESULT GetPlane(QORMathPlane** plane) override;
  // The view type of the kernel type code: 1, 2, 3 give 0, 1, 2; any other code (or one that cannot
  // be read) gives 0. E_FAIL for a null argument.
  HRESULT GetViewType(int* type) override;

  // Positions 6, 11 and 12 answer E_FAIL.
  HRESULT Operation6() override;
  HRESULT Operation11() override;
  HRESULT Operation12() override;
};
