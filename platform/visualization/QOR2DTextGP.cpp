/*
 * Hands the text to the render for drawing, and separately computes its box outline from anchor,
 * height and cell index alone.
 */
#include "visualization/QOR2DTextGP.h"

#include "visualization/QORDrawRender.h"

void QOR2DTextGP::Draw(QORDrawRender& render) { render.Draw2DText(*this); }

std::unique_ptr<QOR2DTextOutline> QOR2DTextGP::GetTextOutline(int /*mode*/) const {
  auto outline = std::make_unique<QOR2DTextOutline>();
  outline->SetFilled(m_filled);
  const std::u16string& text = m_text.Native();
  const double advance = 0.6 * m_height;
  const double width = 0.5 * m_height;
  // One contour of five points a character at most.
  outline->Reserve(text.size(), 5 * text.size());
  // Counts characters rather than UTF-16 units: the loop skips a pair's second half, so the pair
  // advances by one cell.
  int cell = 0;
  for (std::size_t i = 0; i < text.size(); ++i, ++cell) {
    const char16_t c = text[i];
    // A surrogate pair is one character.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
    // A blank adds no contour but still uses its cell, so the gap remains.
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
    // With m_x 10 and m_height 5, cell 2 runs from 16 to 18.5.
    const auto left = static_cast<float>(m_x + cell * advance);
    const auto right = static_cast<float>(m_x + cell * advance + width);
    const auto bottom = static_cast<float>(m_y);
    const auto top = static_cast<float>(m_y + m_height);
    const float box[10] = {left, bottom, right, bottom, right, top, left, top, left, bottom};
    outline->AddContour(box, 5);
  }
  if (outline->GetContourCount() == 0) return nullptr;
  return outline;
}
