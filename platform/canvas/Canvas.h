#pragma once

// The toolkit canvas the drawing routines rely on. Over a QImage it sets
// device pixels: opaque colours, no antialiasing, everything clipped to the
// image, and every int coordinate safe (nothing wraps or overflows). Over a
// QPainter it draws the same operations as vector lines, rectangles and text
// for devices such as SVG and PDF files.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class QPainter;

namespace platform {

// Colours as the toolkit lays them out: 0x00BBGGRR.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSkyBlue = 0xF0CAA6;  // red 166, green 202, blue 240

QRgb ToQRgb(TColor color);
TColor FromQRgb(QRgb rgb);

enum TPenStyle { psSolid, psClear };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    bool operator==(const TPen&) const = default;
};

struct TBrush {
    TColor Color = clWhite;
};

// One TextOut call, as an observer sees it: tests check texts and positions
// without reading font pixels.
struct TextOutCall {
    int x;
    int y;
    std::string text;
    bool operator==(const TextOutCall&) const = default;
};

class CanvasSurface;
class DrawnRows;

class TCanvas {
  public:
    // Sets the pixels of `surface`, whatever size it has when drawn on, and
    // tells `drawn`, when given, where.
    explicit TCanvas(QImage& surface, DrawnRows* drawn = nullptr);
    // Draws through an active `painter` on an area of `size` pixels, one
    // painter unit to a pixel: each line runs between the centres of the
    // pixels it would join, each label stands where its pixels would.
    TCanvas(QPainter& painter, QSize size);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;      // keeps its state from one call to the next
    TBrush Brush;  // the paint box's colour
    QFont Font;    // the surface's font, sized in device pixels

    QSize Size() const;

    // Fills with the brush and outlines with the pen; the right and bottom
    // coordinates are exclusive.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // The current position: where the next LineTo starts.
    QPoint PenPos() const { return {penX_, penY_}; }
    // A 1-pixel line in the pen's colour from the current position up to,
    // not including, (x, y), which becomes the current position.
    void LineTo(int x, int y);
    // LineTo each of `points` in turn, in one call to the surface.
    void PolylineTo(std::span<const QPoint> points);
    // Writes the text (UTF-8) in Font with its box filled in the brush
    // colour, top-left corner at (x, y).
    void TextOut(int x, int y, const std::string& text);

    // clWhite outside the surface; a canvas over a painter reads nothing
    // back and gives clWhite everywhere.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);  // nothing outside the surface

    // Told of every TextOut while set. Only tests set it; unset, nothing of
    // the texts is kept, so memory stays flat however much is drawn.
    std::function<void(const TextOutCall&)> TextOutObserver;

  private:
    std::unique_ptr<CanvasSurface> surface_;
    int penX_ = 0;
    int penY_ = 0;
};

// The canvas font of a drawing at `scale` device pixels to a pixel of the
// window: `font` at its pixel size times the scale, so that a drawing at
// twice the resolution sets its labels twice as large; rendered alike on
// every platform and desktop (greyscale antialiasing, vertical hinting).
QFont CanvasFont(const QFont& font, qreal scale);

}  // namespace platform
