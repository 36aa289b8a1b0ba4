#include "lightparser/QORDAKLightParserUtil.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "framework/QORAssert.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORLightModelCurrentReader.h"
#include "lightparser/QORLightModelLinks.h"
#include "lightparser/QORLightModelOldReader.h"
#include "lightparser/QORLightSetBuilder.h"
#include "lightparser/QORLightValueText.h"
#include "lightparser/QORLightXmlDocumentReader.h"

namespace {
// Reads the document tree into a checked and resolved description, by its root.
bool Describe(const QORLightXmlParserElement& root, QORLightModelDescription& model) {
  if (root.IsNamed(QORLightModelCurrentReader::kRoot)) {
    if (!QORLightModelCurrentReader::Read(root, model)) return false;
  } else if (root.IsNamed(QORLightModelOldReader::kRoot)) {
    if (!QORLightModelOldReader::Read(root, model)) return false;
  } else {
    return false;
  }
  return QORLightModelLinks::Resolve(model);
}

bool IsEmptySet(QORIDAKLightSet* set) {
  const QORLightRawList* list = nullptr;
  using Getter = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);
  for (Getter get : {&QORIDAKLightSet::GetDAKList, &QORIDAKLightSet::GetViewList, &QORIDAKLightSet::GetTTRSList,
                     &QORIDAKLightSet::GetRefFrameList, &QORIDAKLightSet::GetCGList, &QORIDAKLightSet::GetCaptureList,
                     &QORIDAKLightSet::GetFakeList}) {
    list = nullptr;
    if (FAILED((set->*get)(&list)) || (list && !list->IsEmpty())) return false;
  }
  return true;
}

// Parses the document and builds its objects into `target` (filled in place) or into a new set.
// The item reader that reads the objects of the current format's sections into `model` as the
// document reader has them whole, so that the tree never holds more than one of them.
QORLightXmlDocumentReader::ItemReader ItemsInto(QORLightModelDescription& model) {
  return [&model](const QORLightXmlParserElement& root, const QORLightXmlParserElement& section,
                  const QORLightXmlParserElement& item) {
    return QORLightModelCurrentReader::ReadItem(root, section, item, model);
  };
}

HRESULT Load(std::unique_ptr<QORLightXmlParserElement> root, QORLightModelDescription& model, QORBaseUnknown* base,
             QORIDAKLightSet* target, QORIDAKLightSet** created) {
  if (!root || !Describe(*root, model)) {
    QOR_REPORT(QOR_ASSERT_BOOL, "light model not readable");
    return E_FAIL;
  }
  // The tree goes before the objects are made: what they take of it, the stored hyperlinks (those
  // of the sections' objects were kept as they were read), is copied out first.
  try {
    if (model.set.hyperlinks) {
      if (!model.kept) model.kept = QORLightXmlParserElement::MakeTop(QORLightXmlParserElement::Text());
      model.set.hyperlinks = model.kept->CopyChild(*model.set.hyperlinks);
    }
  } catch (const std::bad_alloc&) {
    QOR_REPORT_POINTER();
    return E_FAIL;
  }
  root.reset();
  QORVar<QORDAKLightContainer> container = QORMake<QORDAKLightContainer>();
  QORIDAKLightModelFactory_var factory(container.get());
  if (!factory) return E_FAIL;
  QORIDAKLightSet_var set(target);
  if (!set && (FAILED(factory->CreateLightSet(set.Out(), base)) || !set)) {
    QOR_REPORT_BOOL();
    return E_FAIL;
  }
  if (target && base && FAILED(target->SetProduct(base))) return E_FAIL;
  if (FAILED(QORLightSetBuilder::Build(model, factory, set))) {
    QOR_REPORT_BOOL();
    // Nothing half-built stays: a new set goes with its objects, a given one is emptied again.
    if (target) target->Reset();
    return E_FAIL;
  }
  if (created) *created = set.Detach();
  return S_OK;
}
}  // namespace

HRESULT QORDAKLightParserUtil::GenerateLightModel(const char* text, QORBaseUnknown* base, QORIDAKLightSet** set) try {
  if (set) *set = nullptr;
  if (!text || !set) {
    QOR_REPORT_POINTER();
    return E_INVALIDARG;
  }
  std::unique_ptr<QORLightXmlParserElement> root;
  QORLightModelDescription model;
  if (FAILED(QORLightXmlDocumentReader::ReadBytes(std::string_view(text, std::strlen(text)), kMaxDepth, root,
                                                  ItemsInto(model)))) {
    QOR_REPORT(QOR_ASSERT_BOOL, "light model not well-formed");
    return E_FAIL;
  }
  return Load(std::move(root), model, base, nullptr, set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightParserUtil::GenerateLightModelFromBase(QORUnicodeString& text, QORBaseUnknown* base,
                                                          QORIDAKLightSet*& set, unsigned char flag, char* buffer,
                                                          int length, int compressedLength) try {
  QORIDAKLightSet* target = nullptr;
  if (set) {
    // A set given to be filled must be a kernel set that holds no object yet, so that the positions
    // of the new objects are those of the document.
    if (!QORDAKLightSet::FromObject(set) || !IsEmptySet(set)) {
      QOR_REPORT_BOOL();
      return E_INVALIDARG;
    }
    target = set;
  }
  // The buffer and the two ints have no meaning here: every caller passes null, 0 and 0.
  if (flag > 1 || buffer || length != 0 || compressedLength != 0) {
    QOR_REPORT_BOOL();
    if (!target) set = nullptr;
    return E_INVALIDARG;
  }
  if (!target) set = nullptr;

  std::unique_ptr<QORLightXmlParserElement> root;
  QORLightModelDescription model;
  HRESULT hr = E_FAIL;
  if (flag == 1) {
    std::vector<unsigned char> bytes;
    if (!text.IsEmpty() && QORLightValueText::ReadBase64(text.Native(), bytes) && !bytes.empty())
      hr = QORLightXmlDocumentReader::ReadBytes(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), kMaxDepth, root,
          ItemsInto(model));
  } else if (!text.IsEmpty()) {
    // The text is UTF-16 already, which is what the XML parser works in: it is read where it is.
    hr = QORLightXmlDocumentReader::ReadText(text.Native(), kMaxDepth, root, ItemsInto(model));
  }
  if (FAILED(hr)) {
    QOR_REPORT(QOR_ASSERT_BOOL, "light model not well-formed");
    return E_FAIL;
  }
  QORIDAKLightSet* created = nullptr;
  hr = Load(std::move(root), model, base, target, target ? nullptr : &created);
  if (SUCCEEDED(hr) && !target) set = created;
  return hr;
} catch (...) {
  QORNoteMemoryFailure();
  // Nothing half-built stays: a set given to be filled is emptied again.
  if (set) set->Reset();
  return E_FAIL;
}
