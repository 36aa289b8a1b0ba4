#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "objectmodeler/QORDocument.h"
#include "visualization/QORI3DGeoVisu.h"
#include "visualization/QORIQVRDocument.h"
#include "visualization/QORQVRContainer.h"
#include "visualization/QORRep.h"

// A lightweight graphic document kept in memory, saved to and loaded from a file. It is a document
// of the object modeler (late type "QORLightweightDocument", a kind of "QORDocument") that also
// answers QORIQVRDocument, and QORI3DGeoVisu with the representation it shows (none until given).
//
// File form (integers 4 bytes little-endian): the 8 bytes "QORQVR01", the container count, then
// each top container: its name (length, bytes), then the container body: version, streamer size
// and bytes, child count, and each child as a name and a body. Loading checks every length against
// the bytes that remain, and refuses nesting deeper than 64 levels, a repeated name and bytes left
// over at the end.
class QOR_PLATFORM_API QORLightweightDocument : public QORDocument, public QORIQVRDocument, public QORI3DGeoVisu {
 public:
  QORLightweightDocument();
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override { return MetaObject(); }
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT GetContainer(const char* name, std::unique_ptr<QORQVRContainer>& container) override;
  HRESULT CreateContainer(const char* name, std::unique_ptr<QORQVRContainer>& container) override;

  // QORI3DGeoVisu: the representation the document shows (it stays the document's), or null.
  QORRep* GetRep() override { return m_rep.get(); }
  void SetRep(QORRep_ptr rep) { m_rep = std::move(rep); }

  HRESULT SaveToFile(const std::string& path) const;
  // A new document with the file's containers; E_FAIL (and a null handle) for a missing file or
  // damaged bytes.
  static HRESULT LoadFromFile(const std::string& path, QORVar<QORLightweightDocument>& document);
  // The same over bytes in memory.
  static HRESULT LoadFromBytes(const std::uint8_t* bytes, std::size_t size, QORVar<QORLightweightDocument>& document);
  std::vector<std::uint8_t> SaveToBytes() const;

 private:
  std::map<std::string, std::shared_ptr<QORQVRContainerData>, std::less<>> m_containers;
  QORRep_ptr m_rep;

 protected:
  ~QORLightweightDocument() override = default;
};
using QORLightweightDocument_var = QORVar<QORLightweightDocument>;
