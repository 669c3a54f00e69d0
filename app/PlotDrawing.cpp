#include "PlotDrawing.h"

#include "UVarnek.h"
#include "chart/CurveValues.h"
#include "chart/KeptGrid.h"
#include "chart/RecordedDrawing.h"
#include "fcalcd.h"
#include "widgets/PaintBox.h"
#include "window/DrawingSession.h"

double LogSpan = 0;
std::int32_t PixelsPerLnUnit = 0;
double DecadeBase = 0;
double YLabelStep = 0;
std::int32_t YLabelSpacing = 0;

namespace {

platform::TCanvas& Surface() { return FrmPianoCart->PntPianoCart->Canvas(); }

QSize PlotSize() { return {PlotWidth, PlotHeight}; }

PlotSettings WindowSettings(std::int32_t decades, double startDecade) {
    return {decades, startDecade, YTickCount, YFullScale};
}

// The window's working values for one drawing: taken from the globals, and
// written back when it ends, by a fault too, so that each global holds what
// the steps before the fault set.
class WindowWorkingValues {
  public:
    WindowWorkingValues()
        : values{LogSpan, PixelsPerLnUnit, DecadeBase, YLabelStep, YLabelSpacing} {}
    ~WindowWorkingValues() {
        LogSpan = values.logSpan;
        PixelsPerLnUnit = values.pixelsPerLnUnit;
        DecadeBase = values.decadeBase;
        YLabelStep = values.yLabelStep;
        YLabelSpacing = values.yLabelSpacing;
    }
    WindowWorkingValues(const WindowWorkingValues&) = delete;
    WindowWorkingValues& operator=(const WindowWorkingValues&) = delete;

    WorkingValues values;
};

}  // namespace

// The window draws the same grid time after time: its last is kept.
void DrawLogGrid(std::int32_t decades, double startDecade) {
    static KeptGrid kept;
    WindowWorkingValues working;
    platform::TPaintBox& box = *FrmPianoCart->PntPianoCart;
    platform::TCanvas& canvas = box.Canvas();
    const platform::TPaintBox::TrackedImage tracked = box.Tracked();
    kept.Draw(canvas, tracked.image, &tracked.drawn, PlotSize(),
              WindowSettings(decades, startDecade), working.values);
}

// Paced by the window's drawing session: evaluated ahead on its workers
// while the window keeps answering, and stopped where its user asks.
void PlotCurve(std::int32_t decades, double startDecade) {
    WindowWorkingValues working;
    FrmPianoCart->Session->DrawCurve(0, [&](const CurvePacing& pacing,
                                            std::int64_t& sampleReached) {
        PlotCurve(Surface(), PlotSize(), WindowSettings(decades, startDecade),
                  fcalcd::FramedFormula, FormulaError, -1, working.values, sampleReached, pacing);
    });
}

void PlotChartCurve(std::size_t index) {
    WindowWorkingValues working;
    DrawingSession& session = *FrmPianoCart->Session;
    const DrawingRecord& chart = session.Record();
    session.DrawCurve(index, [&](const CurvePacing& pacing, std::int64_t& sampleReached) {
        DrawRecordedCurve(Surface(), PlotSize(), chart.settings, chart.curves[index],
                          working.values, sampleReached, pacing);
    });
}

// Each curve paced by the window's drawing session, as a command's.
void DrawRecordedOnWindow(platform::TPaintBox& box, const DrawingRecord& drawing) {
    WindowWorkingValues working;
    DrawingSession& session = *FrmPianoCart->Session;
    DrawChart(box.Canvas(), QSize(box.Width(), box.Height()), drawing, working.values,
              [&](std::size_t curve, const CurveStep& draw) { session.DrawCurve(curve, draw); });
}

double SampleFunction(std::uint8_t err, double x) {
    return SampleFramed(fcalcd::FramedFormula, err, x);
}
