// QORDAKLightServices, generation half: the driver of the light-model generation.
//
// One call attaches the sets to a viewpoint of its own, writes the root with the light-model
// version, gathers the objects and their representations, writes one AnnotationSet per set and the
// seven sections in their fixed order, the display switches of the first set, turns the tree into
// text and hands it back in the form asked for. Whatever way it leaves, it releases what it made,
// ends the representations made for it and puts back what the gathering changed in the model.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "QORAtScopeEnd.h"
#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKGatheredSets.h"
#include "QORDAKGatheringJournal.h"
#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVThumbnail.h"
#include "framework/QORAssert.h"
#include "framework/QORCodePage.h"
#include "framework/QORGetEnv.h"
#include "framework/QORLargeBuffer.h"
#include "framework/QORMallocPtr.h"
#include "framework/QORMsgCatalog.h"
#include "framework/QORSysCompress.h"
#include "ttrs/QORITTRSVersionningServices.h"
#include "visualization/QORI3DGeoVisu.h"
#include "visualization/QORPathElement.h"
#include "visualization/QORVisManager.h"
#include "xml/QORLightXmlElement.h"
#include "xml/QORLightXmlOutputStreamBuffer.h"
#include "xml/QORLightXmlParser.h"

namespace {
constexpr const char* kDumpVariable = "QOR_KOV_DOM_STREAM_DUMP";
constexpr const char* kOldStreamVariable = "QOR_KOV_OLD_DOM_STREAM_UNSTREAM";
constexpr const char* kCatalog = "QORDAKLight";
constexpr unsigned int kCompressionLevel = 9;

bool IsKnownMode(QORDAKXMLMode mode) {
  return mode == QORDAKXMLCompressed || mode == QORDAKXMLBase64 || mode == QORDAKXMLPlain;
}

// The display switches, in document order: the catalog key of the name, and the number (written
// as the switch's id and as its thumbnail type).
struct DisplaySwitch {
  const char* name;
  const char16_t* number;
};
constexpr DisplaySwitch kSwitches[] = {{"HideAll", u"1"}, {"ShowKOV", u"2"}, {"ShowAllKOV", u"3"}};

// Writes the three display switches under RootFakes with their thumbnail texts.
void WriteDisplaySwitches(QORLightXmlElement& section, const std::array<QORUnicodeString, 3>& thumbnails) {
  QORDAKLightUtil util;
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string key = std::string(kCatalog) + "." + kSwitches[k].name;
    const QORUnicodeString displayName =
        QORMsgCatalog::BuildMessage(kCatalog, key.c_str(), nullptr, 0, QORUnicodeString());
    const QORListValQORUnicodeString values{displayName, kSwitches[k].number, kSwitches[k].number};
    util.CreateDAKFakeNewNode(values, thumbnails[k], section);
  }
}
}  // namespace

HRESULT QORDAKLightServices::GenerateFinalStream(QORUnicodeString xml, QORDAKXMLMode mode, QORUnicodeString& text,
                                                 char** buffer, int* length, int* compressedLength) {
  QOR_ENSURE_TRUE(!xml.IsEmpty(), E_UNEXPECTED);
  if (mode == QORDAKXMLPlain) {
    text = std::move(xml);
    return S_OK;
  }
  const std::string utf8 = xml.ConvertToUTF8();
  return GenerateFinalStream(std::string_view(utf8), mode, text, buffer, length, compressedLength);
}

HRESULT QORDAKLightServices::GenerateFinalStream(std::string_view xml, QORDAKXMLMode mode, QORUnicodeString& text,
                                                 char** buffer, int* length, int* compressedLength) {
  QOR_ENSURE_TRUE(!xml.empty(), E_UNEXPECTED);
  switch (mode) {
    case QORDAKXMLCompressed: {
      if (!QORGetEnv(kOldStreamVariable)) {
        if (FAILED(QORDAKEncodingStreamToolbox::CompressUTF8BufferToStringBuffer(
                xml.data(), xml.size(), kCompressionLevel, buffer, length, compressedLength))) {
          QOR_REPORT_BOOL();
          return E_UNEXPECTED;
        }
        return S_OK;
      }
      QOR_ENSURE_POINTER(buffer && length && compressedLength, E_UNEXPECTED);
      // The old stream: the narrow text compressed as it is; the text output also receives the
      // compressed bytes, one character per byte.
      const std::string_view narrow = xml;
      const unsigned long bound = QORSysCompressBound(static_cast<unsigned long>(narrow.size()));
      QORMallocPtr<char> compressed(static_cast<char*>(std::malloc(bound)));
      QOR_ENSURE_POINTER(compressed, E_UNEXPECTED);
      unsigned long size = bound;
      if (QORSysCompress2(narrow.data(), static_cast<unsigned long>(narrow.size()), static_cast<int>(kCompressionLevel),
                          compressed.get(), &size) < 0 ||
          narrow.empty() || size == 0 || narrow.size() > static_cast<std::size_t>(INT32_MAX) ||
          size > static_cast<unsigned long>(INT32_MAX)) {
        QOR_REPORT_BOOL();
        return E_UNEXPECTED;
      }
      std::u16string bytes(size, u'\0');
      for (unsigned long k = 0; k < size; ++k) bytes[k] = static_cast<unsigned char>(compressed.get()[k]);
      text = QORUnicodeString(std::move(bytes));
      *buffer = compressed.release();
      *length = static_cast<int>(narrow.size());
      *compressedLength = static_cast<int>(size);
      return S_OK;
    }
    case QORDAKXMLBase64: {
      const std::string_view narrow = xml;
      // The text is encoded a piece at a time straight into the wide text (a whole narrow copy of
      // the encoded text would be one more large buffer written and read once). Pieces of a
      // multiple of three bytes encode to what the whole would, without padding between them.
      constexpr std::size_t kPiece = 3 * 1024;
      if (narrow.size() > (static_cast<std::size_t>(-1) / 4) * 3 - 3) {
        // A text that cannot be encoded is a failed generation, not an empty success.
        QOR_REPORT_BOOL();
        return E_UNEXPECTED;
      }
      const std::size_t size = 4 * ((narrow.size() + 2) / 3);
      std::u16string wide;
      wide.reserve(size);
      QORAdviseLargeBuffer(wide.data(), wide.capacity() * sizeof(char16_t));
      char encoded[4 * kPiece / 3];
      char16_t block[4 * kPiece / 3];
      for (std::size_t at = 0; at < narrow.size(); at += kPiece) {
        const std::size_t piece = std::min(kPiece, narrow.size() - at);
        const std::size_t count = 4 * ((piece + 2) / 3);
        QORCodePage::EncodeBase64(narrow.data() + at, piece, encoded);
        // The alphabet is ASCII: the characters are widened as they are, with no UTF-8 decoding.
        for (std::size_t k = 0; k < count; ++k) block[k] = static_cast<unsigned char>(encoded[k]);
        wide.append(block, count);
      }
      text = QORUnicodeString(std::move(wide));
      return S_OK;
    }
    case QORDAKXMLPlain:
      text = QORUnicodeString(xml);
      return S_OK;
  }
  QOR_REPORT_BOOL();
  return E_UNEXPECTED;
}

HRESULT QORDAKLightServices::GenerateNewXMLAnnotationSize(QORRawCollPV annotations, QORLightXmlElement& section) {
  int count = annotations.Size();
  if (GetFilteredLayer() != -1.0)
    for (void* item : annotations)
      if (item && IsObjectInFilteredLayer(static_cast<QORBaseUnknown*>(item))) --count;
  QORDAKLightUtil().AddXmlNodeAttribute(section, u"Size", QORDAKLightUtil::IntText(count));
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateNewXMLFake(QORIKOVSet* set, QORLightXmlElement& section) {
  if (!set) return E_FAIL;
  std::array<QORUnicodeString, 3> thumbnails;
  BufferizeSetThumbnails(set, thumbnails[0], thumbnails[1], thumbnails[2]);
  WriteDisplaySwitches(section, thumbnails);
  return S_OK;
}

HRESULT QORDAKLightServices::GenerateXmlKOVLightModel(QORIDAKList* sets, QORDAKXMLMode mode, int& version,
                                                      QORUnicodeString& text, char** buffer, int* length,
                                                      int* compressedLength, unsigned int* releaseTarget,
                                                      QORIPavexExportManager* exportManager) try {
  QOR_ENSURE_POINTER(sets, E_UNEXPECTED);
  QOR_ENSURE_TRUE(IsKnownMode(mode), E_INVALIDARG);
  // A set the gathering would leave out (a light set) is refused before anything is made: a
  // document without its objects, answered with success, would lose them unseen.
  if (FAILED(QORDAKGatheredSets::RefuseSetsNotGathered(sets, "generation"))) return E_FAIL;
  QORDAKLightUtil util;
  // The walks go on past what fails in them, as the writers' failures ask; memory that ran out on
  // the way would leave a document that lacks what it was given, which is a failure instead.
  const QORMemoryFailureWatch watch;

  QOR3DViewpoint_var viewpoint = QORMake<QOR3DViewpoint>();
  QORVisManager* manager = QORVisManager::GetVisManager();
  std::array<QORRepList, kGatheredListCount> lists;
  Gathered gathered;
  for (std::size_t k = 0; k < lists.size(); ++k) gathered.reps[k] = &lists[k];
  // Whatever way the call leaves, memory running out included, it releases what it gathered, ends
  // the representations made for it, puts back what the gathering changed and detaches the sets.
  // The annotations' three lists, the views' own, the made sections and the captures' section and
  // redrawn lists hold what was made for this call (the views' own and the captures' sections
  // also some of the model's own); the views' sections, the geometries' and the captures' own
  // lists only the model's, or what the made sections hold too.
  const QORAtScopeEnd cleanUp{[&]() noexcept {
    for (QORRawCollPV* collection : gathered.Collections()) ReleaseList(*collection);
    for (GatheredList k : {kAnnotationReps, kAnnotationRedrawnReps, kViewReps, kMadeSectionReps, kAnnotation2DReps,
                           kCaptureSectionReps, kCaptureRedrawnReps})
      EndGatheredList(gathered[k]);
    if (m_journal) m_journal->EndUnhandedMade();
    RestoreGatheredModel();
    if (manager) manager->DetachFrom(viewpoint, 0);
  }};

  // The sets are attached to a viewpoint of this call, so that their representations exist.
  for (int i = 0; manager && i < sets->Count(); ++i) {
    QORIDAKComponent_var item;
    if (FAILED(sets->Item(i, item.Out())) || !item) continue;
    QORBaseUnknown_var base;
    if (FAILED(item->QueryInterface(IID_QORBaseUnknown, base.OutVoid())) || !base) continue;
    const QORPathElement_var path = QORMake<QORPathElement>();
    path->AddChildElement(base);
    manager->AttachTo(path, viewpoint, {IID_QORI3DGeoVisu}, nullptr, 0, 0, 0, 0, 0);
  }

  // Without the versioning services the document is still written, with an empty version (which
  // readers take as none), and the caller's version is left as it was.
  QORUnicodeString versionText;
  {
    QORITTRSVersionningServices_var versioning;
    int currentVersion = 0;
    if (SUCCEEDED(CreateQORITTRSVersionningServices(versioning.Out())) && versioning &&
        SUCCEEDED(versioning->GetCurrentLightModelVersion(currentVersion))) {
      version = currentVersion;
      versionText = QORDAKLightUtil::IntText(currentVersion);
    }
  }

  HRESULT result = E_FAIL;
  // The document is held in the writer's UTF-8 bytes, the form that every output but the plain
  // text is made from: a large document is neither copied nor converted there and back.
  QORLightXmlOutputStreamBuffer xml;
  QORUnicodeString plain;
  bool written = false;
  {
    QORLightXmlElement root;
    util.GenerateRootNode(versionText, u"1", root);
    if (SUCCEEDED(GrabListOfHBQReps(sets, gathered))) {
      QORIKOVSet* first = nullptr;
      // Whatever the walk answers, a set it handed back is released here.
      GenerateNewXMLAnnotationSet(sets, root, &first, releaseTarget);
      QORIKOVSet_var firstSet = QORIKOVSet_var::Adopt(first);

      QORLightXmlElement rootDAKs, rootViews, rootTTRSs, rootRefs, rootCGs, rootCaps, rootFakes;
      util.CreateXMLNode(root, u"RootDAKs", rootDAKs);
      util.CreateXMLNode(root, u"RootViews", rootViews);
      util.CreateXMLNode(root, u"RootTTRSs", rootTTRSs);
      util.CreateXMLNode(root, u"RootRefs", rootRefs);
      util.CreateXMLNode(root, u"RootCGs", rootCGs);
      util.CreateXMLNode(root, u"RootCaps", rootCaps);
      util.CreateXMLNode(root, u"RootFakes", rootFakes);

      // The representations made for a section are ended as soon as it is written (each list serves
      // one section; the made sections' list holds the views' section bags and serves none itself):
      // the tree grows while they go.
      util.AddXmlNodeAttribute(rootViews, u"Size", QORDAKLightUtil::IntText(gathered.views.Size()));
      GenerateNewXMLDAKView(gathered.annotations, gathered.views, gathered.reps[kViewReps],
                            gathered.reps[kViewSectionReps], rootViews, releaseTarget);
      EndGatheredList(gathered[kViewReps]);
      util.AddXmlNodeAttribute(rootTTRSs, u"Size", QORDAKLightUtil::IntText(gathered.ttrs.Size()));
      GenerateNewXMLTTRS(gathered.ttrs, firstSet, rootTTRSs, gathered.geometries, exportManager);
      // The constructed geometries' representations are taken anew before they are written.
      gathered[kGeometryReps].clear();
      GrabListOfQVReps(sets, &gathered.reps[kGeometryReps]);
      util.AddXmlNodeAttribute(rootCaps, u"Size", QORDAKLightUtil::IntText(gathered.captures.Size()));
      GenerateNewXMLCapture(gathered.annotations, gathered.captures, gathered.views, gathered.geometries,
                            gathered.reps[kCaptureSectionReps], gathered.reps[kCaptureRedrawnReps],
                            gathered.reps[kCaptureReps], rootCaps, releaseTarget, exportManager);
      for (GatheredList k : {kMadeSectionReps, kCaptureSectionReps, kCaptureRedrawnReps}) EndGatheredList(gathered[k]);
      util.AddXmlNodeAttribute(rootCGs, u"Size", QORDAKLightUtil::IntText(gathered.geometries.Size()));
      GenerateNewXMLCG(gathered.geometries, gathered.ttrs, gathered.reps[kGeometryReps], rootCGs, releaseTarget);
      GenerateNewXMLAnnotationSize(gathered.annotations, rootDAKs);
      GenerateNewXMLAnnotation(gathered.annotations, gathered.ttrs, gathered.referenceFrames, gathered.geometries,
                               gathered.reps[kAnnotationReps], gathered.reps[kAnnotationRedrawnReps],
                               gathered.reps[kAnnotation2DReps], rootDAKs, releaseTarget);
      for (GatheredList k : {kAnnotationReps, kAnnotationRedrawnReps, kAnnotation2DReps}) EndGatheredList(gathered[k]);
      util.AddXmlNodeAttribute(rootRefs, u"Size", QORDAKLightUtil::IntText(gathered.referenceFrames.Size()));
      GenerateNewXMLRefFrame(gathered.referenceFrames, gathered.annotations, gathered.ttrs, rootRefs);
      util.AddXmlNodeAttribute(rootFakes, u"Size", u"3");

      if (firstSet) {
        std::array<QORUnicodeString, 3> thumbnails;
        if (auto pictures = QORIKOVThumbnail_var::CastTo(firstSet.get())) {
          for (int kind = 2; kind <= 4; ++kind) {
            _SEQUENCE_octet octets;
            if (SUCCEEDED(pictures->GetThumbnail(octets, kind)))
              BufferizeThumbnail(&octets, thumbnails[static_cast<std::size_t>(kind - 2)]);
          }
        }
        WriteDisplaySwitches(rootFakes, thumbnails);
      }
      firstSet = nullptr;

      // The tree is done with once written: it is ended on the way, so that it and its text are not
      // held whole together. The plain text is written straight as the wide text it is handed back
      // in (unless the UTF-8 is also dumped), with no whole UTF-8 copy between.
      const bool straight = mode == QORDAKXMLPlain && !QORGetEnv(kDumpVariable);
      if (FAILED(straight ? QORLightXmlParser::TakeXml(root, plain, static_cast<std::size_t>(INT_MAX))
                          : util.GenerateUTF8Stream(root, xml, true))) {
        QOR_REPORT_BOOL();
        result = E_UNEXPECTED;
      } else if (watch.Seen()) {
        QOR_REPORT_POINTER();
        result = E_FAIL;
      } else if (straight) {
        text = std::move(plain);
        result = S_OK;
      } else {
        written = true;
      }
    }
  }
  if (written) {
    if (const char* dump = QORGetEnv(kDumpVariable);
        dump && FAILED(QORDAKEncodingStreamToolbox::WriteStringStreamToFileStream(QORUnicodeString(xml.Bytes()),
                                                                                  QORUnicodeString(dump)))) {
      QOR_REPORT_BOOL();
      result = E_UNEXPECTED;
    } else if (FAILED(GenerateFinalStream(xml.Bytes(), mode, text, buffer, length, compressedLength))) {
      QOR_REPORT_BOOL();
      result = E_UNEXPECTED;
    } else {
      result = S_OK;
    }
  }
  xml.Free();

  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightServices::GetKOVLightModelBlob(QORBaseUnknown* annotation, QORUnicodeString& blob,
                                                  int& version) try {
  if (!annotation) return E_FAIL;
  auto component = QORIDAKComponent_var::CastTo(annotation);
  if (!component) return E_FAIL;
  QORIDAKList_var list;
  if (FAILED(QORCreateQORIDAKList(list.Out())) || !list || FAILED(list->Add(component, 0))) return E_FAIL;
  QORDAKLightServices services;
  QORUnicodeString text;
  if (FAILED(services.GenerateXmlKOVLightModel(list, QORDAKXMLBase64, version, text, nullptr, nullptr, nullptr)))
    return E_FAIL;
  blob = text;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightServices::MergeAndGenerateXmlKOVLightModel(QORIDAKSet* first, QORIDAKSet* second, QORDAKXMLMode mode,
                                                              int& version, QORUnicodeString& text, char** buffer,
                                                              int* length, int* compressedLength,
                                                              unsigned int* releaseTarget) try {
  if (!first || !second) return E_FAIL;
  QORIDAKList_var list;
  if (FAILED(QORCreateQORIDAKList(list.Out())) || !list) return E_FAIL;
  // Both go in at position 0: the second set comes first in the document.
  for (QORIDAKSet* set : {first, second})
    if (auto component = QORIDAKComponent_var::CastTo(set); component && FAILED(list->Add(component, 0))) return E_FAIL;
  return GenerateXmlKOVLightModel(list, mode, version, text, buffer, length, compressedLength, releaseTarget, nullptr);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
