#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace platform {

QRgb ToQRgb(TColor color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor FromQRgb(QRgb rgb) {
    return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 |
           static_cast<TColor>(qBlue(rgb)) << 16;
}

TCanvas::TCanvas(QImage& surface) : surface_(surface) {}

namespace {

// The half-open range [lo, hi) of a coordinate, cut to [0, size); 64-bit so
// that no int coordinate can wrap.
struct Span {
    std::int64_t lo;
    std::int64_t hi;
    bool Empty() const { return lo >= hi; }
};

Span Clip(std::int64_t lo, std::int64_t hi, int size) {
    return {std::max<std::int64_t>(lo, 0), std::min<std::int64_t>(hi, size)};
}

// Writes one opaque colour to pixels on the surface: straight into the bits
// of a 32-bit image, through setPixel for any other format. One is made per
// drawing operation, so the image is detached and looked up once.
class PixelWriter {
public:
    PixelWriter(QImage& image, TColor color)
        : image_(image),
          rgb_(ToQRgb(color)),
          bits_(Is32Bit(image.format()) ? image.bits() : nullptr),
          bytesPerLine_(image.bytesPerLine()) {}

    void Put(std::int64_t x, std::int64_t y) const {
        if (bits_)
            Row(y)[x] = rgb_;
        else
            image_.setPixel(static_cast<int>(x), static_cast<int>(y), rgb_);
    }

    // Pixels x1 .. x2 - 1 of row y.
    void PutRun(std::int64_t x1, std::int64_t x2, std::int64_t y) const {
        if (bits_) {
            std::fill(Row(y) + x1, Row(y) + x2, rgb_);
            return;
        }
        for (std::int64_t x = x1; x < x2; ++x)
            Put(x, y);
    }

private:
    QRgb* Row(std::int64_t y) const { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }

    static bool Is32Bit(QImage::Format format) {
        // The colours are opaque, so premultiplied or not makes no difference.
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
               format == QImage::Format_ARGB32_Premultiplied;
    }

    QImage& image_;
    QRgb rgb_;
    uchar* bits_;
    qsizetype bytesPerLine_;
};

}  // namespace

void TCanvas::FillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       TColor color) {
    const Span xs = Clip(x1, x2, surface_.width());
    const Span ys = Clip(y1, y2, surface_.height());
    if (xs.Empty() || ys.Empty())
        return;
    const PixelWriter writer(surface_, color);
    for (std::int64_t y = ys.lo; y < ys.hi; ++y)
        writer.PutRun(xs.lo, xs.hi, y);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    FillRect(x1, y1, x2, y2, Brush.Color);
    if (Pen.Style == psClear || x1 == x2 || y1 == y2)
        return;
    // The outline lies on the first and last columns and rows inside the box.
    const std::int64_t right = std::int64_t{x2} - 1;
    const std::int64_t bottom = std::int64_t{y2} - 1;
    FillRect(x1, y1, x2, std::int64_t{y1} + 1, Pen.Color);
    FillRect(x1, bottom, x2, y2, Pen.Color);
    FillRect(x1, y1, std::int64_t{x1} + 1, y2, Pen.Color);
    FillRect(right, y1, x2, y2, Pen.Color);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// The line walks its major axis (the one with the larger extent; x on a tie)
// one pixel per step, k = 0 .. n - 1 with n = |d_major|, the end point left
// out. On step k the minor coordinate is
//     start + sign(d_minor) * floor((2 * k * |d_minor| + n) / (2 * n)),
// the exact offset k * d_minor / n rounded to nearest, a half going away
// from the start. Only the steps whose major coordinate lies on the surface
// are walked; the first of them is found exactly in 128-bit arithmetic and
// the rest follow by an exact 64-bit error term, so a line with far-off ends
// draws on the surface the same pixels as the whole line would.
void TCanvas::LineTo(int x, int y) {
    const int fromX = penX_;
    const int fromY = penY_;
    MoveTo(x, y);
    if (Pen.Style == psClear)
        return;

    const std::int64_t dx = std::int64_t{x} - fromX;
    const std::int64_t dy = std::int64_t{y} - fromY;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = xMajor ? dx : dy;
    const std::int64_t dMinor = xMajor ? dy : dx;
    const std::int64_t n = std::llabs(dMajor);
    if (n == 0)
        return;
    const std::int64_t majorStart = xMajor ? fromX : fromY;
    const std::int64_t minorStart = xMajor ? fromY : fromX;
    const int majorSize = xMajor ? surface_.width() : surface_.height();
    const int minorSize = xMajor ? surface_.height() : surface_.width();
    const std::int64_t majorSign = dMajor > 0 ? 1 : -1;
    const std::int64_t minorSign = dMinor > 0 ? 1 : -1;
    const std::int64_t minorLength = std::llabs(dMinor);

    // Steps k with 0 <= majorStart + majorSign * k < majorSize.
    std::int64_t kFirst = 0;
    std::int64_t kEnd = n;
    if (majorSign > 0) {
        kFirst = std::max<std::int64_t>(kFirst, -majorStart);
        kEnd = std::min<std::int64_t>(kEnd, majorSize - majorStart);
    } else {
        kFirst = std::max<std::int64_t>(kFirst, majorStart - (majorSize - 1));
        kEnd = std::min<std::int64_t>(kEnd, majorStart + 1);
    }
    if (kFirst >= kEnd)
        return;

    const std::int64_t twoN = 2 * n;
    const __int128 numerator = __int128{2} * kFirst * minorLength + n;
    std::int64_t offset = static_cast<std::int64_t>(numerator / twoN);
    std::int64_t remainder = static_cast<std::int64_t>(numerator % twoN);
    const PixelWriter writer(surface_, Pen.Color);
    for (std::int64_t k = kFirst; k < kEnd; ++k) {
        const std::int64_t minor = minorStart + minorSign * offset;
        if (minor >= 0 && minor < minorSize) {
            const std::int64_t major = majorStart + majorSign * k;
            if (xMajor)
                writer.Put(major, minor);
            else
                writer.Put(minor, major);
        }
        remainder += 2 * minorLength;
        if (remainder >= twoN) {  // 2 * |d_minor| <= 2n: at most one carry
            remainder -= twoN;
            ++offset;
        }
    }
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (TextOutObserver)
        TextOutObserver({x, y, text});
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics metrics(Font, &surface_);
    const std::int64_t width = metrics.horizontalAdvance(qtext);
    const std::int64_t height = metrics.height();
    const Span xs = Clip(x, x + width, surface_.width());
    const Span ys = Clip(y, y + height, surface_.height());
    if (xs.Empty() || ys.Empty())
        return;  // wholly off the surface
    FillRect(x, y, x + width, y + height, Brush.Color);
    QPainter painter(&surface_);
    painter.setFont(Font);
    painter.setPen(ToQRgb(clBlack));  // the window text colour
    painter.drawText(x, y + metrics.ascent(), qtext);
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!surface_.valid(x, y))
        return clWhite;
    return FromQRgb(surface_.pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (surface_.valid(x, y))
        PixelWriter(surface_, color).Put(x, y);
}

}  // namespace platform
