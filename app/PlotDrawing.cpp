#include "PlotDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Canvas.h"
#include "FloatToStr.h"
#include "FormatSettings.h"
#include "PaintBox.h"
#include "UVarnek.h"
#include "XMath.h"
#include "fcalcd.h"

using platform::Extended;
using platform::StoreDouble;

double LogSpan = 0;
std::int32_t PixelsPerLnUnit = 0;
double DecadeBase = 0;
double YLabelStep = 0;
std::int32_t YLabelSpacing = 0;

namespace {

constexpr int kLinesPerDecade = 9;                // at 1 x .. 9 x the decade's value
constexpr int kSamplesPerDecade = 901;            // from the decade's value to ten times it
constexpr int kYLabelPairs = 5;                   // labels above and below the axis
constexpr std::int32_t kFarOffSurface = 1 << 24;  // rows beyond the surface for clamped points

platform::TCanvas& Surface() { return FrmPianoCart->PntPianoCart->Canvas(); }

// Integers held in 32 bits keep the low 32 bits of the rounded value.
std::int32_t Round32(Extended v) { return static_cast<std::int32_t>(platform::Round64(v)); }

// 10^b, rounded to double; from b = 309 on it overflows.
double PowerOfTen(std::int32_t b) { return StoreDouble(std::pow(Extended{10}, b)); }

// The horizontal scale: a whole number of pixels per unit of ln over the
// width. Zero decades give a division by zero.
void ComputeScale(std::int32_t decades) {
    LogSpan = StoreDouble(std::log(Extended{10}) * decades);
    PixelsPerLnUnit = Round32(platform::Divide(PlotWidth, LogSpan));
}

// The column of a value whose ratio to the left edge's value is `ratio`.
std::int32_t ColumnOf(Extended ratio) { return Round32(platform::Ln(ratio) * PixelsPerLnUnit); }

void VerticalLine(platform::TCanvas& canvas, std::int32_t x, platform::TColor color) {
    canvas.Pen.Color = color;
    canvas.Pen.Style = platform::psSolid;
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, PlotHeight);
}

std::string LabelText(double value) {
    return platform::FloatToStr(value, platform::DecimalSeparator);
}

void DrawDecade(platform::TCanvas& canvas, std::int32_t b, double startDecade) {
    DecadeBase = PowerOfTen(b);
    const double label = StoreDouble(Extended{startDecade} * DecadeBase);
    for (int i = 1; i <= kLinesPerDecade; ++i) {
        // Held as an extended whole number, so that decades beyond 10^9 do
        // not wrap to a negative value.
        const Extended v = std::nearbyint(i * Extended{DecadeBase});
        const std::int32_t x = ColumnOf(v);
        if (i == 1) {
            VerticalLine(canvas, x, platform::clBlack);
            canvas.TextOut(x + 1, PlotHeight / 2, LabelText(label));
        } else {
            VerticalLine(canvas, x, platform::clSkyBlue);
            canvas.SetPixel(x, PlotHeight / 2 - 1, platform::clBlack);
            canvas.SetPixel(x, PlotHeight / 2 + 1, platform::clBlack);
        }
    }
}

// The row of a value scaled to t = (PlotHeight / YFullScale) x f. A row
// beyond the 32-bit range, t / 2 beyond the 64-bit range included, is held
// far off the surface on its own side, so that the segment still runs
// toward the edge and nothing wraps.
}  // namespace

std::int32_t PixelsPerLnUnitOf(std::int32_t width, std::int32_t decades) {
    return Round32(platform::Divide(width, StoreDouble(std::log(Extended{10}) * decades)));
}

std::int32_t CurveRow(double t) {
    // Any half beyond 2^40 puts the row past the 32-bit range either way.
    constexpr Extended kFarBeyondAnyRow = 0x1p40L;
    const Extended half = std::clamp(Extended{t} / 2, -kFarBeyondAnyRow, kFarBeyondAnyRow);
    const std::int64_t row = PlotHeight / 2 - platform::Round64(half);
    if (row < std::numeric_limits<std::int32_t>::min())
        return -kFarOffSurface;
    if (row > std::numeric_limits<std::int32_t>::max())
        return PlotHeight + kFarOffSurface;
    return static_cast<std::int32_t>(row);
}

void DrawLogGrid(std::int32_t decades, double startDecade) {
    platform::TCanvas& canvas = Surface();
    canvas.Rectangle(0, 0, PlotWidth, PlotHeight);

    ComputeScale(decades);

    for (std::int32_t b = 0; b < decades; ++b)
        DrawDecade(canvas, b, startDecade);

    // The horizontal lines take the pen the last minor line left.
    const std::int32_t spacing = PlotHeight / YTickCount;
    for (std::int32_t k = 1; k <= YTickCount; ++k) {
        canvas.MoveTo(0, k * spacing);
        canvas.LineTo(PlotWidth, k * spacing);
    }

    canvas.Pen.Color = platform::clBlack;
    canvas.Pen.Style = platform::psSolid;
    canvas.MoveTo(0, PlotHeight / 2);
    canvas.LineTo(PlotWidth, PlotHeight / 2);

    YLabelStep = StoreDouble(Extended{YFullScale} / 10);
    YLabelSpacing = Round32(static_cast<Extended>(PlotHeight) / 10);
    for (std::int32_t j = -kYLabelPairs; j <= kYLabelPairs; ++j) {
        if (j == 0)
            continue;
        const double value = StoreDouble((2 * j) * Extended{YLabelStep});
        canvas.TextOut(2, PlotHeight / 2 - j * YLabelSpacing, LabelText(value));
    }
}

void PlotCurve(std::int32_t decades, double startDecade) {
    platform::TCanvas& canvas = Surface();
    ComputeScale(decades);
    canvas.MoveTo(0, PlotHeight / 2);

    for (std::int32_t b = 0; b < decades; ++b) {
        DecadeBase = PowerOfTen(b);
        DecadeBase = StoreDouble(Extended{startDecade} * DecadeBase);
        for (int i = 0; i < kSamplesPerDecade; ++i) {
            const Extended base = DecadeBase;
            const double X = StoreDouble(base + (base * 10 * i) / 1000);
            const std::int32_t x = ColumnOf(platform::Divide(X, startDecade));
            const double f = SampleFunction(FormulaError, X);
            const double t = StoreDouble(platform::Divide(PlotHeight, YFullScale) * f);
            canvas.LineTo(x, CurveRow(t));
        }
    }
}

double SampleFunction(std::uint8_t err, double x) {
    // err is this sample's own copy: an error here is neither kept nor reported.
    return fcalcd::EvaluateFormula(err, x);
}
