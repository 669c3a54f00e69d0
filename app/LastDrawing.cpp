#include "LastDrawing.h"

#include <exception>
#include <string>

#include "PaintBox.h"
#include "PlotDrawing.h"
#include "UVarnek.h"
#include "fcalcd.h"

DrawingRecord LastDrawing;

namespace {

// Puts a record's settings and formula in force for the length of one
// drawing, and gives the window's own back afterwards: the radio buttons and
// "Inserisci F(x)" may have changed them since the record was made.
class RecordInForce {
public:
    explicit RecordInForce(const DrawingRecord& record)
        : tickCount_(YTickCount),
          fullScale_(YFullScale),
          formulaError_(FormulaError),
          framedFormula_(fcalcd::FramedFormula) {
        YTickCount = record.settings.yTickCount;
        YFullScale = record.settings.yFullScale;
        FormulaError = record.formulaError;
        fcalcd::FramedFormula = record.framedFormula;
    }
    ~RecordInForce() {
        YTickCount = tickCount_;
        YFullScale = fullScale_;
        FormulaError = formulaError_;
        fcalcd::FramedFormula = std::move(framedFormula_);
    }
    RecordInForce(const RecordInForce&) = delete;
    RecordInForce& operator=(const RecordInForce&) = delete;

private:
    std::int32_t tickCount_;
    double fullScale_;
    std::uint8_t formulaError_;
    std::string framedFormula_;
};

// The steps of the command that made the record. "Inserisci  X, Y" draws its
// grid without the first rectangle, which the grid's own covers pixel for
// pixel, so the grid of either command is drawn as "Disegna Assi Log" does.
void Draw(const DrawingRecord& record) {
    const RecordInForce inForce(record);
    platform::TPaintBox& box = *FrmPianoCart->PntPianoCart;
    const PlotSettings& settings = record.settings;
    switch (record.kind) {
    case DrawingKind::None:
        return;
    case DrawingKind::Grid:
        box.Canvas().Rectangle(0, 0, PlotWidth, PlotHeight);
        DrawLogGrid(settings.decades, settings.startDecade);
        return;
    case DrawingKind::GridAndCurve:
        box.Repaint();
        DrawLogGrid(settings.decades, settings.startDecade);
        if (record.faulted && record.faultSample < 0)
            return;  // the grid's fault had ended it
        PlotCurve(settings.decades, settings.startDecade,
                  record.faulted ? record.faultSample : -1);
        return;
    case DrawingKind::Cleared:
        box.Repaint();
        box.Canvas().Rectangle(0, 0, PlotWidth, PlotHeight);
        DrawLogGrid(settings.decades, settings.startDecade);
        return;
    }
}

}  // namespace

void DrawAndRecord(DrawingKind kind) {
    LastDrawing = DrawingRecord{};
    LastDrawing.kind = kind;
    LastDrawing.settings = {DecadeCount, StartDecade, YTickCount, YFullScale};
    if (kind == DrawingKind::GridAndCurve) {
        LastDrawing.framedFormula = fcalcd::FramedFormula;
        LastDrawing.formulaError = FormulaError;
    }
    CurveSample = -1;  // stays so unless the curve begins
    try {
        Draw(LastDrawing);
    } catch (...) {
        LastDrawing.faulted = true;
        LastDrawing.faultSample = CurveSample;
        throw;
    }
}

void RedrawLastDrawing() {
    try {
        Draw(LastDrawing);
    } catch (const std::exception&) {
        // The fault that ended the drawing before: what was drawn stays.
    }
}
