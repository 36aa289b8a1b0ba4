#pragma once
#include <memory>
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QORDrawRender.h"
#include "visualization/QORRep.h"

class QORSupport;

// The recording render that redraws a representation as a standalone tree in which texts are
// outlines: each 2D text becomes line representations of its contours (one filled polygon when
// its font is filled), and the bags and 2D-to-3D placements around them are rebuilt as the
// drawing ends each representation. GetResultRep hands out the rebuilt tree.
//
// Records are kept with the nesting level at which they were recorded and the matrix recorded
// with them. The render owns what it recorded until it hands it out; a render ended with records
// left reports "Rep Leak" and ends them.
class QORKOVDrawRender : public QORDrawRender {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  // `drawing` is handed to the platform render: 1 to draw, 0 to draw nothing.
  QORKOVDrawRender(QORSupport& support, int drawing);
  // A sub-render: the platform part and the current matrix are copied, the records start empty.
  QORKOVDrawRender(const QORKOVDrawRender& other);
  ~QORKOVDrawRender() override;

  int BeginDraw(QORRep& rep) override;
  void EndDraw(QORRep& rep) override;
  void Draw2DText(QOR2DTextGP& text) override;
  std::unique_ptr<QORDrawRender> GetSubRender(const QOR3x3Matrix& matrix) override;
  std::unique_ptr<QORDrawRender> GetSubRender(const QOR4x4Matrix& matrix) override;
  void ReleaseSubRender(std::unique_ptr<QORDrawRender> sub) override;

  // Takes the first record at that level out: its representation (the caller's from now on) and
  // its matrix. Null, with the matrix null, when there is none.
  QORRep_ptr ExtractLevelReps(int level, QORBaseUnknown_var& matrix);
  // The redrawn tree (null when nothing was recorded); a result that carries a matrix is reported.
  QORRep_ptr GetResultRep();

  int GetRecordCount() const noexcept { return static_cast<int>(m_records.size()); }
  int GetLevel() const noexcept { return m_level; }
  int GetMatrixFlag() const noexcept { return m_matrixFlag; }
  QORBaseUnknown* GetCurrentMatrix() const noexcept { return m_currentMatrix.get(); }

 private:
  struct Record {
    QORRep_ptr rep;
    int level;
    QORBaseUnknown_var matrix;
  };

  void Add(QORRep_ptr rep, int level, QORBaseUnknown* matrix);
  std::vector<Record> TakeLevel(int level);
  QORRep_ptr Rebuild(QORRep& ended, std::vector<Record>& records, int level);

  std::vector<Record> m_records;
  QORBaseUnknown_var m_currentMatrix;
  int m_level = 0;
  int m_matrixFlag = 0;
};
