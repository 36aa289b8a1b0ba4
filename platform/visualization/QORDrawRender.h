#pragma once
#include <memory>
#include <vector>

#include "framework/QORPlatformExport.h"
#include "visualization/QORGraphicAttributeSet.h"

class QOR2DTextGP;
class QOR3x3Matrix;
class QOR4x4Matrix;
class QORMetaClass;
class QORRep;
class QORSupport;

// The base of the renders that representations draw themselves into. A representation's Draw
// calls BeginDraw, then (when it answered non-zero) draws its content, then EndDraw; a placed
// content is drawn into a sub-render that GetSubRender opens and ReleaseSubRender closes.
//
// The base render draws nothing itself; it answers BeginDraw with its drawing flag (0: nothing is
// drawn) and keeps the graphic attribute set of the representation being drawn.
class QOR_PLATFORM_API QORDrawRender {
 public:
  QORDrawRender(QORSupport& support, int drawing) noexcept : m_support(&support), m_drawing(drawing) {}
  // A sub-render: the same support and drawing flag, nothing being drawn yet.
  QORDrawRender(const QORDrawRender& other) noexcept : m_support(other.m_support), m_drawing(other.m_drawing) {}
  QORDrawRender& operator=(const QORDrawRender&) = delete;

  static QORMetaClass* MetaObject();
  virtual QORMetaClass* GetMetaObject() const;
  const char* IsA() const;
  int IsAKindOf(const char* name) const;

  virtual ~QORDrawRender();

  virtual int BeginDraw(QORRep& rep);
  virtual void EndDraw(QORRep& rep);
  virtual void Draw2DText(QOR2DTextGP& text);
  // A new sub-render for the content placed by the matrix.
  virtual std::unique_ptr<QORDrawRender> GetSubRender(const QOR3x3Matrix& matrix);
  virtual std::unique_ptr<QORDrawRender> GetSubRender(const QOR4x4Matrix& matrix);
  // Closes a sub-render opened by GetSubRender and ends it.
  virtual void ReleaseSubRender(std::unique_ptr<QORDrawRender> sub);

  QORSupport& GetSupport() const noexcept { return *m_support; }
  int GetDrawingFlag() const noexcept { return m_drawing; }
  // The graphic attributes of the representation being drawn (the default set outside any).
  QORGraphicAttributeSet GetCurrentGraphicAttributeSet() const noexcept {
    if (m_depth == 0) return QORGraphicAttributeSet{};
    return m_depth <= kInlineDepth ? m_inline[m_depth - 1] : m_deeper.back();
  }

  // Called by QORRep::Draw around BeginDraw and EndDraw.
  void EnterRep(const QORRep& rep);
  void LeaveRep() noexcept;

 private:
  QORSupport* m_support;
  int m_drawing;
  // The attribute sets of the representations being drawn, innermost last: the first levels are
  // kept in the render itself (a render is made for each representation redrawn).
  static constexpr std::size_t kInlineDepth = 8;
  std::size_t m_depth = 0;
  QORGraphicAttributeSet m_inline[kInlineDepth];
  std::vector<QORGraphicAttributeSet> m_deeper;
};
