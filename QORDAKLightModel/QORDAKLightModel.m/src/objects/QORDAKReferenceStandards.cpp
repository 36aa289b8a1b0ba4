/*
 * Walks a list of objects once and hands the three texts of each readable reference standard to
 * the caller's function.
 */
#include "QORDAKReferenceStandards.h"

#include "annotations/QORDAKAnnotSetReferenceStd.h"
#include "framework/QORAssert.h"
#include "framework/QORExtension.h"

void QORDAKReferenceStandards::ForEach(const QORListValQORBaseUnknown_var& items, const Visit& each) {
  for (const QORBaseUnknown_var& item : items) {
    const auto* standard = item ? QORSysDynamicCast<QORDAKAnnotSetReferenceStd>(item.get()) : nullptr;
    if (!standard) {
      QOR_REPORT_POINTER();
      continue;
    }
    // Fresh strings on each turn keep one item's texts from reaching the next call.
    QORUnicodeString code;
    QORUnicodeString year;
    QORUnicodeString title;
    if (FAILED(standard->GetStandard(code, year, title))) {
      QOR_REPORT_BOOL();
      continue;
    }
    each(code, year, title);
  }
}
