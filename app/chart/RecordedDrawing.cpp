#include "chart/RecordedDrawing.h"

#include "platform/FloatFault.h"

std::optional<std::string> DrawRecorded(platform::TCanvas& canvas, QSize size,
                                        const DrawingRecord& drawing, WorkingValues& values) {
    if (drawing.kind == DrawingKind::None)
        return std::nullopt;
    try {
        // Every command's grid begins with the rectangle over the whole
        // surface, which covers whatever was there.
        DrawLogGrid(canvas, size, drawing.settings, values);
        if (drawing.kind != DrawingKind::GridAndCurve)
            return std::nullopt;
        std::int64_t sampleReached = 0;
        PlotCurve(canvas, size, drawing.settings, drawing.framedFormula, drawing.formulaError,
                  drawing.CurveSampleLimit(), values, sampleReached);
    } catch (const platform::FloatingPointError& fault) {
        // What was drawn before it stays, as it did for the command.
        return fault.what();
    }
    return std::nullopt;
}
