#pragma once

// A canvas surface that sets the pixels of a QImage.

#include <QImage>

#include "canvas/CanvasSurface.h"
#include "canvas/DrawnRows.h"

namespace platform {

class ImageSurface final : public CanvasSurface {
  public:
    // Tells `drawn`, when given, of every pixel it sets.
    explicit ImageSurface(QImage& image, DrawnRows* drawn = nullptr)
        : image_(image), drawn_(drawn) {}

    QSize Size() const override { return image_.size(); }
    void Rectangle(int x1, int y1, int x2, int y2, TColor fill,
                   std::optional<TColor> outline) override;
    void Line(int x1, int y1, int x2, int y2, TColor color) override;
    // One writer for all of the lines.
    void Polyline(QPoint from, std::span<const QPoint> to, TColor color) override;
    void Text(int x, int y, const QString& text, const QFont& font, TColor background) override;
    void SetPixel(int x, int y, TColor color) override;
    TColor Pixel(int x, int y) const override;

  private:
    // Fills [x1, x2) x [y1, y2), clipped to the image.
    void FillRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, TColor color);

    QImage& image_;
    DrawnRows* drawn_;
};

}  // namespace platform
