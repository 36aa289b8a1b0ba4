#pragma once
// A part document as the light-object extensions walk to it from a light set: the product the set
// stands for knows its document (without a reference, as the host's products do); the document
// lists its annotation sets, and its part container holds the geometric container where objects
// are found by tag.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "annotations/QORIKOVDocument.h"
#include "annotations/QORIUnknownList.h"
#include "framework/QORVar.h"
#include "mechanical/QORGeoFactory.h"
#include "mechanical/QORIPrtContainer.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORILinkableObject.h"
#include "objectmodeler/QORInit.h"
#include "product/QORIProduct.h"

class QORTestPrtContainer final : public QORIPrtContainer {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestPrtContainer, QORIPrtContainer>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORBaseUnknown_var GetPart() override { return nullptr; }
  QORBaseUnknown_var GetGeometricContainer() override { return QORBaseUnknown_var(geometry.get()); }

  QORGeoFactory_var geometry = QORMake<QORGeoFactory>();

 private:
  ~QORTestPrtContainer() override = default;
};

class QORTestPartDocument final : public QORDocument, public QORIKOVDocument, public QORInit {
 public:
  QORTestPartDocument() : QORDocument("QORPart") {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestPartDocument, QORIKOVDocument, QORInit>(this, iid, out) == S_OK) return S_OK;
    return QORDocument::QueryInterface(iid, out);
  }

  HRESULT GetSets(QORIUnknownList** list, int option1, int option2, int option3, int option4) override {
    ++listings;
    options = {option1, option2, option3, option4};
    if (!list) return E_FAIL;
    *list = nullptr;
    if (!listsSets) return E_FAIL;
    QORIUnknownList_var made;
    if (FAILED(QORCreateQORIUnknownList(made.Out())) || !made) return E_FAIL;
    for (const QORBaseUnknown_var& set : sets) made->Add(set.get(), made->Count());
    *list = made.Detach();
    return S_OK;
  }

  QORBaseUnknown_var GetRootContainer(const char* interfaceName) override {
    askedContainer = interfaceName ? interfaceName : "";
    return QORBaseUnknown_var(container.get());
  }

  std::vector<QORBaseUnknown_var> sets;
  bool listsSets = true;
  int listings = 0;
  std::array<int, 4> options{};
  std::string askedContainer;
  QORVar<QORTestPrtContainer> container = QORMake<QORTestPrtContainer>();

 private:
  ~QORTestPartDocument() override = default;
};
using QORTestPartDocument_var = QORVar<QORTestPartDocument>;

// The product a set stands for: it knows its document, without a reference (null: none).
class QORTestDocumentProduct final : public QORIProduct, public QORILinkableObject {
 public:
  explicit QORTestDocumentProduct(QORDocument* document) : m_document(document) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestDocumentProduct, QORIProduct, QORILinkableObject>(this, iid, out) == S_OK)
      return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORDocument* GetDocument() override { return m_document; }

 private:
  QORDocument* m_document;
  ~QORTestDocumentProduct() override = default;
};
