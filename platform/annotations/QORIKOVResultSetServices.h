#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

class QORIDAKGeometryList;
class QORIDAKList;
class QORIDAKViewList;
class QORIKOVCaptureList;
class QORITTRSList;

inline constexpr IID IID_QORIKOVResultSetServices = QORNamedIID("QORIKOVResultSetServices");

// The light-model operations that the host's modules need on result sets (the light sets they
// compute for a part or product): write sets as light-model XML, rebuild a light set from it,
// merge two sets, classify a set list, and read a light set's name, lists and type. Twelve
// operations in slot order. A "set" argument does something only when it answers QORIDAKLightSet.
class QOR_PLATFORM_API QORIKOVResultSetServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVResultSetServices)
 public:
  // The plain light-model XML of the sets, with its version.
  virtual HRESULT GenerateXml(QORIDAKList* /*sets*/, int& /*version*/, QORUnicodeString& /*text*/) { return E_NOTIMPL; }
  // Fills the light set held at *set (an empty one) from a light-model text; `base` is what the
  // set stands for, or null.
  virtual HRESULT ParseXml(QORUnicodeString& /*text*/, QORBaseUnknown* /*base*/, QORBaseUnknown** /*set*/) {
    return E_NOTIMPL;
  }
  // Replaces a list of two sets, one of them at least a result set, by one new light set that
  // holds what both held.
  virtual HRESULT MergeResultSets(QORIDAKList* /*list*/) { return E_NOTIMPL; }
  // Whether every item of the list is a set (result, light or full), and whether one is a result set.
  virtual HRESULT ClassifySetList(QORIDAKList* /*list*/, unsigned char& /*hasResultSet*/) { return E_NOTIMPL; }
  // The name of the light set's standard.
  virtual HRESULT GetStandardName(QORBaseUnknown* /*set*/, QORUnicodeString& /*name*/) { return E_NOTIMPL; }
  // The light set's objects of one kind, added to the caller's list (made when *list is null).
  virtual HRESULT GetTTRSList(QORBaseUnknown* /*set*/, QORITTRSList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetCaptureList(QORBaseUnknown* /*set*/, QORIKOVCaptureList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetGeometryList(QORBaseUnknown* /*set*/, QORIDAKGeometryList** /*list*/) { return E_NOTIMPL; }
  // Annotations and reference frames.
  virtual HRESULT GetAnnotationList(QORBaseUnknown* /*set*/, QORIDAKList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetViewList(QORBaseUnknown* /*set*/, QORIDAKViewList** /*list*/) { return E_NOTIMPL; }
  // The type code of a light object.
  virtual HRESULT GetLightType(QORBaseUnknown* /*object*/, unsigned short* /*type*/) { return E_NOTIMPL; }
  // Empties the light set.
  virtual HRESULT ResetLightSet(QORBaseUnknown* /*set*/) { return E_NOTIMPL; }
};
using QORIKOVResultSetServices_var = QORVar<QORIKOVResultSetServices>;
