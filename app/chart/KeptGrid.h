#pragma once

// The last grid drawn over the whole of an image, kept with everything its
// pixels and working values depend on, so that drawing the same grid again
// copies it in place of laying out its lines and labels anew.

#include <QFont>
#include <QImage>
#include <cstdint>
#include <optional>

#include "canvas/Canvas.h"
#include "canvas/DrawnRows.h"
#include "chart/ChartDrawing.h"
#include "chart/PlotSettings.h"

class KeptGrid {
  public:
    // DrawLogGrid of `settings` over `size` pixels through `canvas`, a
    // canvas over `image`: the same pixels, working values and canvas state
    // (pen, position) as DrawLogGrid leaves, and the same fault. A grid over
    // part of the image, or one whose labels someone observes, is drawn as
    // it always is. `drawn`, when given, tells what was drawn on the image
    // since it last held this grid: only that is copied back.
    void Draw(platform::TCanvas& canvas, QImage& image, platform::DrawnRows* drawn, QSize size,
              const PlotSettings& settings, WorkingValues& values);

  private:
    // What a grid's outcome depends on besides the settings: the canvas as
    // the grid finds it, the image's form and the labels' separator.
    struct Inputs {
        PlotSettings settings;
        QSize size;
        QImage::Format format;
        char separator;
        QFont font;
        platform::TPen pen;
        platform::TColor brush;

        bool Matches(const Inputs& other) const;
    };

    // What the grid leaves besides its pixels.
    struct Outcome {
        WorkingValues values;
        platform::TPen pen;
        QPoint penPos;
    };

    // Copies the kept grid over the image, or over what was drawn on it
    // since it held the grid.
    void CopyBack(QImage& image, const platform::DrawnRows* drawn) const;

    std::optional<Inputs> inputs_;
    Outcome outcome_;
    QImage image_;
    std::uint64_t copy_ = 0;  // which grid image_ holds, unique in the program
};
