#pragma once

// What the chart holds after the last drawing command. Redraws, the readout,
// the legend and the exports use this record, never what the boxes or the
// settings hold later: the radio buttons and "Inserisci F(x)" change the
// settings without drawing.

#include <cstdint>
#include <string>
#include <vector>

#include "chart/PlotSettings.h"

enum class DrawingKind {
    None,          // nothing drawn yet
    Grid,          // "Disegna Assi Log" or "Inserisci  X, Y"
    GridAndCurve,  // a chart of curves: "Disegna" and the commands that add to it
    Cleared,       // "Cancella"
};

// One curve of a chart, as it was drawn.
struct RecordedCurve {
    std::string framedFormula;      // the text the engine evaluates
    std::string typedFormula;       // UTF-8, as its user typed it, for the legend
    std::uint8_t formulaError = 0;  // the error byte its samples were given
    // A curve that a fault ended: the index (from 0, in the order the samples
    // are taken) of the sample whose fault ended it.
    bool faulted = false;
    std::int64_t faultSample = -1;
    // A curve its user stopped: samples [0, stopSample) are drawn.
    bool stopped = false;
    std::int64_t stopSample = -1;
    std::size_t colour = 0;  // its place in kCurvePalette

    // The samples this curve drawn again takes: up to the fault or the stop,
    // all of them (-1) otherwise.
    std::int64_t SampleLimit() const { return faulted ? faultSample : stopped ? stopSample : -1; }
};

struct DrawingRecord {
    DrawingKind kind = DrawingKind::None;
    PlotSettings settings;
    // The chart's curves, in the order they were drawn, the later over the
    // earlier: one after "Disegna", none for the other kinds.
    std::vector<RecordedCurve> curves;
    // The last command was ended by a fault: in the grid, or in the curve
    // marked so.
    bool faulted = false;
};
