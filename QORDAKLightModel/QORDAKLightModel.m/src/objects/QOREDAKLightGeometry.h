#pragma once
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIKOVGeometry.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "framework/QORVar.h"

// Makes a light constructed geometry answer the geometry interfaces of a full constructed
// geometry: its owning set and the two TTRS lists it stands on, resolved in its set. It also holds
// the annotation product's geometry service component (number 40) while it lives.
//
// The operations of the same name on QORIKOVGeometry and QORIDAKGeometry are one method here.
// GetStatus, GetType and GetGeometryKind answer E_FAIL whatever they write: callers read the value,
// not the result.
class QOREDAKLightGeometry : public QORExtension,
                             public QORIKOVGeometry,
                             public QORIDAKComponent,
                             public QORIDAKGeometry {
  QOR_DECLARE_EXTENSION(QOREDAKLightGeometry)
 public:
  explicit QOREDAKLightGeometry(QORBaseUnknown* object);
  ~QOREDAKLightGeometry() override;

  // The TTRS at the geometry's first (TTRS list) or second (TRep list) positions, in position
  // order, inserted at positions 0, 1, 2, ... of the caller's list; positions that name no TTRS are
  // skipped. A list made here answers S_OK (also when the geometry gives nothing); a list passed in
  // is filled and the answer is E_FAIL, as callers of the host expect. E_FAIL for a null argument.
  HRESULT GetTTRSList(QORITTRSList** list) override;
  HRESULT GetTRepList(QORITTRSList** list) override;
  // The semantic validity status, when the geometry answers it. E_FAIL always.
  HRESULT GetStatus(int* status) override;
  // The kernel type code. E_FAIL always.
  HRESULT GetType(int* type) override;
  // E_FAIL, the kind unwritten: the kind follows the type, whose answer is a failure.
  HRESULT GetGeometryKind(int* kind) override;
  // The owning set, with a reference for the caller. E_FAIL (and *set null) when there is none.
  HRESULT GetSet(QORIDAKSet** set) override;

  // QORIKOVGeometry's positions 1, 3, 5, 9 and 10 and QORIDAKGeometry's position 6 answer E_FAIL.
  HRESULT Operation1() override;
  HRESULT Operation3() override;
  HRESULT Operation5() override;
  HRESULT Operation9() override;
  HRESULT Operation10() override;
  HRESULT Operation6() override;

 private:
  QORBaseUnknown_var m_services;
};
