#pragma once

// What a canvas draws on. The canvas keeps the state (pen, brush, font and
// current position); a surface carries out one operation at a time, in its
// own pixel coordinates, and shows only what falls on its area.

#include <QFont>
#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "canvas/Canvas.h"

class QPaintDevice;
class QPainter;

namespace platform {

class CanvasSurface {
  public:
    virtual ~CanvasSurface() = default;

    virtual QSize Size() const = 0;

    // [x1, x2) x [y1, y2), x1 <= x2 and y1 <= y2, filled with `fill` and,
    // when `outline` is given, outlined in it on the first and last columns
    // and rows inside the box.
    virtual void Rectangle(int x1, int y1, int x2, int y2, TColor fill,
                           std::optional<TColor> outline) = 0;
    // A 1-pixel line from (x1, y1) up to, not including, (x2, y2).
    virtual void Line(int x1, int y1, int x2, int y2, TColor color) = 0;
    // Lines from `from` to the first of `to`, and on from each to the next.
    virtual void Polyline(QPoint from, std::span<const QPoint> to, TColor color);
    // `text` in `font` and the window text colour, on a box of `background`
    // whose top-left corner is (x, y).
    virtual void Text(int x, int y, const QString& text, const QFont& font, TColor background) = 0;
    virtual void SetPixel(int x, int y, TColor color) = 0;
    // The pixel's colour; clWhite off the surface and where nothing can be
    // read back.
    virtual TColor Pixel(int x, int y) const = 0;
};

// The box a text takes on a device: its advance wide and the font's height
// high, top-left corner at (x, y); 64-bit so that no int position wraps.
struct TextBox {
    std::int64_t x;
    std::int64_t y;
    std::int64_t width;
    std::int64_t height;
    int ascent;

    // Whether any of the box lies on an area of `size`.
    bool Meets(QSize size) const {
        return std::max<std::int64_t>(x, 0) < std::min<std::int64_t>(x + width, size.width()) &&
               std::max<std::int64_t>(y, 0) < std::min<std::int64_t>(y + height, size.height());
    }
};

TextBox MeasureText(const QString& text, const QFont& font, const QPaintDevice* device, int x,
                    int y);

// Writes the text of a measured box in the window text colour; the box's
// background is the caller's.
void WriteText(QPainter& painter, const TextBox& box, const QString& text, const QFont& font);

// Cuts `line` to its part inside `area`; false when no part of any length
// lies inside.
bool ClipToArea(QLineF& line, const QRectF& area);

}  // namespace platform
