#include "chart/RecordedDrawing.h"

#include "platform/FloatFault.h"

void DrawRecordedPaced(platform::TCanvas& canvas, QSize size, const DrawingRecord& drawing,
                       WorkingValues& values, std::int64_t& sampleReached,
                       const CurvePacing& pacing) {
    if (drawing.kind == DrawingKind::None)
        return;
    // Every command's grid begins with the rectangle over the whole surface,
    // which covers whatever was there.
    DrawLogGrid(canvas, size, drawing.settings, values);
    if (drawing.kind == DrawingKind::GridAndCurve)
        PlotCurve(canvas, size, drawing.settings, drawing.framedFormula, drawing.formulaError,
                  drawing.CurveSampleLimit(), values, sampleReached, pacing);
}

std::optional<std::string> DrawRecorded(platform::TCanvas& canvas, QSize size,
                                        const DrawingRecord& drawing, WorkingValues& values,
                                        const CurvePacing& pacing) {
    try {
        std::int64_t sampleReached = 0;
        DrawRecordedPaced(canvas, size, drawing, values, sampleReached, pacing);
    } catch (const platform::FloatingPointError& fault) {
        // What was drawn before it stays, as it did for the command.
        return fault.what();
    }
    return std::nullopt;
}
