#pragma once
// Describing extensions to the framework and registering their adapters: one line per
// registration row. An extension derives from QORExtension and from the interfaces it serves,
// overriding only the operations it serves (the others answer E_NOTIMPL by default).
//
//   class QOREMine : public QORExtension, public QORIThing {
//     QOR_DECLARE_EXTENSION(QOREMine)
//    public:
//     using QORExtension::QORExtension;
//     HRESULT GetThing(int* out) override;
//   };
//
//   QOR_IMPLEMENT_EXTENSION(QOREMine, QORTypeOfClass::CodeExtension, "QORMainLateType", "QOROtherLateType")
//   QOR_TIE(QORIThing, QOREMine)        // CreateTIEQORIThingQOREMine and its dictionary entry
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORExtension.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORMetaClass.h"

#define QOR_EXPORTED __attribute__((visibility("default")))

#define QOR_DECLARE_EXTENSION(Ext)                                                      \
 public:                                                                                \
  static QORMetaClass* MetaObject();                                                    \
  QORMetaClass* GetExtensionMetaObject() const override { return Ext::MetaObject(); }   \
  static std::unique_ptr<QORExtension> CreateInstance(QORBaseUnknown* object) noexcept; \
                                                                                        \
 private:

#ifndef QOR_CURRENT_MODULE
#define QOR_CURRENT_MODULE "QORUnnamedModule"
#endif

// The metaclass of an extension (made on first need, with its further late types added right
// after, in order) and its creation function. A metaclass that cannot be made whole stays unset, so
// the next call tries again; an extension that cannot be made (memory, or its constructor failing)
// is none.
#define QOR_IMPLEMENT_EXTENSION_IN_MODULE(Module, Ext, Kind, BaseMeta, MainLateType, ...)                   \
  QORMetaClass* Ext::MetaObject() {                                                                         \
    static QORMetaClass* meta = nullptr;                                                                    \
    if (!meta) {                                                                                            \
      QORMetaClass* made = fct_RetrieveMetaObject(#Ext, Kind, BaseMeta, MainLateType, Module, sizeof(Ext)); \
      bool whole = made != nullptr;                                                                         \
      for (const char* lateType : {"" __VA_OPT__(, ) __VA_ARGS__})                                          \
        if (whole && *lateType) whole = made->SetExtensionOf(fct_FindMetaObject(lateType));                 \
      if (whole) meta = made;                                                                               \
    }                                                                                                       \
    return meta;                                                                                            \
  }                                                                                                         \
  std::unique_ptr<QORExtension> Ext::CreateInstance(QORBaseUnknown* object) noexcept {                      \
    const QORMemoryFailureWatch watch;                                                                      \
    try {                                                                                                   \
      auto made = std::make_unique<Ext>(object);                                                            \
      /* One whose making met memory that ran out may lack what it read: none. */                           \
      if (watch.Seen()) return nullptr;                                                                     \
      return made;                                                                                          \
    } catch (...) {                                                                                         \
      QORNoteMemoryFailure();                                                                               \
      return nullptr;                                                                                       \
    }                                                                                                       \
  }

// The usual extension, whose base metaclass is QORBaseUnknown's.
#define QOR_IMPLEMENT_EXTENSION(Ext, Kind, MainLateType, ...)                                    \
  QOR_IMPLEMENT_EXTENSION_IN_MODULE(QOR_CURRENT_MODULE, Ext, Kind, QORBaseUnknown::MetaObject(), \
                                    MainLateType __VA_OPT__(, ) __VA_ARGS__)
// An extension whose metaclass derives from another one (an interface's own metaclass).
#define QOR_IMPLEMENT_EXTENSION_FROM(Ext, Kind, BaseMeta, MainLateType, ...) \
  QOR_IMPLEMENT_EXTENSION_IN_MODULE(QOR_CURRENT_MODULE, Ext, Kind, BaseMeta, MainLateType __VA_OPT__(, ) __VA_ARGS__)

// The interface's own metaclass when it declares one, else none.
template <class I>
const QORMetaClass* QORInterfaceOwnMetaObject() {
  if constexpr (requires { I::MetaObject(); })
    return I::MetaObject();
  else
    return nullptr;
}

// The adapter of interface I on `object`: the extension of class Ext beside it (made on first
// need), seen as I, with a new reference.
template <class I, class Ext>
void* QORCreateAdapter(QORBaseUnknown* object, void* /*argument*/) noexcept {
  QORExtension* extension = QORTieContext(object, Ext::MetaObject(), &Ext::CreateInstance);
  if (!extension) return nullptr;
  I* adapter = static_cast<Ext*>(extension);
  adapter->AddRef();
  return static_cast<void*>(adapter);
}

template <class I, class Ext>
const QORMetaClass* QORRegisterAdapter(QORAdapterCreateFn create, QORTypeOfClass kind,
                                       QORConditionFn condition = nullptr) {
  const QORMetaClass* adapterMeta =
      QORAdapterMetaObject(I::ClassId(), I::ClassName(), QORInterfaceOwnMetaObject<I>(), Ext::MetaObject(), kind);
  static const QORFillDictionary entry(Ext::MetaObject(), adapterMeta, create, condition, 1);
  return adapterMeta;
}

#define QOR_ADAPTER_ENTRY(Prefix, Itf, Ext, Kind)                                              \
  extern QOR_EXPORTED void* Prefix##Itf##Ext(QORBaseUnknown* object, void* argument) noexcept; \
  void* Prefix##Itf##Ext(QORBaseUnknown* object, void* argument) noexcept {                    \
    return QORCreateAdapter<Itf, Ext>(object, argument);                                       \
  }                                                                                            \
  [[maybe_unused]] static const QORMetaClass* const QORAdapterMeta_##Prefix##Itf##Ext =        \
      QORRegisterAdapter<Itf, Ext>(&Prefix##Itf##Ext, Kind);

// Full TIE (an interface derived from QORBaseUnknown), light TIE (an interface of IUnknown
// layout), their chained forms (one adapter per object) and BOA (the extension is the interface).
// Every extension is its own adapter here, so all five hand out one adapter per object; the kind
// is kept in the adapter metaclass. Why both TIE names: here every interface derives from
// QORBaseUnknown, so a light TIE builds exactly what a full one does; the registration rows still
// say which of the two the host builds for each interface, so that a row reads as the adapter table
// it comes from and moves unchanged onto a host where the two differ.
#define QOR_TIE(Itf, Ext) QOR_ADAPTER_ENTRY(CreateTIE, Itf, Ext, QORTypeOfClass::TieAdapter)
#define QOR_TIE_CHAIN(Itf, Ext) QOR_ADAPTER_ENTRY(CreateTIE, Itf, Ext, QORTypeOfClass::ChainedTieAdapter)
#define QOR_LTIE(Itf, Ext) QOR_ADAPTER_ENTRY(CreateTIE, Itf, Ext, QORTypeOfClass::TieAdapter)
#define QOR_LTIE_CHAIN(Itf, Ext) QOR_ADAPTER_ENTRY(CreateTIE, Itf, Ext, QORTypeOfClass::ChainedTieAdapter)
#define QOR_BOA(Itf, Ext) QOR_ADAPTER_ENTRY(CreateBOA, Itf, Ext, QORTypeOfClass::TieAdapter)

// A component that serves an interface itself (a class of its own late type, never made through
// its adapter): its adapter is the component seen as the interface, with a new reference; null
// on an object of any other class. One line per row, as for extensions; the kind is kept in the
// adapter metaclass.
template <class I, class Cls>
void* QORCreateComponentAdapter(QORBaseUnknown* object, void* /*argument*/) noexcept {
  auto* component = object ? dynamic_cast<Cls*>(object->GetImpl()) : nullptr;
  if (!component) return nullptr;
  I* adapter = component;
  adapter->AddRef();
  return static_cast<void*>(adapter);
}

#define QOR_COMPONENT_ADAPTER_ENTRY(Itf, Cls, Kind)                                               \
  extern QOR_EXPORTED void* CreateTIE##Itf##Cls(QORBaseUnknown* object, void* argument) noexcept; \
  void* CreateTIE##Itf##Cls(QORBaseUnknown* object, void* argument) noexcept {                    \
    return QORCreateComponentAdapter<Itf, Cls>(object, argument);                                 \
  }                                                                                               \
  [[maybe_unused]] static const QORMetaClass* const QORAdapterMeta_CreateTIE##Itf##Cls =          \
      QORRegisterAdapter<Itf, Cls>(&CreateTIE##Itf##Cls, QORTypeOfClass::Kind);

#define QOR_COMPONENT_TIE(Itf, Cls) QOR_COMPONENT_ADAPTER_ENTRY(Itf, Cls, TieAdapter)
#define QOR_COMPONENT_LTIE(Itf, Cls) QOR_COMPONENT_ADAPTER_ENTRY(Itf, Cls, TieAdapter)

// Registers a creation function under a class name, once, at load.
#define QOR_REGISTER_CREATION(ClassNameText, CreateFn)                 \
  [[maybe_unused]] static const int QORCreationRegistered_##CreateFn = \
      QORFillDictionary::RegisterFunctionCreation(ClassNameText, &CreateFn);
