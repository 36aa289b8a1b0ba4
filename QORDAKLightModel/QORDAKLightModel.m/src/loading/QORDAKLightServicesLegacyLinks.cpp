// The link passes of the legacy light-model document: once its objects are made, the k-th object
// of a kind (in the set's order) takes the values of the k-th link element of its tag (document
// order). Positions are 1-based positions of objects of the set. The values are read as the
// format's own reader reads them: a value that cannot be used (of another type, a position that
// names no object, a text field that holds no number) is reported and skipped or read as 0, and
// takes nothing else with it; a pass that could start answers S_OK, the document loads.
#include <array>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKParser.h"
#include "framework/QORAssert.h"
#include "framework/QORScanNum.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"

namespace {

// What a pass met that it could not use, reported where met; the pass goes on.
void Unusable(const char* what) { QOR_REPORT(QOR_ASSERT_BOOL, what); }

// The values of link element k (1-based) of the list: none when the list has no such element. A
// value of an unknown type ends the element's values (the parser reports it); those before it stay.
_SEQUENCE_CORBAAny LinkValues(const QORListValDOM_Node& links, int k) {
  _SEQUENCE_CORBAAny values;
  if (k < 1 || k > links.Size()) return values;
  QORListValQORUnicodeString names;
  (void)QORDAKParser::ExtractAttributes(links[k], names, values);
  return values;
}

// The integer values of a link element; values of another type are reported and left out.
std::vector<int> Integers(const _SEQUENCE_CORBAAny& values) {
  std::vector<int> integers;
  for (const QORCORBAAny& value : values) {
    long integer = 0;
    if (value.Get(integer))
      integers.push_back(static_cast<int>(integer));
    else
      Unusable("legacy link value not an integer");
  }
  return integers;
}

QORUnicodeString Text(const QORCORBAAny& value) {
  QORUnicodeString text;
  if (value.Get(text)) return text;
  std::string narrow;
  if (value.Get(narrow)) return QORUnicodeString(std::string_view(narrow));
  return text;
}

bool IsText(const QORCORBAAny& value) {
  return value.GetKind() == QORCORBAAny::Kind::WideText || value.GetKind() == QORCORBAAny::Kind::NarrowText;
}

// The fields of a text cut at each ";" (the last one runs to the end).
std::vector<std::u16string_view> Fields(std::u16string_view text) {
  std::vector<std::u16string_view> fields;
  for (;;) {
    const auto cut = text.find(u';');
    fields.push_back(text.substr(0, cut));
    if (cut == std::u16string_view::npos) return fields;
    text.remove_prefix(cut + 1);
  }
}

// The first numbers.size() fields of the fields, each read as "%le" reads it: the number it
// starts with, or 0 where it holds none or the text has fewer fields. False when one of them held
// no number.
bool ReadDoubles(const std::vector<std::u16string_view>& fields, double* numbers, std::size_t count) {
  bool whole = true;
  for (std::size_t i = 0; i < count; ++i) {
    numbers[i] = 0.0;
    whole = i < fields.size() && QORScanNum(fields[i], &numbers[i]) == 1 && whole;
  }
  return whole;
}

// A vector x;y;z read field by field; reported when it is not three numbers, set all the same.
std::array<double, 3> Vector(const QORUnicodeString& text, const char* what) {
  const std::vector<std::u16string_view> fields = Fields(text.Native());
  std::array<double, 3> vector{};
  if (!ReadDoubles(fields, vector.data(), 3) || fields.size() != 3) Unusable(what);
  return vector;
}

// The object of a kind at a position of the set, or null (reported) when the position names none.
QORBaseUnknown_var Resolve(QORIDAKLightSetLookup* lookup, int position, int kind) {
  QORBaseUnknown_var object;
  if (FAILED(lookup->GetLightObject(position, kind, object.Out())) || !object) {
    Unusable("legacy link position names no object");
    return nullptr;
  }
  return object;
}

const QORLightRawList* ListOf(QORIDAKLightSet* set, HRESULT (QORIDAKLightSet::*get)(const QORLightRawList**)) {
  const QORLightRawList* list = nullptr;
  if (FAILED((set->*get)(&list))) return nullptr;
  return list;
}

// Calls link(object, k) for each object k (1-based) of the list that answers I.
template <class I, class Link>
void ForEachObject(const QORLightRawList& list, Link link) {
  for (int k = 1; k <= list.Count(); ++k) {
    QORBaseUnknown* item = list.Item(k - 1);
    if (!item) continue;
    auto object = QORQuery<I>(item);
    if (object) link(object, k);
  }
}

}  // namespace

HRESULT QORDAKLightServices::AssoDAKLinkTTRSModel(QORIDAKLightSet* set, QORListValDOM_Node ttrsIds) {
  if (!set) return E_FAIL;
  const QORLightRawList* annotations = ListOf(set, &QORIDAKLightSet::GetDAKList);
  if (!annotations) return E_FAIL;
  // Without one element per annotation, which belongs to which cannot be told.
  if (annotations->Count() != ttrsIds.Size()) return S_OK;
  ForEachObject<QORIDAKLightModel>(*annotations, [&](QORIDAKLightModel_var& annotation, int k) {
    for (int id : Integers(LinkValues(ttrsIds, k))) annotation->AddTTRSLinkID(id);
  });
  return S_OK;
}

HRESULT QORDAKLightServices::AssoDAKOrderGroup(QORIDAKLightSet* set, QORListValDOM_Node orderGroups) {
  if (!set) return E_FAIL;
  const QORLightRawList* annotations = ListOf(set, &QORIDAKLightSet::GetDAKList);
  if (!annotations) return E_FAIL;
  if (annotations->Count() != orderGroups.Size()) return S_OK;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  ForEachObject<QORIDAKLightModel>(*annotations, [&](QORIDAKLightModel_var& annotation, int k) {
    const std::vector<int> positions = Integers(LinkValues(orderGroups, k));
    if (positions.empty()) return;
    auto members = std::make_unique<QORLightMemberList>();
    for (int position : positions) {
      // The set keeps its annotations; the group names them and the kernel holds them.
      if (auto member = Resolve(lookup, position, QORIDAKLightSetLookup::KindAnnotation))
        members->push_back(member.get());
    }
    annotation->SetOrderGroup(std::move(members));
  });
  return S_OK;
}

HRESULT QORDAKLightServices::AssoDAKViewLink(QORIDAKLightSet* set, QORListValDOM_Node viewDAKIds,
                                             QORListValDOM_Node viewPlanes) {
  if (!set || viewDAKIds.IsEmpty() || viewPlanes.IsEmpty()) return E_FAIL;
  const QORLightRawList* views = ListOf(set, &QORIDAKLightSet::GetViewList);
  if (!views) return E_FAIL;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  ForEachObject<QORIDAKLightView>(*views, [&](QORIDAKLightView_var& view, int k) {
    for (int position : Integers(LinkValues(viewDAKIds, k))) {
      auto annotation = Resolve(lookup, position, QORIDAKLightSetLookup::KindAnnotation);
      if (!annotation) continue;
      if (auto model = QORQuery<QORIDAKLightModel>(annotation.get())) model->SetLightView(view);
      view->AddDAK(annotation);
    }
    const _SEQUENCE_CORBAAny plane = LinkValues(viewPlanes, k);
    // The normal from the first three fields; the second direction when there are six.
    if (plane.Size() >= 1 && !(IsText(plane[1]) && Text(plane[1]).IsEmpty())) {
      if (!IsText(plane[1])) {
        Unusable("legacy view plane not a text");
      } else {
        const QORUnicodeString text = Text(plane[1]);
        const std::vector<std::u16string_view> fields = Fields(text.Native());
        const bool second = fields.size() >= 6;
        std::array<double, 6> numbers{};
        if (!ReadDoubles(fields, numbers.data(), second ? 6 : 3) || (fields.size() != 3 && fields.size() != 6))
          Unusable("legacy view plane not three or six numbers");
        view->SetPlaneNormal(numbers[0], numbers[1], numbers[2]);
        if (second) view->SetSecondPlaneDirect(numbers[3], numbers[4], numbers[5]);
      }
    }
    if (plane.Size() >= 2 && !(IsText(plane[2]) && Text(plane[2]).IsEmpty())) {
      if (!IsText(plane[2])) {
        Unusable("legacy view origin not a text");
      } else {
        const std::array<double, 3> origin = Vector(Text(plane[2]), "legacy view origin not three numbers");
        view->SetPlaneOrigin(origin[0], origin[1], origin[2]);
      }
    }
  });
  return S_OK;
}

HRESULT QORDAKLightServices::AssoDAKRefFrameLink(QORIDAKLightSet* set, QORListValDOM_Node datumIds) {
  if (!set || datumIds.IsEmpty()) return E_FAIL;
  const QORLightRawList* frames = ListOf(set, &QORIDAKLightSet::GetRefFrameList);
  if (!frames) return E_FAIL;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  ForEachObject<QORIDAKLightRefFrame>(*frames, [&](QORIDAKLightRefFrame_var& frame, int k) {
    for (int position : Integers(LinkValues(datumIds, k)))
      if (auto datum = Resolve(lookup, position, QORIDAKLightSetLookup::KindAnnotation)) frame->AddDatumSimple(datum);
  });
  return S_OK;
}

HRESULT QORDAKLightServices::AssoDAKTTRSLink(QORIDAKLightSet* set, QORListValDOM_Node geometryIds) {
  if (!set || geometryIds.IsEmpty()) return E_FAIL;
  const QORLightRawList* ttrsList = ListOf(set, &QORIDAKLightSet::GetTTRSList);
  if (!ttrsList) return E_FAIL;
  ForEachObject<QORIDAKLightTTRS>(*ttrsList, [&](QORIDAKLightTTRS_var& ttrs, int k) {
    for (const QORCORBAAny& value : LinkValues(geometryIds, k)) {
      if (!IsText(value)) {
        Unusable("legacy geometry path not a text");
        continue;
      }
      const QORUnicodeString text = Text(value);
      if (text.IsEmpty()) continue;
      // Every field but the last is a step of the path only when not 0; the last always is. A
      // field is read as "%d" reads it: 0 where it holds no number.
      const std::vector<std::u16string_view> fields = Fields(text.Native());
      auto path = std::make_unique<QORRawCollint>();
      bool whole = true;
      for (std::size_t i = 0; i < fields.size(); ++i) {
        int id = 0;
        if (QORScanNum(fields[i], &id) != 1) whole = false;
        if (id != 0 || i + 1 == fields.size()) path->Append(id);
      }
      if (!whole) Unusable("legacy geometry path not numbers");
      ttrs->AddGeomPathId(std::move(path));
    }
  });
  return S_OK;
}

HRESULT QORDAKLightServices::AssoRefFrameTTRSLink(QORIDAKLightSet* set, QORListValDOM_Node refFrameTTRSIds) {
  if (!set || refFrameTTRSIds.IsEmpty()) return E_FAIL;
  const QORLightRawList* frames = ListOf(set, &QORIDAKLightSet::GetRefFrameList);
  if (!frames) return E_FAIL;
  ForEachObject<QORIDAKLightRefFrame>(*frames, [&](QORIDAKLightRefFrame_var& frame, int k) {
    for (int id : Integers(LinkValues(refFrameTTRSIds, k))) frame->AddTTRSLinkID(id);
  });
  return S_OK;
}

HRESULT QORDAKLightServices::AssoCaptureLink(QORIDAKLightSet* set, QORListValDOM_Node captureDAKIds,
                                             QORListValDOM_Node captureViewIds, QORListValDOM_Node cameras) {
  if (!set) return E_FAIL;
  const QORLightRawList* captures = ListOf(set, &QORIDAKLightSet::GetCaptureList);
  if (!captures) return S_OK;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  ForEachObject<QORIDAKLightCapture>(*captures, [&](QORIDAKLightCapture_var& capture, int k) {
    // Positions 0 and below stand for nothing.
    for (int position : Integers(LinkValues(captureDAKIds, k)))
      if (position > 0)
        if (auto annotation = Resolve(lookup, position, QORIDAKLightSetLookup::KindAnnotation))
          capture->AddDAK(annotation);
    for (int position : Integers(LinkValues(captureViewIds, k)))
      if (position > 0)
        if (auto view = Resolve(lookup, position, QORIDAKLightSetLookup::KindView)) capture->AddDAKView(view);

    const _SEQUENCE_CORBAAny camera = LinkValues(cameras, k);
    // Origin, direction and zenith; the target only when more than three values are stored.
    const int vectors = camera.Size() > 3 ? 4 : camera.Size();
    for (int i = 1; i <= vectors; ++i) {
      if (IsText(camera[i]) && Text(camera[i]).IsEmpty()) continue;
      if (!IsText(camera[i])) {
        Unusable("legacy camera vector not a text");
        continue;
      }
      const std::array<double, 3> v = Vector(Text(camera[i]), "legacy camera vector not three numbers");
      if (i == 1)
        capture->SetOrigin(v[0], v[1], v[2]);
      else if (i == 2)
        capture->SetDirection(v[0], v[1], v[2]);
      else if (i == 3)
        capture->SetZenith(v[0], v[1], v[2]);
      else
        capture->SetTarget(v[0], v[1], v[2]);
    }
    if (camera.Size() >= 5) {
      long type = 0;
      if (camera[5].Get(type))
        capture->SetCameraType(static_cast<int>(type));
      else
        Unusable("legacy camera type not an integer");
    }
  });
  return S_OK;
}
