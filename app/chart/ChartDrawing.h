#pragma once

// The semi-log grid and the curve, drawn on any canvas of any size with the
// settings given. They read no global of the window and write only the
// working values handed to them, so a drawing made for an export changes
// nothing the window holds. A trapped floating-point fault leaves them as
// platform::FloatingPointError; what was drawn before it stays, and so do the
// working values the steps before it set.

#include <QSize>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "canvas/Canvas.h"
#include "chart/PlotSettings.h"

class QPainterPath;

// The working values of one drawing.
struct WorkingValues {
    double logSpan = 0;                // ln(10) x decades
    std::int32_t pixelsPerLnUnit = 0;  // round(width / logSpan)
    double decadeBase = 0;             // 10^b, or the abscissa where decade b starts
    double yLabelStep = 0;             // yFullScale / 10
    std::int32_t yLabelSpacing = 0;    // round(height / 10)
};

// The horizontal scale of a grid of `decades` decades over `width` pixels,
// as the grid and the curve take it: a whole number of pixels per unit of
// ln. Sets values.logSpan and values.pixelsPerLnUnit; zero decades give a
// division by zero.
void ComputeScale(std::int32_t width, std::int32_t decades, WorkingValues& values);

// The grid of `settings` over the whole of a surface of `size` pixels.
void DrawLogGrid(platform::TCanvas& canvas, QSize size, const PlotSettings& settings,
                 WorkingValues& values);

// Told how far a curve has come while it draws, and asked whether to go on:
// before each run of samples and every few milliseconds while the values of
// the next are awaited, on the drawing's thread.
class CurveWatcher {
  public:
    virtual bool GoOn(std::int64_t drawn, std::int64_t total) = 0;

  protected:
    ~CurveWatcher() = default;
};

// How a curve is drawn beside its results: the workers that evaluate its
// samples ahead of the drawing (none: on the drawing's thread, as each run
// is drawn; with workers, the drawing's thread evaluates beside them whenever
// it has caught up) and the watcher that may stop it. With
// kWorkersWhenTheyPay the first run of samples is evaluated on the drawing's
// thread; when its first samples show that the curve's evaluations take
// workersPayFrom or more, one worker per other core joins the drawing's
// thread at once, otherwise it evaluates them alone.
struct CurvePacing {
    static constexpr int kWorkersWhenTheyPay = -1;
    int workers = 0;
    CurveWatcher* watcher = nullptr;
    std::chrono::microseconds workersPayFrom{10000};
};

// A curve's drawing, handed to whoever paces it: it draws with the pacing
// given and follows, in sampleReached, the samples as they are taken.
using CurveStep = std::function<void(const CurvePacing& pacing, std::int64_t& sampleReached)>;

// The curve of a framed formula over the grid of the same settings, its
// samples evaluated with private copies of `formulaError`. Draws samples
// [0, sampleLimit), all of them when sampleLimit is negative, with the pen
// the canvas has. sampleReached follows the samples as they are taken: after
// a fault it names the sample whose fault ended the curve (0 for a fault
// before the first), after a complete curve it is the number drawn, after
// the watcher stopped it the sample it stopped before; either way samples
// [0, sampleReached) are on the surface.
void PlotCurve(platform::TCanvas& canvas, QSize size, const PlotSettings& settings,
               const std::string& framedFormula, std::uint8_t formulaError,
               std::int64_t sampleLimit, WorkingValues& values, std::int64_t& sampleReached,
               const CurvePacing& pacing = {});

// The same curve as a vector drawing shows it: added to `path`, one line
// through the exact place of each sample (its column and row before they are
// rounded, on the grid's scale, a pixel's centre half a unit in), cut to the
// surface. Takes the same samples, paced alike, and raises the same faults
// as PlotCurve; what was added before a fault stays in the path.
void TraceCurve(QPainterPath& path, QSize size, const PlotSettings& settings,
                const std::string& framedFormula, std::uint8_t formulaError,
                std::int64_t sampleLimit, WorkingValues& values, std::int64_t& sampleReached,
                const CurvePacing& pacing = {});
