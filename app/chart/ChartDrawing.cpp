#include "chart/ChartDrawing.h"

#include <QPainterPath>
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "canvas/CanvasSurface.h"
#include "chart/CurveRows.h"
#include "chart/CurveRuns.h"
#include "chart/CurveSamples.h"
#include "chart/CurveValues.h"
#include "chart/PlotScale.h"
#include "platform/FloatToStr.h"
#include "platform/FormatSettings.h"
#include "platform/XMath.h"

using platform::Extended;
using platform::StoreDouble;

namespace {

constexpr int kLinesPerDecade = 9;  // at 1 x .. 9 x the decade's value
constexpr int kYLabelPairs = 5;     // labels above and below the axis
// Samples evaluated before they are drawn: little is evaluated in vain after
// a fault that ends the curve.
constexpr std::int64_t kEvaluationRun = 512;

void VerticalLine(platform::TCanvas& canvas, std::int32_t height, std::int32_t x,
                  platform::TColor color) {
    canvas.Pen.Color = color;
    canvas.Pen.Style = platform::psSolid;
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, height);
}

std::string LabelText(double value) {
    return platform::FloatToStr(value, platform::DecimalSeparator);
}

void DrawDecade(platform::TCanvas& canvas, std::int32_t height, std::int32_t b, double startDecade,
                WorkingValues& values) {
    values.decadeBase = PowerOfTen(b);
    const double label = StoreDouble(Extended{startDecade} * values.decadeBase);
    for (int i = 1; i <= kLinesPerDecade; ++i) {
        // Held as an extended whole number, so that decades beyond 10^9 do
        // not wrap to a negative value.
        const Extended v = std::nearbyint(i * Extended{values.decadeBase});
        const std::int32_t x = ColumnOf(v, values.pixelsPerLnUnit);
        if (i == 1) {
            VerticalLine(canvas, height, x, platform::clBlack);
            canvas.TextOut(x + 1, height / 2, LabelText(label));
        } else {
            VerticalLine(canvas, height, x, platform::clSkyBlue);
            canvas.SetPixel(x, height / 2 - 1, platform::clBlack);
            canvas.SetPixel(x, height / 2 + 1, platform::clBlack);
        }
    }
}

// The threads a curve's evaluations may take, its table of samples shares.
int ThreadsOf(const CurvePacing& pacing) {
    return pacing.workers == CurvePacing::kWorkersWhenTheyPay ? QThread::idealThreadCount()
                                                              : pacing.workers + 1;
}

// Places the evaluated samples of a run in their order, raising at each
// sample what the curve's steps raise there: a fault of taking the sample
// before its evaluation, then one of its evaluation, then (in `place`) one
// of its row. sampleReached is the sample a fault was raised at, else the
// run's last.
template <class Place>
void PlaceRun(const CurveSamples& samples, const SampleValues& run, std::int64_t end,
              const CurveRows& rows, WorkingValues& values, std::int64_t& sampleReached,
              const Place& place) {
    const std::int64_t evaluatedEnd = run.first + static_cast<std::int64_t>(run.values.size());
    const std::int64_t placeable = std::min({end, samples.Taken(), evaluatedEnd});
    std::int64_t k = run.first;
    try {
        // A decade at a time, under its base.
        while (k < placeable) {
            values.decadeBase = samples.DecadeBaseOf(k);
            const std::int64_t decadeEnd =
                std::min(placeable, (k / CurveSamples::kPerDecade + 1) * CurveSamples::kPerDecade);
            for (; k < decadeEnd; ++k)
                place(samples[k], run.values[static_cast<std::size_t>(k - run.first)], rows);
        }
    } catch (...) {
        sampleReached = k;
        throw;
    }
    if (k == end) {
        sampleReached = end - 1;
        return;
    }
    sampleReached = k;
    if (k == samples.Taken()) {
        values.decadeBase = samples.SamplingFault()->decadeBase;
        platform::RaiseFloatFault(samples.SamplingFault()->fault);
    }
    values.decadeBase = samples.DecadeBaseOf(k);
    std::rethrow_exception(run.fault);
}

// The curve's three steps, once its scale is computed: the table of
// abscissas and columns, kept from one drawing to the next; the evaluations,
// a run of samples at a time; the places of each run, in the samples'
// order, through place(sample, value, rows), and placed() after each run.
template <class Place, class Placed>
void FollowCurve(QSize size, const PlotSettings& settings, const std::string& framedFormula,
                 std::uint8_t formulaError, std::int64_t sampleLimit, WorkingValues& values,
                 std::int64_t& sampleReached, const CurvePacing& pacing, const Place& place,
                 const Placed& placed) {
    const auto samples = CurveSamplesFor(settings.decades, settings.startDecade,
                                         values.pixelsPerLnUnit, ThreadsOf(pacing));
    const std::int64_t end =
        sampleLimit < 0 ? samples->Total() : std::min(sampleLimit, samples->Total());
    const CurveRows rows(size.height(), settings.yFullScale);
    // When every row faults, the first evaluation is the only one made.
    const bool alwaysFaults = rows.AlwaysFaults();
    const std::int64_t runLength = alwaysFaults ? 1 : kEvaluationRun;
    CurveRuns runs(framedFormula, formulaError, *samples, end, runLength,
                   alwaysFaults ? 0 : pacing.workers, pacing.workersPayFrom);

    for (std::int64_t first = 0; first < end; first += runLength) {
        const SampleValues* run = runs.Await(
            first, [&] { return pacing.watcher == nullptr || pacing.watcher->GoOn(first, end); });
        if (run == nullptr) {
            sampleReached = first;
            return;
        }
        PlaceRun(*samples, *run, std::min(end, first + runLength), rows, values, sampleReached,
                 place);
        placed();
    }
    sampleReached = end;
}

}  // namespace

void ComputeScale(std::int32_t width, std::int32_t decades, WorkingValues& values) {
    values.logSpan = StoreDouble(std::log(Extended{10}) * decades);
    values.pixelsPerLnUnit = Round32(platform::Divide(width, values.logSpan));
}

void DrawLogGrid(platform::TCanvas& canvas, QSize size, const PlotSettings& settings,
                 WorkingValues& values) {
    const std::int32_t width = size.width();
    const std::int32_t height = size.height();
    canvas.Rectangle(0, 0, width, height);

    ComputeScale(width, settings.decades, values);

    for (std::int32_t b = 0; b < settings.decades; ++b)
        DrawDecade(canvas, height, b, settings.startDecade, values);

    // The horizontal lines take the pen the last minor line left.
    for (std::int32_t k = 1; k <= settings.yTickCount; ++k) {
        const std::int32_t y = k * (height / settings.yTickCount);
        canvas.MoveTo(0, y);
        canvas.LineTo(width, y);
    }

    canvas.Pen.Color = platform::clBlack;
    canvas.Pen.Style = platform::psSolid;
    canvas.MoveTo(0, height / 2);
    canvas.LineTo(width, height / 2);

    values.yLabelStep = StoreDouble(Extended{settings.yFullScale} / 10);
    values.yLabelSpacing = Round32(static_cast<Extended>(height) / 10);
    for (std::int32_t j = -kYLabelPairs; j <= kYLabelPairs; ++j) {
        if (j == 0)
            continue;
        const double value = StoreDouble((2 * j) * Extended{values.yLabelStep});
        canvas.TextOut(2, height / 2 - j * values.yLabelSpacing, LabelText(value));
    }
}

void PlotCurve(platform::TCanvas& canvas, QSize size, const PlotSettings& settings,
               const std::string& framedFormula, std::uint8_t formulaError,
               std::int64_t sampleLimit, WorkingValues& values, std::int64_t& sampleReached,
               const CurvePacing& pacing) {
    sampleReached = 0;
    ComputeScale(size.width(), settings.decades, values);
    QPoint last(0, size.height() / 2);
    canvas.MoveTo(last.x(), last.y());
    // Each run's points go to the canvas in one call, before the next run is
    // awaited; those placed before a fault, as it leaves. A point on the
    // pixel of the one before would draw a line of no length: it is left
    // out. A run has kEvaluationRun samples at most.
    std::array<QPoint, kEvaluationRun> points;
    std::size_t pointCount = 0;
    const auto draw = [&] {
        canvas.PolylineTo({points.data(), pointCount});
        pointCount = 0;
    };
    try {
        FollowCurve(
            size, settings, framedFormula, formulaError, sampleLimit, values, sampleReached, pacing,
            [&](const CurveSample& sample, double value, const CurveRows& rows) {
                const QPoint point(sample.column, rows.RowOf(value));
                if (point != last) {
                    points[pointCount++] = point;
                    last = point;
                }
            },
            draw);
    } catch (...) {
        draw();
        throw;
    }
}

void TraceCurve(QPainterPath& path, QSize size, const PlotSettings& settings,
                const std::string& framedFormula, std::uint8_t formulaError,
                std::int64_t sampleLimit, WorkingValues& values, std::int64_t& sampleReached,
                const CurvePacing& pacing) {
    sampleReached = 0;
    ComputeScale(size.width(), settings.decades, values);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // A pixel's centre lies half a unit in, as on the canvas's vector surface.
    QPointF last(0.5, size.height() / 2 + 0.5);
    FollowCurve(
        size, settings, framedFormula, formulaError, sampleLimit, values, sampleReached, pacing,
        [&](const CurveSample& sample, double value, const CurveRows& rows) {
            const Extended column = ExactColumnOf(platform::Divide(sample.x, settings.startDecade),
                                                  values.pixelsPerLnUnit);
            const QPointF point(static_cast<double>(column) + 0.5, rows.ExactRowOf(value) + 0.5);
            QLineF shown(last, point);
            last = point;
            // As on pixels, a line of no length draws nothing.
            if (shown.p1() == shown.p2() || !platform::ClipToArea(shown, area))
                return;
            if (path.elementCount() == 0 || path.currentPosition() != shown.p1())
                path.moveTo(shown.p1());
            path.lineTo(shown.p2());
        },
        [] {});
}
