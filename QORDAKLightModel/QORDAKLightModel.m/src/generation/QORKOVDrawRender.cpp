/*
 * Turns drawn texts into outline records and folds them, level by level, into a new representation
 * tree. BeginDraw goes one level deeper, Draw2DText records at the current level, and EndDraw
 * gathers that level's records through Rebuild into one representation recorded a level up. A
 * sub-render does the same on its own records, and ReleaseSubRender brings its level 0 results
 * back with the latest matrix. A sub-render must therefore be released before another is asked of
 * the same render.
 */
#include "QORKOVDrawRender.h"

#include <algorithm>

#include "framework/QORAssert.h"
#include "framework/QORMetaClass.h"
#include "math/QOR3x3Matrix.h"
#include "math/QOR4x4Matrix.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QOR2DLineRep.h"
#include "visualization/QOR2DPerforatedPolygonRep.h"
#include "visualization/QOR2DTextGP.h"
#include "visualization/QOR2DTo3DRep.h"
#include "visualization/QOR3DBagRep.h"

namespace {
// Clears the top four bits of an inheritance mode and keeps the others: 0x90000003 becomes
// 0x00000003.
constexpr unsigned int kInheritanceMask = 0x0FFFFFFF;

bool Is4x4(QORBaseUnknown* matrix) { return dynamic_cast<QOR4x4Matrix*>(matrix) != nullptr; }
}  // namespace

QORMetaClass* QORKOVDrawRender::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORKOVDrawRender", QORTypeOfClass::Component, QORDrawRender::MetaObject(), "QORNull",
                                  QOR_CURRENT_MODULE, sizeof(QORKOVDrawRender));
  return meta;
}

QORMetaClass* QORKOVDrawRender::GetMetaObject() const { return MetaObject(); }

// Room for the records of a usual representation at once: a render is made for each one redrawn,
// and a redrawn text is a record a character.
constexpr std::size_t kUsualRecords = 32;

QORKOVDrawRender::QORKOVDrawRender(QORSupport& support, int drawing) : QORDrawRender(support, drawing) {
  m_records.reserve(kUsualRecords);
}

// The level and the matrix flag are not copied either: a sub-render starts at level 0, where
// ReleaseSubRender looks for its results.
QORKOVDrawRender::QORKOVDrawRender(const QORKOVDrawRender& other)
    : QORDrawRender(other), m_currentMatrix(other.m_currentMatrix) {}

QORKOVDrawRender::~QORKOVDrawRender() {
  // What was recorded and never handed out is ours: report it, and end it rather than leak it.
  if (!m_records.empty()) QOR_REPORT("", "Rep Leak");
}

void QORKOVDrawRender::Add(QORRep_ptr rep, int level, QORBaseUnknown* matrix) {
  if (rep) m_records.push_back({std::move(rep), level, QORBaseUnknown_var(matrix)});
}

std::vector<QORKOVDrawRender::Record> QORKOVDrawRender::TakeLevel(int level) {
  // The records of the level are moved out, the others closed up in place, both in their order.
  std::vector<Record> taken;
  // The next slot to fill. With levels 2, 1, 2 and level 1 asked for, the first record stays, the
  // second is taken, the third moves to slot 1 and the erase drops slot 2.
  auto kept = m_records.begin();
  for (Record& record : m_records) {
    if (record.level == level)
      taken.push_back(std::move(record));
    else if (&*kept != &record)
      *kept++ = std::move(record);
    else
      ++kept;
  }
  m_records.erase(kept, m_records.end());
  return taken;
}

int QORKOVDrawRender::BeginDraw(QORRep& rep) {
  ++m_level;
  return QORDrawRender::BeginDraw(rep);
}

void QORKOVDrawRender::Draw2DText(QOR2DTextGP& text) {
  const std::unique_ptr<QOR2DTextOutline> outline = text.GetTextOutline(0);
  if (!outline) {
    QOR_REPORT_POINTER();
    return;
  }
  const QORGraphicAttributeSet attributes = GetCurrentGraphicAttributeSet();
  const float* points = outline->GetPoints().data();
  // Points are pairs of floats: 12 floats give 6 points, so contours of 4 and 4 yield 4 and 2, and
  // a third ends the loop.
  const std::size_t available = outline->GetPoints().size() / 2;
  std::size_t used = 0;
  auto polygon = std::unique_ptr<QOR2DPerforatedPolygonRep, QORRepDestroyer>(
      outline->IsFilled() ? new QOR2DPerforatedPolygonRep : nullptr);
  for (int c = 0; c < outline->GetContourCount(); ++c) {
    const int size = outline->GetContourSize(c);
    // A contour that claims more points than the outline holds is cut to what is there.
    const int count = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(size), available - used));
    if (count <= 0) break;
    if (polygon) {
      polygon->AddContour(points + 2 * used, count);
    } else {
      QORRep_ptr line(new QOR2DLineRep(points + 2 * used, count));
      line->SetGraphicAttributeSet(attributes);
      Add(std::move(line), m_level, nullptr);
    }
    used += static_cast<std::size_t>(count);
  }
  if (polygon && polygon->GetContourCount() > 0) {
    polygon->SetGraphicAttributeSet(attributes);
    Add(QORRep_ptr(polygon.release()), m_level, nullptr);
  }
}

QORRep_ptr QORKOVDrawRender::Rebuild(QORRep& ended, std::vector<Record>& records, int level) {
  if (ended.IsAKindOf("QOR2DTo3DRep")) {
    // Placement needs exactly one record, and that one a 2D bag, because the new representation
    // takes over a single bag.
    Record* only = records.size() == 1 ? &records.front() : nullptr;
    if (!only) QOR_REPORT_BOOL();
    QOR2DBagRep* bag = only ? dynamic_cast<QOR2DBagRep*>(only->rep.get()) : nullptr;
    if (only && !bag) QOR_REPORT_BOOL();
    if (bag) {
      QOR4x4Matrix_var placement;
      if (!only->matrix) {
        placement = QORMake<QOR4x4Matrix>();
      } else if (auto* recorded = dynamic_cast<QOR4x4Matrix*>(only->matrix.get())) {
        placement = recorded;
      } else {
        QOR_REPORT_POINTER();
        placement = QORMake<QOR4x4Matrix>();
      }
      (void)only->rep.release();
      // The record gave up its pointer just before: bag is the same object under another type and
      // must have one owner.
      auto placed = std::unique_ptr<QOR2DTo3DRep, QORRepDestroyer>(
          new QOR2DTo3DRep(std::unique_ptr<QOR2DBagRep, QORRepDestroyer>(bag), placement->GetOrigin(),
                           placement->GetFirstAxis(), placement->GetSecondAxis()));
      if (const auto* endedPlaced = dynamic_cast<const QOR2DTo3DRep*>(&ended))
        placed->SetPlacementValue(endedPlaced->GetPlacementValue());
      return QORRep_ptr(placed.release());
    }
    // What cannot be placed is kept in a bag of space rather than lost.
  } else if (ended.Is3D() && !ended.IsAKindOf("QOR3DBagRep")) {
    // No rebuild for other representations of space: their records go one level up as they are.
    for (Record& record : records) record.level = level - 1, m_records.push_back(std::move(record));
    records.clear();
    // Null tells EndDraw that the records are already back in m_records, so it adds nothing and
    // copies no attributes.
    return nullptr;
  }

  // Also reached by 2D representations that are not bags: they come back as a QOR2DBagRep.
  const bool space = ended.Is3D();
  std::unique_ptr<QORBagRep, QORRepDestroyer> bag(space ? static_cast<QORBagRep*>(new QOR3DBagRep)
                                                        : static_cast<QORBagRep*>(new QOR2DBagRep));
  for (Record& record : records) {
    // With the flag at 0, or for a matrix that is not 4x4, a matrix goes on the common bag. Once
    // the flag is set, each 4x4 record gets a bag of its own, so that its matrix does not move its
    // siblings. A null matrix fails Is4x4, so its record is added directly.
    if (!m_matrixFlag || !Is4x4(record.matrix)) {
      if (bag->AddOwnedChild(record.rep) && record.matrix) bag->SetMatrix(record.matrix);
    } else {
      std::unique_ptr<QORBagRep, QORRepDestroyer> sub(space ? static_cast<QORBagRep*>(new QOR3DBagRep)
                                                            : static_cast<QORBagRep*>(new QOR2DBagRep));
      sub->SetMatrix(record.matrix);
      sub->AddOwnedChild(record.rep);
      QORRep_ptr subRep(sub.release());
      bag->AddOwnedChild(subRep);
    }
  }
  return QORRep_ptr(bag.release());
}

void QORKOVDrawRender::EndDraw(QORRep& rep) {
  // Read before the decrement: a bag begun at level 1 has its records at 1, and its rebuilt form
  // goes to 0.
  const int level = m_level;
  if (m_level > 0) --m_level;
  QORDrawRender::EndDraw(rep);
  std::vector<Record> records = TakeLevel(level);
  if (records.empty()) return;
  QORRep_ptr rebuilt = Rebuild(rep, records, level);
  if (!rebuilt) return;
  rebuilt->SetInheritanceMode(rep.GetInheritanceMode() & kInheritanceMask);
  rebuilt->SetGraphicAttributeSet(rep.GetGraphicAttributeSet());
  Add(std::move(rebuilt), level - 1, nullptr);
}

std::unique_ptr<QORDrawRender> QORKOVDrawRender::GetSubRender(const QOR3x3Matrix& matrix) {
  // Records already held, at whatever level, could be moved by a matrix set on a bag they share,
  // hence the flag. Nothing here resets it.
  if (!m_records.empty()) m_matrixFlag = 1;
  // Set before the copy below, so that the sub-render starts with this matrix too.
  m_currentMatrix = QORMake<QOR3x3Matrix>(matrix);
  return std::make_unique<QORKOVDrawRender>(*this);
}

std::unique_ptr<QORDrawRender> QORKOVDrawRender::GetSubRender(const QOR4x4Matrix& matrix) {
  if (!m_records.empty()) m_matrixFlag = 1;
  m_currentMatrix = QORMake<QOR4x4Matrix>(matrix);
  return std::make_unique<QORKOVDrawRender>(*this);
}

void QORKOVDrawRender::ReleaseSubRender(std::unique_ptr<QORDrawRender> sub) {
  if (!sub) {
    QOR_REPORT_POINTER();
    return;
  }
  // Records at levels other than 0 are not taken over and end with the sub-render.
  if (auto* recorder = dynamic_cast<QORKOVDrawRender*>(sub.get())) {
    for (Record& record : recorder->TakeLevel(0)) {
      if (record.matrix) QOR_REPORT_BOOL();
      Add(std::move(record.rep), m_level, m_currentMatrix);
    }
  }
}

QORRep_ptr QORKOVDrawRender::ExtractLevelReps(int level, QORBaseUnknown_var& matrix) {
  matrix = nullptr;
  for (auto it = m_records.begin(); it != m_records.end(); ++it) {
    if (it->level != level) continue;
    QORRep_ptr rep = std::move(it->rep);
    matrix = std::move(it->matrix);
    m_records.erase(it);
    return rep;
  }
  return nullptr;
}

// Hands out one record a call: with two at level 0, the first is returned and the second stays for
// another call or for the destructor's report.
QORRep_ptr QORKOVDrawRender::GetResultRep() {
  QORBaseUnknown_var matrix;
  QORRep_ptr rep = ExtractLevelReps(0, matrix);
  if (matrix) QOR_REPORT_BOOL();
  return rep;
}
