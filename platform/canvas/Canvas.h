#pragma once

// The toolkit canvas the drawing routines rely on. It draws into a QImage in
// device pixels: opaque colours, no antialiasing, everything clipped to the
// image, and every int coordinate safe (nothing wraps or overflows).

#include <QFont>
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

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

class TCanvas {
public:
    explicit TCanvas(QImage& surface);

    TPen Pen;      // keeps its state from one call to the next
    TBrush Brush;  // the paint box's colour
    QFont Font;    // the surface's font, sized in device pixels

    // Fills with the brush and outlines with the pen; the right and bottom
    // coordinates are exclusive.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // A 1-pixel line in the pen's colour from the current position up to,
    // not including, (x, y), which becomes the current position.
    void LineTo(int x, int y);
    // Writes the text (UTF-8) in Font with its box filled in the brush
    // colour, top-left corner at (x, y).
    void TextOut(int x, int y, const std::string& text);

    TColor Pixel(int x, int y) const;  // clWhite outside the surface
    void SetPixel(int x, int y, TColor color);  // nothing outside the surface

    // Told of every TextOut while set. Only tests set it; unset, nothing of
    // the texts is kept, so memory stays flat however much is drawn.
    std::function<void(const TextOutCall&)> TextOutObserver;

private:
    // Fills [x1, x2) x [y1, y2), clipped to the surface.
    void FillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                  TColor color);

    QImage& surface_;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace platform
