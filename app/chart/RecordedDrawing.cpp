/*
 * Draws a recorded chart, grid first and then its curves in order, with the same working values
 * passed through all of them. DrawChart hands each curve to the caller's pacer as a step to run,
 * and ForEachCurve holds back a floating-point fault until the other curves have had their turn.
 * DrawRecorded is the form that runs every step with one pacing and returns the fault's text in
 * place of throwing.
 */
#include "chart/RecordedDrawing.h"

#include <QScopeGuard>
#include <exception>

#include "chart/CurvePalette.h"
#include "platform/FloatFault.h"

void DrawRecordedCurve(platform::TCanvas& canvas, QSize size, const PlotSettings& settings,
                       const RecordedCurve& curve, WorkingValues& values,
                       std::int64_t& sampleReached, const CurvePacing& pacing) {
    const platform::TPen pen = canvas.Pen;
    // The guard restores the pen on a throw as well, so a curve that faults does not pass its
    // colour on to whatever is drawn next.
    const auto givenBack = qScopeGuard([&] { canvas.Pen = pen; });
    canvas.Pen = {kCurvePalette[curve.colour].color, platform::psSolid};
    PlotCurve(canvas, size, settings, curve.framedFormula, curve.formulaError, curve.SampleLimit(),
              values, sampleReached, pacing);
}

void ForEachCurve(const DrawingRecord& drawing, const std::function<void(std::size_t)>& drawCurve) {
    std::exception_ptr firstFault;
    for (std::size_t i = 0; i < drawing.curves.size(); ++i) {
        try {
            drawCurve(i);
        } catch (const platform::FloatingPointError&) {
            // Only the first fault is kept: if curves 1 and 3 of three fault, all three are tried
            // and curve 1's fault is rethrown. Any other exception type leaves the loop at once.
            if (!firstFault)
                firstFault = std::current_exception();
        }
    }
    if (firstFault)
        std::rethrow_exception(firstFault);
}

void DrawChart(platform::TCanvas& canvas, QSize size, const DrawingRecord& drawing,
               WorkingValues& values, const CurvePacer& pacer) {
    if (drawing.kind == DrawingKind::None)
        return;
    // Every command's grid begins with the rectangle over the whole surface,
    // which covers whatever was there.
    DrawLogGrid(canvas, size, drawing.settings, values);
    // A fault in the grid leaves before this point, so no curve is then tried.
    ForEachCurve(drawing, [&](std::size_t i) {
        pacer(i, [&](const CurvePacing& pacing, std::int64_t& sampleReached) {
            DrawRecordedCurve(canvas, size, drawing.settings, drawing.curves[i], values,
                              sampleReached, pacing);
        });
    });
}

std::optional<std::string> DrawRecorded(platform::TCanvas& canvas, QSize size,
                                        const DrawingRecord& drawing, WorkingValues& values,
                                        const CurvePacing& pacing) {
    try {
        DrawChart(canvas, size, drawing, values, [&](std::size_t, const CurveStep& draw) {
            // Each curve starts its count afresh, and the count is dropped once the step returns.
            std::int64_t sampleReached = 0;
            draw(pacing, sampleReached);
        });
    } catch (const platform::FloatingPointError& fault) {
        // What was drawn before it stays, as it did for the command.
        return fault.what();
    }
    return std::nullopt;
}
