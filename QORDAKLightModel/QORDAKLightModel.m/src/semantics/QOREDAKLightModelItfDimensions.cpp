/*
 * Gives the dimension values of the decoded record, the dimension kind from the kernel's type
 * codes, and a list of annotations tied to a basic dimension. That list is filled in two passes
 * over the same QORIDAKList: GetLinkedAnnotations first follows the indexes in the attribute
 * string, then AddHoldingReferenceFrames searches the set's frames for those that refer back to
 * this object. Linked annotations therefore go in before frames, and neither pass looks for
 * entries already present.
 */
#include <vector>

#include "QORDAKLightAttributeReader.h"
#include "QOREDAKLightModelItf.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "lightkernel/QORLightRawList.h"

// The dimension values of a light annotation, and the annotations and reference frames a basic
// dimension links to.

namespace {

bool IsDimensionCode(unsigned short type) {
  return QORDAKLightAttributeReader::GroupOf(type) == QORDAKLightAttributeReader::Group::Dimension;
}

}  // namespace

HRESULT QOREDAKLightModelItf::GetLimits(double* limit1, double* limit2) {
  // Both pointers are tested before either is written, so a failure never leaves just one limit
  // filled in.
  if (!limit1 || !limit2) return E_FAIL;
  *limit1 = m_record.Limit1;
  *limit2 = m_record.Limit2;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetLimitsFlag(unsigned char* flag) { return flag ? S_OK : E_FAIL; }

HRESULT QOREDAKLightModelItf::GetDimensionText(char16_t** text) try {
  if (!text) return E_FAIL;
  char16_t* copy = m_record.DimensionText.ConvertToWChar();
  if (!copy) return E_FAIL;
  *text = copy;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetDimensionValue(double* value) {
  return Answer(value, m_record.DimensionValue, E_FAIL);
}

HRESULT QOREDAKLightModelItf::GetStandardName(QORUnicodeString* name) try {
  if (!name) return E_FAIL;
  *name = m_record.DimensionStdText;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Leaves 0 with E_NOTIMPL for an object that is not a dimension. For a dimension, subtype 2 gives
// 2 and every other subtype gives 1; a subtype that GetSubType does not write stays 0 and so gives
// 1 as well.
HRESULT QOREDAKLightModelItf::GetDimensionKind(int* kind) {
  if (!kind) return E_FAIL;
  *kind = 0;
  auto object = ExtendedAs<QORIDAKLightObject>();
  if (!object) return E_NOTIMPL;
  unsigned short type = 0;
  unsigned short subType = 0;
  if (FAILED(object->GetType(&type)) || !IsDimensionCode(type)) return E_NOTIMPL;
  object->GetSubType(&subType);
  *kind = subType == 2 ? 2 : 1;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetPatternCount(int* count) { return Answer(count, m_record.PatternCount, E_FAIL); }

HRESULT QOREDAKLightModelItf::GetIndependency(unsigned char* flag) {
  return Answer(flag, m_record.Independency, E_FAIL);
}

HRESULT QOREDAKLightModelItf::GetEnvelopCondition(int* condition) {
  return Answer(condition, m_record.EnvelopCondition, E_INVALIDARG);
}

HRESULT QOREDAKLightModelItf::GetControledRadius(int* radius) {
  return Answer(radius, m_record.ControledRadius, E_INVALIDARG);
}

HRESULT QOREDAKLightModelItf::GetLinkedAnnotations(QORIDAKList** list) try {
  // A null argument cannot take a list: the operation's failure code, nothing touched.
  if (!list) return E_FAIL;
  HRESULT result = E_FAIL;
  auto model = ExtendedAs<QORIDAKLightModel>();
  auto lightObject = ExtendedAs<QORIDAKLightObject>();
  if (!model || !lightObject) return E_FAIL;

  // First pass: the annotations the attribute string links to.
  QORIDAKLightSet_var set;
  QORIDAKLightSetLookup_var lookup;
  if (SUCCEEDED(lightObject->GetLightSet(set.Out())) && set) lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
  // Only this pass creates a list. When the lookup or the attribute text is missing and the caller
  // brought no list, *list is still null at the second pass, which then ends in E_UNEXPECTED.
  if (lookup) {
    const WideText attributes = ReadAttributes(model);
    if (attributes && *attributes) {
      // Read before a list is made, so that memory running out never leaves a new list behind.
      const std::vector<int> links = QORDAKLightAttributeReader::ReadBasicDimLinks(QORUnicodeString(attributes.get()));
      if (!*list) result = QORCreateQORIDAKList(list);
      if (*list) {
        for (int index : links) {
          QORBaseUnknown_var linked;
          // An index with no annotation behind it is skipped, and the remaining links are still
          // added.
          if (FAILED(lookup->GetLightObject(index, QORIDAKLightSetLookup::KindAnnotation, linked.Out())) || !linked)
            continue;
          auto component = QORQuery<QORIDAKComponent>(linked.get());
          if (component && FAILED((*list)->Add(component, (*list)->Count()))) return E_FAIL;  // memory ran out
        }
      }
    }
  }

  // Second pass: the reference frames of the set that hold this basic dimension.
  QOR_ENSURE_TRUE(SUCCEEDED(AddHoldingReferenceFrames(*list)), E_UNEXPECTED);
  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::AddHoldingReferenceFrames(QORIDAKList* list) {
  QOR_ENSURE_POINTER(list, E_UNEXPECTED);
  QORBaseUnknown* object = GetExtendedObject();
  HRESULT hr = S_OK;
  const auto lightObject = QORQuery<QORIDAKLightObject>(object, &hr);
  QOR_ENSURE_TRUE(SUCCEEDED(hr), E_UNEXPECTED);
  QOR_ENSURE_POINTER(lightObject, E_UNEXPECTED);
  unsigned short type = 0;
  // An object of a type other than 16 gets no frames added and counts as a success, so the links
  // collected by the first pass still reach the caller.
  if (FAILED(lightObject->GetType(&type)) || type != 16) return S_OK;
  QORIDAKLightSet_var set;
  QOR_ENSURE_TRUE(SUCCEEDED(lightObject->GetLightSet(set.Out())), E_UNEXPECTED);
  QOR_ENSURE_POINTER(set, E_UNEXPECTED);
  const QORLightRawList* frames = nullptr;
  if (FAILED(set->GetRefFrameList(&frames)) || !frames) return S_OK;
  for (QORBaseUnknown* item : *frames) {
    auto frame = QORQuery<QORIDAKLightRefFrame>(item);
    if (!frame) continue;
    const QORLightRawList* dimensions = nullptr;
    if (FAILED(frame->GetBasicDim(&dimensions)) || !dimensions) continue;
    for (QORBaseUnknown* dimension : *dimensions) {
      // Identity is asked of IsEqual rather than read from the pointer values, and only the answer
      // 1 counts as a match.
      if (!dimension || dimension->IsEqual(object) != 1) continue;
      if (auto component = QORQuery<QORIDAKComponent>(frame.get())) {
        if (FAILED(list->Add(component, list->Count()))) return E_FAIL;  // memory ran out
      } else {
        QOR_REPORT_POINTER();
      }
      // One match is enough: leaving the inner loop adds the frame once even if its dimension list
      // names this object twice.
      break;
    }
  }
  return S_OK;
}
