/*
 * Draws through one surface interface, whether the target is an image or a painter. The canvas
 * keeps the pen position and the current pen, brush and font, and hands the surface resolved
 * coordinates and colours with each call. MoveTo, LineTo and PolylineTo share the pen position, so
 * their order matters.
 */
#include "canvas/Canvas.h"

#include <QFontInfo>
#include <QString>
#include <algorithm>
#include <optional>

#include "canvas/CanvasSurface.h"
#include "canvas/ImageSurface.h"
#include "canvas/PainterSurface.h"

namespace platform {

// TColor keeps red in its lowest byte and blue in the third, the reverse of QRgb: 0x0000FF is red.
// Bits above the third byte are ignored.
QRgb ToQRgb(TColor color) { return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// The alpha of the QRgb is dropped.
TColor FromQRgb(QRgb rgb) {
    return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 |
           static_cast<TColor>(qBlue(rgb)) << 16;
}

TCanvas::TCanvas(QImage& surface, DrawnRows* drawn)
    : surface_(std::make_unique<ImageSurface>(surface, drawn)) {}

TCanvas::TCanvas(QPainter& painter, QSize size)
    : surface_(std::make_unique<PainterSurface>(painter, size)) {}

TCanvas::~TCanvas() = default;

QSize TCanvas::Size() const { return surface_->Size(); }

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // A rectangle of zero width or height gets no outline, but still reaches the surface.
    const bool outlined = Pen.Style != psClear && x1 != x2 && y1 != y2;
    surface_->Rectangle(x1, y1, x2, y2, Brush.Color,
                        outlined ? std::optional<TColor>(Pen.Color) : std::nullopt);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    const int fromX = penX_;
    const int fromY = penY_;
    // The pen moves even when its style is psClear, so a following LineTo starts from the right
    // place.
    MoveTo(x, y);
    if (Pen.Style != psClear)
        surface_->Line(fromX, fromY, x, y, Pen.Color);
}

void TCanvas::PolylineTo(std::span<const QPoint> points) {
    if (points.empty())
        return;
    // Read before MoveTo overwrites it, since the first segment starts at the old position.
    const QPoint from = PenPos();
    MoveTo(points.back().x(), points.back().y());
    if (Pen.Style != psClear)
        surface_->Polyline(from, points, Pen.Color);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    // The observer gets the text before it is drawn, in canvas coordinates.
    if (TextOutObserver)
        TextOutObserver({x, y, text});
    surface_->Text(x, y, QString::fromStdString(text), Font, Brush.Color);
}

TColor TCanvas::Pixel(int x, int y) const { return surface_->Pixel(x, y); }

void TCanvas::SetPixel(int x, int y, TColor color) { surface_->SetPixel(x, y, color); }

QFont CanvasFont(const QFont& font, qreal scale) {
    QFont scaled = font;
    // QFontInfo gives a pixel size even for a font set in points, whose own pixelSize() is -1.
    scaled.setPixelSize(qRound(QFontInfo(font).pixelSize() * scale));
    // Greyscale antialiasing and vertical hinting whatever the desktop's
    // font settings, so that the labels come out the same on every screen,
    // offscreen and in every export.
    scaled.setHintingPreference(QFont::PreferVerticalHinting);
    scaled.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return scaled;
}

}  // namespace platform
