#pragma once
#include <map>
#include <utility>
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORIProviders.h"

class QORMetaClass;

// The identifier of a document in its environment.
class QOR_PLATFORM_API QORDocId : public QORBaseUnknown {
 public:
  explicit QORDocId(QORUnicodeString id) : m_id(std::move(id)) {}
  const QORUnicodeString& GetId() const noexcept { return m_id; }

 private:
  QORUnicodeString m_id;

 protected:
  ~QORDocId() override = default;
};
using QORDocId_var = QORVar<QORDocId>;

inline constexpr IID IID_QORIDocEnvironment = QORNamedIID("QORIDocEnvironment");

// Where documents live: it knows the name of each document by its identifier.
class QOR_PLATFORM_API QORIDocEnvironment : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDocEnvironment)
 public:
  // The name of the document with that identifier; E_FAIL when it knows none.
  virtual HRESULT GetDocName(const QORDocId* /*id*/, QORUnicodeString& /*name*/) { return E_NOTIMPL; }
};
using QORIDocEnvironment_var = QORVar<QORIDocEnvironment>;

// A document environment that keeps the names it is given.
class QOR_PLATFORM_API QORDocEnvironment : public QORIDocEnvironment {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetDocName(const QORDocId* id, QORUnicodeString& name) override;
  void SetDocName(const QORUnicodeString& id, const QORUnicodeString& name) { m_names[id] = name; }

 private:
  std::map<QORUnicodeString, QORUnicodeString> m_names;

 protected:
  ~QORDocEnvironment() override = default;
};

// A document of the object modeler. Its late type tells its kind ("QORPart", "QORProcess",
// "QORProduct", ... all kinds of "QORDocument"). It answers QORIProviders; the providers it is
// given and its root product are held with a reference while the document lives.
class QOR_PLATFORM_API QORDocument : public QORIProviders {
 public:
  explicit QORDocument(const char* kind = "QORDocument");
  QORMetaClass* GetMetaObject() const override { return m_kind; }
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // QORIProviders
  HRESULT AddProvider(const IID& kind, QORBaseUnknown* provider) override;
  HRESULT RemoveProvider(const IID& kind, QORBaseUnknown* provider) override;
  HRESULT ListProviders(const IID& kind, QORListValQORBaseUnknown_var& providers) override;

  // The root product of the product structure the document holds, as any interface of it (null:
  // none); PrdGiveDocRootProduct reads it.
  QORBaseUnknown* GetRootProduct() const noexcept { return m_rootProduct.get(); }
  void SetRootProduct(QORBaseUnknown* product) { m_rootProduct = product; }

  // Its identifier and environment, each with a reference for the caller; E_FAIL (output null)
  // when it has none.
  HRESULT GetDocId(QORDocId** id) const;
  HRESULT GetDocEnvironment(QORIDocEnvironment** environment) const;
  void SetDocId(QORDocId* id) { m_id = id; }
  void SetDocEnvironment(QORIDocEnvironment* environment) { m_environment = environment; }

 private:
  QORMetaClass* m_kind;
  QORDocId_var m_id;
  QORIDocEnvironment_var m_environment;
  QORBaseUnknown_var m_rootProduct;
  std::vector<std::pair<IID, QORBaseUnknown_var>> m_providers;

 protected:
  ~QORDocument() override = default;
};
using QORDocument_var = QORVar<QORDocument>;
