#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORMetaClass.h"
#include "framework/QORVar.h"

// Makes the adapter of an interface on an object: returns the interface pointer (as void*) with a
// new reference, or null. The second argument is the framework's, passed on unchanged.
using QORAdapterCreateFn = void* (*)(QORBaseUnknown* object, void* argument);
// Restricts an entry to the objects for which it answers non-zero.
using QORConditionFn = int (*)(QORBaseUnknown* object);
// Makes a component (a standalone object) with its first reference.
using QORComponentCreateFn = QORBaseUnknown_var (*)();

// A registration record, made by a static initialiser when a library is loaded.
class QOR_PLATFORM_API QORFillDictionary {
 public:
  // Extension entry: `extension` answers the interface that `interfaceMeta` describes (an
  // interface metaclass or an adapter metaclass; either carries the IID) for every late type it
  // extends, through `create`. `flag` is the framework's and unused here.
  QORFillDictionary(const QORMetaClass* extension, const QORMetaClass* interfaceMeta, QORAdapterCreateFn create,
                    QORConditionFn condition, int flag);
  // Declared interface entry.
  QORFillDictionary(const IID& iid, const CLSID& clsid, const QORMetaClass* interfaceMeta, void* none);

  // Creation by class name; answers 1 when registered.
  static int RegisterFunctionCreation(const char* className, QORComponentCreateFn create);

  const QORMetaClass* GetExtension() const noexcept { return m_extension; }

 private:
  const QORMetaClass* m_extension = nullptr;
};

// Enters a declared interface in the dictionary. The numbers and the null arguments are the
// framework's own and carry no meaning for the caller.
QOR_PLATFORM_API void AddDictionary(const IID& iid, const CLSID& clsid, const char* interfaceName,
                                    const char* accessorName, void* none1, const QORMetaClass* meta, void* none2,
                                    void* none3, int n1, int n2, int n3, void* none4);

// What the dictionary knows; the objects' QueryInterface asks it.
class QOR_PLATFORM_API QORDictionary {
 public:
  struct Entry {
    const QORMetaClass* extension;
    const QORMetaClass* interfaceMeta;
    IID iid;
    QORAdapterCreateFn create;
    QORConditionFn condition;
  };

  // The entry that answers `iid` for an object of late type `lateType` (its chain walked from
  // the most derived), or null. The object is given for the entries' conditions.
  static const Entry* Find(const QORMetaClass* lateType, const IID& iid, QORBaseUnknown* object);
  // Asks the dictionary for `iid` on `object`: the adapter, or E_NOINTERFACE with *out null.
  static HRESULT Query(QORBaseUnknown* object, const IID& iid, void** out);
  // A declared interface's metaclass by IID, or null.
  static const QORMetaClass* FindDeclaredInterface(const IID& iid);
  // Creation by class name: the component asked for `iid`.
  static HRESULT CreateByName(const char* className, const IID& iid, void** out);
};

// Makes the component registered under `className` and asks it for `iid` into *out.
QOR_PLATFORM_API HRESULT QORInstantiateComponent(const char* className, const IID& iid, void** out);
