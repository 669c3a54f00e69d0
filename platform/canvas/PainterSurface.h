#pragma once

// A canvas surface that draws through a QPainter, for vector devices: each
// operation becomes one line, rectangle or text with the geometry its pixels
// would have. Pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1),
// so a line runs between the centres of the pixels it joins.

#include <QPainter>

#include "canvas/CanvasSurface.h"

namespace platform {

class PainterSurface final : public CanvasSurface {
  public:
    PainterSurface(QPainter& painter, QSize size) : painter_(painter), size_(size) {}

    QSize Size() const override { return size_; }
    void Rectangle(int x1, int y1, int x2, int y2, TColor fill,
                   std::optional<TColor> outline) override;
    void Line(int x1, int y1, int x2, int y2, TColor color) override;
    void Text(int x, int y, const QString& text, const QFont& font, TColor background) override;
    void SetPixel(int x, int y, TColor color) override;
    TColor Pixel(int x, int y) const override;

  private:
    QPainter& painter_;
    QSize size_;
};

}  // namespace platform
