/*
 * Supplies default drawing operations that produce nothing, and tracks nested representations as a
 * stack of attribute sets. EnterRep pushes and LeaveRep pops, so the calls must pair up.
 * Sub-renders start with an empty stack of their own.
 */
#include "visualization/QORDrawRender.h"

#include "framework/QORMetaClass.h"
#include "visualization/QORRep.h"

QORMetaClass* QORDrawRender::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDrawRender", QORTypeOfClass::Component, nullptr, "QORDrawRender",
                                  "QORVisualization", sizeof(QORDrawRender));
  return meta;
}

QORMetaClass* QORDrawRender::GetMetaObject() const { return MetaObject(); }

const char* QORDrawRender::IsA() const { return GetMetaObject()->IsA(); }

int QORDrawRender::IsAKindOf(const char* name) const { return GetMetaObject()->IsAKindOf(name); }

QORDrawRender::~QORDrawRender() = default;

int QORDrawRender::BeginDraw(QORRep& /*rep*/) { return m_drawing ? 1 : 0; }

void QORDrawRender::EndDraw(QORRep& /*rep*/) {}

void QORDrawRender::Draw2DText(QOR2DTextGP& /*text*/) {}

std::unique_ptr<QORDrawRender> QORDrawRender::GetSubRender(const QOR3x3Matrix& /*matrix*/) {
  return std::make_unique<QORDrawRender>(*this);
}

std::unique_ptr<QORDrawRender> QORDrawRender::GetSubRender(const QOR4x4Matrix& /*matrix*/) {
  return std::make_unique<QORDrawRender>(*this);
}

// Taken by value, the sub-render ends with the parameter although the body is empty.
void QORDrawRender::ReleaseSubRender(std::unique_ptr<QORDrawRender> /*sub*/) {}

void QORDrawRender::EnterRep(const QORRep& rep) {
  if (m_depth < kInlineDepth)
    m_inline[m_depth] = rep.GetGraphicAttributeSet();
  else
    m_deeper.push_back(rep.GetGraphicAttributeSet());
  // Raised only after the set is stored, so a throwing push_back leaves the depth matching the
  // stack.
  ++m_depth;
}

void QORDrawRender::LeaveRep() noexcept {
  if (m_depth == 0) return;
  // The ninth nested level is the first in m_deeper: leaving at depth 9 pops it, while leaving at
  // depth 8 only lowers the count.
  if (m_depth > kInlineDepth) m_deeper.pop_back();
  --m_depth;
}
