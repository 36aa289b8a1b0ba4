// QORDAKLightServices, generation half: the AnnotationSet nodes of the sets and their StandardNorms.
#include <memory>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "QORKOVDrawRender.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIKOVSet.h"
#include "framework/QORAssert.h"
#include "framework/QORMallocPtr.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORISpecObject.h"
#include "visualization/QORRep.h"
#include "visualization/QORSupport.h"
#include "xml/QORLightXmlElement.h"

namespace {

// A wide text handed out by a getter, copied; the empty text when the call fails or gives none.
template <class Getter>
bool ReadWideText(Getter&& get, QORUnicodeString& text) {
  // The call's answer is kept aside until the buffer has an owner, so a buffer handed out by a
  // failing getter is freed as well. On failure `text` keeps what the caller put there; a success
  // with a null buffer sets it to empty.
  char16_t* raw = nullptr;
  const HRESULT result = get(&raw);
  const QORMallocPtr<char16_t> owned(raw);
  if (FAILED(result)) return false;
  text = owned ? QORUnicodeString(owned.get()) : QORUnicodeString();
  return true;
}

// The representation redrawn with its texts as outlines (the alternative text), or null.
QORRep_ptr AlternativeTextRep(QORRep& rep) {
  // The representation is drawn again into an off-screen support, and what the render collected is
  // the result. It can be null, which SizeOperatorTexts accepts.
  QORSupport support(100, 100);
  QORKOVDrawRender render(support, 1);
  rep.Draw(render, 1);
  return render.GetResultRep();
}

// The Base64 texts of a size-operator representation and of its alternative text, both empty
// when there is no representation. False (reported) when one cannot be written.
bool SizeOperatorTexts(QORRep* rep, QORUnicodeString& buf, QORUnicodeString& alternativeText,
                       unsigned int* releaseTarget, HRESULT (*bufferize)(QORRep*, QORUnicodeString&, unsigned int*)) {
  // Takes over `rep`: the caller must have let go of it, since it is deleted here on each return.
  const QORRep_ptr owned(rep);
  if (!owned) return true;
  const QORRep_ptr alternative = AlternativeTextRep(*owned);
  QOR_ENSURE_TRUE(SUCCEEDED(bufferize(owned.get(), buf, releaseTarget)), false);
  // A null alternative is no failure: `alternativeText` stays as it came in and the answer is
  // still true.
  if (alternative && FAILED(bufferize(alternative.get(), alternativeText, releaseTarget))) {
    QOR_REPORT_BOOL();
    return false;
  }
  return true;
}
}  // namespace

// Writes one node per set under `root`, with its StandardNorms where the set has default
// specifications, and hands back the first set that was not abandoned. With three sets of which
// the first is abandoned, `*firstSet` is the second and the answer is S_OK, while the third is
// still written. When no set qualifies, as with an empty list, the answer is E_FAIL and
// `*firstSet` is left untouched.
HRESULT QORDAKLightServices::GenerateNewXMLAnnotationSet(QORIDAKList* sets, QORLightXmlElement& root,
                                                         QORIKOVSet** firstSet, unsigned int* releaseTarget) {
  if (!sets || !firstSet) return E_FAIL;
  HRESULT result = E_FAIL;
  QORDAKLightModelBuilder builder;
  QORDAKLightUtil util;
  QORIKOVSet_var first;
  for (int i = 0; i < sets->Count(); ++i) {
    QORVar<QORIDAKComponent> item;
    if (FAILED(sets->Item(i, item.Out())) || !item) continue;
    const QORIKOVSet_var set = QORIKOVSet_var::CastTo(item.get());
    if (!set) continue;
    // Whatever the set holds, it is written whole or abandoned; only an abandoned set is never
    // handed back.
    const bool abandoned = [&] {
      // The lambda answers whether the set is abandoned. A set without alias gets no node but
      // answers false, so it can still be the one handed back.
      const QORIAlias_var alias = QORIAlias_var::CastTo(set.get());
      if (!alias) return false;
      QORListValQORUnicodeString values;
      values.Append(alias->GetAlias());
      // A standard that cannot be read is written empty, in its place.
      QORUnicodeString standard;
      ReadWideText([&](char16_t** out) { return set->GetStandardName(out); }, standard);
      values.Append(standard);
      values.Append(QORDAKLightModelBuilder::SetKindText(set.get()));
      values.Append(QORDAKLightModelBuilder::SetStatusFlagText(set.get()));
      QORUnicodeString uuid;
      builder.ExtractUUID(set.get(), uuid);
      values.Append(uuid.IsEmpty() ? QORDAKLightUtil::MissingText() : uuid);
      // The answer of GetContextType is not tested; the starting 0 is what gets written if the
      // call leaves the variable alone.
      unsigned int contextType = 0;
      set->GetContextType(&contextType);
      values.Append(QORDAKLightUtil::UnsignedText(contextType));

      QORListValQORBaseUnknown_var standards;
      // The standards and the QORIDAKSet handle are both checked before the node is created, so a
      // set abandoned for either adds nothing to `root`.
      QOR_ENSURE_TRUE(SUCCEEDED(builder.ExtractAnnotSetStandards(set.get(), standards)), true);
      QOROmxList<HyperlinkCompExtLinks> hyperlinks;
      QORUnicodeString hiddenText;
      ExtractHyperlinks(set.get(), hyperlinks, hiddenText);

      const QORIDAKSet_var dakSet = QORIDAKSet_var::CastTo(set.get());
      if (!dakSet) {
        QOR_REPORT_NULL_HANDLER();
        return true;
      }
      int specificationType = 0;
      dakSet->GetSpecificationType(&specificationType);
      // Seventh value, followed by the parent standard as the eighth; the order of the Append
      // calls is the order in which the values reach CreateDAKSetNewNode.
      values.Append(QORDAKLightUtil::IntText(specificationType));
      QORUnicodeString parentStandard;
      ReadWideText([&](char16_t** out) { return set->GetParentStandardName(out); }, parentStandard);
      values.Append(parentStandard);

      QORLightXmlElement setElement;
      // `setElement` receives the new node and is the parent given to CreateDAKStandardNormsNode
      // below, so this call has to come first.
      util.CreateDAKSetNewNode(values, hyperlinks, hiddenText, root, standards, setElement);

      QORRep* linear = nullptr;
      QORRep* angular = nullptr;
      QORUnicodeString formAssociation;
      unsigned char flags[4] = {0, 0, 0, 0};
      QORUnicodeString flagTexts[4];
      QORListValQORBaseUnknown_var linearSymbols;
      QORListValQORBaseUnknown_var angularSymbols;
      unsigned char hasSpecifications = 0;
      const HRESULT read = builder.ExtractISODefaultSpec(
          set.get(), &linear, &angular, formAssociation, flags[0], flagTexts[0], flags[1], flagTexts[1], flags[2],
          flagTexts[2], flags[3], flagTexts[3], linearSymbols, angularSymbols, hasSpecifications);
      // The representations are the caller's whatever the answer.
      QORRep_ptr linearOwned(linear);
      QORRep_ptr angularOwned(angular);
      // Having no default specifications, or failing to read them, does not abandon the set: it
      // keeps its node, without StandardNorms.
      if (FAILED(read) || !hasSpecifications) return false;
      QORUnicodeString linearBuf, linearAlternative, angularBuf, angularAlternative;
      // Each release() passes ownership to SizeOperatorTexts. If the linear one fails, the angular
      // call is not made and `angularOwned` still deletes its representation.
      if (!SizeOperatorTexts(linearOwned.release(), linearBuf, linearAlternative, releaseTarget, &BufferizeRep) ||
          !SizeOperatorTexts(angularOwned.release(), angularBuf, angularAlternative, releaseTarget, &BufferizeRep))
        return true;
      if (FAILED(util.CreateDAKStandardNormsNode(setElement, linearBuf, linearAlternative, angularBuf,
                                                 angularAlternative, linearSymbols, angularSymbols, formAssociation,
                                                 flags[0], flagTexts[0], flags[1], flagTexts[1], flags[2], flagTexts[2],
                                                 flags[3], flagTexts[3]))) {
        QOR_REPORT_BOOL();
        return true;
      }
      return false;
    }();
    // Once a first set is held, later ones are still written above but change neither `first` nor
    // `result`.
    if (abandoned || first) continue;
    first = set;
    result = S_OK;
  }
  // Detach gives the reference to the caller, who has to release it.
  if (first) *firstSet = first.Detach();
  return result;
}
