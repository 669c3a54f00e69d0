#include "canvas/ImageSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

// The half-open range [lo, hi) of a coordinate, cut to [0, size); 64-bit so
// that no int coordinate can wrap.
struct Span {
    std::int64_t lo;
    std::int64_t hi;
    bool Empty() const { return lo >= hi; }
};

// Wide enough for the exact first step of any int line.
__extension__ typedef __int128 Int128;

Span Clip(std::int64_t lo, std::int64_t hi, int size) {
    return {std::max<std::int64_t>(lo, 0), std::min<std::int64_t>(hi, size)};
}

// Writes one opaque colour to pixels on the surface: straight into the bits
// of a 32-bit image, through setPixel for any other format; tells `drawn`,
// when given, where. One is made per drawing operation, so the image is
// detached and looked up once.
class PixelWriter {
  public:
    PixelWriter(QImage& image, TColor color, DrawnRows* drawn)
        : image_(image),
          rgb_(ToQRgb(color)),
          bits_(Is32Bit(image.format()) ? image.bits() : nullptr),
          bytesPerLine_(image.bytesPerLine()),
          drawn_(drawn) {}

    void Put(std::int64_t x, std::int64_t y) const {
        if (drawn_)
            drawn_->Pixel(x, y);
        if (bits_)
            Row(y)[x] = rgb_;
        else
            image_.setPixel(static_cast<int>(x), static_cast<int>(y), rgb_);
    }

    // Pixels x1 .. x2 - 1 of rows y1 .. y2 - 1. Rows of some width are
    // copied from the first, which is quicker than filling each.
    void PutBox(std::int64_t x1, std::int64_t x2, std::int64_t y1, std::int64_t y2) const {
        if (drawn_)
            drawn_->Box(x1, x2, y1, y2);
        if (!bits_) {
            for (std::int64_t y = y1; y < y2; ++y)
                for (std::int64_t x = x1; x < x2; ++x)
                    image_.setPixel(static_cast<int>(x), static_cast<int>(y), rgb_);
            return;
        }
        constexpr std::int64_t kCopiedWidth = 16;
        std::fill(Row(y1) + x1, Row(y1) + x2, rgb_);
        const std::size_t bytes = static_cast<std::size_t>(x2 - x1) * sizeof(QRgb);
        for (std::int64_t y = y1 + 1; y < y2; ++y) {
            if (x2 - x1 >= kCopiedWidth)
                std::memcpy(Row(y) + x1, Row(y1) + x1, bytes);
            else
                std::fill(Row(y) + x1, Row(y) + x2, rgb_);
        }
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
    DrawnRows* drawn_;
};

}  // namespace

void ImageSurface::FillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                            TColor color) {
    const Span xs = Clip(x1, x2, image_.width());
    const Span ys = Clip(y1, y2, image_.height());
    if (xs.Empty() || ys.Empty())
        return;
    PixelWriter(image_, color, drawn_).PutBox(xs.lo, xs.hi, ys.lo, ys.hi);
}

void ImageSurface::Rectangle(int x1, int y1, int x2, int y2, TColor fill,
                             std::optional<TColor> outline) {
    FillRect(x1, y1, x2, y2, fill);
    if (!outline)
        return;
    // The outline lies on the first and last columns and rows inside the box.
    const std::int64_t right = std::int64_t{x2} - 1;
    const std::int64_t bottom = std::int64_t{y2} - 1;
    FillRect(x1, y1, x2, std::int64_t{y1} + 1, *outline);
    FillRect(x1, bottom, x2, y2, *outline);
    FillRect(x1, y1, std::int64_t{x1} + 1, y2, *outline);
    FillRect(right, y1, x2, y2, *outline);
}

namespace {

// The line walks its major axis (the one with the larger extent; x on a tie)
// one pixel per step, k = 0 .. n - 1 with n = |d_major|, the end point left
// out. On step k the minor coordinate is
//     start + sign(d_minor) * floor((2 * k * |d_minor| + n) / (2 * n)),
// the exact offset k * d_minor / n rounded to nearest, a half going away
// from the start. Only the steps whose major coordinate lies on the surface
// are walked; the first of them is found exactly in 128-bit arithmetic and
// the rest follow by an exact 64-bit error term, so a line with far-off ends
// draws on the surface the same pixels as the whole line would.
void WalkLine(const PixelWriter& writer, QSize size, int x1, int y1, int x2, int y2) {
    const std::int64_t dx = std::int64_t{x2} - x1;
    const std::int64_t dy = std::int64_t{y2} - y1;
    if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
        // A line of one step, as a curve's samples mostly make: its start
        // pixel alone; one of no length draws nothing.
        if ((dx != 0 || dy != 0) && x1 >= 0 && x1 < size.width() && y1 >= 0 && y1 < size.height())
            writer.Put(x1, y1);
        return;
    }
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = xMajor ? dx : dy;
    const std::int64_t dMinor = xMajor ? dy : dx;
    const std::int64_t n = std::llabs(dMajor);
    if (n == 0)
        return;
    const std::int64_t majorStart = xMajor ? x1 : y1;
    const std::int64_t minorStart = xMajor ? y1 : x1;
    const int majorSize = xMajor ? size.width() : size.height();
    const int minorSize = xMajor ? size.height() : size.width();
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

    if (minorLength == 0) {
        // Parallel to an axis: one run of the steps' pixels.
        if (minorStart < 0 || minorStart >= minorSize)
            return;
        const std::int64_t lo = majorSign > 0 ? majorStart + kFirst : majorStart - kEnd + 1;
        const std::int64_t hi = majorSign > 0 ? majorStart + kEnd : majorStart - kFirst + 1;
        if (xMajor)
            writer.PutBox(lo, hi, minorStart, minorStart + 1);
        else
            writer.PutBox(minorStart, minorStart + 1, lo, hi);
        return;
    }

    const std::int64_t twoN = 2 * n;
    std::int64_t offset = 0;
    std::int64_t remainder = n;
    if (kFirst > 0) {
        const Int128 numerator = Int128{2} * kFirst * minorLength + n;
        offset = static_cast<std::int64_t>(numerator / twoN);
        remainder = static_cast<std::int64_t>(numerator % twoN);
    }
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

}  // namespace

void ImageSurface::Line(int x1, int y1, int x2, int y2, TColor color) {
    WalkLine(PixelWriter(image_, color, drawn_), image_.size(), x1, y1, x2, y2);
}

void ImageSurface::Polyline(QPoint from, std::span<const QPoint> to, TColor color) {
    const PixelWriter writer(image_, color, drawn_);
    const QSize size = image_.size();
    for (const QPoint& point : to) {
        WalkLine(writer, size, from.x(), from.y(), point.x(), point.y());
        from = point;
    }
}

void ImageSurface::Text(int x, int y, const QString& text, const QFont& font, TColor background) {
    const TextBox box = MeasureText(text, font, &image_, x, y);
    if (!box.Meets(image_.size()))
        return;
    FillRect(box.x, box.y, box.x + box.width, box.y + box.height, background);
    // A glyph may reach beyond its box.
    if (drawn_)
        drawn_->All();
    QPainter painter(&image_);
    WriteText(painter, box, text, font);
}

TColor ImageSurface::Pixel(int x, int y) const {
    if (!image_.valid(x, y))
        return clWhite;
    return FromQRgb(image_.pixel(x, y));
}

void ImageSurface::SetPixel(int x, int y, TColor color) {
    if (image_.valid(x, y))
        PixelWriter(image_, color, drawn_).Put(x, y);
}

}  // namespace platform
