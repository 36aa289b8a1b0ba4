// The link passes of the legacy light-model document: once its objects are made, the k-th object
// of a kind (in the set's order) takes the values of the k-th link element of its tag (document
// order). Positions are 1-based positions of objects of the set. A value that cannot be used is
// reported and skipped; the pass makes every other link and then answers E_FAIL.
#include <array>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/QORAssert.h"
#include "QORDAKLightServices.h"
#include "QORDAKParser.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"
#include "framework/QORScanNum.h"

namespace {

// What a pass met that it could not use, reported where met.
class Faults {
 public:
  void Add(const char* what) {
    QOR_REPORT(QOR_ASSERT_BOOL, what);
    m_any = true;
  }
  HRESULT Result() const { return m_any ? E_FAIL : S_OK; }

 private:
  bool m_any = false;
};

// The values of link element k (1-based) of the list: none when the list has no such element or
// its values cannot be read.
_SEQUENCE_CORBAAny LinkValues(const QORListValDOM_Node& links, int k, Faults& faults) {
  _SEQUENCE_CORBAAny values;
  if (k < 1 || k > links.Size()) return values;
  QORListValQORUnicodeString names;
  if (FAILED(QORDAKParser::ExtractAttributes(links[k], names, values))) {
    faults.Add("legacy link element damaged");
    values.RemoveAll();
  }
  return values;
}

// The integer values of a link element; values of another type are reported and left out.
std::vector<int> Integers(const _SEQUENCE_CORBAAny& values, Faults& faults) {
  std::vector<int> integers;
  for (const QORCORBAAny& value : values) {
    long integer = 0;
    if (value.Get(integer))
      integers.push_back(static_cast<int>(integer));
    else
      faults.Add("legacy link value not an integer");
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

// The numbers of a ";"-separated text, each read as "%le" reads it; false when a field holds none.
bool Doubles(std::u16string_view text, std::vector<double>& numbers) {
  numbers.clear();
  for (std::u16string_view field : Fields(text)) {
    double number = 0.0;
    if (QORScanNum(field, &number) != 1) return false;
    numbers.push_back(number);
  }
  return true;
}

// Exactly three numbers x;y;z.
bool Vector(const QORUnicodeString& text, std::array<double, 3>& vector) {
  std::vector<double> numbers;
  if (!Doubles(text.Native(), numbers) || numbers.size() != 3) return false;
  vector = {numbers[0], numbers[1], numbers[2]};
  return true;
}

// The object of a kind at a position of the set, or null (reported) when the position names none.
QORBaseUnknown_var Resolve(QORIDAKLightSetLookup* lookup, int position, int kind, Faults& faults) {
  QORBaseUnknown_var object;
  if (FAILED(lookup->GetLightObject(position, kind, object.Out())) || !object) {
    faults.Add("legacy link position names no object");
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
  Faults faults;
  ForEachObject<QORIDAKLightModel>(*annotations, [&](QORIDAKLightModel_var& annotation, int k) {
    for (int id : Integers(LinkValues(ttrsIds, k, faults), faults)) annotation->AddTTRSLinkID(id);
  });
  return faults.Result();
}

HRESULT QORDAKLightServices::AssoDAKOrderGroup(QORIDAKLightSet* set, QORListValDOM_Node orderGroups) {
  if (!set) return E_FAIL;
  const QORLightRawList* annotations = ListOf(set, &QORIDAKLightSet::GetDAKList);
  if (!annotations) return E_FAIL;
  if (annotations->Count() != orderGroups.Size()) return S_OK;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  Faults faults;
  ForEachObject<QORIDAKLightModel>(*annotations, [&](QORIDAKLightModel_var& annotation, int k) {
    const std::vector<int> positions = Integers(LinkValues(orderGroups, k, faults), faults);
    if (positions.empty()) return;
    auto members = std::make_unique<QORLightMemberList>();
    for (int position : positions) {
      // The set keeps its annotations; the group names them and the kernel holds them.
      if (auto member = Resolve(lookup, position, QORIDAKLightSetLookup::KindAnnotation, faults))
        members->push_back(member.get());
    }
    annotation->SetOrderGroup(std::move(members));
  });
  return faults.Result();
}

HRESULT QORDAKLightServices::AssoDAKViewLink(QORIDAKLightSet* set, QORListValDOM_Node viewDAKIds,
                                             QORListValDOM_Node viewPlanes) {
  if (!set || viewDAKIds.IsEmpty() || viewPlanes.IsEmpty()) return E_FAIL;
  const QORLightRawList* views = ListOf(set, &QORIDAKLightSet::GetViewList);
  if (!views) return E_FAIL;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  Faults faults;
  ForEachObject<QORIDAKLightView>(*views, [&](QORIDAKLightView_var& view, int k) {
    for (int position : Integers(LinkValues(viewDAKIds, k, faults), faults)) {
      auto annotation = Resolve(lookup, position, QORIDAKLightSetLookup::KindAnnotation, faults);
      if (!annotation) continue;
      if (auto model = QORQuery<QORIDAKLightModel>(annotation.get())) model->SetLightView(view);
      view->AddDAK(annotation);
    }
    const _SEQUENCE_CORBAAny plane = LinkValues(viewPlanes, k, faults);
    if (plane.Size() >= 1 && !(IsText(plane[1]) && Text(plane[1]).IsEmpty())) {
      std::vector<double> numbers;
      if (!IsText(plane[1]) || !Doubles(Text(plane[1]).Native(), numbers) ||
          (numbers.size() != 3 && numbers.size() != 6)) {
        faults.Add("legacy view plane not three or six numbers");
      } else {
        view->SetPlaneNormal(numbers[0], numbers[1], numbers[2]);
        if (numbers.size() == 6) view->SetSecondPlaneDirect(numbers[3], numbers[4], numbers[5]);
      }
    }
    if (plane.Size() >= 2 && !(IsText(plane[2]) && Text(plane[2]).IsEmpty())) {
      std::array<double, 3> origin{};
      if (IsText(plane[2]) && Vector(Text(plane[2]), origin))
        view->SetPlaneOrigin(origin[0], origin[1], origin[2]);
      else
        faults.Add("legacy view origin not three numbers");
    }
  });
  return faults.Result();
}

HRESULT QORDAKLightServices::AssoDAKRefFrameLink(QORIDAKLightSet* set, QORListValDOM_Node datumIds) {
  if (!set || datumIds.IsEmpty()) return E_FAIL;
  const QORLightRawList* frames = ListOf(set, &QORIDAKLightSet::GetRefFrameList);
  if (!frames) return E_FAIL;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  Faults faults;
  ForEachObject<QORIDAKLightRefFrame>(*frames, [&](QORIDAKLightRefFrame_var& frame, int k) {
    for (int position : Integers(LinkValues(datumIds, k, faults), faults))
      if (auto datum = Resolve(lookup, position, QORIDAKLightSetLookup::KindAnnotation, faults))
        frame->AddDatumSimple(datum);
  });
  return faults.Result();
}

HRESULT QORDAKLightServices::AssoDAKTTRSLink(QORIDAKLightSet* set, QORListValDOM_Node geometryIds) {
  if (!set || geometryIds.IsEmpty()) return E_FAIL;
  const QORLightRawList* ttrsList = ListOf(set, &QORIDAKLightSet::GetTTRSList);
  if (!ttrsList) return E_FAIL;
  Faults faults;
  ForEachObject<QORIDAKLightTTRS>(*ttrsList, [&](QORIDAKLightTTRS_var& ttrs, int k) {
    for (const QORCORBAAny& value : LinkValues(geometryIds, k, faults)) {
      if (!IsText(value)) {
        faults.Add("legacy geometry path not a text");
        continue;
      }
      const QORUnicodeString text = Text(value);
      if (text.IsEmpty()) continue;
      // Every field but the last is a step of the path only when not 0; the last always is.
      const std::vector<std::u16string_view> fields = Fields(text.Native());
      auto path = std::make_unique<QORRawCollint>();
      bool whole = true;
      for (std::size_t i = 0; i < fields.size() && whole; ++i) {
        int id = 0;
        whole = QORScanNum(fields[i], &id) == 1;
        if (whole && (id != 0 || i + 1 == fields.size())) path->Append(id);
      }
      if (whole)
        ttrs->AddGeomPathId(std::move(path));
      else
        faults.Add("legacy geometry path not numbers");
    }
  });
  return faults.Result();
}

HRESULT QORDAKLightServices::AssoRefFrameTTRSLink(QORIDAKLightSet* set, QORListValDOM_Node refFrameTTRSIds) {
  if (!set || refFrameTTRSIds.IsEmpty()) return E_FAIL;
  const QORLightRawList* frames = ListOf(set, &QORIDAKLightSet::GetRefFrameList);
  if (!frames) return E_FAIL;
  Faults faults;
  ForEachObject<QORIDAKLightRefFrame>(*frames, [&](QORIDAKLightRefFrame_var& frame, int k) {
    for (int id : Integers(LinkValues(refFrameTTRSIds, k, faults), faults)) frame->AddTTRSLinkID(id);
  });
  return faults.Result();
}

HRESULT QORDAKLightServices::AssoCaptureLink(QORIDAKLightSet* set, QORListValDOM_Node captureDAKIds,
                                             QORListValDOM_Node captureViewIds, QORListValDOM_Node cameras) {
  if (!set) return E_FAIL;
  const QORLightRawList* captures = ListOf(set, &QORIDAKLightSet::GetCaptureList);
  if (!captures) return S_OK;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  Faults faults;
  ForEachObject<QORIDAKLightCapture>(*captures, [&](QORIDAKLightCapture_var& capture, int k) {
    // Positions 0 and below stand for nothing.
    for (int position : Integers(LinkValues(captureDAKIds, k, faults), faults))
      if (position > 0)
        if (auto annotation = Resolve(lookup, position, QORIDAKLightSetLookup::KindAnnotation, faults))
          capture->AddDAK(annotation);
    for (int position : Integers(LinkValues(captureViewIds, k, faults), faults))
      if (position > 0)
        if (auto view = Resolve(lookup, position, QORIDAKLightSetLookup::KindView, faults)) capture->AddDAKView(view);

    const _SEQUENCE_CORBAAny camera = LinkValues(cameras, k, faults);
    // Origin, direction and zenith; the target only when more than three values are stored.
    const int vectors = camera.Size() > 3 ? 4 : camera.Size();
    for (int i = 1; i <= vectors; ++i) {
      if (IsText(camera[i]) && Text(camera[i]).IsEmpty()) continue;
      std::array<double, 3> v{};
      if (!IsText(camera[i]) || !Vector(Text(camera[i]), v)) {
        faults.Add("legacy camera vector not three numbers");
      } else if (i == 1) {
        capture->SetOrigin(v[0], v[1], v[2]);
      } else if (i == 2) {
        capture->SetDirection(v[0], v[1], v[2]);
      } else if (i == 3) {
        capture->SetZenith(v[0], v[1], v[2]);
      } else {
        capture->SetTarget(v[0], v[1], v[2]);
      }
    }
    if (camera.Size() >= 5) {
      long type = 0;
      if (camera[5].Get(type))
        capture->SetCameraType(static_cast<int>(type));
      else
        faults.Add("legacy camera type not an integer");
    }
  });
  return faults.Result();
}
