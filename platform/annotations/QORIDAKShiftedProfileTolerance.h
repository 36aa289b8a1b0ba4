#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "knowledge/QORICkeParm.h"

inline constexpr IID IID_QORIDAKShiftedProfileTolerance = QORNamedIID("QORIDAKShiftedProfileTolerance");

// The shifted profile of a profile tolerance: its value and three vectors.
// Vectors are handed out as new arrays of three doubles (x, y, z), allocated with malloc; the caller
// frees them with free().
class QOR_PLATFORM_API QORIDAKShiftedProfileTolerance : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKShiftedProfileTolerance)
 public:
  // The shift value as a new length parameter "ShiftValue".
  virtual HRESULT GetShiftValueParm(QORICkeParm_var& /*parm*/) { return E_NOTIMPL; }
  // The shift value.
  virtual HRESULT GetShiftValue(double* /*value*/, int /*mode*/) { return E_NOTIMPL; }
  // The first vector.
  virtual HRESULT GetShiftVectorA(double** /*vector*/) { return E_NOTIMPL; }
  // The second and third vectors.
  virtual HRESULT GetShiftVectorsBC(double** /*vectorB*/, double** /*vectorC*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
};
using QORIDAKShiftedProfileTolerance_var = QORVar<QORIDAKShiftedProfileTolerance>;
