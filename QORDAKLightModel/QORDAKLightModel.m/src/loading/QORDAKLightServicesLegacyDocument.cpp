// The loading half of the services object for containers older than the light-model streams: the
// legacy light-model document (an XML document of positional value records, kept as hexadecimal
// text in the container's child "QORDAKModelCont") read into a light set made through a kernel
// container, record by record, then linked by the link passes.
//
// A record is the "A" values of one child node of its kind element, at fixed positions, and record
// k starts right after record k-1. A node that gives no value (whitespace or a comment between
// records) holds no record and moves nothing. A node that gives some values but not exactly a
// record's, followed by a node of its kind that gives values, would move those later values into
// another record's place: such a document is not read at all (the set stays empty and the damage
// is reported), as for any document that cannot be read. Everything else is read as it stands:
// the last record of a kind that is short is not made, one that is long is made of its first
// values (the rest read as the records behind it, as far as the kind has nodes and values for
// them); a value of another type than its slot's reads as 0 or the empty text, a set record short
// of its values is not applied, a trailing odd character of the hexadecimal text is ignored.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>
#include <xercesc/dom/DOM.hpp>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesLegacyRecords.h"
#include "QORDAKParser.h"
#include "framework/QORAssert.h"
#include "framework/QORMallocPtr.h"
#include "framework/QORScanNum.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"
#include "objectmodeler/QORDocument.h"
#include "visualization/QORQVRContainer.h"
#include "visualization/QORStreamer.h"

namespace {
using namespace XERCES_CPP_NAMESPACE;
using namespace QORLegacyRecords;

constexpr const char* kModelContainer = "QORDAKModelCont";

// One kind of record: its kind element, its layout, and where its values go.
struct KindRead {
  const char16_t* tag;
  const RecordLayout* layout;
  int* count;
  _SEQUENCE_CORBAAny* values;
};

// The hexadecimal text as the writer made it: uppercase digits, nothing else (a trailing odd one,
// which no octet takes, is not looked at).
bool IsHexText(std::string_view text) {
  for (char c : text.substr(0, text.size() - text.size() % 2))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// The root's "Ver" read as "%d" reads it: the number it starts with, 0 when it is missing or does
// not start with one.
std::int64_t ReadVersion(const DOMElement& root) {
  const DOMAttr* attribute = root.getAttributeNode(u"Ver");
  int value = 0;
  if (attribute && attribute->getValue()) QORScanNum(std::u16string_view(attribute->getValue()), &value);
  return value;
}

// Every element of the tag in the document, in document order.
void CollectLinks(const DOM_Document& document, const char16_t* tag, QORListValDOM_Node& links) {
  DOMNodeList* found = document->getElementsByTagName(tag);
  const XMLSize_t count = found ? found->getLength() : 0;
  for (XMLSize_t i = 0; i < count; ++i) links.Append(DOM_Node(document, found->item(i)));
}

// The values of the node's records appended to the kind's values; every child node counts. False
// when a node that gives some values but not exactly a record's is followed by one that gives
// values: one value more or less would move those into another record's place. Behind the last
// such node nothing moves, so its values stay and the record creators make what they hold whole.
// A value the parser cannot take ends its node's values, as it ends them for any reader; only the
// number of values that remain tells.
bool ReadRecords(const DOM_Document& document, DOMNode* element, const KindRead& kind) {
  bool mismatched = false;
  for (DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling()) {
    ++*kind.count;
    QORListValQORUnicodeString names;
    _SEQUENCE_CORBAAny record;
    QORDAKParser::ExtractAttributes(DOM_Node(document, child), names, record);
    if (record.IsEmpty()) continue;
    if (mismatched) return false;
    mismatched = record.Size() != kind.layout->size;
    kind.values->Append(record);
  }
  return true;
}

}  // namespace

HRESULT QORDAKLightServices::GenerateWithOldParser(QORIProductRep_var representation, QORDocument* document,
                                                   QORQVRContainer* container, QORIDAKLightSet** set) {
  if (set) *set = nullptr;
  if (!representation || !set) return E_FAIL;
  auto kernel = QORMake<QORDAKLightContainer>();
  auto factory = QORQuery<QORIDAKLightModelFactory>(kernel.get());
  if (!factory) return E_FAIL;
  auto base = QORQuery<QORBaseUnknown>(representation.get());
  if (!base) return E_FAIL;

  QORIDAKLightSet_var made;
  const HRESULT result = factory->CreateLightSet(made.Out(), base);
  if (FAILED(result)) return result;
  if (!made) return E_FAIL;
  made->SetDocument(document);

  _SEQUENCE_CORBAAny setValues, annotations, views, ttrs, refFrames, captures;
  int annotationCount = 0, viewCount = 0, ttrsCount = 0, refFrameCount = 0, captureCount = 0;
  QORListValDOM_Node ttrsIds, viewDAKIds, datumIds, geometryIds, refFrameTTRSIds, viewPlanes, captureDAKIds,
      captureViewIds, cameras, orderGroups;
  if (SUCCEEDED(ExtractAttributes(container, DOMString(u"AnnotationSet"), setValues, annotationCount, annotations,
                                  viewCount, views, ttrsCount, ttrs, refFrameCount, refFrames, captureCount, captures,
                                  ttrsIds, viewDAKIds, datumIds, geometryIds, refFrameTTRSIds, viewPlanes,
                                  captureDAKIds, captureViewIds, cameras, orderGroups))) {
    // A set record short of its values is not applied; the records are read all the same.
    if (setValues.Size() >= kSetLayout.size) {
      if (auto object = QORQuery<QORIDAKLightObject>(made.get())) {
        object->SetName(TextAt(setValues, 1));
        made->SetStdName(TextAt(setValues, 2));
        object->SetType(ShortAt(setValues, 3));
        object->SetStatus(ShortAt(setValues, 4));
        object->SetUUId(TextAt(setValues, 5));
      }
    }
    // The readers and passes answer for themselves; the set is what counts.
    CreateDAKLightModel(factory, made, annotationCount, annotations);
    CreateDAKLightView(factory, made, viewCount, views);
    CreateTTRSLight(factory, made, ttrsCount, ttrs);
    CreateRefFrameLight(factory, made, refFrameCount, refFrames);
    CreateDAKLightCapture(factory, made, captureCount, captures);

    AssoDAKLinkTTRSModel(made, ttrsIds);
    AssoDAKOrderGroup(made, orderGroups);
    AssoDAKViewLink(made, viewDAKIds, viewPlanes);
    AssoDAKRefFrameLink(made, datumIds);
    AssoDAKTTRSLink(made, geometryIds);
    AssoRefFrameTTRSLink(made, refFrameTTRSIds);
    AssoCaptureLink(made, captureDAKIds, captureViewIds, cameras);
  }
  *set = made.Detach();
  return result;
}

HRESULT QORDAKLightServices::ExtractAttributes(
    QORQVRContainer* container, const DOMString& setTag, _SEQUENCE_CORBAAny& setValues, int& annotationCount,
    _SEQUENCE_CORBAAny& annotations, int& viewCount, _SEQUENCE_CORBAAny& views, int& ttrsCount,
    _SEQUENCE_CORBAAny& ttrs, int& refFrameCount, _SEQUENCE_CORBAAny& refFrames, int& captureCount,
    _SEQUENCE_CORBAAny& captures, QORListValDOM_Node& ttrsIds, QORListValDOM_Node& viewDAKIds,
    QORListValDOM_Node& datumIds, QORListValDOM_Node& geometryIds, QORListValDOM_Node& refFrameTTRSIds,
    QORListValDOM_Node& viewPlanes, QORListValDOM_Node& captureDAKIds, QORListValDOM_Node& captureViewIds,
    QORListValDOM_Node& cameras, QORListValDOM_Node& orderGroups) {
  const KindRead kinds[] = {
      {u"Annotation", &kAnnotationLayout, &annotationCount, &annotations},
      {u"View", &kViewLayout, &viewCount, &views},
      {u"TTRSRoot", &kTTRSLayout, &ttrsCount, &ttrs},
      {u"ReferenceFrame", &kRefFrameLayout, &refFrameCount, &refFrames},
      {u"CaptureRoot", &kCaptureLayout, &captureCount, &captures},
  };
  struct LinkRead {
    int kind;  // position in kinds
    const char16_t* tag;
    QORListValDOM_Node* links;
  };
  const LinkRead linkReads[] = {
      {0, u"TId", &ttrsIds},           {0, u"Gr", &orderGroups},      {1, u"DAKId", &viewDAKIds},
      {1, u"Mt", &viewPlanes},         {2, u"GId", &geometryIds},     {3, u"DaId", &datumIds},
      {3, u"RefTI", &refFrameTTRSIds}, {4, u"IdDAK", &captureDAKIds}, {4, u"IdView", &captureViewIds},
      {4, u"Cam", &cameras},
  };
  // Whatever happens, no output keeps what it held, and a failure leaves them all empty.
  auto clear = [&] {
    setValues.RemoveAll();
    for (const KindRead& kind : kinds) {
      *kind.count = 0;
      kind.values->RemoveAll();
    }
    for (const LinkRead& link : linkReads) link.links->RemoveAll();
  };
  clear();
  auto damaged = [&](const char* what) {
    QOR_REPORT(QOR_ASSERT_BOOL, what);
    clear();
    return E_FAIL;
  };

  if (!container) return E_FAIL;
  const std::uint32_t version = container->GetVersion();
  QORQVRContainer* child = container->GetChildContainer(kModelContainer);
  if (!child) return E_FAIL;
  QORStreamer* streamer = child->GetStreamer();
  if (!streamer || streamer->GetSize() == 0 || FAILED(streamer->SetPosition(0))) return E_FAIL;
  char* read = nullptr;
  std::size_t length = 0;
  const HRESULT readResult = streamer->ReadString(&read, &length);
  const QORMallocPtr<char> text(read);
  if (FAILED(readResult) || !text || length == 0) return E_FAIL;

  // A text with other characters than the digits is a damaged document, not one to guess at.
  if (!IsHexText(std::string_view(text.get(), length))) return damaged("legacy document not hexadecimal");
  if (length % 2 != 0) text.get()[length - 1] = '\0';
  const _SEQUENCE_octet octets = QORDAKParser::HexaToSequenceOctet(text.get());
  if (octets.empty()) return E_FAIL;

  QORDAKParser parser;
  if (parser.LoadStream(octets) != S_OK) return damaged("legacy document not readable");
  const DOM_Document document = parser.GetDocument();
  const DOM_Element root = parser.GetRoot();
  if (ReadVersion(*root) != static_cast<std::int64_t>(version)) return damaged("legacy document of another version");

  try {
    DOM_Node node;
    if (parser.GetUniqueNodeByName(setTag, node) == S_OK) {
      // The set record stands alone: whatever it holds moves no other value.
      QORListValQORUnicodeString names;
      QORDAKParser::ExtractAttributes(node, names, setValues);
    }
    for (int k = 0; k < static_cast<int>(std::size(kinds)); ++k) {
      const KindRead& kind = kinds[k];
      DOM_Node element;
      const HRESULT found = parser.GetUniqueNodeByName(DOMString(kind.tag), element);
      // Several elements of a kind: which one holds its records cannot be told, so none is read.
      if (FAILED(found)) continue;
      if (found == S_OK && !ReadRecords(document, element.get(), kind)) return damaged("legacy record damaged");
      for (const LinkRead& link : linkReads)
        if (link.kind == k) CollectLinks(document, link.tag, *link.links);
    }
  } catch (...) {
    QORNoteMemoryFailure();
    // No memory for the DOM's lists or the values.
    clear();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORDAKLightServices::CreateDAKLightModel(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                                                 _SEQUENCE_CORBAAny values) {
  if (!factory || !set) return E_FAIL;
  int made = 0;
  ForEachRecord(values, count, kAnnotationLayout, [&](int first) {
    QORIDAKLightModel_var annotation;
    if (FAILED(factory->CreateLightModel(annotation.Out(), set)) || !annotation) return;
    auto object = QORQuery<QORIDAKLightObject>(annotation.get());
    if (!object) return;
    object->SetType(ShortAt(values, first));
    annotation->SetValue(DoubleAt(values, first + 1));
    object->SetName(TextAt(values, first + 2));
    object->SetIndex(IntAt(values, first + 3));
    if (const int flag = IntAt(values, first + 4); flag != 0) annotation->SetDefAnnot(flag);
    annotation->SetRefFrameLinkID(IntAt(values, first + 5));
    object->SetStatus(ShortAt(values, first + 6));
    object->SetUUId(TextAt(values, first + 7));
    annotation->SetAttributes(TextAt(values, first + 8));
    ++made;
  });
  return made > 0 ? S_OK : E_FAIL;
}

HRESULT QORDAKLightServices::CreateDAKLightView(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                                                _SEQUENCE_CORBAAny values) {
  if (!factory || !set) return E_FAIL;
  ForEachRecord(values, count, kViewLayout, [&](int first) {
    QORIDAKLightView_var view;
    if (FAILED(factory->CreateLightView(view.Out(), set)) || !view) return;
    auto object = QORQuery<QORIDAKLightObject>(view.get());
    if (!object) return;
    object->SetType(ShortAt(values, first));
    object->SetName(TextAt(values, first + 1));
    object->SetIndex(IntAt(values, first + 2));
    object->SetUUId(TextAt(values, first + 3));
  });
  return S_OK;
}

HRESULT QORDAKLightServices::CreateTTRSLight(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                                             _SEQUENCE_CORBAAny values) {
  if (!factory || !set) return E_FAIL;
  ForEachRecord(values, count, kTTRSLayout, [&](int first) {
    QORIDAKLightTTRS_var ttrs;
    if (FAILED(factory->CreateLightTTRS(ttrs.Out(), set)) || !ttrs) return;
    auto object = QORQuery<QORIDAKLightObject>(ttrs.get());
    if (!object) return;
    object->SetName(TextAt(values, first));
    object->SetIndex(IntAt(values, first + 1));
  });
  return S_OK;
}

HRESULT QORDAKLightServices::CreateRefFrameLight(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                                                 _SEQUENCE_CORBAAny values) {
  if (!factory || !set) return E_FAIL;
  ForEachRecord(values, count, kRefFrameLayout, [&](int first) {
    QORIDAKLightRefFrame_var frame;
    if (FAILED(factory->CreateLightRefFrame(frame.Out(), set)) || !frame) return;
    auto object = QORQuery<QORIDAKLightObject>(frame.get());
    if (!object) return;
    object->SetName(TextAt(values, first));
    object->SetIndex(IntAt(values, first + 1));
    frame->SetAttributes(TextAt(values, first + 2));
    object->SetUUId(TextAt(values, first + 3));
  });
  return S_OK;
}

HRESULT QORDAKLightServices::CreateDAKLightCapture(QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, int count,
                                                   _SEQUENCE_CORBAAny values) {
  if (!factory || !set) return E_FAIL;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set);
  if (!lookup) return S_OK;
  ForEachRecord(values, count, kCaptureLayout, [&](int first) {
    QORIDAKLightCapture_var capture;
    if (FAILED(factory->CreateLightCapture(capture.Out(), set)) || !capture) return;
    auto object = QORQuery<QORIDAKLightObject>(capture.get());
    if (!object) return;
    object->SetIndex(IntAt(values, first));
    if (const int position = IntAt(values, first + 1); position != 0) {
      QORBaseUnknown_var view;
      // A position that names no view of the set sets none; the record's other values still go in.
      if (SUCCEEDED(lookup->GetLightObject(position, QORIDAKLightSetLookup::KindView, view.Out())) && view)
        capture->SetActiveView(view);
    }
    capture->SetClippingPlane(IntAt(values, first + 2));
    object->SetName(TextAt(values, first + 3));
    object->SetUUId(TextAt(values, first + 4));
  });
  return S_OK;
}
