/*
 * Decides whether objects can be gathered and turns down a list that holds one that cannot.
 * RefuseSetsNotGathered puts the items to CanBeGathered in list order and stops at the first
 * refusal, for which NameOf supplies the name in the report.
 */
#include "QORDAKGatheredSets.h"

#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVSetGenerationMode.h"
#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "objectmodeler/QORIAlias.h"

namespace QORDAKGatheredSets {

bool CanBeGathered(QORBaseUnknown* set) { return QORQuery<QORIKOVSet>(set) && QORQuery<QORIKOVSetGenerationMode>(set); }

std::string NameOf(QORBaseUnknown* set) {
  if (auto alias = QORQuery<QORIAlias>(set); alias && !alias->GetAlias().IsEmpty())
    return alias->GetAlias().ConvertToUTF8();
  QORUnicodeString name;
  // A failed read or an empty light name falls through to the class name, so the report does not
  // show a blank.
  if (auto light = QORQuery<QORIDAKLightObject>(set); light && SUCCEEDED(light->GetName(name)) && !name.IsEmpty())
    return name.ConvertToUTF8();
  return set->IsA();
}

HRESULT RefuseSetsNotGathered(QORIDAKList* sets, const char* who) {
  if (!sets) return S_OK;
  for (int i = 0; i < sets->Count(); ++i) {
    QORIDAKComponent_var item;
    // An item that cannot be read is passed over, not refused.
    if (FAILED(sets->Item(i, item.Out())) || !item) continue;
    if (!CanBeGathered(item.get())) {
      const std::string what = std::string(who) + " cannot gather " + NameOf(item.get());
      QOR_REPORT(QOR_ASSERT_BOOL, what.c_str());
      return E_FAIL;
    }
  }
  return S_OK;
}

}  // namespace QORDAKGatheredSets
