#pragma once
#include <memory>

#include "framework/QORUnicodeString.h"
#include "visualization/QOR2DTextOutline.h"
#include "visualization/QORGraphicPrimitive.h"

// A 2D text: its characters, anchor point and height, in a font that is filled or drawn in lines.
class QOR_PLATFORM_API QOR2DTextGP : public QORGraphicPrimitive {
 public:
  QOR2DTextGP(const QORUnicodeString& text, double x, double y, double height, bool filledFont = false)
      : m_text(text), m_x(x), m_y(y), m_height(height), m_filled(filledFont) {}

  const char* IsA() const override { return "QOR2DTextGP"; }
  void Draw(QORDrawRender& render) override;

  const QORUnicodeString& GetText() const noexcept { return m_text; }
  double GetX() const noexcept { return m_x; }
  double GetY() const noexcept { return m_y; }
  double GetHeight() const noexcept { return m_height; }
  bool IsFontFilled() const noexcept { return m_filled; }

  // The outline of the text in its font, or null for a text with no visible character. This
  // platform's font draws each visible character as one closed box contour of five points (its
  // cell: 0.5 x 1 of the height, advancing by 0.6 of the height); `mode` is the platform's and
  // unused here.
  std::unique_ptr<QOR2DTextOutline> GetTextOutline(int mode) const;

 private:
  QORUnicodeString m_text;
  double m_x;
  double m_y;
  double m_height;
  bool m_filled;
};
