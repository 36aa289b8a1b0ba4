#pragma once
#include "annotations/QORIKOVResultSetServices.h"
#include "framework/QORTie.h"

class QORMetaClass;

// The result-set services: one entry for the light-model operations that other modules need on
// the result sets they make (and on light and full sets beside them). A component of its own late
// type, made through its creator (QORKOVResultSetServicesCodeExt); it keeps no state, each call
// makes the generation services or the parser it needs and lets them go before it returns.
class QORKOVResultSetServices : public QORIKOVResultSetServices {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // The generation driver's answer for the sets in plain text (E_FAIL for a null list).
  HRESULT GenerateXml(QORIDAKList* sets, int& version, QORUnicodeString& text) override;
  // The parser's answer, filling the light set held at *set. E_FAIL, parsing nothing, for a null
  // address, a null pointer held there, or an object that is no light set.
  HRESULT ParseXml(QORUnicodeString& text, QORBaseUnknown* base, QORBaseUnknown** set) override;
  // A list of exactly two sets, one at least a result set: both written into one text, a new light
  // set built from it, and the list's two items replaced by that set (the answer of its addition).
  // E_FAIL, the list as it was, for any other list or when the text, the annotation product's
  // service component (23) or the new set cannot be had; once the new set exists the list is
  // emptied first, and E_FAIL then says that it could not be emptied.
  HRESULT MergeResultSets(QORIDAKList* list) override;
  // S_OK when every item of a non-empty list is a result, light or full set; `hasResultSet`
  // (set to 0 first) becomes 1 when one of them is a result set. E_FAIL otherwise.
  HRESULT ClassifySetList(QORIDAKList* list, unsigned char& hasResultSet) override;
  // The kernel's answer for the light set's standard name; E_FAIL for what is no light set.
  HRESULT GetStandardName(QORBaseUnknown* set, QORUnicodeString& name) override;

  // The light set's objects of one kind, inserted at positions 0, 1, 2, ... of the caller's list
  // (made when *list is null). E_FAIL for a null set or address, a list that cannot be made, or a
  // kernel list that cannot be read (nothing added then, and a list made by the call dropped);
  // S_OK otherwise, the list unchanged for a set that is no light set.
  HRESULT GetTTRSList(QORBaseUnknown* set, QORITTRSList** list) override;
  HRESULT GetCaptureList(QORBaseUnknown* set, QORIKOVCaptureList** list) override;
  HRESULT GetGeometryList(QORBaseUnknown* set, QORIDAKGeometryList** list) override;
  // The annotations, then the reference frames, each walk from position 0: the reference frames
  // come first in the list.
  HRESULT GetAnnotationList(QORBaseUnknown* set, QORIDAKList** list) override;
  HRESULT GetViewList(QORBaseUnknown* set, QORIDAKViewList** list) override;

  // The light object's type code. E_FAIL, the output unchanged, for a null argument, an object
  // that is no light object, or one whose type cannot be read.
  HRESULT GetLightType(QORBaseUnknown* object, unsigned short* type) override;
  // The kernel's answer for emptying the light set; E_FAIL for what is no light set.
  HRESULT ResetLightSet(QORBaseUnknown* set) override;

 protected:
  ~QORKOVResultSetServices() override = default;
};
