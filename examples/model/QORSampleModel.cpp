/*
 * Builds full annotation models in memory, with known values that a later reading can be compared
 * with. Both factory methods go through Add, which creates an annotation in one of two sets, gives
 * it its type, name and drawing, and records it; the factories then set the values that belong to
 * the type. Add appends to the annotation and name lists together, so one index serves both. The
 * components are registered for the lifetime of the model, so it must outlive any use of its
 * annotations.
 */
#include "QORSampleModel.h"

#include "QORDAKTypeMapping.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKFlagNote.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKMaterialCondition.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKText.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVDatumSimple.h"
#include "annotations/QORILOQURLLink.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "visualization/QOR2DCustomRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR3DBagRep.h"

namespace {

// A 3D bag holding the annotation's text drawn as one 2D text.
QORRep_ptr TextRep(const QORUnicodeString& text, std::uint32_t attribute) {
  auto drawn = std::make_unique<QOR2DCustomRep>();
  drawn->AddGP(std::make_unique<QOR2DTextGP>(text, 0.0, 0.0, 3.5));
  // Attributes are set before release empties the pointer. The text and its bag share the first
  // value and differ in the second.
  drawn->SetGraphicAttributeSet({attribute, 0x20u});
  auto bag = std::make_unique<QOR3DBagRep>();
  QORRep_ptr child(drawn.release());
  bag->AddOwnedChild(child);
  bag->SetGraphicAttributeSet({attribute, 0x30u});
  return QORRep_ptr(bag.release());
}

_SEQUENCE_octet Octets(std::initializer_list<std::uint8_t> bytes) {
  _SEQUENCE_octet octets;
  octets.bytes.assign(bytes);
  return octets;
}

}  // namespace

// The two sets are created in the initializer list, before the registrations in the body run.
QORSampleModel::QORSampleModel() : m_first(QORMake<QORFullAnnotationSet>()), m_second(QORMake<QORFullAnnotationSet>()) {
  QORRegisterFullModelComponents();
  QORRegisterFullModelExtractionComponents();
  for (QORFullAnnotationSet* set : {m_first.get(), m_second.get()}) {
    // The three thumbnails differ in their last byte, so one stored under the wrong number can be
    // told apart.
    set->SetThumbnail(2, Octets({0x42, 0x4D, 1}));
    set->SetThumbnail(3, Octets({0x42, 0x4D, 2}));
    set->SetThumbnail(4, Octets({0x42, 0x4D, 3}));
  }
}

// Unregisters in the reverse order of the constructor. The sets are members and are released after
// this body, so they still exist while it runs.
QORSampleModel::~QORSampleModel() {
  QORRegisterFullModelExtractionComponents(false);
  QORRegisterFullModelComponents(false);
}

QORFullAnnotation* QORSampleModel::Add(QORFullAnnotationSet& set, const std::string& name, unsigned short type,
                                       std::initializer_list<IID> answered) {
  const IID* typeIID = nullptr;
  const IID* familyIID = nullptr;
  // The result is not tested: for a type without a mapping the pointers stay null, and the
  // annotation then answers just the interfaces the caller listed and gets no semantic type.
  QORDAKTypeMapping::GetTypeMapping(type, &typeIID, &familyIID);
  QORFullAnnotation* a = set.CreateAnnotation(answered);
  if (typeIID && familyIID) {
    a->Answer(*typeIID);
    a->SetSemanticType(*typeIID, *familyIID);
  }
  const QORUnicodeString alias(name.c_str());
  a->SetAlias(alias);
  a->SetNodeNames(QORListValQORUnicodeString{alias});
  // A reference frame is not drawn: it is written as a frame only, not also as an annotation.
  if (type != 32) a->SetRepresentation(TextRep(alias, 0x100u + static_cast<std::uint32_t>(m_annotations.size() % 64)));
  // Both lists must grow here together, since NameOf uses the index of the annotation list.
  m_annotations.push_back(a);
  m_names.push_back(name);
  return a;
}

std::unique_ptr<QORSampleModel> QORSampleModel::MakeDemonstration() {
  auto model = std::make_unique<QORSampleModel>();
  // The first set is filled completely before the second, which makes the recorded order run set
  // by set.
  QORFullAnnotationSet& part = *model->m_first;
  QORFullAnnotationSet& notes = *model->m_second;
  part.SetAlias(QORUnicodeString("Part annotations"));
  notes.SetAlias(QORUnicodeString("Part notes"));

  QORFullAnnotation* datums[3] = {};
  const char* labels[3] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    datums[i] =
        model->Add(part, std::string("Datum.") + labels[i], 5, {IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple});
    datums[i]->SetLabel(QORUnicodeString(labels[i]));
  }
  QORFullAnnotation* flatness = model->Add(part, "Flatness.1", 23, {IID_QORIDAKToleranceZone, IID_QORIDAKFreeState});
  flatness->SetToleranceValue(0.05);
  flatness->SetZoneType(1);
  flatness->SetFreeState(0);

  // Created before the position tolerance, which refers to it. It is recorded both as an
  // annotation and as a frame, and the frame list is what lets a caller separate it.
  QORFullAnnotation* frame = model->Add(part, "Reference Frame.1", 32, {IID_QORIDAKReferenceFrame});
  frame->SetDatumLabels(QORUnicodeString("A"), QORUnicodeString("B"), QORUnicodeString("C"));
  model->m_frames.push_back(frame);

  QORFullAnnotation* position = model->Add(
      part, "Position.1", 7,
      {IID_QORIDAKToleranceZone, IID_QORIDAKMaterialCondition, IID_QORIDAKAssociatedRefFrame, IID_QORIDAKFreeState});
  position->SetToleranceValue(0.1);
  position->SetZoneType(2);
  position->SetMaterialCondition(1);
  position->SetFreeState(1);
  position->SetAssociatedRefFrame(static_cast<QORIDAKComponent*>(frame));

  QORFullAnnotation* dimension = model->Add(part, "Linear Dimension.1", 12, {IID_QORIDAKDimensionLimits});
  dimension->SetDimensionValue(25.4);
  // The limits differ in size as well as in sign, so a swapped pair or a lost sign changes the
  // values read back.
  dimension->SetLimits(-0.1, 0.05);

  QORFullAnnotation* note = model->Add(notes, "Note.1", 2, {IID_QORIDAKFlagNote, IID_QORILOQURLLink});
  // The text has two characters outside ASCII, so it is given as a UTF-16 literal and also
  // exercises the text conversions.
  note->SetText(QORUnicodeString(u"Break sharp edges 0.5 \u00d7 45\u00b0"));
  note->SetSecondText(QORUnicodeString("see drawing D-1042"));
  note->SetURLs(QORListValQORUnicodeString{QORUnicodeString("http://plm.example/D-1042")});

  QORFullAnnotation* roughness = model->Add(notes, "Roughness.1", 29, {IID_QORIDAKRoughness});
  roughness->SetRoughnessValues(3, 1);
  roughness->SetRoughnessText(1, QORUnicodeString("Ra"));
  roughness->SetRoughnessText(2, QORUnicodeString("1.6"));
  return model;
}

std::unique_ptr<QORSampleModel> QORSampleModel::MakeMixed(int count) {
  auto model = std::make_unique<QORSampleModel>();
  model->m_first->SetAlias(QORUnicodeString("Mixed annotations 1"));
  model->m_second->SetAlias(QORUnicodeString("Mixed annotations 2"));
  // Tolerances of every group, dimensions, datums and notes, in turn.
  static constexpr unsigned short kTypes[] = {23, 7, 12, 5, 19, 1, 18, 29, 24, 13, 2, 20, 8, 27, 16, 30};
  // A count of zero or less leaves both sets empty but named.
  for (int i = 0; i < count; ++i) {
    QORFullAnnotationSet& set = i % 2 == 0 ? *model->m_first : *model->m_second;
    const unsigned short type = kTypes[static_cast<std::size_t>(i) % std::size(kTypes)];
    const std::string name = "Annotation." + std::to_string(i + 1);
    // Runs from 0.001 to 0.997 and starts again: index 996 gives 0.997 and index 997 gives 0.001.
    const double value = 0.001 * (1 + i % 997);
    if ((type >= 7 && type <= 11) || (type >= 17 && type <= 28)) {
      QORFullAnnotation* a =
          model->Add(set, name, type, {IID_QORIDAKToleranceZone, IID_QORIDAKMaterialCondition, IID_QORIDAKFreeState});
      a->SetToleranceValue(value);
      a->SetZoneType(1 + i % 2);
      a->SetMaterialCondition(i % 3);
      a->SetFreeState(i % 2);
    } else if (type >= 12 && type <= 16) {
      QORFullAnnotation* a = model->Add(set, name, type, {IID_QORIDAKDimensionLimits});
      // Index 2, the first dimension, has the value 0.003 and so becomes 13 with limits of -0.003
      // and 0.003.
      a->SetDimensionValue(10.0 + value * 1000);
      a->SetLimits(-value, value);
    } else if (type == 5) {
      // The letter follows the annotation's index, not a count of datums: index 3 gives D, index
      // 19 gives T and index 35 gives J.
      model->Add(set, name, type, {IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple})
          ->SetLabel(QORUnicodeString(std::string(1, static_cast<char>('A' + i % 26)).c_str()));
    } else if (type == 29) {
      QORFullAnnotation* a = model->Add(set, name, type, {IID_QORIDAKRoughness});
      a->SetRoughnessValues(i % 5, 1);
      a->SetRoughnessText(1, QORUnicodeString("Ra"));
      a->SetRoughnessText(2, QORUnicodeString("3.2"));
    } else if (type == 2 || type == 30) {
      QORFullAnnotation* a = model->Add(set, name, type, {IID_QORIDAKFlagNote, IID_QORILOQURLLink});
      a->SetText(QORUnicodeString(("Note " + std::to_string(i)).c_str()));
      a->SetSecondText(QORUnicodeString("second"));
    } else {
      // Of the types in the table, 1 is the one that reaches this branch.
      model->Add(set, name, type, {IID_QORIDAKText})->SetText(QORUnicodeString(("Text " + std::to_string(i)).c_str()));
    }
  }
  return model;
}

// Makes a new list on each call. Inserting at the current count appends, so the first set stays in
// front of the second.
QORIDAKList_var QORSampleModel::Sets() const {
  QORIDAKList_var list;
  QORCreateQORIDAKList(list.Out());
  for (QORFullAnnotationSet* set : {m_first.get(), m_second.get()})
    list->Add(static_cast<QORIDAKComponent*>(set), list->Count());
  return list;
}
